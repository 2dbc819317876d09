/*
 * Creates named timers owned by a parent, left unstarted.
 */
#include "timers/timers.h"

QTimer *namedTimer(QObject *parent, const QString &name, int interval)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setInterval(interval);
    return timer;
}
