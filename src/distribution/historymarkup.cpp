/*
 * Renders a year series as HTML for a page. The page shows a trend sentence from trendLine and,
 * when at least three years are published, an inline SVG bar chart with that sentence as its
 * caption. Bars scale to the largest count, and a year with no figure is drawn as a short dash.
 * The newest year's bar goes in its own group so it takes a different fill from the others.
 */
#include "distribution/historymarkup.h"

#include "data/trendline.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace {

// The chart's own units: a wide strip, scaled to the column it stands in.
constexpr int kWidth = 300;
constexpr int kPlotHeight = 60;
constexpr int kHeight = 80;
constexpr double kBarShare = 0.7;
constexpr qsizetype kChartYears = 3;

// Builds the accessible text listing every year, with its count in Brazilian Portuguese number
// format or a placeholder when there is none; the caller escapes it for both the aria-label and
// the title.
QString figuresText(const YearSeries &series)
{
    const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    QStringList years;
    for (const YearCount &year : series)
        years.append(QStringLiteral("%1: %2").arg(year.year).arg(
            year.count ? locale.toString(*year.count) : QStringLiteral("sem número")));
    return QStringLiteral("Contagem de cada ano, ") + years.join(QStringLiteral("; "));
}

QString number(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

QString historyChartSvg(const YearSeries &series)
{
    qint64 top = 0;
    for (const YearCount &year : series)
        top = std::max(top, year.count.value_or(0));
    // Each year gets an equal slot of the 300-unit width, with the bar centred in it: with 5
    // years, the slot is 60, the bar 42 and its offset 9.
    const double slot = double(kWidth) / double(series.size());
    const double barWidth = slot * kBarShare;
    QString bars;
    QString newest;
    for (qsizetype i = 0; i < series.size(); ++i) {
        const double x = slot * double(i) + (slot - barWidth) / 2.0;
        if (!series[i].count) {
            // No figure that year: a dash on the base line, not a bar of zero.
            bars += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"2\"/>")
                        .arg(number(x + barWidth * 0.2), number(kPlotHeight - 2),
                             number(barWidth * 0.6));
            continue;
        }
        // Heights are proportional to the largest count on a 60-unit plot, and any positive count
        // is kept at least 1 unit tall. With top 200 and a count of 50, the height is 15, drawn
        // from y 45.
        const double height = top > 0
                                  ? std::max(*series[i].count > 0 ? 1.0 : 0.0,
                                             kPlotHeight * double(*series[i].count) / double(top))
                                  : 0.0;
        const QString rect =
            QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>")
                .arg(number(x), number(kPlotHeight - height), number(barWidth), number(height));
        (i == series.size() - 1 ? newest : bars) += rect;
    }
    // The first and last years are labelled at the bottom, left-aligned and right-aligned, at y
    // 78.
    return QStringLiteral(
               "<svg class=\"grafico-historico\" viewBox=\"0 0 %1 %2\" role=\"img\" "
               "aria-label=\"%3\" style=\"display:block;width:100%;max-width:24rem;height:auto;"
               "margin:.7em auto .2em\"><title>%3</title>"
               "<g style=\"fill:var(--suave)\">%4</g><g style=\"fill:var(--numero)\">%5</g>"
               "<g style=\"font-size:13px;fill:var(--suave)\"><text x=\"0\" y=\"%2\">%6</text>"
               "<text x=\"%1\" y=\"%2\" text-anchor=\"end\" style=\"fill:var(--numero)\">%7"
               "</text></g></svg>")
        .arg(kWidth)
        .arg(kHeight - 2)
        .arg(figuresText(series).toHtmlEscaped(), bars, newest,
             QString::number(series.first().year), QString::number(series.last().year));
}

QString historyMarkup(const YearSeries &series)
{
    const QString line = trendLine(series);
    // Without a trend sentence there is no output at all, not even a chart.
    if (line.isEmpty())
        return {};
    const QString said =
        QStringLiteral("<p class=\"linha-historico\" style=\"margin:.2em 0 0\">%1</p>\n")
            .arg(line.toHtmlEscaped());
    // Fewer than three published years give the sentence alone, without a figure.
    if (publishedYears(series).size() < kChartYears)
        return said;
    return QStringLiteral("<figure class=\"historico\" style=\"margin:.6em 0 0\">\n") +
           historyChartSvg(series) + QStringLiteral("\n<figcaption>") + said.trimmed() +
           QStringLiteral("</figcaption>\n</figure>\n");
}
