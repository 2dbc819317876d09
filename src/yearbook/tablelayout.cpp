/*
 * Reads a table's layout from a SheetGrid. It finds the label, title and coverage in the first
 * rows, then the first row that names a place, and treats the rows in between as the header. Each
 * column from 1 on gets its header texts top to bottom. The lowest count or rate header among them
 * sets the column's measure and the text just above it. When that header is not the last text, the
 * last text gives the year. With spreadAcross, a blank header cell takes the text on its left
 * while it stays under the same span of the row above.
 */
#include "yearbook/tablelayout.h"

#include "yearbook/federation.h"
#include "yearbook/yearbooktext.h"

#include <QRegularExpression>

namespace {

constexpr int headingRowsSearched = 6;
constexpr int headerRowsAtMost = 12;

Measure measureOf(const QString &header)
{
    const QString words = comparable(header);
    if (words.startsWith(u"ns. abs") || words.startsWith(u"n. abs") ||
        words.startsWith(u"numeros absolutos") || words.startsWith(u"ns abs"))
        return Measure::Count;
    if (words.startsWith(u"taxa"))
        return Measure::Rate;
    return Measure::Other;
}

int widestRow(const SheetGrid &grid, int from, int to)
{
    qsizetype widest = 0;
    for (int position = from; position < to; ++position)
        widest = std::max(widest, grid.row(position).cells.size());
    return int(widest);
}

} // namespace

std::optional<TableHeading> tableHeading(const SheetGrid &grid)
{
    static const QRegularExpression label(QStringLiteral("^(TABELA|PAINEL|QUADRO)\\s*(\\d+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Only the first six positions are searched, and the label must open the row's first non-empty
    // text.
    const int rows = std::min(grid.rowCount(), headingRowsSearched);
    for (int position = 0; position < rows; ++position) {
        const auto match = label.match(grid.firstText(position));
        if (!match.hasMatch())
            continue;
        TableHeading heading;
        heading.kind = match.captured(1).toUpper();
        heading.number = match.captured(2);
        // Title and coverage are the first texts of the next two rows. Past the grid's end they
        // are empty.
        heading.title = withoutFootnoteMarks(grid.firstText(position + 1));
        heading.coverage = withoutFootnoteMarks(grid.firstText(position + 2));
        heading.titleRow = position + 1;
        return heading;
    }
    return std::nullopt;
}

bool namesPlace(const SheetGrid &grid, int position)
{
    // A place's name may stand in column 0 or 1.
    for (int column = 0; column < 2; ++column) {
        const QString name = withoutFootnoteMarks(grid.text(position, column));
        const QString words = comparable(name);
        if (words == u"brasil" || words == u"total capitais" || federativeUnit(name))
            return true;
    }
    return false;
}

std::optional<TableLayout> tableLayout(const SheetGrid &grid, bool spreadAcross)
{
    const auto heading = tableHeading(grid);
    if (!heading)
        return std::nullopt;
    TableLayout layout;
    layout.heading = *heading;
    // The header begins after the coverage row, and at most 13 rows are tried for the first place.
    const int firstHeader = heading->titleRow + 2;
    for (int position = firstHeader;
         position < grid.rowCount() && position <= firstHeader + headerRowsAtMost; ++position) {
        if (namesPlace(grid, position)) {
            layout.firstDataRow = position;
            break;
        }
    }
    // Without a place row the heading is still returned, with firstDataRow -1 and no columns.
    if (layout.firstDataRow < 0)
        return layout;

    const int width = widestRow(grid, firstHeader, layout.firstDataRow);
    const int height = layout.firstDataRow - firstHeader;
    // The header's texts, spread across a merge's former span when asked.
    QList<QStringList> header(height, QStringList(width));
    // A blank cell keeps the span id on its left only while the two cells above share one id.
    // Example: "MVI" over columns 1..3 gives one span in row 0. In row 1, "Ns. Abs" at 1 with a
    // blank at 2 makes 2 continue 1's span, so with spreadAcross column 2 reads "Ns. Abs".
    QList<QList<int>> span(height, QList<int>(width, 0));
    int nextSpan = 0;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            header[r][c] = grid.text(firstHeader + r, c);
            const bool parentContinues = r == 0 || (c > 0 && span[r - 1][c] == span[r - 1][c - 1]);
            const bool starts = c == 0 || !header[r][c].isEmpty() || !parentContinues;
            span[r][c] = starts ? ++nextSpan : span[r][c - 1];
            if (spreadAcross && !starts && header[r][c].isEmpty())
                header[r][c] = header[r][c - 1];
        }
    }
    // Column 0 holds the place names, so it gets no TableColumn.
    for (int c = 1; c < width; ++c) {
        TableColumn column;
        column.column = c;
        for (int r = 0; r < height; ++r) {
            const QString &text = header[r][c];
            if (!text.isEmpty() && (column.path.isEmpty() || column.path.last() != text))
                column.path.append(text);
        }
        // The search runs bottom up, so the lowest count or rate header wins.
        for (qsizetype i = column.path.size() - 1; i >= 0; --i) {
            const Measure measure = measureOf(column.path[i]);
            if (measure == Measure::Other)
                continue;
            column.measure = measure;
            if (i > 0)
                column.group = comparable(withoutFootnoteMarks(column.path[i - 1]));
            if (i + 1 < column.path.size())
                column.year = headerYear(column.path.last());
            break;
        }
        layout.columns.append(column);
    }
    return layout;
}
