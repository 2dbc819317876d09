#pragma once

#include "yearbook/publishedfigures.h"
#include "yearbook/sheetgrid.h"
#include "yearbook/tablelayout.h"

#include <QList>
#include <QString>
#include <QStringList>

// The panel of phones robbed and stolen: its hour-of-day shares, a column "00h" … "23h" with
// the robberies' and thefts' shares beside it under the words "Roubo" and "Furto".

bool isPhonesPanel(const TableHeading &heading);

// The distributions found, each summing to about 1 (percentages are turned into shares).
// Returns an empty string, or what is wrong with the panel in Portuguese.
QString readHourlyPanel(const SheetGrid &grid, const TableHeading &heading, int year,
                        QList<HourlyDistribution> &hourly, QStringList &notes);
