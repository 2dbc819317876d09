// The count's yearly history in the presentation view: the line in words, the chart, where
// they stand at each screen size, their colours, and when they are left out.
#include "core/counter.h"
#include "core/yearseries.h"
#include "display/historychart.h"
#include "fakeclock.h"
#include "windows/presentation/presentationview.h"

#include "contrast.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Fixed noon start, so every count and line below is computed from the same moment.
const QDateTime kNoon(QDate(2026, 3, 10), QTime(12, 0));

// A negative count marks a year without a figure: that record's count is left unset.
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
    // 2016 (7091, index 4) is the highest year and 2024 (6036, index 12) the newest; 6002 in 2019
    // is the last lower figure.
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

// Members are declared clock, counter, view, which is also the order they must be built in, since
// the view's initializer uses the other two.
struct HistoryFixture
{
    HistoryFixture() : clock(kNoon), counter(clock) { view.resize(1280, 720); }

    // Bahia's count, described as the main window describes it.
    void countEntry(const YearSeries &history)
    {
        CurrentChoice choice;
        choice.chooseEntry(CurrentChoice::List::States, QStringLiteral("Bahia"),
                           QStringLiteral("Bahia"));
        // The count comes from an entry, not a typed figure, so the history set below belongs to
        // it.
        counter.chooseEntry(choice, 503);
        CountDescription what;
        what.entryName = QStringLiteral("Bahia");
        what.indicator = QStringLiteral("mortes violentas intencionais");
        what.dataYear = QStringLiteral("2024");
        view.setDescription(what);
        view.setSource(QStringLiteral("Fonte: Anuário Brasileiro de Segurança Pública 2025 "
                                      "(FBSP), dados de 2024"),
                       QStringLiteral("taxa de 40,6 por 100 mil habitantes em 2024"));
        // The history is set before start and open, so the first arrange already has it.
        view.setHistory(history);
        QVERIFY(counter.start());
        counter.recount();
        view.open();
        // Resized and arranged after open, so the layout is the one for 1280 x 720 before the
        // frames carry the count onto the wheels.
        view.resize(1280, 720);
        view.arrange();
        for (int i = 0; i < 11; ++i)
            QVERIFY(QMetaObject::invokeMethod(counter.frameTimer(), "timeout"));
    }

    FakeClock clock;
    Counter counter;
    PresentationView view{counter, clock};
};

} // namespace

class TestPresentationHistory : public QObject
{
    Q_OBJECT

private slots:
    void fitsEveryScreenBesideTheCount_data();
    void fitsEveryScreenBesideTheCount();
    void showsWhatTheSeriesAllows_data();
    void showsWhatTheSeriesAllows();
    void pictureKeepsItBelowTheCount_data();
    void pictureKeepsItBelowTheCount();
    void keyHidesAndShowsIt();
    void typedFigureHasNoHistory();
};

void TestPresentationHistory::fitsEveryScreenBesideTheCount_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("1280 x 720") << QSize(1280, 720);
    QTest::newRow("1024 x 768") << QSize(1024, 768);
}

void TestPresentationHistory::fitsEveryScreenBesideTheCount()
{
    QFETCH(QSize, screen);
    HistoryFixture f;
    f.countEntry(bahia());
    f.view.resize(screen);
    f.view.arrange();

    // 6036 against 6579 is 543 / 6579 = 0,0825, so "8,3 % menos"; 6002 in 2019 makes 6036 "o menor
    // desde 2019".
    QCOMPARE(f.view.historyLine(),
             QStringLiteral("6.036 em 2024: 8,3 % menos que em 2023; o menor desde 2019"));
    HistoryChart *chart = f.view.historyChart();
    QVERIFY(chart->isVisible());

    // Every part inside the screen, its text whole, none over another: the count stays clear.
    const QRect whole(QPoint(0, 0), screen);
    const QList<QWidget *> parts = f.view.shownParts();
    QVERIFY(parts.contains(chart));
    for (QWidget *part : parts) {
        QVERIFY2(whole.contains(part->geometry()), qPrintable(part->objectName()));
        if (auto *label = qobject_cast<QLabel *>(part)) {
            const QRect needed =
                QFontMetrics(label->font())
                    .boundingRect(QRect(QPoint(0, 0), label->size()),
                                  label->alignment() | Qt::TextWordWrap, label->text());
            QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
        }
        for (QWidget *other : parts) {
            if (other != part)
                QVERIFY2(
                    !part->geometry().intersects(other->geometry()),
                    qPrintable(part->objectName() + QStringLiteral(" / ") + other->objectName()));
        }
    }
    // The count keeps most of its room: the wheels at least a fifth of the height, or as wide
    // as the screen allows.
    QVERIFY(f.view.wheelBox()->height() * 5 >= screen.height() ||
            f.view.wheelBox()->width() * 10 >= screen.width() * 9);
    // The source is still cited at 4 % of the height at least.
    QVERIFY(f.view.findChild<QLabel *>("Fonte")->font().pixelSize() * 100 >= 4 * screen.height());
    // The line readable from the back of the room: 2 % of the height at least.
    QVERIFY(f.view.findChild<QLabel *>("LinhaHistorico")->font().pixelSize() * 100 >=
            2 * screen.height());

    // Drawn: the years at both ends and the bars stand out from the view's dark ground.
    const QImage drawn = f.view.grab().toImage();
    // Chart rectangles are in the chart's own coordinates; adding its top-left moves them into the
    // grabbed image of the view.
    const QPoint at = chart->geometry().topLeft();
    // 4.5 to 1 is the minimum contrast asked of each year's text against what lies behind it.
    QVERIFY(textContrast(drawn, chart->firstYearRect().translated(at)) >= 4.5);
    QVERIFY(textContrast(drawn, chart->lastYearRect().translated(at)) >= 4.5);
    // Index 12 is 2024, the last year of the series.
    const QRect newest = chart->barRect(12).translated(at);
    const QRect highest = chart->barRect(4).translated(at); // 2016, the highest year
    QVERIFY(!newest.isEmpty() && !highest.isEmpty());
    // 6036 is less than 7091, so the newest bar must be the shorter one; the bars follow the
    // counts.
    QVERIFY(newest.height() < highest.height());
    // The pixel at the left edge halfway down is taken as the view's dark ground.
    const QRgb ground = drawn.pixel(1, drawn.height() / 2);
    const QRgb newestBar = drawn.pixel(newest.center());
    const QRgb otherBar = drawn.pixel(highest.center());
    // The newest bar is drawn in another colour than the others.
    QVERIFY(newestBar != otherBar); // the newest year marked
    QVERIFY(contrastRatio(relativeLuminance(newestBar), relativeLuminance(ground)) >= 4.5);
    QVERIFY(contrastRatio(relativeLuminance(otherBar), relativeLuminance(ground)) >= 4.5);
}

void TestPresentationHistory::showsWhatTheSeriesAllows_data()
{
    QTest::addColumn<YearSeries>("history");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("chart");

    // With the whole series there is a line and a chart; with only two figured years, as below,
    // there is a line but no chart.
    QTest::newRow("a series: line and chart")
        << bahia() << "6.036 em 2024: 8,3 % menos que em 2023; o menor desde 2019" << true;
    QTest::newRow("two years: the line alone") << series({{2023, 6579}, {2024, 6036}})
                                               << "6.036 em 2024: 8,3 % menos que em 2023" << false;
    // The year without a figure is skipped: 2024 is compared with 2022, (6663 - 6036) / 6663 =
    // 0,094, so "9,4 %".
    QTest::newRow("three years, one without a figure: the line alone")
        << series({{2022, 6663}, {2023, -1}, {2024, 6036}})
        << "6.036 em 2024: 9,4 % menos que em 2022" << false;
    // A single year has nothing to compare with, so both the line and the chart are left out.
    QTest::newRow("one year: nothing") << series({{2024, 6036}}) << "" << false;
    QTest::newRow("no history: nothing") << YearSeries() << "" << false;
}

void TestPresentationHistory::showsWhatTheSeriesAllows()
{
    QFETCH(YearSeries, history);
    QFETCH(QString, line);
    QFETCH(bool, chart);
    HistoryFixture f;
    f.countEntry(history);
    QCOMPARE(f.view.historyLine(), line);
    QCOMPARE(f.view.historyChart()->isVisible(), chart);
    // The line's label is shown exactly when there is a line.
    QCOMPARE(f.view.findChild<QLabel *>("LinhaHistorico")->isVisible(), !line.isEmpty());
    // The key's hint only where there is something to show.
    QCOMPARE(f.view.stateText().contains(QStringLiteral("H: ocultar histórico")), !line.isEmpty());
}

void TestPresentationHistory::pictureKeepsItBelowTheCount_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    QTest::newRow("1080 x 1080") << QSize(1080, 1080);
    QTest::newRow("1080 x 1920") << QSize(1080, 1920);
    QTest::newRow("1024 x 768") << QSize(1024, 768);
}

void TestPresentationHistory::pictureKeepsItBelowTheCount()
{
    QFETCH(QSize, size);
    HistoryFixture f;
    f.countEntry(bahia());
    // A twentieth of the height is kept free at the bottom; at 1080 that is 54 pixels, and room is
    // what is left above it.
    f.view.preparePicture(size, size.height() / 20);
    const QRect room(0, 0, size.width(), size.height() - size.height() / 20);
    auto *line = f.view.findChild<QLabel *>("LinhaHistorico");
    QVERIFY(line->isVisibleTo(&f.view));
    QCOMPARE(line->text(),
             QStringLiteral("6.036 em 2024: 8,3 % menos que em 2023; o menor desde 2019"));
    // The count is written out in place of the wheels at some sizes, so whichever is visible is
    // the one compared.
    const QRect count = f.view.countWritten()->isVisibleTo(&f.view)
                            ? f.view.countWritten()->geometry()
                            : f.view.wheelBox()->geometry();
    for (QWidget *part :
         {static_cast<QWidget *>(line), static_cast<QWidget *>(f.view.historyChart())}) {
        QVERIFY2(room.contains(part->geometry()), qPrintable(part->objectName()));
        QVERIFY2(!part->geometry().intersects(count), qPrintable(part->objectName()));
        // Line and chart stand below the count, never beside or above it.
        QVERIFY(part->geometry().top() >= count.bottom());
    }
    const QRect needed = QFontMetrics(line->font())
                             .boundingRect(QRect(QPoint(0, 0), line->size()),
                                           line->alignment() | Qt::TextWordWrap, line->text());
    QVERIFY(needed.height() <= line->height() && needed.width() <= line->width());
    // Each preparePicture is paired with finishPicture.
    f.view.finishPicture();
}

void TestPresentationHistory::keyHidesAndShowsIt()
{
    HistoryFixture f;
    f.countEntry(bahia());
    // Wheel height while the history is shown, to compare after each toggle.
    const int wheels = f.view.wheelBox()->height();
    QSignalSpy changed(&f.view, &PresentationView::historyShownChanged);

    // Each H toggles the history; the state text then offers the opposite action.
    QTest::keyClick(&f.view, Qt::Key_H);
    QVERIFY(!f.view.historyShown());
    QVERIFY(f.view.historyLine().isEmpty());
    QVERIFY(!f.view.historyChart()->isVisible());
    QVERIFY(f.view.stateText().contains(QStringLiteral("H: mostrar histórico")));
    // Without it the count takes its whole room again.
    QVERIFY(f.view.wheelBox()->height() > wheels);

    QTest::keyClick(&f.view, Qt::Key_H);
    QVERIFY(f.view.historyShown());
    QVERIFY(f.view.historyChart()->isVisible());
    // Showing it again gives back exactly the earlier wheel height.
    QCOMPARE(f.view.wheelBox()->height(), wheels);
    // One signal per toggle, two in all.
    QCOMPARE(changed.count(), 2);

    // As --sem-historico asks, before the view opens.
    HistoryFixture without;
    // Set before countEntry opens the view, so the history never appears, although it was given.
    without.view.setHistoryShown(false);
    without.countEntry(bahia());
    QVERIFY(without.view.historyLine().isEmpty());
    QVERIFY(!without.view.historyChart()->isVisible());
}

void TestPresentationHistory::typedFigureHasNoHistory()
{
    HistoryFixture f;
    f.countEntry(bahia());
    // The teacher types a figure over the entry's: its history no longer belongs to it.
    f.counter.setTypedFigure(400);
    CountDescription typed;
    typed.typedMonthly = 400;
    f.view.setDescription(typed);
    QVERIFY(f.view.historyLine().isEmpty());
    QVERIFY(!f.view.historyChart()->isVisible());
    // No hint about the history is left in the status text either.
    QVERIFY(!f.view.stateText().contains(QStringLiteral("histórico")));
}

QTEST_MAIN(TestPresentationHistory)
#include "tst_presentationhistory.moc"
