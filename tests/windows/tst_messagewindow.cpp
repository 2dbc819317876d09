/*
 * Tests the non-modal message window: its caption, text label, OK button and decoration, its
 * centring on the primary screen, and the single-shot Timer1 that hides it. Each test function,
 * and each data row of closes, gets a fresh window from init that cleanup deletes afterwards. The
 * exception is oneWindowForTheRun, which uses the shared window from messageWindow() and hides it
 * again at the end. Closing is driven by clicking Command1 or by invoking Timer1's timeout
 * directly, so no test waits out the full interval.
 */
#include "windows/message/messagewindow.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
// Message shared by most tests and compared verbatim with the qn label's text.
const QString kRefused = QStringLiteral("Existem erros na tabela editada. Gravação Cancelada");
}

class TestMensagem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionTextAndPlace();
    void closes_data();
    void closes();
    void showingAgainKeepsCountdown();
    void opensAgainAfterClosing();
    void oneWindowForTheRun();

private:
    // Looks the countdown timer up by object name on each call, so it always belongs to the
    // current m_window.
    QTimer *timer1() const { return m_window->findChild<QTimer *>(QStringLiteral("Timer1")); }

    MessageWindow *m_window = nullptr;
};

// Runs before each test function and each data row, so no visibility or running countdown carries
// over between them.
void TestMensagem::init()
{
    m_window = new MessageWindow;
}

// Deleting the window also deletes its child timer; resetting the pointer keeps a later cleanup
// from deleting it twice.
void TestMensagem::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestMensagem::captionTextAndPlace()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvel Counter -   Mensagem"));
    QVERIFY(!m_window->isModal());
    QVERIFY(!m_window->isVisible());

    m_window->showMessage(kRefused);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto *qn = m_window->findChild<QLabel *>(QStringLiteral("qn"));
    QVERIFY(qn);
    QCOMPARE(qn->text(), kRefused);
    QCOMPARE(m_window->textLabel(), qn);
    auto *ok = m_window->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // The decoration: a frame around the text, the emblem and a strip of wheels.
    QVERIFY(m_window->findChild<QFrame *>(QStringLiteral("base")));
    QVERIFY(m_window->findChild<QFrame *>(QStringLiteral("Picture1")));
    for (const char *image : {"Image1", "Image2"}) {
        auto *label = m_window->findChild<QLabel *>(QString::fromLatin1(image));
        QVERIFY2(label && !label->pixmap().isNull(), image);
    }

    // Showing starts the countdown: 8500 ms, single-shot and already running once showMessage
    // returns.
    QCOMPARE(timer1()->interval(), 8500);
    QVERIFY(timer1()->isSingleShot());
    QVERIFY(timer1()->isActive());

    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Compares the frame's centre with the primary screen's centre, allowing 40 pixels in x and y
    // combined: an offset of (25, 15) passes, but (30, 15) fails.
    const QPoint offset = m_window->frameGeometry().center() - screen.center();
    QVERIFY2(offset.manhattanLength() <= 40,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
}

void TestMensagem::closes_data()
{
    QTest::addColumn<bool>("byTimer");
    QTest::newRow("OK") << false;
    QTest::newRow("Timer1") << true;
}

void TestMensagem::closes()
{
    QFETCH(bool, byTimer);
    m_window->showMessage(kRefused);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    if (byTimer) {
        // Emitting timeout through the meta-object system runs its connections at once, as though
        // the 8.5 s had passed.
        QVERIFY(QMetaObject::invokeMethod(timer1(), "timeout"));
    } else {
        auto *ok = m_window->findChild<QPushButton *>(QStringLiteral("Command1"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // OK must stop the countdown as well as hide the window.
        QVERIFY(!timer1()->isActive());
    }
    QVERIFY(!m_window->isVisible());
}

void TestMensagem::showingAgainKeepsCountdown()
{
    m_window->showMessage(QStringLiteral("primeira"));
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // remainingTime is in milliseconds; the wait below lasts until more than 20 ms have gone by,
    // for at most 5 s.
    const int first = timer1()->remainingTime();
    // Let the countdown move on a little, then show the window again.
    QTRY_VERIFY_WITH_TIMEOUT(timer1()->remainingTime() < first - 20, 5000);
    const int before = timer1()->remainingTime();

    m_window->showMessage(QStringLiteral("segunda"));
    QCOMPARE(m_window->textLabel()->text(), QStringLiteral("segunda"));
    QVERIFY(timer1()->isActive());
    // A second showMessage while the window is visible replaces the text but does not restart the
    // countdown. The remaining time may only have fallen, never climbed back towards 8500.
    QVERIFY2(timer1()->remainingTime() <= before,
             qPrintable(QStringLiteral("%1 > %2").arg(timer1()->remainingTime()).arg(before)));
}

void TestMensagem::opensAgainAfterClosing()
{
    m_window->showMessage(QStringLiteral("primeira"));
    QVERIFY(QMetaObject::invokeMethod(timer1(), "timeout"));
    QVERIFY(!m_window->isVisible());

    // A new opening starts a new countdown.
    m_window->showMessage(QStringLiteral("segunda"));
    QVERIFY(m_window->isVisible());
    QVERIFY(timer1()->isActive());
    // Above 8000 of 8500 ms shows that a fresh countdown started, rather than the first one
    // resuming where it stopped.
    QVERIFY(timer1()->remainingTime() > 8000);
    QCOMPARE(m_window->textLabel()->text(), QStringLiteral("segunda"));
}

void TestMensagem::oneWindowForTheRun()
{
    // messageWindow() returns the same instance on every call; the check compares addresses.
    MessageWindow &window = messageWindow();
    QCOMPARE(&messageWindow(), &window);
    window.showMessage(kRefused);
    QVERIFY(window.isVisible());
    // Hidden again because this instance is not deleted by cleanup.
    window.hide();
}

QTEST_MAIN(TestMensagem)
#include "tst_messagewindow.moc"
