// Play, wait and pause on the main window: the run-state table, the pause's effects, the
// sound and TILT switches, press feedback, and the buttons as keyboard and assistive
// technology see them. Cues are recorded, not played.
#include "display/picclip.h"
#include "display/picturebox.h"
#include "display/picturebutton.h"
#include "display/svgpicture.h"
#include "display/victimscene.h"
#include "distribution/datacatalog.h"
#include "mainwindowfixture.h"
#include "sound/soundcues.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using RunState = MainWindow::RunState;

// Builds the main window through MainWindowFixture from the fake clock's current time and the
// shipped data, and adds the run-state helpers and face checks that every test below shares.
struct Fixture : MainWindowFixture
{
    Fixture() : MainWindowFixture(FakeClock().now(), shippedData()) {}

    // Image3 is the wait button: on a running count it pauses, on a waiting one it resumes, and
    // with no figure or while Off it is refused, as the transitions table lays out.
    void wait() { child<PictureButton>("Image3")->click(); }

    // Brings the window into a run state with a monthly figure, then sets the field.
    void reach(RunState state, const QString &monthly)
    {
        // The figure goes in first because play without one is refused and leaves the state Off;
        // Off itself needs no press, and Waiting is reached through Running.
        child<QLineEdit>("ParametroMes")->setText(QStringLiteral("3000"));
        if (state != RunState::Off)
            play();
        if (state == RunState::Waiting)
            wait();
        // Checked before the field changes, so a helper that fails to reach its state fails here
        // rather than muddling the test's own checks.
        QCOMPARE(window.runState(), state);
        // Emptying the field is a reset: the count stops with nothing to show.
        child<QLineEdit>("ParametroMes")->setText(monthly);
        // Tests pass either "" or the same "3000" already typed. An empty field resets to Off
        // (e.g. Running then "" gives Off), while a different figure would also reset, as
        // newFigurePausesAndResets shows, so non-empty values here keep the state.
        QCOMPARE(window.runState(), monthly.isEmpty() ? RunState::Off : state);
        // Clears the cues made while reaching the state, so each test's expected cue list holds
        // only what its own event plays.
        recorder.clear();
    }

    // Holds only when the button's picture is the very pixmap svgPicture yields for that file at
    // the button's size and pixel ratio, since equal cache keys mean shared pixmap data, not
    // merely a similar image.
    static bool shows(const PictureButton *button, const char *picture)
    {
        const QPixmap face = svgPicture(QStringLiteral(":/pictures/%1.svg").arg(picture),
                                        button->size(), button->picture().devicePixelRatio());
        return button->picture().cacheKey() == face.cacheKey();
    }
    // The faces always show the state.
    void checkFaces(RunState state) const
    {
        // Running lights play and Waiting lights wait; Off leaves both unlit. The accessible
        // description follows the same rule, and the tick timer must run in Running only, stopped
        // in both Off and Waiting.
        const bool running = state == RunState::Running;
        const bool waiting = state == RunState::Waiting;
        QVERIFY(shows(child<PictureButton>("Image2"), running ? "playon" : "playoff"));
        QVERIFY(shows(child<PictureButton>("Image3"), waiting ? "waiton" : "waitoff"));
        QCOMPARE(child<PictureButton>("Image2")->accessibleDescription(),
                 running ? QStringLiteral("ligado") : QStringLiteral("desligado"));
        QCOMPARE(child<PictureButton>("Image3")->accessibleDescription(),
                 waiting ? QStringLiteral("ligado") : QStringLiteral("desligado"));
        QCOMPARE(tickTimer()->isActive(), running);
    }
};

// The recorded cue names: a click for each accepted command, abaixo.wav for each refused one.
const QString kClick = QStringLiteral("Clicar.wav");
const QString kRefusal = QStringLiteral("abaixo.wav");

} // namespace

class TestRunControl : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so any locale-formatted text the window produces follows
    // Brazilian Portuguese in each test.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void startsOff();
    void transitions_data();
    void transitions();
    void playShowsCountingArea();
    void pauseEffects();
    void pauseWhileOffIsRefused();
    void newFigurePausesAndResets();
    void soundSwitch_data();
    void soundSwitch();
    void pauseSilencesRollingSound();
    void tiltSwitch_data();
    void tiltSwitch();
    void pressFeedback_data();
    void pressFeedback();
    void keyboard_data();
    void keyboard();
    void assistiveTechnology();
    void soundDeviceMissing_data();
    void soundDeviceMissing();
};

void TestRunControl::startsOff()
{
    Fixture f;
    QCOMPARE(f.window.runState(), RunState::Off);
    f.checkFaces(RunState::Off);
    // A fresh window keeps the cover Picture22 over the counting area until a play with a figure
    // hides it.
    QVERIFY(!f.child<PictureBox>("Picture22")->isHidden());
    // Option3 is the sound OFF switch, and switchable cues start muted to match it.
    QVERIFY(f.child<QRadioButton>("Option3")->isChecked());
    // Index 0 of Option6 is the tilt-on position; clicking index 1 turns tiltOff on, as tiltSwitch
    // checks.
    QVERIFY(f.child<QRadioButton>("Option6", 0)->isChecked());
    QVERIFY(f.cues.switchableMuted());
    QVERIFY(!f.wheels().frame().tiltOff());
}

// Each row reaches "from", sets the monthly field, sends one event, then expects the state, the
// exact cue list and whether the incidence list panel is showing.
void TestRunControl::transitions_data()
{
    QTest::addColumn<RunState>("from");
    QTest::addColumn<QString>("monthly");
    QTest::addColumn<QString>("event");
    QTest::addColumn<RunState>("to");
    QTest::addColumn<QStringList>("cues");
    QTest::addColumn<bool>("listOffered");

    const QStringList click{kClick};
    const QStringList refusal{kRefusal};
    const RunState off = RunState::Off;
    const RunState running = RunState::Running;
    const RunState waiting = RunState::Waiting;
    // Every row without a figure ends Off with a refusal, whatever the starting state, because the
    // emptied field has already reset the count in reach.
    QTest::newRow("Off, play, no figure") << off << ""
                                          << "play" << off << refusal << true;
    // An emptied field has reset the count: nothing to start or pause.
    QTest::newRow("Running, play, no figure") << running << ""
                                              << "play" << off << refusal << true;
    QTest::newRow("Waiting, play, no figure") << waiting << ""
                                              << "play" << off << refusal << true;
    QTest::newRow("Off, play") << off << "3000"
                               << "play" << running << click << false;
    QTest::newRow("Waiting, play") << waiting << "3000"
                                   << "play" << running << click << false;
    // Play while already running is still accepted and clicks, but the state does not change.
    QTest::newRow("Running, play again") << running << "3000"
                                         << "play" << running << click << false;
    QTest::newRow("Running, wait") << running << "3000"
                                   << "wait" << waiting << click << false;
    QTest::newRow("Running, wait, no figure") << running << ""
                                              << "wait" << off << refusal << false;
    QTest::newRow("Waiting, wait: resume") << waiting << "3000"
                                           << "wait" << running << click << false;
    QTest::newRow("Waiting, wait, no figure") << waiting << ""
                                              << "wait" << off << refusal << false;
    // Wait while Off is refused even with a figure typed, since there is nothing counting to
    // pause.
    QTest::newRow("Off, wait") << off << "3000"
                               << "wait" << off << refusal << false;
    QTest::newRow("Off, wait, no figure") << off << ""
                                          << "wait" << off << refusal << false;
}

void TestRunControl::transitions()
{
    QFETCH(RunState, from);
    QFETCH(QString, monthly);
    QFETCH(QString, event);
    QFETCH(RunState, to);
    QFETCH(QStringList, cues);
    QFETCH(bool, listOffered);
    Fixture f;
    f.reach(from, monthly);
    // Hidden first, so the final check sees only what the event itself shows, not anything left
    // over from reaching the start state.
    f.child<QFrame>("PainelList1")->hide();
    if (event == QLatin1String("play"))
        f.play();
    else
        f.wait();
    QCOMPARE(f.window.runState(), to);
    f.checkFaces(to);
    QCOMPARE(f.recorder.played, cues);
    // Play without a figure offers the incidence list instead.
    QCOMPARE(!f.child<QFrame>("PainelList1")->isHidden(), listOffered);
    // No row, accepted or refused, may raise a message to the user.
    QVERIFY(f.messages.isEmpty());
}

void TestRunControl::playShowsCountingArea()
{
    Fixture f;
    f.play(); // no figure: the cover stays, the list is offered
    QVERIFY(!f.child<PictureBox>("Picture22")->isHidden());
    QVERIFY(!f.child<QFrame>("PainelList1")->isHidden());
    // The offered list has rows from the shipped data, so a refused play gives the user figures to
    // pick from.
    QVERIFY(f.child<QListView>("List1")->model()->rowCount() > 0);

    f.child<QLineEdit>("ParametroMes")->setText(QStringLiteral("3000"));
    f.play();
    QVERIFY(f.child<PictureBox>("Picture22")->isHidden());
    QVERIFY(f.child<QFrame>("PainelList1")->isHidden());
    // The first recount follows within ten count ticks.
    f.recount();
    // The recount starts the frame timer that rolls the wheels, and fills today's count field.
    QVERIFY(f.frameTimer()->isActive());
    QVERIFY(!f.child<QLineEdit>("ParametroHoje")->text().isEmpty());
}

// The pause's eight steps, seen from outside once it has run.
void TestRunControl::pauseEffects()
{
    Fixture f;
    f.reach(RunState::Running, QStringLiteral("3000"));
    // The pause is expected to rest the thousandths wheel on strip cell 6 for this digit 7, and
    // the ten-thousandths wheel on cell 1 for the digit 2 below.
    f.setDigit(OdometerFrame::ThirdDecimal, 7);
    f.setDigit(OdometerFrame::FourthDecimal, 2);
    for (int i = 0; i < 6; ++i) // frame 6: the fast wheels mid-spin
        Fixture::fire(f.frameTimer());
    // Sound ON is accepted only while counting, so it is switched here to see the pause turn it
    // back OFF.
    f.child<QRadioButton>("Option2")->click(); // sound ON while counting
    QVERIFY(!f.cues.switchableMuted());
    // The scene timers are started by hand so the pause has running animations to stop.
    for (QTimer *t : {f.timer("RelogPolcar"), f.timer("relogAnjo"), f.timer("RelogAuto")})
        t->start();
    // One tick each moves the car and the police car off their parked places before their
    // positions are recorded.
    Fixture::fire(f.timer("RelogAuto"));
    Fixture::fire(f.timer("RelogPolcar"));
    const QRect car = f.scene().carTwips();
    const QRect police = f.scene().policeCarTwips();
    const QString count = f.child<QLineEdit>("ParametroHoje")->text();
    // Cleared so the pause's own click is the first recorded cue.
    f.recorder.clear();

    f.wait();

    QVERIFY(!f.tickTimer()->isActive());
    QVERIFY(!f.frameTimer()->isActive());
    // The fast wheels rest on the held thousandths and ten-thousandths.
    const PicClip decimals(QStringLiteral(":/pictures/strip2_decimal.svg"));
    for (const auto &[wheel, cell] : {std::pair{f.child<PictureBox>("Picture1"), 6},
                                      std::pair{f.child<PictureBox>("Picture0"), 1}}) {
        const QPixmap face =
            decimals.cell(cell, wheel->size(), wheel->picture().devicePixelRatio());
        QCOMPARE(wheel->picture().toImage(), face.toImage());
    }
    QVERIFY(f.cues.switchableMuted());
    QVERIFY(f.child<QRadioButton>("Option3")->isChecked());
    QCOMPARE(f.recorder.played.first(), kClick);
    f.checkFaces(RunState::Waiting);
    for (QTimer *t : {f.timer("RelogPolcar"), f.timer("relogAnjo"), f.timer("RelogAuto")})
        QVERIFY2(!t->isActive(), qPrintable(t->objectName()));
    // The angel is parked below the bottom edge: its top sits its own height past the window
    // height in twips.
    QCOMPARE(f.scene().angelTwips().top(),
             f.scene().angelTwips().height() + f.scene().windowHeightTwips());
    QVERIFY(f.child<PictureBox>("auto")->isHidden());
    QVERIFY(f.child<PictureBox>("Polcar")->isHidden());
    // The car one step on, the police car one step back.
    QCOMPARE(f.scene().carTwips().topLeft(), car.topLeft() + QPoint(30, 10));
    QCOMPARE(f.scene().policeCarTwips().topLeft(), police.topLeft() - QPoint(30, 0));
    // The pause freezes the shown count; it must not recount or clear today's figure.
    QCOMPARE(f.child<QLineEdit>("ParametroHoje")->text(), count);
}

// The pause command with nothing counted is refused: the count has no paused state to show.
void TestRunControl::pauseWhileOffIsRefused()
{
    Fixture f;
    // The command is called directly, not through Image3, so the refusal is checked at the
    // window's own entry point.
    f.window.pauseCount();
    QCOMPARE(f.recorder.played, QStringList{kRefusal});
    QCOMPARE(f.window.runState(), RunState::Off);
    f.checkFaces(RunState::Off);
}

// A new figure pauses and resets: cue 1 from the pause, then both faces off.
void TestRunControl::newFigurePausesAndResets()
{
    Fixture f;
    f.reach(RunState::Running, QStringLiteral("3000"));
    f.child<QLineEdit>("ParametroMes")->setText(QStringLiteral("600"));
    // Exactly one click: the pause plays it, and the reset that follows adds no further cue.
    QCOMPARE(f.recorder.played, QStringList{kClick});
    QCOMPARE(f.window.runState(), RunState::Off);
    f.checkFaces(RunState::Off);
}

void TestRunControl::soundSwitch_data()
{
    QTest::addColumn<RunState>("state");
    // somDesligado is the expected muted flag (1 muted, 0 audible) after all clicks.
    QTest::addColumn<QStringList>("clicks"); // "ON" / "OFF" in turn
    QTest::addColumn<qint16>("somDesligado");
    QTest::addColumn<QString>("selected"); // "ON", "OFF" or "" for neither
    // A refused ON leaves neither switch checked, although a fresh window starts with OFF checked.
    QTest::newRow("Off: ON refused") << RunState::Off << QStringList{"ON"} << qint16(1) << "";
    QTest::newRow("Waiting: ON refused")
        << RunState::Waiting << QStringList{"ON"} << qint16(1) << "";
    QTest::newRow("Running: ON") << RunState::Running << QStringList{"ON"} << qint16(0) << "ON";
    QTest::newRow("Running: ON then OFF")
        << RunState::Running << QStringList{"ON", "OFF"} << qint16(1) << "OFF";
    // OFF is accepted in any state and checks Option3 again after a refused ON.
    QTest::newRow("Off: ON refused, then OFF")
        << RunState::Off << QStringList{"ON", "OFF"} << qint16(1) << "OFF";
}

void TestRunControl::soundSwitch()
{
    QFETCH(RunState, state);
    QFETCH(QStringList, clicks);
    QFETCH(qint16, somDesligado);
    QFETCH(QString, selected);
    Fixture f;
    f.reach(state, QStringLiteral("3000"));
    for (const QString &click : clicks)
        (click == QLatin1String("ON") ? f.child<QRadioButton>("Option2")
                                      : f.child<QRadioButton>("Option3"))
            ->click();
    // Converts the stored 0/1 flag into the muted state the cues report.
    QCOMPARE(f.cues.switchableMuted(), somDesligado != 0);
    QCOMPARE(f.child<QRadioButton>("Option2")->isChecked(), selected == QLatin1String("ON"));
    QCOMPARE(f.child<QRadioButton>("Option3")->isChecked(), selected == QLatin1String("OFF"));
    QCOMPARE(f.window.runState(), state);
}

void TestRunControl::pauseSilencesRollingSound()
{
    Fixture f;
    f.reach(RunState::Running, QStringLiteral("3000"));
    // Sound ON while running lets Timer2's tick play the rolling cue rot2.wav.
    f.child<QRadioButton>("Option2")->click();
    Fixture::fire(f.timer("Timer2"));
    QCOMPARE(f.recorder.played, QStringList{QStringLiteral("rot2.wav")});
    f.wait();
    f.recorder.clear();
    Fixture::fire(f.timer("Timer2"));
    QVERIFY(f.recorder.played.isEmpty());
    // Resuming keeps it off until switched on again while counting.
    f.wait();
    f.recorder.clear();
    Fixture::fire(f.timer("Timer2"));
    QVERIFY(f.recorder.played.isEmpty());
    QVERIFY(f.cues.switchableMuted());
}

void TestRunControl::tiltSwitch_data()
{
    QTest::addColumn<RunState>("state");
    QTest::newRow("Off") << RunState::Off;
    QTest::newRow("Running") << RunState::Running;
    QTest::newRow("Waiting") << RunState::Waiting;
}

void TestRunControl::tiltSwitch()
{
    QFETCH(RunState, state);
    Fixture f;
    f.reach(state, QStringLiteral("3000"));
    // The tilt switch works in every run state, leaves that state alone and plays no cue.
    f.child<QRadioButton>("Option6", 1)->click();
    QVERIFY(f.wheels().frame().tiltOff());
    f.child<QRadioButton>("Option6", 0)->click();
    QVERIFY(!f.wheels().frame().tiltOff());
    QCOMPARE(f.window.runState(), state);
    QVERIFY(f.recorder.played.isEmpty());
}

void TestRunControl::pressFeedback_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("play") << "Image2";
    QTest::newRow("wait") << "Image3";
}

void TestRunControl::pressFeedback()
{
    QFETCH(QString, button);
    Fixture f;
    auto *b = f.window.findChild<PictureButton *>(button);
    QVERIFY(b);
    // The border shows the press: style 1 only while the mouse button is held, 0 before and after.
    QCOMPARE(b->borderStyle(), 0);
    QTest::mousePress(b, Qt::LeftButton);
    QCOMPARE(b->borderStyle(), 1);
    QTest::mouseRelease(b, Qt::LeftButton);
    QCOMPARE(b->borderStyle(), 0);
}

void TestRunControl::keyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

void TestRunControl::keyboard()
{
    QFETCH(int, key);
    Fixture f;
    // The figure is typed so play is accepted rather than refused.
    f.reach(RunState::Off, QStringLiteral("3000"));
    QCOMPARE(f.child<PictureButton>("Image2")->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(f.child<PictureButton>("Image3")->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(f.child<PictureButton>("Image2"), Qt::Key(key));
    // QTRY_COMPARE keeps processing events until the state arrives or the wait times out, since a
    // key may not act at once.
    QTRY_COMPARE(f.window.runState(), RunState::Running);
    QTest::keyClick(f.child<PictureButton>("Image3"), Qt::Key(key));
    QTRY_COMPARE(f.window.runState(), RunState::Waiting);
    // Exactly two clicks, one per accepted key press; a refusal or a repeated activation would
    // change the count.
    QCOMPARE(f.recorder.count(Cue::Clicar), 2);
}

void TestRunControl::assistiveTechnology()
{
    Fixture f;
    f.reach(RunState::Off, QStringLiteral("3000"));
    QAccessibleInterface *play =
        QAccessible::queryAccessibleInterface(f.child<PictureButton>("Image2"));
    QAccessibleInterface *wait =
        QAccessible::queryAccessibleInterface(f.child<PictureButton>("Image3"));
    QVERIFY(play && wait);
    QCOMPARE(play->role(), QAccessible::Button);
    QCOMPARE(wait->role(), QAccessible::Button);
    QCOMPARE(play->text(QAccessible::Name), QStringLiteral("Iniciar contagem"));
    QCOMPARE(wait->text(QAccessible::Name), QStringLiteral("Pausar contagem"));
    QCOMPARE(play->text(QAccessible::Description), QStringLiteral("desligado"));
    // Focusable matches the StrongFocus policy checked in keyboard, so assistive technology can
    // reach the button.
    QVERIFY(play->state().focusable);

    // Pressed through its action, as a screen reader does.
    QVERIFY(play->actionInterface());
    // Pressing through the action interface must take the same path as a click, so the state and
    // faces change alike.
    play->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(f.window.runState(), RunState::Running);
    QCOMPARE(play->text(QAccessible::Description), QStringLiteral("ligado"));
    wait->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(f.window.runState(), RunState::Waiting);
    QCOMPARE(wait->text(QAccessible::Description), QStringLiteral("ligado"));
    // Play's description goes back to "desligado" once waiting, so only one face reads "ligado" at
    // a time.
    QCOMPARE(play->text(QAccessible::Description), QStringLiteral("desligado"));

    // The odometer is read as the count it shows.
    QAccessibleInterface *odometer =
        QAccessible::queryAccessibleInterface(f.child<QWidget>("Picture11"));
    QVERIFY(odometer);
    // Only the prefix is fixed; the rest is the count the odometer shows at that moment.
    QVERIFY(odometer->text(QAccessible::Name).startsWith(QStringLiteral("Contagem: ")));
}

void TestRunControl::soundDeviceMissing_data()
{
    QTest::addColumn<bool>("device");
    QTest::newRow("audio device") << true;
    QTest::newRow("no audio device") << false;
}

// Without an audio device the window says so once, and the sound switch cannot be set ON.
void TestRunControl::soundDeviceMissing()
{
    QFETCH(bool, device);
    // The window is built by hand, not through the fixture, so the recorder's device flag is set
    // before the window is constructed.
    QTemporaryDir dir;
    FakeClock clock;
    SoundRecorder recorder;
    recorder.deviceAvailable = device;
    SoundCues cues(recorder, dir.path());
    RecordingDesktop desktop;
    // The catalog is read from an empty temporary directory, so the window starts without the
    // shipped data.
    DataCatalog catalog = DataCatalog::read(dir.path());
    MainWindow window(clock, cues, desktop, catalog, dir.path());
    auto *panel = window.findChild<QLabel *>(QStringLiteral("st1Panel(1)"));
    auto *on = window.findChild<QRadioButton *>(QStringLiteral("Option2"));
    const QString notice = QStringLiteral("Som indisponível: nenhum dispositivo de áudio");
    // The notice appears only without a device; with one the panel stays empty.
    QCOMPARE(panel->text(), device ? QString() : notice);
    QCOMPARE(on->isEnabled(), device);
    // The disabled ON switch carries a tooltip explaining why; the enabled one has none.
    QCOMPARE(on->toolTip().isEmpty(), device);

    // Counting, the switch still stays OFF without a device.
    window.findChild<QLineEdit *>(QStringLiteral("ParametroMes"))->setText(QStringLiteral("937"));
    // Play is accepted with the figure 937, so the ON click below is made while counting, when it
    // would otherwise succeed.
    window.findChild<PictureButton *>(QStringLiteral("Image2"))->click();
    on->click();
    // Equivalent to !device: cues stay muted only when there is no device.
    QCOMPARE(cues.switchableMuted(), (device ? 0 : 1) != 0);
    // OFF stays checked exactly when there is no device; with one, the ON click has moved the
    // selection.
    QVERIFY(window.findChild<QRadioButton *>(QStringLiteral("Option3"))->isChecked() != device);
}

// Creates the application object and runs each private slot in turn, with init before each one.
QTEST_MAIN(TestRunControl)
#include "tst_runcontrol.moc"
