// What the main window shows and where: the risk spectrum with its hour marks and the risk
// slider under the bars, the source of the chosen entry and the interval between victims,
// figures shown whole, and the pictures at rest clear of everything that reads.
#include "display/odometerview.h"
#include "display/picturebox.h"
#include "display/riskchart.h"
#include "mainwindowfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QtTest>

namespace {

// Where the style draws a slider's handle, in the chart's coordinates.
double handleInChart(const QSlider *slider, const SpectrumChart *chart)
{
    // Fills the style option from the slider's own state, the same values the slider paints with,
    // so subControlRect returns the handle where the style actually draws it; ticks or an inverted
    // appearance left out could shift the rectangle.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->invertedAppearance();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, slider);
    // Only the horizontal centre is needed, so y stays 0; for an odd handle width the half pixel
    // is kept as a double.
    const QPointF centre(handle.left() + handle.width() / 2.0, 0);
    // Both widgets map through their common top-level window, so this works whether or not the
    // slider sits inside the chart.
    QWidget *window = chart->window();
    return chart->mapFrom(window, slider->mapTo(window, centre)).x();
}

// The width a control has for its text, in pixels.
int textRoom(const QWidget *widget)
{
    // For a line edit, room is the style's contents rectangle less the text margins and 2 px a
    // side; the frame width counts only when the edit has a frame.
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                : 0;
        const QRect contents =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        return contents.width() - margins.left() - margins.right() - 4; // 2 px each side
    }
    // Anything that is not a line edit is taken as a QLabel, and its margin comes off both sides,
    // with a negative margin counting as zero.
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label->contentsRect().width() - 2 * qMax(label->margin(), 0);
}

// Reads text from the same two kinds of widget that textRoom measures: a line edit, or otherwise a
// label.
QString textOf(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return qobject_cast<const QLabel *>(widget)->text();
}

// Everything that reads or takes input, shown now: fields, figures, captions, buttons,
// lists, bars. The pictures and the odometer (with the cover panel over it) are left out.
QList<QWidget *> readableControls(MainWindow &window)
{
    // findChildren returns every descendant, not only direct children, so controls nested in
    // panels are included.
    QList<QWidget *> found;
    const auto *odometer = window.findChild<OdometerView *>();
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisible() || qobject_cast<PictureBox *>(widget))
            continue;
        // The odometer and every widget inside it are skipped, so its digits never count as
        // covered.
        if (odometer && (widget == odometer || odometer->isAncestorOf(widget)))
            continue;
        // A widget counts only if it is one of these types; plain containers and frames are never
        // listed, so a picture over an empty panel passes.
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QLabel *>(widget) ||
            qobject_cast<QStatusBar *>(widget) || qobject_cast<QProgressBar *>(widget) ||
            qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget) ||
            qobject_cast<QSlider *>(widget) || qobject_cast<SpectrumChart *>(widget) ||
            qobject_cast<QAbstractItemView *>(widget))
            found << widget;
    }
    return found;
}

QRect inWindow(const QWidget *widget)
{
    // Rectangles in top-level window coordinates let widgets with different parents be compared
    // directly.
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The names of the controls a picture at rest covers.
QStringList coveredBy(MainWindow &window, const char *picture)
{
    // A missing or hidden picture covers nothing and gives an empty list.
    auto *image = window.findChild<PictureBox *>(QString::fromLatin1(picture));
    if (!image || !image->isVisible())
        return {};
    const QRect area = inWindow(image);
    QStringList covered;
    for (QWidget *control : readableControls(window)) {
        // QRect::intersects needs a shared pixel, so a picture that only touches a control's edge
        // does not count as covering it.
        if (inWindow(control).intersects(area))
            covered << control->objectName();
    }
    return covered;
}

// Ticks an animation's timer until it parks its picture.
void runOut(QTimer *timer)
{
    // Starting the timer makes isActive true for the first pass; each invokeMethod emits timeout
    // in this thread at once, and the loop ends when the animation stops its own timer.
    timer->start();
    // The cap of 10000 ticks ends the loop even if the animation never stops, and the stop below
    // leaves the timer inactive either way.
    for (int ticks = 0; timer->isActive() && ticks < 10000; ++ticks)
        QMetaObject::invokeMethod(timer, "timeout");
    timer->stop();
}

// Two crimes with monthly figures; the second, "Sem fonte", has no row in the sources file.
const QByteArray kParametros = "\"Roubos na cidade\",\"937\"\r\n\"Sem fonte\",\"60\"\r\n";
// Two states; Acre has no row in the sources file, so it gets no tooltip.
const QByteArray kHomicidios = "\"Bahia\",\"555\"\r\n\"Acre\",\"20\"\r\n";
// The first field of each row names an entry from the other two files; the Bahia row has an empty
// last field.
const QByteArray kFontes =
    "\"Roubos na cidade\",\"cidade de São Paulo\",\"SSP-SP\",\"2023\",\"só a cidade\"\r\n"
    "\"Bahia\",\"Bahia\",\"Anuário 2023 (FBSP)\",\"2022\",\"\"\r\n";

// With sources false the sources file is left out, so the tests can check the window without it.
MainWindowFixture::DataFiles withSources(bool sources)
{
    MainWindowFixture::DataFiles files{{QStringLiteral("QuorvelParametros.txt"), kParametros},
                                       {QStringLiteral("Quorvelhomicidios.txt"), kHomicidios}};
    if (sources)
        files.append({QStringLiteral("QuorvelFontes.txt"), kFontes});
    return files;
}

} // namespace

// Each test builds its own MainWindowFixture, so no window state carries from one test to the
// next.
class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test; Brazilian Portuguese gives the comma decimals the expected texts
    // use, such as "99999,9999".
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void hourMarksAndSliderStandUnderTheirBars_data();
    void hourMarksAndSliderStandUnderTheirBars();
    void chosenEntryShowsItsSource();
    void listsShowSourcesAsTooltips_data();
    void listsShowSourcesAsTooltips();
    void intervalFollowsTheRate();
    void largeFiguresShowWhole_data();
    void largeFiguresShowWhole();
    void picturesAtRestCoverNothing_data();
    void picturesAtRestCoverNothing();
    void monthlyFieldComesFirstToTheKeyboard();
};

void TestMainWindowLayout::hourMarksAndSliderStandUnderTheirBars_data()
{
    QTest::addColumn<QSize>("size");
    // An invalid QSize means the window keeps its stored size, because the resize below is
    // skipped.
    QTest::newRow("as stored") << QSize();
    QTest::newRow("projector") << QSize(1600, 950);
}

void TestMainWindowLayout::hourMarksAndSliderStandUnderTheirBars()
{
    QFETCH(QSize, size);
    MainWindowFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    if (size.isValid())
        f.window.resize(size);
    auto *chart = f.child<SpectrumChart>("MSChart3");
    auto *slider = f.child<QSlider>("sl2");
    // The slider covers hours 0 to 24, and each bar stands for two hours: bar b carries the mark
    // 2·b.
    QCOMPARE(slider->maximum(), 24);
    QVERIFY(!f.child<QLabel>("Label19")->isVisible()); // the chart draws the hours itself
    QVERIFY(chart->width() > 250);
    for (int band = 0; band < SpectrumChart::kBands; ++band) {
        const QRect bar = chart->barRect(band);
        const QRect mark = chart->hourMarkRect(band);
        // Each hour mark must lie horizontally within its own bar.
        QVERIFY2(mark.left() >= bar.left() && mark.right() <= bar.right(),
                 qPrintable(QStringLiteral("band %1").arg(band)));
        QCOMPARE(chart->hourMarks().at(band), QString::number(2 * band));
    }
    for (int hour = 0; hour < 24; ++hour) {
        slider->setValue(hour);
        // For example, hour 7 goes to bar 3, the one marked "6".
        const QRect bar = chart->barRect(hour / 2);
        const double x = handleInChart(slider, chart);
        // QRect::right() is left + width − 1, so the +1 still accepts a handle centred on the
        // bar's far edge.
        QVERIFY2(x >= bar.left() && x <= bar.right() + 1,
                 qPrintable(QStringLiteral("hour %1 at %2, bar %3..%4")
                                .arg(hour)
                                .arg(x)
                                .arg(bar.left())
                                .arg(bar.right())));
    }
}

void TestMainWindowLayout::chosenEntryShowsItsSource()
{
    // Starts at the fake clock's time, with all three data files present.
    MainWindowFixture f(FakeClock().now(), withSources(true));
    auto *source = f.child<QLabel>("FonteEntrada");
    // The source label has an accessible name even while its text is empty.
    QVERIFY(!source->accessibleName().isEmpty());
    f.window.openLists();

    // Row 0 is Bahia; Label9 shows the name and the figure separated by three spaces.
    f.child<QComboBox>("Homicidios")->setCurrentIndex(0); // Bahia
    QCOMPARE(f.child<QLabel>("Label9")->text(), QStringLiteral("Bahia   555"));
    QVERIFY2(source->text().contains(QStringLiteral("Anuário 2023 (FBSP)")) &&
                 source->text().contains(QStringLiteral("2022")),
             qPrintable(source->text()));

    // A typed figure names no entry and has no source.
    f.typeMonthly(QStringLiteral("0"));
    // The header and the source are both cleared by typing, not left from the earlier choice.
    QCOMPARE(f.child<QLabel>("Label9")->text(), QString());
    QCOMPARE(source->text(), QString());

    // A crime with its source, then one the sources file does not name.
    f.window.openLists();
    auto *list = f.child<QListView>("List1");
    // The current index is set and then doubleClicked is emitted by hand, which stands in for a
    // real double click on the row.
    list->setCurrentIndex(list->model()->index(0, 0));
    emit list->doubleClicked(list->model()->index(0, 0));
    QVERIFY2(source->text().contains(QStringLiteral("SSP-SP")) &&
                 source->text().contains(QStringLiteral("2023")),
             qPrintable(source->text()));
    f.window.openLists();
    list->setCurrentIndex(list->model()->index(1, 0));
    emit list->doubleClicked(list->model()->index(1, 0));
    // "Sem fonte" has no sources row, so the header fills while the source stays empty.
    QCOMPARE(f.child<QLabel>("Label9")->text(), QStringLiteral("Sem fonte   60"));
    QCOMPARE(source->text(), QString());

    // Limpar empties it with the header.
    f.window.openLists();
    f.child<QComboBox>("Homicidios")->setCurrentIndex(0);
    QVERIFY(!source->text().isEmpty());
    // The fourth "botao" (index 3) is Limpar, as the interval test also shows.
    f.child<QAbstractButton>("botao", 3)->click();
    QCOMPARE(source->text(), QString());
}

void TestMainWindowLayout::listsShowSourcesAsTooltips_data()
{
    QTest::addColumn<bool>("sourcesFile");
    QTest::newRow("with the sources file") << true;
    QTest::newRow("without it: lists as before") << false;
}

void TestMainWindowLayout::listsShowSourcesAsTooltips()
{
    QFETCH(bool, sourcesFile);
    MainWindowFixture f(FakeClock().now(), withSources(sourcesFile));
    f.window.openLists();
    auto *list = f.child<QListView>("List1");
    auto *states = f.child<QComboBox>("Homicidios");
    // Both data files have two rows, whether or not the sources file is present.
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(states->count(), 2);
    // The crime tooltip comes from the list model's ToolTipRole; the state tooltip comes from the
    // combo's item data.
    const QString crimeTip = list->model()->index(0, 0).data(Qt::ToolTipRole).toString();
    const QString stateTip = states->itemData(0, Qt::ToolTipRole).toString();
    if (sourcesFile) {
        QVERIFY2(crimeTip.contains(QStringLiteral("SSP-SP")) &&
                     crimeTip.contains(QStringLiteral("só a cidade")),
                 qPrintable(crimeTip));
        QVERIFY2(stateTip.contains(QStringLiteral("FBSP")), qPrintable(stateTip));
    } else {
        QCOMPARE(crimeTip, QString());
        QCOMPARE(stateTip, QString());
    }
    // An entry the file does not name has no tooltip.
    QCOMPARE(list->model()->index(1, 0).data(Qt::ToolTipRole).toString(), QString());
    QCOMPARE(states->itemData(1, Qt::ToolTipRole).toString(), QString());
    // The fixture recorded no messages, so a missing sources file is not reported to the user.
    QVERIFY(f.messages.isEmpty());
}

void TestMainWindowLayout::intervalFollowsTheRate()
{
    MainWindowFixture f(QDateTime(QDate(2024, 3, 5), QTime(15, 0)));
    auto *interval = f.child<QLabel>("IntervaloVitimas");
    QCOMPARE(interval->accessibleDescription(), QStringLiteral("Intervalo entre vítimas"));
    QCOMPARE(interval->text(), QString());
    f.typeMonthly(QStringLiteral("937")); // 31,23 a day: one every 46 min 7 s
    QCOMPARE(interval->text(), QStringLiteral("uma vítima a cada 46 min 7 s"));
    // A screen reader says the sentence itself, not only what the label is.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(interval);
    QVERIFY(spoken);
    // The accessible Name is the sentence itself, so the label's description does not take its
    // place.
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("uma vítima a cada 46 min 7 s"));
    f.play();
    // The interval stays the same after play and recount, because it follows only the rate.
    f.recount();
    QCOMPARE(interval->text(), QStringLiteral("uma vítima a cada 46 min 7 s"));
    f.child<QAbstractButton>("botao", 3)->click(); // Limpar
    QCOMPARE(interval->text(), QString());
}

void TestMainWindowLayout::largeFiguresShowWhole_data()
{
    QTest::addColumn<QString>("monthly");
    QTest::newRow("937") << QStringLiteral("937");
    // A larger figure is refused as on every other road (tst_mainwindow_count).
    QTest::newRow("seven digits") << QStringLiteral("1234567");
    // The largest monthly figure the window accepts.
    QTest::newRow("the largest figure") << QStringLiteral("2999970");
    QTest::newRow("seven digits, wide ones") << QStringLiteral("2888888");
}

void TestMainWindowLayout::largeFiguresShowWhole()
{
    QFETCH(QString, monthly);
    MainWindowFixture f(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 4)));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.typeMonthly(monthly);
    f.play();
    f.recount();
    // The widest count the odometer holds, in the fields that copy it.
    f.child<QLineEdit>("ParametroHoje")->setText(QStringLiteral("99999,9999"));
    f.child<QLabel>("Label6")->setText(QStringLiteral("99999,9999"));

    // Each field is measured with its own font, so a field with a larger or bolder font needs its
    // own room.
    for (const char *name : {"ParametroMes", "ParametroDia", "ParametroHoje", "Label4", "Label6",
                             "Label8", "Parametrohora"}) {
        QWidget *field = f.child<QWidget>(name);
        const QString text = textOf(field);
        QVERIFY2(!text.isEmpty(), name);
        // The pixel width of the text in the field's font must fit the room textRoom reports.
        const int needed = field->fontMetrics().horizontalAdvance(text);
        QVERIFY2(needed <= textRoom(field),
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3 px of %4")
                                .arg(QLatin1String(name), text)
                                .arg(needed)
                                .arg(textRoom(field))));
    }
    // The monthly field still shows exactly what was typed, with no rounding or regrouping.
    QCOMPARE(f.child<QLineEdit>("ParametroMes")->text(), monthly);
}

void TestMainWindowLayout::picturesAtRestCoverNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("as stored") << QSize();
    QTest::newRow("projector") << QSize(1600, 950);
}

void TestMainWindowLayout::picturesAtRestCoverNothing()
{
    QFETCH(QSize, size);
    MainWindowFixture f(QDateTime(QDate(2024, 3, 5), QTime(15, 0)), withSources(true));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    if (size.isValid())
        f.window.resize(size);
    // At start-up, where the pictures are stored (empty fields count by their place).
    QVERIFY(f.child<PictureBox>("anjo")->isVisible());
    QVERIFY(f.child<PictureBox>("auto")->isVisible());
    // With more than 30 controls found, the check below cannot pass just by finding nothing.
    QVERIFY(readableControls(f.window).size() > 30);
    // All three pictures are checked; one that is hidden at start-up counts as covering nothing.
    for (const char *picture : {"anjo", "auto", "Polcar"})
        QVERIFY2(
            coveredBy(f.window, picture).isEmpty(),
            qPrintable(QStringLiteral("at start-up %1 covers %2")
                           .arg(QLatin1String(picture), coveredBy(f.window, picture).join(u' '))));

    // Every figure filled: a state chosen, a count running.
    f.window.openLists();
    f.child<QComboBox>("Homicidios")->setCurrentIndex(0);
    f.play();
    f.recount();
    QVERIFY(!f.child<QLabel>("FonteEntrada")->text().isEmpty());

    // After each run, where the picture parks.
    for (const char *timer : {"relogAnjo", "RelogAuto", "RelogPolcar"}) {
        runOut(f.timer(timer));
        for (const char *picture : {"anjo", "auto", "Polcar"})
            QVERIFY2(coveredBy(f.window, picture).isEmpty(),
                     qPrintable(QStringLiteral("after %1, %2 covers %3")
                                    .arg(QLatin1String(timer), QLatin1String(picture),
                                         coveredBy(f.window, picture).join(u' '))));
    }
}

void TestMainWindowLayout::monthlyFieldComesFirstToTheKeyboard()
{
    // The count moved above the rate fields on screen, not in the order of the keyboard.
    MainWindowFixture f;
    // Walks the focus chain from the window to the first line edit; if there is none, the loop
    // stops back at the window and the name comparison fails.
    QWidget *widget = f.window.nextInFocusChain();
    while (widget != &f.window && !qobject_cast<QLineEdit *>(widget))
        widget = widget->nextInFocusChain();
    QCOMPARE(widget->objectName(), QStringLiteral("ParametroMes"));
}

QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindow_layout.moc"
