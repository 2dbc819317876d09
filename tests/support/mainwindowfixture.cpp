/*
 * Sets up a main window for tests over a temporary data folder. The constructor writes the given
 * data files into that folder, reads them into a catalogue and builds the window over the
 * catalogue, the fake clock, the recorded cues and the recording desktop. The accessors find the
 * window's parts with findChild and stop the test program through missing() when one is absent.
 * The other helpers drive the window as a user or its timers would: they set the counter's digits,
 * fire timer ticks by hand, type into fields and press buttons.
 */
#include "mainwindowfixture.h"

#include "countdigits.h"
#include "display/odometerview.h"
#include "display/picturebutton.h"
#include "display/victimscene.h"
#include "distribution/datacatalog.h"
#include "testfiles.h"
#include "windows/mainwindow/countodometer.h"
#include "windows/mainwindow/daybandschart.h"
#include "windows/mainwindow/incidencelistpanel.h"
#include "windows/mainwindow/patternled.h"
#include "windows/mainwindow/sidewindows.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

// This relies on declaration order: dir comes before cues and m_catalog, so folderWith can write
// into it, and m_catalog comes before m_window, which keeps a reference to the catalogue.
MainWindowFixture::MainWindowFixture(const QDateTime &at, const DataFiles &files)
    : clock(at), cues(recorder, dir.path()),
      m_catalog(std::make_unique<DataCatalog>(DataCatalog::read(folderWith(files)))),
      m_window(std::make_unique<MainWindow>(clock, cues, desktop, *m_catalog, dir.path())),
      window(*m_window)
{
}

QTimer *MainWindowFixture::timer(QAnyStringView name) const
{
    return child<QTimer>(name);
}

OdometerView &MainWindowFixture::odometer() const
{
    return *child<OdometerView>("OdometerView");
}

VictimScene &MainWindowFixture::scene() const
{
    return *child<VictimScene>("VictimScene");
}

const CountOdometer &MainWindowFixture::wheels() const
{
    return *found(window.findChild<CountOdometer *>(), QStringLiteral("CountOdometer"));
}

QString MainWindowFixture::odometerText() const
{
    return wheels().text();
}

int MainWindowFixture::rollFrame() const
{
    return wheels().rollFrame();
}

QColor MainWindowFixture::ledColor() const
{
    return found(window.findChild<PatternLed *>(), QStringLiteral("PatternLed"))->color();
}

std::array<double, 12> MainWindowFixture::chartValues() const
{
    return found(window.findChild<DayBandsChart *>(), QStringLiteral("DayBandsChart"))->values();
}

const IncidenceListPanel &MainWindowFixture::lists() const
{
    return *found(window.findChild<IncidenceListPanel *>(), QStringLiteral("IncidenceListPanel"));
}

SideWindows &MainWindowFixture::sides() const
{
    return *found(window.findChild<SideWindows *>(), QStringLiteral("SideWindows"));
}

void MainWindowFixture::missing(const QString &name)
{
    // qFatal ends the whole test program, so found() never hands a null pointer back to its
    // callers.
    qFatal("the main window has no control named %s", qPrintable(name));
}

MainWindowFixture::DataFiles MainWindowFixture::shippedData()
{
    const QDir shipped(QStringLiteral(QUORVEL_ASSETS "/data"));
    DataFiles files;
    for (const QString &name : shipped.entryList(QDir::Files)) {
        const QByteArray bytes = readBytes(shipped.filePath(name));
        // An empty read counts as a failure, but the file is still appended with no bytes.
        if (bytes.isEmpty())
            QTest::qFail(qPrintable("cannot read the shipped " + name), __FILE__, __LINE__);
        files.append({name, bytes});
    }
    return files;
}

MainWindowFixture::DataFiles MainWindowFixture::shippedDataWithEntryPatterns()
{
    DataFiles files = shippedData();
    const QString patterns = QStringLiteral("QuorvelDistribuicao.txt");
    for (auto &[name, bytes] : files) {
        if (name == patterns)
            bytes = readBytes(QStringLiteral(QUORVEL_TEST_DATA "/enviados_2022/") + patterns);
    }
    return files;
}

QString MainWindowFixture::folderWith(const DataFiles &files)
{
    for (const auto &[name, bytes] : files)
        writeDataFile(name, bytes);
    return dir.path();
}

void MainWindowFixture::writeDataFile(const QString &name, const QByteArray &bytes)
{
    // On failure QVERIFY2 records the file name and returns only from this helper, so the caller
    // goes on.
    QVERIFY2(writeBytes(dir.filePath(name), bytes), qPrintable(name));
}

void MainWindowFixture::setCountDigits(const QString &masked)
{
    window.counter().setDigits(digitsOf(masked));
}

void MainWindowFixture::setDigit(OdometerFrame::Wheel wheel, int digit)
{
    CountDigits digits = window.counter().digits();
    // The wheel value is the index into the nine places; every other wheel keeps the counter's
    // current digit.
    digits.place[wheel] = digit;
    window.counter().setDigits(digits);
}

void MainWindowFixture::fire(QTimer *timer)
{
    // Emitting timeout through the meta-object runs the connected slots at once, even when the
    // timer is stopped, with no waiting.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

void MainWindowFixture::typeMonthly(const QString &digits)
{
    child<QLineEdit>("ParametroMes")->setFocus();
    QTest::keyClicks(child<QLineEdit>("ParametroMes"), digits);
}

void MainWindowFixture::play()
{
    child<PictureButton>("Image2")->click();
}

void MainWindowFixture::recount()
{
    for (int i = 0; i < 10; ++i)
        fire(tickTimer());
}
