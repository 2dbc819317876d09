#pragma once

#include "yearbook/sheetgrid.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The XML parts of an .xlsx, read with Qt's stream reader. A part that declares a DTD is
// refused before any of it is used (entity declarations are how XML bombs grow), and every
// read is bounded: cells as long as a spreadsheet allows, rows as many as a table can need.
// Each reader returns an empty string when it succeeds, or what is wrong, in Portuguese, as a
// phrase about the part ("traz uma declaração DTD…").

struct WorkbookSheet
{
    QString name;           // "T01", "Índice"
    QString relationshipId; // "rId2"
};

namespace SpreadsheetLimits {
constexpr int maxCellCharacters = 32767; // the most a spreadsheet cell holds
constexpr int maxRows = 10000;
constexpr int maxCells = 400000;     // a table has a few thousand
constexpr int maxMergedCells = 4096; // a merged block larger than this is no header
constexpr int maxSharedStrings = 1000000;
constexpr int maxSheets = 1000;
} // namespace SpreadsheetLimits

QString readWorkbookSheets(const QByteArray &xml, QList<WorkbookSheet> &sheets);
// Relationship id → target, as written ("worksheets/sheet2.xml").
QString readRelationships(const QByteArray &xml, QHash<QString, QString> &targets);
QString readSharedStrings(const QByteArray &xml, QStringList &strings);
// Reads rows up to and including lastRow (all of them when 0) and, when it reads them all, the
// merged ranges.
QString readSheet(const QByteArray &xml, const QStringList &sharedStrings, int lastRow,
                  SheetGrid &grid);
