#pragma once

#include "core/counter.h"

#include <QList>
#include <QString>

// The line at the foot of both full-screen views, the presentation and the comparison: the
// state in one word and the keys that act in it, in the same words in both ("Pausado",
// "Espaço: continuar"). F10 is offered only when there is another screen to move to.
QString fullScreenHints(Counter::RunState state, int screenCount);

// The state of a view of several counters, as one word says it: counting while any counts,
// paused while any is paused, over capacity when all are, stopped otherwise.
Counter::RunState combinedRunState(const QList<Counter::RunState> &states);
