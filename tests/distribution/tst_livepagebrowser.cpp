// The page in a real browser: Debian's Chromium, headless, with its clock set through the
// DevTools protocol and its time zone elsewhere than the page's. At each instant of the table
// the count the page shows must be the count of the program's Counter at that instant, in the
// page's zone, to the last decimal shown; then again two seconds later, after the page's own
// tick (across midnight, a month's end and New Year). The page must ask for nothing but itself.
// A comparison is laid out in equal cells that fit one screen, or a small frame, and a page's
// tab title follows the day as its body does.
#include "chromiumpipe.h"
#include "core/counter.h"
#include "core/counttext.h"
#include "distribution/hourlyexpansion.h"
#include "distribution/livepage.h"
#include "fakeclock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUrl>

#include <cmath>
#include <type_traits>

namespace {

const QLocale kPortuguese(QLocale::Portuguese, QLocale::Brazil);
const QString kPageZone = QStringLiteral("America/Sao_Paulo");

// A pattern of the test's own, whose shares add up to 99.99 %: the count is scaled to a day.
HourlyPattern fixturePattern()
{
    HourlyPattern pattern;
    pattern.name = QStringLiteral("Padrão de teste");
    pattern.shares = {12.33, 20.5, 33.33, 33.83};
    pattern.table = expandHourly(4, pattern.shares);
    return pattern;
}

// The page counts in double precision, as the program is meant to. While the program's count
// is still kept in 32 bits its last decimal may stand one unit off; once it is kept in 64,
// the two texts must be equal.
constexpr bool kProgramCountsIn32Bits = std::is_same_v<decltype(RecountResult::count), float>;

bool sameCount(const QString &page, const QString &program)
{
    if (!kProgramCountsIn32Bits)
        return page == program;
    const auto value = [](QString text) {
        text.remove(u'.');
        text.replace(u',', u'.');
        return text.toDouble();
    };
    return std::abs(value(page) - value(program)) < 0.00011;
}

// Six counters as different as the shipped lists make them: long and short sentences, with and
// without an hourly pattern, counts of one to six digits, long source lines.
QList<LivePageCounter> comparedCounters(int count)
{
    struct Row
    {
        const char16_t *name;
        const char16_t *place;
        const char16_t *indicator;
        double monthly;
        bool pattern;
        const char16_t *source;
    };
    static const Row rows[] = {
        {u"Latrocínios na cidade de São Paulo", u"cidade de São Paulo", u"latrocínios", 8, false,
         u"Fonte: Secretaria da Segurança Pública de São Paulo (SSP-SP), dados de 2023"},
        {u"Bahia", u"Bahia", u"mortes violentas intencionais", 503.83, true,
         u"Fonte: Anuário Brasileiro de Segurança Pública 2025 (FBSP), dados de 2024"},
        {u"Roubos em geral na cidade de São Paulo", u"cidade de São Paulo", u"roubos", 11110.33,
         false, u"Fonte: Secretaria da Segurança Pública de São Paulo (SSP-SP), dados de 2023"},
        {u"Feminicídios no Brasil", u"Brasil", u"feminicídios", 124.33, false,
         u"Fonte: Anuário Brasileiro de Segurança Pública 2025 (FBSP), dados de 2024"},
        {u"Mortes por intervenção policial em Mato Grosso do Sul", u"Mato Grosso do Sul",
         u"mortes por intervenção policial", 3.5, true,
         u"Fonte: Anuário Brasileiro de Segurança Pública 2025 (FBSP), dados de 2024"},
        {u"Furtos em geral na cidade de São Paulo", u"cidade de São Paulo", u"furtos", 20902.08,
         false, u"Fonte: Secretaria da Segurança Pública de São Paulo (SSP-SP), dados de 2023"},
    };
    QList<LivePageCounter> counters;
    for (int i = 0; i < count; ++i) {
        const Row &row = rows[i];
        LivePageCounter counter;
        counter.what.entryName = QString::fromUtf16(row.name);
        counter.what.place = QString::fromUtf16(row.place);
        counter.what.indicator = QString::fromUtf16(row.indicator);
        counter.what.dataYear = QStringLiteral("2024");
        counter.source = QString::fromUtf16(row.source);
        counter.rate = QStringLiteral("taxa de 40,6 por 100 mil habitantes em 2024");
        counter.mode = AccumulationMode::Ano;
        counter.stopsAtCapacity = false; // as in every comparison: six digits and more
        counter.monthly = row.monthly;
        if (row.pattern)
            counter.pattern = fixturePattern();
        counters.append(counter);
    }
    return counters;
}

// What the page shows of one counter, and the instant it says it counted at.
struct Shown
{
    QString count;
    QString announced;
    QString period;
    QString pace;
    QDateTime at;
};

} // namespace

class TestLivePageBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameCountAsTheProgram_data();
    void sameCountAsTheProgram();
    void comparisonFitsTheScreen_data();
    void comparisonFitsTheScreen();
    void comparisonFitsASmallFrame();
    void titleFollowsTheDay();

private:
    QString writePage(const QByteArray &html);
    // The cells of a comparison, checked against a viewport of `width`×`height`.
    void checkLayout(const QJsonObject &layout, int cells, int width, int height);
    static QString measuredLayout();
    // Opens the page with the browser's clock stopped at `epochMs`: the page's first count.
    bool open(const QString &path, qint64 epochMs, Shown &shown);
    // Lets the browser's clock run `ms` and reads the page again.
    bool advance(int ms, Shown &shown);
    bool read(Shown &shown);
    QString evaluate(const QString &expression, int contextId = 0);

    ChromiumPipe m_browser;
    QTemporaryDir m_folder;
    QString m_target;
    QString m_session;
    QString m_pageUrl;
    QSize m_viewport; // the browser's window, when a test sets it
    int m_pages = 0;
};

void TestLivePageBrowser::initTestCase()
{
    if (ChromiumPipe::program().isEmpty())
        QSKIP("Chromium is not installed (scripts/test.sh installs it)");
    // The browser's own zone is far from the page's: nine hours ahead of UTC, São Paulo three
    // behind.
    QVERIFY2(m_browser.start(QStringLiteral("Asia/Tokyo")), "Chromium did not start");
    QVERIFY(m_folder.isValid());
}

void TestLivePageBrowser::cleanupTestCase()
{
    m_browser.stop();
}

QString TestLivePageBrowser::evaluate(const QString &expression, int contextId)
{
    QJsonObject params{{QStringLiteral("expression"), expression},
                       {QStringLiteral("returnByValue"), true}};
    if (contextId != 0)
        params[QStringLiteral("contextId")] = contextId;
    const QJsonObject result =
        m_browser.call(QStringLiteral("Runtime.evaluate"), params, m_session);
    return result.value(QStringLiteral("result"))
        .toObject()
        .value(QStringLiteral("value"))
        .toString();
}

bool TestLivePageBrowser::read(Shown &shown)
{
    shown.count = evaluate(QStringLiteral("document.querySelector('.inteira').textContent + "
                                          "document.querySelector('.decimais').textContent"));
    shown.announced =
        evaluate(QStringLiteral("document.querySelector('[role=status]').textContent"));
    shown.period = evaluate(QStringLiteral("document.querySelector('.periodo').textContent"));
    shown.pace = evaluate(QStringLiteral("document.querySelector('.ritmo').textContent"));
    shown.at = QDateTime::fromString(
        evaluate(
            QStringLiteral("document.querySelector('.instante time').getAttribute('datetime')")),
        Qt::ISODateWithMs);
    return !shown.count.isEmpty() && shown.at.isValid();
}

bool TestLivePageBrowser::open(const QString &path, qint64 epochMs, Shown &shown)
{
    const QJsonObject target = m_browser.call(QStringLiteral("Target.createTarget"),
                                              {{QStringLiteral("url"), "about:blank"}});
    m_target = target.value(QStringLiteral("targetId")).toString();
    const QJsonObject attached =
        m_browser.call(QStringLiteral("Target.attachToTarget"),
                       {{QStringLiteral("targetId"), m_target}, {QStringLiteral("flatten"), true}});
    m_session = attached.value(QStringLiteral("sessionId")).toString();
    if (m_session.isEmpty())
        return false;
    m_browser.events.clear();
    m_browser.call(QStringLiteral("Network.enable"), {}, m_session);
    m_browser.call(QStringLiteral("Page.enable"), {}, m_session);
    if (m_viewport.isValid())
        m_browser.call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
                       {{QStringLiteral("width"), m_viewport.width()},
                        {QStringLiteral("height"), m_viewport.height()},
                        {QStringLiteral("deviceScaleFactor"), 1},
                        {QStringLiteral("mobile"), false}},
                       m_session);
    // The clock stands still at the instant until it is let run.
    m_browser.call(QStringLiteral("Emulation.setVirtualTimePolicy"),
                   {{QStringLiteral("policy"), "pause"},
                    {QStringLiteral("initialVirtualTime"), double(epochMs) / 1000.0}},
                   m_session);
    m_pageUrl = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    m_browser.call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), m_pageUrl}},
                   m_session);
    // A paused clock holds the page's loading too: a tenth of a second lets it load, and its
    // script counts on loading, at the instant itself.
    m_browser.call(QStringLiteral("Emulation.setVirtualTimePolicy"),
                   {{QStringLiteral("policy"), "advance"}, {QStringLiteral("budget"), 100}},
                   m_session);
    if (m_browser.waitForEvent(QStringLiteral("Emulation.virtualTimeBudgetExpired")).isEmpty())
        return false;
    return read(shown);
}

bool TestLivePageBrowser::advance(int ms, Shown &shown)
{
    m_browser.call(QStringLiteral("Emulation.setVirtualTimePolicy"),
                   {{QStringLiteral("policy"), "advance"}, {QStringLiteral("budget"), ms}},
                   m_session);
    if (m_browser.waitForEvent(QStringLiteral("Emulation.virtualTimeBudgetExpired")).isEmpty())
        return false;
    return read(shown);
}

void TestLivePageBrowser::sameCountAsTheProgram_data()
{
    QTest::addColumn<double>("monthly");
    QTest::addColumn<double>("yearly"); // the published yearly figure; 0: none
    QTest::addColumn<bool>("withPattern");
    QTest::addColumn<int>("modeNumber");    // AccumulationMode
    QTest::addColumn<QDateTime>("at");      // wall clock of the page's zone
    QTest::addColumn<QString>("period");    // the sentence's period at the second reading
    QTest::addColumn<QString>("announced"); // the live region after the second reading

    const QTimeZone zone(kPageZone.toUtf8());
    const auto at = [&zone](int y, int m, int d, int h, int mi, int s) {
        return QDateTime(QDate(y, m, d), QTime(h, mi, s), zone);
    };
    const int dia = int(AccumulationMode::Dia);
    const int mes = int(AccumulationMode::Mes);
    const int ano = int(AccumulationMode::Ano);

    QTest::newRow("typed 937, day, noon")
        << 937.0 << 0.0 << false << dia << at(2026, 3, 10, 12, 0, 0) << "hoje, 10/03/2026"
        << "";
    QTest::newRow("typed 937, day, across midnight")
        << 937.0 << 0.0 << false << dia << at(2026, 3, 10, 23, 59, 59) << "hoje, 11/03/2026"
        << "";
    QTest::newRow("typed 937, month, across a month's end")
        << 937.0 << 0.0 << false << mes << at(2026, 3, 31, 23, 59, 59) << "neste mês, abril de 2026"
        << "";
    QTest::newRow("typed 30, year, across New Year")
        << 30.0 << 0.0 << false << ano << at(2026, 12, 31, 23, 59, 59) << "em 2027"
        << "";
    QTest::newRow("typed 30, year, in July")
        << 30.0 << 0.0 << false << ano << at(2026, 7, 15, 8, 30, 0) << "em 2026"
        << "";
    QTest::newRow("typed 86400, day, a new victim")
        << 86400.0 << 0.0 << false << dia << at(2026, 5, 20, 11, 59, 59) << "hoje, 20/05/2026"
        << "Nova vítima. Contagem: 1.440";
    QTest::newRow("pattern, day, mid-hour")
        << 937.0 << 0.0 << true << dia << at(2026, 3, 10, 14, 37, 25) << "hoje, 10/03/2026"
        << "";
    QTest::newRow("pattern, day, across midnight")
        << 937.0 << 0.0 << true << dia << at(2026, 6, 1, 23, 59, 59) << "hoje, 02/06/2026"
        << "";
    QTest::newRow("pattern, month, across a month's end")
        << 937.0 << 0.0 << true << mes << at(2026, 4, 30, 23, 59, 59) << "neste mês, maio de 2026"
        << "";
    QTest::newRow("pattern, year, across New Year")
        << 30.0 << 0.0 << true << ano << at(2026, 12, 31, 23, 59, 59) << "em 2027"
        << "";
    // A published yearly figure: Sergipe's 10 a year, Bahia's 6036, in a year of 365 days and
    // across New Year into one of 366.
    QTest::newRow("yearly 10, day, noon of 12 Dec")
        << 0.83 << 10.0 << false << dia << at(2026, 12, 12, 12, 0, 0) << "hoje, 12/12/2026"
        << "";
    QTest::newRow("yearly 10, month, noon of 12 Dec")
        << 0.83 << 10.0 << false << mes << at(2026, 12, 12, 12, 0, 0)
        << "neste mês, dezembro de 2026"
        << "";
    QTest::newRow("yearly 10, year, noon of 12 Dec")
        << 0.83 << 10.0 << false << ano << at(2026, 12, 12, 12, 0, 0) << "em 2026"
        << "";
    QTest::newRow("yearly 6036, year, the year's last seconds")
        << 503.0 << 6036.0 << false << ano << at(2026, 12, 31, 23, 59, 57) << "em 2026"
        << "";
    QTest::newRow("yearly 6036, year, across New Year into a leap year")
        << 503.0 << 6036.0 << false << ano << at(2027, 12, 31, 23, 59, 59) << "em 2028"
        << "";
    QTest::newRow("yearly 6036, year, 29 February")
        << 503.0 << 6036.0 << false << ano << at(2028, 2, 29, 18, 30, 0) << "em 2028"
        << "";
    QTest::newRow("yearly 6036, pattern, month, across a month's end")
        << 503.0 << 6036.0 << true << mes << at(2028, 2, 29, 23, 59, 59)
        << "neste mês, março de 2028"
        << "";
    QTest::newRow("pattern, year, a change of interval")
        << 30.0 << 0.0 << true << ano << at(2026, 2, 14, 5, 59, 59) << "em 2026"
        << "";
}

void TestLivePageBrowser::sameCountAsTheProgram()
{
    QFETCH(double, monthly);
    QFETCH(double, yearly);
    QFETCH(bool, withPattern);
    QFETCH(int, modeNumber);
    const auto mode = AccumulationMode(modeNumber);
    QFETCH(QDateTime, at);
    QFETCH(QString, period);
    QFETCH(QString, announced);

    const std::optional<double> published =
        yearly > 0 ? std::optional<double>(yearly) : std::nullopt;
    LivePageCounter counter;
    counter.monthly = monthly;
    counter.yearly = published;
    counter.mode = mode;
    if (published)
        counter.what.entryName = QStringLiteral("Entrada de teste");
    if (withPattern) {
        counter.pattern = fixturePattern();
        counter.what.entryName = QStringLiteral("Entrada de teste");
    } else if (!published) {
        counter.what.typedMonthly = monthly;
    }
    const LivePage page{{counter}, at, kPageZone};
    const QByteArray html = livePageHtml(page);
    QVERIFY(html.size() <= kMaxSingleCounterPageBytes);
    const QString path = m_folder.filePath(QStringLiteral("pagina-%1.html").arg(++m_pages));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

    // The program's count at an instant, in the page's zone.
    FakeClock clock;
    Counter program(clock);
    if (withPattern || published)
        program.chooseEntry(
            CurrentChoice(), monthly,
            withPattern ? std::optional<HourlyPattern>(fixturePattern()) : std::nullopt, published);
    else
        program.setTypedFigure(monthly);
    program.setMode(mode);
    const auto expected = [&](const QDateTime &instant) {
        clock.set(instant.toTimeZone(QTimeZone(kPageZone.toUtf8())));
        program.recount();
        return program.count() ? countTextParts(*program.count(), kPortuguese).text()
                               : QStringLiteral("sem contagem");
    };

    Shown first;
    QVERIFY2(open(path, at.toMSecsSinceEpoch(), first), qPrintable(m_browser.error));
    QCOMPARE(first.at.toMSecsSinceEpoch(), at.toMSecsSinceEpoch());
    QVERIFY2(sameCount(first.count, expected(first.at)),
             qPrintable(first.count + u' ' + expected(first.at)));
    QVERIFY2(first.announced.isEmpty(), qPrintable(first.announced)); // the first count is not news

    Shown second;
    QVERIFY2(advance(2500, second), qPrintable(m_browser.error));
    QVERIFY2(second.at.toMSecsSinceEpoch() - at.toMSecsSinceEpoch() >= 2000 &&
                 second.at.toMSecsSinceEpoch() - at.toMSecsSinceEpoch() <= 2600,
             qPrintable(second.at.toString(Qt::ISODateWithMs)));
    QVERIFY2(sameCount(second.count, expected(second.at)),
             qPrintable(second.count + u' ' + expected(second.at)));
    QCOMPARE(second.period, period);
    QCOMPARE(second.announced, announced);
    // The pace of the rate counted at that instant (a yearly figure's follows the year); the page
    // keeps its durations whole with no-break spaces.
    QCOMPARE(QString(second.pace).replace(QChar(0xA0), u' '),
             program.paceLines(kPortuguese).average);

    // Nothing but the page itself was asked for: no font, no script, no picture, no beacon.
    QStringList requested;
    for (const QJsonObject &event : std::as_const(m_browser.events)) {
        if (event.value(QStringLiteral("method")).toString() == u"Network.requestWillBeSent")
            requested.append(event.value(QStringLiteral("params"))
                                 .toObject()
                                 .value(QStringLiteral("request"))
                                 .toObject()
                                 .value(QStringLiteral("url"))
                                 .toString());
    }
    QCOMPARE(requested, QStringList{m_pageUrl});

    m_browser.call(QStringLiteral("Target.closeTarget"), {{QStringLiteral("targetId"), m_target}});
}

QString TestLivePageBrowser::writePage(const QByteArray &html)
{
    const QString path = m_folder.filePath(QStringLiteral("pagina-%1.html").arg(++m_pages));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size())
        return QString();
    return path;
}

// The page's size and each counter's box, its count's box and the count's type size, as JSON.
QString TestLivePageBrowser::measuredLayout()
{
    return QStringLiteral(
        "JSON.stringify({width: document.documentElement.scrollWidth,"
        " height: document.documentElement.scrollHeight,"
        " cells: Array.from(document.querySelectorAll('.contador')).map(function (s) {"
        "   var b = s.getBoundingClientRect();"
        "   var n = s.querySelector('.inteira');"
        "   var c = n.getBoundingClientRect();"
        "   return {left: b.left, top: b.top, right: b.right, bottom: b.bottom,"
        "     width: b.width, countTop: c.top, countBottom: c.bottom, countRight: c.right,"
        "     size: parseFloat(getComputedStyle(n).fontSize)};"
        " })})");
}

void TestLivePageBrowser::checkLayout(const QJsonObject &layout, int cells, int width, int height)
{
    const QString shown = QString::fromUtf8(QJsonDocument(layout).toJson(QJsonDocument::Compact));
    // The whole page within the viewport: nothing to scroll to.
    QVERIFY2(layout.value(QStringLiteral("height")).toInt() <= height, qPrintable(shown));
    QVERIFY2(layout.value(QStringLiteral("width")).toInt() <= width, qPrintable(shown));
    const QJsonArray boxes = layout.value(QStringLiteral("cells")).toArray();
    QCOMPARE(boxes.size(), cells);
    const QJsonObject first = boxes.first().toObject();
    for (const QJsonValue &value : boxes) {
        const QJsonObject cell = value.toObject();
        // Every cell as wide as the others, every count the same type size, large enough to
        // read from the back of a room and whole inside its cell.
        QVERIFY2(std::abs(cell[QStringLiteral("width")].toDouble() -
                          first[QStringLiteral("width")].toDouble()) < 1.0,
                 qPrintable(shown));
        QCOMPARE(cell[QStringLiteral("size")].toDouble(), first[QStringLiteral("size")].toDouble());
        QVERIFY2(cell[QStringLiteral("size")].toDouble() >= 20.0, qPrintable(shown));
        QVERIFY2(cell[QStringLiteral("countRight")].toDouble() <=
                     cell[QStringLiteral("right")].toDouble(),
                 qPrintable(shown));
        QVERIFY2(cell[QStringLiteral("bottom")].toDouble() <= height, qPrintable(shown));
        // The cells of one row: their counts on one line.
        for (const QJsonValue &other : boxes) {
            const QJsonObject neighbour = other.toObject();
            if (std::abs(neighbour[QStringLiteral("top")].toDouble() -
                         cell[QStringLiteral("top")].toDouble()) < 1.0)
                QVERIFY2(std::abs(neighbour[QStringLiteral("countTop")].toDouble() -
                                  cell[QStringLiteral("countTop")].toDouble()) < 1.0,
                         qPrintable(shown));
        }
    }
}

void TestLivePageBrowser::comparisonFitsTheScreen_data()
{
    QTest::addColumn<int>("counters");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("rows"); // of cells

    QTest::newRow("six on a full HD screen") << 6 << QSize(1920, 1080) << 2;
    QTest::newRow("five on a full HD screen") << 5 << QSize(1920, 1080) << 2;
    QTest::newRow("four on a 720p projector") << 4 << QSize(1280, 720) << 2;
    QTest::newRow("three on a 720p projector") << 3 << QSize(1280, 720) << 1;
    QTest::newRow("two on a small laptop") << 2 << QSize(1024, 768) << 1;
    // The smallest frame the guide gives a comparison of more than three.
    QTest::newRow("six in a 900 x 600 frame") << 6 << QSize(900, 600) << 2;
}

void TestLivePageBrowser::comparisonFitsTheScreen()
{
    QFETCH(int, counters);
    QFETCH(QSize, screen);
    QFETCH(int, rows);

    const QTimeZone zone(kPageZone.toUtf8());
    const QDateTime madeAt(QDate(2026, 12, 12), QTime(18, 0), zone);
    const QString path = writePage(livePageHtml({comparedCounters(counters), madeAt, kPageZone}));
    QVERIFY(!path.isEmpty());
    m_viewport = screen;
    Shown shown;
    const bool opened = open(path, madeAt.toMSecsSinceEpoch(), shown);
    m_viewport = QSize();
    QVERIFY2(opened, qPrintable(m_browser.error));

    const QJsonObject layout =
        QJsonDocument::fromJson(evaluate(measuredLayout()).toUtf8()).object();
    checkLayout(layout, counters, screen.width(), screen.height());
    if (QTest::currentTestFailed())
        return;
    QList<double> tops;
    for (const QJsonValue &cell : layout.value(QStringLiteral("cells")).toArray()) {
        const double top = std::round(cell.toObject()[QStringLiteral("top")].toDouble());
        if (!tops.contains(top))
            tops.append(top);
    }
    QCOMPARE(tops.size(), rows);
    m_browser.call(QStringLiteral("Target.closeTarget"), {{QStringLiteral("targetId"), m_target}});
}

// The guide's snippet in a 600×400 frame: the three cells whole inside it.
void TestLivePageBrowser::comparisonFitsASmallFrame()
{
    const QTimeZone zone(kPageZone.toUtf8());
    const QDateTime madeAt(QDate(2026, 12, 12), QTime(18, 0), zone);
    const QString page = writePage(livePageHtml({comparedCounters(3), madeAt, kPageZone}));
    QVERIFY(!page.isEmpty());
    const QString host = writePage(
        QStringLiteral("<!DOCTYPE html><html lang=\"pt-BR\"><body style=\"margin:0\">"
                       "<iframe src=\"%1\" title=\"Estimativas\" "
                       "style=\"width:600px; height:400px; border:0\"></iframe></body></html>")
            .arg(QFileInfo(page).fileName())
            .toUtf8());
    QVERIFY(!host.isEmpty());
    m_viewport = QSize(800, 600);
    Shown shown;
    open(host, madeAt.toMSecsSinceEpoch(), shown); // the host page has no count of its own
    m_viewport = QSize();

    // The frame loads on the browser's clock: half a second lets it load and count.
    for (int tick = 0; tick < 5; ++tick)
        advance(100, shown);

    // The frame's document, read in a world of the test's own inside the frame.
    const QJsonObject tree = m_browser.call(QStringLiteral("Page.getFrameTree"), {}, m_session);
    const QJsonArray children = tree.value(QStringLiteral("frameTree"))
                                    .toObject()
                                    .value(QStringLiteral("childFrames"))
                                    .toArray();
    QCOMPARE(children.size(), 1);
    const QString frameId = children.first()
                                .toObject()
                                .value(QStringLiteral("frame"))
                                .toObject()
                                .value(QStringLiteral("id"))
                                .toString();
    const QJsonObject world =
        m_browser.call(QStringLiteral("Page.createIsolatedWorld"),
                       {{QStringLiteral("frameId"), frameId},
                        {QStringLiteral("worldName"), QStringLiteral("medida")}},
                       m_session);
    const int context = world.value(QStringLiteral("executionContextId")).toInt();
    QVERIFY2(context != 0, qPrintable(m_browser.error));

    const QJsonObject layout =
        QJsonDocument::fromJson(evaluate(measuredLayout(), context).toUtf8()).object();
    checkLayout(layout, 3, 600, 400);
    m_browser.call(QStringLiteral("Target.closeTarget"), {{QStringLiteral("targetId"), m_target}});
}

// A page left open, or opened days after it was made, names the day in its tab as in its body.
void TestLivePageBrowser::titleFollowsTheDay()
{
    const QTimeZone zone(kPageZone.toUtf8());
    LivePageCounter counter;
    counter.monthly = 937;
    counter.what.typedMonthly = 937;
    const QDateTime madeAt(QDate(2026, 12, 12), QTime(10, 0), zone);
    const QString path = writePage(livePageHtml({{counter}, madeAt, kPageZone}));
    QVERIFY(!path.isEmpty());

    const QDateTime opened(QDate(2026, 12, 15), QTime(23, 59, 59), zone);
    Shown shown;
    QVERIFY2(open(path, opened.toMSecsSinceEpoch(), shown), qPrintable(m_browser.error));
    QCOMPARE(evaluate(QStringLiteral("document.title")),
             QStringLiteral("Estimativa a partir de 937 ocorrências por mês, hoje, 15/12/2026 — "
                            "Quorvel Counter"));
    QVERIFY2(advance(2500, shown), qPrintable(m_browser.error));
    QCOMPARE(evaluate(QStringLiteral("document.title")),
             QStringLiteral("Estimativa a partir de 937 ocorrências por mês, hoje, 16/12/2026 — "
                            "Quorvel Counter"));
    m_browser.call(QStringLiteral("Target.closeTarget"), {{QStringLiteral("targetId"), m_target}});
}

QTEST_GUILESS_MAIN(TestLivePageBrowser)
#include "tst_livepagebrowser.moc"
