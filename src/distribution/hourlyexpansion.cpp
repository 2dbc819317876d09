/*
 * Spreads a pattern of n interval shares over the day's twelve two-hour bands, as an hourly table
 * or as spectrum bars. Both map band b to interval b / (12 / n) and read missing shares as 0
 * through shareAt. Either returns its default-built result untouched when n is not an allowed
 * count.
 */
#include "distribution/hourlyexpansion.h"

#include "core/numbermask.h"

#include <cmath>

namespace {

double shareAt(const QList<double> &shares, int k)
{
    return k < shares.size() ? shares[k] : 0.0;
}

} // namespace

bool isValidIntervalCount(int n)
{
    return n == 1 || n == 2 || n == 3 || n == 4 || n == 6 || n == 12;
}

HourlyTable expandHourly(int n, const QList<double> &shares)
{
    HourlyTable table;
    if (!isValidIntervalCount(n))
        return table;
    table.intervalCount = n;

    // Every allowed n divides 12, so no band is left over. With n = 4, bandsPerInterval is 3:
    // bands 0–2 take interval 0 and band 7 takes interval 2.
    const int bandsPerInterval = 12 / n;
    for (int b = 0; b < 12; ++b) {
        const double share = shareAt(shares, b / bandsPerInterval);
        // The single interval is spread over the day at once.
        table.percentualIntervalo[b] = n == 1 ? share / 24.0 : share;
    }
    // Even hours 0, 2, …, 24 copy bands 0…12, then each odd hour copies the even hour before it,
    // so hours 2k and 2k+1 hold band k.
    for (int i = 0; i <= 12; ++i)
        table.percentualHora[2 * i] = table.percentualIntervalo[i];
    for (int i = 0; i <= 22; i += 2)
        table.percentualHora[i + 1] = table.percentualHora[i];
    return table;
}

std::array<double, 12> spectrumBars(int n, const QList<double> &shares)
{
    std::array<double, 12> bars{};
    if (!isValidIntervalCount(n))
        return bars;
    // Each interval's share is spread evenly over its two-hour bands.
    const int bandsPerInterval = 12 / n;
    // With n = 4 and a share of 30, each of the interval's three bands gets 10.
    for (int b = 0; b < 12; ++b)
        bars[b] = roundTo15Digits(shareAt(shares, b / bandsPerInterval) / bandsPerInterval);
    return bars;
}

double flatSpectrumValue(double hourlyFigure)
{
    if (!std::isfinite(hourlyFigure) || hourlyFigure <= 0)
        return 0;
    return std::round(hourlyFigure * 1000) / 1000;
}
