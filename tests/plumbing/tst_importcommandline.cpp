// --importar ARQUIVO [--aplicar]: a run of its own, read from the command line.
#include "plumbing/commandline.h"

#include <QTest>

// Each test parses a list with a program name put in front of the arguments and checks the result
// that comes back. Rows that should parse must ask for the import action. Rows that should be
// refused must ask for failure with status 2 and a one-line message.
class TestImportCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void readsTheImport_data();
    void readsTheImport();
    void refusesWhatDoesNotGoWithIt_data();
    void refusesWhatDoesNotGoWithIt();
    void helpNamesTheOptions();
};

void TestImportCommandLine::readsTheImport_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("apply");

    QTest::newRow("preview") << QStringList{"--importar", "anuario.xlsx"} << "anuario.xlsx"
                             << false;
    // A file name with a space reaches yearbookFile whole, and --aplicar may come after the file.
    QTest::newRow("apply after") << QStringList{"--importar", "a b.xlsx", "--aplicar"} << "a b.xlsx"
                                 << true;
    // --aplicar may come before --importar, and the value may be joined with '='. This gives the
    // same result as the separate form.
    QTest::newRow("apply first, =")
        << QStringList{"--aplicar", "--importar=tabela.csv"} << "tabela.csv" << true;
}

void TestImportCommandLine::readsTheImport()
{
    QFETCH(QStringList, arguments);
    // The program name goes first, as in argv, so that the real arguments start at the second
    // element.
    const CommandLineResult result =
        parseCommandLine(QStringList{"quorvel-counter"} + arguments, "1.0.0");
    QCOMPARE(result.action, CommandLineResult::Action::ImportYearbook);
    // value_or turns an unset yearbookFile into an empty string, so a parse that lost the file
    // fails this comparison with the row's name rather than throwing.
    QTEST(result.options.yearbookFile.value_or(QString()), "file");
    QTEST(result.options.applyYearbook, "apply");
    // An import run may not both open the window and start a count, so at least one of the two
    // must be false.
    QVERIFY(!result.options.opensWindow() || !result.options.startsCount());
}

void TestImportCommandLine::refusesWhatDoesNotGoWithIt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("apply alone") << QStringList{"--aplicar"}
                                 << "A opção --aplicar só vale com --importar ARQUIVO";
    QTest::newRow("no file") << QStringList{"--importar"} << "Falta o valor da opção --importar";
    // A '=' with nothing after it is an empty name. It gets its own message, different from the
    // one for a missing value in the row above.
    QTest::newRow("empty file") << QStringList{"--importar="}
                                << "Falta o nome do arquivo em --importar";
    QTest::newRow("twice") << QStringList{"--importar", "a.xlsx", "--importar", "b.xlsx"}
                           << "A opção --importar foi dada mais de uma vez";
    // An import cannot be combined with a count, so --entrada is refused, not ignored.
    QTest::newRow("with a count") << QStringList{"--importar", "a.xlsx", "--entrada", "Bahia"}
                                  << "A opção --importar não vale com --entrada";
    // A second bare name after the file is not taken as the file; it is reported as a stray
    // argument.
    QTest::newRow("a stray argument")
        << QStringList{"--importar", "a.xlsx", "b.xlsx"} << "Argumento inesperado: b.xlsx";
}

void TestImportCommandLine::refusesWhatDoesNotGoWithIt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CommandLineResult result =
        parseCommandLine(QStringList{"quorvel-counter"} + arguments, "1.0.0");
    QCOMPARE(result.action, CommandLineResult::Action::Fail);
    QCOMPARE(result.exitStatus, 2);
    // Only the first line of the text is compared, so the lines that follow may change without
    // breaking these rows. The program name and ": " must come before the message.
    QCOMPARE(result.text.section(u'\n', 0, 0), "quorvel-counter: " + message);
}

void TestImportCommandLine::helpNamesTheOptions()
{
    const QString help = commandLineHelp();
    QVERIFY(help.contains("--importar ARQUIVO"));
    QVERIFY(help.contains("--aplicar"));
    // Each help line must fit in 80 columns. QVERIFY2 prints the first line that does not.
    for (const QString &line : help.split(u'\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));
}

QTEST_GUILESS_MAIN(TestImportCommandLine)
#include "tst_importcommandline.moc"
