/*
 * Reads and writes the hourly distribution file, a text file of comma-separated, quoted rows made
 * of a name followed by value columns. Reading decodes the bytes, records their encoding and byte
 * order mark, and splits the lines into PatternRows of kTableColumns fields. Writing formats each
 * row that has a name or first value, ends it with CR LF, encodes it in the given encoding and
 * saves it through QSaveFile. nameProblem checks a name before it can go into a row.
 */
#include "data/distributionfile.h"

#include "core/numbermask.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace DistributionFile {

namespace {

// Strips at most nine quotes from each end; a field wrapped in more keeps the rest.
constexpr int kMaxQuotes = 9;

bool isAscii(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Spaces and tabs around a field of a hand-edited line are not part of it.
QString fieldText(QStringView field)
{
    // Blanks are trimmed before the quotes are stripped, so blanks inside the quotes stay part of
    // the field.
    return stripQuotes(field.trimmed().toString());
}

} // namespace

QString fileName()
{
    return QStringLiteral("QuorvelDistribuicao.txt");
}

PatternRow emptyRow()
{
    PatternRow row;
    // Every column exists, so later code can index any column of a row without a range check.
    row.reserve(kTableColumns);
    for (int i = 0; i < kTableColumns; ++i)
        row << QString();
    return row;
}

QString stripQuotes(QString field)
{
    // The end is stripped before the start: `""abc"` becomes `""abc` and then `abc`.
    for (int i = 0; i < kMaxQuotes && field.endsWith(u'"'); ++i)
        field.chop(1);
    for (int i = 0; i < kMaxQuotes && field.startsWith(u'"'); ++i)
        field.remove(0, 1);
    return field;
}

QString normalizeValue(const QString &field)
{
    qsizetype start = 0;
    while (start < field.size() && (field[start] == u' ' || field[start] == u'\t'))
        ++start;
    const QStringView rest = QStringView(field).mid(start);
    // A text of digits alone keeps its exact digits, with no double in between: "007" gives "7",
    // and "000" gives "0", because the loop stops at the last character.
    if (isDigitsOnly(rest)) {
        // Exact for counts of any length: only the leading zeros go.
        qsizetype firstSignificant = 0;
        while (firstSignificant < rest.size() - 1 && rest[firstSignificant] == u'0')
            ++firstSignificant;
        return rest.mid(firstSignificant).toString();
    }
    double value = roundTo15Digits(readLeadingPointNumber(field));
    // -0.0 compares equal to 0.0, so this assignment turns a negative zero into a positive one.
    if (value == 0.0)
        value = 0.0; // no "-0"
    // The point, never a decimal comma: a comma would split the value in two in the file.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

std::optional<PatternRow> parseLine(const QString &line)
{
    // A line with no comma, a blank line included, yields no row.
    qsizetype comma = line.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    PatternRow row = emptyRow();
    // The name column is only trimmed and unquoted; it is never normalized as a number.
    row[0] = fieldText(QStringView(line).left(comma));
    QStringView remainder = QStringView(line).mid(comma + 1);
    for (int column = 1; column < kTableColumns; ++column) {
        comma = remainder.indexOf(u',');
        if (comma < 0) {
            // The field after the line's last comma is stored as text, and columns after it stay
            // empty.
            row[column] = fieldText(remainder);
            break;
        }
        row[column] = normalizeValue(fieldText(remainder.left(comma)));
        remainder = remainder.mid(comma + 1);
    }
    return row;
}

QList<PatternRow> parse(const QString &text)
{
    // Lines end with CR LF, LF or CR alone.
    QList<PatternRow> rows;
    qsizetype start = 0;
    // The `<=` runs the loop once for an empty text and once after a final line break; that empty
    // last line has no comma, so it adds no row.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        if (auto row = parseLine(text.mid(start, end - start)))
            rows << *row;
        // CR followed by LF is one break. A CR alone or an LF alone also ends a line, so "a\n\rb"
        // holds an empty line between the two.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return rows;
}

DistributionFileContent read(const QString &path)
{
    DistributionFileContent content;
    QFile file(path);
    content.exists = file.exists();
    if (!content.exists)
        return content;
    if (!file.open(QIODevice::ReadOnly)) {
        content.readable = false;
        return content;
    }
    const QByteArray bytes = file.readAll();
    // A read error after a successful open also marks the file unreadable.
    if (file.error() != QFileDevice::NoError) {
        content.readable = false;
        return content;
    }
    // fromBytes starts a fresh content and sets exists itself.
    return fromBytes(bytes);
}

DistributionFileContent fromBytes(const QByteArray &bytes)
{
    DistributionFileContent content;
    content.exists = true;
    content.bytes = bytes;
    const DecodedText decoded = decodeText(content.bytes);
    content.byteOrderMark = content.bytes.startsWith("\xEF\xBB\xBF");
    const bool plainAscii = !content.byteOrderMark && isAscii(content.bytes);
    // UTF-8 is recorded only when the decoder chose it and the file has a byte order mark or some
    // byte at or above 0x80. Plain ASCII is recorded as Windows-1252, which encodes those bytes
    // identically.
    content.encoding = decoded.encoding == TextEncoding::Utf8 && !plainAscii
                           ? TextEncoding::Utf8
                           : TextEncoding::Windows1252;
    content.rows = parse(decoded.text);
    return content;
}

QString formatLine(const PatternRow &row)
{
    QString line = u'"' + row.value(0) + u'"';
    // QList::value gives an empty string past the end, and the first empty value stops the line:
    // name "Roubo" with values "3", "" and "5" is written as `"Roubo","3"`.
    for (int column = 1; column <= kValueColumns; ++column) {
        const QString value = row.value(column);
        if (value.isEmpty())
            break;
        line += QStringLiteral(",\"") + value + u'"';
    }
    // A name alone would read back as a line without a comma, which the reading skips.
    if (row.value(1).isEmpty())
        line += QStringLiteral(",\"\"");
    return line;
}

bool isWritten(const PatternRow &row)
{
    // A row whose name and first value are both empty is left out by compose.
    return !row.value(0).isEmpty() || !row.value(1).isEmpty();
}

std::optional<QByteArray> compose(const QList<PatternRow> &rows, TextEncoding encoding,
                                  bool byteOrderMark)
{
    QString text;
    for (const PatternRow &row : rows) {
        if (isWritten(row))
            text += formatLine(row) + QStringLiteral("\r\n");
    }
    std::optional<QByteArray> bytes = encodeText(text, encoding);
    // The byte order mark is added only to UTF-8 text. When encodeText fails, compose returns
    // nothing.
    if (bytes && encoding == TextEncoding::Utf8 && byteOrderMark)
        bytes->prepend("\xEF\xBB\xBF");
    return bytes;
}

QString nameProblem(const QString &name, TextEncoding encoding)
{
    // A comma would split the field when the file is read back, and a quote would be stripped by
    // stripQuotes.
    if (name.contains(u',') || name.contains(u'"'))
        return QStringLiteral("Erro: O tipo de delito não pode conter vírgula nem aspas");
    // A line break would split the row in two, and a failed encoding means the name has a
    // character that the file's encoding cannot hold. An empty result means the name is
    // acceptable.
    if (name.contains(u'\r') || name.contains(u'\n') || !encodeText(name, encoding))
        return QStringLiteral("Erro: O tipo de delito contém caracteres que o arquivo não aceita");
    return {};
}

bool write(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, and every step checked before the commit: a buffered QSaveFile commits a
    // file cut short by a full disk as if it were whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        // Until commit the target file is untouched; cancelWriting discards the temporary file and
        // leaves the old target as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace DistributionFile
