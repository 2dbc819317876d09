/*
 * Parses CSV text into a SheetGrid in one pass, character by character, keeping track of whether
 * it is inside quotes. endField closes each field: it drops cells past the column or total-cell
 * limits, but fails on a field that is too long. A line break starts the next row, numbered from
 * 1, after checking the row and cell limits. The first limit broken returns its Portuguese
 * message; success returns an empty string.
 */
#include "yearbook/csvtable.h"

#include "data/textcodec.h"
#include "yearbook/spreadsheetxml.h"
#include "yearbook/yearbooktext.h"

namespace {

using namespace Qt::StringLiterals;

QChar separatorOf(const QString &text)
{
    // Only the first 4096 characters are counted, and a tie, including none of either, picks ';':
    // "a;b\tc" gives ';'.
    const QStringView start = QStringView(text).left(4096);
    return start.count(u';') >= start.count(u'\t') ? u';' : u'\t';
}

} // namespace

QString readCsvTable(const QByteArray &bytes, SheetGrid &grid)
{
    const QString text = decodeText(bytes).text;
    const QChar separator = separatorOf(text);
    // Row 1 exists before any text is read, so an empty input gives one row holding one empty
    // cell.
    QList<SheetCell> *cells = &grid.appendRow(1);
    int rowNumber = 1;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    qint64 cellsKept = 0;
    const auto endField = [&]() -> bool {
        if (field.size() > SpreadsheetLimits::maxCellCharacters)
            return false;
        // Cells past the column limit are dropped without counting; once the count passes the cell
        // limit, further cells are dropped until the line end stops the read.
        if (cells->size() < SheetGrid::maxColumns && ++cellsKept <= SpreadsheetLimits::maxCells)
            cells->append(SheetCell{field, std::nullopt});
        field.clear();
        fieldStarted = false;
        return true;
    };
    const QString tooLong =
        u"tem um campo com mais de %1 caracteres, mais do que uma "
        u"planilha admite"_s.arg(brazilianInteger(SpreadsheetLimits::maxCellCharacters));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside quotes is one literal quote.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    // Any text after the closing quote goes on into the same field.
                    quoted = false;
                }
            } else {
                field.append(c);
                if (field.size() > SpreadsheetLimits::maxCellCharacters)
                    return tooLong;
            }
        } else if (c == u'"' && !fieldStarted) {
            // A quote starts quoting only at the start of a field; a quote anywhere else is kept
            // as text.
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            if (!endField())
                return tooLong;
        } else if (c == u'\n' || c == u'\r') {
            // CRLF ends a single line; a lone CR or LF also ends a line.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (!endField())
                return tooLong;
            // Rows are checked before the next one is added: a row count past the limit, or a cell
            // count already past its limit, stops with the too-many-rows message.
            if (++rowNumber > SpreadsheetLimits::maxRows || cellsKept > SpreadsheetLimits::maxCells)
                return u"tem linhas demais (mais de %1): não é uma tabela do Anuário"_s.arg(
                    brazilianInteger(SpreadsheetLimits::maxRows));
            cells = &grid.appendRow(rowNumber);
        } else {
            field.append(c);
            fieldStarted = true;
            if (field.size() > SpreadsheetLimits::maxCellCharacters)
                return tooLong;
        }
    }
    // The last field is closed even with no final line break; a text that ends in a line break
    // ends with a row holding one empty cell.
    if (!endField())
        return tooLong;
    return {};
}
