// The presentation view as a view of one counter: what it says, how it lays the count out on a
// projector's screen, its keys, the capacity message, reduced motion and the announcement of
// a new victim. Timers are fired by hand, the clock is set by the test.
#include "core/counter.h"
#include "display/odometerview.h"
#include "display/victimannouncer.h"
#include "display/victimscene.h"
#include "fakeclock.h"
#include "windows/presentation/presentationview.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(CountDescription)

namespace {

// The fixed starting moment at noon means half of the day has passed in the day mode, which is
// what the per-mode sentences and the wheel counts below are computed from.
const QDateTime kNoon(QDate(2026, 3, 10), QTime(12, 0));

// The view's default initializer reads counter and clock, so the member order (clock, counter,
// view) is also the construction order; moving view above them would hand it objects not yet
// built.
struct ViewFixture
{
    // Tests that need another moment, such as the capacity test, pass it here; the view starts at
    // 1280 x 720 so that arrange() has a known size before any resize.
    explicit ViewFixture(const QDateTime &at = kNoon) : clock(at), counter(clock)
    {
        view.resize(1280, 720);
    }

    // Invokes the timeout signal through the meta-object, so no event loop or real time is needed;
    // a failed QVERIFY returns from this helper only, and the test goes on with the failure
    // recorded.
    void fire(QTimer *timer) { QVERIFY(QMetaObject::invokeMethod(timer, "timeout")); }
    // Eleven frame ticks is the default the tests rely on before they read the odometer's text
    // after a recount.
    void frames(int count = 11)
    {
        for (int i = 0; i < count; ++i)
            fire(counter.frameTimer());
    }
    // A figure typed, counted and shown.
    void countTyped(double monthly)
    {
        // Order matters: figure, then description, then start (which must succeed), recount to
        // compute the count, and frames to carry it onto the wheels.
        counter.setTypedFigure(monthly);
        CountDescription what;
        what.typedMonthly = monthly;
        view.setDescription(what);
        QVERIFY(counter.start());
        counter.recount();
        frames();
    }
    // Searches the whole child tree of the view by object name; a missing part stops the test run
    // with qFatal instead of dereferencing null.
    template <typename T> T *part(const char *name) const
    {
        auto *found = view.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }

    FakeClock clock;
    Counter counter;
    PresentationView view{counter, clock};
};

// The scene counts as running if any one of its three named timers is active.
bool sceneRuns(const VictimScene &scene)
{
    for (const char *name : {"relogAnjo", "RelogAuto", "RelogPolcar"}) {
        if (scene.findChild<QTimer *>(QString::fromLatin1(name))->isActive())
            return true;
    }
    return false;
}

// Leaves typedMonthly unset, so the result describes a list entry rather than a typed figure.
CountDescription entry(const QString &name, const QString &indicator, const QString &year)
{
    CountDescription what;
    what.entryName = name;
    what.indicator = indicator;
    what.dataYear = year;
    return what;
}

} // namespace

class TestPresentation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saysWhatIsCounted_data();
    void saysWhatIsCounted();
    void showsOnlyTheWheelsTheCountNeeds_data();
    void showsOnlyTheWheelsTheCountNeeds();
    void layoutFitsTheScreen_data();
    void layoutFitsTheScreen();
    void tallyInMinutesAndTenths();
    void keysAskWhoOpenedIt();
    void pauseIsUnmistakable();
    void saysCapacityInLargeText();
    void reducedMotion();
    void newVictimAnnouncedOnce();
};

void TestPresentation::initTestCase()
{
    // Brazilian Portuguese gives the decimal comma and thousands dot ("0,5000", "99.999,9999") and
    // the Portuguese month names the expected strings use.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void TestPresentation::saysWhatIsCounted_data()
{
    QTest::addColumn<CountDescription>("what");
    // Cast to AccumulationMode in the test; the rows use 0 for the day, 1 for the month and 2 for
    // the year, as their sentences show.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("sentence");

    const CountDescription bahia =
        entry(QStringLiteral("Bahia"), QStringLiteral("mortes violentas intencionais"),
              QStringLiteral("2024"));
    // No indicator: the sentence says "estimativa" with no "de ..." after it.
    const CountDescription alagoas = entry(QStringLiteral("Alagoas"), {}, QStringLiteral("2022"));
    CountDescription typed;
    // A typed figure is quoted in the sentence and carries no "no ritmo de" year.
    typed.typedMonthly = 937;
    // The title replaces the entry name and the indicator, while the pace year stays.
    CountDescription titled = bahia;
    titled.title = QStringLiteral("Salvador e região");
    CountDescription titledTyped = typed;
    titledTyped.title = QStringLiteral("Nossa cidade");

    QTest::newRow("entry with indicator, day")
        << bahia << 0
        << "Bahia: estimativa de mortes violentas intencionais hoje, 10/03/2026, no ritmo de "
           "2024";
    QTest::newRow("entry with indicator, month")
        << bahia << 1
        << "Bahia: estimativa de mortes violentas intencionais neste mês, março de 2026, no "
           "ritmo de 2024";
    QTest::newRow("entry with indicator, year")
        << bahia << 2
        << "Bahia: estimativa de mortes violentas intencionais em 2026, no ritmo de 2024";
    QTest::newRow("entry without indicator, day")
        << alagoas << 0 << "Alagoas: estimativa hoje, 10/03/2026, no ritmo de 2022";
    QTest::newRow("entry without indicator, month")
        << alagoas << 1 << "Alagoas: estimativa neste mês, março de 2026, no ritmo de 2022";
    QTest::newRow("entry without indicator, year")
        << alagoas << 2 << "Alagoas: estimativa em 2026, no ritmo de 2022";
    QTest::newRow("typed, day") << typed << 0
                                << "Estimativa a partir de 937 ocorrências por mês, hoje, "
                                   "10/03/2026";
    QTest::newRow("typed, month")
        << typed << 1 << "Estimativa a partir de 937 ocorrências por mês, neste mês, março de 2026";
    QTest::newRow("typed, year") << typed << 2
                                 << "Estimativa a partir de 937 ocorrências por mês, em 2026";
    QTest::newRow("title over an entry, day")
        << titled << 0 << "Salvador e região: estimativa hoje, 10/03/2026, no ritmo de 2024";
    QTest::newRow("title over an entry, month")
        << titled << 1
        << "Salvador e região: estimativa neste mês, março de 2026, no ritmo de 2024";
    QTest::newRow("title over an entry, year")
        << titled << 2 << "Salvador e região: estimativa em 2026, no ritmo de 2024";
    // A title over a typed figure keeps only the title and the period, and the figure is not
    // quoted.
    QTest::newRow("title over a typed figure")
        << titledTyped << 2 << "Nossa cidade: estimativa em 2026";
}

void TestPresentation::saysWhatIsCounted()
{
    QFETCH(CountDescription, what);
    QFETCH(int, mode);
    QFETCH(QString, sentence);
    ViewFixture f;
    f.counter.setMode(AccumulationMode(mode));
    // typedMonthly is optional, so this tests whether a figure was typed; the other rows go
    // through an entry choice instead.
    if (what.typedMonthly) {
        f.counter.setTypedFigure(what.typedMonthly);
    } else {
        CurrentChoice choice;
        choice.chooseEntry(CurrentChoice::List::States, what.entryName, what.entryName);
        f.counter.chooseEntry(choice, 555);
    }
    // setSource's two parts come back from sourceText joined by " · ".
    f.view.setDescription(what);
    f.view.setSource(QStringLiteral("Fonte: Anuário, dados de 2024"),
                     QStringLiteral("taxa de 40,6 por 100 mil habitantes em 2024"));
    // The sentence is read only after open().
    f.view.open();
    QCOMPARE(f.view.sentence(), sentence);
    QCOMPARE(f.view.sourceText(), QStringLiteral("Fonte: Anuário, dados de 2024 · taxa de 40,6 "
                                                 "por 100 mil habitantes em 2024"));

    // An emptied figure: nothing named, nothing cited.
    f.counter.setTypedFigure(std::nullopt);
    // The description set above is still in the view, yet the emptied figure wins over it.
    QCOMPARE(f.view.sentence(), QStringLiteral("Nenhum número escolhido"));
    QVERIFY(f.view.sourceText().isEmpty());
    QVERIFY(f.view.intervalText().isEmpty());
}

// At noon in the day mode, half the daily rate (monthly / 30) is counted: monthly / 60.
void TestPresentation::showsOnlyTheWheelsTheCountNeeds_data()
{
    QTest::addColumn<double>("monthly");
    QTest::addColumn<int>("wheels");
    QTest::addColumn<QString>("reads");
    // Worked: 30 a month gives 30 / 60 = 0,5, which still takes one wheel; 300000 gives 5000, four
    // wheels.
    QTest::newRow("below one: 0,5") << 30.0 << 1 << "0,5000";
    QTest::newRow("one digit: 5") << 300.0 << 1 << "5,0000";
    QTest::newRow("two digits: 50") << 3000.0 << 2 << "50,0000";
    QTest::newRow("three digits: 500") << 30000.0 << 3 << "500,0000";
    QTest::newRow("four digits: 5000") << 300000.0 << 4 << "5000,0000";
    QTest::newRow("five digits: 50000") << 3000000.0 << 5 << "50000,0000";
}

void TestPresentation::showsOnlyTheWheelsTheCountNeeds()
{
    QFETCH(double, monthly);
    QFETCH(int, wheels);
    QFETCH(QString, reads);
    ViewFixture f;
    f.view.open();
    f.view.resize(1920, 1080);
    f.view.arrange();
    // Width of the box before anything is counted; any count needing more than one wheel must
    // widen it.
    const int before = f.view.wheelBox()->width();
    f.countTyped(monthly);
    QCOMPARE(f.view.shownIntegerWheels(), wheels);
    QCOMPARE(f.view.odometer()->text(), reads);

    // Centred, inside the view, and no wider than the room: fewer wheels, larger wheels.
    const QRect box = f.view.wheelBox()->geometry();
    // One pixel of slack for rounding when the box width is odd.
    QVERIFY(qAbs(box.center().x() - f.view.width() / 2) <= 1);
    QVERIFY(f.view.rect().contains(box));
    // Dividing the twip height by 15 converts twips to pixels at 96 per inch, scaled as the
    // odometer is.
    const double wheelHeight = f.view.odometer()->scale() * OdometerView::WheelTwips.height() / 15;
    // At 1080 pixels high the wheel must be at least 162 pixels tall.
    QVERIFY2(wheelHeight >= 0.15 * f.view.height(), qPrintable(QString::number(wheelHeight)));
    if (wheels > 1)
        QVERIFY(box.width() > before);
    // The box holds the wheels shown and no more: the first one shown starts at its left.
    const auto *first = f.view.odometer()->findChild<QWidget *>(
        QStringList{"Picture29", "Picture17", "Picture18", "Picture19", "Picture20"}[5 - wheels]);
    const int firstLeft = first->mapTo(f.view.wheelBox(), QPoint(0, 0)).x();
    // That wheel starts within a quarter of the box height of the box's left edge, so no empty
    // housing is left on that side.
    QVERIFY2(firstLeft >= 0 && firstLeft < box.height() / 4,
             qPrintable(QString::number(firstLeft)));
}

void TestPresentation::layoutFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("monthly");
    // In the day mode at noon these give 50000, 5 and 500 respectively, so the rows cover five,
    // one and three wheels.
    QTest::newRow("1280 x 720, five digits") << QSize(1280, 720) << 3000000.0;
    QTest::newRow("1920 x 1080, one digit") << QSize(1920, 1080) << 300.0;
    QTest::newRow("1024 x 768, three digits") << QSize(1024, 768) << 30000.0;
}

void TestPresentation::layoutFitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(double, monthly);
    ViewFixture f;
    CurrentChoice choice;
    const QString name = QStringLiteral("Roubos de veículos na cidade de São Paulo");
    choice.chooseEntry(CurrentChoice::List::Crimes, name, name);
    f.counter.chooseEntry(choice, monthly);
    f.view.setDescription(entry(name, QStringLiteral("roubos de veículos"), "2024"));
    f.view.setSource(QStringLiteral("Fonte: Anuário Brasileiro de Segurança Pública 2025 (FBSP), "
                                    "dados de 2024"),
                     QStringLiteral("taxa de 40,6 por 100 mil habitantes em 2024"));
    // Counting starts before open, and resize and arrange come last, so the geometry checked is
    // the one for this screen.
    QVERIFY(f.counter.start());
    f.counter.recount();
    f.view.open();
    f.frames();
    f.view.resize(screen);
    f.view.arrange();
    // Confirms that the resize took effect at the requested size.
    QCOMPARE(f.view.size(), screen);

    const QRect whole(QPoint(0, 0), screen);
    const QList<QWidget *> parts = f.view.shownParts();
    // This setup shows exactly nine parts, all of them checked below.
    QCOMPARE(parts.size(), 9);
    for (QWidget *part : parts) {
        QVERIFY2(whole.contains(part->geometry()), qPrintable(part->objectName()));
        if (auto *label = qobject_cast<QLabel *>(part)) {
            // The height and width the wrapped text needs inside the label's own size; anything
            // larger than the label would be clipped.
            const QRect needed =
                QFontMetrics(label->font())
                    .boundingRect(QRect(QPoint(0, 0), label->size()),
                                  label->alignment() | Qt::TextWordWrap, label->text());
            QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                     qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
        }
        // Each pair is checked both ways; with nine parts that is 72 checks.
        for (QWidget *other : parts) {
            if (other != part)
                QVERIFY2(
                    !part->geometry().intersects(other->geometry()),
                    qPrintable(part->objectName() + QStringLiteral(" / ") + other->objectName()));
        }
    }
    // The source, the one thing to cite: white and at least 4 % of the screen's height.
    auto *source = f.part<QLabel>("Fonte");
    // Integer form of the 4 % rule: at 720 pixels high, pixelSize * 100 must reach 2880, so at
    // least 29 pixels.
    QVERIFY(source->font().pixelSize() * 100 >= 4 * screen.height());
    QCOMPARE(source->palette().color(QPalette::WindowText), QColor(240, 240, 240));
    // The time of day, small, in a corner.
    QCOMPARE(f.part<QLabel>("Hora")->text(), QStringLiteral("12:00"));
    QVERIFY(f.part<QLabel>("Hora")->font().pixelSize() < source->font().pixelSize());
    // The comma in the gap between the housings, as large as the gap holds.
    auto *comma = f.part<QLabel>("Virgula");
    QVERIFY(comma->font().pixelSize() >= f.view.wheelBox()->height() / 4);
    // The comma is a child of the wheel box, so its geometry is compared with the box's own rect,
    // not its geometry.
    QVERIFY(f.view.wheelBox()->rect().contains(comma->geometry()));
}

// 3000 a day: 12 minutes count 25 occurrences.
void TestPresentation::tallyInMinutesAndTenths()
{
    ViewFixture f;
    // 90000 a month is 3000 a day, about 2,0833 a minute.
    f.countTyped(90000);
    // Opened after the count, so the tally starts at zero when the view opens.
    f.view.open();
    QCOMPARE(f.view.tallyText(), QStringLiteral("desde que esta tela abriu (há 0 min): 0,0000"));
    f.clock.advanceMs(12 * 60'000);
    f.counter.recount();
    // 12 minutes give 12 x 3000 / 1440 = 25,0.
    QCOMPARE(f.view.tallyText(), QStringLiteral("desde que esta tela abriu (há 12 min): 25,0"));
    f.clock.advanceMs(53 * 60'000);
    f.counter.recount();
    // 12 + 53 = 65 minutes, written "1 h 5 min": 65 x 3000 / 1440 = 135,416..., shown as 135,4.
    QCOMPARE(f.view.tallyText(), QStringLiteral("desde que esta tela abriu (há 1 h 5 min): 135,4"));
}

void TestPresentation::keysAskWhoOpenedIt()
{
    ViewFixture f;
    f.view.open();
    // Spies are attached before the keys, so each emitted signal is counted.
    QSignalSpy startOrPause(&f.view, &PresentationView::startOrPauseRequested);
    QSignalSpy leave(&f.view, &PresentationView::leaveRequested);
    QTest::keyClick(&f.view, Qt::Key_Space);
    QCOMPARE(startOrPause.count(), 1);
    QTest::keyClick(&f.view, Qt::Key_Escape);
    QTest::keyClick(&f.view, Qt::Key_F11);
    // Esc and F11 both ask to leave, one signal each.
    QCOMPARE(leave.count(), 2);
    // The view itself neither counts nor closes: whoever opened it decides.
    QVERIFY(f.view.isOpen());
    // Stopped: nothing was counted here, and Space only asked.
    QCOMPARE(f.counter.runState(), Counter::RunState::Stopped);
}

void TestPresentation::pauseIsUnmistakable()
{
    ViewFixture f;
    f.countTyped(90000);
    f.view.open();
    auto *paused = f.part<QLabel>("Pausado");
    QVERIFY(paused->isHidden());
    f.counter.pause();
    QVERIFY(!paused->isHidden());
    QCOMPARE(paused->text(), QStringLiteral("PAUSADO"));
    // The pause label must not hide any wheel.
    QVERIFY(!paused->geometry().intersects(f.view.wheelBox()->geometry()));
    QVERIFY(f.view.stateText().startsWith(QStringLiteral("Pausado")));
    // Starting again also hides the label.
    QVERIFY(f.counter.start());
    QVERIFY(paused->isHidden());
}

// 12 000 a month is 400 a day: on 1 October, 273 days make 109 200, over the capacity of the
// year mode; the month and the day fit.
void TestPresentation::saysCapacityInLargeText()
{
    ViewFixture f(QDateTime(QDate(2026, 10, 1), QTime(12, 0)));
    // The mode is set before the figure, so the count starts in the year mode with the view
    // already open.
    f.counter.setMode(AccumulationMode::Ano);
    f.view.open();
    f.countTyped(12000);
    // 273 days at 400 a day is over the odometer's maximum, so the counter enters OverCapacity
    // instead of counting.
    QCOMPARE(f.counter.runState(), Counter::RunState::OverCapacity);
    QCOMPARE(f.view.capacityText(),
             QStringLiteral("No modo ano a contagem passa de 99.999,9999, o máximo do odômetro. "
                            "Cabem: dia e mês."));
    auto *message = f.part<QLabel>("Capacidade");
    // At 720 pixels high this is 720 / 25 = 28 pixels, with integer division.
    QVERIFY(message->font().pixelSize() >= f.view.height() / 25);
    QVERIFY(f.view.shownParts().contains(message));
    // The wheels are hidden while the message stands in their place.
    QVERIFY(f.view.wheelBox()->isHidden());
    QVERIFY(f.view.stateText().startsWith(QStringLiteral("Capacidade excedida")));

    // Its keys still work.
    QSignalSpy leave(&f.view, &PresentationView::leaveRequested);
    QTest::keyClick(&f.view, Qt::Key_Escape);
    QCOMPARE(leave.count(), 1);

    // Another mode: the wheels come back.
    f.counter.setMode(AccumulationMode::Mes);
    QVERIFY(f.view.capacityText().isEmpty());
    QVERIFY(!f.view.wheelBox()->isHidden());
}

void TestPresentation::reducedMotion()
{
    ViewFixture f;
    f.view.setVictimKind(0);
    f.view.setReducedMotion(true);
    f.countTyped(90000);
    f.view.open();
    auto *sentence = f.part<QLabel>("Frase");
    // The sentence's colour at rest, read before any victim is marked.
    const QColor calm = sentence->palette().color(QPalette::WindowText);
    // At 3000 a day an hour adds 125 victims.
    f.clock.advanceMs(3'600'000); // an hour: many victims
    f.counter.recount();
    // One frame is enough for the view to mark the new victim.
    f.frames(1);
    // With reduced motion the mark is a change of colour rather than an animation.
    QVERIFY(sentence->palette().color(QPalette::WindowText) != calm);
    QVERIFY(!sceneRuns(*f.view.findChild<VictimScene *>("VictimScene")));
    // This timer ends the mark, and the colour returns.
    f.fire(f.part<QTimer>("RelogMarca"));
    QCOMPARE(sentence->palette().color(QPalette::WindowText), calm);

    // Motion back on: the next victim drives the scene.
    f.view.setReducedMotion(false);
    f.clock.advanceMs(3'600'000);
    f.counter.recount();
    f.frames(1);
    QVERIFY(sceneRuns(*f.view.findChild<VictimScene *>("VictimScene")));
}

void TestPresentation::newVictimAnnouncedOnce()
{
    ViewFixture f;
    f.view.open();
    // The announcer is looked up by its object name.
    auto *announcer = f.part<VictimAnnouncer>("AnuncioVitima");
    // 3000 a day: a victim every 28.8 s. The first show announces nothing.
    f.countTyped(90000);
    QCOMPARE(announcer->announcements(), 0);
    // Two seconds add about 0,07, so the whole number stays at 1500 and nothing is announced.
    f.clock.advanceMs(2'000);
    f.counter.recount();
    f.frames(20);
    QCOMPARE(announcer->announcements(), 0);
    // 32 seconds in all add about 1,11, so the count passes 1501 and one announcement is made.
    f.clock.advanceMs(30'000);
    f.counter.recount();
    f.frames(20);
    QCOMPARE(announcer->announcements(), 1);
    // The announced name is built from the odometer's text as it now reads.
    QCOMPARE(announcer->accessibleName(), VictimAnnouncer::text(f.view.odometer()->text()));
}

QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
