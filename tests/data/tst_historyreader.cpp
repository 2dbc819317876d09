// QuorvelHistorico.txt: the yearly counts of each entry, and the line that sums them up.
#include "data/historyreader.h"
#include "data/sourcesreader.h"
#include "data/textcodec.h"
#include "data/trendline.h"

#include "testfiles.h"

#include <QDir>
#include <QTest>

namespace {

// A series from (year, count) pairs; a negative count is a year without a figure ("...").
YearSeries series(std::initializer_list<std::pair<int, qint64>> years)
{
    // Each pair becomes one record, with the other fields left at their defaults. A count of -1,
    // as in {2023, -1}, leaves the count empty. That is how trendLine_data writes a year the
    // publisher gave no figure for.
    YearSeries result;
    for (const auto &[year, count] : years) {
        YearCount record;
        record.year = year;
        // Zero is a real figure and is kept. Only a negative count leaves the optional empty, so
        // {2023, 0} in the "from none" row is a different case from {2023, -1}.
        if (count >= 0)
            record.count = count;
        result.append(record);
    }
    return result;
}

// The source text expected on Bahia's 2024 record. It is compared as a whole string, so any change
// in wording breaks the comparison.
const QString kTable02 =
    QStringLiteral("Anuário Brasileiro de Segurança Pública 2025 (FBSP), tabela 02");

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills the rows that the slot of
// the same name without _data then runs once per row, fetching them with QFETCH.
class TestHistoryReader : public QObject
{
    Q_OBJECT

private slots:
    void readsGoodLinesAndSkipsBrokenOnes();
    void readsEitherEncoding_data();
    void readsEitherEncoding();
    void missingFileIsEmpty();
    void shippedHistoryHoldsThePublishedFigures_data();
    void shippedHistoryHoldsThePublishedFigures();
    void shippedHistoryNamesShippedEntries();
    void trendLine_data();
    void trendLine();
};

void TestHistoryReader::readsGoodLinesAndSkipsBrokenOnes()
{
    // Line 3 has no year, 8 no name, 9 three items, 14 six; 12 and 13 a count that is no whole
    // number; 4 groups its thousands, 10 gives 2023 again (the revised figure), 11 the
    // publisher's "-" and a rate that is no number.
    const HistoryTable table =
        readHistoryFile(QDir(QUORVEL_TEST_DATA).filePath("historico_ruim_1252.txt"));
    // Each name appears once, although Bahia has three kept records and a repeated year.
    QCOMPARE(table.names(), (QStringList{"Bahia", "Feminicídios no Brasil", "Acre"}));
    // Skipped lines are reported by their place in the file, counted from 1. The repeat of 2023,
    // the "-" and the grouped thousands are not among them: those lines are kept.
    QCOMPARE(table.skippedLines(), (QList<int>{3, 8, 9, 12, 13, 14}));

    const YearSeries bahia = table.find("Bahia");
    // Three records, not four: the second line for 2023 replaces the first rather than adding a
    // year.
    QCOMPARE(bahia.size(), 3);
    QCOMPARE(bahia[0], (YearCount{2022, 6663, 45.0, {}}));
    // The revised 2023 figure brings its own source text, that of the later edition. So the source
    // belongs to each record, not to the entry as a whole.
    QCOMPARE(bahia[1],
             (YearCount{2023, 6600, 44.6,
                        "Anuário Brasileiro de Segurança Pública 2026 (FBSP), tabela 02"}));
    QCOMPARE(bahia[2], (YearCount{2024, 6036, 40.6, kTable02}));

    const YearSeries women = table.find("Feminicídios no Brasil");
    QCOMPARE(women.size(), 2);
    // The publisher's "-" still gives a record for its year, with an empty count. The year then
    // shows as one without a figure instead of vanishing.
    QVERIFY(!women[0].count.has_value());
    QCOMPARE(women[1].count, std::optional<qint64>(1492));

    // Acre keeps a zero count with no rate and no source. Zero is a figure, not a missing one.
    QCOMPARE(table.find("Acre"), (YearSeries{YearCount{2024, 0, std::nullopt, {}}}));
    QVERIFY(table.find("bahia").isEmpty()); // names compare exactly
}

// Every row holds one line with the same name and figures. The rows differ only in encoding, line
// end and decimal separator, and all must read to the same record.
void TestHistoryReader::readsEitherEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The same name in UTF-8 here and in Windows-1252 on the next row; both must decode to the
    // expected "Amapá". The comma in 45,1 is a decimal comma.
    QTest::newRow("UTF-8, LF") << QByteArray("\"Amap\xc3\xa1\",\"2024\",\"362\",\"45,1\"\n");
    QTest::newRow("Windows-1252, CR") << QByteArray("\"Amap\xe1\",\"2024\",\"362\",\"45,1\"\r");
    // Starts with the UTF-8 byte-order mark, which must not become part of the name, and writes
    // the rate with a decimal point.
    QTest::newRow("UTF-8 with mark, CR LF, no end")
        << QByteArray("\xef\xbb\xbf\"Amap\xc3\xa1\",\"2024\",\"362\",\"45.1\"");
}

void TestHistoryReader::readsEitherEncoding()
{
    QFETCH(QByteArray, bytes);
    const HistoryTable table = readHistory(bytes);
    QCOMPARE(table.names(), QStringList{"Amapá"});
    // With only four items the record has no source text, and 45,1 and 45.1 both read as 45.1.
    QCOMPARE(table.find("Amapá"), (YearSeries{YearCount{2024, 362, 45.1, {}}}));
}

void TestHistoryReader::missingFileIsEmpty()
{
    // No test creates a file under this name in the temporary folder. The reader must then return
    // an empty table, not fail, and find on that table returns an empty series.
    const HistoryTable table = readHistoryFile(QDir::temp().filePath("sem-historico-aqui.txt"));
    QVERIFY(table.isEmpty());
    QVERIFY(table.find("Bahia").isEmpty());
}

void TestHistoryReader::shippedHistoryHoldsThePublishedFigures_data()
{
    // Rows give only the table number. The test builds the full source text from it, so every
    // checked record must name the 2025 yearbook.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("year");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("table");

    // As printed in the 2025 yearbook (TABELA 02, 24).
    QTest::newRow("Bahia 2012") << "Bahia" << 2012 << qint64(6530) << "02";
    QTest::newRow("Bahia 2016") << "Bahia" << 2016 << qint64(7091) << "02";
    QTest::newRow("Bahia 2019") << "Bahia" << 2019 << qint64(6002) << "02";
    QTest::newRow("Bahia 2024") << "Bahia" << 2024 << qint64(6036) << "02";
    QTest::newRow("Brasil 2017") << "Brasil" << 2017 << qint64(64079) << "02";
    QTest::newRow("Brasil 2024") << "Brasil" << 2024 << qint64(44127) << "02";
    QTest::newRow("feminicides 2023") << "Feminicídios no Brasil" << 2023 << qint64(1475) << "24";
    QTest::newRow("feminicides 2024") << "Feminicídios no Brasil" << 2024 << qint64(1492) << "24";
}

void TestHistoryReader::shippedHistoryHoldsThePublishedFigures()
{
    QFETCH(QString, entry);
    QFETCH(int, year);
    QFETCH(qint64, count);
    QFETCH(QString, table);

    // Reads the history file as shipped in the assets' data folder, so a data change that alters
    // one of these figures fails its row here.
    const QString path = QDir(QUORVEL_ASSETS).filePath("data/" + historyFileName());
    const HistoryTable history = readHistoryFile(path);
    const YearSeries found = history.find(entry);
    // The year is looked up by value, not by position, so gaps in the series do not shift which
    // record is checked.
    const auto at = std::find_if(found.cbegin(), found.cend(),
                                 [&](const YearCount &y) { return y.year == year; });
    // Stops the row, naming the entry, before at is dereferenced when the year is absent.
    QVERIFY2(at != found.cend(), qPrintable(entry));
    QCOMPARE(at->count, std::optional<qint64>(count));
    // For example the row "feminicides 2024" expects "... tabela 24".
    QCOMPARE(at->source, "Anuário Brasileiro de Segurança Pública 2025 (FBSP), tabela " + table);
}

void TestHistoryReader::shippedHistoryNamesShippedEntries()
{
    const QDir data(QDir(QUORVEL_ASSETS).filePath("data"));
    // Raw bytes, so the line ends and the encoding can be checked before anything is decoded.
    const QByteArray bytes = readBytes(data.filePath(historyFileName()));
    // Kept as the other data files are: Windows-1252, every line ended by CR LF.
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts of CR LF and LF mean no line ends with a bare LF. With the check above, the
    // last line is ended as well.
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    QCOMPARE(decodeText(bytes).encoding, TextEncoding::Windows1252);

    const HistoryTable history = readHistory(bytes);
    // The shipped file must read without a single skipped line.
    QVERIFY(history.skippedLines().isEmpty());
    const SourcesTable sources = readSourcesFile(data.filePath(sourcesFileName()));
    // Every history entry must also have a line in the shipped sources file. It must also have at
    // least two years with a figure, the fewest for which trendLine_data expects a non-empty line.
    for (const QString &name : history.names()) {
        QVERIFY2(sources.find(name).has_value(), qPrintable(name));
        QVERIFY2(publishedYears(history.find(name)).size() >= 2, qPrintable(name));
    }
    // The states and the country from 2012 on.
    QCOMPARE(history.find("Bahia").size(), 13);
    QCOMPARE(history.find("Roraima").size(), 13);
}

void TestHistoryReader::trendLine_data()
{
    QTest::addColumn<YearSeries>("years");
    QTest::addColumn<QString>("line");

    // The newest year is compared with the nearest earlier year that has a figure. Here that is
    // 6036 against 6579: 543 / 6579 = 0.0825, shown as 8,3 %. The "desde" year is the latest
    // earlier year with a lower count, 2019 with 6002; 2020 to 2023 were all higher.
    const YearSeries bahia = series({{2012, 6530},
                                     {2013, 6026},
                                     {2014, 6366},
                                     {2015, 6273},
                                     {2016, 7091},
                                     {2017, 6979},
                                     {2018, 6348},
                                     {2019, 6002},
                                     {2020, 6696},
                                     {2021, 7069},
                                     {2022, 6663},
                                     {2023, 6579},
                                     {2024, 6036}});
    // trendLine takes no locale, so the expected lines always group thousands with a point and
    // write decimals with a comma.
    QTest::newRow("fall, lowest since a year that was lower")
        << bahia << "6.036 em 2024: 8,3 % menos que em 2023; o menor desde 2019";
    // 44127 against 46441 is a fall of 2314 / 46441 = 4.98 %, shown as 5,0 %. No earlier year was
    // lower, so the line names the series' first year, 2012.
    QTest::newRow("fall, lowest of the whole series")
        << series({{2012, 54694},
                   {2013, 55844},
                   {2014, 59739},
                   {2015, 58437},
                   {2016, 61600},
                   {2017, 64079},
                   {2018, 57592},
                   {2019, 47765},
                   {2020, 50448},
                   {2021, 48286},
                   {2022, 47963},
                   {2023, 46441},
                   {2024, 44127}})
        << "44.127 em 2024: 5,0 % menos que em 2023; o menor desde 2012";
    // A rise of 353 / 3114 = 11.3 %. 2020's 4183 is the latest year above 3467, with 2021 to 2023
    // all below it.
    QTest::newRow("rise, highest since a year that was higher")
        << series(
               {{2019, 2359}, {2020, 4183}, {2021, 3419}, {2022, 3123}, {2023, 3114}, {2024, 3467}})
        << "3.467 em 2024: 11,3 % mais que em 2023; o maior desde 2020";
    // The record phrase needs the count to pass more than one earlier year. 90 passes only 2022's
    // 100 before 2021's 80, so no phrase is added.
    QTest::newRow("fall passing one year only: no record")
        << series({{2021, 80}, {2022, 100}, {2023, 90}}) << "90 em 2023: 10,0 % menos que em 2022";
    QTest::newRow("two years only, a rise")
        << series({{2023, 1475}, {2024, 1492}}) << "1.492 em 2024: 1,2 % mais que em 2023";
    QTest::newRow("no change") << series({{2022, 100}, {2023, 120}, {2024, 120}})
                               << "120 em 2024: igual a 2023";
    // 4 / 100000 is 0.004 %, under a tenth of a percent, so the change is reported as practically
    // none.
    QTest::newRow("a change under a tenth of a percent")
        << series({{2023, 100000}, {2024, 100004}}) << "100.004 em 2024: praticamente igual a 2023";
    // The empty 2023 is passed over: the comparison is with 2022, 627 / 6663 = 9.4 %, and the line
    // says so.
    QTest::newRow("the year before without a figure")
        << series(
               {{2019, 6002}, {2020, 6696}, {2021, 7069}, {2022, 6663}, {2023, -1}, {2024, 6036}})
        << "6.036 em 2024: 9,4 % menos que em 2022; o menor desde 2019";
    // With 0 the year before, no percentage can be computed, so the line says there was none.
    QTest::newRow("from none") << series({{2023, 0}, {2024, 5}}) << "5 em 2024: nenhum em 2023";
    // The newest record has no figure, so the line is empty. It does not fall back to 2023.
    QTest::newRow("newest year without a figure") << series({{2023, 1475}, {2024, -1}}) << "";
    QTest::newRow("one year") << series({{2024, 44127}}) << "";
    QTest::newRow("nothing") << YearSeries() << "";
}

void TestHistoryReader::trendLine()
{
    QFETCH(YearSeries, years);
    QFETCH(QString, line);
    // The :: reaches the free function, which this slot of the same name would otherwise hide.
    QCOMPARE(::trendLine(years), line);
}

// Builds main() around a QCoreApplication. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestHistoryReader)
#include "tst_historyreader.moc"
