/*
 * Builds the list's rows from a reading's names and quantities and the given groups. fill lays out
 * every row once in m_allRows, with headings as negative numbers, and folds all names into one
 * UTF-8 block with an end offset per entry. filter then picks rows from m_allRows and keeps a
 * heading only when one of its entries follows it. The view reads the shown rows through rowCount,
 * data and flags, while entryAt and rowOfEntry translate between shown rows and entry indexes;
 * clear empties everything but the query, which applies to the next fill.
 */
#include "windows/entrylist/groupedentrymodel.h"

#include "data/incidencereader.h"
#include "data/searchtext.h"

#include <QByteArrayView>
#include <QFont>

#include <algorithm>

GroupedEntryModel::GroupedEntryModel(QObject *parent) : QAbstractListModel(parent) {}

void GroupedEntryModel::fill(const IncidenceReading &reading, const QList<EntryGroup> &groups)
{
    beginResetModel();
    m_names = reading.names;
    m_quantities = reading.quantities;
    m_groups = groups;
    m_headings.clear();
    // -1 marks an entry not yet placed; an entry in no group keeps it and never becomes a row.
    m_groupOf.assign(m_names.size(), -1);
    m_allRows.clear();
    m_allRows.reserve(m_names.size() + groups.size());
    for (const EntryGroup &group : groups) {
        const int g = int(m_headings.size());
        m_headings.append(group.heading);
        // With a single group no heading row is added, but its heading is still kept so the search
        // can match it.
        if (groups.size() > 1)
            m_allRows.push_back(headingRow(g));
        for (const qsizetype entry : group.entries) {
            // An index outside the list, or one already placed, shows nothing more.
            if (entry < 0 || entry >= m_names.size() || m_groupOf[entry] >= 0)
                continue;
            m_groupOf[entry] = g;
            m_allRows.push_back(int(entry));
        }
    }
    m_folded.clear();
    m_foldedEnd.clear();
    m_foldedEnd.reserve(m_names.size());
    qsizetype characters = 0;
    for (const QString &name : std::as_const(m_names))
        characters += name.size();
    m_folded.reserve(characters + characters / 8); // an accent folded away saves a byte
    for (const QString &name : std::as_const(m_names)) {
        appendFoldedUtf8(m_folded, name);
        // Entry i's folded name spans from the previous entry's end (0 for entry 0) to
        // m_foldedEnd[i]: names of 2 and 3 folded bytes give ends 2 and 5.
        m_foldedEnd.push_back(m_folded.size());
    }
    // The query in force is applied inside the reset, so the view never sees the unfiltered rows.
    m_rows = rowsMatching(m_query);
    endResetModel();
}

void GroupedEntryModel::clear()
{
    beginResetModel();
    m_names.clear();
    m_quantities.clear();
    m_groups.clear();
    m_headings.clear();
    m_groupOf.clear();
    m_allRows.clear();
    m_rows.clear();
    m_folded.clear();
    m_foldedEnd.clear();
    endResetModel();
}

bool GroupedEntryModel::holds(const IncidenceReading &reading,
                              const QList<EntryGroup> &groups) const
{
    // isSharedWith is true only for the same list data, so a file read again with equal contents
    // does not count.
    if (!m_names.isSharedWith(reading.names) || !m_quantities.isSharedWith(reading.quantities) ||
        m_groups.size() != groups.size())
        return false;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (m_groups[g].heading != groups[g].heading || m_groups[g].entries != groups[g].entries)
            return false;
    }
    return true;
}

void GroupedEntryModel::filter(const QString &query)
{
    // An unchanged query makes no reset, so the view keeps its selection and scroll position.
    if (query == m_query)
        return;
    // The match runs before the reset begins; the view keeps the old rows until the new ones are
    // swapped in.
    std::vector<int> rows = rowsMatching(query);
    beginResetModel();
    m_query = query;
    m_rows = std::move(rows);
    endResetModel();
}

std::vector<int> GroupedEntryModel::rowsMatching(const QString &query) const
{
    const QStringList words = searchWords(query);
    // A query that yields no search words shows every row.
    if (words.isEmpty())
        return m_allRows;
    std::vector<QByteArray> utf8Words;
    // The folded names are UTF-8 bytes, so the words are converted too and matched byte for byte.
    for (const QString &word : words)
        utf8Words.push_back(word.toUtf8());
    // Which words each group's heading holds: those need not be in the entry's name.
    std::vector<std::vector<bool>> inHeading(m_headings.size());
    for (qsizetype g = 0; g < m_headings.size(); ++g) {
        const QString heading = foldForSearch(m_headings.at(g));
        for (const QString &word : words)
            inHeading[g].push_back(heading.contains(word));
    }
    std::vector<int> rows;
    // pendingHeading is the last heading row seen and waiting says it has not been output yet.
    // With rows -1, 0, 1, -2, 2 and only entry 2 matching, the result is -2, 2, and heading -1 is
    // dropped.
    int pendingHeading = 0; // a heading waits for its first entry shown
    bool waiting = false;
    for (const int row : m_allRows) {
        if (row < 0) {
            pendingHeading = row;
            waiting = true;
            continue;
        }
        const qsizetype begin = row == 0 ? 0 : m_foldedEnd[row - 1];
        const QByteArrayView name(m_folded.constData() + begin, m_foldedEnd[row] - begin);
        const std::vector<bool> &heading = inHeading[m_groupOf[row]];
        bool every = true;
        for (size_t w = 0; w < utf8Words.size() && every; ++w)
            every = heading[w] || name.contains(utf8Words[w]);
        if (!every)
            continue;
        if (waiting) {
            rows.push_back(pendingHeading);
            waiting = false;
        }
        rows.push_back(row);
    }
    return rows;
}

int GroupedEntryModel::entryAt(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return -1;
    // Heading rows are negative; every one of them comes out as -1.
    return std::max(m_rows[row], -1);
}

int GroupedEntryModel::rowOfEntry(int entry) const
{
    if (entry < 0)
        return -1;
    // A linear search over the shown rows, so its cost grows with the list.
    const auto found = std::find(m_rows.begin(), m_rows.end(), entry);
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

QString GroupedEntryModel::entryText(int entry) const
{
    // value gives an empty quantity for an entry that has none.
    return incidenceListText(shortenedForList(m_names.at(entry)),
                             shortenedForList(m_quantities.value(entry)));
}

int GroupedEntryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GroupedEntryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const int row = m_rows[index.row()];
    if (row < 0) {
        // Inverts headingRow: row -3 is group 2.
        const QString &heading = m_headings.at(-1 - row);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return heading;
        case Qt::AccessibleDescriptionRole:
            return QStringLiteral("Grupo");
        case Qt::FontRole: {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        case Qt::ForegroundRole:
            // Without a brush set, no colour is returned and the view's own is used.
            return m_headingBrush.style() == Qt::NoBrush ? QVariant() : QVariant(m_headingBrush);
        case EntryRole:
            return -1;
        default:
            return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return entryText(row);
    case Qt::AccessibleDescriptionRole:
        // With a single group no heading is shown, so no group is described.
        return headed() ? QVariant(QStringLiteral("Grupo: ") + m_headings.at(m_groupOf[row]))
                        : QVariant();
    case Qt::ToolTipRole:
        return m_toolTip ? QVariant(m_toolTip(row)) : QVariant();
    case EntryRole:
        return row;
    case NameRole:
        return m_names.at(row);
    default:
        return {};
    }
}

Qt::ItemFlags GroupedEntryModel::flags(const QModelIndex &index) const
{
    // A heading is not an entry: neither chosen nor selected, only read.
    if (entryAt(index.row()) < 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
