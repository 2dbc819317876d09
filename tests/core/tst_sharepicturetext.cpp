// The widget-free pieces of a shared picture: the size typed on the command line, the file
// name offered, the caption's texts, and a file written whole or not at all.
#include "core/sharepicturetext.h"
#include "plumbing/commandline.h"
#include "plumbing/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Returns a marker in place of the contents when the file cannot be opened, so a comparison shows
// that instead of an empty array.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    return file.readAll();
}

// True only if the file opened and every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Tests the size parser, the picture's file name and date text, the caption's sources,
// writeWholeFile and the command line. writeWholeFile must either replace a file whole or return a
// reason and leave the disk as it was. Each file test works in its own QTemporaryDir.
class TestSharePictureText : public QObject
{
    Q_OBJECT

private slots:
    void pictureSize_data();
    void pictureSize();
    void fileNameAndDate_data();
    void fileNameAndDate();
    void sourcesText_data();
    void sourcesText();
    void numberedSources_data();
    void numberedSources();
    void replacesExistingFileWhole();
    void failedWriteLeavesDiskAsItWas_data();
    void failedWriteLeavesDiskAsItWas();
    void systemFolderNamesTheCause();
    void fullDiskLeavesNothing();
    void commandLine_data();
    void commandLine();
};

// Columns: the text as typed and the size expected; accepted rows have both sides from 320 to
// 7680, digits only, around one x or X.
void TestSharePictureText::pictureSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size"); // invalid: refused

    QTest::newRow("full HD") << "1920x1080" << QSize(1920, 1080);
    QTest::newRow("square") << "1080x1080" << QSize(1080, 1080);
    QTest::newRow("portrait") << "1080x1920" << QSize(1080, 1920);
    QTest::newRow("upper-case X") << "1280X720" << QSize(1280, 720);
    // Both bounds are inclusive, as the 319 and 7681 rows show from the other side.
    QTest::newRow("both at the least") << "320x320" << QSize(320, 320);
    QTest::newRow("both at the most") << "7680x7680" << QSize(7680, 7680);
    QTest::newRow("width too small") << "319x1080" << QSize();
    QTest::newRow("height too large") << "1920x7681" << QSize();
    QTest::newRow("zero") << "0x0" << QSize();
    QTest::newRow("no height") << "1920x" << QSize();
    QTest::newRow("one number") << "1920" << QSize();
    QTest::newRow("a star") << "1920*1080" << QSize();
    QTest::newRow("spaces") << "1920 x 1080" << QSize();
    QTest::newRow("a sign") << "+1920x1080" << QSize();
    QTest::newRow("negative") << "-1920x1080" << QSize();
    QTest::newRow("decimals") << "1920.5x1080" << QSize();
    // More digits than an int holds are refused, not wrapped.
    QTest::newRow("huge digits") << "99999999999x1080" << QSize();
    // Only the letter x separates; the multiplication sign does not.
    QTest::newRow("the multiplication sign") << "1920×1080" << QSize();
    QTest::newRow("empty") << "" << QSize();
}

void TestSharePictureText::pictureSize()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    const std::optional<QSize> parsed = parsePictureSize(text);
    // A value must come back exactly when the row gives a valid size.
    QCOMPARE(parsed.has_value(), size.isValid());
    if (parsed)
        QCOMPARE(*parsed, size);
}

// Columns: moment, zone name, the offered file name and the caption's date.
void TestSharePictureText::fileNameAndDate_data()
{
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("date");

    // Seconds are dropped: 14:32:59 gives 1432 in the name and 14:32 in the text.
    QTest::newRow("afternoon, in Brasília's time")
        << QDateTime(QDate(2026, 12, 10), QTime(14, 32, 59)) << "horário de Brasília"
        << "quorvel-2026-12-10-1432.png"
        << "em 10/12/2026 às 14:32, horário de Brasília";
    QTest::newRow("a server in UTC, after midnight")
        << QDateTime(QDate(2026, 12, 13), QTime(2, 19)) << "horário UTC"
        << "quorvel-2026-12-13-0219.png"
        << "em 13/12/2026 às 02:19, horário UTC";
    // With no zone the text ends after the time, with no comma; month and day keep two digits.
    QTest::newRow("just after midnight, one-digit month, no zone")
        << QDateTime(QDate(2027, 1, 2), QTime(0, 5)) << ""
        << "quorvel-2027-01-02-0005.png"
        << "em 02/01/2027 às 00:05";
    // 23:59:30 stays at 23:59 rather than moving into the next year.
    QTest::newRow("last minute of the year")
        << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30)) << "horário de Manaus"
        << "quorvel-2026-12-31-2359.png"
        << "em 31/12/2026 às 23:59, horário de Manaus";
}

void TestSharePictureText::fileNameAndDate()
{
    QFETCH(QDateTime, at);
    QFETCH(QString, zone);
    QFETCH(QString, fileName);
    QFETCH(QString, date);
    // The file name takes the moment only; the zone appears in the text alone.
    QCOMPARE(defaultPictureFileName(at), fileName);
    QCOMPARE(pictureDateText(at, zone), date);
}

// Columns: the source line of each counter and the caption text built from them.
void TestSharePictureText::sourcesText_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("text");

    const QString fbsp = QStringLiteral("Fonte: Anuário Brasileiro de Segurança Pública 2023 "
                                        "(FBSP), dados de 2022");
    const QString ssp = QStringLiteral("Fonte: SSP-SP, dados de 2023");
    QTest::newRow("one counter") << QStringList{fbsp} << fbsp;
    // An empty source, as for a typed figure, gives an empty caption.
    QTest::newRow("a typed figure has none") << QStringList{QString()} << QString();
    // Different sources are joined by a middle dot with two spaces on each side.
    QTest::newRow("two counters, two sources")
        << QStringList{fbsp, ssp} << fbsp + QStringLiteral("  ·  ") + ssp;
    // Empty entries are dropped and a repeated source appears once.
    QTest::newRow("one source said once") << QStringList{fbsp, QString(), fbsp} << fbsp;
}

void TestSharePictureText::sourcesText()
{
    QFETCH(QStringList, sources);
    QFETCH(QString, text);
    QCOMPARE(pictureSourcesText(sources), text);
}

// A comparison's picture: each source once in the caption, each counter pointing to its own.
void TestSharePictureText::numberedSources_data()
{
    QTest::addColumn<QStringList>("perCounter");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QStringList>("caption");

    const QString fbsp = QStringLiteral("Fonte: Anuário Brasileiro de Segurança Pública 2025 "
                                        "(FBSP), dados de 2024");
    const QString ssp = QStringLiteral("Fonte: SSP-SP, dados de 2023");
    // One source for all four counters: a single numbered line, and every counter points to it.
    QTest::newRow("four counters of one source")
        << QStringList{fbsp, fbsp, fbsp, fbsp}
        << QStringList{"Fonte (1)", "Fonte (1)", "Fonte (1)", "Fonte (1)"}
        << QStringList{"(1) Anuário Brasileiro de Segurança Pública 2025 (FBSP), dados de 2024"};
    // Numbers follow first appearance, SSP-SP before FBSP; the typed figure gets an empty note and
    // no number.
    QTest::newRow("two sources and a typed figure, numbered by first use")
        << QStringList{ssp, QString(), fbsp, ssp}
        << QStringList{"Fonte (1)", "", "Fonte (2)", "Fonte (1)"}
        << QStringList{"(1) SSP-SP, dados de 2023",
                       "(2) Anuário Brasileiro de Segurança Pública 2025 (FBSP), dados de 2024"};
    // Caption lines lose the "Fonte: " that starts the other rows; a line without it keeps its
    // words and loses only the blanks at its ends.
    QTest::newRow("a line without the word, blanks around")
        << QStringList{"  Linha de exemplo do programa "} << QStringList{"Fonte (1)"}
        << QStringList{"(1) Linha de exemplo do programa"};
    // No source at all: no caption lines, only empty notes.
    QTest::newRow("typed figures only")
        << QStringList{QString(), QString()} << QStringList{"", ""} << QStringList();
}

void TestSharePictureText::numberedSources()
{
    QFETCH(QStringList, perCounter);
    const NumberedSources numbered = ::numberedSources(perCounter);
    // QTEST compares each member with the row's column of that name.
    QTEST(numbered.notes, "notes");
    QTEST(numbered.captionLines, "caption");
}

void TestSharePictureText::replacesExistingFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorvel.png"));
    // The old contents are longer than the new, so any leftover tail would show in the comparison.
    QVERIFY(writeBytes(path, QByteArray(5000, 'o')));
    // An empty reason means the write succeeded.
    QCOMPARE(writeWholeFile(path, "new"), QString());
    QCOMPARE(readBytes(path), QByteArray("new"));
    // Nothing else is left in the folder, a temporary file included.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"quorvel.png"});
}

// Columns: a path inside a fresh folder and a piece of the reason expected.
void TestSharePictureText::failedWriteLeavesDiskAsItWas_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "nada/x.png"
                                    << "não existe";
    // The path names the existing folder "pasta" itself.
    QTest::newRow("a folder of that name") << "pasta"
                                           << "já existe uma pasta com esse nome";
    // A path through the regular file arquivo.txt is reported as a folder that does not exist.
    QTest::newRow("folder is a file") << "arquivo.txt/x.png"
                                      << "não existe";
    // An empty path is passed as a null QString.
    QTest::newRow("no name") << ""
                             << "falta o nome do arquivo";
}

void TestSharePictureText::failedWriteLeavesDiskAsItWas()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // A folder and a file are made first so rows can aim at them, and the file shows whether
    // anything else on disk changed.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pasta")));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("arquivo.txt")), "old"));
    const QString path = relativePath.isEmpty() ? QString() : dir.filePath(relativePath);
    const QString got = writeWholeFile(path, "new");
    // Only a piece of the reason is compared; the whole is printed on failure.
    QVERIFY2(got.contains(reason), qPrintable(got));
    // No file appears beside arquivo.txt, whose contents stay "old".
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"arquivo.txt"});
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("arquivo.txt"))), QByteArray("old"));
}

// Folders of the system: the reason is the folder's, not a missing one.
void TestSharePictureText::systemFolderNamesTheCause()
{
    // Needs /proc; elsewhere the test is skipped.
    if (!QFileInfo(QStringLiteral("/proc/self")).isDir())
        QSKIP("no /proc here");
    const QString reason = writeWholeFile(QStringLiteral("/proc/p.png"), "new");
    // The whole reason is compared: it names /proc rather than calling a path missing.
    QCOMPARE(reason, QStringLiteral("a pasta /proc não aceita arquivos novos"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/p.png")));
}

void TestSharePictureText::fullDiskLeavesNothing()
{
    // A disk that fills up mid-write, made by the file-size limit (which binds root too): the
    // old file stays whole and no temporary file is left beside it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorvel.png"));
    QVERIFY(writeBytes(path, "old"));
    // Saved so the limit can be put back after the write.
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Ignored so that passing the limit makes the write fail instead of ending the process; the
    // old handler is kept to restore.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit shrinks, to 1024 bytes, well below the 100000 written.
    small.rlim_cur = 1024;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const QString reason = writeWholeFile(path, QByteArray(100000, 'n'));
    // Limit and handler are put back before any check, since a failing QCOMPARE returns from the
    // test at once.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // The reason names the size limit.
    QCOMPARE(reason, QStringLiteral("o arquivo passaria do tamanho máximo permitido"));
    QCOMPARE(readBytes(path), QByteArray("old"));
    // Only the original file stays in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"quorvel.png"});
}

void TestSharePictureText::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");  // empty: refused
    QTest::addColumn<QSize>("size");    // as read
    QTest::addColumn<QString>("error"); // the start of the message when refused

    // Without --tamanho the size is 1920x1080.
    QTest::newRow("an entry, the default size")
        << QStringList{"--entrada", "Bahia", "--imagem", "/tmp/x.png"} << "/tmp/x.png"
        << QSize(1920, 1080) << QString();
    // Options may come in any order.
    QTest::newRow("a figure, square, size first")
        << QStringList{"--tamanho", "1080x1080", "--mensal", "937", "--imagem", "a.png"} << "a.png"
        << QSize(1080, 1080) << QString();
    // --imagem alone is refused: it needs a choice of what to count.
    QTest::newRow("no choice") << QStringList{"--imagem", "a.png"} << QString() << QSize()
                               << "quorvel-counter: A opção --imagem precisa de uma escolha";
    // 8000 passes the 7680 limit.
    QTest::newRow("bad size") << QStringList{"-e",    "Bahia",     "--imagem",
                                             "a.png", "--tamanho", "8000x1080"}
                              << QString() << QSize()
                              << "quorvel-counter: Tamanho inválido: \"8000x1080\"";
    // The whole message is compared: a placeholder typed in the value once took the bounds.
    QTest::newRow("placeholders typed in the size")
        << QStringList{"-e", "Bahia", "--imagem", "a.png", "--tamanho", "%2x%3"} << QString()
        << QSize()
        << "quorvel-counter: Tamanho inválido: \"%2x%3\" (use LARGURAxALTURA, cada lado de 320 a "
           "7680, por exemplo 1920x1080)\n";
    // --tamanho without --imagem is refused.
    QTest::newRow("size alone") << QStringList{"-e", "Bahia", "--tamanho", "1080x1080"} << QString()
                                << QSize()
                                << "quorvel-counter: A opção --tamanho só vale com --imagem";
    // --imagem given twice is refused.
    QTest::newRow("two pictures") << QStringList{"-e",    "Bahia",    "--imagem",
                                                 "a.png", "--imagem", "b.png"}
                                  << QString() << QSize()
                                  << "quorvel-counter: A opção --imagem foi dada mais de uma vez";
    // An empty file name after --imagem is refused.
    QTest::newRow("no file name") << QStringList{"-e", "Bahia", "--imagem", ""} << QString()
                                  << QSize() << "quorvel-counter: Falta o nome do arquivo";
    // --imagem as the last argument leaves it without a value.
    QTest::newRow("no value") << QStringList{"-e", "Bahia", "--imagem"} << QString() << QSize()
                              << "quorvel-counter: Falta o valor da opção --imagem";
    // The format is the one the name says: .png, .jpg or .jpeg, in any case, or nothing.
    QTest::newRow("JPEG by its long suffix")
        << QStringList{"-e", "Bahia", "--imagem", "/tmp/x.JPEG"} << "/tmp/x.JPEG"
        << QSize(1920, 1080) << QString();
    // .gif is refused.
    QTest::newRow("a suffix of another format")
        << QStringList{"-e", "Bahia", "--imagem", "x.gif"} << QString() << QSize()
        << "quorvel-counter: A imagem de --imagem precisa terminar em .png, .jpg ou .jpeg";
    // "/tmp/png" ends in png without the dot, so it has no suffix and is refused.
    QTest::newRow("no suffix") << QStringList{"-e", "Bahia", "--imagem", "/tmp/png"} << QString()
                               << QSize()
                               << "quorvel-counter: A imagem de --imagem precisa terminar em "
                                  ".png, .jpg ou .jpeg";
}

void TestSharePictureText::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QString, error);
    // The program name comes first, as in argv, and the parser is given a fixed version string.
    const CommandLineResult result =
        parseCommandLine(QStringList{"quorvel-counter"} + arguments, QStringLiteral("1.0.0"));
    // An empty expected file marks a row that must fail with exit status 2.
    if (file.isEmpty()) {
        QCOMPARE(result.action, CommandLineResult::Action::Fail);
        QCOMPARE(result.exitStatus, 2);
        // Most rows give only the start of the message.
        QVERIFY2(result.text.startsWith(error), qPrintable(result.text));
        return;
    }
    QCOMPARE(result.action, CommandLineResult::Action::Run);
    // Accepted rows must carry the file name and the size read.
    QCOMPARE(result.options.pictureFile, std::optional<QString>(file));
    QCOMPARE(result.options.pictureSize, size);
    // Every accepted row also starts a count.
    QVERIFY(result.options.startsCount());
}

// Runs the tests under a core application; no GUI is needed.
QTEST_GUILESS_MAIN(TestSharePictureText)
#include "tst_sharepicturetext.moc"
