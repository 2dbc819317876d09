// The page as written, read without a browser: the count of the moment it was made in
// Brazilian form, the sentence, pace and source, one file that names nothing outside itself,
// its size, what a title cannot break, and the names it is offered and said under.
#include "distribution/hourlyexpansion.h"
#include "distribution/livepage.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

namespace {

// Every page in these tests is made and read in this zone; on the test dates its offset is -03:00,
// as the expected datetime attribute shows.
const QString kZone = QStringLiteral("America/Sao_Paulo");

QDateTime inSaoPaulo(QDate day, QTime time)
{
    return QDateTime(day, time, QTimeZone(kZone.toUtf8()));
}

// Builds a counter from a figure typed by hand. The same number goes into monthly and
// what.typedMonthly, and stopsAtCapacity keeps its default, unlike in the comparison test, which
// clears it.
LivePageCounter typed(int monthly, AccumulationMode mode)
{
    LivePageCounter counter;
    counter.monthly = monthly;
    counter.mode = mode;
    counter.what.typedMonthly = monthly;
    return counter;
}

// Four quarter-day intervals whose shares add up to 99.99 rather than 100, so the pace test's
// hourly rate is taken as a share of 99.99.
HourlyPattern quarters()
{
    HourlyPattern pattern;
    pattern.name = QStringLiteral("Padrão de teste");
    pattern.shares = {12.33, 20.5, 33.33, 33.83};
    pattern.table = expandHourly(4, pattern.shares);
    return pattern;
}

// Each page holds one counter. The generator returns UTF-8 bytes, which are decoded here so the
// tests can search for accented text and no-break spaces.
QString page(const LivePageCounter &counter, const QDateTime &at)
{
    return QString::fromUtf8(livePageHtml({{counter}, at, kZone}));
}

} // namespace

class TestLivePage : public QObject
{
    Q_OBJECT

private slots:
    void countOfTheMoment_data();
    void countOfTheMoment();
    void paceLines();
    void selfContained();
    void sizeOfOneCounter();
    void titleIsText();
    void comparison();
    void overCapacity();
    void zoneNames_data();
    void zoneNames();
    void fileName();
};

void TestLivePage::countOfTheMoment_data()
{
    // modeNumber is cast to AccumulationMode; the rows use 0, 1 and 2 for the day, month and year
    // modes their names give.
    QTest::addColumn<int>("monthly");
    QTest::addColumn<int>("modeNumber");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("sentence");

    // 937 a month: 31.23 a day; at noon half a day, 15.615.
    QTest::newRow("day") << 937 << 0 << "15"
                         << ",6150"
                         << "Estimativa a partir de 937 ocorrências por mês, "
                            "<span class=\"periodo\">hoje, 10/03/2026</span>";
    // Nine whole days of March before the 10th: 15.615 + 9 × 31.23.
    QTest::newRow("month") << 937 << 1 << "296"
                           << ",6850"
                           << "Estimativa a partir de 937 ocorrências por mês, "
                              "<span class=\"periodo\">neste mês, março de 2026</span>";
    // 68 whole days of 2026 before the 10th of March: 15.615 + 68 × 31.23.
    QTest::newRow("year, thousands with a point")
        << 937 << 2 << "2.139"
        << ",2550"
        << "Estimativa a partir de 937 ocorrências por mês, <span class=\"periodo\">em "
           "2026</span>";
}

void TestLivePage::countOfTheMoment()
{
    QFETCH(int, monthly);
    QFETCH(int, modeNumber);
    QFETCH(QString, whole);
    QFETCH(QString, decimals);
    QFETCH(QString, sentence);
    // Every row is made at noon on 10 March 2026 in São Paulo, so all three count from the same
    // instant.
    const QString html = page(typed(monthly, AccumulationMode(modeNumber)),
                              inSaoPaulo(QDate(2026, 3, 10), QTime(12, 0)));
    // The count is split into a whole part and four decimals in separate spans, so 15.615 is
    // written as 15 and ,6150.
    QVERIFY2(html.contains(QStringLiteral("<span class=\"inteira\">%1</span>"
                                          "<span class=\"decimais\">%2</span>")
                               .arg(whole, decimals)),
             qPrintable(html));
    // The sentence names the typed monthly figure and the period the mode accumulates over. The
    // pace checked below follows from 31.23 a day: 86400 / 31.23 ≈ 2766.6 s, shown as 46 min 7 s.
    QVERIFY(html.contains(sentence));
    // Without script the page says when it counted, and in which time.
    QVERIFY(html.contains(QStringLiteral("<time datetime=\"2026-03-10T12:00:00.000-03:00\">"
                                         "10/03/2026 às 12:00:00</time>, horário de Brasília")));
    // Its duration whole on a line, its last two words together (no-break spaces).
    QVERIFY(html.contains(
        QStringLiteral("uma vítima a cada 46\u00a0min\u00a07\u00a0s, em\u00a0média")));
    // The zone id is also written into the page as a JSON member named zona.
    QVERIFY(html.contains(QStringLiteral("\"zona\":\"America/Sao_Paulo\"")));
}

void TestLivePage::paceLines()
{
    LivePageCounter counter = typed(937, AccumulationMode::Dia);
    counter.pattern = quarters();
    // Hour 14 is in the third quarter of the day: 33.33 % of a day of 99.99 %, a third of the
    // day in six hours, so the pace is 4/3 of 31.23 a day: one every 2075 s.
    const QString html = page(counter, inSaoPaulo(QDate(2026, 3, 10), QTime(14, 37, 25)));
    // The hourly line follows the average one directly and names the pattern with its last two
    // words joined. Its 2075 s is shown as 34 min 35 s.
    QVERIFY(html.contains(QStringLiteral(
        "<p class=\"ritmo\">uma vítima a cada 46\u00a0min\u00a07\u00a0s, em\u00a0média</p>\n"
        "<p class=\"ritmo-hora\">nesta hora, uma a cada 34\u00a0min\u00a035\u00a0s, pelo padrão "
        "horário «Padrão de\u00a0teste»</p>")));
    // Without a pattern there is no second line.
    QVERIFY(!page(typed(937, AccumulationMode::Dia), inSaoPaulo(QDate(2026, 3, 10), QTime(14, 0)))
                 .contains(QStringLiteral("ritmo-hora\">")));
}

void TestLivePage::selfContained()
{
    // Year mode with a pattern, a source and a rate, so every optional part of the page is present
    // when the scan below runs.
    LivePageCounter counter = typed(937, AccumulationMode::Ano);
    counter.pattern = quarters();
    counter.source = QStringLiteral("Fonte: Anuário de teste, dados de 2024");
    counter.rate = QStringLiteral("taxa de 40,6 por 100 mil habitantes em 2024");
    const QString html = page(counter, inSaoPaulo(QDate(2026, 3, 10), QTime(12, 0)));
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\">")));
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // Source and rate share one line, joined by a middle dot. The rate gains no-break spaces in
    // 100 mil and before its year, while the source keeps its spaces.
    QVERIFY(html.contains(
        QStringLiteral("<p class=\"fonte\">Fonte: Anuário de teste, dados de "
                       "2024 · taxa de 40,6 por 100\u00a0mil habitantes em\u00a02024</p>")));
    // The program's own name must appear in the page.
    QVERIFY(html.contains(QStringLiteral("Quorvel Counter")));
    // Nothing that would make a browser ask for anything.
    static const QRegularExpression outside(
        QStringLiteral("https?:|//[a-z]|\\bsrc=|\\bhref=|url\\(|@import|<link|<img|<iframe|"
                       "fetch\\(|XMLHttpRequest|WebSocket|sendBeacon|import\\("),
        QRegularExpression::CaseInsensitiveOption);
    // Any remote scheme, protocol-relative path, resource attribute, CSS import, embedded element
    // or network call fails the test. Because //[a-z] also matches a script comment with no space
    // after its slashes, the page's script cannot hold one either.
    const QRegularExpressionMatch found = outside.match(html);
    QVERIFY2(!found.hasMatch(), qPrintable(found.captured()));
    // No placeholder of the template is left.
    QVERIFY(!html.contains(QStringLiteral("{{")));
}

void TestLivePage::sizeOfOneCounter()
{
    // 99999 a day (2999970 / 30) gives a count of many digits. A title and a source of 500
    // two-byte UTF-8 characters each push the byte size up. The page is made at the current time,
    // so the limit must hold on whatever date the test runs.
    LivePageCounter counter = typed(2999970, AccumulationMode::Dia);
    counter.pattern = quarters();
    counter.what.title = QString(500, u'ç');
    counter.source = QString(500, u'é');
    const QByteArray html = livePageHtml({{counter}, QDateTime::currentDateTime(), kZone});
    // size() counts bytes, not characters, which is what the limit is in.
    QVERIFY2(html.size() <= kMaxSingleCounterPageBytes, QByteArray::number(html.size()));
}

void TestLivePage::titleIsText()
{
    LivePageCounter counter = typed(937, AccumulationMode::Dia);
    // This title would close the page's script, open a new one and look like a template
    // placeholder.
    counter.what.title = QStringLiteral("</script><script>alert(1)</script> & {{dados}}");
    const QString html = page(counter, inSaoPaulo(QDate(2026, 3, 10), QTime(12, 0)));
    // Exactly two opening and two closing script tags remain, so the title added none.
    QCOMPARE(html.count(QStringLiteral("<script")), 2);
    QCOMPARE(html.count(QStringLiteral("</script>")), 2);
    // The title is escaped as text and its {{dados}} is left literal, so filling the template does
    // not run again over values already put in. The title then leads the heading, followed by :
    // estimativa.
    QVERIFY(html.contains(QStringLiteral("&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt; "
                                         "&amp; {{dados}}: estimativa")));
}

void TestLivePage::comparison()
{
    // Bahia's description is reset so that its entry name, not a typed figure, opens its sentence.
    LivePageCounter bahia = typed(937, AccumulationMode::Ano);
    bahia.what = CountDescription();
    bahia.what.entryName = QStringLiteral("Bahia");
    // Capacity is switched off for both counters, which lets a count grow past the odometer.
    bahia.stopsAtCapacity = false;
    LivePageCounter other = typed(120, AccumulationMode::Ano);
    other.stopsAtCapacity = false;
    // The same counter may appear twice; each of the three entries gets its own section and
    // heading.
    LivePage comparison{{bahia, other, other}, inSaoPaulo(QDate(2026, 3, 10), QTime(12, 0)), kZone};
    const QString html = QString::fromUtf8(livePageHtml(comparison));
    QVERIFY(html.contains(QStringLiteral("<body class=\"comparacao\">")));
    QCOMPARE(html.count(QStringLiteral("<section class=\"contador\"")), 3);
    QCOMPARE(html.count(QStringLiteral("<h2 class=\"frase\"")), 3);
    QVERIFY(html.contains(QStringLiteral("<h1 class=\"titulo\">Estimativas comparadas</h1>")));
    // In the order given.
    QVERIFY(html.indexOf(QStringLiteral("Bahia: estimativa")) <
            html.indexOf(QStringLiteral("a partir de 120")));
}

void TestLivePage::overCapacity()
{
    // 99999 a day: in December the year is far past the odometer's 99.999,9999.
    const QString html =
        page(typed(2999970, AccumulationMode::Ano), inSaoPaulo(QDate(2026, 12, 10), QTime(12, 0)));
    // Past capacity, the count paragraph stays in the page but is hidden, and a capacity notice is
    // shown instead; here stopsAtCapacity is left at the default typed gives it.
    QVERIFY(html.contains(QStringLiteral("<p class=\"contagem\" hidden>")));
    QVERIFY(html.contains(QStringLiteral("<p class=\"capacidade\">Capacidade acumulada excede")));
}

void TestLivePage::zoneNames_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("spoken");
    // São Paulo and Bahia are both spoken as Brasília time. The other Brazilian zones are named
    // after their city with its accents, a foreign zone falls back to its id after fuso horário,
    // and UTC stays UTC.
    QTest::newRow("São Paulo") << "America/Sao_Paulo"
                               << "horário de Brasília";
    QTest::newRow("Salvador") << "America/Bahia"
                              << "horário de Brasília";
    QTest::newRow("Manaus") << "America/Manaus"
                            << "horário de Manaus";
    QTest::newRow("Rio Branco") << "America/Rio_Branco"
                                << "horário de Rio Branco";
    QTest::newRow("Cuiabá") << "America/Cuiaba"
                            << "horário de Cuiabá";
    QTest::newRow("Lisboa") << "Europe/Lisbon"
                            << "fuso horário Europe/Lisbon";
    QTest::newRow("UTC") << "UTC"
                         << "horário UTC";
}

void TestLivePage::zoneNames()
{
    QFETCH(QString, zone);
    QFETCH(QString, spoken);
    QCOMPARE(timeZoneSpokenName(zone), spoken);
}

void TestLivePage::fileName()
{
    // The file name carries the day in year-month-day order, with month and day zero-padded.
    QCOMPARE(defaultPageFileName(QDate(2026, 12, 1)), QStringLiteral("quorvel-2026-12-01.html"));
}

QTEST_GUILESS_MAIN(TestLivePage)
#include "tst_livepage.moc"
