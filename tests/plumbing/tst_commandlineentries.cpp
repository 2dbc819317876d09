// The real program's command line with the shipped data files: names found loosely,
// suggestions for the unknown, --listar, and a write the system refuses named by its cause.
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Each row runs the built program once, with a fresh temporary folder as its home, and checks its
// exit status, the lines it prints and, where it applies, the picture it writes.
class TestCommandLineEntries : public QObject
{
    Q_OBJECT

private slots:
    void realProgram_data();
    void realProgram();
};

void TestCommandLineEntries::realProgram_data()
{
    QTest::addColumn<QStringList>("arguments"); // "PICTURE" stands for a file in a new folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("out"); // lines standard output holds
    QTest::addColumn<QStringList>("err"); // lines standard error holds
    // A crime list of the user's own, which the program then reads; empty: none.
    QTest::addColumn<QByteArray>("userList");

    // Every row that passes the placeholder PICTURE also gets a check that the picture exists
    // exactly when the status is 0, so a success here must really write contagem.png.
    QTest::newRow("exact name") << QStringList{"--entrada", "Bahia", "--imagem", "PICTURE"} << 0
                                << QStringList() << QStringList() << QByteArray();
    QTest::newRow("lower case") << QStringList{"--entrada", "bahia", "--imagem", "PICTURE"} << 0
                                << QStringList() << QStringList() << QByteArray();
    // Two entries in one run, each found loosely: "Sao Paulo" lacks the tilde and "amapa" is both
    // lower case and without its accent.
    QTest::newRow("without the accent")
        << QStringList{"-e", "Sao Paulo", "-e", "amapa", "--imagem", "PICTURE"} << 0
        << QStringList() << QStringList() << QByteArray();
    // Status 2 is the one for an unknown entry. Each expected error line only has to appear
    // somewhere in standard error, so their order is not checked and extra lines are allowed.
    QTest::newRow("unknown, with close names")
        << QStringList{"--entrada", "Baia", "--imagem", "PICTURE"} << 2 << QStringList()
        << QStringList{"quorvel-counter: Entrada desconhecida: Baia",
                       "Nomes mais próximos:", "  Bahia",
                       "Use \"quorvel-counter --listar\" para ver todas as entradas."}
        << QByteArray();
    // "Bahia" is found, so the message names only "Marte". With no --imagem in the arguments, no
    // picture check is made for this row.
    QTest::newRow("unknown in a comparison")
        << QStringList{"-e", "Bahia", "-e", "Marte"} << 2 << QStringList()
        << QStringList{"quorvel-counter: Entrada desconhecida: Marte"} << QByteArray();
    // Shipped figures (Quorvelhomicidios.txt, QuorvelParametros.txt, QuorvelFontes.txt).
    QTest::newRow("--listar") << QStringList{"--listar"} << 0
                              << QStringList{"Bahia\t503\tmortes violentas intencionais\tBahia\t"
                                             "2024\tAnuário Brasileiro de Segurança Pública "
                                             "2025 (FBSP)\t6036",
                                             "Feminicídios em Sergipe\t0,83\tfeminicídios\t"
                                             "Sergipe\t2024\tAnuário Brasileiro de Segurança "
                                             "Pública 2025 (FBSP)\t10",
                                             "Homicidios em São Paulo\t937\t\tSão Paulo\t\t\t"}
                              << QStringList() << QByteArray();
    // The path is given literally rather than as PICTURE, so the test skips the file check here.
    // The failed save exits with 1, not the 2 used for an unknown entry.
    QTest::newRow("a picture into /proc")
        << QStringList{"--mensal", "5", "--imagem", "/proc/p.png"} << 1 << QStringList()
        << QStringList{"quorvel-counter: Não foi possível salvar a imagem em /proc/p.png: a "
                       "pasta /proc não aceita arquivos novos"}
        << QByteArray();
    // A list that ends in the middle of an entry: what was read is listed, the failure said.
    QTest::newRow("--listar, a list cut short")
        << QStringList{"--listar"} << 1 << QStringList{"Meu crime\t3\t\t\t\t\t"}
        << QStringList{"quorvel-counter: USER não pôde ser lido por inteiro; a lista está "
                       "incompleta."}
        << QByteArray("\"Meu crime\",\"3\"\r\n\"Sozinho\"");
}

void TestCommandLineEntries::realProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);
    QFETCH(QByteArray, userList);
    const QString program = QStringLiteral(QUORVEL_PROGRAM);
    // Stops with a hint when the executable is missing, rather than failing on every row with an
    // unclear run error.
    QVERIFY2(QFile::exists(program), "build the program (target quorvel-counter) first");
    QTemporaryDir home;
    const QString picture = home.filePath(QStringLiteral("imagens/contagem.png"));
    // The picture's folder is made in advance, so only a destination that refuses files, such as
    // /proc, can make the save fail.
    QVERIFY(QDir().mkpath(QFileInfo(picture).path()));
    // replaceInStrings works on every element, but only the element "PICTURE" contains the
    // placeholder.
    arguments.replaceInStrings(QStringLiteral("PICTURE"), picture);
    const QString userFile =
        home.filePath(QStringLiteral("dados/Quorvel Counter/QuorvelParametros.txt"));
    // The user's file path depends on the temporary folder, so the expected message carries "USER"
    // and the real path is put in here.
    err.replaceInStrings(QStringLiteral("USER"), userFile);
    // An empty list writes no file, and the program reads only its shipped lists.
    if (!userList.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(userFile).path()));
        QVERIFY(writeBytes(userFile, userList));
    }

    const ProgramRun run = runProgram(arguments, home.filePath(QStringLiteral("dados")));
    // Output that ends in a newline leaves an empty last element after the split. This is why
    // empty lines are skipped in the field count below.
    const QStringList outLines = run.out.split(u'\n');
    const QStringList errLines = run.err.split(u'\n');
    // On a wrong status, the program's own standard error is shown as the failure message.
    QVERIFY2(run.status == status, qPrintable(run.err));
    // The expected lines are checked for presence, not equality, so "--listar" can name three
    // shipped entries among however many there are.
    for (const QString &line : out)
        QVERIFY2(outLines.contains(line), qPrintable(line));
    for (const QString &line : err)
        QVERIFY2(errLines.contains(line), qPrintable(errLines.join(u'\n')));
    if (arguments.contains(picture))
        QCOMPARE(QFileInfo::exists(picture), status == 0);
    if (arguments.contains(QStringLiteral("--listar"))) {
        // One entry a line, seven fields each.
        for (const QString &line : outLines) {
            // "Meu crime\t3\t\t\t\t\t" passes with its six tabs, even though only two of its seven
            // fields hold anything.
            if (!line.isEmpty())
                QVERIFY2(line.count(u'\t') == 6, qPrintable(line));
        }
    }
}

QTEST_GUILESS_MAIN(TestCommandLineEntries)
#include "tst_commandlineentries.moc"
