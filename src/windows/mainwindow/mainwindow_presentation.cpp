// The presentation view's side of the main window: what the view is told of the count, the
// run control of its Space key, the command-line start, and reduced motion.
#include "windows/mainwindow/mainwindow.h"

#include "core/counter.h"
#include "data/countdescription.h"
#include "display/eventscreen.h"
#include "sound/soundcues.h"
#include "windows/presentation/presentationview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

// ---- The presentation view --------------------------------------------------------------
// The view shows this window's counter with an odometer and scene of its own; the window tells
// it what is counted and where the figure comes from, and answers its keys.
void MainWindow::connectPresentation()
{
    PresentationLauncher *view = m_presentation;
    connect(view, &PresentationLauncher::startOrPauseRequested, this, &MainWindow::startOrPause);
    connect(view, &PresentationLauncher::pictureReported, this, &MainWindow::showPictureReport);
    connect(this, &MainWindow::reducedMotionChanged, view, &PresentationLauncher::setReducedMotion);
    // A new choice, figure or mode while the view is up (from a second screen) is said there.
    connect(m_counter, &Counter::figureChanged, this, &MainWindow::describePresentation);
    connect(m_counter, &Counter::modeChanged, this, &MainWindow::describePresentation);
    connect(m_presentationTitle, &QLineEdit::textChanged, this, &MainWindow::describePresentation);
    connect(m_victimKindGroup, &QButtonGroup::idToggled, view,
            [this] { m_presentation->setVictimKind(m_victimKindGroup->checkedId()); });
}

PresentationView &MainWindow::presentationView()
{
    PresentationView &view = m_presentation->view();
    describePresentation();
    return view;
}

void MainWindow::enterPresentation()
{
    presentationView();
    m_presentation->open(m_reducedMotion, m_victimKindGroup->checkedId());
}

void MainWindow::setPresentationScreen(int index)
{
    presentationView().eventScreen().setAskedScreen(index);
}

void MainWindow::describePresentation()
{
    m_presentation->describe(describeCount(m_counter->choice(), m_counter->monthlyFigure(),
                                           m_lists->sources(), m_catalog.history,
                                           m_presentationTitle->text()));
}

void MainWindow::setPresentationTitle(const QString &title)
{
    m_presentationTitle->setText(title);
}

void MainWindow::startOrPause()
{
    if (counting())
        pauseCount();
    else if (m_counter->hasFigure())
        startCount();
    else
        m_sound.playRefusal(); // nothing to count: the refusal, without opening the lists
}

// ---- The command-line start -------------------------------------------------------------

void MainWindow::selectMode(AccumulationMode mode)
{
    const int index = mode == AccumulationMode::Mes ? 1 : mode == AccumulationMode::Ano ? 2 : 0;
    m_modeButtons[index]->setChecked(true);
}

void MainWindow::typeMonthlyFigure(int figure)
{
    {
        // The field shows the figure; the figure itself goes to the counter, as typing it does.
        const QSignalBlocker blocker(m_monthlyEdit);
        m_monthlyEdit->setText(QString::number(figure));
    }
    monthlyFigureTyped(figure);
}

// ---- Reduced motion -----------------------------------------------------------------------

void MainWindow::setReducedMotion(bool on)
{
    {
        const QSignalBlocker blocker(m_reducedMotionBox);
        m_reducedMotionBox->setChecked(on);
    }
    if (on == m_reducedMotion)
        return;
    m_reducedMotion = on;
    m_wheels->setReducedMotion(on);
    m_led->setReducedMotion(on);
    emit reducedMotionChanged(on);
}
