#include "distribution/shares.h"

#include "core/numbermask.h"
#include "distribution/hourlyexpansion.h"

#include <cmath>

namespace Shares {

std::optional<double> quantity(QStringView cell)
{
    if (!isDigitsOnly(cell))
        return std::nullopt;
    return QLocale::c().toDouble(cell);
}

double roundToHundredths(double percent)
{
    // Two passes at 15 digits: the second takes off the noise of the shift by 100.
    return std::round(roundTo15Digits(roundTo15Digits(percent) * 100.0)) / 100.0;
}

std::optional<QList<double>> percentShares(const QList<double> &quantities)
{
    // Double precision: a single-precision total would lose counts above 2^24.
    double total = 0.0;
    for (double q : quantities)
        total += q;
    if (!(total > 0.0))
        return std::nullopt;
    QList<double> shares;
    shares.reserve(quantities.size());
    for (double q : quantities)
        shares << roundToHundredths(q / total * 100.0);
    return shares;
}

QString caption(std::optional<double> share, const QLocale &locale)
{
    return share ? formatMask(*share, u"#0.00", locale) : QString();
}

std::array<double, 12> bars(int count, const QList<double> &shares)
{
    // The editor's chart follows the main window's spectrum rule.
    return spectrumBars(count, shares);
}

} // namespace Shares
