// The window's commands as actions, shared by its buttons, its keys and the tests; the
// panels they slide in and out; the end of the program.
#include "windows/mainwindow/mainwindow.h"

#include "core/soundcues.h"
#include "display/picturebutton.h"
#include "windows/fullscreen/screenmenu.h"
#include "windows/history/historywindow.h"
#include "windows/mainwindow/commandactions.h"
#include "windows/presentation/presentationview.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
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
    add(Command::Lists, &MainWindow::toggleListPanel, botao[0]);
    add(Command::Editor, &MainWindow::showEditor, botao[8]);
    add(Command::Tools, &MainWindow::toggleToolPanel, botao[6]);
    // With more than one screen the button offers them first (F11 opens at once).
    QAction *presentation = add(Command::Presentation, &MainWindow::enterPresentation, nullptr);
    BotaoApresentacao->setAccessibleName(presentation->text());
    connect(BotaoApresentacao, &QPushButton::clicked, presentation, [this, presentation] {
        offerViewScreens(BotaoApresentacao, screen(), presentationView().eventScreen(),
                         [presentation] { presentation->trigger(); });
    });
    add(Command::Start, &MainWindow::startCount, Image2);
    add(Command::Pause, &MainWindow::pauseCount, Image3);
    add(Command::Reset, &MainWindow::resetCount, botao[3]);
    add(Command::About, &MainWindow::showAbout, botao[4]);
    add(Command::OpenIncidences, &MainWindow::openIncidenceFile, botao[5]);
    add(Command::OpenStates, &MainWindow::openStatesFile, botao[9]);
    add(Command::Exit, &MainWindow::exitProgram, botao[1]);
    // The panel's button has a name of its own for screen readers.
    QAction *compare = add(Command::Compare, &MainWindow::compareCounters, nullptr);
    BotaoComparar->setToolTip(compare->statusTip());
    connect(BotaoComparar, &QPushButton::clicked, compare, &QAction::trigger);
    QAction *history = addCommandAction(this, Command::History);
    triggerWith(history, BotaoHistorico);
    connect(history, &QAction::triggered, this, [this] {
        showHistoryWindow(this,
                          m_counter->choice().isEntry() ? m_counter->choice().name() : QString(),
                          m_catalog->history);
    });
    botao[1]->setToolTip(QStringLiteral("Sair"));
    connect(botao[2], &PictureButton::clicked, this, [this] {
        PainelList1->hide();
        m_sound.playOpening();
    });
}

void MainWindow::toggleListPanel()
{
    if (PainelList1->isHidden()) {
        if (counting())
            quietPause();
        openLists();
    } else {
        PainelList1->hide();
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
