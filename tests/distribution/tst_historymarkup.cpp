// The page's history: the line in words, the chart as inline SVG with its figures for a screen
// reader, within the page's size and naming nothing outside it.
#include "distribution/historymarkup.h"
#include "distribution/livepage.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

namespace {

// Builds a series from (year, count) pairs, keeping the given order; a negative count leaves the
// record's count at its default, which the tests use for a year without a figure.
YearSeries series(std::initializer_list<std::pair<int, qint64>> years)
{
    YearSeries result;
    for (const auto &[year, count] : years) {
        YearCount record;
        record.year = year;
        if (count >= 0)
            record.count = count;
        result.append(record);
    }
    return result;
}

// Bahia, TABELA 02 of the 2025 yearbook.
YearSeries bahia()
{
    return series({{2012, 6530},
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
}

// A counter carrying the given history; the long-source test below replaces title and source after
// this.
LivePageCounter bahiaCounter(const YearSeries &history)
{
    LivePageCounter counter;
    counter.monthly = 503;
    counter.what.entryName = QStringLiteral("Bahia");
    counter.source = QStringLiteral("Fonte: Anuário Brasileiro de Segurança Pública 2025 "
                                    "(FBSP), dados de 2024");
    counter.history = history;
    return counter;
}

QString page(const LivePageCounter &counter)
{
    // A fixed instant and time zone keep the rendered page the same on every run.
    const QDateTime at(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("America/Sao_Paulo"));
    return QString::fromUtf8(livePageHtml({{counter}, at, QStringLiteral("America/Sao_Paulo")}));
}

} // namespace

// Checks the history both alone, through historyMarkup and historyChartSvg, and inside a whole
// page rendered by livePageHtml.
class TestHistoryMarkup : public QObject
{
    Q_OBJECT

private slots:
    void pageSaysAndDrawsTheSeries();
    void whatEachSeriesGets_data();
    void whatEachSeriesGets();
    void barsCompareAsTheCountsDo();
    void pageStaysWithinItsSize();
};

void TestHistoryMarkup::pageSaysAndDrawsTheSeries()
{
    const QString html = page(bahiaCounter(bahia()));
    // The drop is worked from the last two years: (6579 − 6036) / 6579 ≈ 8.25 %, shown with a
    // decimal comma as 8,3.
    QVERIFY(html.contains(QStringLiteral(
        "<figcaption><p class=\"linha-historico\" style=\"margin:.2em 0 0\">6.036 em 2024: 8,3 % "
        "menos que em 2023; o menor desde 2019</p></figcaption>")));
    // The chart is an image to a screen reader, named by its figures.
    QVERIFY(html.contains(QStringLiteral("role=\"img\" aria-label=\"Contagem de cada ano, "
                                         "2012: 6.530; 2013: 6.026;")));
    QVERIFY(html.contains(QStringLiteral("2023: 6.579; 2024: 6.036\"")));
    // Thirteen years give exactly thirteen rects, one per bar, so the chart draws nothing else as
    // a rect.
    QCOMPARE(html.count(QStringLiteral("<rect ")), 13);
    QVERIFY(html.contains(QStringLiteral(">2012</text>")));
    QVERIFY(html.contains(QStringLiteral(">2024</text>")));
    // The page's own colours, light or dark.
    QVERIFY(html.contains(QStringLiteral("fill:var(--numero)")));
    // The history comes before the source, inside the counter's section.
    const qsizetype chart = html.indexOf(QStringLiteral("<figure class=\"historico\""));
    // Checks order only: the figure must fall after the section opens and before the source
    // paragraph.
    QVERIFY(chart > html.indexOf(QStringLiteral("<section class=\"contador\"")));
    QVERIFY(chart < html.indexOf(QStringLiteral("<p class=\"fonte\">")));
    // Nothing that would make a browser ask for anything (an SVG namespace would).
    static const QRegularExpression outside(QStringLiteral("https?:|//[a-z]|\\bhref="),
                                            QRegularExpression::CaseInsensitiveOption);
    // Catches a scheme, a protocol-relative or slash-slash path, and any href attribute.
    QVERIFY(!outside.match(html).hasMatch());
}

void TestHistoryMarkup::whatEachSeriesGets_data()
{
    QTest::addColumn<YearSeries>("history");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("chart");

    QTest::newRow("two years: the line alone")
        << series({{2023, 1475}, {2024, 1492}}) << "1.492 em 2024: 1,2 % mais que em 2023" << false;
    QTest::newRow("a year without a figure: drawn as a dash, said as such")
        << series({{2021, 7069}, {2022, 6663}, {2023, -1}, {2024, 6036}})
        << "6.036 em 2024: 9,4 % menos que em 2022; o menor desde 2021" << true;
    QTest::newRow("one year: nothing") << series({{2024, 6036}}) << "" << false;
    // An empty series, as for a typed figure, yields empty markup.
    QTest::newRow("typed figure: nothing") << YearSeries() << "" << false;
}

void TestHistoryMarkup::whatEachSeriesGets()
{
    QFETCH(YearSeries, history);
    QFETCH(QString, line);
    QFETCH(bool, chart);
    const QString markup = historyMarkup(history);
    // Markup is empty exactly when no line is expected, so a chart never appears without its line.
    QCOMPARE(markup.isEmpty(), line.isEmpty());
    if (!line.isEmpty())
        QVERIFY(markup.contains(QStringLiteral(">") + line + QStringLiteral("</p>")));
    QCOMPARE(markup.contains(QStringLiteral("<svg")), chart);
    if (chart) {
        QVERIFY(markup.contains(QStringLiteral("2023: sem número")));
        // The dash for the year without a figure is a bar two units high.
        QVERIFY(markup.contains(QStringLiteral("height=\"2\"/>")));
    }
}

// From zero: 2016 (7 091, the highest) fills the 60 units; 2024 (6 036) 60 × 6036 / 7091 = 51,07.
void TestHistoryMarkup::barsCompareAsTheCountsDo()
{
    const QString svg = historyChartSvg(bahia());
    QVERIFY(svg.contains(QStringLiteral("y=\"0.0\" width=\"16.2\" height=\"60.0\"/>")));
    // 60 − 51.07 = 8.93, so the 2024 bar starts at y 8.9 and is 51.1 high, rounded to one decimal.
    QVERIFY(svg.contains(QStringLiteral("y=\"8.9\" width=\"16.2\" height=\"51.1\"/>")));
}

void TestHistoryMarkup::pageStaysWithinItsSize()
{
    LivePageCounter counter = bahiaCounter(bahia());
    // Each of these characters takes two bytes in UTF-8, so title and source add 2000 bytes
    // between them.
    counter.what.title = QString(500, u'ç');
    counter.source = QString(500, u'é');
    const QByteArray html = page(counter).toUtf8();
    // The failure message carries the actual size, to show by how much the limit was passed.
    QVERIFY2(html.size() <= kMaxSingleCounterPageBytes, QByteArray::number(html.size()));
}

QTEST_GUILESS_MAIN(TestHistoryMarkup)
#include "tst_historymarkup.moc"
