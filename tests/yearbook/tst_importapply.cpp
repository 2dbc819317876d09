// An import written into the data folder, refused or rolled back when it cannot be whole, and
// undone; the command line's run of it.
#include "data/textcodec.h"
#include "yearbook/importapply.h"
#include "yearbook/importrun.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The encoder's result is dereferenced directly, so every text passed here must be encodable in
// Windows-1252.
QByteArray cp1252(const QString &text)
{
    return *encodeText(text, TextEncoding::Windows1252);
}

// Bahia of an earlier edition, to be renewed, and a pattern of the user's.
DataFilesState startingFiles()
{
    // Bahia's source line gives 6000 for 2023 divided by 12, which matches the states file's 500.
    // The update renews it to 503. The crimes and pattern files hold only the user's own lines.
    return {
        {"Quorvelhomicidios.txt", cp1252("\"Bahia\",\"500\"\r\n")},
        {"QuorvelParametros.txt", cp1252("\"Homicidios em São Paulo\",\"937\"\r\n")},
        {"QuorvelFontes.txt",
         cp1252("\"Bahia\",\"Bahia\",\"Anuário Brasileiro de Segurança Pública 2024 (FBSP)\","
                "\"2023\",\"Mortes violentas intencionais (MVI), todo o estado: 6000 no ano de "
                "2023, divididas por 12\",\"\",\"mortes violentas intencionais\"\r\n")},
        {"QuorvelDistribuicao.txt", cp1252("\"Exemplo: roubos à noite\",\"6\",\"5\"\r\n")},
    };
}

// Two 2024 figures for Bahia: violent deaths with a rate, and rapes without one. No starting file
// names the rapes entry, so it is new.
YearbookEdition edition()
{
    YearbookEdition edition;
    edition.edition = 2025;
    edition.newestYear = 2024;
    edition.publication = "Anuário Brasileiro de Segurança Pública 2025 (FBSP)";
    edition.figures = {
        {Indicator::ViolentDeaths, "Bahia", "Bahia", false, {{2024, 6036.0, 40.6}}, "01", {}},
        {Indicator::Rapes, "Bahia", "Bahia", false, {{2024, 5323.0, std::nullopt}}, "34", {}},
    };
    return edition;
}

// Writes each name and its bytes into the directory. A failed write marks the running test failed
// through QVERIFY.
void putFiles(const QString &directory, const DataFilesState &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(writeBytes(QDir(directory).filePath(it.key()), it.value()));
}

// Reads the folder with the program's own reader and keeps only the map of file names to bytes.
DataFilesState filesIn(const QString &directory)
{
    const DataFilesReading reading = readDataFiles(directory);
    return reading.files;
}

} // namespace

class TestImportApply : public QObject
{
    Q_OBJECT

private slots:
    void appliesAndUndoes();
    void refusesFilesChangedSinceThePreview();
    void putsBackWhatWasWrittenWhenAFileCannotBe();
    void undoKeepsFilesChangedAfterTheUpdate();
    void commandLineRun_data();
    void commandLineRun();
};

void TestImportApply::appliesAndUndoes()
{
    QTemporaryDir folder;
    putFiles(folder.path(), startingFiles());
    const ImportPlan plan = planImport(edition(), startingFiles());
    // No update has been made yet, so there is nothing to undo.
    QVERIFY(!canUndoImport(folder.path()));

    // An empty string means the import succeeded; a failure returns its reason.
    QCOMPARE(applyImport(plan, folder.path()), QString());
    const DataFilesState written = filesIn(folder.path());
    // 6036 / 12 = 503 replaces the earlier edition's 500. The text is plain ASCII, so it is
    // compared without encoding.
    QCOMPARE(written.value("Quorvelhomicidios.txt"), QByteArray("\"Bahia\",\"503\"\r\n"));
    QCOMPARE(written.value("QuorvelParametros.txt"),
             cp1252("\"Homicidios em São Paulo\",\"937\"\r\n\"Estupros na Bahia\",\"443,58\"\r\n"));
    QVERIFY(written.contains("QuorvelHistorico.txt"));
    // The edition has no hourly pattern, so the pattern file keeps its bytes.
    QCOMPARE(written.value("QuorvelDistribuicao.txt"), startingFiles()["QuorvelDistribuicao.txt"]);
    QVERIFY(canUndoImport(folder.path()));

    QCOMPARE(undoLastImport(folder.path()), QString());
    QCOMPARE(filesIn(folder.path()), startingFiles()); // the series file made by it is gone
    QVERIFY(!canUndoImport(folder.path()));
    // Undo also removes the folder that held the kept copies.
    QVERIFY(!QDir(folder.filePath(keptFilesFolderName())).exists());
    // A second undo finds nothing to undo and returns that message.
    QCOMPARE(undoLastImport(folder.path()), "não há atualização para desfazer");
}

void TestImportApply::refusesFilesChangedSinceThePreview()
{
    QTemporaryDir folder;
    putFiles(folder.path(), startingFiles());
    // The plan is made from the starting files. The disk is then edited before the plan is
    // applied.
    const ImportPlan plan = planImport(edition(), startingFiles());
    const QByteArray edited = "\"Bahia\",\"510\"\r\n";
    QVERIFY(writeBytes(folder.filePath("Quorvelhomicidios.txt"), edited));

    // The import compares the disk with what the plan was made from, and refuses, naming the file
    // that differs.
    QCOMPARE(applyImport(plan, folder.path()),
             "o arquivo Quorvelhomicidios.txt mudou depois da prévia; veja a prévia de novo");
    DataFilesState expected = startingFiles();
    expected.insert("Quorvelhomicidios.txt", edited);
    // Nothing was written: the only difference from the starting files is the user's edit.
    QCOMPARE(filesIn(folder.path()), expected);
    QVERIFY(!canUndoImport(folder.path()));
}

void TestImportApply::putsBackWhatWasWrittenWhenAFileCannotBe()
{
    // The series file, written last, is a link to a file of the system's that takes no new
    // version, not even for root: the files written before it go back to what they were.
    QTemporaryDir folder;
    putFiles(folder.path(), startingFiles());
    // /proc/version exists on Linux. Through the link, the series file can be read but not
    // written.
    QVERIFY(QFile::link("/proc/version", folder.filePath("QuorvelHistorico.txt")));
    const DataFilesState before = filesIn(folder.path());
    const ImportPlan plan = planImport(edition(), before);
    // The series file is written last, so every other changed file has already been replaced when
    // that write fails.
    QCOMPARE(plan.changedFiles().constLast(), "QuorvelHistorico.txt");

    const QString reason = applyImport(plan, folder.path());
    // Only the prefix is fixed, because the rest carries the system's reason. The whole reason is
    // printed if the check fails.
    QVERIFY2(reason.startsWith("não foi possível gravar QuorvelHistorico.txt: "),
             qPrintable(reason));
    // Every file written before the failure holds its old bytes again.
    QCOMPARE(filesIn(folder.path()), before);
    // A rolled-back import leaves nothing to undo.
    QVERIFY(!canUndoImport(folder.path()));
}

void TestImportApply::undoKeepsFilesChangedAfterTheUpdate()
{
    QTemporaryDir folder;
    putFiles(folder.path(), startingFiles());
    // The update is planned and applied in one step, from the starting files.
    QCOMPARE(applyImport(planImport(edition(), startingFiles()), folder.path()), QString());
    // A figure typed after the update: undoing would lose it.
    const QByteArray edited = "\"Bahia\",\"600\"\r\n";
    QVERIFY(writeBytes(folder.filePath("Quorvelhomicidios.txt"), edited));
    const DataFilesState before = filesIn(folder.path());

    // Undo compares each file with what the update wrote. On any difference it refuses and leaves
    // every file as it is.
    QCOMPARE(undoLastImport(folder.path()),
             "o arquivo Quorvelhomicidios.txt mudou depois da atualização; nada foi desfeito");
    QCOMPARE(filesIn(folder.path()), before);
}

// Columns for runYearbookImport: whether the reading has an edition; whether a folder to apply to
// is given; the exit status; the last line of standard output; the start of standard error; and
// whether the folder's files change.
void TestImportApply::commandLineRun_data()
{
    QTest::addColumn<bool>("isYearbook");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("lastOut");
    QTest::addColumn<QString>("err");
    QTest::addColumn<bool>("changed");

    QTest::newRow("preview only") << true << false << 0
                                  << "Nada foi gravado: use --aplicar para atualizar os arquivos."
                                  << "" << false;
    // FOLDER is replaced by the temporary folder's path before the comparison.
    QTest::newRow("applied") << true << true << 0 << "Arquivos atualizados em FOLDER."
                             << "" << true;
    // Exit status 1 when a write fails. The message goes on with the system's reason, so only its
    // start is compared.
    QTest::newRow("a data file that cannot be written")
        << true << true << 1 << ""
        << "quorvel-counter: Nada foi atualizado: não foi possível "
           "gravar QuorvelHistorico.txt: "
        << false;
    // Exit status 2 when the reading holds an error instead of an edition. Standard error carries
    // that error, ending in a newline.
    QTest::newRow("not a yearbook")
        << false << true << 2 << ""
        << "quorvel-counter: o arquivo não é uma planilha (.xlsx) nem uma tabela (.csv)\n"
        << false;
}

void TestImportApply::commandLineRun()
{
    QFETCH(bool, isYearbook);
    QFETCH(bool, apply);
    QFETCH(QString, lastOut);
    QTemporaryDir folder;
    putFiles(folder.path(), startingFiles());
    // A link to a file of the system's, which takes no new version even from root.
    if (QByteArray(QTest::currentDataTag()).startsWith("a data file"))
        QVERIFY(QFile::link("/proc/version", folder.filePath("QuorvelHistorico.txt")));
    const DataFilesState before = filesIn(folder.path());
    // The reading carries either an edition or an error text, never both here.
    YearbookReading reading;
    if (isYearbook)
        reading.edition = edition();
    else
        reading.error = "o arquivo não é uma planilha (.xlsx) nem uma tabela (.csv)";

    // An empty folder path asks for the preview only.
    const ImportRun run =
        runYearbookImport(reading, readDataFiles(folder.path()), apply ? folder.path() : QString());
    QFETCH(QString, err);
    QTEST(run.exitStatus, "status");
    // An empty expected error means standard error must be empty. Otherwise only its start is
    // compared.
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    if (!lastOut.isEmpty()) {
        // Empty lines are dropped, so the last element is the final printed line. If there is no
        // output, value() gives an empty string and the comparison fails.
        const QStringList out = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(out.value(out.size() - 1), lastOut.replace("FOLDER", folder.path()));
    }
    // The preview is printed in every yearbook row, even when the write then fails.
    if (isYearbook)
        QVERIFY(run.out.contains("  Estupros na Bahia: nova, 5.323 (2024)\n"));
    // The boolean result of the before/after comparison is checked against the row's changed
    // column.
    QTEST(filesIn(folder.path()) != before, "changed");
}

QTEST_GUILESS_MAIN(TestImportApply)
#include "tst_importapply.moc"
