#pragma once

#include "core/yearseries.h"

#include <QString>

// The yearly history of a page's counter: the trend line in words and, for more than two
// years, the bar chart as inline SVG with its figures as the text a screen reader says. The
// colours are the page's own (its text and number colours), light or dark. Empty without a
// history.
QString historyMarkup(const YearSeries &series);

// The chart alone: one bar a year from zero, the newest in the number colour, the first and
// newest year written under the ends; the figures in its title.
QString historyChartSvg(const YearSeries &series);
