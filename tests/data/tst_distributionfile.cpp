/*
 * Exercises a text file of pattern rows, each a quoted, comma-separated name followed by values.
 * Reading goes through stripQuotes and normalizeValue per field, parseLine per line and parse per
 * text; read and fromBytes also tell Windows-1252 from UTF-8 and note a byte order mark. Writing
 * reverses it: compose turns rows back into CRLF bytes in a given encoding or refuses them,
 * nameProblem screens a name, and write replaces the file on disk. The helpers used and row
 * convert between fixed-width PatternRow values and short expected lists.
 */
#include "data/distributionfile.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace DistributionFile;

namespace {

// The used columns of a row: name and values up to the last non-empty column.
QStringList used(const PatternRow &row)
{
    // Drops trailing empty columns but keeps at least the name: {"A","1","","3","",""} gives
    // {"A","1","","3"}, and an inner empty column stays.
    QStringList columns = row;
    while (columns.size() > 1 && columns.last().isEmpty())
        columns.removeLast();
    return columns;
}

PatternRow row(const QStringList &columns)
{
    // Columns past those given keep what emptyRow put there, so a short list fills a full-width
    // row.
    PatternRow r = emptyRow();
    for (int i = 0; i < columns.size(); ++i)
        r[i] = columns[i];
    return r;
}

} // namespace

class tst_DistributionFile : public QObject
{
    Q_OBJECT

private slots:
    void stripsQuotes_data();
    void stripsQuotes();
    void normalizeValue_data();
    void normalizeValue();
    void parsesLine_data();
    void parsesLine();
    void parseSkipsCommaLessLinesAndTakesAnyLineEnd();
    void readsHandEditedFixture();
    void readDetectsEncoding_data();
    void readDetectsEncoding();
    void missingOrUnreadableFileReadsEmpty();
    void composeWritesCrLfAndEveryRow();
    void composeRoundTrip_data();
    void composeRoundTrip();
    void composeRefusesWhatTheEncodingCannotHold();
    void nameProblem_data();
    void nameProblem();
    void writeReplacesWholeFile();
    void failedWriteKeepsOldFile();
    void writeIntoUnwritableDirectoryKeepsOldFile();
};

void tst_DistributionFile::stripsQuotes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quoted") << "\"Roubos\""
                            << "Roubos";
    QTest::newRow("bare") << "Roubos"
                          << "Roubos";
    QTest::newRow("doubled") << "\"\"Roubos\"\""
                             << "Roubos";
    // Only quotes at the ends go; one inside the text is kept.
    QTest::newRow("inner quote stays") << "\"Ro\"bos\""
                                       << "Ro\"bos";
    // Up to nine quotes come off each end: with nine on each side the bare "x" is left.
    QTest::newRow("nine at each end") << QString(9, u'"') + "x" + QString(9, u'"') << "x";
    // With ten on each side, nine are removed per end and one stays around the x.
    QTest::newRow("tenth stays") << QString(10, u'"') + "x" + QString(10, u'"') << "\"x\"";
    QTest::newRow("only quotes") << "\"\""
                                 << "";
    // Stripping touches quotes only; a blank inside them stays and is left to later steps.
    QTest::newRow("space inside kept") << "\" 12\""
                                       << " 12";
    // A quote at one end alone is removed too.
    QTest::newRow("end only") << "12\""
                              << "12";
}

void tst_DistributionFile::stripsQuotes()
{
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QCOMPARE(stripQuotes(field), expected);
}

void tst_DistributionFile::normalizeValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("leading zeros") << "007"
                                   << "7";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("zeros") << "000"
                           << "0";
    QTest::newRow("plain") << "125"
                           << "125";
    // Kept digit for digit, though it exceeds what a 64-bit integer holds.
    QTest::newRow("huge count exact") << "123456789012345678901234"
                                      << "123456789012345678901234";
    QTest::newRow("leading space") << " 12"
                                   << "12";
    // The leading number is read and whatever follows is dropped; with no digits at all, or an
    // empty field, the value reads "0".
    QTest::newRow("trailing junk") << "12a"
                                   << "12";
    QTest::newRow("no number") << "abc"
                               << "0";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("sign") << "-5"
                          << "-5";
    // A negative zero reads as plain "0", while "-5" keeps its sign.
    QTest::newRow("minus zero") << "-0"
                                << "0";
    // A comma would split the value in two in the file: the point stays.
    QTest::newRow("decimal point") << "1.50"
                                   << "1.5";
    // Even under pt-BR the comma is not a decimal separator: reading stops at it.
    QTest::newRow("decimal comma stops") << "1,5"
                                         << "1";
}

void tst_DistributionFile::normalizeValue()
{
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // Brazilian Portuguese is made the default for the call and C restored after, showing the
    // result does not follow the default locale's decimal comma.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QCOMPARE(DistributionFile::normalizeValue(field), expected);
    QLocale::setDefault(QLocale::c());
}

void tst_DistributionFile::parsesLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one value") << "\"Roubos\",\"10\"" << QStringList{"Roubos", "10"};
    QTest::newRow("four values") << "\"Roubos\",\"10\",\"25\",\"40\",\"25\""
                                 << QStringList{"Roubos", "10", "25", "40", "25"};
    // A leading-zero value inside the line is normalized, while the line's final field is kept as
    // written, as the next row and the twelve-value row show.
    QTest::newRow("007 in the middle") << "\"A\",\"007\",\"1\"" << QStringList{"A", "7", "1"};
    QTest::newRow("007 at the end") << "\"A\",\"1\",\"007\"" << QStringList{"A", "1", "007"};
    QStringList twelve{"Doze"};
    QString twelveLine = "\"Doze\"";
    for (int i = 1; i <= 12; ++i) {
        twelve << (i == 12 ? "012" : QString::number(i));
        twelveLine += QStringLiteral(",\"%1\"").arg(i == 12 ? "012" : QString::number(i));
    }
    QTest::newRow("twelve, last kept as written") << twelveLine << twelve;
    QString fifteenLine = "\"Q\"";
    QStringList thirteen{"Q"};
    // Builds "01" through "015"; expected are 1 to 12, then "13" normalized because it is not the
    // line's last field, and fields fourteen and fifteen are dropped.
    for (int i = 1; i <= 15; ++i) {
        fifteenLine += QStringLiteral(",\"0%1\"").arg(i);
        if (i <= 13)
            thirteen << (i < 13 ? QString::number(i) : QStringLiteral("13"));
    }
    QTest::newRow("beyond thirteen ignored") << fifteenLine << thirteen;
    // Blanks outside the quotes are dropped; those inside a quoted name stay, as the next row
    // shows.
    QTest::newRow("spaces around fields")
        << "  \"Roubos\" , \"10\",  \"20\"  " << QStringList{"Roubos", "10", "20"};
    QTest::newRow("space inside quotes kept in name")
        << "\"Roubos \",\"1\"" << QStringList{"Roubos ", "1"};
    QTest::newRow("doubled quotes")
        << "\"\"Roubos\"\",\"\"5\"\",\"\"6\"\"" << QStringList{"Roubos", "5", "6"};
    QTest::newRow("unquoted") << "Roubos,5,6" << QStringList{"Roubos", "5", "6"};
    // An empty value between others is normalized to "0", so the row keeps its width up to the
    // last value.
    QTest::newRow("empty middle reads 0")
        << "\"A\",\"1\",\"\",\"3\"" << QStringList{"A", "1", "0", "3"};
    // A trailing comma adds no column, and a name with one comma is still a row.
    QTest::newRow("trailing comma") << "\"A\",\"1\"," << QStringList{"A", "1"};
    QTest::newRow("name alone with comma") << "\"A\"," << QStringList{"A"};
    // A line without a comma is no row at all: parseLine gives no value.
    QTest::newRow("no comma") << "\"Roubos\"" << QStringList();
    QTest::newRow("blank") << "" << QStringList();
}

void tst_DistributionFile::parsesLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    const std::optional<PatternRow> parsed = parseLine(line);
    if (expected.isEmpty()) {
        QVERIFY(!parsed);
        return;
    }
    QVERIFY(parsed);
    // Every parsed row has exactly kTableColumns columns, so only the used ones are compared.
    QCOMPARE(parsed->size(), kTableColumns);
    QCOMPARE(used(*parsed), expected);
}

void tst_DistributionFile::parseSkipsCommaLessLinesAndTakesAnyLineEnd()
{
    // Mixes CRLF, LF and a lone CR as line ends; the blank line and the comma-less "sozinho" give
    // no row, leaving three.
    const QString text = "\"A\",\"1\"\r\n\r\n\"B\",\"2\"\n\"sozinho\"\r\"C\",\"3\"\r\n";
    const QList<PatternRow> rows = parse(text);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(used(rows[0]), (QStringList{"A", "1"}));
    QCOMPARE(used(rows[1]), (QStringList{"B", "2"}));
    QCOMPARE(used(rows[2]), (QStringList{"C", "3"}));
}

void tst_DistributionFile::readsHandEditedFixture()
{
    const DistributionFileContent content =
        read(QStringLiteral(QUORVEL_TEST_DATA "/distribuicao_manual.txt"));
    QVERIFY(content.exists);
    QVERIFY(content.readable);
    QCOMPARE(content.encoding, TextEncoding::Windows1252); // plain ASCII
    QCOMPARE(content.rows.size(), 7);
    QCOMPARE(used(content.rows[0]), (QStringList{"Roubos", "10", "20"}));
    QCOMPARE(used(content.rows[1]), (QStringList{"Furtos", "1", "7", "3"}));
    QCOMPARE(used(content.rows[2]), (QStringList{"Estupros", "5", "6", "7", "8", "9"}));
    QCOMPARE(used(content.rows[3]), (QStringList{"Latrocinios", "1", "2"}));
    // The twelve-value fixture line keeps "012" in column 12 as written, while the next row holds
    // "13" in column 13.
    QCOMPARE(content.rows[4].value(1), QStringLiteral("1"));
    QCOMPARE(content.rows[4].value(12), QStringLiteral("012"));
    QCOMPARE(content.rows[5].value(13), QStringLiteral("13"));
    QCOMPARE(used(content.rows[6]), (QStringList{"Vazio no meio", "1", "0", "3"}));
}

void tst_DistributionFile::readDetectsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bom");
    const QString name = QStringLiteral("Homicídios em São Paulo");
    // Both fixtures hold the same accented name, one per encoding, so only the detection differs.
    QTest::newRow("utf-8") << readBytes(QUORVEL_TEST_DATA "/distribuicao_utf8.txt") << name
                           << int(TextEncoding::Utf8) << false;
    QTest::newRow("windows-1252") << readBytes(QUORVEL_TEST_DATA "/distribuicao_1252.txt") << name
                                  << int(TextEncoding::Windows1252) << false;
    QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF\"Roubos\",\"1\"\r\n") << "Roubos"
                                     << int(TextEncoding::Utf8) << true;
    // Plain ASCII is reported as Windows-1252, like the hand-edited fixture.
    QTest::newRow("ascii") << QByteArray("\"Roubos\",\"1\"\r\n") << "Roubos"
                           << int(TextEncoding::Windows1252) << false;
}

void tst_DistributionFile::readDetectsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(int, encoding);
    QFETCH(bool, bom);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName());
    // Written to a file in a temporary folder so read takes the path from disk.
    QVERIFY(writeBytes(path, bytes));
    const DistributionFileContent content = read(path);
    // value() gives an empty string when no row was read, so a failed read shows as a mismatch
    // instead of an out-of-range access.
    QCOMPARE(content.rows.value(0).value(0), name);
    QCOMPARE(int(content.encoding), encoding);
    QCOMPARE(content.byteOrderMark, bom);
    // The content keeps the raw bytes it was read from.
    QCOMPARE(content.bytes, bytes);
    // Written back unchanged, in the encoding read.
    QCOMPARE(compose(content.rows, content.encoding, content.byteOrderMark).value_or("?"), bytes);
    // The same bytes read from memory give the same.
    const DistributionFileContent inMemory = fromBytes(bytes);
    QCOMPARE(inMemory.rows, content.rows);
    QCOMPARE(inMemory.encoding, content.encoding);
    QCOMPARE(inMemory.byteOrderMark, content.byteOrderMark);
    QVERIFY(inMemory.exists && inMemory.readable);
}

void tst_DistributionFile::missingOrUnreadableFileReadsEmpty()
{
    QTemporaryDir dir;
    // A missing file is not an error: no rows, and Windows-1252 as the encoding to write in.
    DistributionFileContent missing = read(dir.filePath(fileName()));
    QVERIFY(!missing.exists);
    QVERIFY(missing.rows.isEmpty());
    QCOMPARE(missing.encoding, TextEncoding::Windows1252);

    // A folder at the file's path exists but cannot be read, so it reports exists with no rows.
    QVERIFY(QDir(dir.path()).mkdir(fileName())); // a directory where the file should be
    DistributionFileContent unreadable = read(dir.filePath(fileName()));
    QVERIFY(unreadable.exists);
    QVERIFY(!unreadable.readable);
    QVERIFY(unreadable.rows.isEmpty());
}

void tst_DistributionFile::composeWritesCrLfAndEveryRow()
{
    QList<PatternRow> rows;
    for (int i = 0; i < 150; ++i)
        rows << row({QStringLiteral("P%1").arg(i), "1", "2"});
    // 150 numbered rows and three special ones: the all-empty row writes nothing and the other two
    // each write a line.
    rows << row({"", ""});        // nothing in it: no line
    rows << row({"", "4", "5"});  // values without a name keep their line
    rows << row({"Sem valores"}); // a name alone keeps its line
    const QByteArray bytes = compose(rows, TextEncoding::Windows1252, false).value();
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 153); // 152 lines and the empty tail
    QCOMPARE(lines[0], QByteArray("\"P0\",\"1\",\"2\"\r"));
    QCOMPARE(lines[149], QByteArray("\"P149\",\"1\",\"2\"\r"));
    // An empty name is still written, as an empty quoted field.
    QCOMPARE(lines[150], QByteArray("\"\",\"4\",\"5\"\r"));
    // A name alone gets one empty value field, so its line has a comma and parse reads it back as
    // a row.
    QCOMPARE(lines[151], QByteArray("\"Sem valores\",\"\"\r"));
    QVERIFY(lines[152].isEmpty());
    // All bytes are ASCII, so Latin-1 decoding suffices; 152 rows come back, one per written line.
    QCOMPARE(parse(QString::fromLatin1(bytes)).size(), 152);
}

void tst_DistributionFile::composeRoundTrip_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QByteArray>("line");
    for (int n : {1, 2, 3, 4, 6, 12}) {
        QStringList columns{QStringLiteral("Padrão %1").arg(n)};
        // The byte after "Padr" is how Windows-1252 holds the name's ã, so each row also checks
        // the encoding of the name.
        QByteArray line = "\"Padr\xE3o " + QByteArray::number(n) + "\"";
        for (int i = 0; i < n; ++i) {
            // Values 0, 7, 14 and so on: the first is zero and is still written as "0".
            columns << QString::number(i * 7);
            line += ",\"" + QByteArray::number(i * 7) + "\"";
        }
        QTest::addRow("%d values", n) << columns << line + "\r\n";
    }
    // Columns past the first empty one and the spare column 13 are not written.
    QTest::newRow("stops at first empty")
        << QStringList{"A", "1", "", "3"} << QByteArray("\"A\",\"1\"\r\n");
    QStringList thirteen{"T"};
    for (int i = 1; i <= 13; ++i)
        thirteen << QString::number(i);
    QByteArray twelve = "\"T\"";
    for (int i = 1; i <= 12; ++i)
        twelve += ",\"" + QByteArray::number(i) + "\"";
    // Thirteen values are given but only twelve written.
    QTest::newRow("spare column") << thirteen << twelve + "\r\n";
}

void tst_DistributionFile::composeRoundTrip()
{
    QFETCH(QStringList, columns);
    QFETCH(QByteArray, line);
    const QByteArray bytes = compose({row(columns)}, TextEncoding::Windows1252, false).value();
    QCOMPARE(bytes, line);
    // Only the name is compared on the way back, since some rows lose columns when written.
    const QList<PatternRow> back = parse(decodeText(bytes).text);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back[0][0], columns[0]);
}

void tst_DistributionFile::composeRefusesWhatTheEncodingCannotHold()
{
    const QList<PatternRow> rows{row({QStringLiteral("Ωmega"), "1"})};
    // Omega has no Windows-1252 form, so compose gives no bytes instead of changing the character.
    QVERIFY(!compose(rows, TextEncoding::Windows1252, false));
    QCOMPARE(compose(rows, TextEncoding::Utf8, false).value(),
             QStringLiteral("\"Ωmega\",\"1\"\r\n").toUtf8());
    // Asked for a byte order mark, UTF-8 output is prefixed with the UTF-8 mark.
    QCOMPARE(compose(rows, TextEncoding::Utf8, true).value(),
             "\xEF\xBB\xBF" + QStringLiteral("\"Ωmega\",\"1\"\r\n").toUtf8());
}

void tst_DistributionFile::nameProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("refused");
    const int cp1252 = int(TextEncoding::Windows1252);
    const int utf8 = int(TextEncoding::Utf8);
    QTest::newRow("plain") << "Roubos" << cp1252 << false;
    QTest::newRow("accents in 1252") << "Homicídios em São Paulo" << cp1252 << false;
    QTest::newRow("trailing space") << "Roubos " << cp1252 << false;
    // A comma, a quote or a line break is refused in either encoding, since it would break the
    // quoted comma-separated line; a trailing blank is allowed.
    QTest::newRow("comma") << "Roubos, Furtos" << cp1252 << true;
    QTest::newRow("quote") << "Roubos \"a\"" << utf8 << true;
    QTest::newRow("greek in 1252") << "Ωmega" << cp1252 << true;
    QTest::newRow("greek in utf-8") << "Ωmega" << utf8 << false;
    QTest::newRow("line break") << "Rou\nbos" << utf8 << true;
}

void tst_DistributionFile::nameProblem()
{
    QFETCH(QString, name);
    QFETCH(int, encoding);
    QFETCH(bool, refused);
    // Only whether a problem text is given is checked, not its wording.
    QCOMPARE(!DistributionFile::nameProblem(name, TextEncoding(encoding)).isEmpty(), refused);
}

void tst_DistributionFile::writeReplacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName());
    // The old file is far longer than the new content, so any leftover tail would show in the
    // comparison.
    QVERIFY(writeBytes(path, QByteArray(5000, 'x')));
    QVERIFY(write(path, "\"A\",\"1\"\r\n"));
    QCOMPARE(readBytes(path), QByteArray("\"A\",\"1\"\r\n"));
    // A single file in the folder shows no temporary file was left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{fileName()});
}

void tst_DistributionFile::failedWriteKeepsOldFile()
{
    // A write cut short (here by the file-size limit, which binds root too) must leave the
    // previous file whole and no stray temporary file.
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName());
    const QByteArray old = "\"Antigo\",\"1\",\"2\"\r\n";
    QVERIFY(writeBytes(path, old));

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // SIGXFSZ would end the process when a write passes the size limit; ignoring it makes the
    // write fail instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops to 64 bytes, well under the 4096 written, and limit and handler
    // are restored before any check below.
    small.rlim_cur = 64;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const bool written = write(path, QByteArray(4096, 'y'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QCOMPARE(readBytes(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{fileName()});

    // Where the parent of the file is a regular file nothing can be written.
    QVERIFY(!write(dir.filePath(fileName() + "/x.txt"), old));
}

void tst_DistributionFile::writeIntoUnwritableDirectoryKeepsOldFile()
{
    if (geteuid() == 0)
        QSKIP("permissions do not bind root; the size-limit case covers the failure");
    QTemporaryDir dir;
    const QString sub = dir.filePath("ro");
    QVERIFY(QDir().mkdir(sub));
    const QString path = sub + '/' + fileName();
    const QByteArray old = "\"Antigo\",\"1\"\r\n";
    QVERIFY(writeBytes(path, old));
    // Read and search only: no file can be created or replaced inside, while the old one stays
    // readable.
    QVERIFY(QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner));
    const bool written = write(path, "\"Novo\",\"1\"\r\n");
    // Write permission is restored before the checks so the temporary folder and its file can
    // still be removed.
    QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(readBytes(path), old);
}

// Runs the slots with a core application only, no GUI.
QTEST_GUILESS_MAIN(tst_DistributionFile)
#include "tst_distributionfile.moc"
