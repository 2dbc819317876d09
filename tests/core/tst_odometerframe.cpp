/*
 * Checks OdometerFrame, which turns a ten-character count such as "00105.0372" into per-wheel
 * faces for one tick of the odometer animation. Each test builds CountDigits with digitsOf, feeds
 * them to tick() with a kind index and optionally a locale, and reads the returned Step: a Face
 * per wheel, the roll frame, the rolling signal, progress, percent text, the new-victim flag and
 * its animation. The frame keeps the digits it last drew between ticks, so the order of ticks
 * matters: the first tick after construction or forgetShown() draws every integer wheel, and later
 * ticks redraw only what changed. Reduced motion and tilt-off are switches that change how later
 * ticks draw. The static helpers (digit/cell mapping, progress, percentText, text) are checked
 * without ticking.
 */
#include "core/odometerframe.h"

#include "countdigits.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

namespace {

using Face = OdometerFrame::Face;
using Wheel = OdometerFrame::Wheel;

// The two locales differ in decimal separator, so every formatted expectation is checked once with
// ',' and once with '.'.
const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

// What a tick gives the wheels from `from` to `to`, one character each: a digit, '_' for the
// blank face, '~' for a spin frame, '.' for no change.
QString faces(const OdometerFrame::Step &step, int from = Wheel::TenThousands,
              int to = Wheel::FourthDecimal)
{
    QString text;
    for (int w = from; w <= to; ++w) {
        const Face &f = step.faces[w];
        switch (f.kind) {
        case Face::Keep:
            text += u'.';
            break;
        case Face::Blank:
            text += u'_';
            break;
        case Face::Spin:
            text += u'~';
            break;
        case Face::Crisp:
            // Crisp faces hold a cell index rather than a digit, so it is mapped back before
            // printing: cell 9 prints '0'.
            text += QChar(u'0' + OdometerFrame::digitForCell(f.cell));
            break;
        }
    }
    return text;
}

// The five wheels left of the decimal separator, TenThousands through Units.
QString integerFaces(const OdometerFrame::Step &step)
{
    return faces(step, Wheel::TenThousands, Wheel::Units);
}

} // namespace

// QTest runs each slot that has a matching _data slot once per row added there, and QFETCH reads
// that row's columns.
class TestOdometerFrame : public QObject
{
    Q_OBJECT

private slots:
    void faceOfDigit_data();
    void faceOfDigit();
    void rollCycle_data();
    void rollCycle();
    void reducedMotionNeverSpins_data();
    void reducedMotionNeverSpins();
    void firstTickShowsCount_data();
    void firstTickShowsCount();
    void progressAndPercent_data();
    void progressAndPercent();
    void newVictimStartsSelectedAnimation_data();
    void newVictimStartsSelectedAnimation();
    void integerWheelsRedrawnOnlyOnChange();
    void wheelNoLongerLeadingIsDrawn();
    void forgetShownDrawsEveryWheelAgain();
    void tiltOffStopsAfterFastWheels();
    void textOfShownWheels_data();
    void textOfShownWheels();
};

void TestOdometerFrame::faceOfDigit_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("cell");
    // The rows fit cell = (digit + 9) % 10: 1 takes cell 0, 5 takes cell 4, and 0 wraps to cell 9.
    QTest::newRow("0 is the last cell") << 0 << 9;
    QTest::newRow("1 is the first") << 1 << 0;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("9") << 9 << 8;
}

void TestOdometerFrame::faceOfDigit()
{
    QFETCH(int, digit);
    QFETCH(int, cell);
    QCOMPARE(OdometerFrame::cellForDigit(digit), cell);
    QCOMPARE(OdometerFrame::digitForCell(cell), digit);
    // Face::digit must build the same Crisp face that cellForDigit implies, so both routes agree.
    QCOMPARE(Face::digit(digit), (Face{Face::Crisp, cell}));
}

// Ticks 1 to 22 from a fresh window: the roll frame runs 1..9, -1, 0 and the two fast wheels
// rest on frames 1 to 4, spin on 5 to 8 and hold on the rest.
void TestOdometerFrame::rollCycle_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("fastWheels"); // ThirdDecimal then FourthDecimal, frames 1..9, -1, 0
    // Read the string in pairs. In this row the fourth decimal is drawn only on frames 5..8, as
    // crisp 6..9 (cells 5..8 equal the frame). The third decimal shows its digit 7 on each of
    // frames 1..4 and spins on 5..8.
    QTest::newRow("fourth decimal not 0: Picture0 held at rest") << "00105.0372"
                                                                 << "7.7.7.7.~6~7~8~9......";
    // The only difference from the row above is that the fourth decimal, being 0, is also drawn as
    // 0 on each of frames 1..4.
    QTest::newRow("fourth decimal 0: Picture0 rests on 0") << "00105.0370"
                                                           << "70707070~6~7~8~9......";
}

void TestOdometerFrame::rollCycle()
{
    QFETCH(QString, count);
    QFETCH(QString, fastWheels);
    const CountDigits s = digitsOf(count);
    OdometerFrame frame;
    // The order in which successive ticks advance the roll frame. After 0 it starts again at 1.
    const int frames[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 0};
    // A second round shows the cycle repeats with the same faces, so the first tick after
    // construction draws the fast wheels no differently.
    for (int round = 0; round < 2; ++round) {
        QString seen;
        for (int i = 0; i < 11; ++i) {
            // Kind 2 is the police-car choice, per newVictimStartsSelectedAnimation_data.
            const OdometerFrame::Step step = frame.tick(s, 2);
            QCOMPARE(step.frame, frames[i]);
            QCOMPARE(frame.rollFrame(), frames[i]);
            seen += faces(step, Wheel::ThirdDecimal, Wheel::FourthDecimal);
            // Rolling is Start on the spin frames 5..8, Stop on 1..4, and Keep on 9, -1 and 0.
            if (frames[i] >= 5 && frames[i] <= 8) {
                QCOMPARE(step.faces[Wheel::ThirdDecimal], (Face{Face::Spin, frames[i]}));
                QCOMPARE(step.rolling, OdometerFrame::Rolling::Start);
            } else if (frames[i] >= 1 && frames[i] <= 4) {
                QCOMPARE(step.rolling, OdometerFrame::Rolling::Stop);
            } else {
                QCOMPARE(step.rolling, OdometerFrame::Rolling::Keep);
            }
            // The slower decimal wheels show their digits on every tick.
            QCOMPARE(faces(step, Wheel::FirstDecimal, Wheel::SecondDecimal), count.mid(6, 2));
        }
        QCOMPARE(seen, fastWheels);
    }
}

// Reduced motion: the fast wheels rest on their digits through the whole cycle, the jolts
// stay off, and the count, the bar and the new victim come out as with motion.
void TestOdometerFrame::reducedMotionNeverSpins_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("fastWheels"); // ThirdDecimal then FourthDecimal, frames 1..9, -1, 0
    // Each of the 11 pairs is "72": both fast wheels are drawn crisp on every frame, where with
    // motion they would spin or be kept.
    QTest::newRow("fourth decimal not 0") << "00105.0372"
                                          << "7272727272727272727272";
    QTest::newRow("fourth decimal 0") << "00105.0370"
                                      << "7070707070707070707070";
}

void TestOdometerFrame::reducedMotionNeverSpins()
{
    QFETCH(QString, count);
    QFETCH(QString, fastWheels);
    const CountDigits s = digitsOf(count);
    OdometerFrame frame;
    // Ticked in lockstep with `frame`, so every field except the fast-wheel faces can be compared
    // tick for tick.
    OdometerFrame withMotion;
    frame.setReducedMotion(true);
    QVERIFY(frame.reducedMotion());
    QString seen;
    for (int i = 0; i < 11; ++i) {
        const OdometerFrame::Step step = frame.tick(s, 2);
        const OdometerFrame::Step reference = withMotion.tick(s, 2);
        seen += faces(step, Wheel::ThirdDecimal, Wheel::FourthDecimal);
        for (const Face &face : step.faces)
            QVERIFY(face.kind != Face::Spin);
        QVERIFY(!step.wheelJolts);
        QCOMPARE(step.frame, reference.frame);
        QCOMPARE(step.progress, reference.progress);
        QCOMPARE(step.percent, reference.percent);
        QCOMPARE(step.newVictim, reference.newVictim);
        QCOMPARE(step.animation, reference.animation);
        QCOMPARE(step.rolling, reference.rolling);
        QCOMPARE(faces(step, Wheel::TenThousands, Wheel::SecondDecimal),
                 faces(reference, Wheel::TenThousands, Wheel::SecondDecimal));
    }
    QCOMPARE(seen, fastWheels);
}

void TestOdometerFrame::firstTickShowsCount_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("integerWheels");
    // The units wheel is drawn even when it is 0, so a zero count still shows one digit.
    QTest::newRow("0.0000: a single 0 before the comma") << "00000.0000"
                                                         << "____0";
    QTest::newRow("105.0372") << "00105.0372"
                              << "__105";
    // Only zeros to the left of the first non-zero digit are blanked. The inner zeros of 10005 are
    // drawn.
    QTest::newRow("10005: only leading zeros blank") << "10005.4812"
                                                     << "10005";
    QTest::newRow("tens") << "00010.5000"
                          << "___10";
    QTest::newRow("thousands") << "01000.0000"
                               << "_1000";
    QTest::newRow("99999.9999") << "99999.9999"
                                << "99999";
}

void TestOdometerFrame::firstTickShowsCount()
{
    QFETCH(QString, count);
    QFETCH(QString, integerWheels);
    const CountDigits s = digitsOf(count);
    OdometerFrame frame;
    const OdometerFrame::Step step = frame.tick(s, 2);
    QCOMPARE(integerFaces(step), integerWheels);
    // A blank leading wheel still records its digit (0 for "00105"), whereas forgetShown leaves
    // -1.
    QCOMPARE(frame.shownDigit(Wheel::Units), count.at(4).digitValue());
    QCOMPARE(frame.shownDigit(Wheel::TenThousands), count.at(0).digitValue());
    // Later ticks keep the faces: blank wheels are blanked again, the rest left alone.
    QString kept = integerWheels;
    // Turns "__105" into "__...": on the second tick the blank wheels come back as '_' and the
    // drawn ones as '.'.
    kept.replace(QRegularExpression(QStringLiteral("[0-9]")), QStringLiteral("."));
    QCOMPARE(integerFaces(frame.tick(s, 2)), kept);
}

void TestOdometerFrame::progressAndPercent_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("commaText");
    QTest::addColumn<QString>("pointText");
    QTest::newRow("0.0000") << "00000.0000" << 0 << "0"
                            << "0";
    // Progress is the first three decimals read as an integer (0372 gives 37). The percent text is
    // the four decimals as a percentage with two places and trailing zeros trimmed, e.g. 0372
    // gives 3,72 and 5000 gives 50.
    QTest::newRow("105.0372") << "00105.0372" << 37 << "3,72"
                              << "3.72";
    QTest::newRow("53.21 of a victim") << "00012.5321" << 532 << "53,21"
                                       << "53.21";
    QTest::newRow("half: no decimals") << "00012.5000" << 500 << "50"
                                       << "50";
    QTest::newRow("last thousandth") << "00001.9999" << 999 << "99,99"
                                     << "99.99";
    // Decimals 0001 give progress 0, because the fourth decimal is dropped, yet the percent still
    // reads 0,01.
    QTest::newRow("ten-thousandths only") << "00003.0001" << 0 << "0,01"
                                          << "0.01";
}

void TestOdometerFrame::progressAndPercent()
{
    QFETCH(QString, count);
    QFETCH(int, progress);
    QFETCH(QString, commaText);
    QFETCH(QString, pointText);
    const CountDigits s = digitsOf(count);
    QCOMPARE(OdometerFrame::progress(s), progress);
    QCOMPARE(OdometerFrame::percentText(s, kComma), commaText);
    QCOMPARE(OdometerFrame::percentText(s, kPoint), pointText);

    // A tick that announces a victim shows 0; the next one the count's figures.
    OdometerFrame frame;
    // A fresh frame's first tick announces a victim, which forces progress 0 and percent "0"
    // whatever the count.
    OdometerFrame::Step step = frame.tick(s, 2, kComma);
    QVERIFY(step.newVictim);
    QCOMPARE(step.progress, 0);
    QCOMPARE(step.percent, QStringLiteral("0"));
    step = frame.tick(s, 2, kComma);
    QVERIFY(!step.newVictim);
    QCOMPARE(step.progress, progress);
    QCOMPARE(step.percent, commaText);
}

void TestOdometerFrame::newVictimStartsSelectedAnimation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<OdometerFrame::Animation>("animation");
    // Kinds 0, 1 and 2 select the angel, car and police-car animations. -1 selects none, while
    // newVictim is still set.
    QTest::newRow("Homicídio: angel") << 0 << OdometerFrame::Animation::Angel;
    QTest::newRow("Veículos: car") << 1 << OdometerFrame::Animation::Car;
    QTest::newRow("Outros: police car") << 2 << OdometerFrame::Animation::PoliceCar;
    QTest::newRow("none selected") << -1 << OdometerFrame::Animation::None;
}

void TestOdometerFrame::newVictimStartsSelectedAnimation()
{
    QFETCH(int, kind);
    QFETCH(OdometerFrame::Animation, animation);
    const CountDigits s = digitsOf(QStringLiteral("00105.0372"));
    OdometerFrame frame;

    // The first tick after a reset is a new victim although no occurrence has passed.
    OdometerFrame::Step step = frame.tick(s, kind);
    QVERIFY(step.newVictim);
    QCOMPARE(step.animation, animation);
    QCOMPARE(integerFaces(step), QStringLiteral("__105"));

    step = frame.tick(s, kind);
    QVERIFY(!step.newVictim);
    QCOMPARE(step.animation, OdometerFrame::Animation::None);

    // The units digit changes: a victim, and the units wheel turns even with no animation.
    step = frame.tick(digitsOf(QStringLiteral("00106.0011")), kind);
    QVERIFY(step.newVictim);
    QCOMPARE(step.animation, animation);
    QCOMPARE(integerFaces(step), QStringLiteral("__..6"));
    QCOMPARE(frame.shownDigit(Wheel::Units), 6);
}

void TestOdometerFrame::integerWheelsRedrawnOnlyOnChange()
{
    const CountDigits s = digitsOf(QStringLiteral("10005.4812"));
    OdometerFrame frame;
    QCOMPARE(integerFaces(frame.tick(s, 2)), QStringLiteral("10005"));
    // With an unchanged count, 30 further ticks leave every integer wheel untouched.
    for (int i = 0; i < 30; ++i)
        QCOMPARE(integerFaces(frame.tick(s, 2)), QStringLiteral("....."));

    // Tens and units change together; hundreds and above are not touched.
    const CountDigits later = digitsOf(QStringLiteral("10010.0001"));
    // 10005 to 10010: tens goes 0 to 1 and units 5 to 0, so just those two wheels are drawn.
    QCOMPARE(integerFaces(frame.tick(later, 2)), QStringLiteral("...10"));
    QCOMPARE(integerFaces(frame.tick(later, 2)), QStringLiteral("....."));
}

// A count that jumps while paused (resumed hours later) can make a blank leading zero a
// significant digit without that digit itself changing: 5 then 105 leaves the tens at 0.
void TestOdometerFrame::wheelNoLongerLeadingIsDrawn()
{
    const CountDigits s = digitsOf(QStringLiteral("00005.1000"));
    OdometerFrame frame;
    QCOMPARE(integerFaces(frame.tick(s, 2)), QStringLiteral("____5"));
    const CountDigits later = digitsOf(QStringLiteral("00105.2000"));
    // The hundreds change from 0 to 1, and the tens are drawn although their digit stays 0,
    // because they stop being a leading zero. The unchanged units are kept.
    QCOMPARE(integerFaces(frame.tick(later, 2)), QStringLiteral("__10."));
    QCOMPARE(integerFaces(frame.tick(later, 2)), QStringLiteral("__..."));
}

// A reset or a new choice forgets what the wheels showed: the next tick draws the integer
// wheels again, and its units are a victim as on a fresh odometer.
void TestOdometerFrame::forgetShownDrawsEveryWheelAgain()
{
    const CountDigits s = digitsOf(QStringLiteral("00105.0372"));
    OdometerFrame frame;
    // A frame that has never ticked has shown nothing yet.
    QVERIFY(!frame.hasShown());
    QVERIFY(frame.tick(s, 2).newVictim);
    QVERIFY(frame.hasShown());
    QVERIFY(!frame.tick(s, 2).newVictim);

    frame.forgetShown();
    QVERIFY(!frame.hasShown());
    // forgetShown leaves -1 on every wheel, which makes the next tick treat each integer wheel as
    // changed.
    QCOMPARE(frame.shownDigit(Wheel::Units), -1);
    QCOMPARE(frame.shownDigit(Wheel::Hundreds), -1);
    const OdometerFrame::Step step = frame.tick(s, 2);
    QVERIFY(step.newVictim);
    QCOMPARE(integerFaces(step), QStringLiteral("__105"));
    QCOMPARE(frame.shownDigit(Wheel::Hundreds), 1);
}

void TestOdometerFrame::tiltOffStopsAfterFastWheels()
{
    const CountDigits s = digitsOf(QStringLiteral("00105.0372"));
    OdometerFrame frame;
    frame.tick(s, 2);
    frame.setTiltOff(true);
    QVERIFY(frame.tiltOff());
    // Every wheel digit differs from the first count, so any redraw during tilt-off would show up
    // in the faces below.
    const CountDigits later = digitsOf(QStringLiteral("00106.5554"));
    for (int i = 0; i < 11; ++i) {
        const OdometerFrame::Step step = frame.tick(later, 2, kComma);
        QVERIFY(step.tiltStopped);
        QVERIFY(!step.wheelJolts);
        QVERIFY(!step.newVictim);
        QCOMPARE(step.animation, OdometerFrame::Animation::None);
        // Integer wheels and the tenths and hundredths wheels keep their faces ...
        QCOMPARE(faces(step, Wheel::TenThousands, Wheel::SecondDecimal), QStringLiteral("......."));
        // ... the bar and the label go on.
        QCOMPARE(step.progress, 555);
        QCOMPARE(step.percent, QStringLiteral("55,54"));
        // Spin frames still signal Start while tilt-off keeps the wheels still.
        if (step.frame >= 5 && step.frame <= 8)
            QCOMPARE(step.rolling, OdometerFrame::Rolling::Start);
    }
    // The held-back units change is not recorded: the wheel still remembers 5.
    QCOMPARE(frame.shownDigit(Wheel::Units), 5);

    // Back ON: the change held back is a new victim.
    frame.setTiltOff(false);
    const OdometerFrame::Step step = frame.tick(later, 2);
    QVERIFY(!step.tiltStopped);
    // Unlike reduced motion, turning tilt-off back off restores the jolts on the tick that draws
    // the held-back change.
    QVERIFY(step.wheelJolts);
    QVERIFY(step.newVictim);
    QCOMPARE(integerFaces(step), QStringLiteral("__..6"));
}

void TestOdometerFrame::textOfShownWheels_data()
{
    // Digits are listed from TenThousands to FourthDecimal, with -1 for a wheel showing nothing.
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("text");
    // Leading -1 wheels are skipped and the rest are joined, with the locale separator before the
    // first decimal.
    QTest::newRow("105,0372") << QList<int>{-1, -1, 1, 0, 5, 0, 3, 7, 2} << "105,0372";
    QTest::newRow("10005") << QList<int>{1, 0, 0, 0, 5, 4, 8, 1, 2} << "10005,4812";
    QTest::newRow("below one") << QList<int>{-1, -1, -1, -1, 0, 0, 0, 0, 0} << "0,0000";
    QTest::newRow("integer wheels blank at start-up")
        << QList<int>{-1, -1, -1, -1, -1, 0, 0, 0, 0} << "0,0000";
    QTest::newRow("all blank") << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1} << "";
    // If any decimal wheel is still -1, the text is empty even though other wheels are drawn.
    QTest::newRow("a decimal wheel still blank") << QList<int>{-1, -1, -1, 1, 5, 6, 1, 4, -1} << "";
}

void TestOdometerFrame::textOfShownWheels()
{
    QFETCH(QList<int>, shown);
    QFETCH(QString, text);
    // Value-initialised to zeros before the row's digits are copied over the front.
    std::array<int, OdometerFrame::WheelCount> wheels{};
    std::copy(shown.cbegin(), shown.cend(), wheels.begin());
    QCOMPARE(OdometerFrame::text(wheels, kComma), text);
    // The point-locale expectation is derived from the comma one, so each row needs only one text
    // column.
    QCOMPARE(OdometerFrame::text(wheels, kPoint), QString(text).replace(u',', u'.'));
}

// Builds main() around a QCoreApplication. The .moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestOdometerFrame)
#include "tst_odometerframe.moc"
