/*
 * Shows the hourly-pattern LED by painting the Window colour of a label's palette: dark red when
 * off, red when a pattern is found, and green and red by turns on each tick of a timer while a
 * pattern is in use. The pattern's name goes to the label's accessible name and tooltip.
 */
#include "windows/mainwindow/patternled.h"

#include "timers/timers.h"

#include <QLabel>

namespace {

const QColor kLedOff(128, 0, 0);
const QColor kLedRed(255, 0, 0);
const QColor kLedGreen(0, 255, 0);

} // namespace

PatternLed::PatternLed(QLabel *led, QObject *parent)
    : QObject(parent), m_led(led), m_blinkTimer(namedTimer(this, QStringLiteral("Timer4"), 120))
{
    connect(m_blinkTimer, &QTimer::timeout, this, &PatternLed::blink);
}

void PatternLed::showOff()
{
    m_blinkTimer->stop();
    setPatternName(QString());
    setColor(kLedOff);
}

void PatternLed::showInUse(const QString &name)
{
    enable(m_blinkTimer);
    setPatternName(name); // the colour stays; its name says which pattern is in use
}

void PatternLed::showFound()
{
    setColor(kLedRed);
}

void PatternLed::setReducedMotion(bool on)
{
    m_reducedMotion = on;
    // Turning reduced motion on while the timer runs paints green at once, instead of leaving red
    // showing until the next tick.
    if (on && m_blinkTimer->isActive())
        blink();
}

QColor PatternLed::color() const
{
    return m_led->palette().color(QPalette::Window);
}

void PatternLed::blink()
{
    // Reduced motion: lit and steady (a 120 ms blink is about four flashes a second).
    const bool green = m_reducedMotion || m_EstadoLed == 0;
    // Trace: the state starts at 0, so the first tick paints green and sets 1, and the next paints
    // red and sets 0. Under reduced motion each tick paints green and sets 1, so the first tick
    // after it ends paints red.
    setColor(green ? kLedGreen : kLedRed);
    m_EstadoLed = green ? 1 : 0;
}

void PatternLed::setColor(const QColor &color)
{
    QPalette p = m_led->palette();
    p.setColor(QPalette::Window, color);
    m_led->setPalette(p);
}

void PatternLed::setPatternName(const QString &name)
{
    const QString said =
        name.isEmpty() ? QStringLiteral("Indicador de distribuição: sem padrão ativo")
                       : QStringLiteral("Indicador de distribuição: padrão em uso (%1)").arg(name);
    // The name and tooltip are written only when the spoken text changes, so a repeated showInUse
    // with the same name leaves them untouched.
    if (m_led->accessibleName() != said) {
        m_led->setAccessibleName(said);
        // The tooltip holds only the bare name, so it is empty while no pattern is in use.
        m_led->setToolTip(name);
    }
}
