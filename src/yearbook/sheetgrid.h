#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// One cell as a table shows it: its text, and its number when the cell holds one.
struct SheetCell
{
    QString text;
    std::optional<double> number;

    bool isEmpty() const { return !number && text.trimmed().isEmpty(); }
};

// The cells of one sheet, row by row. Rows keep the sheet's own numbers (1-based); empty rows
// are simply absent, columns count from 0 (column A).
class SheetGrid
{
public:
    struct Row
    {
        int number = 0;
        QList<SheetCell> cells;
    };

    // The most columns kept: the publisher's tables use fewer than 40.
    static constexpr int maxColumns = 256;

    const std::vector<Row> &rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    const Row &row(int position) const { return m_rows[size_t(position)]; }
    // The cell at a row's position in rows() and a column; an empty one beyond the row's end.
    const SheetCell &cell(int position, int column) const;
    QString text(int position, int column) const;
    // The first non-empty text of a row (its label: "TABELA 06", a title, a place).
    QString firstText(int position) const;

    // Adds a row after the last one (rows arrive in order); returns its cells.
    QList<SheetCell> &appendRow(int number);
    // Copies the top-left cell of a merged range into the rest of it, as the sheet shows it.
    void fillMerged(int firstRow, int firstColumn, int lastRow, int lastColumn);

private:
    std::vector<Row> m_rows;
};
