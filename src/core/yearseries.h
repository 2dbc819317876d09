#pragma once

#include <QList>
#include <QString>

#include <optional>

// One year of an entry's published history.
struct YearCount
{
    int year = 0;
    // Nothing where the publisher gives no figure for the year ("...").
    std::optional<qint64> count;
    // Per 100 mil, when published.
    std::optional<double> ratePer100k;
    // "Anuário Brasileiro de Segurança Pública 2025 (FBSP), tabela 02"
    QString source;

    bool operator==(const YearCount &) const = default;
};

// The years of one entry, oldest first, one record a year.
using YearSeries = QList<YearCount>;

// The years that have a count, oldest first.
YearSeries publishedYears(const YearSeries &series);
