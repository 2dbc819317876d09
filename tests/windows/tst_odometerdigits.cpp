// Every digit whole inside its window of the odometer: no piece of the metal frame, and no edge
// of the view's cut-out, covers any part of a digit, however wide ("4", "8"), on any wheel, at
// the screen sizes a projector gives, in the presentation and in the main window at the sizes
// it is given. Measured on the pixels drawn: the digit's light strokes counted on each drum's
// own face and again where the drum stands in the window.
#include "core/counter.h"
#include "core/odometerframe.h"
#include "display/odometerview.h"
#include "display/picturebox.h"
#include "fakeclock.h"
#include "mainwindowfixture.h"
#include "windows/presentation/presentationview.h"

#include <QImage>
#include <QTest>

namespace {

// The drums in the order of OdometerFrame's wheels.
const char *const kWheels[OdometerFrame::WheelCount] = {"Picture29", "Picture17", "Picture18",
                                                        "Picture19", "Picture20", "Picture3",
                                                        "Picture2",  "Picture1",  "Picture0"};

// A pixel of a digit's stroke: light, and white or warm like the digits, where the frame's metal
// is always a little blue and the drums, dark or red, are never light in green.
bool digitPixel(QRgb pixel)
{
    return qGreen(pixel) >= 150 && qRed(pixel) + 1 >= qBlue(pixel);
}

int digitPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += digitPixel(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// The digit's pixels of a face that the window shows unchanged where the face stands: a piece
// of the frame, or the edge of the housing with the window's light background beyond it, over
// a stroke changes its pixels there.
int seenDigitPixels(const QImage &face, const QImage &shown, const QPoint &at)
{
    int count = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QRgb pixel = face.pixel(x, y);
            const QPoint there = at + QPoint(x, y);
            if (digitPixel(pixel) && shown.rect().contains(there) && shown.pixel(there) == pixel)
                ++count;
        }
    }
    return count;
}

// Each digit in turn on every wheel: every pixel of its stroke on the drum's face is seen where
// the drum stands in the window.
void verifyDigitsWhole(QWidget &window, OdometerView &odometer)
{
    for (int digit = 0; digit <= 9; ++digit) {
        for (int w = 0; w < OdometerFrame::WheelCount; ++w)
            odometer.setFace(w, OdometerFrame::Face::digit(digit));
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int w = 0; w < OdometerFrame::WheelCount; ++w) {
            auto *wheel = odometer.findChild<PictureBox *>(QString::fromLatin1(kWheels[w]));
            QVERIFY(wheel);
            const QImage face = wheel->picture().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(face.size(), wheel->size());
            const int whole = digitPixels(face);

            QVERIFY2(whole > 20, qPrintable(QStringLiteral("digit %1 not drawn").arg(digit)));
            const int seen = seenDigitPixels(face, shown, wheel->mapTo(&window, QPoint(0, 0)));
            // The face is drawn pixel for pixel: every one of its digit's pixels is seen.
            QVERIFY2(seen == whole, qPrintable(QStringLiteral("%1 on %2: %3 of %4 pixels seen")
                                                   .arg(digit)
                                                   .arg(QString::fromLatin1(kWheels[w]))
                                                   .arg(seen)
                                                   .arg(whole)));
        }
    }
}

} // namespace

class TestOdometerDigits : public QObject
{
    Q_OBJECT

private slots:
    void presentationDigitsAreWhole_data();
    void presentationDigitsAreWhole();
    void mainWindowDigitsAreWhole_data();
    void mainWindowDigitsAreWhole();
};

void TestOdometerDigits::presentationDigitsAreWhole_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1280x720") << QSize(1280, 720);
    QTest::newRow("1024x768") << QSize(1024, 768);
}

void TestOdometerDigits::presentationDigitsAreWhole()
{
    QFETCH(QSize, screen);

    // A count of five whole digits: every wheel of the odometer in the view.
    FakeClock clock(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    Counter counter(clock);
    counter.setTypedFigure(3000000);
    PresentationView view(counter, clock);
    // Laid out at the screen's size (opened, it would take the test platform's own screen).
    view.resize(screen);
    view.show();
    QVERIFY(counter.start());
    counter.recount();
    counter.pause(); // the wheels at rest; the word stands above them
    QCOMPARE(view.size(), screen);
    QCOMPARE(view.shownIntegerWheels(), 5);
    QVERIFY(view.wheelBox()->isVisibleTo(&view));

    verifyDigitsWhole(view, *view.odometer());
}

void TestOdometerDigits::mainWindowDigitsAreWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("as stored") << QSize();
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1366x705, a laptop's maximised window") << QSize(1366, 705);
    QTest::newRow("1920x1040, full HD maximised") << QSize(1920, 1040);
    QTest::newRow("2560x1400") << QSize(2560, 1400);
}

// The main window scales its odometer with the window: the same wheels and frame, whole at
// every scale.
void TestOdometerDigits::mainWindowDigitsAreWhole()
{
    QFETCH(QSize, size);
    MainWindowFixture f(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Counting, so that the cover over the wheels is lifted; paused, the wheels at rest.
    // The largest figure the field takes: five whole digits by noon.
    f.typeMonthly(QStringLiteral("2999970"));
    f.play();
    f.recount();
    f.window.counter().pause();
    if (size.isValid()) {
        f.window.resize(size);
        QTRY_COMPARE(f.window.size(), size);
    }
    // The wheels drawn afresh at the window's scale.
    auto *last = f.odometer().findChild<PictureBox *>(QStringLiteral("Picture0"));
    QTRY_COMPARE(last->picture().deviceIndependentSize().toSize(), last->size());
    QVERIFY(f.odometer().isVisible());
    verifyDigitsWhole(f.window, f.odometer());
}

QTEST_MAIN(TestOdometerDigits)
#include "tst_odometerdigits.moc"
