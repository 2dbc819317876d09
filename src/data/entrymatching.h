#pragma once

#include <QString>
#include <QStringList>

// A name typed on the command line matched to the entries' names.
struct EntryNameMatch
{
    // The entry's own name, as its file writes it; empty when no one entry matches.
    QString name;
    // Several entries match ignoring case and accents: their names, in file order.
    QStringList ambiguous;
    // No entry matches: up to kEntrySuggestions names that look like the one typed.
    QStringList closest;
};

inline constexpr qsizetype kEntrySuggestions = 5;

// The name as compared loosely: lower case, accents and other marks dropped, blanks around
// it and runs of blanks inside made one space.
QString looseEntryName(const QString &name);

// `names` in file order (the crime list, then the states). The exact name first; else the one
// name equal to `typed` ignoring case and accents (the same name in both files is one name);
// else several such names are ambiguous. With none, up to kEntrySuggestions names that look
// like what was typed are offered: names holding every typed word, in file order, then names
// whose words each come within a slip of a typed word (one letter in five, a swap of two
// neighbours counting as one), the nearest first. A text like no name gets no suggestion.
EntryNameMatch matchEntryName(const QString &typed, const QStringList &names);
