/*
 * Counter turns a monthly figure, an optional yearly figure, an accumulation mode and an optional
 * hourly pattern into a count read from the injected clock. setTypedFigure, chooseEntry and
 * setMode each reset the count, then decide again which pattern is available and whether it is in
 * use. The tick timer calls tick(), which turns the fastest wheel step and, on every tenth call,
 * passes recountInput() to ::recount. The result fills m_count, m_last and m_digits. The frame
 * timer is enabled at a recount when the wheels are paced, and pause, reset or a capacity stop
 * halts both timers.
 */
#include "core/counter.h"

#include "core/capacity.h"
#include "core/clock.h"
#include "core/odometerframe.h"
#include "core/rates.h"
#include "timers/timers.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

Counter::Counter(Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock),
      m_tickTimer(namedTimer(this, QStringLiteral("tickTimer"), 200)),
      m_frameTimer(namedTimer(this, QStringLiteral("frameTimer"), 25))
{
    connect(m_tickTimer, &QTimer::timeout, this, &Counter::tick);
    connect(m_frameTimer, &QTimer::timeout, this, &Counter::frameDue);
}

Counter::~Counter() = default;

// ---- What is counted ------------------------------------------------------------------------

void Counter::setTypedFigure(std::optional<double> monthly)
{
    // A non-finite or negative figure counts as no figure, so start() will refuse and every rate
    // reads 0.
    if (monthly && (!std::isfinite(*monthly) || *monthly < 0))
        monthly.reset();
    m_choice.forget();
    m_monthly = monthly;
    m_yearly.reset();
    m_entryPattern.reset();
    // reset() runs while the old pattern is still set: it reads patternInUse() to decide whether
    // to emit patternChanged.
    reset();
    m_pattern.reset();
    m_handedOver = false;
    emit patternChanged();
    emit figureChanged();
}

void Counter::chooseEntry(const CurrentChoice &entry, double monthly,
                          std::optional<HourlyPattern> pattern, std::optional<double> yearly)
{
    m_choice = entry;
    m_monthly =
        std::isfinite(monthly) && monthly >= 0 ? std::optional<double>(monthly) : std::nullopt;
    // A yearly figure counts only with the entry's figure, and only a positive one.
    m_yearly = m_monthly && yearly && std::isfinite(*yearly) && *yearly > 0 ? yearly : std::nullopt;
    m_entryPattern = std::move(pattern);
    // reset() switches the pattern off, so the entry's pattern is put back and switched on only
    // after it.
    reset();
    m_pattern = m_entryPattern;
    m_handedOver = false;
    m_patternInUse = m_pattern.has_value();
    emit patternChanged();
    emit figureChanged();
    if (m_patternInUse)
        emit patternActivated(m_pattern->name);
}

// ---- Rates ----------------------------------------------------------------------------------

double Counter::dailyRate() const
{
    if (!m_monthly)
        return 0;
    return countedDailyRate(*m_monthly, m_yearly, m_clock.now().date());
}

double Counter::hourlyAverage() const
{
    return dailyRate() / 24.0;
}

double Counter::hourlyFigureNow() const
{
    if (!patternInUse())
        return hourlyAverage();
    // QTime::hour() gives -1 for an invalid time, and the clamp turns that into hour 0, keeping
    // the index inside the 24 hours.
    const int hour = std::clamp(m_clock.now().time().hour(), 0, 23);
    return hourlyFigure(dailyRate(), m_pattern->table, hour);
}

std::optional<double> Counter::hourShareNow() const
{
    if (!patternInUse())
        return std::nullopt;
    const int hour = std::clamp(m_clock.now().time().hour(), 0, 23);
    return m_pattern->table.percentualHora[hour];
}

double Counter::yearlyFigure() const
{
    if (m_yearly)
        return *m_yearly;
    // For example, a monthly figure of 300 gives 300 / 30 × 365 = 3650 a year.
    return m_monthly ? *m_monthly / 30.0 * 100.0 / 100.0 * 365.0 : 0;
}

RateFigures Counter::rateFigures(const QLocale &locale) const
{
    if (!m_monthly)
        return {};
    if (m_yearly)
        return deriveYearlyRates(*m_yearly, m_clock.now().date().year(), locale);
    return deriveRates(*m_monthly, locale);
}

std::optional<double> Counter::paceNow() const
{
    if (!m_monthly)
        return std::nullopt;
    return dailyPaceNow(recountInput());
}

PaceLines Counter::paceLines(const QLocale &locale) const
{
    if (!m_monthly)
        return {};
    return ::paceLines(recountInput(), m_pattern ? m_pattern->name : QString(), locale);
}

// ---- Mode and pattern -----------------------------------------------------------------------

void Counter::setMode(AccumulationMode mode)
{
    const bool changed = mode != m_mode;
    m_mode = mode;
    reset();
    // The reset greys the pattern out; the chosen entry's own pattern comes back with the mode,
    // a pattern handed over for a typed figure does not.
    m_pattern = m_entryPattern;
    m_handedOver = false;
    m_patternInUse = m_pattern.has_value();
    emit patternChanged();
    if (changed)
        emit modeChanged(mode);
    if (m_patternInUse)
        emit patternActivated(m_pattern->name);
}

void Counter::usePattern(const HourlyPattern &pattern)
{
    m_pattern = pattern;
    m_handedOver = true;
    m_patternInUse = true;
    emit patternChanged();
    emit patternActivated(pattern.name);
}

void Counter::setPatternInUse(bool on)
{
    on = on && m_pattern.has_value();
    if (on == m_patternInUse)
        return;
    m_patternInUse = on;
    emit patternChanged();
}

QString Counter::heading() const
{
    return patternHandedOver() ? m_pattern->name : m_choice.caption();
}

// ---- Run state ------------------------------------------------------------------------------

void Counter::setRunState(RunState state)
{
    if (state == m_runState)
        return;
    m_runState = state;
    emit runStateChanged(state);
}

bool Counter::start()
{
    // Without a figure, neither the timers nor the run state change.
    if (!m_monthly)
        return false;
    // Pressed while counting, the tick keeps its countdown.
    enable(m_tickTimer);
    setRunState(RunState::Running);
    return true;
}

void Counter::pause()
{
    // Only a running count pauses; a stopped or over-capacity count is left as it is.
    if (m_runState != RunState::Running)
        return;
    m_tickTimer->stop();
    m_frameTimer->stop();
    setRunState(RunState::Paused);
}

void Counter::forgetCount()
{
    m_count.reset();
    m_last.reset();
    m_digits = CountDigits();
}

void Counter::reset()
{
    m_tickTimer->stop();
    m_frameTimer->stop();
    // With the tick counter at 0, the first recount after a restart comes ten ticks later.
    m_ticks = 0;
    m_wheelStep = 0;
    forgetCount();
    // A reset greys the pattern out: it is counted with again only when found or handed over.
    const bool wasInUse = patternInUse();
    m_patternInUse = false;
    setRunState(RunState::Stopped);
    if (wasInUse)
        emit patternChanged();
    emit counterReset();
}

// ---- The count ------------------------------------------------------------------------------

int Counter::nextVictimShare() const
{
    return OdometerFrame::progress(m_digits);
}

void Counter::tick()
{
    // The step runs 1 to 9 and then wraps to 0 on its tenth call; m_ticks reaches 10 on the tenth
    // tick, and recount() sets it back to 0.
    ++m_wheelStep;
    ++m_ticks;
    if (m_wheelStep == 10)
        m_wheelStep = 0;
    emit wheelStepped(m_wheelStep);
    if (m_ticks < 10)
        return;
    recount();
}

QList<AccumulationMode> Counter::modesWithinCapacity() const
{
    return ::modesWithinCapacity(recountInput());
}

RecountInput Counter::recountInput() const
{
    RecountInput in;
    in.now = m_clock.now();
    // The rate of the instant counted: a yearly figure's rate follows the clock's year.
    in.dailyRate = m_monthly ? countedDailyRate(*m_monthly, m_yearly, in.now.date()) : 0.0;
    in.mode = m_mode;
    in.useDistribution = patternInUse();
    if (m_pattern)
        in.hourly = m_pattern->table;
    return in;
}

void Counter::recount()
{
    // The tick counter restarts before the figure check, so a counter without a figure still waits
    // a full ten ticks between attempts.
    m_ticks = 0;
    if (!m_monthly)
        return;
    const RecountResult out = ::recount(recountInput());
    // When the counter does not stop at capacity, an overflow falls through: the count is still
    // shown, but the digits keep the last count that fit.
    if (out.overCapacity && m_stopsAtCapacity) {
        // One overflow pauses once and leaves nothing to show.
        m_tickTimer->stop();
        m_frameTimer->stop();
        forgetCount();
        setRunState(RunState::OverCapacity);
        emit capacityReached();
        return;
    }
    // The frame timer is enabled only here, at a recount that has a count to show.
    if (m_pacesWheels)
        enable(m_frameTimer);

    // After a reset, before is empty, so the first recount emits no newVictim. For example, going
    // from 4.97 to 5.02 floors 4 to 5 and emits once.
    const std::optional<double> before = m_count;
    m_last = out;
    m_count = out.shown;
    if (!out.overCapacity)
        m_digits = CountDigits::fromRecount(out.digits);
    emit recounted(*m_count);
    if (before && std::floor(*m_count) > std::floor(*before))
        emit newVictim(*m_count);
}
