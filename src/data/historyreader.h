#pragma once

#include "core/yearseries.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The history file read into a lookup by entry name (compared exactly, as the sources are).
class HistoryTable
{
public:
    // The years of the entry with this exact name, oldest first; empty when the file has none.
    YearSeries find(const QString &entryName) const;

    // The names that have a history, in the order they first appear.
    const QStringList &names() const { return m_names; }
    bool isEmpty() const { return m_names.isEmpty(); }

    // Lines (from 1) that were left out: not four or five items, no entry name, a year that is
    // not a year, or a count that is not a whole number. Blank lines are not listed.
    const QList<int> &skippedLines() const { return m_skippedLines; }

    // Puts the year in the entry's series; a year given again replaces the earlier line's, so
    // a revised figure written below the first one is the one used.
    void add(const QString &entryName, const YearCount &year);
    void skipLine(int line) { m_skippedLines.append(line); }

private:
    QHash<QString, YearSeries> m_series;
    QStringList m_names;
    QList<int> m_skippedLines;
};

// The name of the history file, beside the incidence files.
QString historyFileName();

// One year of one entry a line, with the incidence files' item rules: entry name, year, count
// (digits; empty or "..." where the publisher gives no figure, "-" for none at all), rate per
// 100 mil ("40,6" or "40.6"; empty when not published, and left out when it is not a number)
// and, optionally, the source. A broken line costs that line only.
HistoryTable readHistory(QStringView text);

// The bytes of a file: valid UTF-8 reads as UTF-8, anything else as Windows-1252.
HistoryTable readHistory(const QByteArray &bytes);

// A missing or unreadable file is an empty table: the entries show no history, as before.
HistoryTable readHistoryFile(const QString &path);
