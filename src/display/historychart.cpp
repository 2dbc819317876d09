/*
 * Draws an entry's yearly counts as a bar chart. setSeries stores the series, sets the spoken
 * description from describe() and asks for a repaint. All geometry comes from plotRect, which
 * keeps a strip at the bottom one label line high for the year labels. barRect scales each count
 * against highest(). paintEvent draws a bar or a dash for each year, then the first and last year
 * labels.
 */
#include "display/historychart.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace {

// The part of a year's slot its bar fills: the gaps tell the years apart.
constexpr double kBarShare = 0.7;

} // namespace

HistoryChart::HistoryChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GraficoHistorico"));
    // Clicks and moves pass through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QStringLiteral("Contagem de cada ano"));
}

void HistoryChart::setSeries(const YearSeries &series)
{
    m_series = series;
    setAccessibleDescription(describe(series));
    update();
}

void HistoryChart::setColours(const QColor &bars, const QColor &newest, const QColor &labels)
{
    m_bars = bars;
    m_newest = newest;
    m_labels = labels;
    update();
}

int HistoryChart::labelPixelSize() const
{
    // A quarter of the height for the years, the rest for the bars.
    return std::max(8, height() / 4);
}

QRect HistoryChart::plotRect() const
{
    QFont font = this->font();
    font.setPixelSize(labelPixelSize());
    const int labels = QFontMetrics(font).height();
    // The plot is the widget height less one label line, never below zero on a very short widget.
    return QRect(0, 0, width(), std::max(0, height() - labels));
}

qint64 HistoryChart::highest() const
{
    // Starting from zero, a series that is all missing or all zero gives 0, and every bar then has
    // zero height.
    qint64 top = 0;
    for (const YearCount &year : m_series)
        top = std::max(top, year.count.value_or(0));
    return top;
}

QRect HistoryChart::barRect(int index) const
{
    if (index < 0 || index >= m_series.size() || !m_series[index].count)
        return {};
    const QRect plot = plotRect();
    // Example: width 200 and 10 years gives a slot of 20, a bar width of 14, and index 2 a left
    // edge of 40 + 3 = 43.
    const double slot = plot.width() / double(m_series.size());
    const int barWidth = std::max(1, qRound(slot * kBarShare));
    const int left = plot.left() + qRound(slot * index + (slot - barWidth) / 2.0);
    const qint64 top = highest();
    // From zero, so that the bars' lengths compare as the counts do; a count above zero is
    // never drawn flat.
    const int height =
        top <= 0 ? 0
                 : std::max(*m_series[index].count > 0 ? 1 : 0,
                            qRound(plot.height() * double(*m_series[index].count) / double(top)));
    // QRect's bottom is top + height − 1, so bottom + 1 stands each bar on the plot's lower edge.
    return QRect(left, plot.bottom() + 1 - height, barWidth, height);
}

QRect HistoryChart::firstYearRect() const
{
    const QRect plot = plotRect();
    // The first label gets the left half of the strip and the last label the right half, so the
    // two can never overlap.
    return QRect(0, plot.bottom() + 1, width() / 2, height() - plot.height());
}

QRect HistoryChart::lastYearRect() const
{
    const QRect plot = plotRect();
    return QRect(width() / 2, plot.bottom() + 1, width() - width() / 2, height() - plot.height());
}

QString HistoryChart::describe(const YearSeries &series)
{
    const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    QStringList years;
    for (const YearCount &year : series) {
        years.append(QStringLiteral("%1: %2").arg(year.year).arg(
            year.count ? locale.toString(*year.count) : QStringLiteral("sem número")));
    }
    return years.join(QStringLiteral("; "));
}

void HistoryChart::paintEvent(QPaintEvent *)
{
    if (m_series.isEmpty())
        return;
    QPainter painter(this);
    const QRect plot = plotRect();
    const double slot = plot.width() / double(m_series.size());
    for (int i = 0; i < m_series.size(); ++i) {
        const bool newest = i == m_series.size() - 1;
        if (!m_series[i].count) {
            // No figure that year: a dash on the base line keeps the gap from reading as zero.
            const int x = plot.left() + qRound(slot * (i + 0.3));
            painter.fillRect(QRect(x, plot.bottom() - 1, std::max(2, qRound(slot * 0.4)), 2),
                             m_labels);
            continue;
        }
        painter.fillRect(barRect(i), newest ? m_newest : m_bars);
    }
    QFont font = this->font();
    font.setPixelSize(labelPixelSize());
    painter.setFont(font);
    painter.setPen(m_labels);
    painter.drawText(firstYearRect(), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::number(m_series.first().year));
    // A one-year series shows only the first label, in the label colour.
    if (m_series.size() > 1) {
        painter.setPen(m_newest);
        painter.drawText(lastYearRect(), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(m_series.last().year));
    }
}
