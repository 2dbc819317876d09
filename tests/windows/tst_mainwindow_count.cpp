// The main window's rates, key filter, accumulation modes and count tick, driven through
// its named controls with a settable clock.
#include "countdigits.h"
#include "display/picturebox.h"
#include "display/picturebutton.h"
#include "mainwindowfixture.h"
#include "sound/soundcues.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

// The inherited constructors let each test build the fixture either on its default clock or on a
// date and time it passes in.
struct Fixture : MainWindowFixture
{
    using MainWindowFixture::MainWindowFixture;

    // The second status-bar panel, where the running count is written in words.
    QString panel2() const { return child<QLabel>("st1Panel(2)")->text(); }
    // The counter's wheel digits as one string, so a test can compare them in a single step.
    QString digits() const { return digitsText(window.counter().digits()); }
};

} // namespace

class TestMainWindowCount : public QObject
{
    Q_OBJECT

private slots:
    // init runs before every test function. Tests that switch to pt_BR therefore leave no comma
    // decimals behind for the next one.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // On a fresh window the tick timer is idle, day mode is checked and the distribution choice is
    // off. Its on button is disabled because no pattern has been found.
    void startsOff()
    {
        Fixture f;
        QVERIFY(!f.tickTimer()->isActive());
        QCOMPARE(f.frameTimer()->interval(), 25);
        QVERIFY(f.cues.switchableMuted());
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Quorvel Counter"));
        QVERIFY(f.child<QLineEdit>("ParametroMes")->text().isEmpty());
        QVERIFY(f.child<QRadioButton>("Option1", 0)->isChecked());
        QVERIFY(f.child<QRadioButton>("opcaoDistribuicao", 1)->isChecked());
        QVERIFY(!f.child<QRadioButton>("opcaoDistribuicao", 0)->isEnabled());
        QCOMPARE(f.window.runState(), MainWindow::RunState::Off);
        // The list holds pairs of object name and expected caption, so the loop steps by two.
        const QStringList captions = {"Label1", "/ mês", "Label2", "/ dia",
                                      "Label7", "/ ano", "Label3", "hoje"};
        for (int i = 0; i < captions.size(); i += 2)
            QCOMPARE(f.window.findChild<QLabel *>(captions[i])->text(), captions[i + 1]);
    }

    // Daily is monthly / 30, hourly is daily / 24 and yearly is daily × 365. For 937: 31.233 shows
    // as 31.23, 1.3014 as 1.301 and 11400.17 as 11400.2. For 9, hourly 0.0125 is rounded to 0.013.
    void typedDigitsDeriveRates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("daily");
        QTest::addColumn<QString>("hourly");
        QTest::addColumn<QString>("yearly");
        QTest::newRow("9 point") << "en_US"
                                 << "9"
                                 << "0.30"
                                 << "0.013"
                                 << "109.5";
        QTest::newRow("93 point") << "en_US"
                                  << "93"
                                  << "3.10"
                                  << "0.129"
                                  << "1131.5";
        QTest::newRow("937 point") << "en_US"
                                   << "937"
                                   << "31.23"
                                   << "1.301"
                                   << "11400.2";
        QTest::newRow("937 comma") << "pt_BR"
                                   << "937"
                                   << "31,23"
                                   << "1,301"
                                   << "11400,2";
        QTest::newRow("60 comma") << "pt_BR"
                                  << "60"
                                  << "2,00"
                                  << "0,083"
                                  << "730,0";
        // 29 / 30 = 0.9667 is cut to 0.96, where rounding would give 0.97. The yearly 352.8,
        // however, comes from the uncut value: 0.9667 × 365 = 352.83, while 0.96 × 365 would be
        // 350.4.
        QTest::newRow("29 truncates") << "en_US"
                                      << "29"
                                      << "0.96"
                                      << "0.04"
                                      << "352.8";
    }
    void typedDigitsDeriveRates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        // The locale is set before the fixture is built, so the window formats its fields in it
        // from the start.
        QLocale::setDefault(QLocale(locale));
        Fixture f;
        f.typeMonthly(keys);
        QCOMPARE(f.child<QLineEdit>("ParametroMes")->text(), keys);
        // The same daily figure appears both in the editable field and in Label4.
        QTEST(f.child<QLineEdit>("ParametroDia")->text(), "daily");
        QTEST(f.child<QLabel>("Label4")->text(), "daily");
        QTEST(f.child<QLabel>("Parametrohora")->text(), "hourly");
        QTEST(f.child<QLabel>("Label8")->text(), "yearly");
    }

    void everyKeystrokePausesAndResets()
    {
        Fixture f;
        f.typeMonthly("5");
        f.play();
        QCOMPARE(f.window.runState(), MainWindow::RunState::Running);
        // The recorder is cleared so that only the cues of the second keystroke are checked.
        f.recorder.clear();
        f.typeMonthly("0");
        QVERIFY(!f.tickTimer()->isActive());
        // A keystroke while running sends the window back to Off, not just to a pause, and the
        // Percent label goes back to 0.
        QCOMPARE(f.window.runState(), MainWindow::RunState::Off);
        QVERIFY(f.recorder.contains(Cue::Clicar)); // the pause lights the wait face first
        QCOMPARE(f.child<QLabel>("Percent")->text(), QStringLiteral("0"));
    }

    // Only main-keyboard digits are accepted. 93 followed by 4 gives 934. Every refused key, the
    // keypad digit included, empties the field and plays the Abaixo cue.
    void keyFilter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<bool>("rejected");
        QTest::newRow("main digit") << int(Qt::Key_4) << Qt::KeyboardModifiers() << "4"
                                    << "934" << false;
        QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << "a"
                                << "" << true;
        QTest::newRow("keypad digit")
            << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "5"
            << "" << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << ""
                                   << "" << true;
        QTest::newRow("decimal point") << int(Qt::Key_Period) << Qt::KeyboardModifiers() << "."
                                       << "" << true;
    }
    void keyFilter()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, rejected);
        Fixture f;
        f.typeMonthly("93");
        f.recorder.clear();
        // Only a key press carrying its text is sent, which is what the field's key filter judges.
        QTest::sendKeyEvent(QTest::Press, f.child<QLineEdit>("ParametroMes"), Qt::Key(key), text,
                            modifiers);
        QTEST(f.child<QLineEdit>("ParametroMes")->text(), "fieldAfter");
        QCOMPARE(f.recorder.contains(Cue::Abaixo), rejected);
        if (rejected) {
            QCOMPARE(f.child<QLabel>("StatusBar1Panel(1)")->text(),
                     QStringLiteral("Erro: Apenas dados numéricos neste campo"));
            QVERIFY(f.child<QLabel>("Label8")->text().isEmpty());
            // A refusal clears the yearly label and leaves the counter without a figure, so play
            // has nothing to count.
            QVERIFY(!f.window.counter().hasFigure());
        }
    }

    // A keypad digit empties the field like any refused key; a digit of the main keyboard
    // then starts the new figure.
    void keypadDigitEmptiesThenMainDigitTypes()
    {
        Fixture f;
        f.typeMonthly("93");
        QTest::sendKeyEvent(QTest::Press, f.child<QLineEdit>("ParametroMes"), Qt::Key_5, "5",
                            Qt::KeypadModifier);
        QVERIFY(f.child<QLineEdit>("ParametroMes")->text().isEmpty());
        f.typeMonthly("5");
        QCOMPARE(f.child<QLineEdit>("ParametroMes")->text(), QStringLiteral("5"));
        // 5 / 30 = 0.1667 is cut to 0.16, the same truncation as in the 29 row.
        QCOMPARE(f.child<QLineEdit>("ParametroDia")->text(), QStringLiteral("0.16"));
    }

    // Typed figures meet the bound of every other road, with its message; one past it counts
    // nothing, eleven digits included.
    void typedFigureBound_data()
    {
        // 2999970 / 30 = 99999.00, the largest daily figure accepted. Leading zeros are dropped
        // when the text is read, so 000000937 counts like 937.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("daily"); // empty: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("the bound") << "2999970"
                                   << "99999.00"
                                   << "";
        QTest::newRow("one past the bound")
            << "2999971"
            << ""
            << "Número mensal grande demais: 2999971 (o máximo é 2999970)";
        QTest::newRow("eleven digits")
            << "12345678901"
            << ""
            << "Número mensal grande demais: 12345678901 (o máximo é 2999970)";
        QTest::newRow("leading zeros") << "000000937"
                                       << "31.23"
                                       << "";
    }
    void typedFigureBound()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Fixture f(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        f.typeMonthly(typed);
        // Unlike a refused key, a figure over the bound stays in the field as typed, and only the
        // daily field is left empty.
        QCOMPARE(f.child<QLineEdit>("ParametroMes")->text(), typed);
        QTEST(f.child<QLineEdit>("ParametroDia")->text(), "daily");
        if (!message.isEmpty())
            QCOMPARE(f.child<QLabel>("StatusBar1Panel(1)")->text(), message);
        QCOMPARE(f.window.counter().hasFigure(), message.isEmpty());
        // The window then tries to start and recount: a refused figure leaves today's count empty
        // and the state off Running.
        f.play();
        f.recount();
        QCOMPARE(f.child<QLineEdit>("ParametroHoje")->text().isEmpty(), !message.isEmpty());
        QCOMPARE(f.window.runState() == MainWindow::RunState::Running, message.isEmpty());
        // The bound is reported in the status bar alone, so no message box is raised in any row.
        QVERIFY(f.messages.isEmpty());
    }

    // The status bar's count in the number form of the window's other fields, without the
    // group separator that would turn 15,615 occurrences into fifteen thousand.
    void statusBarCountFollowsTheLocale_data()
    {
        // At noon in day mode the count is half of the daily 31.23: 15.615. With the bound figure
        // it is 99999.00 / 2 = 49999.5, which pt_BR would otherwise group as 49.999,5.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("monthly");
        QTest::addColumn<QString>("panel");
        QTest::newRow("comma") << "pt_BR"
                               << "937"
                               << "  Ocorrências até o momento :  15,615";
        QTest::newRow("point") << "en_US"
                               << "937"
                               << "  Ocorrências até o momento :  15.615";
        QTest::newRow("comma, no group separator") << "pt_BR"
                                                   << "2999970"
                                                   << "  Ocorrências até o momento :  49999,5";
    }
    void statusBarCountFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, monthly);
        QLocale::setDefault(QLocale(locale));
        Fixture f(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        f.typeMonthly(monthly);
        f.play();
        f.recount();
        // The panel drops trailing zeros, 15,615 and 49999,5, while the count field keeps four
        // decimals.
        QTEST(f.panel2(), "panel");
    }

    // The caption over the count names the period the mode counts, and shows it whole.
    void captionNamesThePeriod_data()
    {
        // Modes 0, 1 and 2 are the day, month and year buttons of the Option1 group.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::newRow("day") << 0 << "hoje";
        QTest::newRow("month") << 1 << "neste mês";
        QTest::newRow("year") << 2 << "neste ano";
    }
    void captionNamesThePeriod()
    {
        QFETCH(int, mode);
        Fixture f;
        // For modes 0 and 2 the other end is checked first, so the wanted button really changes.
        // For mode 1 both calls name the same button and the first one makes the change.
        f.child<QRadioButton>("Option1", 2 - mode)->setChecked(true);
        f.child<QRadioButton>("Option1", mode)->setChecked(true);
        const QLabel *caption = f.child<QLabel>("Label3");
        QTEST(caption->text(), "caption");
        // The caption must fit its label's width in its own font, without being cut.
        QVERIFY(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width());
        // The count beside it still shows whole.
        const QLabel *count = f.child<QLabel>("Label6");
        QVERIFY(!caption->geometry().intersects(count->geometry()));
        // The widest count, five integer digits and four decimals, still has to fit beside it.
        QVERIFY(count->fontMetrics().horizontalAdvance(QStringLiteral("99999,9999")) <=
                count->width());
    }

    // The count at each instant, by mode and locale, is the counter's (tests/core/tst_counter);
    // the window shows the last recount in its fields, the status bar and the wheels.
    void fieldsShowTheRecount()
    {
        QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
        Fixture f(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        f.typeMonthly("937");
        f.child<QRadioButton>("Option1", 1)->setChecked(true);
        f.play();
        f.recount();
        // In month mode, at noon on 10 March, 9.5 days have passed: 9.5 × 31.23 = 296.685, shown
        // with four decimals.
        QCOMPARE(f.child<QLineEdit>("ParametroHoje")->text(), QStringLiteral("296,6850"));
        QCOMPARE(f.child<QLabel>("Label6")->text(), QStringLiteral("296,6850"));
        QCOMPARE(f.panel2(), QStringLiteral("  Ocorrências até o momento :  15,615"));
        // The nine wheel digits are the four-decimal count without its separator, padded with
        // zeros in front.
        QCOMPARE(f.digits(), QStringLiteral("002966850"));
        // With no distribution active the dynamic percentage reads Indef instead of a share.
        QCOMPARE(f.child<QLabel>("PercentualDinamico")->text(), QStringLiteral("Indef"));
        QVERIFY(f.frameTimer()->isActive());
    }

    void recountOnlyOnTheTenthTick()
    {
        Fixture f;
        f.typeMonthly("937");
        f.play();
        for (int i = 0; i < 9; ++i)
            QMetaObject::invokeMethod(f.tickTimer(), "timeout");
        QVERIFY(f.child<QLineEdit>("ParametroHoje")->text().isEmpty());
        QMetaObject::invokeMethod(f.tickTimer(), "timeout");
        // The tenth tick recounts: 15.6150 is half of 31.23, the noon value.
        QCOMPARE(f.child<QLineEdit>("ParametroHoje")->text(), QStringLiteral("15.6150"));
        // A resumed count shows the count for the new present time, never a carried one.
        f.child<PictureButton>("Image3")->click(); // pause
        // The clock moves while paused. After resuming, the recount gives 31.23 × 18/24 = 23.4225,
        // the count for 18:00.
        f.clock.set(QDate(2026, 3, 10), QTime(18, 0));
        f.child<PictureButton>("Image3")->click(); // resume
        f.recount();
        QCOMPARE(f.child<QLineEdit>("ParametroHoje")->text(), QStringLiteral("23.4225"));
    }

    void overCapacityGivesOneMessageAndPauses()
    {
        Fixture f(QDateTime(QDate(2026, 12, 20), QTime(12, 0)));
        // 30000 / 30 = 1000 a day. In year mode, on 20 December at noon, that is about 353,500,
        // far more than the five integer digits the count shows.
        f.typeMonthly("30000"); // 1000 a day: 353 days in December
        f.child<QRadioButton>("Option1", 2)->setChecked(true);
        f.play();
        f.recount();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages.first().startsWith("Capacidade acumulada excede"));
        QVERIFY(!f.tickTimer()->isActive());
        // An overflow leaves the window in Waiting, not Off, with the tick stopped and the count
        // field empty.
        QCOMPARE(f.window.runState(), MainWindow::RunState::Waiting);
        QVERIFY(f.child<QLineEdit>("ParametroHoje")->text().isEmpty());
    }

    void recountWithoutANumberIsSkipped()
    {
        Fixture f;
        f.typeMonthly("937");
        f.play();
        f.recount();
        const QString before = f.child<QLineEdit>("ParametroHoje")->text();
        // The recount reads its figure from the daily field. A text that is not a number makes it
        // keep the last count and raise no message.
        f.child<QLineEdit>("ParametroDia")->setText(QStringLiteral("x"));
        f.recount();
        QCOMPARE(f.child<QLineEdit>("ParametroHoje")->text(), before);
        QVERIFY(f.messages.isEmpty());
    }

    void modeChoicePausesAndResets()
    {
        Fixture f;
        f.typeMonthly("937");
        f.play();
        f.recount();
        // Switching to year mode pauses and resets the count just as a keystroke does.
        f.child<QRadioButton>("Option1", 2)->setChecked(true);
        QVERIFY(!f.tickTimer()->isActive());
        QCOMPARE(f.window.runState(), MainWindow::RunState::Off);
        QCOMPARE(f.child<QSlider>("sl2")->value(), 12);
        f.play();
        f.recount();
        // The year count at noon on 10 March 2026 is (31 + 28 + 9.5) × 31.23 = 68.5 × 31.23 =
        // 2139.255.
        QCOMPARE(f.child<QLineEdit>("ParametroHoje")->text(), QStringLiteral("2139.2550"));
    }

    void enlargedWindowRendersPicturesAgain()
    {
        Fixture f;
        f.typeMonthly("937");
        f.play();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const int before = f.child<PictureButton>("Image2")->picture().width();
        f.window.resize(f.window.width() * 2, f.window.height() * 2);
        // sendPostedEvents delivers the resize and layout events the resize posted, so the
        // pictures are drawn again before they are measured.
        QCoreApplication::sendPostedEvents();
        // The width must at least double, with two pixels allowed for rounding.
        QVERIFY(f.child<PictureButton>("Image2")->picture().width() >= 2 * before - 2);
        QCOMPARE(f.window.runState(), MainWindow::RunState::Running); // still the lit face
        // The running face keeps its accessible description after being drawn again.
        QCOMPARE(f.child<PictureButton>("Image2")->accessibleDescription(),
                 QStringLiteral("ligado"));
    }

    void spinsBetweenRecounts()
    {
        Fixture f;
        f.typeMonthly("937");
        f.play();
        QSet<qint64> faces;
        for (int i = 0; i < 9; ++i) {
            QMetaObject::invokeMethod(f.tickTimer(), "timeout");
            faces.insert(f.child<PictureBox>("Picture0")->picture().cacheKey());
        }
        // Each of the nine ticks between recounts shows a different picture, which is why there
        // are nine distinct cache keys.
        QCOMPARE(faces.size(), 9);
    }
};

// QTEST_MAIN provides main(), which runs the slots of TestMainWindowCount.
QTEST_MAIN(TestMainWindowCount)
#include "tst_mainwindow_count.moc"
