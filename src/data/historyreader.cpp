/*
 * Turns the history file's text into a HistoryTable. The item scanner yields items one at a time,
 * and the items sharing one scanner line number form one record. That record is checked for its
 * item count, entry name, year and count, then added. The table keeps each entry's years sorted,
 * and a repeated year replaces the earlier one. Both the file and byte overloads decode the bytes
 * and then parse the text.
 */
#include "data/historyreader.h"

#include "data/itemscanner.h"
#include "data/sourceline.h"
#include "data/textcodec.h"

#include <QFile>

#include <algorithm>

namespace {

// Name, year, count and rate; then the source, optional.
constexpr int kRequiredItems = 4;
constexpr int kMostItems = 5;
// Years outside these are a typing slip, not a year of published figures.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2999;

std::optional<int> parseYear(QStringView text)
{
    // Blanks are trimmed, then exactly four characters are required: " 2024" is read, "0999"
    // passes the length but fails the range.
    text = text.trimmed();
    if (text.size() != 4)
        return std::nullopt;
    bool ok = false;
    const int year = text.toInt(&ok);
    if (!ok || year < kFirstYear || year > kLastYear)
        return std::nullopt;
    return year;
}

// A count: digits; no figure when empty or "..."; "-" is the publisher's none.
struct ParsedCount
{
    // A default-constructed result ({}) is a rejected count; valid with no count is a line without
    // a figure.
    bool valid = false;
    std::optional<qint64> count;
};

ParsedCount parseCount(QStringView text)
{
    text = text.trimmed();
    // The single-character ellipsis is accepted as well as three dots.
    if (text.isEmpty() || text == u"..." || text == u"\u2026")
        return {true, std::nullopt};
    if (text == u"-")
        return {true, 0};
    // Digits, or digits grouped by thousands as a person writes them ("6.036").
    QString digits;
    // -1 until a dot is seen, then the digits since the last dot. "6.036" gives 6036, while
    // "6036.1" (four digits before the dot), "6.03.6" (two between dots) and "6." (none after) are
    // rejected.
    qsizetype sinceDot = -1;
    for (const QChar c : text) {
        if (c == u'.') {
            if (digits.isEmpty() || (sinceDot >= 0 && sinceDot != 3) ||
                (sinceDot < 0 && digits.size() > 3))
                return {};
            sinceDot = 0;
            continue;
        }
        if (c < u'0' || c > u'9')
            return {};
        digits.append(c);
        if (sinceDot >= 0)
            ++sinceDot;
    }
    // Up to 15 digits: more than any yearly count, and far from overflowing.
    if (digits.isEmpty() || digits.size() > 15 || (sinceDot >= 0 && sinceDot != 3))
        return {};
    return {true, digits.toLongLong()};
}

} // namespace

YearSeries HistoryTable::find(const QString &entryName) const
{
    // An unknown name gives an empty series.
    return m_series.value(entryName);
}

void HistoryTable::add(const QString &entryName, const YearCount &year)
{
    auto found = m_series.find(entryName);
    // Only a name's first appearance goes into m_names, which keeps the order in which the names
    // first appear.
    if (found == m_series.end()) {
        m_names.append(entryName);
        found = m_series.insert(entryName, {});
    }
    YearSeries &series = *found;
    // The insertion point keeps the series ordered by year, so that an equal year is found there
    // and overwritten.
    const auto at = std::lower_bound(series.begin(), series.end(), year.year,
                                     [](const YearCount &a, int y) { return a.year < y; });
    if (at != series.end() && at->year == year.year)
        *at = year;
    else
        series.insert(at, year);
}

QString historyFileName()
{
    return QStringLiteral("QuorvelHistorico.txt");
}

HistoryTable readHistory(QStringView text)
{
    HistoryTable table;
    itemscan::ItemScanner scanner(text);
    QStringList fields;
    while (!scanner.atEnd()) {
        const int line = scanner.line();
        fields.clear();
        // Items are gathered until the scanner's line number moves past the line end.
        do {
            fields.append(scanner.next());
        } while (!scanner.atEnd() && scanner.line() == line);

        // A blank line scans as a single empty item.
        if (fields.size() == 1 && fields.front().isEmpty())
            continue; // a blank line
        if (fields.size() < kRequiredItems || fields.size() > kMostItems || fields[0].isEmpty()) {
            table.skipLine(line);
            continue;
        }
        const auto year = parseYear(fields[1]);
        const ParsedCount count = parseCount(fields[2]);
        if (!year || !count.valid) {
            table.skipLine(line);
            continue;
        }
        // An unparsable rate becomes no rate, and the line is kept.
        YearCount record{*year, count.count, parseRate(fields[3]), {}};
        if (fields.size() > 4)
            record.source = fields[4].trimmed();
        table.add(fields[0], record);
    }
    return table;
}

HistoryTable readHistory(const QByteArray &bytes)
{
    return readHistory(QStringView(decodeText(bytes).text));
}

HistoryTable readHistoryFile(const QString &path)
{
    QFile file(path);
    // An open or read failure gives an empty table, not part of one.
    if (!file.open(QIODevice::ReadOnly))
        return HistoryTable();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return HistoryTable();
    return readHistory(bytes);
}
