// Every digit whole inside its window of the odometer: no piece of the metal frame, and no edge
// of the view's cut-out, covers any part of a digit, however wide ("4", "8"), on any wheel, at
// the screen sizes a projector gives. Measured on the pixels drawn: the digit's light strokes
// counted on each drum's own face and again where the drum stands in the view.
#include "core/counter.h"
#include "core/odometerframe.h"
#include "display/odometerview.h"
#include "display/picturebox.h"
#include "fakeclock.h"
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

int digitPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += digitPixel(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

class TestOdometerDigits : public QObject
{
    Q_OBJECT

private slots:
    void presentationDigitsAreWhole_data();
    void presentationDigitsAreWhole();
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

    for (int digit = 0; digit <= 9; ++digit) {
        for (int w = 0; w < OdometerFrame::WheelCount; ++w)
            view.odometer()->setFace(w, OdometerFrame::Face::digit(digit));
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int w = 0; w < OdometerFrame::WheelCount; ++w) {
            auto *wheel = view.odometer()->findChild<PictureBox *>(QString::fromLatin1(kWheels[w]));
            QVERIFY(wheel);
            const QImage face = wheel->picture().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(face.size(), wheel->size());
            const int whole = digitPixels(face, face.rect());

            QVERIFY2(whole > 20, qPrintable(QStringLiteral("digit %1 not drawn").arg(digit)));
            const QRect inView(wheel->mapTo(&view, QPoint(0, 0)), wheel->size());
            const int seen = digitPixels(shown, inView);
            // The face is drawn pixel for pixel: every one of its digit's pixels is seen.
            QVERIFY2(seen == whole, qPrintable(QStringLiteral("%1 on %2: %3 of %4 pixels seen")
                                                   .arg(digit)
                                                   .arg(QString::fromLatin1(kWheels[w]))
                                                   .arg(seen)
                                                   .arg(whole)));
        }
    }
}

QTEST_MAIN(TestOdometerDigits)
#include "tst_odometerdigits.moc"
