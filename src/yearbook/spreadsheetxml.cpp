/*
 * Parses four XML parts of an .xlsx with QXmlStreamReader: the workbook, its relationships, the
 * shared strings and a worksheet. Every reader walks start elements through nextStart, which stops
 * at a DTD. The workbook gives sheet names and relationship ids, and the relationships map those
 * ids to part paths. The shared strings list the texts that string cells refer to by index, which
 * readSheet uses to fill a SheetGrid row by row before copying merged ranges. Each reader counts
 * what it has read against SpreadsheetLimits and stops with a Portuguese phrase as soon as a limit
 * is passed.
 */
#include "yearbook/spreadsheetxml.h"

#include "yearbook/yearbooktext.h"

#include <QXmlStreamReader>

namespace {

using namespace Qt::StringLiterals;

QString refusedDtd()
{
    return u"traz uma declaração DTD, que planilhas não usam (o arquivo pode ter sido feito "
           u"para esgotar a memória)"_s;
}

QString malformed(const QXmlStreamReader &xml)
{
    // The line is the reader's position where the XML error was found.
    return u"está danificada (XML malformado na linha %1)"_s.arg(xml.lineNumber());
}

QString tooLongCell()
{
    return u"tem uma célula com mais de %1 caracteres, mais do que uma planilha admite"_s.arg(
        brazilianInteger(SpreadsheetLimits::maxCellCharacters));
}

// Advances to the next start element, refusing a DTD. False at the end or on an error.
bool nextStart(QXmlStreamReader &xml, QString &error)
{
    // Characters, comments, end tags and other tokens are passed over. Only a start tag or a DTD
    // ends the scan.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            error = refusedDtd();
            return false;
        }
        if (token == QXmlStreamReader::StartElement)
            return true;
    }
    // A message already in error is kept. At a clean end of the document error stays empty, so the
    // caller's loop ends with success.
    if (xml.hasError() && error.isEmpty())
        error = malformed(xml);
    return false;
}

// The text of every <t> inside the current element, skipping phonetic runs (<rPh>), bounded.
bool readRichText(QXmlStreamReader &xml, QString &text, QString &error)
{
    // The enclosing element counts as depth 1. readElementText consumes a <t> through its end tag,
    // so the increment made at its start tag is undone by hand.
    int depth = 1;
    bool inPhonetic = false;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Text inside an <rPh> is ignored until that element's end tag clears the flag.
            if (xml.name() == u"rPh")
                inPhonetic = true;
            else if (xml.name() == u"t" && !inPhonetic) {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
                // The check runs after each <t>, so it bounds the concatenated text of all runs,
                // not each run alone.
                if (text.size() > SpreadsheetLimits::maxCellCharacters) {
                    error = tooLongCell();
                    return false;
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (xml.name() == u"rPh")
                inPhonetic = false;
        } else if (token == QXmlStreamReader::DTD) {
            error = refusedDtd();
            return false;
        }
    }
    // An error raised here includes one from readElementText inside a <t>.
    if (xml.hasError()) {
        error = malformed(xml);
        return false;
    }
    return true;
}

// "BC12" → column 54 (0-based); -1 when it is not a cell reference.
int columnOf(QStringView reference)
{
    // Letters count from A=1 with no zero digit. Example: "BC12" gives B=2, then 2*26+3=55, and
    // 55-1=54. A fourth letter makes the reference invalid.
    int column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        if (c >= u'A' && c <= u'Z') {
            column = column * 26 + (c.unicode() - u'A' + 1);
            if (++letters > 3)
                return -1;
        } else {
            break;
        }
    }
    // A reference that starts with a lowercase letter or a digit has no letters here, so it gives
    // -1.
    return letters == 0 ? -1 : column - 1;
}

// Skips the leading capitals and parses the rest as the row: "BC12" gives 12. An empty remainder
// or trailing characters give -1.
int rowOf(QStringView reference)
{
    qsizetype i = 0;
    while (i < reference.size() && reference[i] >= u'A' && reference[i] <= u'Z')
        ++i;
    bool ok = false;
    const int row = reference.mid(i).toInt(&ok);
    return ok ? row : -1;
}

struct CellRange
{
    int firstRow, firstColumn, lastRow, lastColumn;
};

// Example: "A1:C2" gives rows 1..2 and columns 0..2. A single cell without a colon yields nothing,
// as does a reversed or unparsable end.
std::optional<CellRange> rangeOf(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const QStringView from = text.left(colon);
    const QStringView to = text.mid(colon + 1);
    CellRange range{rowOf(from), columnOf(from), rowOf(to), columnOf(to)};
    if (range.firstRow < 1 || range.lastRow < range.firstRow || range.firstColumn < 0 ||
        range.lastColumn < range.firstColumn)
        return std::nullopt;
    return range;
}

} // namespace

// Sheets are collected in document order. The id is matched by local name, so the namespaced
// relationship id is found whatever its prefix. The count is checked before appending, so sheet
// 1001 fails.
QString readWorkbookSheets(const QByteArray &bytes, QList<WorkbookSheet> &sheets)
{
    QXmlStreamReader xml(bytes);
    QString error;
    while (nextStart(xml, error)) {
        if (xml.name() != u"sheet")
            continue;
        if (sheets.size() >= SpreadsheetLimits::maxSheets)
            return u"tem planilhas demais (mais de %1)"_s.arg(
                brazilianInteger(SpreadsheetLimits::maxSheets));
        QString id;
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            if (attribute.name() == u"id")
                id = attribute.value().toString();
        }
        sheets.append({xml.attributes().value(QLatin1String("name")).toString(), id});
    }
    return error;
}

// A repeated Id is overwritten by the later Target. At most 4000 relationships are accepted.
QString readRelationships(const QByteArray &bytes, QHash<QString, QString> &targets)
{
    QXmlStreamReader xml(bytes);
    QString error;
    while (nextStart(xml, error)) {
        if (xml.name() == u"Relationship") {
            if (targets.size() >= 4 * SpreadsheetLimits::maxSheets)
                return u"tem relações demais"_s;
            targets.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                           xml.attributes().value(QLatin1String("Target")).toString());
        }
    }
    return error;
}

// Each <si> becomes one string with its runs joined. Its place in the list is the index that cells
// of type "s" hold. readRichText consumes the <si> through its end tag, so the scan resumes after
// it.
QString readSharedStrings(const QByteArray &bytes, QStringList &strings)
{
    QXmlStreamReader xml(bytes);
    QString error;
    while (nextStart(xml, error)) {
        if (xml.name() != u"si")
            continue;
        if (strings.size() >= SpreadsheetLimits::maxSharedStrings)
            return u"tem textos demais (mais de %1)"_s.arg(
                brazilianInteger(SpreadsheetLimits::maxSharedStrings));
        QString text;
        if (!readRichText(xml, text, error))
            return error;
        strings.append(text);
    }
    return error;
}

// cells points at the row last appended, so a <c> before any <row> is ignored.
QString readSheet(const QByteArray &bytes, const QStringList &sharedStrings, int lastRow,
                  SheetGrid &grid)
{
    QXmlStreamReader xml(bytes);
    QString error;
    QList<SheetCell> *cells = nullptr;
    int rowNumber = 0;
    int rowsRead = 0;
    qint64 cellsKept = 0;
    while (nextStart(xml, error)) {
        const QStringView name = xml.name();
        if (name == u"row") {
            const QStringView number = xml.attributes().value(QLatin1String("r"));
            // A row without r follows the previous one. Numbers must rise strictly and stay within
            // 1048576. An unparsable r becomes 0 and fails the order check.
            const int next = number.isEmpty() ? rowNumber + 1 : number.toInt();
            if (next <= rowNumber || next > 1048576)
                return u"tem linhas fora de ordem ou numeradas além do limite de uma planilha"_s;
            // Reaching the first row past lastRow ends the read successfully. The rows read so far
            // stay in the grid, and mergeCell elements later in the part are never reached.
            if (lastRow > 0 && next > lastRow)
                return {};
            // Rows present are counted, not row numbers, so widely spaced rows pass.
            if (++rowsRead > SpreadsheetLimits::maxRows)
                return u"tem linhas demais (mais de %1): não é uma tabela do Anuário"_s.arg(
                    brazilianInteger(SpreadsheetLimits::maxRows));
            rowNumber = next;
            // The pointer is taken again for each row, because appendRow can move the earlier
            // rows.
            cells = &grid.appendRow(rowNumber);
        } else if (name == u"c" && cells) {
            const auto attributes = xml.attributes();
            const QStringView reference = attributes.value(QLatin1String("r"));
            // A cell without r goes just past the cells the row already has.
            const int column = reference.isEmpty() ? int(cells->size()) : columnOf(reference);
            const QString type = attributes.value(QLatin1String("t")).toString();
            QString raw;
            QString inlineText;
            // The cell's children: <v> its value, <is> inline text, <f> a formula (ignored).
            for (int depth = 1; depth > 0 && !xml.atEnd();) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::DTD)
                    return refusedDtd();
                if (token == QXmlStreamReader::EndElement) {
                    --depth;
                } else if (token == QXmlStreamReader::StartElement) {
                    if (xml.name() == u"v") {
                        raw = xml.readElementText();
                        if (raw.size() > SpreadsheetLimits::maxCellCharacters)
                            return tooLongCell();
                    } else if (xml.name() == u"is") {
                        if (!readRichText(xml, inlineText, error))
                            return error;
                    } else {
                        xml.skipCurrentElement();
                    }
                }
            }
            if (xml.hasError())
                return malformed(xml);
            // An out-of-range column is dropped only after its children are consumed, so the
            // reader stays at the next cell.
            if (column < 0 || column >= SheetGrid::maxColumns)
                continue;
            SheetCell cell;
            // Type "s" indexes the shared strings, and a bad index leaves the text empty. "str",
            // "e" and "b" keep their raw text. Any other type keeps the raw text and also a number
            // when it parses, so "12.5" gives text "12.5" and number 12.5.
            if (type == u"s") {
                bool ok = false;
                const int index = raw.toInt(&ok);
                if (ok && index >= 0 && index < sharedStrings.size())
                    cell.text = sharedStrings[index];
            } else if (type == u"inlineStr") {
                cell.text = inlineText;
            } else if (type == u"str" || type == u"e" || type == u"b") {
                cell.text = raw;
            } else if (!raw.isEmpty()) {
                bool ok = false;
                const double value = raw.toDouble(&ok);
                cell.text = raw;
                if (ok)
                    cell.number = value;
            }
            // Padding counts toward the sheet-wide total. A lone cell at column 200 adds 201
            // cells.
            if (cells->size() <= column) {
                cellsKept += column + 1 - cells->size();
                if (cellsKept > SpreadsheetLimits::maxCells)
                    return u"tem células demais (mais de %1): não é uma tabela do Anuário"_s.arg(
                        brazilianInteger(SpreadsheetLimits::maxCells));
                cells->resize(column + 1);
            }
            (*cells)[column] = std::move(cell);
        } else if (name == u"mergeCell") {
            // A header's merged block is a few cells; a huge one tells the tables nothing
            // and would only copy a text over and over.
            const auto range = rangeOf(xml.attributes().value(QLatin1String("ref")));
            // The area is computed in 64 bits. A3:D5 gives 3*4=12 cells and is filled. A range
            // over 4096 cells is skipped without error.
            if (range && qint64(range->lastRow - range->firstRow + 1) *
                                 (range->lastColumn - range->firstColumn + 1) <=
                             SpreadsheetLimits::maxMergedCells)
                grid.fillMerged(range->firstRow, range->firstColumn, range->lastRow,
                                range->lastColumn);
        }
    }
    return error;
}
