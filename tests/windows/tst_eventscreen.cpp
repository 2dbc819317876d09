// The presentation view at an event with a laptop and a projector: two screens (the offscreen
// platform's, from a screen file), a screensaver service of the test's own on a private
// session bus. The view opens on the screen that is not the main window's or on the one asked
// for, fills it, moves on with F10, holds the screensaver off while shown (also until a
// SIGTERM ends the program) and hides the pointer when idle.
#include "display/eventscreen.h"
#include "display/pointerhider.h"
#include "display/screensaverinhibitor.h"
#include "mainwindowfixture.h"
#include "privatebus.h"
#include "start/startoptions.h"
#include "windows/comparison/comparisonlauncher.h"
#include "windows/comparison/comparisonview.h"
#include "windows/presentation/presentationview.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {

// The screen file gives the offscreen platform its two screens. The same path is passed to child
// processes through QT_QPA_PLATFORM, so they see the same layout.
const QString kScreens = QStringLiteral(QUORVEL_TEST_DATA "/duas_telas.json");
// Made before the application object, so that the program's own session bus is this one.
PrivateSessionBus *g_bus = nullptr;

// QList::value returns nullptr for an index past the end, so a missing screen shows up as a failed
// comparison, not a crash.
QScreen *screenAt(int index)
{
    return QGuiApplication::screens().value(index);
}

// The main window shown on that screen: on this platform a window is on the screen its
// geometry lies in.
void showMainWindowOn(MainWindow &window, int screen)
{
    // setScreen before show starts the window on that screen. move then puts it 20 pixels inside,
    // for example at (1386, 20) on screen 1, and QTRY_COMPARE waits until the platform reports the
    // window there.
    window.setScreen(screenAt(screen));
    window.show();
    window.move(screenAt(screen)->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(window.screen(), screenAt(screen));
}

// screen is the number given to --tela, counted from 1: 1 is the laptop at (0, 0) and 2 is the
// projector, as screenFromCommandLine checks. screenAt counts from 0.
StartOptions presentationOn(int screen)
{
    StartOptions options;
    options.anyGiven = true;
    options.presentation = true;
    options.screen = screen;
    return options;
}

} // namespace

class TestEventScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void viewOnAnotherScreen_data();
    void viewOnAnotherScreen();
    void f10MovesTheView();
    void comparisonOnTheProjector();
    void screenFromCommandLine_data();
    void screenFromCommandLine();
    void programRefusesMissingScreen();
    void toolPanelOffersTheScreens();
    void screenSaverHeldWhileShown();
    void pointerHiddenWhenIdle();
    void sigtermReleasesTheScreenSaver();
};

void TestEventScreen::initTestCase()
{
    // These checks guard every later test. The geometries below assume the laptop at the origin
    // and the projector to its right starting at x 1366.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(screenAt(0)->geometry(), QRect(0, 0, 1366, 768));
    QCOMPARE(screenAt(1)->geometry(), QRect(1366, 0, 1280, 720));
}

void TestEventScreen::viewOnAnotherScreen_data()
{
    // Columns: the main window's screen, the screen passed to setPresentationScreen (-1 for none),
    // the screen the view should open on, and whether the main window stays visible.
    QTest::addColumn<int>("mainScreen");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("mainWindowShown");

    QTest::newRow("main on the laptop: the projector") << 0 << -1 << 1 << true;
    QTest::newRow("main on the second: the first") << 1 << -1 << 0 << true;
    // Asking for the main window's own screen puts the view over it, so the main window is hidden.
    // Asking for the other screen leaves both shown.
    QTest::newRow("asked for the main window's screen: it hides") << 0 << 0 << 0 << false;
    QTest::newRow("asked for the other") << 1 << 0 << 0 << true;
}

void TestEventScreen::viewOnAnotherScreen()
{
    QFETCH(int, mainScreen);
    QFETCH(int, asked);
    QFETCH(int, expected);
    QFETCH(bool, mainWindowShown);
    MainWindowFixture f;
    showMainWindowOn(f.window, mainScreen);
    // With -1 the view takes whichever screen the main window is not on.
    f.window.setPresentationScreen(asked);
    f.window.enterPresentation();
    PresentationView *view = f.window.presentation();
    QVERIFY(view->isVisible());
    QCOMPARE(view->screen(), screenAt(expected));
    QCOMPARE(view->geometry(), screenAt(expected)->geometry());
    QVERIFY(view->isFullScreen());
    QCOMPARE(f.window.isVisible(), mainWindowShown);

    // Escape leaves the view and shows the main window again, including in the row where it had
    // been hidden.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    QVERIFY(f.window.isVisible());
}

void TestEventScreen::f10MovesTheView()
{
    MainWindowFixture f;
    showMainWindowOn(f.window, 0);
    f.window.enterPresentation();
    PresentationView *view = f.window.presentation();
    // No screen was asked for and the main window is on screen 0, so the view opens on the
    // projector.
    QCOMPARE(view->screen(), screenAt(1));

    // The key is named among the view's hints while there is another screen.
    QCOMPARE(
        view->stateText(),
        "Parado  ·  Espaço: iniciar  ·  Esc: voltar  ·  F10: outra tela  ·  Ctrl+S: salvar imagem");

    // Each F10 press moves the view to another screen and keeps it full screen. With two screens,
    // two presses bring it back to where it started.
    QTest::keyClick(view, Qt::Key_F10);
    QVERIFY(view->isVisible());
    QCOMPARE(view->screen(), screenAt(0));
    QCOMPARE(view->geometry(), QRect(0, 0, 1366, 768));
    QVERIFY(view->isFullScreen());

    QTest::keyClick(view, Qt::Key_F10);
    QCOMPARE(view->screen(), screenAt(1));
    QCOMPARE(view->geometry(), QRect(1366, 0, 1280, 720));

    // Left and opened again, the view goes where F10 put it last.
    QTest::keyClick(view, Qt::Key_F10);
    QTest::keyClick(view, Qt::Key_Escape);
    // The third press left the view on screen 0, and reopening after Escape keeps that screen
    // instead of again choosing the one away from the main window.
    f.window.enterPresentation();
    QCOMPARE(view->screen(), screenAt(0));
    QCOMPARE(view->geometry(), QRect(0, 0, 1366, 768));
}

// The comparison goes to the projector too, leaving the main window usable on the laptop;
// F10 moves it, --tela chooses its screen, and the screensaver is held while it is shown.
void TestEventScreen::comparisonOnTheProjector()
{
    MainWindowFixture f(FakeClock().now(), MainWindowFixture::shippedData());
    showMainWindowOn(f.window, 0);
    ComparisonLauncher &launcher = f.window.comparison();
    // open is expected to return an empty string and leave a view behind.
    QCOMPARE(launcher.open({{CounterChoice::entry("Bahia"), CounterChoice::typed(937)},
                            AccumulationMode::Ano}),
             QString());
    ComparisonView *view = launcher.view();
    QCOMPARE(view->screen(), screenAt(1));
    QCOMPARE(view->geometry(), QRect(1366, 0, 1280, 720));
    QVERIFY(view->isFullScreen());
    // Unlike the presentation view, the main window stays shown while the comparison is up.
    QVERIFY(f.window.isVisible());
    QVERIFY(view->eventScreen().screenSaver().isInhibiting());
    QVERIFY(view->stateText().contains(QStringLiteral("F10: outra tela")));

    QTest::keyClick(view, Qt::Key_F10);
    QCOMPARE(view->screen(), screenAt(0));
    QCOMPARE(view->geometry(), QRect(0, 0, 1366, 768));
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!launcher.isOpen());
    // Escape closes the launcher and ends the inhibition, so the hold lasts only while the view is
    // shown.
    QVERIFY(!view->eventScreen().screenSaver().isInhibiting());

    // --tela 2 with two counters: the comparison on the projector, from the command line.
    MainWindowFixture g(FakeClock().now(), MainWindowFixture::shippedData());
    StartOptions options = presentationOn(2);
    options.choices = {CounterChoice::entry("Bahia"), CounterChoice::entry("Brasil")};
    // entry and monthly are cleared so the options carry only the two choices.
    options.entry.reset();
    options.monthly.reset();
    applyStartOptions(g.window, options);
    QVERIFY(g.window.comparison().isOpen());
    // The geometry is the projector's, the screen that --tela 2 names.
    QCOMPARE(g.window.comparison().view()->geometry(), QRect(1366, 0, 1280, 720));
}

void TestEventScreen::screenFromCommandLine_data()
{
    // Columns: the number given to --tela, the text checkStartScreen should return (empty when the
    // screen exists), and the view's expected geometry.
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("--tela 1: the laptop's") << 1 << "" << QRect(0, 0, 1366, 768);
    QTest::newRow("--tela 2: the projector") << 2 << "" << QRect(1366, 0, 1280, 720);
    // With two screens, 3 is out of range. The refusal is the message plus a help line, each
    // ending in a newline, and no geometry applies.
    QTest::newRow("--tela 3 with two screens")
        << 3
        << "quorvel-counter: Não há tela 3: há 2 telas, de 1 a 2\n"
           "Use \"quorvel-counter --help\" para ver as opções.\n"
        << QRect();
}

void TestEventScreen::screenFromCommandLine()
{
    QFETCH(int, screen);
    QFETCH(QString, refusal);
    QFETCH(QRect, geometry);
    const StartOptions options = presentationOn(screen);
    // The screen count 2 is passed directly, so this check does not depend on the platform's
    // screens.
    QCOMPARE(checkStartScreen(options, 2), refusal);
    // A refused screen ends the row here, before any window is made.
    if (!refusal.isEmpty())
        return;
    MainWindowFixture f;
    applyStartOptions(f.window, options);
    QVERIFY(f.window.inPresentation());
    QCOMPARE(f.window.presentation()->geometry(), geometry);
}

void TestEventScreen::programRefusesMissingScreen()
{
    const QString program = QStringLiteral(QUORVEL_PROGRAM);
    QVERIFY2(QFile::exists(program), "build the program (target quorvel-counter) first");
    // XDG_DATA_HOME points at a temporary directory, so whatever the child keeps under its data
    // home goes there and is removed afterwards.
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    // The child gets the same two offscreen screens, so screen 3 is missing for it too.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + kScreens);
    process.setProcessEnvironment(environment);
    process.start(program, {QStringLiteral("--mensal"), QStringLiteral("10"),
                            QStringLiteral("--apresentacao"), QStringLiteral("--tela"),
                            QStringLiteral("3")});
    // The 60-second limit allows for a slow start-up, while a hang fails the test instead of
    // blocking the run.
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // A normal exit with code 2 is checked, so a crash, which QProcess reports as CrashExit, would
    // fail here.
    QCOMPARE(process.exitCode(), 2);
    // Only lines naming the program are kept, so other output on standard error cannot shift which
    // line comes first.
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError())
                                  .split(u'\n')
                                  .filter(QStringLiteral("quorvel-counter"));
    QCOMPARE(lines.value(0),
             QStringLiteral("quorvel-counter: Não há tela 3: há 2 telas, de 1 a 2"));
}

void TestEventScreen::toolPanelOffersTheScreens()
{
    MainWindowFixture f;
    showMainWindowOn(f.window, 0);
    // The button opens the screens menu rather than the view.
    f.child<QPushButton>("BotaoApresentacao")->click();
    QVERIFY(!f.window.inPresentation()); // the menu first
    auto *menu = f.window.findChild<QMenu *>(QStringLiteral("MenuTelas"));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    // Menu entries are numbered from 1, like --tela. The main window's screen carries a note, and
    // the other screen is checked as the default.
    QCOMPARE(actions.at(0)->text(), "Tela 1: Notebook, 1366×768 (a desta janela)");
    QCOMPARE(actions.at(1)->text(), "Tela 2: Projetor, 1280×720");
    QVERIFY(!actions.at(0)->isChecked());
    QVERIFY(actions.at(1)->isChecked());

    // Choosing screen 1 opens the view on the main window's own screen.
    actions.at(0)->trigger();
    QVERIFY(f.window.inPresentation());
    QCOMPARE(f.window.presentation()->screen(), screenAt(0));
    QCOMPARE(f.window.presentation()->geometry(), QRect(0, 0, 1366, 768));
}

void TestEventScreen::screenSaverHeldWhileShown()
{
    StandInScreenSaver service(g_bus->address(), ScreenSaverInhibitor::kScreenSaverService);
    QVERIFY(service.isReady());
    MainWindowFixture f;
    f.window.show();
    f.window.enterPresentation();
    // The expected line holds the application name and the reason, separated by '|'.
    const QString inhibit = QStringLiteral("Inhibit %1|Contagem em apresentação")
                                .arg(QCoreApplication::applicationName());
    // QTRY_COMPARE polls because the bus call arrives asynchronously.
    QTRY_COMPARE(service.lines(), QStringList{inhibit});
    QTest::keyClick(f.window.presentation(), Qt::Key_F10); // moved, still held once
    QTest::keyClick(f.window.presentation(), Qt::Key_Escape);
    // Exactly one Inhibit and one UnInhibit are expected: moving the view with F10 did not ask for
    // a second hold.
    QTRY_COMPARE(service.lines(), (QStringList{inhibit, "UnInhibit 41"}));
}

void TestEventScreen::pointerHiddenWhenIdle()
{
    MainWindowFixture f;
    f.window.show();
    f.window.enterPresentation();
    PresentationView *view = f.window.presentation();
    // The idle timer is already running with 3000 ms when the view opens, and the cursor is not
    // yet blank.
    PointerHider &pointer = view->eventScreen().pointer();
    QVERIFY(pointer.idleTimer()->isActive());
    QCOMPARE(pointer.idleTimer()->interval(), 3000);
    QVERIFY(view->cursor().shape() != Qt::BlankCursor);

    MainWindowFixture::fire(pointer.idleTimer());
    // After the timer fires, only the view's cursor is blank.
    QCOMPARE(view->cursor().shape(), Qt::BlankCursor);
    QVERIFY(f.window.cursor().shape() != Qt::BlankCursor); // only over the view

    // A mouse move sent to the view's window restores the cursor.
    QTest::mouseMove(view->windowHandle(), QPoint(100, 100));
    QVERIFY(view->cursor().shape() != Qt::BlankCursor);

    // The cursor is hidden again, then Escape is pressed: leaving the view must not leave the
    // cursor blank.
    MainWindowFixture::fire(pointer.idleTimer());
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(view->cursor().shape() != Qt::BlankCursor);
}

// The real program started straight into the view, then ended as a session or a kiosk
// script ends it: the cookie it got is given back before it goes.
void TestEventScreen::sigtermReleasesTheScreenSaver()
{
    const QString program = QStringLiteral(QUORVEL_PROGRAM);
    QVERIFY2(QFile::exists(program), "build the program (target quorvel-counter) first");
    StandInScreenSaver service(g_bus->address(), ScreenSaverInhibitor::kScreenSaverService);
    QVERIFY(service.isReady());
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + kScreens);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), g_bus->address());
    process.setProcessEnvironment(environment);
    // --apresentacao starts the child straight in the view.
    process.start(program, {QStringLiteral("--mensal"), QStringLiteral("10"),
                            QStringLiteral("--apresentacao"), QStringLiteral("--sem-som")});
    QVERIFY(process.waitForStarted());
    // The long timeout covers the child's start-up. The Inhibit line shows the view is up.
    QTRY_COMPARE_WITH_TIMEOUT(
        service.lines(), QStringList{"Inhibit Quorvel Counter|Contagem em apresentação"}, 60'000);

    // kill returns 0 when the signal was sent to the child's pid.
    QCOMPARE(::kill(pid_t(process.processId()), SIGTERM), 0);
    QVERIFY(process.waitForFinished(60'000));
    // A normal exit with code 0 means the child handled SIGTERM and quit by itself. The UnInhibit
    // line that follows shows it released the hold before ending.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QTRY_COMPARE(service.lines(),
                 (QStringList{"Inhibit Quorvel Counter|Contagem em apresentação", "UnInhibit 41"}));
}

// A hand-written main is used because the bus and both environment variables must exist before
// QApplication is built, which is when Qt reads QT_QPA_PLATFORM.
int main(int argc, char *argv[])
{
    PrivateSessionBus bus;
    // An empty address means the daemon did not start, and the run ends with 1 before any test.
    if (bus.address().isEmpty()) {
        std::fputs("dbus-daemon could not start\n", stderr);
        return 1;
    }
    // bus lives in main's frame, so g_bus stays valid for the whole of qExec.
    g_bus = &bus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", (QStringLiteral("offscreen:configfile=") + kScreens).toLocal8Bit());
    QApplication application(argc, argv);
    TestEventScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eventscreen.moc"
