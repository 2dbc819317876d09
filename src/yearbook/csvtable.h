#pragma once

#include "yearbook/sheetgrid.h"

#include <QByteArray>
#include <QString>

// One table saved as CSV by a spreadsheet in Brazil: ";" between fields (a tab also serves),
// fields in double quotes when they hold one, UTF-8 or Windows-1252. Every cell is text, as the
// table showed it ("6.036", "40,6"). Returns an empty string, or what is wrong in Portuguese.
QString readCsvTable(const QByteArray &bytes, SheetGrid &grid);
