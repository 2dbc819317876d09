/*
 * Drives DistributionModel through the DistributionEditor helper, which feeds it a
 * QuorvelDistribuicao.txt built from given bytes, types a name and values at a slider position,
 * and records sound cues and a message timer. pressButton 0 checks the table, 1 clears it, 2 saves
 * and 3 hands the pattern over. The cases below show six slider positions, 0 to 5, giving 1, 2, 3,
 * 4, 6 and 12 intervals, whose shares are spread over twelve two-hour chart bands. Saving rewrites
 * the file with CRLF, quoted lines in the file's own encoding, replacing the last line of the same
 * exact name or appending one. A refused or failed save leaves the bytes on disk, the stored rows
 * and the list as they were.
 */
#include "distribution/distributionmodel.h"

#include "distributioneditor.h"
#include "patternfiles.h"
#include "sound/soundcues.h"
#include "soundrecorder.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using Bars = std::array<double, 12>;
// Lets Bars be used as a QTest data column.
Q_DECLARE_METATYPE(Bars)

namespace {
// Two intervals: each half of the day's share spread over its six two-hour bands.
Bars halves(double first, double second)
{
    // Each interval of a two-interval pattern covers six bands: halves(33.33, 66.67) gives 5.555
    // in bands 0 to 5 and about 11.11 in bands 6 to 11.
    Bars bars{};
    for (int b = 0; b < 6; ++b) {
        bars[b] = first / 6;
        bars[b + 6] = second / 6;
    }
    return bars;
}
} // namespace

namespace {

// Status texts are compared exactly, so these must match the model's strings character for
// character.
const QString kNew = QStringLiteral("Alerta: Implantando um Padrão novo");
const QString kUpdate = QStringLiteral("Alerta: Atualizando um Padrão já existente");
const QString kWriteError = QStringLiteral("Erro na gravação do arquivo QuorvelDistribuicao.txt");
const QString kRefused = QStringLiteral("Existem erros na tabela editada. Gravação Cancelada");

using Editor = DistributionEditor;

} // namespace

class tst_DistributionModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadKeepsListAndTableAligned();
    void save_data();
    void save();
    void saveShowsValuesAsReadBack();
    void saveRefusedByTheCheck();
    void saveRefusesName_data();
    void saveRefusesName();
    void failedSaveKeepsFileAndTable();
    void interruptedSaveKeepsOldBytes();
    void unreadableFileIsNeverOverwritten();
    void manyPatternsRoundTrip();
    void listStaysWhenTheCatalogueIsRefreshed();
    void externalChangesAreTakenIn();
    void checkTable_data();
    void checkTable();
    void selectingSameIndexLoadsAgain();
    void selectLoadsLayoutFromValueCount_data();
    void selectLoadsLayoutFromValueCount();
    void selectOutOfRangeClearsSelection();
    void refreshKeepsEditor();
    void layoutKeepsHiddenTextsUntilConfirmed();
    void quantityKeys_data();
    void quantityKeys();
    void messageTimerClearsMessageAndMarks();
    void clickClearsMark();
    void clearButtonAndClearCells();
    void handOver_data();
    void handOver();
    void handOverRunsTheCheck_data();
    void handOverRunsTheCheck();
    void saveNoticeNamesFolder_data();
    void saveNoticeNamesFolder();
};

void tst_DistributionModel::initTestCase()
{
    // Percentages are formatted in this locale, hence "9,09" with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void tst_DistributionModel::loadKeepsListAndTableAligned()
{
    Editor editor(readBytes(QUORVEL_TEST_DATA "/distribuicao_manual.txt"));
    DistributionModel &model = *editor.model;
    const QStringList names{"Roubos", "Furtos", "Estupros",     "Latrocinios",
                            "Doze",   "Quinze", "Vazio no meio"};
    QCOMPARE(model.patternNames(), names);
    QCOMPARE(model.patternCount(), 7);
    QCOMPARE(model.storedPatterns().size(), 7);
    // Row i of storedPatterns starts with the name at list index i, so the list and the table stay
    // aligned.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(model.storedPatterns()[i][0], model.patternName(i));
    // A load selects nothing.
    QCOMPARE(model.currentIndex(), -1);
    QCOMPARE(model.currentText(), QString());

    model.selectPattern(1);
    QCOMPARE(model.currentText(), QStringLiteral("Furtos"));
    QCOMPARE(model.crimeName(), QStringLiteral("Furtos"));
    // Furtos has three values, so the slider goes to position 2; 1, 7 and 3 out of 11 give 9,09,
    // 63,64 and 27,27.
    QCOMPARE(model.sliderPosition(), 2);
    QCOMPARE(editor.cells(3), (QStringList{"1", "7", "3"}));
    QCOMPARE(editor.percentages(3), (QStringList{"9,09", "63,64", "27,27"}));
    QCOMPARE(model.lastCheckFailed(), false);
}

void tst_DistributionModel::save_data()
{
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("selected");

    const QByteArray abc = "\"A\",\"1\"\r\n\"B\",\"2\"\r\n\"C\",\"3\"\r\n";
    // B is not in the file: it is appended, announced as new, and selected at index 1.
    QTest::newRow("append") << QByteArray("\"A\",\"1\"\r\n") << "B" << 1 << QStringList{"3", "4"}
                            << QByteArray("\"A\",\"1\"\r\n\"B\",\"3\",\"4\"\r\n") << kNew << 1;
    // An existing B is rewritten in its own place between A and C, with the new number of values.
    QTest::newRow("update in place")
        << abc << "B" << 3 << QStringList{"10", "25", "40", "25"}
        << QByteArray("\"A\",\"1\"\r\n\"B\",\"10\",\"25\",\"40\",\"25\"\r\n\"C\",\"3\"\r\n")
        << kUpdate << 1;
    // Of two lines named B, the last one at index 2 is replaced and the first is left alone.
    QTest::newRow("last of duplicates")
        << QByteArray("\"B\",\"1\"\r\n\"X\",\"2\"\r\n\"B\",\"3\"\r\n") << "B" << 0
        << QStringList{"9"} << QByteArray("\"B\",\"1\"\r\n\"X\",\"2\"\r\n\"B\",\"9\"\r\n")
        << kUpdate << 2;
    // Name matching is case-sensitive, so "roubos" is a new pattern.
    QTest::newRow("names compared exactly")
        << QByteArray("\"Roubos\",\"1\"\r\n") << "roubos" << 0 << QStringList{"2"}
        << QByteArray("\"Roubos\",\"1\"\r\n\"roubos\",\"2\"\r\n") << kNew << 1;
    QTest::newRow("trailing space is another name")
        << QByteArray("\"Roubos\",\"1\"\r\n") << "Roubos " << 0 << QStringList{"2"}
        << QByteArray("\"Roubos\",\"1\"\r\n\"Roubos \",\"2\"\r\n") << kNew << 1;
    // Position 1 shows two intervals, so only the first two of the six typed values are written.
    QTest::newRow("hidden rows not saved")
        << QByteArray() << "Roubos" << 1 << QStringList{"1", "2", "3", "4", "5", "6"}
        << QByteArray("\"Roubos\",\"1\",\"2\"\r\n") << kNew << 0;
    QTest::newRow("twelve") << QByteArray() << "Doze" << 5
                            << QStringList{"1", "2", "3", "4",  "5",  "6",
                                           "7", "8", "9", "10", "11", "12"}
                            << QByteArray("\"Doze\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\","
                                          "\"8\",\"9\",\"10\",\"11\",\"12\"\r\n")
                            << kNew << 0;
    // The spaced, LF-ended A line is rewritten with 007 as 7, the well-formed C line keeps its
    // bytes including 007, the name-only line is dropped, and B lands at index 2.
    QTest::newRow("hand-edited lines normalised, last 007 kept")
        << QByteArray("  \"A\" , \"007\",  \"2\"\n\"C\",\"3\",\"007\"\r\n\"so o nome\"\n") << "B"
        << 0 << QStringList{"5"}
        << QByteArray("\"A\",\"7\",\"2\"\r\n\"C\",\"3\",\"007\"\r\n\"B\",\"5\"\r\n") << kNew << 2;
    // A line with 13 values comes back with its first 12.
    QTest::newRow("13 values lose the spare")
        << QByteArray("\"T\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\","
                      "\"12\",\"13\"\r\n")
        << "B" << 0 << QStringList{"5"}
        << QByteArray("\"T\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\","
                      "\"12\"\r\n\"B\",\"5\"\r\n")
        << kNew << 1;
    // The file is in windows-1252, so the new name is appended in that encoding.
    QTest::newRow("windows-1252 stays")
        << readBytes(QUORVEL_TEST_DATA "/distribuicao_1252.txt") << "Latrocínio" << 0
        << QStringList{"1"}
        << readBytes(QUORVEL_TEST_DATA "/distribuicao_1252.txt") + "\"Latroc\xEDnio\",\"1\"\r\n"
        << kNew << 2;
    const QByteArray utf8 = readBytes(QUORVEL_TEST_DATA "/distribuicao_utf8.txt");
    QTest::newRow("utf-8 stays") << utf8 << "Ωmega" << 0 << QStringList{"1"}
                                 << utf8 + QStringLiteral("\"Ωmega\",\"1\"\r\n").toUtf8() << kNew
                                 << 2;
    // A leading UTF-8 byte-order mark makes the file UTF-8, and the mark is kept.
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xEF\xBB\xBF\"A\",\"1\"\r\n") << "São" << 0 << QStringList{"1"}
        << QByteArray("\xEF\xBB\xBF\"A\",\"1\"\r\n\"S\xC3\xA3o\",\"1\"\r\n") << kNew << 1;
    // A file of plain ASCII is treated as windows-1252 when the new name needs more than ASCII.
    QTest::newRow("plain ascii file gets windows-1252")
        << QByteArray("\"A\",\"1\"\r\n") << "São" << 0 << QStringList{"1"}
        << QByteArray("\"A\",\"1\"\r\n\"S\xE3o\",\"1\"\r\n") << kNew << 1;
}

void tst_DistributionModel::save()
{
    QFETCH(QByteArray, initial);
    QFETCH(QString, name);
    QFETCH(int, position);
    QFETCH(QStringList, values);
    QFETCH(QByteArray, expected);
    QFETCH(QString, status);
    QFETCH(int, selected);

    Editor editor(initial);
    editor.type(name, position, values);
    editor.model->pressButton(2);

    QCOMPARE(editor.bytes(), expected);
    QCOMPARE(editor.model->statusText(), status);
    // A save message starts the timer that later clears it.
    QVERIFY(editor.messageTimer.isActive());
    QCOMPARE(editor.sound.count(Cue::Happy), 1);
    QVERIFY(!editor.sound.contains(Cue::Abaixo));
    QCOMPARE(editor.model->currentIndex(), selected);
    QCOMPARE(editor.model->currentText(), name);
    QCOMPARE(editor.model->crimeName(), name);
    QCOMPARE(editor.model->patternCount(), editor.model->storedPatterns().size());

    // What was saved is found again after a restart.
    editor.load();
    QCOMPARE(editor.model->patternName(selected), name);
}

void tst_DistributionModel::saveShowsValuesAsReadBack()
{
    Editor editor;
    editor.type("A", 2, {"007", "010", "007"});
    editor.model->pressButton(2);
    // The file keeps the typed text, while the cells show the values as read back: leading zeros
    // dropped except in the last field, the same rule as "last 007 kept".
    QCOMPARE(editor.bytes(), QByteArray("\"A\",\"007\",\"010\",\"007\"\r\n"));
    // The percentages are 7, 10 and 7 out of 24.
    QCOMPARE(editor.cells(3), (QStringList{"7", "10", "007"}));
    QCOMPARE(editor.percentages(3), (QStringList{"29,17", "41,67", "29,17"}));
}

void tst_DistributionModel::saveRefusedByTheCheck()
{
    const QByteArray initial = "\"A\",\"1\"\r\n";
    Editor editor(initial);
    QSignalSpy message(editor.model.get(), &DistributionModel::messageRequested);
    editor.type("B", 1, {"1", "x"});
    // savePattern, called directly, runs the check first; the "x" stops it with one
    // messageRequested and no write.
    editor.model->savePattern();
    QCOMPARE(editor.model->lastCheckFailed(), true);
    QCOMPARE(message.size(), 1);
    QCOMPARE(message.at(0).at(0).toString(), kRefused);
    QCOMPARE(editor.bytes(), initial);
    QVERIFY(!editor.sound.contains(Cue::Happy));
    QCOMPARE(editor.model->storedPatterns().size(), 1);
}

void tst_DistributionModel::saveRefusesName_data()
{
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<QString>("name");
    QTest::addRow("comma") << QByteArray("\"A\",\"1\"\r\n") << "Roubos, Furtos";
    QTest::addRow("quote") << QByteArray("\"A\",\"1\"\r\n") << "Roubos \"leves\"";
    // This windows-1252 file cannot hold the name, so it is refused; the same name is accepted in
    // the UTF-8 file of "utf-8 stays".
    QTest::addRow("not in windows-1252")
        << readBytes(QUORVEL_TEST_DATA "/distribuicao_1252.txt") << "Ωmega";
    // An empty file is written as windows-1252, so that name is refused there too.
    QTest::addRow("new file is windows-1252") << QByteArray() << "Ωmega";
}

void tst_DistributionModel::saveRefusesName()
{
    QFETCH(QByteArray, initial);
    QFETCH(QString, name);
    Editor editor(initial);
    editor.type(name, 0, {"5"});
    editor.model->pressButton(2);
    QCOMPARE(editor.bytes(), initial);
    QVERIFY(editor.model->statusText().startsWith("Erro: O tipo de delito"));
    QVERIFY(editor.model->nameMarked());
    QVERIFY(editor.sound.contains(Cue::Abaixo));
    QVERIFY(!editor.sound.contains(Cue::Happy));
    QVERIFY(editor.messageTimer.isActive());
}

void tst_DistributionModel::failedSaveKeepsFileAndTable()
{
    // The file's directory cannot exist: its parent is a regular file.
    Editor editor;
    // The parent path is a regular file, so no directory can be made for the pattern file.
    const QString blocked = editor.dir.filePath("arquivo/QuorvelDistribuicao.txt");
    QVERIFY(writeBytes(editor.dir.filePath("arquivo"), "x"));
    editor.load(blocked);
    QCOMPARE(editor.model->patternCount(), 0);
    editor.type("Roubos", 0, {"5"});
    editor.model->pressButton(2);
    QCOMPARE(editor.model->statusText(), kWriteError);
    QVERIFY(editor.sound.contains(Cue::Abaixo));
    QVERIFY(!editor.sound.contains(Cue::Happy));
    QVERIFY(editor.model->storedPatterns().isEmpty());
    QCOMPARE(editor.model->patternCount(), 0);
    // The blocking file keeps its single byte.
    QCOMPARE(readBytes(editor.dir.filePath("arquivo")), QByteArray("x"));
}

void tst_DistributionModel::interruptedSaveKeepsOldBytes()
{
    // Cut the write short with the file-size limit, which binds root too.
    const QByteArray initial = manyPatterns(3);
    Editor editor(initial);
    editor.type("Novo", 0, {"5"});

    // Lowering RLIMIT_FSIZE below the old file's size stops the rewrite partway, so the save must
    // fail without damaging the file.
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // SIGXFSZ is ignored so that the oversized write returns an error instead of ending the
    // process; the handler and the limit are restored right after the save.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = initial.size() / 2;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    editor.model->pressButton(2);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(editor.bytes(), initial);
    QCOMPARE(editor.model->statusText(), kWriteError);
    QVERIFY(!editor.sound.contains(Cue::Happy));
    QCOMPARE(editor.model->storedPatterns().size(), 3); // no row for the unsaved pattern
    QCOMPARE(editor.model->patternCount(), 3);
    // Only the pattern file remains in the folder after the failed save.
    QCOMPARE(QDir(editor.dir.path()).entryList(QDir::Files),
             QStringList{"QuorvelDistribuicao.txt"});
}

void tst_DistributionModel::unreadableFileIsNeverOverwritten()
{
    Editor editor(QByteArray(), false);
    // The path must be free for mkdir to succeed, so the pattern file's name now belongs to a
    // directory that cannot be read as patterns.
    QVERIFY(QDir(editor.dir.path()).mkdir("QuorvelDistribuicao.txt"));
    // This file inside that directory must survive the save attempt.
    QVERIFY(writeBytes(editor.path() + "/dentro.txt", "guardado"));
    editor.load();
    QCOMPARE(editor.model->patternCount(), 0);
    QCOMPARE(editor.model->statusText(), QString()); // no message at load
    editor.type("Roubos", 0, {"5"});
    editor.model->pressButton(2);
    QCOMPARE(editor.model->statusText(), kWriteError);
    QCOMPARE(readBytes(editor.path() + "/dentro.txt"), QByteArray("guardado"));
}

void tst_DistributionModel::manyPatternsRoundTrip()
{
    const QByteArray initial = manyPatterns(150);
    Editor editor(initial);
    QCOMPARE(editor.model->patternCount(), 150);

    editor.type("Novo", 0, {"5"});
    editor.model->pressButton(2);
    // The new pattern is appended as the 151st line, at index 150.
    QCOMPARE(editor.bytes(), initial + "\"Novo\",\"5\"\r\n");
    QCOMPARE(editor.model->currentIndex(), 150);
    QCOMPARE(editor.model->statusText(), kNew);

    editor.type("Padrao 120", 0, {"9"});
    editor.model->pressButton(2);
    QByteArray expected = initial + "\"Novo\",\"5\"\r\n";
    // manyPatterns writes pattern 120 with the values 120 and 121; the update replaces that line
    // in place.
    expected.replace("\"Padrao 120\",\"120\",\"121\"", "\"Padrao 120\",\"9\"");
    QCOMPARE(editor.bytes(), expected);
    QCOMPARE(editor.model->currentIndex(), 120);
    QCOMPARE(editor.model->patternCount(), 151);
}

void tst_DistributionModel::externalChangesAreTakenIn()
{
    Editor editor("\"A\",\"1\"\r\n");
    // Someone edits the file while the editor is open ("Edita Padrão").
    QVERIFY(writeBytes(editor.path(), "\"A\",\"1\"\r\n\"Z\",\"5\"\r\n"));
    editor.type("B", 0, {"2"});
    editor.model->pressButton(2);
    QCOMPARE(editor.bytes(), QByteArray("\"A\",\"1\"\r\n\"Z\",\"5\"\r\n\"B\",\"2\"\r\n"));
    QCOMPARE(editor.model->currentIndex(), 2);
}

void tst_DistributionModel::checkTable_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("erro");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("marked"); // -2 Tipo, -1 nothing, else the cell
    QTest::addColumn<QStringList>("percentages");
    QTest::addColumn<Bars>("bars");

    // The empty name is reported before the faulty cells, and nothing is computed: no percentages
    // and all bars zero.
    QTest::newRow("empty Tipo first")
        << "" << 3 << QStringList{"1", "", "x"} << 1 << "Erro: Especifique um tipo de delito" << -2
        << QStringList{"", "", "", ""} << Bars{};
    QTest::newRow("first faulty row named")
        << "R" << 3 << QStringList{"1", "2", "", "x"} << 1
        << QStringLiteral("Erro: Dados não numéricos no intervalo %1").arg(3) << 2
        << QStringList{"", "", "", ""} << Bars{};
    // A cell must be wholly digits: "12a" and " 12" are both refused.
    QTest::newRow("12a") << "R" << 0 << QStringList{"12a"} << 1
                         << "Erro: Dados não numéricos no intervalo 1" << 0 << QStringList{""}
                         << Bars{};
    QTest::newRow("space before 12")
        << "R" << 1 << QStringList{"3", " 12"} << 1 << "Erro: Dados não numéricos no intervalo 2"
        << 1 << QStringList{"", ""} << Bars{};
    // Three intervals of four bands each: 25, 25 and 50 percent give 6,25 per band for the first
    // eight bands and 12,5 for the last four.
    QTest::newRow("1 1 2") << "R" << 2 << QStringList{"1", "1", "2"} << 0 << "" << -1
                           << QStringList{"25,00", "25,00", "50,00"}
                           << Bars{6.25, 6.25, 6.25, 6.25, 6.25, 6.25,
                                   6.25, 6.25, 12.5, 12.5, 12.5, 12.5};
    // The bars come from the rounded percentages: 33,33 / 6, which differs from a third of 100 / 6
    // by more than the 1e-9 tolerance.
    QTest::newRow("1 2") << "R" << 1 << QStringList{"1", "2"} << 0 << "" << -1
                         << QStringList{"33,33", "66,67"} << halves(33.33, 66.67);
    // One interval covers all twelve bands: 100 / 12 per band, the same as halves(50, 50).
    QTest::newRow("one interval") << "R" << 0 << QStringList{"37"} << 0 << "" << -1
                                  << QStringList{"100,00"} << halves(50, 50);
    // At position 1, the "abc" and empty cells past the two intervals are not checked.
    QTest::newRow("rows beyond the count ignored")
        << "R" << 1 << QStringList{"1", "3", "abc", ""} << 0 << "" << -1
        << QStringList{"25,00", "75,00", "", ""} << halves(25, 75);
    // All zeros pass this check but leave the percentages empty and the bars at zero; hand-over
    // refuses the same table.
    QTest::newRow("all zero: no percentages")
        << "R" << 1 << QStringList{"0", "0"} << 0 << "" << -1 << QStringList{"", ""} << Bars{};
    QTest::newRow("beyond single precision")
        << "R" << 1 << QStringList{"16777217", "16777217"} << 0 << "" << -1
        << QStringList{"50,00", "50,00"} << halves(50, 50);
}

void tst_DistributionModel::checkTable()
{
    QFETCH(QString, tipo);
    QFETCH(int, position);
    QFETCH(QStringList, values);
    QFETCH(int, erro);
    QFETCH(QString, status);
    QFETCH(int, marked);
    QFETCH(QStringList, percentages);
    QFETCH(Bars, bars);

    Editor editor;
    editor.type(tipo, position, values);
    editor.model->pressButton(0);
    QCOMPARE(int(editor.model->lastCheckFailed()), erro);
    QCOMPARE(editor.model->statusText(), status);
    QCOMPARE(editor.sound.contains(Cue::Abaixo), erro == 1);
    QCOMPARE(editor.model->nameMarked(), marked == -2);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(editor.model->quantityMarked(i), i == marked);
    QCOMPARE(editor.percentages(int(percentages.size())), percentages);
    for (int b = 0; b < 12; ++b)
        QVERIFY2(qAbs(editor.model->chartValues()[b] - bars[b]) < 1e-9,
                 qPrintable(QString::number(b)));
    QCOMPARE(editor.messageTimer.isActive(), true); // on since load, and after a message
}

void tst_DistributionModel::selectingSameIndexLoadsAgain()
{
    Editor editor("\"A\",\"1\",\"3\"\r\n\"B\",\"2\"\r\n");
    QSignalSpy chart(editor.model.get(), &DistributionModel::chartChanged);
    editor.model->selectPattern(0);
    editor.model->setQuantityText(0, "99");
    editor.model->setCrimeName("outro");
    editor.model->selectPattern(0);
    QCOMPARE(editor.model->crimeName(), QStringLiteral("A"));
    QCOMPARE(editor.cells(2), (QStringList{"1", "3"}));
    QCOMPARE(editor.percentages(2), (QStringList{"25,00", "75,00"}));
    // Choosing the same index again reloads it, dropping the typed "99" and the name, and the
    // chart is redrawn each time.
    QCOMPARE(chart.size(), 2);
}

void tst_DistributionModel::selectLoadsLayoutFromValueCount_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("erro");
    QTest::addColumn<QString>("status");
    // Five values lead to the 6-interval layout, so row 6 is empty and the check run at selection
    // marks it.
    QTest::newRow("5 values show 6 rows, interval 6 empty")
        << QByteArray("\"C\",\"1\",\"2\",\"3\",\"4\",\"5\"") << 4 << 1
        << "Erro: Dados não numéricos no intervalo 6";
    QTest::newRow("12 values") << QByteArray("\"C\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\","
                                             "\"8\",\"9\",\"10\",\"11\",\"12\"")
                               << 5 << 0 << "";
    // Counts without a layout leave the slider where it was (at 4 intervals here).
    const QByteArray eight = "\"C\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\"";
    // Eight is not an interval count, so the slider stays at 3, where "Quatro" left it.
    QTest::newRow("8 values") << eight << 3 << 0 << "";
    QTest::newRow("no values") << QByteArray("\"C\",") << 3 << 1
                               << "Erro: Dados não numéricos no intervalo 1";
}

void tst_DistributionModel::selectLoadsLayoutFromValueCount()
{
    QFETCH(QByteArray, line);
    QFETCH(int, position);
    QFETCH(int, erro);
    QFETCH(QString, status);
    Editor editor(
        "\"Doze\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\",\"12\""
        "\r\n\"Quatro\",\"1\",\"2\",\"3\",\"4\"\r\n" +
        line + "\r\n");
    editor.model->selectPattern(0);
    editor.model->selectPattern(1); // 4 after 12: cells 4..11 empty and hidden
    QCOMPARE(editor.model->sliderPosition(), 3);
    for (int i = 4; i < 12; ++i) {
        QVERIFY(editor.model->quantityText(i).isEmpty());
        QVERIFY(!editor.model->rowVisible(i));
    }
    // Clearing the cues makes only the check run by this selection count.
    editor.sound.clear();
    editor.model->selectPattern(2);
    QCOMPARE(editor.model->sliderPosition(), position);
    const int count = editor.model->intervalCount();
    for (int row = 0; row < 12; ++row)
        QCOMPARE(editor.model->rowVisible(row), row < count);
    // Each interval has a start and an end caption, so the last of 2 * count captions is the day's
    // end.
    QCOMPARE(editor.model->intervalCaption(2 * count - 1), QStringLiteral("23:59"));
    QCOMPARE(int(editor.model->lastCheckFailed()), erro);
    QCOMPARE(editor.model->statusText(), status);
    QCOMPARE(editor.sound.contains(Cue::Abaixo), erro == 1);
    if (erro == 1)
        QVERIFY(editor.model->quantityMarked(status.back().digitValue() - 1));
}

void tst_DistributionModel::selectOutOfRangeClearsSelection()
{
    Editor editor("\"A\",\"1\"\r\n");
    editor.model->selectPattern(0);
    // An index past the list clears the selection and loads nothing, so the editor keeps A's name.
    editor.model->selectPattern(5);
    QCOMPARE(editor.model->currentIndex(), -1);
    QCOMPARE(editor.model->currentText(), QString());
    QCOMPARE(editor.model->crimeName(), QStringLiteral("A")); // nothing loaded
}

void tst_DistributionModel::refreshKeepsEditor()
{
    Editor editor("\"A\",\"1\",\"2\"\r\n");
    editor.model->selectPattern(0);
    QVERIFY(writeBytes(editor.path(), "\"X\",\"7\"\r\n\"Y\",\"8\"\r\n"));
    // reloadPatterns replaces the list and clears the selection, but leaves the name, slider and
    // cells as they were.
    editor.model->reloadPatterns();
    QCOMPARE(editor.model->patternNames(), (QStringList{"X", "Y"}));
    QCOMPARE(editor.model->currentIndex(), -1);
    QCOMPARE(editor.model->crimeName(), QStringLiteral("A"));
    QCOMPARE(editor.model->sliderPosition(), 1);
    QCOMPARE(editor.cells(2), (QStringList{"1", "2"}));
    QCOMPARE(editor.percentages(2), (QStringList{"33,33", "66,67"}));
}

void tst_DistributionModel::layoutKeepsHiddenTextsUntilConfirmed()
{
    Editor editor;
    DistributionModel &model = *editor.model;
    // A fresh editor shows one interval, 00:00 to 23:59, so only row 0 is visible.
    QCOMPARE(model.sliderPosition(), 0);
    QCOMPARE(model.intervalCaption(0), QStringLiteral("00:00"));
    QCOMPARE(model.intervalCaption(1), QStringLiteral("23:59"));
    QVERIFY(model.rowVisible(0));
    QVERIFY(!model.rowVisible(1));

    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QString::number(i);
    editor.type("R", 5, twelve);
    model.checkTable();
    // Position 3 gives four intervals, so caption 7 ends the day; row 11 is hidden yet keeps its
    // "12" and a share.
    model.chooseIntervalMark(3);
    QCOMPARE(model.sliderPosition(), 3);
    QCOMPARE(model.intervalCaption(7), QStringLiteral("23:59"));
    QVERIFY(!model.rowVisible(4));
    QCOMPARE(model.quantityText(11), QStringLiteral("12"));
    QVERIFY(model.share(11));

    model.chooseIntervalMark(3); // same position: laid out again, nothing changes
    QCOMPARE(model.sliderPosition(), 3);
    // Going back to twelve intervals shows the kept texts again.
    model.setSliderPosition(5);
    QVERIFY(model.rowVisible(11));
    QCOMPARE(model.quantityText(11), QStringLiteral("12"));

    model.setSliderPosition(3);
    // dropHiddenRows is the step that empties the hidden rows' texts and shares.
    model.dropHiddenRows();
    QCOMPARE(model.quantityText(3), QStringLiteral("4"));
    for (int i = 4; i < 12; ++i) {
        QVERIFY(model.quantityText(i).isEmpty());
        QVERIFY(!model.share(i));
    }
}

void tst_DistributionModel::quantityKeys_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("text"); // the cell's text after the rule, before the key
    QTest::addColumn<bool>("abaixo");
    QTest::addColumn<QString>("status");
    const QString digitsOnly = QStringLiteral("Erro: Apenas dados numéricos neste campo");
    // Keys are numeric codes: 40 down, 13 enter and 38 up move focus; past either end the result
    // is -1 with the Abaixo cue.
    QTest::newRow("down moves") << 3 << 1 << 40 << 2 << "12" << false << "";
    QTest::newRow("enter moves") << 3 << 0 << 13 << 1 << "12" << false << "";
    QTest::newRow("down in last row") << 3 << 3 << 40 << -1 << "12" << true << "";
    QTest::newRow("enter in only row") << 0 << 0 << 13 << -1 << "12" << true << "";
    QTest::newRow("up moves") << 3 << 2 << 38 << 1 << "12" << false << "";
    QTest::newRow("up in first row") << 3 << 0 << 38 << -1 << "12" << true << "";
    // Escape empties the cell without a cue; a digit leaves "12", since the key itself is not
    // applied here.
    QTest::newRow("escape empties") << 3 << 1 << 27 << -1 << "" << false << "";
    QTest::newRow("digit") << 3 << 1 << int('7') << -1 << "12" << false << "";
    // Any key other than a digit or the handled ones empties the cell, sounds Abaixo and sets the
    // digits-only message.
    QTest::newRow("letter") << 3 << 1 << int('A') << -1 << "" << true << digitsOnly;
    QTest::newRow("backspace") << 3 << 1 << 8 << -1 << "" << true << digitsOnly;
    QTest::newRow("keypad 5") << 3 << 1 << 101 << -1 << "" << true << digitsOnly;
    QTest::newRow("shift") << 3 << 1 << 16 << -1 << "" << true << digitsOnly;
}

void tst_DistributionModel::quantityKeys()
{
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(int, key);
    QFETCH(int, focus);
    QFETCH(QString, text);
    QFETCH(bool, abaixo);
    QFETCH(QString, status);
    Editor editor;
    editor.model->setSliderPosition(position);
    editor.model->setQuantityText(index, "12");
    // The returned value is the row to focus next, or -1 when focus stays.
    QCOMPARE(editor.model->quantityKeyPressed(index, key), focus);
    QCOMPARE(editor.model->quantityText(index), text);
    QCOMPARE(editor.sound.contains(Cue::Abaixo), abaixo);
    QCOMPARE(editor.model->statusText(), status);
}

void tst_DistributionModel::messageTimerClearsMessageAndMarks()
{
    Editor editor;
    QVERIFY(editor.messageTimer.isActive()); // on from the load
    QCOMPARE(editor.messageTimer.interval(), 3000);
    editor.type("R", 1, {"1", "x"});
    editor.model->checkTable();
    QVERIFY(editor.model->quantityMarked(1));
    editor.model->setCrimeName("");
    editor.model->checkTable();
    QVERIFY(editor.model->nameMarked());
    QVERIFY(!editor.model->statusText().isEmpty());

    // The test calls clearRefusal directly instead of waiting 3000 ms: it empties the status and
    // clears both marks.
    editor.model->clearRefusal();
    QCOMPARE(editor.model->statusText(), QString());
    QVERIFY(!editor.model->nameMarked());
    QVERIFY(!editor.model->quantityMarked(1));
}

void tst_DistributionModel::clickClearsMark()
{
    Editor editor;
    editor.type("R", 1, {"", "x"});
    editor.model->checkTable();
    QVERIFY(editor.model->quantityMarked(0));
    editor.model->quantityClicked(1);
    // A click on another cell leaves the mark; only a click on the marked cell clears it.
    QVERIFY(editor.model->quantityMarked(0));
    editor.model->quantityClicked(0);
    QVERIFY(!editor.model->quantityMarked(0));
    editor.model->setCrimeName("");
    editor.model->checkTable();
    editor.model->nameClicked();
    QVERIFY(!editor.model->nameMarked());
}

void tst_DistributionModel::clearButtonAndClearCells()
{
    Editor editor("\"A\",\"1\",\"3\"\r\n");
    editor.model->selectPattern(0);
    // The clear button empties the name, cells and percentages, but keeps the slider, the
    // selection and the chart.
    editor.model->pressButton(1);
    QCOMPARE(editor.model->crimeName(), QString());
    QCOMPARE(editor.cells(2), (QStringList{"", ""}));
    QCOMPARE(editor.percentages(2), (QStringList{"", ""}));
    QCOMPARE(editor.model->sliderPosition(), 1);
    QCOMPARE(editor.model->currentIndex(), 0);
    // The chart is not touched: 25 % over the six bands of the first half of the day.
    QVERIFY(qAbs(editor.model->chartValues()[0] - 25.0 / 6) < 1e-9);

    editor.model->selectPattern(0);
    // clearCells has the same effect without the button.
    editor.model->clearCells();
    QCOMPARE(editor.model->crimeName(), QString());
    QCOMPARE(editor.cells(2), (QStringList{"", ""}));
    QCOMPARE(editor.model->sliderPosition(), 1);
    QCOMPARE(editor.model->currentIndex(), 0);
}

void tst_DistributionModel::handOver_data()
{
    QTest::addColumn<bool>("hooks");
    QTest::addColumn<bool>("counting");
    QTest::addColumn<bool>("monthly");
    QTest::addColumn<bool>("activated");
    QTest::addColumn<QString>("status");
    const QString running = QStringLiteral("Erro: Existe uma pesquisa em processamento - Encerre, "
                                           "e solicite novamente a distribuição");
    const QString missing = QStringLiteral("Erro: Informações insuficientes. Escolha uma "
                                           "Incidência ou digite um valor para ocorrência/mês");
    QTest::newRow("counting") << true << true << true << false << running;
    QTest::newRow("no monthly quantity") << true << false << false << false << missing;
    QTest::newRow("handed over") << true << false << true << true << "";
    // Without setActivation the model cannot learn of a monthly quantity, so it gives the same
    // refusal as a missing one.
    QTest::newRow("no main window yet") << false << false << false << false << missing;
}

void tst_DistributionModel::handOver()
{
    QFETCH(bool, hooks);
    QFETCH(bool, counting);
    QFETCH(bool, monthly);
    QFETCH(bool, activated);
    QFETCH(QString, status);
    Editor editor("\"A\",\"1\"\r\n");
    editor.model->selectPattern(0);
    editor.model->clearRefusal();
    int activations = 0;
    if (hooks) {
        // The three hooks answer whether a count is running, whether a monthly quantity exists,
        // and perform the hand-over.
        editor.model->setActivation([&] { return counting; }, [&] { return monthly; },
                                    [&] { ++activations; });
    }
    QSignalSpy hide(editor.model.get(), &DistributionModel::hideRequested);
    editor.model->pressButton(3);
    QCOMPARE(activations, activated ? 1 : 0);
    QCOMPARE(hide.size(), activated ? 1 : 0);
    QCOMPARE(editor.model->statusText(), status);
    QCOMPARE(editor.sound.contains(Cue::Abaixo), !activated);
    // Whether refused or not, the loaded single value stays at 100 percent.
    QCOMPARE(editor.model->share(0), 100.0); // handed over as it stood
}

void tst_DistributionModel::handOverRunsTheCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("percentages");
    const QString none;
    QTest::newRow("typed, never checked")
        << "B" << QStringList{"1", "3"} << none << QStringList{"25,00", "75,00"};
    QTest::newRow("a cell that is no number")
        << "B" << QStringList{"1", "x"} << "Erro: Dados não numéricos no intervalo 2"
        << QStringList{"50,00", "50,00"};
    QTest::newRow("an empty cell")
        << "B" << QStringList{"", "3"} << "Erro: Dados não numéricos no intervalo 1"
        << QStringList{"50,00", "50,00"};
    QTest::newRow("no name") << "" << QStringList{"1", "3"} << "Erro: Especifique um tipo de delito"
                             << QStringList{"50,00", "50,00"};
    // All zeros refuse the hand-over and empty the percentages, without setting lastCheckFailed.
    QTest::newRow("every quantity 0")
        << "B" << QStringList{"0", "0"}
        << "Erro: Todas as quantidades são 0 - não há distribuição para usar"
        << QStringList{"", ""};
}

void tst_DistributionModel::handOverRunsTheCheck()
{
    QFETCH(QString, name);
    QFETCH(QStringList, values);
    QFETCH(QString, status);
    QFETCH(QStringList, percentages);
    Editor editor("\"A\",\"1\",\"1\"\r\n");
    editor.model->selectPattern(0);
    editor.model->clearRefusal();
    QStringList handedOver;
    editor.model->setActivation([] { return false; }, [] { return true; },
                                [&] { handedOver = editor.percentages(2); });
    QSignalSpy hide(editor.model.get(), &DistributionModel::hideRequested);
    editor.type(name, 1, values);
    // Clearing the cues lets exactly one Abaixo mark each refusal.
    editor.sound.clear();

    editor.model->pressButton(3);
    const bool accepted = status.isEmpty();
    QCOMPARE(editor.model->statusText(), status);
    QCOMPARE(editor.percentages(2), percentages);
    QCOMPARE(handedOver, accepted ? percentages : QStringList());
    QCOMPARE(hide.size(), accepted ? 1 : 0);
    QCOMPARE(editor.sound.count(Cue::Abaixo), accepted ? 0 : 1);
    // lastCheckFailed is set only for the check's own errors, a bad cell or a missing name.
    QCOMPARE(editor.model->lastCheckFailed(),
             bool(status.startsWith("Erro: Dados") || status.startsWith("Erro: Especifique")));
}

void tst_DistributionModel::saveNoticeNamesFolder_data()
{
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("notice");
    QTest::newRow("new, beside the program") << true << "" << kNew;
    QTest::newRow("new, in the user's folder") << false << "" << kNew;
    QTest::newRow("update, in the user's folder") << false << "\"A\",\"2\"\r\n" << kUpdate;
}

void tst_DistributionModel::saveNoticeNamesFolder()
{
    QFETCH(bool, besideProgram);
    QFETCH(QString, initial);
    QFETCH(QString, notice);
    Editor editor(initial.toLatin1());
    QTemporaryDir program;
    // Without setProgramDirectory the editor's folder counts as the program's own, and the notice
    // names no folder.
    if (!besideProgram)
        editor.model->setProgramDirectory(program.path());
    editor.type("A", 0, {"5"});
    editor.model->pressButton(2);
    QCOMPARE(editor.bytes(), QByteArray("\"A\",\"5\"\r\n"));
    const QString folder = QDir::toNativeSeparators(editor.dir.path());
    // When the file is saved outside the program's folder, the notice ends with that folder in
    // native separators.
    QCOMPARE(editor.model->statusText(),
             besideProgram ? notice : notice + " (gravado em " + folder + ")");

    // A save that fails says so, whatever the folder.
    QVERIFY(QFile::remove(editor.path()));
    // A directory under the file's name makes the next save fail, and the error text has no folder
    // suffix.
    QVERIFY(QDir(editor.dir.path()).mkdir(DistributionFile::fileName()));
    editor.model->pressButton(2);
    QCOMPARE(editor.model->statusText(), kWriteError);
}

// The main window refreshes the catalogue it shares with the editor: the editor's list and
// the pattern it loads stay as the editor took them, until it reloads.
void tst_DistributionModel::listStaysWhenTheCatalogueIsRefreshed()
{
    Editor editor("\"A\",\"1\",\"3\"\r\n\"B\",\"5\"\r\n");
    DistributionModel &model = *editor.model;
    QVERIFY(writeBytes(editor.path(), "\"Outro\",\"2\",\"2\"\r\n\"A\",\"9\",\"9\",\"9\"\r\n"));
    // The shared catalogue sees the new file, with two patterns.
    QVERIFY(editor.catalog->refresh());
    QCOMPARE(editor.catalog->patterns.size(), 2);

    model.selectPattern(0);
    // The model's list and the pattern it loads still come from what it read before, until
    // reloadPatterns.
    QCOMPARE(model.patternNames(), (QStringList{"A", "B"}));
    QCOMPARE(model.crimeName(), QStringLiteral("A"));
    QCOMPARE(editor.cells(2), (QStringList{"1", "3"}));
    QCOMPARE(editor.percentages(2), (QStringList{"25,00", "75,00"}));

    model.reloadPatterns();
    QCOMPARE(model.patternNames(), (QStringList{"Outro", "A"}));
    model.selectPattern(1);
    // After reloading, "A" is at index 1, with three values of 9.
    QCOMPARE(editor.cells(3), (QStringList{"9", "9", "9"}));
}

QTEST_GUILESS_MAIN(tst_DistributionModel)
#include "tst_distributionmodel.moc"
