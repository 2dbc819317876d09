#pragma once

#include "yearbook/publishedfigures.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What an import of one yearbook edition would do to the user's data files, worked out
// without touching them: the new contents of each file, and for the preview what changes,
// entry by entry.
//
// Which lines the import may rewrite: an entry's lines (its figure in QuorvelParametros.txt or
// Quorvelhomicidios.txt and its line in QuorvelFontes.txt) are the yearbook's when their
// source names the yearbook ("Anuário Brasileiro de Segurança Pública …") and the monthly
// figure is still the yearly figure the source line gives (its ninth item, or "N no ano de
// AAAA" in its note) divided by 12. Anything else is the user's: a line with another source,
// a figure typed over, a name the yearbook does not give, an entry with one of its two lines
// missing, or any line of a file whose entries do not stand one to a line. Those lines are
// kept exactly as they are, and the preview says so.

// The file names the import reads and writes, in the data folder.
namespace yearbookfiles {
QString crimes();   // QuorvelParametros.txt
QString states();   // Quorvelhomicidios.txt
QString sources();  // QuorvelFontes.txt
QString patterns(); // QuorvelDistribuicao.txt
QString history();  // QuorvelHistorico.txt
// All five, in the order above.
QStringList all();
} // namespace yearbookfiles

// The data files as they are now: each file's bytes by name; a file that does not exist has
// no key.
using DataFilesState = QHash<QString, QByteArray>;

// What happens to one entry.
enum class EntryChange {
    Added,         // the file had no such entry
    Renewed,       // the yearbook's figure or year replaces the one the file had
    Unchanged,     // the same figure and year as before
    KeptEdited,    // the user's line, kept as it is
    KeptNoFigure,  // the yearbook has no figure ("..."): the entry keeps what it has
    KeptNotInFile, // the user's entry of this indicator that the yearbook does not give
};

// A yearly figure and the year it is of, as the preview shows it.
struct FigureAndYear
{
    std::optional<qint64> yearly;
    QString year;
};

struct PlannedEntry
{
    QString name;
    EntryChange change = EntryChange::Added;
    FigureAndYear before; // nothing when the files do not have the entry
    FigureAndYear after;  // what the files hold afterwards
    QString reason;       // why a line is kept, in Portuguese; empty otherwise
};

// The entries of one indicator (the states' and the capitals' violent deaths apart).
struct IndicatorPlan
{
    Indicator indicator = Indicator::ViolentDeaths;
    bool capitals = false;
    QList<PlannedEntry> entries;

    int count(EntryChange change) const;
    // Entries whose figure or year the update changes, new ones included.
    int changing() const { return count(EntryChange::Added) + count(EntryChange::Renewed); }
};

// A stored hourly pattern made from the published distribution.
struct PlannedPattern
{
    QString name;
    EntryChange change = EntryChange::Added; // Added, Unchanged or KeptEdited
    QList<qint64> quantities;                // twelve two-hour intervals from 00h
};

struct ImportPlan
{
    QString publication; // "Anuário Brasileiro de Segurança Pública 2025 (FBSP)"
    int edition = 0;
    int newestYear = 0;
    QList<IndicatorPlan> indicators;
    QList<PlannedPattern> patterns;
    int historyLines = 0; // the yearbook's lines the series file holds afterwards
    QStringList notes;    // what the reader and the plan found worth saying

    // The files as they were read, and the new bytes of each file the update changes.
    DataFilesState before;
    DataFilesState after;

    int changing() const;
    // The names of the files the update writes, in yearbookfiles::all() order.
    QStringList changedFiles() const;
};

ImportPlan planImport(const YearbookEdition &edition, const DataFilesState &current);

// The monthly figure as the incidence files write it: the yearly count / 12 to the hundredth,
// decimal comma, no trailing zeros ("503", "14,92", "3,5").
QString monthlyText(qint64 yearly);

// The preview, one entry a line, grouped by indicator, each group headed by its counts.
QString previewText(const ImportPlan &plan);
