/*
 * Stores a sheet's rows in ascending order of their sheet numbers, and stores nothing for a row
 * that is blank in the sheet. Lookups take a position in that list and a column. When either is
 * out of range they return a shared empty cell. appendRow must be called in ascending row order,
 * because fillMerged finds the top row of a merged range by binary search on those numbers.
 */
#include "yearbook/sheetgrid.h"

#include <algorithm>

namespace {

// A reference to this empty cell is returned for any out-of-range lookup, so callers need no
// bounds checks.
const SheetCell emptyCell;

} // namespace

const SheetCell &SheetGrid::cell(int position, int column) const
{
    if (position < 0 || position >= rowCount())
        return emptyCell;
    const QList<SheetCell> &cells = m_rows[size_t(position)].cells;
    return column >= 0 && column < cells.size() ? cells[column] : emptyCell;
}

QString SheetGrid::text(int position, int column) const
{
    return cell(position, column).text.trimmed();
}

QString SheetGrid::firstText(int position) const
{
    if (position < 0 || position >= rowCount())
        return {};
    for (const SheetCell &c : m_rows[size_t(position)].cells) {
        if (!c.isEmpty())
            return c.text.trimmed();
    }
    return {};
}

QList<SheetCell> &SheetGrid::appendRow(int number)
{
    m_rows.push_back(Row{number, {}});
    return m_rows.back().cells;
}

void SheetGrid::fillMerged(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    // Columns past maxColumns were never kept, so the fill stops at column 255. A merge that
    // starts beyond that column fails the next check.
    lastColumn = std::min(lastColumn, maxColumns - 1);
    if (firstColumn < 0 || firstColumn > lastColumn || firstRow > lastRow)
        return;
    // The search finds the merge's top row by its sheet number rather than its position. A blank
    // top row leaves nothing to copy.
    const auto top =
        std::lower_bound(m_rows.begin(), m_rows.end(), firstRow,
                         [](const Row &row, int number) { return row.number < number; });
    if (top == m_rows.end() || top->number != firstRow)
        return;
    const SheetCell origin =
        firstColumn < top->cells.size() ? top->cells[firstColumn] : SheetCell{};
    if (origin.isEmpty())
        return;
    // Only rows the sheet has: a merged block of blank rows adds nothing a table needs.
    for (auto it = top; it != m_rows.end() && it->number <= lastRow; ++it) {
        // Example: for B2:D3, columns run 1..3. B2's value goes into the empty cells among C2, D2
        // and B3 to D3. A row is padded first if it is shorter than column D.
        if (it->cells.size() <= lastColumn)
            it->cells.resize(lastColumn + 1);
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // Only blank cells are filled, so a value already inside the range is kept.
            if (it->cells[column].isEmpty())
                it->cells[column] = origin;
        }
    }
}
