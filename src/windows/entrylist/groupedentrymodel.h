#pragma once

#include "data/entrygroups.h"

#include <QAbstractListModel>
#include <QBrush>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct IncidenceReading;

// The rows of a list of incidence entries under the headings of their groups, filtered by a
// search (case and accents ignored). Headings show only when there is more than one group,
// and a heading hides with the last of its entries. The model makes no object per row: a
// million entries cost a few integers and their search text each, and a search is one pass
// over a single block of text.
class GroupedEntryModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The entry's index in its file; -1 on a heading.
    static constexpr int EntryRole = Qt::UserRole + 1;
    // The entry's exact name (a shown text may be shortened).
    static constexpr int NameRole = Qt::UserRole + 2;

    explicit GroupedEntryModel(QObject *parent = nullptr);

    // Entry i shows as its name, three spaces and its quantity; its name and its group's
    // heading are what the search finds. The search in force applies to the new rows.
    void fill(const IncidenceReading &reading, const QList<EntryGroup> &groups);
    void clear();
    // Whether the model shows this very reading (not a copy read again) in these groups.
    bool holds(const IncidenceReading &reading, const QList<EntryGroup> &groups) const;
    // Shows the entries whose name or heading holds every word of the query, and the
    // headings of their groups; an empty query shows everything.
    void filter(const QString &query);
    const QString &query() const { return m_query; }

    // The tooltip of entry i, asked for only when shown.
    void setToolTips(std::function<QString(int entry)> toolTip) { m_toolTip = std::move(toolTip); }
    // How a heading's text is drawn: not greyed like a disabled entry.
    void setHeadingBrush(const QBrush &brush) { m_headingBrush = brush; }

    int entryCount() const { return int(m_names.size()); }
    // The exact name of entry i (a shown text may be shortened); empty outside the list.
    QString nameOf(int entry) const { return m_names.value(entry); }
    // The entry of a row; -1 for a heading or a row outside the list.
    int entryAt(int row) const;
    // The row that shows entry i; -1 when the search hides it or it is not in the list.
    int rowOfEntry(int entry) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // A row is an entry's index, or a heading written as -1 - its group.
    static int headingRow(int group) { return -1 - group; }
    bool headed() const { return m_headings.size() > 1; }
    QString entryText(int entry) const;
    std::vector<int> rowsMatching(const QString &query) const;

    QStringList m_names;
    QStringList m_quantities;
    QList<EntryGroup> m_groups;
    QStringList m_headings;     // by group
    std::vector<int> m_groupOf; // by entry
    std::vector<int> m_allRows; // groups in order, each heading before its entries
    std::vector<int> m_rows;    // the rows shown
    // Every entry's name folded for search, as UTF-8, one after another.
    QByteArray m_folded;
    std::vector<qsizetype> m_foldedEnd; // by entry
    QString m_query;
    std::function<QString(int)> m_toolTip;
    QBrush m_headingBrush;
};
