#include "data/trendline.h"

#include <QLocale>

#include <cmath>

namespace {

// Earlier years the newest count must pass before "o menor desde" says anything the change
// against the year before did not already say.
constexpr int kYearsPassedForRecord = 2;

QString changeText(const QLocale &locale, qint64 newest, const YearCount &before)
{
    const QString year = QString::number(before.year);
    const qint64 older = *before.count;
    if (newest == older)
        return QStringLiteral("igual a %1").arg(year);
    if (older == 0)
        return QStringLiteral("nenhum em %1").arg(year);
    const double percent = std::abs(double(newest - older)) / double(older) * 100.0;
    const QString direction = newest < older ? QStringLiteral("menos") : QStringLiteral("mais");
    // Below a tenth of a percent the rounded figure would read "0,0 % menos".
    if (percent < 0.05)
        return QStringLiteral("praticamente igual a %1").arg(year);
    return QStringLiteral("%1 % %2 que em %3")
        .arg(locale.toString(percent, 'f', 1), direction, year);
}

// "o menor desde 2019": the latest earlier year at or below (at or above) the newest count, or
// the first year of the series when none is; nothing when the newest count passes fewer than
// kYearsPassedForRecord earlier years.
QString recordText(const YearSeries &published, bool fell)
{
    const YearCount &newest = published.last();
    int passed = 0;
    int since = published.first().year;
    for (qsizetype i = published.size() - 2; i >= 0; --i) {
        const qint64 count = *published[i].count;
        const bool beaten = fell ? count > *newest.count : count < *newest.count;
        if (!beaten) {
            since = published[i].year;
            break;
        }
        ++passed;
    }
    if (passed < kYearsPassedForRecord)
        return {};
    return fell ? QStringLiteral("o menor desde %1").arg(since)
                : QStringLiteral("o maior desde %1").arg(since);
}

} // namespace

QString trendLine(const YearSeries &series)
{
    const YearSeries published = publishedYears(series);
    if (published.size() < 2)
        return {};
    const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    const YearCount &newest = published.last();
    const YearCount &before = published[published.size() - 2];
    QString line = QStringLiteral("%1 em %2: %3")
                       .arg(locale.toString(*newest.count), QString::number(newest.year),
                            changeText(locale, *newest.count, before));
    if (*newest.count != *before.count) {
        const QString record = recordText(published, *newest.count < *before.count);
        if (!record.isEmpty())
            line += QStringLiteral("; ") + record;
    }
    return line;
}
