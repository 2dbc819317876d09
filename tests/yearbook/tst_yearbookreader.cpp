// The yearbook's spreadsheet read into figures: the publisher's file, the same tables trimmed
// and laid out as a later edition, one table as CSV, and files that must be refused.
#include "testfiles.h"
#include "yearbook/yearbookreader.h"

#include <QtTest>

#include <cmath>

namespace {

// Joins the test-data yearbook folder and the name with no separator added, so each name is a bare
// file name such as "t01-mvi.csv".
QString fixture(const QString &name)
{
    return QStringLiteral(QUORVEL_TEST_DATA "/yearbook/") + name;
}

// Points at the publisher's own spreadsheet among the assets. The figures, edition, capitals and
// hourly tests read it alongside the fixtures.
QString realFile()
{
    return QStringLiteral(QUORVEL_ASSETS "/yearbook/anuario-2025-dados.xlsx");
}

// Returns the first figure whose indicator, place and capital flag all match, or nullptr. The flag
// is needed because a capital and its unit can share a name: Rio de Janeiro is both a state row
// and a capital row.
const PublishedFigure *findFigure(const YearbookEdition &edition, Indicator indicator,
                                  const QString &place, bool capital)
{
    for (const PublishedFigure &figure : edition.figures) {
        if (figure.indicator == indicator && figure.place == place && figure.capital == capital)
            return &figure;
    }
    return nullptr;
}

// Returns the first year entry equal to the year asked for, or nullptr when the figure has no such
// year.
const YearFigure *findYear(const PublishedFigure &figure, int year)
{
    for (const YearFigure &y : figure.years) {
        if (y.year == year)
            return &y;
    }
    return nullptr;
}

// Reads each file once: the tests share the readings.
const YearbookReading &reading(const QString &path)
{
    // Keyed by path and kept for the whole run, so each spreadsheet is parsed once however many
    // rows use it. A failed reading is cached as well and fails every row that asks for it.
    static QHash<QString, YearbookReading> readings;
    auto it = readings.find(path);
    if (it == readings.end())
        it = readings.insert(path, readYearbook(path));
    return *it;
}

} // namespace

// Each slot ending in _data fills a table, and the slot of the same name without it runs once per
// row. The other slots run once.
class TestYearbookReader : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void edition_data();
    void edition();
    void capitals();
    void hourly_data();
    void hourly();
    void dashIsZeroAndDotsAreNoFigure();
    void missingTablesAreNoted();
    void refused_data();
    void refused();
};

// Crosses every row with each of the three spreadsheets, giving 21 × 3 = 63 rows, then adds four
// CSV rows, 67 in all.
void TestYearbookReader::figures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("yearShift"); // the variant's years are one later
    QTest::addColumn<int>("indicator");
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("capital");
    QTest::addColumn<int>("year");
    QTest::addColumn<double>("count");
    QTest::addColumn<double>("rate"); // -1: none published

    // Figures as the publisher's tables print them (rates to one decimal).
    struct Row
    {
        const char *name;
        Indicator indicator;
        // A char16_t literal keeps accented names such as São Paulo exact; fromUtf16 turns it into
        // the QString the place column expects.
        const char16_t *place;
        bool capital;
        int year;
        double count;
        double rate;
    };
    const Row rows[] = {
        {"MVI Bahia", Indicator::ViolentDeaths, u"Bahia", false, 2024, 6036, 40.6},
        {"MVI Brasil", Indicator::ViolentDeaths, u"Brasil", false, 2024, 44127, 20.8},
        {"MVI Brasil 2023", Indicator::ViolentDeaths, u"Brasil", false, 2023, 46441, 21.9},
        {"MVI Minas Gerais (footnote)", Indicator::ViolentDeaths, u"Minas Gerais", false, 2024,
         3214, 15.1},
        {"MVI São Paulo (footnote)", Indicator::ViolentDeaths, u"São Paulo", false, 2024, 3751,
         8.2},
        {"MVI Brasil 2012 (series)", Indicator::ViolentDeaths, u"Brasil", false, 2012, 54694, 27.7},
        {"MVI Acre 2017 (series)", Indicator::ViolentDeaths, u"Acre", false, 2017, 531, 62.9},
        {"MVI Salvador", Indicator::ViolentDeaths, u"Salvador", true, 2024, 1335, 52.0},
        {"MVI Macapá (footnote)", Indicator::ViolentDeaths, u"Macapá", true, 2024, 216, 44.3},
        {"MVI Salvador 2023", Indicator::ViolentDeaths, u"Salvador", true, 2023, 1496, -1},
        {"police Brasil", Indicator::PoliceKillings, u"Brasil", false, 2024, 6243, 2.9},
        {"police Amapá (footnote)", Indicator::PoliceKillings, u"Amapá", false, 2024, 137, 17.1},
        {"feminicides Brasil", Indicator::Feminicides, u"Brasil", false, 2024, 1492, 1.4},
        {"feminicides Brasil 2023", Indicator::Feminicides, u"Brasil", false, 2023, 1475, 1.4},
        {"feminicides Ceará", Indicator::Feminicides, u"Ceará", false, 2024, 41, 0.9},
        {"rapes Brasil", Indicator::Rapes, u"Brasil", false, 2024, 87545, 41.2},
        {"rapes Acre (footnote)", Indicator::Rapes, u"Acre", false, 2024, 991, 112.5},
        {"phones robbed Brasil", Indicator::PhoneRobberies, u"Brasil", false, 2024, 374688, 176.3},
        {"phones stolen Brasil", Indicator::PhoneThefts, u"Brasil", false, 2024, 476116, 224.0},
        {"phones robbed Rio de Janeiro", Indicator::PhoneRobberies, u"Rio de Janeiro", false, 2024,
         21416, 124.4},
        {"phones stolen Distrito Federal", Indicator::PhoneThefts, u"Distrito Federal", false, 2024,
         14236, 477.3},
    };
    // The trimmed fixture keeps the published years, so its shift is 0. The later edition is laid
    // out one year on, so its shift is 1, and "MVI Bahia" is looked up there as 2025.
    const struct
    {
        const char *name;
        QString file;
        int shift;
    } files[] = {
        {"published", realFile(), 0},
        {"trimmed", fixture(QStringLiteral("anuario-2025-trecho.xlsx")), 0},
        {"later edition", fixture(QStringLiteral("anuario-2026-variante.xlsx")), 1},
    };
    // Row tags read "file: row", so they stay unique as long as the row names above are unique.
    for (const auto &file : files) {
        for (const Row &row : rows) {
            QTest::addRow("%s: %s", file.name, row.name)
                << file.file << file.shift << int(row.indicator) << QString::fromUtf16(row.place)
                << row.capital << row.year << row.count << row.rate;
        }
    }
    // One table saved as CSV: what it shows, rates rounded to one decimal.
    QTest::addRow("CSV UTF-8: MVI Bahia")
        << fixture(QStringLiteral("t01-mvi.csv")) << 0 << int(Indicator::ViolentDeaths)
        << QStringLiteral("Bahia") << false << 2024 << 6036.0 << 40.6;
    // The counts are written as doubles such as 3214.0 because QTest checks each value's type
    // against its column, and an int literal would not match the double column.
    QTest::addRow("CSV UTF-8: MVI Minas Gerais")
        << fixture(QStringLiteral("t01-mvi.csv")) << 0 << int(Indicator::ViolentDeaths)
        << QStringLiteral("Minas Gerais") << false << 2024 << 3214.0 << 15.1;
    // A Windows-1252 file has to decode into the same accented names as UTF-8, which the Espírito
    // Santo row checks.
    QTest::addRow("CSV Windows-1252: feminicides Brasil")
        << fixture(QStringLiteral("t24-feminicidios-1252.csv")) << 0 << int(Indicator::Feminicides)
        << QStringLiteral("Brasil") << false << 2024 << 1492.0 << 1.4;
    QTest::addRow("CSV Windows-1252: feminicides Espírito Santo")
        << fixture(QStringLiteral("t24-feminicidios-1252.csv")) << 0 << int(Indicator::Feminicides)
        << QStringLiteral("Espírito Santo") << false << 2024 << 39.0 << 1.9;
}

void TestYearbookReader::figures()
{
    QFETCH(QString, file);
    QFETCH(int, yearShift);
    QFETCH(int, indicator);
    QFETCH(QString, place);
    QFETCH(bool, capital);
    QFETCH(int, year);
    QFETCH(double, count);
    QFETCH(double, rate);

    // Uses the cached reading, so rows that share a file do not parse it again.
    const YearbookReading &read = reading(file);
    QVERIFY2(read.edition, qPrintable(read.error));
    const PublishedFigure *figure = findFigure(*read.edition, Indicator(indicator), place, capital);
    QVERIFY2(figure, qPrintable(place));
    // Adds the file's shift to the year, so one row list serves editions laid out a year apart.
    const YearFigure *y = findYear(*figure, year + yearShift);
    QVERIFY2(y, qPrintable(QString::number(year + yearShift)));
    // Checking the optional first means a missing count fails the row instead of dereferencing an
    // empty optional on the next line.
    QVERIFY(y->count);
    QCOMPARE(*y->count, count);
    // A rate of -1 is the column's sign for "none published", so the reader must leave the rate
    // empty. Salvador's 2023 row is the one case.
    if (rate < 0) {
        QVERIFY(!y->rate);
    } else {
        QVERIFY(y->rate);
        // The tables print rates to one decimal, so the reader's value may differ by up to half a
        // tenth: for 40.6, anything from 40.55 to 40.65 passes.
        QVERIFY2(std::abs(*y->rate - rate) <= 0.05, qPrintable(QString::number(*y->rate)));
    }
}

void TestYearbookReader::edition_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("newestYear");
    QTest::addColumn<QString>("publication");
    // 28 is Brasil plus the 27 units. The single-table CSV must give the same count as the full
    // spreadsheet.
    QTest::addColumn<int>("units"); // entries of violent deaths: Brasil and the 27 units

    QTest::newRow("published") << realFile() << 2025 << 2024
                               << QStringLiteral(
                                      "Anuário Brasileiro de Segurança Pública 2025 (FBSP)")
                               << 28;
    QTest::newRow("trimmed") << fixture(QStringLiteral("anuario-2025-trecho.xlsx")) << 2025 << 2024
                             << QStringLiteral(
                                    "Anuário Brasileiro de Segurança Pública 2025 (FBSP)")
                             << 28;
    QTest::newRow("later edition")
        << fixture(QStringLiteral("anuario-2026-variante.xlsx")) << 2026 << 2025
        << QStringLiteral("Anuário Brasileiro de Segurança Pública 2026 (FBSP)") << 28;
    QTest::newRow("CSV") << fixture(QStringLiteral("t01-mvi.csv")) << 2025 << 2024
                         << QStringLiteral("Anuário Brasileiro de Segurança Pública 2025 (FBSP)")
                         << 28;
}

// Counts non-capital violent-death figures, and for each one checks that its last year is the
// edition's newest. This means years are kept oldest first, and regional totals must not be taken
// as units.
void TestYearbookReader::edition()
{
    QFETCH(QString, file);
    QFETCH(int, edition);
    QFETCH(int, newestYear);
    QFETCH(QString, publication);
    QFETCH(int, units);

    const YearbookReading &read = reading(file);
    QVERIFY2(read.edition, qPrintable(read.error));
    QCOMPARE(read.edition->edition, edition);
    QCOMPARE(read.edition->newestYear, newestYear);
    QCOMPARE(read.edition->publication, publication);
    int violentDeaths = 0;
    for (const PublishedFigure &figure : read.edition->figures) {
        if (figure.indicator == Indicator::ViolentDeaths && !figure.capital) {
            ++violentDeaths;
            // last() needs at least one year, so every figure counted here must have one.
            QCOMPARE(figure.years.last().year, newestYear);
            QVERIFY2(!figure.place.startsWith(QStringLiteral("Região")), qPrintable(figure.place));
        }
    }
    QCOMPARE(violentDeaths, units);
}

// The count runs over figures of every indicator, not only violent deaths. So 27 in total means
// the capitals appear under just one indicator in the whole edition.
void TestYearbookReader::capitals()
{
    // The capitals' rows name the city, belong to their unit, and Brasília stands for the
    // Distrito Federal's row, which names no capital.
    for (const QString &file :
         {realFile(), fixture(QStringLiteral("anuario-2026-variante.xlsx"))}) {
        const YearbookReading &read = reading(file);
        QVERIFY2(read.edition, qPrintable(read.error));
        int capitals = 0;
        for (const PublishedFigure &figure : read.edition->figures)
            capitals += figure.capital ? 1 : 0;
        QCOMPARE(capitals, 27);
        const PublishedFigure *brasilia =
            findFigure(*read.edition, Indicator::ViolentDeaths, QStringLiteral("Brasília"), true);
        QVERIFY(brasilia);
        QCOMPARE(brasilia->unit, QStringLiteral("Distrito Federal"));
        // Brasília's 266 comes from the Distrito Federal's row, which names no capital, yet it is
        // stored as the capital figure under the city's name.
        QCOMPARE(*brasilia->years.last().count, 266.0);
        const PublishedFigure *rio = findFigure(*read.edition, Indicator::ViolentDeaths,
                                                QStringLiteral("Rio de Janeiro"), true);
        QVERIFY(rio);
        QCOMPARE(rio->unit, QStringLiteral("Rio de Janeiro"));
        // Without the capital flag this lookup could return the state's row, whose count is 3809.
        QCOMPARE(*rio->years.last().count, 1375.0); // the state's is 3809
        const PublishedFigure *salvador =
            findFigure(*read.edition, Indicator::ViolentDeaths, QStringLiteral("Salvador"), true);
        QVERIFY(salvador);
        QCOMPARE(salvador->unit, QStringLiteral("Bahia"));
    }
    // The loop has already found Salvador and Bahia in this file, so the pointers below are not
    // checked again before use.
    const YearbookReading &published = reading(realFile());
    const PublishedFigure *salvador =
        findFigure(*published.edition, Indicator::ViolentDeaths, QStringLiteral("Salvador"), true);
    // The capital comes from table 06, the state's latest figures from table 01 and its series
    // from table 02. The first year being 2012 shows the series years are held in the same figure,
    // oldest first.
    QCOMPARE(salvador->table, QStringLiteral("06"));
    const PublishedFigure *bahia =
        findFigure(*published.edition, Indicator::ViolentDeaths, QStringLiteral("Bahia"), false);
    QCOMPARE(bahia->table, QStringLiteral("01"));
    QCOMPARE(bahia->seriesTable, QStringLiteral("02"));
    QCOMPARE(bahia->years.first().year, 2012);
}

// The expected panel id differs between editions, P04 in 2025 and P05 in the later one.
void TestYearbookReader::hourly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("panel");
    QTest::newRow("published") << realFile() << 2024 << QStringLiteral("P04");
    QTest::newRow("trimmed") << fixture(QStringLiteral("anuario-2025-trecho.xlsx")) << 2024
                             << QStringLiteral("P04");
    QTest::newRow("later edition")
        << fixture(QStringLiteral("anuario-2026-variante.xlsx")) << 2025 << QStringLiteral("P05");
}

void TestYearbookReader::hourly()
{
    QFETCH(QString, file);
    QFETCH(int, year);
    QFETCH(QString, panel);

    const YearbookReading &read = reading(file);
    QVERIFY2(read.edition, qPrintable(read.error));
    // Exactly two distributions are required. The loop below takes any entry that is not robberies
    // as thefts, and the check after it catches two of the same kind.
    QCOMPARE(read.edition->hourly.size(), 2);
    const HourlyDistribution *robberies = nullptr;
    const HourlyDistribution *thefts = nullptr;
    for (const HourlyDistribution &d : read.edition->hourly)
        (d.indicator == Indicator::PhoneRobberies ? robberies : thefts) = &d;
    QVERIFY(robberies && thefts);
    QCOMPARE(robberies->year, year);
    QCOMPARE(robberies->panel, panel);
    // The chart's peaks: robberies at 19h (8,08 %) and 20h (8,00 %), thefts at 18h (5,55 %);
    // the small hours are the robberies' quietest (03h: 2,08 %).
    QVERIFY(std::abs(robberies->shares[19] - 0.0808) < 0.00005);
    QVERIFY(std::abs(robberies->shares[20] - 0.0800) < 0.00005);
    QVERIFY(std::abs(robberies->shares[3] - 0.0208) < 0.00005);
    QVERIFY(std::abs(thefts->shares[18] - 0.0555) < 0.00005);
    QVERIFY(std::abs(thefts->shares[10] - 0.0501) < 0.00005);
    // The thefts' shares cover the whole day and must add up to 1 within 0.001, allowing for the
    // rounding of each printed value.
    double sum = 0;
    for (double share : thefts->shares)
        sum += share;
    QVERIFY(std::abs(sum - 1.0) < 0.001);
}

// Reads the table from bytes in memory, with a file name passed alongside. The semicolon layout
// uses Brazilian numbers: "1.492" is 1492 and "1,4" is 1.4. Footnote marks such as "(3)" after
// 2023 and "(4)" after Amapá must not become part of the year or the place.
void TestYearbookReader::dashIsZeroAndDotsAreNoFigure()
{
    // A table as a CSV: "-" (the event does not exist there) is zero; "..." (not available)
    // is no figure, and the notes say so.
    const QByteArray csv = "TABELA 24;;;;;;;;\r\n"
                           "Homic\xc3\xad"
                           "dios de mulheres e feminic\xc3\xad"
                           "dios (1);;;;;;;;\r\n"
                           "Brasil e Unidades da Federa\xc3\xa7\xc3\xa3o - 2023-2024;;;;;;;;\r\n"
                           ";;;;\r\n"
                           "UF;Feminic\xc3\xad"
                           "dios;;;\r\n"
                           ";Ns. Absolutos;;Taxa (2);\r\n"
                           ";2023 (3);2024;2023;2024\r\n"
                           "Brasil;1.475;1.492;1,4;1,4\r\n"
                           "Acre;-;-;-;-\r\n"
                           "Amap\xc3\xa1 (4);...;...;...;...\r\n"
                           "Fonte: F\xc3\xb3rum Brasileiro de Seguran\xc3\xa7"
                           "a P\xc3\xba"
                           "blica.\r\n";
    const YearbookReading read = readYearbook(csv, QStringLiteral("t24.csv"));
    QVERIFY2(read.edition, qPrintable(read.error));
    const PublishedFigure *brasil =
        findFigure(*read.edition, Indicator::Feminicides, QStringLiteral("Brasil"), false);
    QVERIFY(brasil);
    QCOMPARE(*brasil->years.last().count, 1492.0);
    const PublishedFigure *acre =
        findFigure(*read.edition, Indicator::Feminicides, QStringLiteral("Acre"), false);
    QVERIFY(acre);
    // Comparing with optional(0.0) tells a dash, which is zero, apart from an empty value, which
    // would also be falsy in QVERIFY.
    QCOMPARE(acre->years.last().count, std::optional<double>(0.0));
    QCOMPARE(acre->years.last().rate, std::optional<double>(0.0));
    const PublishedFigure *amapa =
        findFigure(*read.edition, Indicator::Feminicides, QStringLiteral("Amapá"), false);
    QVERIFY(amapa);
    // Amapá keeps both year entries with empty values, so a year shown as "..." stays in the list
    // instead of being dropped.
    QCOMPARE(amapa->years.size(), 2);
    QVERIFY(!amapa->years.last().count);
    QVERIFY(!amapa->years.last().rate);
    // The notes must name the unit that had no figure, using the place name without its footnote
    // mark.
    QVERIFY2(read.edition->notes.join(u'\n').contains(QStringLiteral("Amapá: sem número")),
             qPrintable(read.edition->notes.join(u'\n')));
}

// The CSV holds only table 01, so the notes must name what it lacks: the feminicide table, the
// hourly distribution and the historical series.
void TestYearbookReader::missingTablesAreNoted()
{
    const YearbookReading &read = reading(fixture(QStringLiteral("t01-mvi.csv")));
    QVERIFY2(read.edition, qPrintable(read.error));
    const QString notes = read.edition->notes.join(u'\n');
    QVERIFY2(notes.contains(QStringLiteral("“Homicídios de mulheres e feminicídios”")),
             qPrintable(notes));
    QVERIFY2(notes.contains(QStringLiteral("distribuição por hora")), qPrintable(notes));
    QVERIFY2(notes.contains(QStringLiteral("“Série histórica")), qPrintable(notes));
}

void TestYearbookReader::refused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("says"); // words the message holds

    // Each row gives the fixture name and the phrases the refusal must contain. The names go
    // through fromUtf8 because they are plain C strings.
    const auto row = [](const char *name, const char *file, QStringList says) {
        QTest::newRow(name) << fixture(QString::fromUtf8(file)) << says;
    };
    row("not a zip", "nao-e-planilha.xlsx", {QStringLiteral("não é uma planilha .xlsx")});
    row("truncated zip", "truncado.xlsx", {QStringLiteral("incompleto ou danificado")});
    // The message must give both the 32 MB limit and the archive entry that went over it.
    row("zip bomb", "bomba.xlsx",
        {QStringLiteral("se expande além de 32 MB"), QStringLiteral("xl/worksheets/sheet1.xml")});
    row("nested entities", "entidades.xlsx",
        {QStringLiteral("DTD"), QStringLiteral("xl/sharedStrings.xml")});
    row("a million rows", "um-milhao-de-linhas.xlsx",
        {QStringLiteral("linhas demais"), QStringLiteral("“T01”")});
    // The limit is written Brazilian style, with a dot for thousands.
    row("10 MB cell", "celula-de-10-mb.xlsx", {QStringLiteral("32.767 caracteres")});
    row("years swapped", "anos-trocados.xlsx",
        {QStringLiteral("tabela 24"), QStringLiteral("fora de ordem"),
         QStringLiteral("2024 antes de 2023")});
    row("rate column missing", "sem-taxa.xlsx",
        {QStringLiteral("tabela 24"), QStringLiteral("taxa"), QStringLiteral("“Feminicídios”")});
    row("another publisher", "outra-fonte.xlsx",
        {QStringLiteral("não é do Anuário Brasileiro de Segurança Pública")});
    // A file that cannot be opened is refused with the same opening as a damaged one.
    row("missing file", "nao-existe.xlsx", {QStringLiteral("não pôde ser aberto")});
}

void TestYearbookReader::refused()
{
    QFETCH(QString, file);
    QFETCH(QStringList, says);

    // Reads directly instead of through the cache, so each refusal is produced fresh for its row.
    const YearbookReading read = readYearbook(file);
    QVERIFY(!read.edition);
    // Every refusal begins by naming the file by its bare name, not its full path.
    QVERIFY2(read.error.startsWith(
                 QStringLiteral("Não foi possível ler “%1”").arg(QFileInfo(file).fileName())),
             qPrintable(read.error));
    // Case is ignored, so "tabela 24" also matches a message that starts the word with a capital.
    for (const QString &words : says)
        QVERIFY2(read.error.contains(words, Qt::CaseInsensitive), qPrintable(read.error));
}

// Runs without a GUI. The moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_GUILESS_MAIN(TestYearbookReader)
#include "tst_yearbookreader.moc"
