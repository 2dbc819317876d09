#pragma once

#include <array>

// The hourly table filled from the active distribution: for each hour, the share (percent)
// of the interval that contains it. The interval count is kept with the table, so that a
// running count keeps the weighting it started with.
struct HourlyTable
{
    std::array<double, 13> percentualIntervalo{};
    std::array<double, 25> percentualHora{};
    int intervalCount = 1;

    // Hours by which an hourly share is divided to give the share of one hour
    // (the single interval's share is already divided by 24 when it is expanded).
    double hoursPerShare() const { return intervalCount <= 1 ? 1.0 : 24.0 / intervalCount; }
};
