// Whether a window can be shown, judged from the environment before Qt looks for a display;
// and the folder a save dialog opens in.
#include "plumbing/graphicalsession.h"
#include "plumbing/savefolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the display judgement and the save folder through plain functions that are given their
// inputs, so the results do not depend on the machine running the test.
class TestGraphicalSession : public QObject
{
    Q_OBJECT

private slots:
    void sessionFromEnvironment_data();
    void sessionFromEnvironment();
    void messageSaysHowToWorkWithoutAScreen();
    void saveFolderFallsBackToHome();
};

void TestGraphicalSession::sessionFromEnvironment_data()
{
    // The three variables are passed as strings instead of being read from the real environment,
    // and an empty string stands for unset.
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<bool>("expected");

    // With neither an X display nor a Wayland socket, and no platform asked for, no window can be
    // shown.
    QTest::newRow("nothing at all") << ""
                                    << ""
                                    << "" << false;
    QTest::newRow("an X display") << ""
                                  << ":0"
                                  << "" << true;
    QTest::newRow("a Wayland session") << ""
                                       << ""
                                       << "wayland-0" << true;
    // A DISPLAY made only of whitespace counts as unset.
    QTest::newRow("blank DISPLAY") << ""
                                   << " "
                                   << "" << false;
    // Asking for xcb accepts only X, so a Wayland socket alone does not count.
    QTest::newRow("xcb asked, no X") << "xcb"
                                     << ""
                                     << "wayland-0" << false;
    // Options after the colon do not change which platform is asked for.
    QTest::newRow("xcb with its options") << "xcb:nogl"
                                          << ":1"
                                          << "" << true;
    // Likewise, asking for Wayland ignores a present X display.
    QTest::newRow("wayland asked, no Wayland") << "wayland"
                                               << ":0"
                                               << "" << false;
    // wayland-egl is judged by the Wayland socket, like wayland.
    QTest::newRow("wayland-egl") << "wayland-egl"
                                 << ""
                                 << "wayland-1" << true;
    // In a semicolon-separated list, one platform with its session present is enough; here xcb has
    // ":0".
    QTest::newRow("a list, the second there") << "wayland;xcb"
                                              << ":0"
                                              << "" << true;
    QTest::newRow("a list, none there") << "wayland;xcb"
                                        << ""
                                        << "" << false;
    // Platforms that draw without a desktop session are left to Qt.
    QTest::newRow("offscreen") << "offscreen"
                               << ""
                               << "" << true;
    QTest::newRow("framebuffer of a kiosk") << "linuxfb"
                                            << ""
                                            << "" << true;
    QTest::newRow("eglfs") << "eglfs"
                           << ""
                           << "" << true;
}

void TestGraphicalSession::sessionFromEnvironment()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    // QTEST compares the result with the "expected" column of the current row.
    QTEST(graphicalSessionExpected(platform, display, wayland), "expected");
}

void TestGraphicalSession::messageSaysHowToWorkWithoutAScreen()
{
    const QString text = noGraphicalSessionText();
    // The message is written for a terminal and begins with the program's name, as its other
    // errors do.
    QVERIFY(text.startsWith(QStringLiteral("quorvel-counter: Não há sessão gráfica")));
    // Both ways to work without a screen, each with a line to copy.
    QVERIFY(text.contains(QStringLiteral("quorvel-counter --entrada Bahia --imagem bahia.png\n")));
    QVERIFY(text.contains(QStringLiteral("quorvel-counter --entrada Bahia --pagina bahia.html\n")));
    // The text ends in a newline, so it can be printed as it stands.
    QVERIFY(text.endsWith(u'\n'));
}

void TestGraphicalSession::saveFolderFallsBackToHome()
{
    QTemporaryDir home;
    QTemporaryDir pictures;
    // A folder that exists is returned unchanged.
    QCOMPARE(existingFolderOrHome(pictures.path(), home.path()), pictures.path());
    // A folder that does not exist falls back to home.
    QCOMPARE(existingFolderOrHome(pictures.filePath(QStringLiteral("Imagens")), home.path()),
             home.path());
    // An empty path also falls back to home.
    QCOMPARE(existingFolderOrHome(QString(), home.path()), home.path());
    // A file where the folder should be.
    const QString file = pictures.filePath(QStringLiteral("arquivo"));
    QFile made(file);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    // The path exists but is a file, and it falls back to home just as a missing folder does.
    QCOMPARE(existingFolderOrHome(file, home.path()), home.path());
}

QTEST_GUILESS_MAIN(TestGraphicalSession)
#include "tst_graphicalsession.moc"
