#pragma once

#include "yearbook/sheetgrid.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How one of the publisher's tables is laid out: its label ("TABELA 06"), title and coverage in
// its first rows, then header rows made of merged cells, then one row a place.

enum class Measure { Other, Count, Rate };

struct TableColumn
{
    int column = 0;
    // The header's cells above this column, top to bottom, repeats of a merged cell once:
    // {"Mortes Violentas Intencionais - MVI", "Ns. Absolutos", "2024"}.
    QStringList path;
    Measure measure = Measure::Other;
    // The header just above the measure ("Feminicídios", "Roubo de celulares"), comparable().
    QString group;
    std::optional<int> year;
};

struct TableHeading
{
    QString kind;     // "TABELA", "PAINEL"
    QString number;   // "06"
    QString title;    // footnote marks stripped: "Mortes violentas intencionais (MVI)"
    QString coverage; // "Capitais e Distrito Federal - 2023-2024"
    int titleRow = 0; // positions in the grid
};

struct TableLayout
{
    TableHeading heading;
    int firstDataRow = -1; // position of the first place's row ("Brasil", "Acre", "AC")
    QList<TableColumn> columns;
};

// The label, title and coverage from the first rows; nothing when the sheet has no label.
std::optional<TableHeading> tableHeading(const SheetGrid &grid);

// The header's columns and the first place's row. A CSV keeps a merged cell's text in its
// first column only: spreadAcross spreads it over the blank cells to its right that share the
// header above (the span a merge had).
std::optional<TableLayout> tableLayout(const SheetGrid &grid, bool spreadAcross);

// Whether a row's first cells name Brasil, the capitals' total or a federative unit.
bool namesPlace(const SheetGrid &grid, int position);
