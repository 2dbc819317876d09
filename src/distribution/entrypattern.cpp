/*
 * Turns interval quantities into the HourlyPattern a count uses, starting either from a stored row
 * of the pattern file or from the editor's shown cells. Both paths end in patternFromQuantities,
 * so a stored pattern and the same pattern in the editor give the same shares and 24-hour table.
 * storedQuantities follows the editor's load rule, so a row the editor would refuse gives nothing
 * here too.
 */
#include "distribution/entrypattern.h"

#include "distribution/distributionmodel.h"
#include "distribution/hourlyexpansion.h"
#include "distribution/intervallayout.h"
#include "distribution/shares.h"

#include <algorithm>

std::optional<HourlyPattern> patternFromQuantities(const QString &name,
                                                   const QList<double> &quantities)
{
    const int intervals = int(quantities.size());
    if (!isValidIntervalCount(intervals))
        return std::nullopt;
    const std::optional<QList<double>> shares = Shares::percentShares(quantities);
    if (!shares)
        return std::nullopt;
    return HourlyPattern{name, *shares, expandHourly(intervals, *shares)};
}

std::optional<QList<double>> storedQuantities(const PatternRow &row)
{
    int values = 0;
    // Counts values up to the first empty cell, as the editor does: in "A,4,2,,9" two values are
    // counted and the 9 is ignored.
    while (values < DistributionFile::kValueColumns && !row.value(values + 1).isEmpty())
        ++values;
    const std::optional<int> position = IntervalLayout::positionForValueCount(values);
    if (!position)
        return std::nullopt;
    const int intervals = IntervalLayout::intervalCount(*position);
    // Five values, for instance, take a layout of six intervals and are refused here.
    if (values < intervals)
        return std::nullopt; // the layout's last cell is empty
    QList<double> quantities;
    for (int i = 0; i < intervals; ++i) {
        const std::optional<double> quantity = Shares::quantity(row.value(i + 1));
        if (!quantity)
            return std::nullopt;
        quantities << *quantity;
    }
    return quantities;
}

std::optional<HourlyPattern> patternForEntry(const QList<PatternRow> &rows, const QString &name)
{
    if (name.isEmpty())
        return std::nullopt; // a pattern needs a name to be checked
    // Only the first row with that name is used; later rows with the same name are ignored.
    const auto found = std::find_if(rows.cbegin(), rows.cend(),
                                    [&](const PatternRow &row) { return row.value(0) == name; });
    if (found == rows.cend())
        return std::nullopt;
    const std::optional<QList<double>> quantities = storedQuantities(*found);
    if (!quantities)
        return std::nullopt;
    return patternFromQuantities(name, *quantities);
}

std::optional<HourlyPattern> patternInEditor(const DistributionModel &editor)
{
    const std::optional<QList<double>> quantities = editor.shownQuantities();
    if (!quantities)
        return std::nullopt;
    return patternFromQuantities(editor.crimeName(), *quantities);
}
