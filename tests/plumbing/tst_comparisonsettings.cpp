// The last comparison kept for next time: written and read back, and a damaged or hand-edited
// file read for what it still holds, never refused whole.
#include "plumbing/comparisonsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Covers how the last comparison is saved and loaded, with the file checked by what loadComparison
// returns rather than by its text.
class TestComparisonSettings : public QObject
{
    Q_OBJECT

private slots:
    void keptAndReadBack();
    void damagedFile_data();
    void damagedFile();
    void unwritableFolder();
};

void TestComparisonSettings::keptAndReadBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/comparacao.ini"));
    // The path and its config folder do not exist yet, and loading still yields an empty default
    // Comparison instead of failing.
    QCOMPARE(loadComparison(path), Comparison()); // none yet
    // The last name holds a comma and quotes, so reading it back equal shows that these survive
    // the saved list.
    const Comparison kept{{CounterChoice::entry(QStringLiteral("São Paulo")),
                           CounterChoice::typed(937),
                           CounterChoice::entry(QStringLiteral("Roubos, furtos e \"outros\""))},
                          AccumulationMode::Ano};
    // The save succeeds even though the config folder does not exist beforehand.
    QVERIFY(saveComparison(path, kept));
    QCOMPARE(loadComparison(path), kept);
}

void TestComparisonSettings::damagedFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("mode");

    // Only two choices survive. "cidade" is an unknown kind, -5 and 99999999 are rejected figures,
    // and an entry with no name is dropped; "mes" reads as Mes.
    QTest::newRow("unknown kinds and bad figures left out")
        << QByteArray("[comparacao]\ncontadores=entrada:Bahia, cidade:Recife, mensal:-5, "
                      "mensal:12, mensal:99999999, entrada:\nmodo=mes\n")
        << QStringList{"entrada:Bahia", "mensal:12"} << int(AccumulationMode::Mes);
    // Seven choices are cut to the first six, in their written order.
    QTest::newRow("more than six: the first six")
        << QByteArray("[comparacao]\ncontadores=mensal:1, mensal:2, mensal:3, mensal:4, "
                      "mensal:5, mensal:6, mensal:7\nmodo=ano\n")
        << QStringList{"mensal:1", "mensal:2", "mensal:3", "mensal:4", "mensal:5", "mensal:6"}
        << int(AccumulationMode::Ano);
    // A mode it does not know falls back to Dia, and the choices are still read.
    QTest::newRow("unknown mode: the day's")
        << QByteArray("[comparacao]\ncontadores=entrada:Brasil\nmodo=semana\n")
        << QStringList{"entrada:Brasil"} << int(AccumulationMode::Dia);
    // The size is passed explicitly because the bytes start with a zero byte, where the C-string
    // constructor would stop. Nothing usable is read, so the result is no choices and Dia.
    QTest::newRow("not a settings file") << QByteArray("\x00\xff\xfe garbage \n[[[\n=\n", 18)
                                         << QStringList() << int(AccumulationMode::Dia);
}

void TestComparisonSettings::damagedFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, choices);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("comparacao.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    // The choices are compared through toSetting, that is in the "kind:value" form they are saved
    // in.
    const Comparison read = loadComparison(path);
    QStringList given;
    for (const CounterChoice &choice : read.choices)
        given.append(choice.toSetting());
    QCOMPARE(given, choices);
    QCOMPARE(int(read.mode), mode);
}

void TestComparisonSettings::unwritableFolder()
{
    QTemporaryDir dir;
    // A plain file named config stands where the folder must be created, so saving has to report
    // failure.
    QFile blocker(dir.filePath(QStringLiteral("config")));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    // Two typed choices with the mode left at its default.
    QVERIFY(!saveComparison(dir.filePath(QStringLiteral("config/comparacao.ini")),
                            {{CounterChoice::typed(1), CounterChoice::typed(2)}}));
}

QTEST_GUILESS_MAIN(TestComparisonSettings)
#include "tst_comparisonsettings.moc"
