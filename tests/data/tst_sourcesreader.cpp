// QuorvelFontes.txt: the source and year of each incidence entry.
#include "data/incidencereader.h"
#include "data/sourcesreader.h"

#include "testfiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Each test builds a table from a fixture file, the shipped files or inline bytes. It then checks
// the names, the lines skipped and the fields found.
class TestSourcesReader : public QObject
{
    Q_OBJECT

private slots:
    void readsFixtureFiles_data();
    void readsFixtureFiles();
    void readsLineEnds_data();
    void readsLineEnds();
    void missingOrUnreadableFileIsEmpty();
    void namesAreComparedExactly();
    void readsRateAndIndicator_data();
    void readsRateAndIndicator();
    void readsYearlyFigureAndPattern_data();
    void readsYearlyFigureAndPattern();
    void formatsTheSourceLine_data();
    void formatsTheSourceLine();
    void formatsTheRate_data();
    void formatsTheRate();
    void rateSaysWhoseItIs();
    void shippedSourcesNameEveryShippedEntry();
};

void TestSourcesReader::readsFixtureFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("skipped");
    QTest::addColumn<QString>("checkedName");
    QTest::addColumn<QStringList>("checkedFields"); // place, source, year, note

    const QStringList valid = {"Bahia", "Homicidios em São Paulo",
                               "Latrocínios na cidade de São Paulo"};
    const QStringList bahia = {"Bahia", "Anuário Brasileiro de Segurança Pública 2023 (FBSP)",
                               "2022", "MVI, todo o estado"};
    // Both files hold the same valid lines, so the rows differ only in encoding and line end.
    QTest::newRow("Windows-1252, CR LF")
        << "fontes_valida_1252.txt" << valid << QList<int>() << "Bahia" << bahia;
    QTest::newRow("UTF-8, LF") << "fontes_valida_utf8.txt" << valid << QList<int>()
                               << "Latrocínios na cidade de São Paulo"
                               << QStringList{"cidade de São Paulo", "SSP-SP", "2023", ""};

    // Line 2 repeats Bahia (the first wins), 3 and 9 lack a field, 4 is blank, 5 names no
    // entry, 6 has eleven items (one more than the ten a line may have), 7 and
    // 10 have broken quotes, 11 gives neither a source nor a note; an unknown name (8) is kept, as
    // the reader cannot know the lists; the last line has no line end.
    const QStringList kept = {"Bahia", "Cidade Inventada", "Tocantins"};
    const QList<int> skipped = {2, 3, 5, 6, 7, 9, 10, 11};
    const QStringList first = {"Bahia", "FBSP", "2022", "primeira"};
    QTest::newRow("bad lines, UTF-8, CR LF")
        << "fontes_ruins_utf8.txt" << kept << skipped << "Bahia" << first;
    QTest::newRow("bad lines, Windows-1252, LF")
        << "fontes_ruins_1252.txt" << kept << skipped << "Tocantins"
        << QStringList{"Tocantins", "FBSP", "2022", "última, sem fim de linha"};
}

void TestSourcesReader::readsFixtureFiles()
{
    QFETCH(QString, file);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, skipped);
    QFETCH(QString, checkedName);
    QFETCH(QStringList, checkedFields);

    const SourcesTable table = readSourcesFile(QDir(QUORVEL_TEST_DATA).filePath(file));
    // One name per kept line, with the repeated Bahia counted once, so names and size agree.
    QCOMPARE(table.names(), names);
    QCOMPARE(table.size(), names.size());
    QCOMPARE(table.skippedLines(), skipped);
    const std::optional<EntrySource> source = table.find(checkedName);
    QVERIFY(source);
    QCOMPARE(QStringList({source->place, source->source, source->year, source->note}),
             checkedFields);
    // Names outside the fixture, and the empty name, must find nothing. QVERIFY2 prints the name
    // that was wrongly found.
    for (const char *absent : {"Ceará", "Pará", "Goiás", "Sergipe", "Roraima", "Amapá", ""})
        QVERIFY2(!table.find(QString::fromUtf8(absent)), absent);
}

void TestSourcesReader::readsLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Lines ended by a bare CR, with an empty fifth item on the second.
    QTest::newRow("CR") << QByteArray(
        "\"A\",\"a\",\"F\",\"1\",\"n\"\r\"B\",\"b\",\"G\",\"2\",\"\"\r");
    // Blank lines anywhere, and mixed LF and CR LF, neither add entries nor appear as skipped
    // lines.
    QTest::newRow("mixed, blank lines")
        << QByteArray("\r\n\"A\",\"a\",\"F\",\"1\",\"n\"\n\n\"B\",\"b\",\"G\",\"2\",\"\"\r\n\r\n");
    // Unquoted items lose their surrounding blanks and tabs, and a quoted item may have blanks
    // outside its quotes. The trailing comma's empty sixth item reads as no rate, and the last
    // line has no line end.
    QTest::newRow("unquoted, blanks around, trailing comma")
        << QByteArray("  A , a,F ,1,\t\"n\"  ,\r\nB,b,G,2,\"\"");
    // The byte-order mark is dropped, so the first name reads "A".
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xef\xbb\xbf\"A\",\"a\",\"F\",\"1\",\"n\"\n\"B\",\"b\",\"G\",\"2\",\"\"");
}

void TestSourcesReader::readsLineEnds()
{
    QFETCH(QByteArray, bytes);

    const SourcesTable table = readSources(bytes);
    QCOMPARE(table.names(), QStringList({"A", "B"}));
    QVERIFY(table.skippedLines().isEmpty());
    QCOMPARE(table.find("A")->note, QStringLiteral("n"));
    QCOMPARE(table.find("B")->year, QStringLiteral("2"));
    QCOMPARE(table.find("B")->source, QStringLiteral("G"));
}

void TestSourcesReader::missingOrUnreadableFileIsEmpty()
{
    // A new, empty folder, so the sources file name inside it does not exist.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(readSourcesFile(dir.filePath(sourcesFileName())).isEmpty());
    // Reading a folder as a file gives an empty table rather than an error.
    QVERIFY(readSourcesFile(dir.path()).isEmpty()); // a folder, not a file
    QVERIFY(readSources(QByteArray()).isEmpty());
    // The length is passed because the bytes begin with a NUL, where a plain C string would end at
    // once.
    QVERIFY(readSources(QByteArray("\0\xff\xfe\"\r\n,,,,\"", 10)).isEmpty());
}

// The same comparison as the pattern lookup: no folding of case, accents or spaces.
void TestSourcesReader::namesAreComparedExactly()
{
    // One byte that is no UTF-8, read as Windows-1252; the first find shows the name decodes to
    // "São Paulo".
    const SourcesTable table = readSources(QByteArray("\"S\xe3o Paulo\",\"SP\",\"F\",\"1\",\"\""));
    QVERIFY(table.find(QStringLiteral("São Paulo")));
    // Case, a missing accent and a trailing blank each make the lookup miss.
    QVERIFY(!table.find(QStringLiteral("são Paulo")));
    QVERIFY(!table.find(QStringLiteral("Sao Paulo")));
    QVERIFY(!table.find(QStringLiteral("São Paulo ")));
}

// The sixth item (rate per 100,000) and the seventh (what the line counts) are optional.
void TestSourcesReader::readsRateAndIndicator_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("kept");
    // -1 stands for an absent rate, since a column holds a plain double.
    QTest::addColumn<double>("rate"); // -1: no rate
    QTest::addColumn<QString>("indicator");

    const QByteArray five = "\"Bahia\",\"Bahia\",\"FBSP\",\"2024\",\"6036 no ano de 2024\"";
    QTest::newRow("five items") << five << true << -1.0 << "";
    QTest::newRow("rate with a comma") << five + ",\"40,6\"" << true << 40.6 << "";
    QTest::newRow("rate with a point") << five + ",\"40.6\"" << true << 40.6 << "";
    // An unquoted rate is trimmed of its blanks before being read.
    QTest::newRow("whole rate, unquoted, blanks") << five + ", 8 " << true << 8.0 << "";
    QTest::newRow("quoted rate with blanks") << five + ",\" 8,25 \"" << true << 8.25 << "";
    QTest::newRow("rate and indicator") << five + ",\"40,6\",\"mortes violentas intencionais\""
                                        << true << 40.6 << "mortes violentas intencionais";
    QTest::newRow("empty rate, indicator") << five + ",\"\",\"roubos de ve\xc3\xad"
                                                     "culos\""
                                           << true << -1.0 << "roubos de veículos";
    QTest::newRow("empty rate and indicator") << five + ",\"\",\"\"" << true << -1.0 << "";
    QTest::newRow("word for a rate") << five + ",\"n/d\",\"roubos\"" << true << -1.0 << "roubos";
    // Each of the rows from here down to "400 digits" has a rate that is refused, yet the line is
    // kept with no rate. A rate is read only as digits with at most one separator followed by more
    // digits: "40," and ",5" fail, as does "1.234,5" with two separators.
    QTest::newRow("rate with a unit") << five + ",\"40,6%\"" << true << -1.0 << "";
    QTest::newRow("two separators") << five + ",\"1.234,5\"" << true << -1.0 << "";
    QTest::newRow("negative rate") << five + ",\"-3\"" << true << -1.0 << "";
    QTest::newRow("exponent") << five + ",\"1e3\"" << true << -1.0 << "";
    QTest::newRow("separator without a decimal") << five + ",\"40,\"" << true << -1.0 << "";
    QTest::newRow("no whole part") << five + ",\",5\"" << true << -1.0 << "";
    QTest::newRow("infinity") << five + ",\"inf\"" << true << -1.0 << "";
    QTest::newRow("400 digits") << five + ",\"" + QByteArray(400, '9') + "\"" << true << -1.0 << "";
    // The eighth item, "mulheres", does not show in these columns; rateSaysWhoseItIs checks what
    // it does.
    QTest::newRow("eight items: whose rate") << five + ",\"1,5\",\"feminic\xc3\xad"
                                                       "dios\",\"mulheres\""
                                             << true << 1.5 << "feminicídios";
    // The ninth item "a mais" is not a yearly figure, but the line is still kept.
    QTest::newRow("nine items, a word for the yearly figure")
        << five + ",\"40,6\",\"mvi\",\"mulheres\",\"a mais\"" << true << 40.6 << "mvi";
    // Eleven items, one more than a line may have, so the line is skipped.
    QTest::newRow("eleven items") << five + ",\"40,6\",\"mvi\",\"\",\"6036\",\"Brasil\",\"a mais\""
                                  << false << -1.0 << "";
    // Four items, fewer than the five a line needs, so the line is skipped.
    QTest::newRow("four items") << QByteArray("\"Bahia\",\"Bahia\",\"FBSP\",\"2024\"") << false
                                << -1.0 << "";
}

void TestSourcesReader::readsRateAndIndicator()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, kept);
    QFETCH(double, rate);
    QFETCH(QString, indicator);

    // The line between two ordinary ones: it never takes a neighbour's items.
    const QByteArray bytes = "\"A\",\"a\",\"F\",\"1\",\"n\"\r\n" + line +
                             "\r\n\"B\",\"b\",\"G\",\"2\",\"\",\"3,5\",\"furtos\"\r\n";
    const SourcesTable table = readSources(bytes);
    QCOMPARE(table.names(), kept ? QStringList({"A", "Bahia", "B"}) : QStringList({"A", "B"}));
    QCOMPARE(table.skippedLines(), kept ? QList<int>() : QList<int>{2});
    QCOMPARE(table.find("B")->ratePer100k, std::optional<double>(3.5));
    QCOMPARE(table.find("B")->indicator, QStringLiteral("furtos"));
    QVERIFY(!table.find("A")->ratePer100k);
    QVERIFY(table.find("A")->indicator.isEmpty());
    if (!kept)
        return;
    const EntrySource bahia = *table.find("Bahia");
    QCOMPARE(bahia.source, QStringLiteral("FBSP"));
    QCOMPARE(bahia.note, QStringLiteral("6036 no ano de 2024"));
    QCOMPARE(bahia.ratePer100k.has_value(), rate >= 0);
    if (rate >= 0)
        QCOMPARE(*bahia.ratePer100k, rate);
    QCOMPARE(bahia.indicator, indicator);
}

// The ninth item (the published yearly figure) and the tenth (a pattern's name) are optional;
// a yearly figure that is not one is left out and the line still counts.
void TestSourcesReader::readsYearlyFigureAndPattern_data()
{
    // Appended after the eighth item, which is empty in the line built below.
    QTest::addColumn<QByteArray>("items"); // after the eighth
    QTest::addColumn<double>("yearly");    // -1: none
    QTest::addColumn<QString>("pattern");

    QTest::newRow("eight items: none") << QByteArray() << -1.0 << "";
    QTest::newRow("whole") << QByteArray(",\"6036\"") << 6036.0 << "";
    QTest::newRow("small") << QByteArray(",\"10\"") << 10.0 << "";
    QTest::newRow("decimal comma") << QByteArray(",\"12,5\"") << 12.5 << "";
    QTest::newRow("decimal point, unquoted, blanks") << QByteArray(", 12.5 ") << 12.5 << "";
    // A point is a decimal point, as in the rate: "6.036" is not six thousand.
    QTest::newRow("a point reads as decimals") << QByteArray(",\"6.036\"") << 6.036 << "";
    // The bound is inclusive: the next row, one more, is refused.
    QTest::newRow("largest: a day fits the odometer")
        << QByteArray(",\"35999640\"") << 35999640.0 << "";
    QTest::newRow("above the largest") << QByteArray(",\"35999641\"") << -1.0 << "";
    QTest::newRow("400 digits") << ",\"" + QByteArray(400, '9') + "\"" << -1.0 << "";
    QTest::newRow("empty") << QByteArray(",\"\"") << -1.0 << "";
    // Zero counts as no figure, though a positive figure as small as 10 is kept.
    QTest::newRow("zero") << QByteArray(",\"0\"") << -1.0 << "";
    QTest::newRow("negative") << QByteArray(",\"-10\"") << -1.0 << "";
    QTest::newRow("exponent") << QByteArray(",\"1e3\"") << -1.0 << "";
    QTest::newRow("two separators") << QByteArray(",\"6.036,0\"") << -1.0 << "";
    QTest::newRow("separator without decimals") << QByteArray(",\"10,\"") << -1.0 << "";
    // With the ninth item empty, the tenth is still read and trimmed of its blanks.
    QTest::newRow("pattern, no yearly figure")
        << QByteArray(",\"\",\" Roubos de celulares no Brasil \"") << -1.0
        << "Roubos de celulares no Brasil";
    // A refused yearly figure does not drop the pattern name after it.
    QTest::newRow("bad yearly figure, pattern kept")
        << QByteArray(",\"dez\",\"Brasil\"") << -1.0 << "Brasil";
}

void TestSourcesReader::readsYearlyFigureAndPattern()
{
    QFETCH(QByteArray, items);
    QFETCH(double, yearly);
    QFETCH(QString, pattern);

    // The rate 40,6, the indicator mvi and an empty eighth item, then the row's items. After that
    // comes a five-item line for B.
    const QByteArray line = "\"Bahia\",\"Bahia\",\"FBSP\",\"2024\",\"nota\",\"40,6\",\"mvi\",\"\"" +
                            items + "\r\n\"B\",\"b\",\"G\",\"2\",\"\"\r\n";
    const SourcesTable table = readSources(line);
    QCOMPARE(table.names(), QStringList({"Bahia", "B"}));
    const EntrySource bahia = *table.find("Bahia");
    // The rate is read in every row, so the extra items never shift the earlier ones.
    QCOMPARE(bahia.ratePer100k, std::optional<double>(40.6));
    QCOMPARE(bahia.yearlyFigure.has_value(), yearly >= 0);
    if (yearly >= 0)
        QCOMPARE(*bahia.yearlyFigure, yearly);
    QCOMPARE(bahia.patternName, pattern);
    // B has only five items, so it has no yearly figure.
    QVERIFY(!table.find("B")->yearlyFigure);
}

void TestSourcesReader::formatsTheSourceLine_data()
{
    QTest::addColumn<QStringList>("fields"); // place, source, year, note
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("details");

    // The source and year are joined by ", dados de ". The tooltip adds a line for the place, then
    // the note.
    QTest::newRow("source and year")
        << QStringList{"Bahia", "Anuário Brasileiro de Segurança Pública 2023 (FBSP)", "2022",
                       "MVI, todo o estado"}
        << "Fonte: Anuário Brasileiro de Segurança Pública 2023 (FBSP), dados de 2022"
        << "Fonte: Anuário Brasileiro de Segurança Pública 2023 (FBSP), dados de 2022\n"
           "Local: Bahia\nMVI, todo o estado";
    // Without a year there is no ", dados de ". Without place or note, the tooltip equals the
    // line.
    QTest::newRow("no year, no place") << QStringList{"", "SSP-SP", "", ""} << "Fonte: SSP-SP"
                                       << "Fonte: SSP-SP";
    // Without a source, the note takes the line's place. The tooltip then adds only the place, not
    // the note a second time.
    QTest::newRow("note alone: the example line")
        << QStringList{"São Paulo", "", "", "Linha de exemplo, não é um número publicado"}
        << "Linha de exemplo, não é um número publicado"
        << "Linha de exemplo, não é um número publicado\nLocal: São Paulo";
}

void TestSourcesReader::formatsTheSourceLine()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QFETCH(QString, details);

    // The four text fields come first; the remaining five are left empty, so no rate or indicator
    // shows.
    const EntrySource source{fields[0], fields[1], fields[2], fields[3], {}, {}, {}, {}, {}};
    QCOMPARE(sourceLine(source), line);
    QCOMPARE(sourceDetails(source), details);
}

// The rate with the user's decimal separator, beside the source line and in its tooltip.
void TestSourcesReader::formatsTheRate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("rate"); // -1: no rate
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("rateText");
    QTest::addColumn<QString>("withRate");

    const QString bahia =
        QStringLiteral("Fonte: Anuário Brasileiro de Segurança Pública 2025 (FBSP), dados de ");
    QTest::newRow("Brazilian decimal comma")
        << "pt_BR" << 40.6 << "2024"
        << "taxa de 40,6 por 100 mil habitantes em 2024"
        << bahia + "2024; taxa de 40,6 por 100 mil habitantes em 2024";
    QTest::newRow("English decimal point")
        << "en_US" << 40.6 << "2024"
        << "taxa de 40.6 por 100 mil habitantes em 2024"
        << bahia + "2024; taxa de 40.6 por 100 mil habitantes em 2024";
    // A whole rate still shows one decimal (15 gives 15,0), while 8.25 keeps both of its decimals.
    QTest::newRow("a whole rate keeps one decimal")
        << "pt_BR" << 15.0 << "2024"
        << "taxa de 15,0 por 100 mil habitantes em 2024"
        << bahia + "2024; taxa de 15,0 por 100 mil habitantes em 2024";
    QTest::newRow("two decimals as written")
        << "pt_BR" << 8.25 << "2024"
        << "taxa de 8,25 por 100 mil habitantes em 2024"
        << bahia + "2024; taxa de 8,25 por 100 mil habitantes em 2024";
    // Without a year, the rate text drops "em" and the line drops ", dados de". The two parts are
    // joined with "; ".
    QTest::newRow("no year") << "pt_BR" << 20.8 << ""
                             << "taxa de 20,8 por 100 mil habitantes"
                             << "Fonte: Anuário Brasileiro de Segurança Pública 2025 (FBSP); "
                                "taxa de 20,8 por 100 mil habitantes";
    // Without a rate, the rate text is empty and the line is the source line alone.
    QTest::newRow("no rate") << "pt_BR" << -1.0 << "2022"
                             << "" << bahia + "2022";
}

void TestSourcesReader::formatsTheRate()
{
    QFETCH(QString, locale);
    QFETCH(double, rate);
    QFETCH(QString, year);
    QFETCH(QString, rateText);
    QFETCH(QString, withRate);

    // The indicator is set, yet the expected unit stays "habitantes": the indicator does not
    // choose whose rate it is.
    EntrySource source{"Bahia", "Anuário Brasileiro de Segurança Pública 2025 (FBSP)",
                       year,    "MVI, todo o estado",
                       {},      "mortes violentas intencionais",
                       {},      {},
                       {}};
    if (rate >= 0)
        source.ratePer100k = rate;
    const QLocale shown(locale);
    // The :: is needed because the fetched QString rateText hides the function of that name.
    QCOMPARE(::rateText(source, shown), rateText);
    QCOMPARE(sourceLineWithRate(source, shown), withRate);
    // The tooltip gives the rate on a line of its own, after the source line.
    const QStringList details = sourceDetails(source, shown).split(u'\n');
    QCOMPARE(details.front(), sourceLine(source));
    if (rate >= 0)
        QCOMPARE(details.at(1), "T" + rateText.mid(1));
    // Without a rate, neither "taxa" nor "Taxa" may appear anywhere in the tooltip.
    QVERIFY(!details.join(u' ').contains(QStringLiteral("axa")) || rate >= 0);
}

// A feminicide rate is per 100,000 women: the eighth item says so, and the rate's text with it.
void TestSourcesReader::rateSaysWhoseItIs()
{
    // The eighth item is trimmed to "mulheres"; \x64 keeps the following d out of the hex escape
    // before it.
    const SourcesTable table = readSources(QByteArray(
        "\"Feminic\xc3\xad\x64ios na Bahia\",\"Bahia\",\"FBSP\",\"2024\",\"111 no ano de 2024\","
        "\"1,5\",\"feminic\xc3\xad\x64ios\",\" mulheres \"\n"
        "\"Bahia\",\"Bahia\",\"FBSP\",\"2024\",\"6036 no ano de 2024\",\"40,6\",\"mvi\",\"\"\n"));
    QVERIFY(table.skippedLines().isEmpty());
    const QLocale brazilian(QLocale::Portuguese, QLocale::Brazil);
    QCOMPARE(sourceLineWithRate(*table.find("Feminicídios na Bahia"), brazilian),
             "Fonte: FBSP, dados de 2024; taxa de 1,5 por 100 mil mulheres em 2024");
    // An empty eighth item is the inhabitants, as a line without it.
    QCOMPARE(rateText(*table.find("Bahia"), brazilian),
             "taxa de 40,6 por 100 mil habitantes em 2024");
}

// Every shipped entry carries its source, and the sources file names nothing else.
void TestSourcesReader::shippedSourcesNameEveryShippedEntry()
{
    const QDir data(QDir(QUORVEL_ASSETS).filePath("data"));
    const IncidenceReading crimes = readIncidenceFile(data.filePath("QuorvelParametros.txt"));
    const IncidenceReading states = readIncidenceFile(data.filePath("Quorvelhomicidios.txt"));
    // Both files must read, or the counts below would compare against nothing.
    QVERIFY(!crimes.failed() && !states.failed());

    // Kept as the other data files are: Windows-1252, every line ended by CR LF.
    const QByteArray bytes = readBytes(data.filePath(sourcesFileName()));
    // The sources file must hold one line per entry across both files.
    const int entries = int(crimes.size() + states.size());
    QVERIFY(bytes.endsWith("\r\n"));
    // Every line ends with CR LF and none with a bare LF, and there are no extra or blank lines.
    QCOMPARE(bytes.count("\r\n"), entries);
    QCOMPARE(bytes.count('\n'), entries);
    QCOMPARE(decodeText(bytes).encoding, TextEncoding::Windows1252);

    const SourcesTable table = readSourcesFile(data.filePath(sourcesFileName()));
    QVERIFY(table.skippedLines().isEmpty());
    // Sources follow the entries' order: the crimes, then the states.
    QCOMPARE(table.names(), crimes.names + states.names);

    // The states and Brazil from the 2025 edition, with 2024 figures; the four states whose
    // 2024 count was not at hand keep the 2023 edition's figures, of their own year.
    const QString older = QStringLiteral("Anuário Brasileiro de Segurança Pública 2023 (FBSP)");
    const QString newest = QStringLiteral("Anuário Brasileiro de Segurança Pública 2025 (FBSP)");
    // These four states use the 2023 edition, each with the year shown; all other states use the
    // 2025 edition with 2024.
    const QHash<QString, QString> keptYears = {
        {"Ceará", "2022"}, {"Distrito Federal", "2023"}, {"Roraima", "2022"}, {"Sergipe", "2022"}};
    for (const QString &state : states.names) {
        const EntrySource source = *table.find(state);
        const bool kept = keptYears.contains(state);
        QCOMPARE(source.source, kept ? older : newest);
        QCOMPARE(source.year, kept ? keptYears.value(state) : QStringLiteral("2024"));
        // Brasil's note must say "país" and each other state's "estado"; the Distrito Federal is
        // exempt.
        QVERIFY2(source.note.contains(state == QStringLiteral("Brasil") ? "país" : "estado") ||
                     state == QStringLiteral("Distrito Federal"),
                 qPrintable(state));
        // A rate only where it is of the count's year; every state says what it counts.
        QCOMPARE(source.ratePer100k.has_value(), !kept);
        QCOMPARE(source.indicator, QStringLiteral("mortes violentas intencionais"));
    }
    QCOMPARE(sourceLine(*table.find("Bahia")),
             "Fonte: Anuário Brasileiro de Segurança Pública 2025 (FBSP), dados de 2024");
    QCOMPARE(sourceLine(*table.find("Ceará")),
             "Fonte: Anuário Brasileiro de Segurança Pública 2023 (FBSP), dados de 2022");

    // The program's example line says that it is one; the other crimes say city or state.
    const EntrySource example = *table.find(crimes.names.front());
    // The first crime is expected to be the example line, which has no source, indicator, rate or
    // yearly figure.
    QCOMPARE(crimes.names.front(), QStringLiteral("Homicidios em São Paulo"));
    QVERIFY(example.source.isEmpty());
    QVERIFY(example.indicator.isEmpty());
    QVERIFY(!example.ratePer100k);
    QVERIFY(sourceLine(example).contains("exemplo"));
    QVERIFY(sourceLine(example).contains("não é um número publicado"));
    // Lines dated 2024 come from the yearbook and are checked above with the shipped data. The
    // rest must be SSP-SP lines of 2022 or 2023, for either the city or the state.
    for (const QString &crime : crimes.names.mid(1)) {
        const EntrySource source = *table.find(crime);
        // The Anuário's lines of 2024 are checked with the shipped data.
        if (source.year == QLatin1String("2024"))
            continue;
        QVERIFY2(source.source.contains("(SSP-SP)"), qPrintable(crime));
        QVERIFY2(source.year == "2022" || source.year == "2023", qPrintable(crime));
        const bool city = crime.contains("na cidade de São Paulo");
        // Comparing the two bools with != requires exactly one of city and state in the name.
        QVERIFY2(city != crime.contains("no estado de São Paulo"), qPrintable(crime));
        QCOMPARE(source.place, city ? "cidade de São Paulo" : "estado de São Paulo");
        QVERIFY2(source.note.contains(city ? "cidade" : "estado"), qPrintable(crime));
        QVERIFY(!source.ratePer100k);
        // What is counted, as a sentence says it: the crime's name in small letters.
        QVERIFY2(!source.indicator.isEmpty() &&
                     crime.startsWith(source.indicator.left(1).toUpper()) &&
                     crime.contains(source.indicator.mid(1)),
                 qPrintable(crime));
    }

    // Every line whose note names the year's count carries it as the yearly figure, and the
    // entry's monthly figure is that count / 12 to the hundredth: the entry counts from it.
    const QRegularExpression named(QStringLiteral(": (\\d+) no ano de \\d{4}"));
    for (const IncidenceReading *reading : {&crimes, &states}) {
        for (qsizetype i = 0; i < reading->size(); ++i) {
            const QString &name = reading->names.at(i);
            const EntrySource source = *table.find(name);
            const QRegularExpressionMatch match = named.match(source.note);
            QCOMPARE(source.yearlyFigure.has_value(), match.hasMatch());
            if (!match.hasMatch())
                continue;
            QCOMPARE(*source.yearlyFigure, match.captured(1).toDouble());
            // The monthly figure is rounded to hundredths, so it may be off by up to 0.005. For a
            // yearly 10, 10 / 12 = 0.8333 and 0.83 passes, off by 0.0033. The 1e-9 absorbs
            // floating-point error at the limit.
            QVERIFY2(std::abs(*reading->figure(i) - *source.yearlyFigure / 12.0) < 0.005 + 1e-9,
                     qPrintable(name));
            // A line with a yearly figure names no pattern.
            QVERIFY(source.patternName.isEmpty());
        }
    }
    QCOMPARE(table.find("Bahia")->yearlyFigure, std::optional<double>(6036));
    QCOMPARE(table.find("Feminicídios em Sergipe")->yearlyFigure, std::optional<double>(10));
    QVERIFY(!example.yearlyFigure);
}

// Builds main() around a QCoreApplication. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSourcesReader)
#include "tst_sourcesreader.moc"
