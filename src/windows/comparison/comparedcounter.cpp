/*
 * Shows one counter of a comparison as a bordered box of labels and keeps those labels fitted to
 * the size the view gives it. The counter's signals drive everything: most of them call refresh,
 * which rebuilds the sentence and pace texts and refits only those that changed, and newVictim
 * calls onNewVictim, which lights a mark that a single-shot timer ends. Each text's whole form is
 * kept in an m_full* field, while its label may show a smaller or shortened copy. arrange sets the
 * pixel size and the boxes that every later fit uses. Until it has run, m_laidOut is empty, so
 * changes that need a new layout only refit in place.
 */
#include "windows/comparison/comparedcounter.h"

#include "core/audiencelocale.h"
#include "core/clock.h"
#include "core/counter.h"
#include "core/counttext.h"
#include "core/linebreaks.h"
#include "data/trendline.h"
#include "display/textfitting.h"
#include "display/victimannouncer.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <algorithm>

namespace {

// The decimals are a fraction of a victim: smaller and quieter than the whole part.
constexpr double kDecimalScale = 0.55;
// How long the mark of a new victim stays.
constexpr int kMarkMs = 1500;

// The %1 takes kRestBackground at rest and kMarkBackground during a mark without reduced motion.
// The selector names this class, so the border and background go to the box and not to its QLabel
// children.
const QString kGroupStyle = QStringLiteral(
    "ComparedCounter { border: 2px solid #2c333d; border-radius: 10px; background: %1; }");
const QString kRestBackground = QStringLiteral("#161b22");
const QString kMarkBackground = QStringLiteral("#4a3a12");
const QString kText = QStringLiteral("#f0f0f0");
const QString kQuiet = QStringLiteral("#c8d0da");
const QString kMark = QStringLiteral("#ffc45c");

// Every text starts plain and centred in the quiet colour. The constructor then makes the count
// rich text and gives the sentence the brighter colour.
QLabel *textLabel(QWidget *parent, const QString &name, bool wraps)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(wraps);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kQuiet));
    return label;
}

// The clamp matters because the scaled sizes can reach 0 for a small count size: for example, 4 *
// 22 / 100 is 0, and 0 is not a usable pixel size.
QFont pixelFont(int pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    return font;
}

// A label's text fits its box: wrapped within the height, or on one line within the width.
TextFitting labelFitting(const QLabel *label, int largest, int smallest)
{
    return {largest, smallest, label->wordWrap(), TextFitting::Step::Pixel, Qt::AlignHCenter};
}

// Checks the label's present font and text against the box, with the label's own wrapping. The
// zero sizes leave no range to search.
bool fits(const QLabel *label, const QSize &box)
{
    return textFits(label->font(), label->text(), box, labelFitting(label, 0, 0));
}

// The count's two parts, for the text and for the widths.
QPair<QString, QString> countParts(double count)
{
    // The parts are kept apart so that showCount can give them different sizes and colours, and
    // countWidth can measure each with its own font. The separators follow the audience's locale.
    const CountTextParts parts = countTextParts(count, audienceLocale());
    return {parts.whole, parts.decimals};
}

} // namespace

ComparedCounter::ComparedCounter(Counter &counter, int position, QWidget *parent)
    : QGroupBox(parent), m_counter(counter)
{
    // The position keeps the boxes' object names apart; for example, 2 gives "Comparado2".
    setObjectName(QStringLiteral("Comparado%1").arg(position));
    setFlat(true);
    setStyleSheet(kGroupStyle.arg(kRestBackground));
    m_sentence = textLabel(this, QStringLiteral("Frase"), true);
    m_sentence->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kText));
    m_count = textLabel(this, QStringLiteral("Contagem"), false);
    // The count alone is rich text, because showCount writes two spans of different size and
    // colour into it.
    m_count->setTextFormat(Qt::RichText);
    m_interval = textLabel(this, QStringLiteral("Intervalo"), false);
    m_hourPace = textLabel(this, QStringLiteral("IntervaloHora"), false);
    // The hour's pace and the history lines start hidden. They are shown only once refresh or
    // setHistory gives them text.
    m_hourPace->hide();
    m_source = textLabel(this, QStringLiteral("Fonte"), true);
    m_rate = textLabel(this, QStringLiteral("Taxa"), true);
    m_historyLine = textLabel(this, QStringLiteral("LinhaHistorico"), true);
    m_historyLine->hide();
    m_announcer = new VictimAnnouncer(this);
    m_announcer->move(0, 0);

    m_markTimer = new QTimer(this);
    m_markTimer->setObjectName(QStringLiteral("RelogMarca"));
    // Because the timer is single-shot, a new victim that arrives during a mark restarts the same
    // wait. Victims close together therefore stretch one mark rather than stacking several.
    m_markTimer->setSingleShot(true);
    m_markTimer->setInterval(kMarkMs);
    connect(m_markTimer, &QTimer::timeout, this, &ComparedCounter::endMark);

    // Every change the counter reports redraws through refresh. Only newVictim has its own
    // handler, which adds the mark and the announcement.
    connect(&m_counter, &Counter::recounted, this, &ComparedCounter::refresh);
    connect(&m_counter, &Counter::counterReset, this, &ComparedCounter::refresh);
    connect(&m_counter, &Counter::figureChanged, this, &ComparedCounter::refresh);
    connect(&m_counter, &Counter::modeChanged, this, &ComparedCounter::refresh);
    connect(&m_counter, &Counter::patternChanged, this, &ComparedCounter::refresh);
    connect(&m_counter, &Counter::newVictim, this, &ComparedCounter::onNewVictim);
    // Fills the labels once before any signal arrives, from a description still at its default.
    refresh();
}

void ComparedCounter::setDescription(const CountDescription &what,
                                     const std::optional<EntrySource> &source)
{
    m_what = what;
    // The name is the entry's name, or else the typed monthly figure with no decimals; for
    // example, 937 gives "937 ocorrências por mês". With neither, the name is empty.
    const QString name = !what.entryName.isEmpty() ? what.entryName
                         : what.typedMonthly
                             ? QStringLiteral("%1 ocorrências por mês")
                                   .arg(audienceLocale().toString(*what.typedMonthly, 'f', 0))
                             : QString();
    setAccessibleName(name);
    setAccessibleDescription(QStringLiteral("Contador da comparação"));
    // With no source the counter is a typed figure. The source line then says so, and the tooltip
    // and the rate are empty; the empty rate hides its label.
    m_fullSource = source ? sourceLine(*source) : QStringLiteral("Número digitado");
    m_source->setText(keptTogether(m_fullSource));
    m_source->setToolTip(source ? sourceDetails(*source, audienceLocale()) : QString());
    m_fullRate = source ? ::rateText(*source, audienceLocale()) : QString();
    m_rate->setText(keptTogether(m_fullRate));
    m_rate->setVisible(!m_fullRate.isEmpty());
    // Clearing the stored sentence makes refresh treat the new one as changed and fit it again.
    // fitSentence shortens from m_what, so a new description needs a refit even when the sentence
    // reads the same.
    m_fullSentence.clear();
    refresh();
}

void ComparedCounter::setHistory(const YearSeries &series)
{
    m_history = series;
    m_fullHistory = trendLine(series);
    // The history takes room from the sentence and the source, so a box already laid out is
    // arranged again at once.
    m_historyLine->setVisible(!m_fullHistory.isEmpty());
    if (!m_laidOut.isEmpty())
        arrange(m_laidOut, m_countPixelSize);
}

void ComparedCounter::refresh()
{
    // Texts that change (the day, the hour's pace) are fitted again in the box they have.
    const QLocale locale = audienceLocale();
    const QString sentence =
        countSentence(m_what, m_counter.mode(), m_counter.clock().now().date(), locale);
    // Only a changed sentence is refitted, for example after the day rolls over. Otherwise the
    // label keeps its fitted font and shortened text.
    if (sentence != m_fullSentence) {
        m_fullSentence = sentence;
        m_sentence->setToolTip(sentence);
        fitSentence(m_sentence->geometry());
    }
    const PaceLines pace = m_counter.paceLines(locale);
    if (pace.average != m_fullInterval) {
        m_fullInterval = pace.average;
        // The interval's font is tried from 30% of the count's size down to 9 px; for example, a
        // 48 px count gives 14 px at most.
        fitPlain(m_interval, m_interval->geometry(), m_fullInterval, m_countPixelSize * 30 / 100,
                 9);
    }
    if (pace.hour != m_fullHourPace) {
        // A pattern switched on or off needs a line of its own, or gives it back.
        const bool relayout = pace.hour.isEmpty() != m_fullHourPace.isEmpty();
        m_fullHourPace = pace.hour;
        m_hourPace->setVisible(!m_fullHourPace.isEmpty());
        // Before the first arrange there is no size to lay out in, so the label is refitted in its
        // current geometry.
        if (relayout && !m_laidOut.isEmpty())
            arrange(m_laidOut, m_countPixelSize);
        else
            fitPlain(m_hourPace, m_hourPace->geometry(), m_fullHourPace,
                     m_countPixelSize * 22 / 100, 8);
    }
    showCount();
}

void ComparedCounter::showCount()
{
    const std::optional<double> count = m_counter.count();
    if (!count) {
        // With no count yet, a dash stands in place of the figure.
        m_count->setText(QStringLiteral("—"));
        return;
    }
    const auto [whole, decimals] = countParts(*count);
    // The figure turns amber only with reduced motion. Without it, the mark is the box's
    // background set in onNewVictim, and the figure keeps its usual colour.
    const QString colour = m_marked && m_reducedMotion ? kMark : kText;
    // Sizes are set in the spans, not on the label's font. The decimals are 55% of the count's
    // size; for example, 48 px gives int(26.4) = 26 px. Escaping keeps the locale's separators
    // from being read as markup.
    m_count->setText(
        QStringLiteral("<span style=\"font-size:%1px; font-weight:bold; color:%2\">%3</span>"
                       "<span style=\"font-size:%4px; color:%5\">%6</span>")
            .arg(m_countPixelSize)
            .arg(colour, whole.toHtmlEscaped())
            .arg(int(m_countPixelSize * kDecimalScale))
            .arg(kQuiet, decimals.toHtmlEscaped()));
}

void ComparedCounter::onNewVictim()
{
    // The flag is set before showCount, so the amber figure shows in the same redraw.
    m_marked = true;
    // Moving pictures or not, the mark is a change of colour for a moment: the whole box
    // lights up, or with reduced motion only the count's figure.
    if (!m_reducedMotion)
        setStyleSheet(kGroupStyle.arg(kMarkBackground));
    showCount();
    m_markTimer->start();
    // The group's accessible name says which counter the new victim belongs to, and countText
    // gives the figure without markup.
    m_announcer->announceText(
        QStringLiteral("Nova vítima em %1. Contagem: %2").arg(accessibleName(), countText()));
}

void ComparedCounter::endMark()
{
    // Stopping the timer keeps a pending timeout from ending a later mark early when endMark is
    // called directly. The early return skips rewriting the style when no mark shows.
    m_markTimer->stop();
    if (!m_marked)
        return;
    m_marked = false;
    // The rest background is restored in either mode, since arrange-free code cannot tell which
    // form the mark took.
    setStyleSheet(kGroupStyle.arg(kRestBackground));
    showCount();
}

bool ComparedCounter::isMarked() const
{
    return m_marked;
}

int ComparedCounter::announcements() const
{
    return m_announcer->announcements();
}

int ComparedCounter::countLineHeight(int countPixelSize)
{
    // arrange gives the count label exactly this height, the line height of the bold font at the
    // count's size.
    return QFontMetrics(pixelFont(countPixelSize, true)).height();
}

int ComparedCounter::countWidth(int countPixelSize) const
{
    // The widest digit stands for every digit, so that the size does not change as they do.
    const std::optional<double> count = m_counter.count();
    // With no count, the zero count's text is measured, so the width is still defined.
    auto [whole, decimals] = countParts(count.value_or(0.0));
    for (QString *part : {&whole, &decimals}) {
        for (QChar &c : *part) {
            // For example, a whole part of 1.234 is measured as 0.000, so the width changes only
            // when the number of digits does.
            if (c.isDigit())
                c = u'0';
        }
    }
    const QFontMetrics big(pixelFont(countPixelSize, true));
    const QFontMetrics small(pixelFont(int(countPixelSize * kDecimalScale), false));
    // A fixed 8 pixels is added to the widths of the two parts.
    return big.horizontalAdvance(whole) + small.horizontalAdvance(decimals) + 8;
}

void ComparedCounter::arrange(const QSize &size, int countPixelSize)
{
    m_countPixelSize = countPixelSize;
    m_laidOut = size;
    // The margin is 4% of the height, but at least 6 px; for example, a box 400 high gets 16.
    const int margin = std::max(6, size.height() / 25);
    const int width = size.width() - 2 * margin;
    const int countHeight = countLineHeight(countPixelSize);
    // rest is what the margins and the count's line leave over, and it is shared out by
    // percentages. The clamp at 0 gives every other text zero height when the box is shorter than
    // the count.
    const int rest = std::max(0, size.height() - 2 * margin - countHeight);
    const bool hasRate = !m_fullRate.isEmpty();
    // The history's line takes its room from the sentence and the source.
    const bool hasHistory = !m_fullHistory.isEmpty();
    const int sentenceHeight = rest * (hasHistory ? 34 : 40) / 100;
    const int historyHeight = hasHistory ? rest * 12 / 100 : 0;
    const bool hasHourPace = !m_fullHourPace.isEmpty();
    const int intervalHeight = rest * (hasHourPace ? 12 : 17) / 100;
    const int hourPaceHeight = hasHourPace ? rest * 9 / 100 : 0;
    const int rateHeight = hasRate ? rest * 15 / 100 : 0;
    // The source takes the remainder, so rounding losses go to it and the heights add up to rest
    // exactly. Take rest 300 with a rate only: the sentence gets 120, the interval 51, the rate 45
    // and the source 84. With the history and the hour's pace as well, the heights are 102, 36,
    // 36, 27 and 45, and the source gets 54.
    const int sourceHeight =
        rest - sentenceHeight - intervalHeight - hourPaceHeight - historyHeight - rateHeight;

    // The boxes are stacked from the top: sentence, count, interval, hour's pace, history, source
    // and rate. Absent lines have zero height and take no room.
    int y = margin;
    const QRect sentenceBox(margin, y, width, sentenceHeight);
    y += sentenceHeight;
    m_count->setGeometry(margin, y, width, countHeight);
    y += countHeight;
    const QRect intervalBox(margin, y, width, intervalHeight);
    y += intervalHeight;
    const QRect hourPaceBox(margin, y, width, hourPaceHeight);
    y += hourPaceHeight;
    const QRect historyBox(margin, y, width, historyHeight);
    y += historyHeight;
    const QRect sourceBox(margin, y, width, sourceHeight);
    y += sourceHeight;
    const QRect rateBox(margin, y, width, rateHeight);

    fitSentence(sentenceBox);
    fitPlain(m_interval, intervalBox, m_fullInterval, countPixelSize * 30 / 100, 9);
    if (hasHourPace)
        fitPlain(m_hourPace, hourPaceBox, m_fullHourPace, countPixelSize * 22 / 100, 8);
    if (hasHistory)
        fitPlain(m_historyLine, historyBox, m_fullHistory, countPixelSize * 22 / 100, 8);
    // A source note, when one is set, is fitted in place of the source line.
    fitPlain(m_source, sourceBox, m_sourceNote.isEmpty() ? m_fullSource : m_sourceNote,
             countPixelSize * 22 / 100, 8);
    if (hasRate)
        fitPlain(m_rate, rateBox, m_fullRate, countPixelSize * 22 / 100, 8);
    // The count is redrawn last, because its span sizes come from the m_countPixelSize set above.
    showCount();
}

// The largest size at which the text fits its box; at the smallest, a single line is
// shortened with "…" (the whole text stays in the tooltip).
void ComparedCounter::fitPlain(QLabel *label, const QRect &box, const QString &full, int largest,
                               int smallest)
{
    label->setGeometry(box);
    // The text is prepared once, so the text measured is the text shown.
    const QString kept = keptTogether(full);
    label->setText(kept);
    const TextFitting fitting = labelFitting(label, largest, smallest);
    // The size is searched from a regular font at the largest size, and the result is applied as a
    // regular font at that pixel size.
    label->setFont(
        pixelFont(fittingPixelSize(pixelFont(largest, false), kept, box.size(), fitting), false));
    if (fits(label, box.size()))
        return;
    const QFontMetrics metrics(label->font());
    // The cut is made on one line at the box's width, even for a wrapping label.
    label->setText(metrics.elidedText(kept, Qt::ElideRight, box.width()));
}

// The sentence shrinks down to a readable size; below it the entry's name is shortened with
// "…", so that what is counted and when still read whole.
void ComparedCounter::fitSentence(const QRect &box)
{
    m_sentence->setGeometry(box);
    // The largest size is 32% of the count's size, but at least 12. The smallest is a fifth of the
    // box's height, at least 11, and never above the largest. For example, a 48 px count in a box
    // 60 high gives 15 and 12.
    const int largest = std::max(12, m_countPixelSize * 32 / 100);
    const int smallest = std::min(largest, std::max(11, box.height() / 5));
    // The date is read once, so every shortened try uses the same day.
    const QDate today = m_counter.clock().now().date();
    const QString kept = keptTogether(m_fullSentence);
    m_sentence->setText(kept);
    const TextFitting fitting = labelFitting(m_sentence, largest, smallest);
    m_sentence->setFont(
        pixelFont(fittingPixelSize(pixelFont(largest, true), kept, box.size(), fitting), true));
    if (fits(m_sentence, box.size()))
        return;
    CountDescription shortened = m_what;
    // The title is shortened when there is one, otherwise the entry's name. Each pass drops one
    // character, trims, adds "…" and rebuilds the sentence, stopping at the first fit. An empty
    // name skips the loop, leaving the whole sentence at the smallest size.
    QString name = m_what.title.isEmpty() ? m_what.entryName : m_what.title;
    while (name.size() > 1) {
        name.chop(1);
        const QString cut = name.trimmed() + QStringLiteral("…");
        (m_what.title.isEmpty() ? shortened.entryName : shortened.title) = cut;
        m_sentence->setText(
            keptTogether(countSentence(shortened, m_counter.mode(), today, audienceLocale())));
        if (fits(m_sentence, box.size()))
            return;
    }
}

QString ComparedCounter::sentenceText() const
{
    return m_fullSentence;
}

QString ComparedCounter::countText() const
{
    const std::optional<double> count = m_counter.count();
    if (!count)
        return QString();
    const auto [whole, decimals] = countParts(*count);
    // The two parts are joined without markup, giving the plain figure used in the announcement.
    return whole + decimals;
}

QString ComparedCounter::intervalText() const
{
    return m_fullInterval;
}

QString ComparedCounter::hourPaceText() const
{
    return m_fullHourPace;
}

QString ComparedCounter::sourceText() const
{
    return m_fullSource;
}

void ComparedCounter::setSourceNote(const QString &note)
{
    // The note is stored so that the next arrange fits it. Until then the label shows it in its
    // present font.
    m_sourceNote = note;
    m_source->setText(keptTogether(note.isEmpty() ? m_fullSource : note));
}

QString ComparedCounter::rateText() const
{
    return m_fullRate;
}

QList<QLabel *> ComparedCounter::texts() const
{
    // These four labels are always listed; the others only when they have text. The rate is
    // checked by its visibility within this box, which setDescription ties to having text, so the
    // check holds even while the box is hidden.
    QList<QLabel *> labels{m_sentence, m_count, m_interval, m_source};
    if (!m_fullHourPace.isEmpty())
        labels.append(m_hourPace);
    if (m_rate->isVisibleTo(this))
        labels.append(m_rate);
    if (!m_fullHistory.isEmpty())
        labels.append(m_historyLine);
    return labels;
}
