#pragma once

#include "core/counter.h"
#include "core/counterchoice.h"
#include "core/countsentence.h"
#include "data/entrylookup.h"
#include "distribution/datacatalog.h"

#include <QList>
#include <QString>

#include <optional>

// A choice looked up in the files: what its counter is given, and what views say of it.
struct PreparedChoice
{
    CurrentChoice choice;
    std::optional<double> monthly;
    // The published yearly figure the entry is counted from: its source's, when the entry's
    // monthly figure is that yearly figure / 12 (see yearlyFigureToCount).
    std::optional<double> yearly;
    // The entry's stored pattern, counted with at once as the main window does: the one that
    // bears its name, else the one its source names.
    std::optional<HourlyPattern> pattern;
    CountDescription description;
    std::optional<EntrySource> source;
    // The entry's yearly counts, oldest first; empty for a typed figure.
    YearSeries history;
    // An entry's quantity as its file gives it, shown when it is not a figure to count from.
    QString quantity;
    // Why the choice cannot be counted ("Entrada desconhecida: NOME"); empty when it can.
    QString error;

    bool isCountable() const { return error.isEmpty() && monthly.has_value(); }
};

// Every road to a counted choice goes through these two: the main window's lists and field, the
// command line, the comparison, the pictures and the page.
//
// Looks an entry up by its exact name (the crimes first, then the states) with the caption its
// list shows, its pattern and its source; a typed figure has none of these.
PreparedChoice prepareChoice(const CounterChoice &choice, const DataCatalog &catalog);
// The entry at `index` of one list, as a click on its row chooses it. An entry whose quantity
// is not a figure is still chosen, with no figure and `error` saying why.
PreparedChoice prepareListEntry(EntryList list, qsizetype index, const DataCatalog &catalog);

// The yearly figure an entry with this monthly figure is counted from: the source's, when the
// monthly figure is it / 12 to the hundredth (rounded or cut, as a file keeps it). A monthly
// figure edited by hand since no longer comes from that year, and keeps the typed rule.
std::optional<double> yearlyFigureToCount(std::optional<double> monthly,
                                          const std::optional<EntrySource> &source);

// Gives the counter what the choice counts, as choosing it in the main window does: an entry
// (with no figure when its quantity is none) or a typed figure; nothing for an unknown entry.
void applyChoice(Counter &counter, const PreparedChoice &prepared);
