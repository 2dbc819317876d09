#pragma once

#include "core/hourlytable.h"

#include <QList>

#include <array>

// Whether n is an interval count the editor can set: 1, 2, 3, 4, 6 or 12.
bool isValidIntervalCount(int n);

// The 24-hour expansion of a pattern of n equal intervals with shares P(0..n-1) in percent.
// Each two-hour band holds the share of the interval that contains it
// (for n = 1 the share divided by 24, already a share per hour); each hour holds its band's
// value; the last band and the last hour stay 0. The interval count is stored with the
// table. Missing shares count as 0; an impossible n gives an all-zero table for n = 1.
HourlyTable expandHourly(int n, const QList<double> &shares);

// The 12 bars of the risk spectrum, one per two-hour band: the band's share of the day, its
// interval's share spread evenly over the interval's bands (P * n / 12), so that the bars add
// up to the shares' total (100 %) and no band of an interval with a share is empty. Missing
// shares count as 0. The editor's chart uses it too.
std::array<double, 12> spectrumBars(int n, const QList<double> &shares);

// Every bar of the flat spectrum: the hourly figure as its field shows it, to the thousandth
// (half away from zero); 0 for a figure that is not a count.
double flatSpectrumValue(double hourlyFigure);
