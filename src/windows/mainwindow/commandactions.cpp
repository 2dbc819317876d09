/*
 * Builds the main window's command actions from a fixed table. `commandText` maps each Command to
 * an object name, text, shortcut and status tip. `addCommandAction` turns that record into an
 * action owned by the window and registered on it. `triggerWith` makes a button speak the action's
 * text and trigger it on click.
 */
#include "windows/mainwindow/commandactions.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace {

// `name` becomes the action's object name through Latin-1, so it must stay plain ASCII.
struct CommandText
{
    const char *name;
    QString text;
    QKeySequence key;
    QString tip;
};

// Function keys and Ctrl with letters no text field uses (docs/guia.md lists them).
CommandText commandText(Command command)
{
    // Exit breaks out to the return after the switch, so Exit, and any value outside the listed
    // enumerators, gets the "Sair" record.
    switch (command) {
    case Command::Lists:
        return {"acaoListas", QStringLiteral("Abre arquivo de ocorrências"),
                QKeySequence(Qt::CTRL | Qt::Key_L),
                QStringLiteral("Mostra ou esconde a lista de ocorrências")};
    case Command::Editor:
        return {"acaoEditor", QStringLiteral("Mapa de Distribuição"),
                QKeySequence(Qt::CTRL | Qt::Key_E),
                QStringLiteral("Abre o editor de padrões de distribuição por hora")};
    case Command::Tools:
        return {"acaoFerramentas", QStringLiteral("Painel de Ferramentas"),
                QKeySequence(Qt::CTRL | Qt::Key_T),
                QStringLiteral("Mostra ou esconde o painel de ferramentas")};
    case Command::Presentation:
        return {"acaoApresentacao", QStringLiteral("Modo de apresentação"),
                QKeySequence(Qt::Key_F11),
                QStringLiteral("Contagem em tela cheia (F11; Esc volta)")};
    case Command::Start:
        return {"acaoIniciar", QStringLiteral("Iniciar contagem"), QKeySequence(Qt::Key_F5),
                QStringLiteral("Inicia ou retoma a contagem")};
    case Command::Pause:
        return {"acaoPausar", QStringLiteral("Pausar contagem"), QKeySequence(Qt::Key_F6),
                QStringLiteral("Pausa a contagem; em pausa, retoma")};
    case Command::Reset:
        return {"acaoLimpar", QStringLiteral("Limpar"), QKeySequence(Qt::Key_F7),
                QStringLiteral("Zera a contagem e esquece o número escolhido")};
    case Command::About:
        return {"acaoSobre", QStringLiteral("Sobre"), QKeySequence(Qt::Key_F1),
                QStringLiteral("Sobre o programa")};
    case Command::OpenIncidences:
        return {"acaoAbrirOcorrencias", QStringLiteral("Edita arquivo Ocorrências"),
                QKeySequence(Qt::CTRL | Qt::Key_O),
                QStringLiteral("Abre QuorvelParametros.txt no editor de textos")};
    case Command::OpenStates:
        return {"acaoAbrirHomicidios", QStringLiteral("Edita arquivo Homicidios"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
                QStringLiteral("Abre Quorvelhomicidios.txt no editor de textos")};
    case Command::Compare:
        // The tip repeats the shortcut (Ctrl+K), so both must change together.
        return {"acaoComparar", QStringLiteral("Comparar…"), QKeySequence(Qt::CTRL | Qt::Key_K),
                QStringLiteral("Compara de 2 a 6 contadores lado a lado, em tela cheia (Ctrl+K)")};
    case Command::History:
        return {"acaoHistorico", QStringLiteral("Histórico…"), QKeySequence(Qt::CTRL | Qt::Key_H),
                QStringLiteral("Mostra os números dos anos anteriores da entrada escolhida, em "
                               "tabela e gráfico (Ctrl+H)")};
    case Command::Exit:
        break;
    }
    // Ctrl+Q with "Sair": the record for Exit and the fallback.
    return {"acaoSair", QStringLiteral("Sair"), QKeySequence(Qt::CTRL | Qt::Key_Q),
            QStringLiteral("Encerra o programa")};
}

} // namespace

QAction *addCommandAction(QWidget *window, Command command)
{
    const CommandText text = commandText(command);
    // The window owns the action, and the action is destroyed with it.
    auto *action = new QAction(text.text, window);
    action->setObjectName(QLatin1String(text.name));
    action->setShortcut(text.key);
    action->setStatusTip(text.tip);
    // Adding the action to the window makes its shortcut work while the window is active, even if
    // no menu or toolbar shows it.
    window->addAction(action);
    return action;
}

void triggerWith(QAction *action, QAbstractButton *button)
{
    // The accessible name is copied once, so a later change to the action's text does not reach
    // the button.
    button->setAccessibleName(action->text());
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}
