// What is counted and how: the monthly field, the mode, the run commands, and the counter's
// figure, run state, recount, capacity and reset as the window shows them.
#include "windows/mainwindow/mainwindow.h"

#include "core/counter.h"
#include "core/recount.h"
#include "display/desktopservices.h"
#include "display/picturebox.h"
#include "display/picturebutton.h"
#include "distribution/choicesetup.h"
#include "sound/soundcues.h"
#include "windows/mainwindow/soundswitch.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

namespace {

const QString kNoRateNotice = QStringLiteral("Erro: Não há quantidade numérica no mês para contar");

} // namespace

// ---- Commands ---------------------------------------------------------------------------

// The figure typed by hand, as the field read it. An emptied field is no figure: the count is
// reset and nothing is shown.
void MainWindow::monthlyFigureTyped(std::optional<double> monthly)
{
    if (!monthly) {
        m_counter->setTypedFigure(std::nullopt);
        return;
    }
    quietPause();
    PreparedChoice typed;
    typed.monthly = monthly;
    applyChoice(*m_counter, typed);
}

// A text that is no figure counts nothing, and says why where the field's errors show.
void MainWindow::refuseMonthlyFigure(const QString &why)
{
    quietPause();
    m_counter->setTypedFigure(std::nullopt);
    m_sound.playRefusal();
    m_countPanels[0]->setText(why);
}

void MainWindow::refuseMonthlyKey()
{
    m_sound.playRefusal();
    m_countPanels[0]->setText(QStringLiteral("Erro: Apenas dados numéricos neste campo"));
}

void MainWindow::modeChosen(int index)
{
    quietPause();
    m_counter->setMode(AccumulationMode(index));
    showHourOnSlider();
}

void MainWindow::startCount()
{
    if (!m_counter->hasFigure()) {
        m_sound.playRefusal();
        if (m_monthlyEdit->text().isEmpty())
            openLists(); // nothing to count: the lists offer something
        else
            showNotice(kNoRateNotice);
        return;
    }
    // The count runs by the keys and the pictures: the field keeps no focus to be emptied.
    if (m_monthlyEdit->hasFocus() || !isVisible())
        m_playButton->setFocus();
    m_counter->start();
    m_odometerCover->hide();
    m_sound.playClick();
    showRunState();
    m_listPanel->hide();
}

// The wait button: it resumes a paused count and pauses a running one.
void MainWindow::pauseCount()
{
    switch (m_counter->runState()) {
    case Counter::RunState::Running:
        quietPause();
        break;
    case Counter::RunState::Paused:
    case Counter::RunState::OverCapacity:
        startCount();
        break;
    case Counter::RunState::Stopped:
        m_sound.playRefusal();
        break;
    }
}

// The pause that comes before every change of what is counted, and the pause button's.
void MainWindow::quietPause()
{
    m_counter->pause();
    m_wheels->rest();
    m_soundSwitch->silence();
    m_sound.playClick();
}

void MainWindow::resetCount()
{
    quietPause();
    {
        const QSignalBlocker blocker(m_monthlyEdit);
        m_monthlyEdit->clear();
    }
    m_counter->setTypedFigure(std::nullopt);
    m_odometerCover->show();
    m_listPanel->hide();
    m_nextVictimPercent->clear();
}

// ---- What the counter says --------------------------------------------------------------

void MainWindow::showRunState()
{
    m_runButtons->show(runState());
    emit runStateChanged();
}

void MainWindow::showRecount()
{
    // The fields and the odometer read the count themselves (CountFields, CountOdometer).
    const RecountResult &out = *m_counter->lastRecount();
    if (out.clearChart)
        m_spectrum->clear();
    emit recounted(*m_counter->count());
}

void MainWindow::showCapacityReached()
{
    // The counter has paused: the pause's look, then no count anywhere, then the message.
    quietPause();
    showRunState();
    m_wheels->showNoCount();
    // The presentation view says it itself, in large text, and keeps its keys.
    if (inPresentation())
        return;
    m_desktop.showModalMessage(this, QStringLiteral("Quorvel Counter"), kCapacityMessage,
                               DesktopServices::MessageIcon::Information);
}

void MainWindow::showResetLook()
{
    m_wheels->showNoCount();
    showPattern();
    m_spectrum->clear();
    m_hourSlider->setMaximum(24);
    m_hourSlider->setValue(0);
    emit counterReset();
}

void MainWindow::showFrame()
{
    showHourOnSlider();
    m_wheels->showFrame();
}
