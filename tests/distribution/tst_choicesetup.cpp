// A choice looked up in the data files and handed to its counter: an entry's published yearly
// figure is counted from while its monthly figure is that year's / 12, and an entry without a
// pattern of its own is counted with the one its source names.
#include "distribution/choicesetup.h"

#include "fakeclock.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QLocale kPortuguese(QLocale::Portuguese, QLocale::Brazil);

EntrySource withYearlyFigure(double yearly)
{
    EntrySource source;
    source.source = QStringLiteral("FBSP");
    if (yearly >= 0)
        source.yearlyFigure = yearly;
    return source;
}

} // namespace

class TestChoiceSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(kPortuguese); }
    void yearlyFigureOnlyWithItsMonthlyFigure_data();
    void yearlyFigureOnlyWithItsMonthlyFigure();
    void shippedEntriesCountFromTheirYear_data();
    void shippedEntriesCountFromTheirYear();
    void patternNamedByTheSource();
};

void TestChoiceSetup::yearlyFigureOnlyWithItsMonthlyFigure_data()
{
    QTest::addColumn<double>("monthly"); // -1: none
    QTest::addColumn<double>("yearly");  // in the source; -1: none
    QTest::addColumn<double>("counted"); // -1: none

    QTest::newRow("6036 and 503") << 503.0 << 6036.0 << 6036.0;
    QTest::newRow("10 and 0,83, rounded") << 0.83 << 10.0 << 10.0;
    QTest::newRow("8 and 0,67, rounded") << 0.67 << 8.0 << 8.0;
    QTest::newRow("8 and 0,66, cut") << 0.66 << 8.0 << 8.0;
    // The monthly figure was edited by hand since: it no longer comes from that year.
    QTest::newRow("8 and 0,68, edited") << 0.68 << 8.0 << -1.0;
    QTest::newRow("6036 and 600, edited") << 600.0 << 6036.0 << -1.0;
    // "6.036" in the sources file reads as decimals, not as six thousand.
    QTest::newRow("6,036 and 503") << 503.0 << 6.036 << -1.0;
    QTest::newRow("no yearly figure") << 503.0 << -1.0 << -1.0;
    QTest::newRow("no monthly figure") << -1.0 << 6036.0 << -1.0;
}

void TestChoiceSetup::yearlyFigureOnlyWithItsMonthlyFigure()
{
    QFETCH(double, monthly);
    QFETCH(double, yearly);
    QFETCH(double, counted);

    const std::optional<double> figure = yearlyFigureToCount(
        monthly >= 0 ? std::optional<double>(monthly) : std::nullopt, withYearlyFigure(yearly));
    QCOMPARE(figure.has_value(), counted >= 0);
    if (counted >= 0)
        QCOMPARE(*figure, counted);
    QVERIFY(!yearlyFigureToCount(503.0, std::nullopt));
}

// The shipped files as the program reads them, chosen by name and counted at noon of
// 12 December 2026 in the year mode, with the pace the audience reads.
void TestChoiceSetup::shippedEntriesCountFromTheirYear_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("yearly"); // -1: none
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("pace");

    // 345,5 days of 10 / 365.
    QTest::newRow("Sergipe's feminicides") << "Feminicídios em Sergipe" << 10.0 << "9,4658"
                                           << "uma vítima a cada 36 dias 12 h, em média";
    // 345,5 days of 6036 / 365.
    QTest::newRow("Bahia") << "Bahia" << 6036.0 << "5713,5288"
                           << "uma vítima a cada 1 h 27 min, em média";
    // The program's example line has no year: 937 / 30 cut to 31,23 a day.
    QTest::newRow("the example line") << "Homicidios em São Paulo" << -1.0 << "10789,9650"
                                      << "uma vítima a cada 46 min 7 s, em média";
}

void TestChoiceSetup::shippedEntriesCountFromTheirYear()
{
    QFETCH(QString, name);
    QFETCH(double, yearly);

    const DataCatalog catalog = DataCatalog::read(QStringLiteral(QUORVEL_ASSETS "/data"));
    const PreparedChoice prepared = prepareChoice(CounterChoice::entry(name), catalog);
    QVERIFY2(prepared.isCountable(), qPrintable(prepared.error));
    QCOMPARE(prepared.yearly.has_value(), yearly >= 0);
    if (yearly >= 0)
        QCOMPARE(*prepared.yearly, yearly);

    FakeClock clock(QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
    Counter counter(clock);
    applyChoice(counter, prepared);
    counter.setMode(AccumulationMode::Ano);
    // By the clock alone: the example line has a stored pattern of its own.
    counter.setPatternInUse(false);
    counter.recount();
    QVERIFY(counter.lastRecount());
    QTEST(counter.lastRecount()->countText, "count");
    QTEST(counter.paceLines(kPortuguese).average, "pace");
}

// A state's entry with no stored pattern of its own is counted with the pattern its source
// names, and the pace line names that pattern; its own pattern comes first; a name that no
// stored pattern bears gives none.
void TestChoiceSetup::patternNamedByTheSource()
{
    QTemporaryDir dir;
    const QDir data(dir.path());
    QVERIFY(writeBytes(data.filePath(QStringLiteral("QuorvelParametros.txt")),
                       "\"Roubos de celulares em Sergipe\",\"250\"\r\n"
                       "\"Roubos em Salvador\",\"120\"\r\n"
                       "\"Furtos em Aracaju\",\"90\"\r\n"));
    QVERIFY(writeBytes(data.filePath(QStringLiteral("Quorvelhomicidios.txt")),
                       "\"Bahia\",\"503\"\r\n"));
    QVERIFY(writeBytes(data.filePath(QStringLiteral("QuorvelFontes.txt")),
                       "\"Roubos de celulares em Sergipe\",\"Sergipe\",\"SSP-SE\",\"2024\",\"\","
                       "\"\",\"roubos de celulares\",\"\",\"3000\",\"Roubos de celulares no "
                       "Brasil\"\r\n"
                       "\"Roubos em Salvador\",\"Salvador\",\"SSP-BA\",\"2024\",\"\",\"\",\"\","
                       "\"\",\"\",\"Roubos de celulares no Brasil\"\r\n"
                       "\"Furtos em Aracaju\",\"Aracaju\",\"SSP-SE\",\"2024\",\"\",\"\",\"\","
                       "\"\",\"\",\"Padrão que não existe\"\r\n"));
    // Brazil's pattern: all of the day in its first half; Salvador's own: in its second.
    QVERIFY(writeBytes(data.filePath(QStringLiteral("QuorvelDistribuicao.txt")),
                       "\"Roubos de celulares no Brasil\",\"1\",\"0\"\r\n"
                       "\"Roubos em Salvador\",\"0\",\"1\"\r\n"));
    const DataCatalog catalog = DataCatalog::read(dir.path());

    const PreparedChoice phones = prepareChoice(
        CounterChoice::entry(QStringLiteral("Roubos de celulares em Sergipe")), catalog);
    QVERIFY(phones.pattern);
    QCOMPARE(phones.pattern->name, QStringLiteral("Roubos de celulares no Brasil"));
    QCOMPARE(phones.pattern->shares, QList<double>({100.0, 0.0}));
    QCOMPARE(phones.yearly, std::optional<double>(3000));

    const PreparedChoice salvador =
        prepareChoice(CounterChoice::entry(QStringLiteral("Roubos em Salvador")), catalog);
    QVERIFY(salvador.pattern);
    QCOMPARE(salvador.pattern->name, QStringLiteral("Roubos em Salvador"));

    const PreparedChoice aracaju =
        prepareChoice(CounterChoice::entry(QStringLiteral("Furtos em Aracaju")), catalog);
    QVERIFY(aracaju.isCountable());
    QVERIFY(!aracaju.pattern);

    // Counted with Brazil's pattern at 10:00: twice 3000 / 365 a day, one every 5256 s.
    FakeClock clock(QDateTime(QDate(2026, 6, 1), QTime(10, 0)));
    Counter counter(clock);
    applyChoice(counter, phones);
    QVERIFY(counter.patternInUse());
    QCOMPARE(counter.paceLines(kPortuguese).hour,
             QStringLiteral("nesta hora, uma a cada 1 h 28 min, pelo padrão horário «Roubos de "
                            "celulares no Brasil»"));
}

QTEST_GUILESS_MAIN(TestChoiceSetup)
#include "tst_choicesetup.moc"
