/*
 * Writes notices into one status-bar label. showBriefly arms a 3000 ms timer whose timeout clears
 * the label. show and add only change the text.
 */
#include "windows/mainwindow/statusnotices.h"

#include "timers/timers.h"

#include <QLabel>

StatusNotices::StatusNotices(QLabel *panel, QObject *parent)
    : QObject(parent), m_panel(panel),
      m_clearTimer(namedTimer(this, QStringLiteral("RelogMensagem"), 3000))
{
    connect(m_clearTimer, &QTimer::timeout, this, [this] {
        m_panel->clear();
        // Stopped after one clearing, so that a repeating timer cannot wipe later notices.
        m_clearTimer->stop();
    });
}

void StatusNotices::showBriefly(const QString &text)
{
    m_panel->setText(text);
    enable(m_clearTimer);
}

void StatusNotices::show(const QString &text)
{
    m_panel->setText(text);
}

void StatusNotices::add(const QString &text)
{
    if (text.isEmpty())
        return;
    const QString before = m_panel->text();
    // For example, "A" already shown with "B" added reads "A · B".
    m_panel->setText(before.isEmpty() ? text : before + QStringLiteral(" · ") + text);
}

QString StatusNotices::text() const
{
    return m_panel->text();
}
