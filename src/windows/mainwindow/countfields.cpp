/*
 * Keeps a window's text fields in step with a Counter. The constructor connects each Counter
 * signal to a handler that rewrites some of the fields. Most handlers end by calling
 * `showInterval`, so the interval sentence is redone after each change. A reset or reaching
 * capacity clears the count fields through `clearCount`.
 */
#include "windows/mainwindow/countfields.h"

#include "core/counter.h"
#include "core/intervaltext.h"
#include "core/numbermask.h"
#include "core/rates.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

CountFields::CountFields(Counter &counter, const Fields &fields, QObject *parent)
    : QObject(parent), m_counter(counter), m_fields(fields)
{
    connect(&m_counter, &Counter::figureChanged, this, &CountFields::showFigure);
    connect(&m_counter, &Counter::modeChanged, this, [this](AccumulationMode mode) {
        m_fields.period->setText(periodCaption(mode));
        showInterval();
    });
    // Written now for the mode in effect, so the caption is right before any modeChanged arrives.
    m_fields.period->setText(periodCaption(m_counter.mode()));
    connect(&m_counter, &Counter::patternChanged, this, &CountFields::showHourly);
    connect(&m_counter, &Counter::recounted, this, &CountFields::showRecount);
    connect(&m_counter, &Counter::counterReset, this, [this] {
        clearCount();
        // A reset also empties the hour's share; the rate fields are left as they were.
        m_fields.hourShare->clear();
    });
    connect(&m_counter, &Counter::capacityReached, this, [this] {
        // At capacity the hourly figure is rewritten and the count fields emptied.
        m_fields.hourly->setText(hourlyText());
        showInterval();
        clearCount();
    });
}

QString CountFields::periodCaption(AccumulationMode mode)
{
    // Dia, and any value not listed, falls through to "hoje".
    switch (mode) {
    case AccumulationMode::Mes:
        return QStringLiteral("neste mês");
    case AccumulationMode::Ano:
        return QStringLiteral("neste ano");
    case AccumulationMode::Dia:
        break;
    }
    return QStringLiteral("hoje");
}

QString CountFields::hourlyText() const
{
    return formatMask(m_counter.hourlyFigureNow(), u"##0.00#");
}

void CountFields::showFigure()
{
    const std::optional<double> monthly = m_counter.monthlyFigure();
    const RateFigures rates = m_counter.rateFigures();
    m_fields.daily->setText(rates.dailyText);
    // Copied from the field after it is set, so the mirror always shows the same text.
    m_fields.dailyMirror->setText(m_fields.daily->text());
    // Without a monthly figure the hourly and yearly fields are emptied, while the daily text from
    // `rateFigures` is still shown.
    m_fields.hourly->setText(monthly ? hourlyText() : QString());
    m_fields.yearly->setText(monthly ? rates.yearlyText : QString());
    showInterval();
}

// The pattern in use changes the figure of the hour and the pace.
void CountFields::showHourly()
{
    if (m_counter.hasFigure())
        m_fields.hourly->setText(hourlyText());
    showInterval();
}

void CountFields::showInterval()
{
    const std::optional<double> pace = m_counter.paceNow();
    // No pace yields an empty sentence rather than a stale one.
    m_fields.interval->setText(pace ? intervalSentence(*pace) : QString());
}

void CountFields::showRecount()
{
    // Dereferenced without a check: it relies on `lastRecount` being set whenever `recounted` is
    // emitted.
    const RecountResult &out = *m_counter.lastRecount();
    m_fields.hourly->setText(out.hourlyText);
    m_fields.hourShare->setText(out.hourShareText);
    showInterval();
    m_fields.statusLine->setText(statusLine(out.today));
    m_fields.count->setText(out.countText);
    m_fields.countMirror->setText(out.countText);
}

// Today's count as the other fields write numbers, in the window's locale and without the
// group separator: "16,25887" in Brazil, never "16.25887", which reads sixteen thousand there.
QString CountFields::statusLine(double today)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Seven significant digits: 16.258871 becomes "16,25887" in a Brazilian locale.
    const QString number = locale.toString(today, 'g', 7);
    // A non-negative number gets an extra space where a minus sign would go. So 3.5 ends in ":
    // 3,5" and -1 in ": -1".
    return QStringLiteral("  Ocorrências até o momento : ") + (today < 0 ? number : u' ' + number);
}

// No figure of a previous count stays beside the blank wheels.
void CountFields::clearCount()
{
    // The status line is cleared with the count, so none of these fields is left showing an old
    // count.
    m_fields.count->clear();
    m_fields.countMirror->clear();
    m_fields.statusLine->clear();
}
