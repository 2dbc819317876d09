// The window's commands as actions, shared by its buttons, its keys and the tests; the
// panels they slide in and out; the end of the program.
#include "windows/mainwindow/mainwindow.h"

#include "display/picturebutton.h"
#include "sound/soundcues.h"
#include "windows/fullscreen/screenmenu.h"
#include "windows/history/historywindow.h"
#include "windows/mainwindow/commandactions.h"
#include "windows/presentation/presentationview.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

void MainWindow::buildActions()
{
    const auto add = [this](Command command, void (MainWindow::*slot)(), QAbstractButton *button) {
        QAction *action = addCommandAction(this, command);
        connect(action, &QAction::triggered, this, slot);
        if (button)
            triggerWith(action, button);
        return action;
    };
    add(Command::Lists, &MainWindow::toggleListPanel, m_pictureButtons[ListButton]);
    add(Command::Editor, &MainWindow::showEditor, m_pictureButtons[EditorButton]);
    add(Command::Tools, &MainWindow::toggleToolPanel, m_pictureButtons[ToolPanelButton]);
    // With more than one screen the button offers them first (F11 opens at once).
    QAction *presentation = add(Command::Presentation, &MainWindow::enterPresentation, nullptr);
    m_presentationButton->setAccessibleName(presentation->text());
    connect(m_presentationButton, &QPushButton::clicked, presentation, [this, presentation] {
        offerViewScreens(m_presentationButton, screen(), presentationView().eventScreen(),
                         [presentation] { presentation->trigger(); });
    });
    add(Command::Start, &MainWindow::startCount, m_playButton);
    add(Command::Pause, &MainWindow::pauseCount, m_pauseButton);
    add(Command::Reset, &MainWindow::resetCount, m_pictureButtons[ResetButton]);
    add(Command::About, &MainWindow::showAbout, m_pictureButtons[AboutButton]);
    add(Command::OpenIncidences, &MainWindow::openIncidenceFile,
        m_pictureButtons[IncidenceFileButton]);
    add(Command::OpenStates, &MainWindow::openStatesFile, m_pictureButtons[StatesFileButton]);
    add(Command::Exit, &MainWindow::exitProgram, m_pictureButtons[QuitButton]);
    // The panel's button has a name of its own for screen readers.
    QAction *compare = add(Command::Compare, &MainWindow::compareCounters, nullptr);
    m_compareButton->setToolTip(compare->statusTip());
    connect(m_compareButton, &QPushButton::clicked, compare, &QAction::trigger);
    QAction *history = addCommandAction(this, Command::History);
    triggerWith(history, m_historyButton);
    connect(history, &QAction::triggered, this, [this] {
        showHistoryWindow(this,
                          m_counter->choice().isEntry() ? m_counter->choice().name() : QString(),
                          m_catalog.history);
    });
    m_pictureButtons[QuitButton]->setToolTip(QStringLiteral("Sair"));
    connect(m_pictureButtons[CloseListButton], &PictureButton::clicked, this, [this] {
        m_listPanel->hide();
        m_sound.playOpening();
    });
}

void MainWindow::toggleListPanel()
{
    if (m_listPanel->isHidden()) {
        if (counting())
            quietPause();
        openLists();
        // The keys go where the hand expects: typing searches the list, it does not land in
        // the monthly field behind the panel.
        if (!m_listPanel->isHidden())
            m_incidenceSearch->setFocus(Qt::ShortcutFocusReason);
    } else {
        m_listPanel->hide();
    }
    m_sound.playOpening();
}

// ---- The end of the program ---------------------------------------------------------------

bool MainWindow::mayQuit()
{
    return m_quitting || m_sides->mayClose();
}

void MainWindow::exitProgram()
{
    if (!mayQuit())
        return;
    m_sound.playZap();
    quit();
}

void MainWindow::quit()
{
    // Nothing is saved on the way out: the editor's edits were settled before.
    m_quitting = true;
    m_sides->closeAll();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
