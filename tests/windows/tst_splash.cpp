/*
 * Tests the splash screen: its controls and layout, its version caption, and the ways it ends.
 * Before each test function, init builds and shows a fresh splash. Its callback counts how often
 * the main window is opened and records whether the splash was still visible at that moment. A
 * QPointer lets the tests see the splash delete itself. The timer and a click on a reel picture
 * each open the main window once, a plain key closes the splash without it, and a lone modifier
 * key changes nothing.
 */
#include "windows/splash/splashscreen.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controls();
    void versionCaption_data();
    void versionCaption();
    void timerOpensMain();
    void clickOnReelOpensMainAtOnce_data();
    void clickOnReelOpensMainAtOnce();
    void keyClosesWithoutMain_data();
    void keyClosesWithoutMain();
    void modifierAloneKeepsSplash();

private:
    // Returns null when no child label has that object name, which the QVERIFY2 in controls relies
    // on to report the missing name.
    QLabel *label(const char *name) const
    {
        return m_splash->findChild<QLabel *>(QString::fromLatin1(name));
    }
    QTimer *timer1() const { return m_splash->findChild<QTimer *>(QStringLiteral("Timer1")); }

    // Goes null once the splash deletes itself, so tests can wait on it and cleanup's delete of a
    // null pointer does nothing.
    QPointer<SplashScreen> m_splash;
    int m_mainShown = 0;
    bool m_splashOpenWhenMainShown = false;
};

void TestSplash::init()
{
    // Set before the splash is built because the splash reads the application version at
    // construction, as versionCaption's second check shows.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    m_mainShown = 0;
    m_splashOpenWhenMainShown = false;
    m_splash = new SplashScreen([this] {
        ++m_mainShown;
        // Reads m_splash when the callback runs, so this is true only if the splash still exists
        // and is shown; timerOpensMain needs it to prove the main window came first.
        m_splashOpenWhenMainShown = m_splash && m_splash->isVisible();
    });
    m_splash->show();
    // Waits until the window is exposed so the key and mouse events of later tests reach a mapped
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(m_splash));
}

void TestSplash::cleanup()
{
    delete m_splash;
}

void TestSplash::controls()
{
    QVERIFY(m_splash->windowFlags() & Qt::FramelessWindowHint);
    QWidget *picture1 = m_splash->findChild<QWidget *>(QStringLiteral("Picture1"));
    QVERIFY(picture1);

    QCOMPARE(label("Label1")->text(), QStringLiteral("Quorvel Counter"));
    QCOMPARE(label("lblProductNamea")->text(), QStringLiteral("Quorvel Counter"));
    QCOMPARE(label("lblVersion")->text(), QStringLiteral("Versão 1.0.0"));
    QCOMPARE(label("Label3")->text(), QString());
    QVERIFY(!label("lblPlatform")->text().isEmpty());
    QVERIFY(!label("Label2")->text().isEmpty());
    QVERIFY(!label("lblCompanyProduct")->text().isEmpty());
    // Each listed name must be a label whose direct parent is Picture1; a missing one fails with
    // its name.
    for (const char *name :
         {"Label1", "lblProductNamea", "lblPlatform", "lblVersion", "Label3", "Label2",
          "lblCompanyProduct", "Image1", "Image2", "Image4", "Image3(1)"}) {
        QVERIFY2(label(name), name);
        QCOMPARE(label(name)->parentWidget(), picture1);
    }

    // Twips given for the reel pictures, 15 to a pixel.
    QCOMPARE(label("Image1")->geometry(), QRect(40, 200, 547, 65));
    QCOMPARE(label("Image2")->geometry(), QRect(344, 176, 331, 45));
    QCOMPARE(label("Image4")->geometry(), QRect(480, 163, 195, 25));
    QVERIFY(label("Image2")->hasScaledContents());
    QVERIFY(label("Image4")->hasScaledContents());
    QVERIFY(m_splash->rect().contains(label("Image2")->geometry()));

    // Image2 and Image4 show Image1's picture (none at all if the artwork is missing).
    const QPixmap reel = label("Image1")->pixmap();
    // Equal cache keys mean the three labels hold the same pixmap data; the null check runs only
    // when the resource exists, so the test still passes without artwork.
    QCOMPARE(label("Image2")->pixmap().cacheKey(), reel.cacheKey());
    QCOMPARE(label("Image4")->pixmap().cacheKey(), reel.cacheKey());
    if (QFile::exists(QStringLiteral(":/pictures/reel.svg")))
        QVERIFY(!reel.isNull());

    for (const char *name : {"Image1", "Image2"}) {
        QVERIFY(!label(name)->accessibleName().isEmpty());
        QVERIFY(!label(name)->toolTip().isEmpty());
    }

    // A 5000 ms single shot that is already running once the splash is shown.
    QCOMPARE(timer1()->interval(), 5000);
    QVERIFY(timer1()->isSingleShot());
    QVERIFY(timer1()->isActive());
}

void TestSplash::versionCaption_data()
{
    // The caption always has three parts: missing parts become 0 and leading zeros are dropped, so
    // "3.1" gives "Versão 3.1.0" and "" gives "Versão 0.0.0".
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("caption");

    QTest::newRow("1.0.0") << "1.0.0"
                           << "Versão 1.0.0";
    QTest::newRow("two digits") << "2.13.7"
                                << "Versão 2.13.7";
    QTest::newRow("no revision") << "3.1"
                                 << "Versão 3.1.0";
    QTest::newRow("leading zeros") << "01.02.03"
                                   << "Versão 1.2.3";
    QTest::newRow("none") << ""
                          << "Versão 0.0.0";
}

void TestSplash::versionCaption()
{
    QFETCH(QString, version);
    QFETCH(QString, caption);
    QCOMPARE(SplashScreen::versionCaption(version), caption);

    // The same caption must also appear on the label of a splash built after the version is set;
    // its callback does nothing.
    QCoreApplication::setApplicationVersion(version);
    SplashScreen splash([] {});
    QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), caption);
}

void TestSplash::timerOpensMain()
{
    // Emitting timeout directly runs the timer's handler without waiting five seconds.
    QVERIFY(QMetaObject::invokeMethod(timer1(), "timeout"));
    QCOMPARE(m_mainShown, 1);
    // The main window comes first, then the splash goes.
    QVERIFY(m_splashOpenWhenMainShown);
    // Waits for the splash to delete itself; the repeated count shows the closing opened no second
    // main window.
    QTRY_VERIFY(!m_splash);
    QCOMPARE(m_mainShown, 1);
}

void TestSplash::clickOnReelOpensMainAtOnce_data()
{
    QTest::addColumn<QString>("image");
    QTest::newRow("Image1") << "Image1";
    QTest::newRow("Image2") << "Image2";
}

void TestSplash::clickOnReelOpensMainAtOnce()
{
    QFETCH(QString, image);
    QPointer<QTimer> timer = timer1();
    QLabel *reel = m_splash->findChild<QLabel *>(image);
    // A point of the picture that no other picture covers.
    const QPoint spot = image == u"Image1" ? QPoint(20, 40) : QPoint(20, 10);
    // Image2 overlaps Image1, so the spot is checked to hit the picture itself and not a sibling
    // on top of it.
    QCOMPARE(reel->parentWidget()->childAt(reel->mapToParent(spot)), reel);

    QTest::mouseClick(reel, Qt::LeftButton, {}, spot);
    QCOMPARE(m_mainShown, 1);
    // The timer may already be gone with the splash; if it still exists it must be stopped so it
    // cannot open the main window again.
    QVERIFY(!timer || !timer->isActive());
    QTRY_VERIFY(!m_splash);
    QCOMPARE(m_mainShown, 1);
}

void TestSplash::keyClosesWithoutMain_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("letter") << int(Qt::Key_A);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestSplash::keyClosesWithoutMain()
{
    QFETCH(int, key);
    // Every listed key, Enter and Space included, closes the splash and leaves the main window
    // count at 0.
    QTest::keyClick(m_splash, Qt::Key(key));
    QTRY_VERIFY(!m_splash);
    QCOMPARE(m_mainShown, 0);
}

void TestSplash::modifierAloneKeepsSplash()
{
    // Alt and Shift pressed alone leave the splash shown, its timer running and no main window
    // opened.
    QTest::keyClick(m_splash, Qt::Key_Alt);
    QTest::keyClick(m_splash, Qt::Key_Shift);
    QVERIFY(m_splash);
    QVERIFY(m_splash->isVisible());
    QVERIFY(timer1()->isActive());
    QCOMPARE(m_mainShown, 0);
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
