#pragma once

#include "core/numbermask.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The arithmetic of a pattern, on numbers only: the whole count in a cell, each interval's
// share of the day, the caption that shows a share and the editor's 12 bars.
namespace Shares {

// A cell holds a count when it is digits only (core/numbermask.h).
using ::isDigitsOnly;

// The whole number of occurrences in a cell of digits only; nothing for any other text.
std::optional<double> quantity(QStringView cell);

// A percentage rounded half away from zero to hundredths, on its decimal form at 15
// significant digits (1.005 gives 1.01, as the caption writes it).
double roundToHundredths(double percent);

// Each quantity's share of their total in percent, rounded to hundredths: the shares the
// editor shows and every count weighs the day with. Nothing when the total is not above 0.
std::optional<QList<double>> percentShares(const QList<double> &quantities);

// A share as its caption shows it, with the mask "#0.00" in the locale's number form; empty
// for none. Only ever shown: no share is read back from its caption.
QString caption(std::optional<double> share, const QLocale &locale = QLocale());

// The 12 bars of the editor's chart for `count` intervals and their shares: each bar is its
// two-hour band's share of the day, as the main window's spectrum draws it (spectrumBars); a
// missing share counts as 0.
std::array<double, 12> bars(int count, const QList<double> &shares);

} // namespace Shares
