#pragma once

#include "yearbook/publishedfigures.h"
#include "yearbook/sheetgrid.h"
#include "yearbook/tablelayout.h"

#include <QList>
#include <QString>
#include <QStringList>

// The tables the program renews its figures from, each known by the words of its title and
// coverage, and its columns by the words of their header.

enum class TableKind {
    ViolentDeaths,       // MVI, Brasil and the units, the newest two years
    ViolentDeathsSeries, // MVI year by year since 2012
    CapitalsViolentDeaths,
    PoliceKillings,
    Phones, // robbed and stolen, side by side
    Feminicides,
    Rapes,
};

struct KnownTable
{
    TableKind kind;
    QString description; // how a note or a message names the table when the file lacks it
};

const QList<KnownTable> &knownTables();

// The known table a heading belongs to, if any.
std::optional<TableKind> tableKindOf(const TableHeading &heading);

// The figures one table gives, added to figures (a place already there gains the years it
// lacked); facts worth saying go to notes. Returns an empty string, or what is wrong with the
// table in Portuguese (a column missing, its years out of order).
QString readTable(TableKind kind, const SheetGrid &grid, const TableLayout &layout,
                  QList<PublishedFigure> &figures, QStringList &notes);
