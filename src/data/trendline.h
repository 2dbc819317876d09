#pragma once

#include "core/yearseries.h"

#include <QString>

// The history of an entry in one line, as a teacher reads it out: the newest count, the change
// against the year before, and, where the newest count is the lowest or highest for some years,
// since when. "6.036 em 2024: 8,3 % menos que em 2023; o menor desde 2019"
//
// The change is worked out from the counts as the file gives them (a revised figure of the
// older year is the one in the file), in Brazilian form with one decimal. A year without a
// figure is passed over: the newest count is compared with the latest earlier one that has a
// figure. Empty when fewer than two years have a count.
QString trendLine(const YearSeries &series);
