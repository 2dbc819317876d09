// The command line: argument lists to the state of the windows, and the lines refused with
// status 2 and a message, in process and through the real program, which must then leave
// every file as it was.
#include "distribution/datacatalog.h"
#include "mainwindowfixture.h"
#include "plumbing/commandline.h"
#include "plumbing/datadirectory.h"
#include "start/startoptions.h"
#include "testfiles.h"
#include "windows/comparison/comparisonview.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/presentation/presentationview.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixture's clock starts at this fixed instant, so counts and capacity checks do not depend on
// when the tests run.
const QDateTime kNoon(QDate(2026, 3, 10), QTime(12, 0));

// The program name goes first, as argv would hold it, so that the parser's options start at the
// second element.
QStringList withProgram(const QStringList &arguments)
{
    return QStringList{QStringLiteral("quorvel-counter")} + arguments;
}

// By default this writes one data line, a quoted name and a quoted figure ending in CRLF, the same
// layout as the line appended in dataFileBeforeStartSeesRenewedCopies.
void touch(const QString &path, const QByteArray &bytes = "\"Meu crime\",\"100\"\r\n")
{
    QFile file(path);
    // A failed QVERIFY here returns from touch only. The test is still marked failed, but the
    // caller goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestStartOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void argumentsToWindows_data();
    void argumentsToWindows();
    void refusedInProcess_data();
    void refusedInProcess();
    void capacityOfTheChoice_data();
    void capacityOfTheChoice();
    void dataFileBeforeStart_data();
    void dataFileBeforeStart();
    void dataFileBeforeStartSeesRenewedCopies();
    void startReadsEachFileOnce_data();
    void startReadsEachFileOnce();
    void realProgramExitStatus_data();
    void realProgramExitStatus();
};

void TestStartOptions::initTestCase()
{
    // The expected figures such as 95,08 and the odometer limit 99.999,9999 in the messages use a
    // decimal comma, so they depend on this default locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void TestStartOptions::argumentsToWindows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("monthly"); // ParametroMes afterwards
    QTest::addColumn<QString>("entry");   // the chosen entry's name
    QTest::addColumn<int>("mode");        // Option1(mode) selected
    QTest::addColumn<bool>("counting");   // Timer3 running
    QTest::addColumn<bool>("presentation");
    QTest::addColumn<bool>("pattern"); // "Usar a distribuição ativada" selected
    QTest::addColumn<bool>("reduced");

    // A typed figure with no --modo leaves the first mode button checked and starts the count.
    QTest::newRow("--mensal 90000") << QStringList{"--mensal", "90000"} << "90000"
                                    << "" << 0 << true << false << false << false;
    QTest::newRow("a screen at an event: figure, presentation, no sound")
        << QStringList{"--mensal", "90000", "--apresentacao", "--sem-som"} << "90000"
        << "" << 0 << true << true << false << false;
    // An entry that has a pattern puts its figure in ParametroMes and checks the first
    // distribution option.
    QTest::newRow("an entry with its pattern")
        << QStringList{"--entrada", "Homicidios em São Paulo"} << "937"
        << "Homicidios em São Paulo" << 0 << true << false << true << false;
    // --modo ano checks mode button 2 (dia 0, mes 1, ano 2), and -a opens the presentation.
    QTest::newRow("a state, by the year, short options")
        << QStringList{"-e", "Alagoas", "--modo", "ano", "-a"} << "95,08"
        << "Alagoas" << 2 << true << true << false << false;
    // Typed without capitals or accents, the one entry of that name.
    QTest::newRow("a state in lower case") << QStringList{"-e", "bahia"} << "503"
                                           << "Bahia" << 0 << true << false << false << false;
    QTest::newRow("a crime without accents")
        << QStringList{"-e", "homicidios em sao paulo"} << "937"
        << "Homicidios em São Paulo" << 0 << true << false << true << false;
    QTest::newRow("the month, reduced motion")
        << QStringList{"--modo", "mes", "-m", "5", "--movimento-reduzido"} << "5"
        << "" << 1 << true << false << false << true;
    // With only --apresentacao, no count starts and ParametroMes stays empty.
    QTest::newRow("presentation alone: nothing counts yet")
        << QStringList{"--apresentacao"} << ""
        << "" << 0 << false << true << false << false;
    QTest::newRow("reduced motion alone") << QStringList{"-r"} << ""
                                          << "" << 0 << false << false << false << true;
}

void TestStartOptions::argumentsToWindows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, monthly);
    QFETCH(QString, entry);
    QFETCH(int, mode);
    QFETCH(bool, counting);
    QFETCH(bool, presentation);
    QFETCH(bool, pattern);
    QFETCH(bool, reduced);

    const CommandLineResult parsed = parseCommandLine(withProgram(arguments), QStringLiteral("1"));
    QCOMPARE(parsed.action, CommandLineResult::Action::Run);
    // Every row gives at least one option, so anyGiven must be true.
    QVERIFY(parsed.options.anyGiven);

    MainWindowFixture f(kNoon, MainWindowFixture::shippedData());
    const QDir dir(f.window.dataDirectory());
    // resolveStartEntries takes the options by non-const reference, so it works on this copy and
    // leaves parsed untouched.
    StartOptions options = parsed.options;
    // An empty return means every entry named on the line was found in the catalog read from the
    // fixture's data folder.
    QCOMPARE(resolveStartEntries(options, DataCatalog::read(dir.path())), QString());
    applyStartOptions(f.window, options);

    QCOMPARE(f.child<QLineEdit>("ParametroMes")->text(), monthly);
    QCOMPARE(f.window.counter().choice().name(), entry);
    QVERIFY(f.child<QRadioButton>("Option1", mode)->isChecked());
    QCOMPARE(f.window.counting(), counting);
    QCOMPARE(f.window.inPresentation(), presentation);
    // In presentation the main window is hidden while the presentation view shows, so exactly one
    // of the two is visible.
    QCOMPARE(f.window.isVisible(), !presentation);
    if (presentation)
        QVERIFY(f.window.presentation()->isVisible());
    QCOMPARE(f.child<QRadioButton>("opcaoDistribuicao", 0)->isChecked(), pattern);
    QCOMPARE(f.window.reducedMotion(), reduced);
    QCOMPARE(f.child<QCheckBox>("MovimentoReduzido")->isChecked(), reduced);
    // The lists, read to find the entry, are closed again as after a double click.
    QVERIFY(f.child<QFrame>("PainelList1")->isHidden());
}

void TestStartOptions::refusedInProcess_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // the first line on standard error
    QTest::addColumn<QString>("hint");    // the last line

    // Option errors end with the --help hint and entry errors with the --listar hint, one per row
    // below.
    const QString help = QStringLiteral("Use \"quorvel-counter --help\" para ver as opções.");
    const QString list =
        QStringLiteral("Use \"quorvel-counter --listar\" para ver todas as entradas.");
    QTest::newRow("unknown option") << QStringList{"--tela-cheia"}
                                    << "quorvel-counter: Opção desconhecida: --tela-cheia" << help;
    QTest::newRow("figure not whole")
        << QStringList{"--mensal", "12,5"}
        << "quorvel-counter: O número mensal deve ser um número inteiro, sem sinal nem "
           "separadores: \"12,5\""
        << help;
    QTest::newRow("unknown mode") << QStringList{"--modo", "semana"}
                                  << "quorvel-counter: Modo desconhecido: \"semana\" (use dia, "
                                     "mes ou ano)"
                                  << help;
    QTest::newRow("unknown entry") << QStringList{"--entrada", "Marte"}
                                   << "quorvel-counter: Entrada desconhecida: Marte" << list;
    // Case and accents are forgiven, a letter more is not.
    QTest::newRow("entry misspelt") << QStringList{"--entrada", "bahiaa"}
                                    << "quorvel-counter: Entrada desconhecida: bahiaa" << list;
}

void TestStartOptions::refusedInProcess()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CommandLineResult parsed = parseCommandLine(withProgram(arguments), QStringLiteral("1"));
    QString text = parsed.text;
    int status = parsed.exitStatus;
    // Unknown entries can only be found against the data, so rows that parse to Run are resolved
    // here. Their text is then mapped to kCommandLineErrorStatus, which must equal 2 for those
    // rows to pass.
    if (parsed.action == CommandLineResult::Action::Run) {
        MainWindowFixture f(kNoon, MainWindowFixture::shippedData());
        const QDir dir(f.window.dataDirectory());
        StartOptions options = parsed.options;
        text = resolveStartEntries(options, DataCatalog::read(dir.path()));
        status = text.isEmpty() ? 0 : kCommandLineErrorStatus;
    }
    QCOMPARE(status, 2);
    QCOMPARE(text.section(u'\n', 0, 0), message);
    // The text ends with a newline, so its last section is empty and the hint is the one before
    // it. For "a\nb\n", section -2 is "b".
    QTEST(text.section(u'\n', -2, -2), "hint");
}

// A copy of the 2022 figures that the start will renew is not the one read for the entry;
// an edited copy, which the start keeps, is. Nothing in the user's folder changes here.
void TestStartOptions::dataFileBeforeStartSeesRenewedCopies()
{
    QTemporaryDir program;
    QTemporaryDir user;
    // The program folder gets every shipped data file, and the user folder gets a copy of this one
    // file from the earlier shipped set.
    const QString name = QStringLiteral("Quorvelhomicidios.txt");
    for (const QString &file : dataFileNames())
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_ASSETS "/data/") + file,
                            QDir(program.path()).filePath(file)));
    const QString copy = QDir(user.path()).filePath(name);
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/enviados_2022/") + name, copy));
    // With the program folder not writable and an unchanged earlier copy in the user's folder, the
    // program's file is the one read.
    QCOMPARE(::dataFileBeforeStart(name, program.path(), false, user.path()),
             QDir(program.path()).filePath(name));

    QFile edited(copy);
    QVERIFY(edited.open(QIODevice::Append));
    // Once a line is appended, the user's copy no longer matches the shipped one, and it becomes
    // the one returned.
    edited.write("\"Minha cidade\",\"3\"\r\n");
    edited.close();
    QCOMPARE(::dataFileBeforeStart(name, program.path(), false, user.path()), copy);
    // Hidden files are listed too, so a temporary or hidden file made by either call would fail
    // this check.
    QCOMPARE(QDir(user.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// "Roubos em geral na cidade de São Paulo" counts its 133324 of a year, 365,27 a day: on
// 2 October at noon, 274,5 days of the year make about 100 270, over the odometer's 99.999,9999.
void TestStartOptions::capacityOfTheChoice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // the first line on standard error

    const QDateTime october(QDate(2026, 10, 2), QTime(12, 0));
    const QString roubos = QStringLiteral("Roubos em geral na cidade de São Paulo");
    // In year mode at the October instant the count goes past the odometer, so the start is
    // refused and the modes that still fit are named.
    QTest::newRow("Roubos, year mode, 2 October")
        << QStringList{"--entrada", roubos, "--modo", "ano"} << october << 2
        << "quorvel-counter: No modo ano a contagem passa de 99.999,9999, o máximo do "
           "odômetro. Cabem: dia e mês.";
    // Adding --apresentacao does not skip the check: the same refusal comes before any view opens.
    QTest::newRow("Roubos, year mode, in the view")
        << QStringList{"--entrada", roubos, "--modo", "ano", "--apresentacao"} << october << 2
        << "quorvel-counter: No modo ano a contagem passa de 99.999,9999, o máximo do "
           "odômetro. Cabem: dia e mês.";
    // The same entry and instant fit in month mode, so the text is empty and the status is 0.
    QTest::newRow("Roubos, month mode, 2 October")
        << QStringList{"--entrada", roubos, "--modo", "mes"} << october << 0 << "";
    // 1 March at noon: 59,5 days make about 22 000.
    QTest::newRow("Roubos, year mode, 1 March")
        << QStringList{"--entrada", roubos, "--modo", "ano"}
        << QDateTime(QDate(2026, 3, 1), QTime(12, 0)) << 0 << "";
    // 2 900 000 a month is 96 666 a day: by noon the day holds 48 333, the month far more.
    QTest::newRow("typed, month mode, 20th")
        << QStringList{"--mensal", "2900000", "--modo", "mes"}
        << QDateTime(QDate(2026, 3, 20), QTime(12, 0)) << 2
        << "quorvel-counter: No modo mês a contagem passa de 99.999,9999, o máximo do "
           "odômetro. Cabe: dia.";
    // Without --modo the day mode is used, and its count stays under the limit, so the same figure
    // passes.
    QTest::newRow("typed, day mode by default")
        << QStringList{"--mensal", "2900000"} << QDateTime(QDate(2026, 3, 20), QTime(12, 0)) << 0
        << "";
}

void TestStartOptions::capacityOfTheChoice()
{
    QFETCH(QStringList, arguments);
    QFETCH(QDateTime, now);
    QFETCH(int, status);
    QFETCH(QString, message);
    const CommandLineResult parsed = parseCommandLine(withProgram(arguments), QStringLiteral("1"));
    QCOMPARE(parsed.action, CommandLineResult::Action::Run);
    MainWindowFixture f(now, MainWindowFixture::shippedData());
    const DataCatalog catalog = DataCatalog::read(f.window.dataDirectory());
    StartOptions options = parsed.options;
    QCOMPARE(resolveStartEntries(options, catalog), QString());
    // The fixture's clock sets the instant the counts are taken at. An empty text means every
    // chosen mode fits on the odometer.
    const QString text = checkStartCapacity(options, catalog, f.clock);
    QCOMPARE(text.isEmpty() ? 0 : kCommandLineErrorStatus, status);
    QCOMPARE(text.section(u'\n', 0, 0), message);
    if (status != 0)
        QVERIFY(text.endsWith(QStringLiteral("--help\" para ver as opções.\n")));
}

void TestStartOptions::startReadsEachFileOnce_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Two counters open the comparison. 0 means a single entry that the main window counts itself.
    QTest::addColumn<int>("counters"); // in the comparison; 0: the main window counts

    QTest::newRow("two entries compared")
        << QStringList{"--entrada", "bahia", "--entrada", "Brasil"} << 2;
    QTest::newRow("an entry and a typed figure")
        << QStringList{"-e", "Bahia", "-m", "937", "--modo", "mes"} << 2;
    QTest::newRow("one entry, counting") << QStringList{"--entrada", "Bahia", "--modo", "ano"} << 0;
}

// The start's checks, the main window and the comparison all look the choices up in the files
// read once at the start.
void TestStartOptions::startReadsEachFileOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, counters);
    MainWindowFixture f(kNoon, MainWindowFixture::shippedData());
    const CommandLineResult parsed = parseCommandLine(withProgram(arguments), QStringLiteral("1"));
    QCOMPARE(parsed.action, CommandLineResult::Action::Run);
    StartOptions options = parsed.options;

    // This one catalog is passed to the checks and to the window below, so readCount must reach
    // exactly 1 for each file.
    DataCatalog catalog = DataCatalog::read(f.dir.path());
    QCOMPARE(resolveStartEntries(options, catalog), QString());
    QCOMPARE(checkStartCapacity(options, catalog, f.clock), QString());
    // A MainWindow of its own is built from this catalog, so every lookup it makes counts against
    // this catalog.
    MainWindow window(f.clock, f.cues, f.desktop, catalog, f.dir.path());
    // The comparison's settings go to a file inside the fixture folder.
    window.comparison().setSettingsFile(f.dir.filePath(QStringLiteral("comparacao.ini")));
    applyStartOptions(window, options);

    if (counters > 0) {
        QVERIFY(window.comparison().isOpen());
        QCOMPARE(window.comparison().view()->counterCount(), counters);
    } else {
        QVERIFY(window.counting());
        QCOMPARE(window.counter().choice().name(), QStringLiteral("Bahia"));
    }
    using File = DataCatalog::File;
    // Each of the four data files must have been read once: not again for the capacity check, the
    // window or the comparison.
    for (const File file : {File::Crimes, File::States, File::Sources, File::Patterns})
        QCOMPARE(catalog.readCount(file), 1);
    // leave() is called on every row, whether or not a comparison was opened.
    window.comparison().leave();
}

void TestStartOptions::dataFileBeforeStart_data()
{
    QTest::addColumn<bool>("writable");       // the program's folder
    QTest::addColumn<QStringList>("userHas"); // files already in the user's folder
    // true means QuorvelParametros.txt must be read from the user's folder instead of the
    // program's.
    QTest::addColumn<bool>("fromUser");       // QuorvelParametros.txt read there

    QTest::newRow("writable, user folder empty") << true << QStringList{} << false;
    QTest::newRow("writable, user folder chosen before")
        << true << QStringList{"QuorvelParametros.txt"} << true;
    // The user's folder exists but lacks this file, so it is still read from the program folder.
    // The choice is made file by file, not for the whole folder.
    QTest::newRow("chosen before, this file not there yet")
        << true << QStringList{"QuorvelDistribuicao.txt"} << false;
    QTest::newRow("read-only install, first run") << false << QStringList{} << false;
    // Even when the program folder is read-only, the program folder is chosen unless the user's
    // folder already holds this file.
    QTest::newRow("read-only install, later run")
        << false << QStringList{"QuorvelParametros.txt"} << true;
}

void TestStartOptions::dataFileBeforeStart()
{
    QFETCH(bool, writable);
    QFETCH(QStringList, userHas);
    QFETCH(bool, fromUser);
    QTemporaryDir program;
    QTemporaryDir userRoot;
    // The user folder is made only for rows that list files, so in the other rows it does not
    // exist at all.
    const QString user = userRoot.filePath(QStringLiteral("Quorvel Counter"));
    if (!userHas.isEmpty())
        QVERIFY(QDir().mkpath(user));
    for (const QString &name : userHas)
        touch(QDir(user).filePath(name));
    const QString name = QStringLiteral("QuorvelParametros.txt");
    // writable alone does not decide the result: every row chooses the user's folder exactly when
    // that folder already holds this file.
    QCOMPARE(::dataFileBeforeStart(name, program.path(), writable, user),
             QDir(fromUser ? user : program.path()).filePath(name));
    // Nothing made or copied.
    QCOMPARE(QDir(user).exists(), !userHas.isEmpty());
    if (QDir(user).exists())
        QCOMPARE(QDir(user).entryList(QDir::Files).size(), userHas.size());
}

void TestStartOptions::realProgramExitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err"); // the first line of standard error

    // --help and --version write to standard output, end with 0 and print no line of the program
    // on standard error.
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Uso: quorvel-counter [opções]"
                            << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Quorvel Counter "
                               << "";
    QTest::newRow("unknown option") << QStringList{"--som"} << 2 << ""
                                    << "quorvel-counter: Opção desconhecida: --som";
    // "-5" is taken as the value of --mensal and refused for its sign, not read as an unknown
    // option.
    QTest::newRow("figure with a sign") << QStringList{"--mensal", "-5"} << 2 << ""
                                        << "quorvel-counter: O número mensal deve ser um número "
                                           "inteiro, sem sinal nem separadores: \"-5\"";
    QTest::newRow("seven counters")
        << QStringList{"-m", "1", "-m", "2", "-m", "3", "-m", "4", "-m", "5", "-m", "6", "-m", "7"}
        << 2 << ""
        << "quorvel-counter: Uma comparação tem no máximo 6 contadores (foram dados 7)";
    // The count of six is not reached here; the unknown entry is refused even with --apresentacao.
    QTest::newRow("unknown entry in a comparison")
        << QStringList{"-m", "5", "-e", "Bahia", "-e", "Nenhures", "--apresentacao"} << 2 << ""
        << "quorvel-counter: Entrada desconhecida: Nenhures";
    // The shipped example entry is unknown because the user's crime list holds only "Meu crime".
    QTest::newRow("unknown entry, read from the user's folder")
        << QStringList{"--entrada", "Homicidios em São Paulo", "--apresentacao"} << 2 << ""
        << "quorvel-counter: Entrada desconhecida: Homicidios em São Paulo";
}

// The user's folder holds one file of its own (chosen before), so a run that went on would
// copy the other data files into it: a refused run must not. Its crime list has only
// "Meu crime", so the example line of the shipped list is unknown there.
void TestStartOptions::realProgramExitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString program = QStringLiteral(QUORVEL_PROGRAM);
    QVERIFY2(QFile::exists(program), "build the program (target quorvel-counter) first");

    QTemporaryDir home;
    const QString user = home.filePath(QStringLiteral("Quorvel Counter"));
    QVERIFY(QDir().mkpath(user));
    // The file gets the default line of touch, so the user's folder holds one data file of its
    // own.
    touch(QDir(user).filePath(QStringLiteral("QuorvelParametros.txt")));

    // The built program runs with the temporary home path; its exit status and both outputs are
    // checked below.
    const ProgramRun run = runProgram(arguments, home.path());
    QCOMPARE(run.status, status);
    const QString &stdOut = run.out;
    // Only lines naming the program are kept, so library warnings on standard error do not count
    // against the row.
    const QStringList errLines = run.err.split(u'\n').filter(QStringLiteral("quorvel-counter"));
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
    if (err.isEmpty())
        QVERIFY(errLines.isEmpty());
    else
        QCOMPARE(errLines.value(0), err);
    // The user's folder must still hold only the one file: a run that ends with a refusal, or with
    // --help or --version, copies nothing into it.
    QCOMPARE(QDir(user).entryList(QDir::Files), QStringList{"QuorvelParametros.txt"});
}

QTEST_MAIN(TestStartOptions)
#include "tst_startoptions.moc"
