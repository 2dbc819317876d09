#pragma once

#include "core/counter.h"
#include "data/distributionfile.h"

#include <QList>
#include <QString>

#include <optional>

class DistributionModel;

// The one way from a pattern's whole quantities to the weights a count uses: the interval
// count is the number of quantities, the shares are Shares::percentShares of them (each
// rounded to hundredths, as the editor shows it), and the 24-hour table their expansion.
// Nothing when the number of quantities is no interval layout (1, 2, 3, 4, 6 or 12) or they
// add up to 0.
std::optional<HourlyPattern> patternFromQuantities(const QString &name,
                                                   const QList<double> &quantities);

// The quantities of a stored row as the editor loads them: the values up to the first empty
// cell, as many as their interval layout shows, each digits only. Nothing for a row the
// editor's check refuses: a cell that is not digits only, or a number of values that is no
// layout (0, 7 to 11, or 5, whose sixth cell is empty).
std::optional<QList<double>> storedQuantities(const PatternRow &row);

// The hourly pattern stored under a name, read from the pattern file's rows without going
// through the editor: the first row whose name equals `name` exactly (case, accents and
// spaces count). A row the editor's check refuses, or whose occurrences add up to 0, gives
// none.
std::optional<HourlyPattern> patternForEntry(const QList<PatternRow> &rows, const QString &name);

// The pattern the editor holds: its name and the quantities of its shown cells. None while a
// shown cell is not digits only or they add up to 0.
std::optional<HourlyPattern> patternInEditor(const DistributionModel &editor);
