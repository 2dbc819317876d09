/*
 * Keeps the years that have a published count, in the series' order.
 */
#include "core/yearseries.h"

YearSeries publishedYears(const YearSeries &series)
{
    YearSeries published;
    for (const YearCount &year : series) {
        if (year.count)
            published.append(year);
    }
    return published;
}
