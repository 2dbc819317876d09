/*
 * Builds the foot line of the full-screen views from a run state and the screen count, and folds
 * the run states of several counters into the single state that line names. For a view of several
 * counters, the caller passes combinedRunState's result to fullScreenHints. Esc and Ctrl+S are
 * appended in every state.
 */
#include "core/fullscreenhints.h"

#include <algorithm>

QString fullScreenHints(Counter::RunState state, int screenCount)
{
    QString hints;
    switch (state) {
    case Counter::RunState::Running:
        hints = QStringLiteral("Contando  ·  Espaço: pausar");
        break;
    case Counter::RunState::Paused:
        hints = QStringLiteral("Pausado  ·  Espaço: continuar");
        break;
    case Counter::RunState::OverCapacity:
        hints = QStringLiteral("Capacidade excedida");
        break;
    case Counter::RunState::Stopped:
        hints = QStringLiteral("Parado  ·  Espaço: iniciar");
        break;
    }
    hints += QStringLiteral("  ·  Esc: voltar");
    // With a projector plugged in, the key that moves the view there (or back).
    if (screenCount > 1)
        hints += QStringLiteral("  ·  F10: outra tela");
    return hints + QStringLiteral("  ·  Ctrl+S: salvar imagem");
}

Counter::RunState combinedRunState(const QList<Counter::RunState> &states)
{
    const auto any = [&states](Counter::RunState state) {
        return std::find(states.begin(), states.end(), state) != states.end();
    };
    if (any(Counter::RunState::Running))
        return Counter::RunState::Running;
    if (any(Counter::RunState::Paused))
        return Counter::RunState::Paused;
    // The isEmpty guard is needed because all_of on an empty list is true. Without it, a view with
    // no counters would read as over capacity instead of falling through to Stopped.
    if (!states.isEmpty() && std::all_of(states.begin(), states.end(), [](Counter::RunState s) {
            return s == Counter::RunState::OverCapacity;
        }))
        return Counter::RunState::OverCapacity;
    return Counter::RunState::Stopped;
}
