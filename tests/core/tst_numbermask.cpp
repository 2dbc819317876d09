/*
 * Checks the number helpers: formatMask writes a value after a picture mask, readNumber reads such
 * text back under a locale, and readLeadingPointNumber, formatGeneral, formatPanelNumber,
 * roundTo15Digits and odometerDigits cover the other forms. In a mask, "0" forces a digit, while
 * "#" in the integer part never limits width and "#" in the decimals adds a digit only when it is
 * not zero. Rounding is half away from zero on the decimal value. Most tables are written once
 * with a point and expanded into en-US, C and pt-BR rows. Several tests change the default locale,
 * which cleanup puts back to C.
 */
#include "core/numbermask.h"

#include <QLocale>
#include <QTest>

#include <cmath>

namespace {

// pt-BR writes a decimal comma and en-US a decimal point; the C locale also writes a point.
const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);

// The same text as a comma locale writes it: the masks never group digits, so only the
// decimal separator differs.
QString withComma(QString text)
{
    // Replaces every point, which is only sound because mask output never holds a group separator.
    return text.replace(u'.', u',');
}

} // namespace

class TestNumberMask : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls cleanup after each test, so a default locale set by one test never reaches the
    // next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void formatMask_data();
    void formatMask();
    void formatMaskUsesDefaultLocale();
    void formatMaskOddValues();
    void odometerDigits_data();
    void odometerDigits();

    void readNumberRoundTrip_data();
    void readNumberRoundTrip();
    void readNumberRefuses_data();
    void readNumberRefuses();

    void readLeadingPointNumber_data();
    void readLeadingPointNumber();

    void formatGeneral_data();
    void formatGeneral();
    void formatPanelNumber_data();
    void formatPanelNumber();

    void roundTo15Digits_data();
    void roundTo15Digits();
};

void TestNumberMask::formatMask_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    // One row pattern, later turned into three locale rows.
    struct Case
    {
        const char *name;
        double value;
        const char *mask;
        const char *pointText; // as a point locale writes it
    };
    // Expectations worked out by hand on the decimal value; several sit exactly on the half
    // of the last place, where the binary value is just below or above it.
    const Case cases[] = {
        // "###0.00": daily rate
        {"###0.00 31.23", 31.23, "###0.00", "31.23"},
        {"###0.00 zero", 0.0, "###0.00", "0.00"},
        {"###0.00 whole", 2.0, "###0.00", "2.00"},
        {"###0.00 1.005 half up (binary below)", 1.005, "###0.00", "1.01"},
        {"###0.00 1.004999 down", 1.004999, "###0.00", "1.00"},
        {"###0.00 no grouping", 1234567.891, "###0.00", "1234567.89"},
        {"###0.00 negative half", -1.005, "###0.00", "-1.01"},
        {"###0.00 float 0.30", double(0.30f), "###0.00", "0.30"},
        // "###0.0": yearly figure
        {"###0.0 11400.1666", 937.0 / 30.0 * 365.0, "###0.0", "11400.2"},
        {"###0.0 730", 730.0, "###0.0", "730.0"},
        {"###0.0 1.15 half up (binary below)", 1.15, "###0.0", "1.2"},
        {"###0.0 0.25 half", 0.25, "###0.0", "0.3"},
        {"###0.0 2.25 half", 2.25, "###0.0", "2.3"},
        {"###0.0 -2.25 half away", -2.25, "###0.0", "-2.3"},
        {"###0.0 0.04 down", 0.04, "###0.0", "0.0"},
        // "##0.00#": hourly average, two to three decimals
        {"##0.00# 0.30/24", 0.30 / 24.0, "##0.00#", "0.013"},
        {"##0.00# 3.10/24", 3.10 / 24.0, "##0.00#", "0.129"},
        {"##0.00# 31.23/24", 31.23 / 24.0, "##0.00#", "1.301"},
        {"##0.00# 2/24", 2.0 / 24.0, "##0.00#", "0.083"},
        {"##0.00# third decimal zero dropped", 1.6, "##0.00#", "1.60"},
        {"##0.00# 0.0005 half", 0.0005, "##0.00#", "0.001"},
        {"##0.00# 0.0004 down", 0.0004, "##0.00#", "0.00"},
        {"##0.00# 0.9995 carries", 0.9995, "##0.00#", "1.00"},
        {"##0.00# -0.0125 half away", -0.0125, "##0.00#", "-0.013"},
        {"##0.00# wide integer", 1234.5, "##0.00#", "1234.50"},
        // "##0.0#": share of the current interval
        {"##0.0# 100/12", 100.0 / 12.0, "##0.0#", "8.33"},
        {"##0.0# 40", 40.0, "##0.0#", "40.0"},
        {"##0.0# 4.165 half up (binary below)", 4.165, "##0.0#", "4.17"},
        {"##0.0# 100/24", 100.0 / 24.0, "##0.0#", "4.17"},
        {"##0.0# 0.005", 0.005, "##0.0#", "0.01"},
        // "00000.0000": the odometer's ten characters
        {"00000.0000 15.615 float", double(15.615f), "00000.0000", "00015.6150"},
        {"00000.0000 zero", 0.0, "00000.0000", "00000.0000"},
        {"00000.0000 99999", 99999.0, "00000.0000", "99999.0000"},
        {"00000.0000 half", 1.00005, "00000.0000", "00001.0001"},
        {"00000.0000 carry into sixth digit", 99999.99995, "00000.0000", "100000.0000"},
        {"00000.0000 carry through decimals", 9.99995, "00000.0000", "00010.0000"},
        {"00000.0000 negative", -15.615, "00000.0000", "-00015.6150"},
        // "####0.0000": the count as the field keeps it
        {"####0.0000 15.615", 15.615, "####0.0000", "15.6150"},
        {"####0.0000 zero", 0.0, "####0.0000", "0.0000"},
        {"####0.0000 327.915", 327.915, "####0.0000", "327.9150"},
        {"####0.0000 small half", 0.00005, "####0.0000", "0.0001"},
        // "#0.00"
        {"#0.00 0.125 half", 0.125, "#0.00", "0.13"},
        {"#0.00 2.675 half up (binary below)", 2.675, "#0.00", "2.68"},
        {"#0.00 2.5", 2.5, "#0.00", "2.50"},
        {"#0.00 -0.125 half away", -0.125, "#0.00", "-0.13"},
        {"#0.00 tiny negative is no minus zero", -0.004, "#0.00", "0.00"},
        {"#0.00 99.995 carries", 99.995, "#0.00", "100.00"},
    };
    // The en-US and C rows expect the same point text; the pt-BR row gets that text with its point
    // turned into a comma.
    for (const Case &c : cases) {
        const QString point = QString::fromUtf8(c.pointText);
        QTest::addRow("point %s", c.name)
            << c.value << QString::fromLatin1(c.mask) << kPoint << point;
        QTest::addRow("C %s", c.name)
            << c.value << QString::fromLatin1(c.mask) << QLocale::c() << point;
        QTest::addRow("comma %s", c.name)
            << c.value << QString::fromLatin1(c.mask) << kComma << withComma(point);
    }
}

void TestNumberMask::formatMask()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    // The leading "::" reaches the free function, which the slot of the same name hides inside the
    // class.
    QCOMPARE(::formatMask(value, mask, locale), expected);
}

// Without a locale argument, formatMask follows QLocale's default, so setDefault changes the
// separator. 1234567.0 also shows that en-US grouping is not applied.
void TestNumberMask::formatMaskUsesDefaultLocale()
{
    QLocale::setDefault(kComma);
    QCOMPARE(::formatMask(31.23, u"###0.00"), QStringLiteral("31,23"));
    QCOMPARE(::formatMask(0.30 / 24.0, u"##0.00#"), QStringLiteral("0,013"));
    QLocale::setDefault(kPoint);
    QCOMPARE(::formatMask(31.23, u"###0.00"), QStringLiteral("31.23"));
    QCOMPARE(::formatMask(1234567.0, u"###0.0"), QStringLiteral("1234567.0"));
}

// NaN and infinity come out as zero in the mask's shape. 1e20 keeps all 21 integer digits. 1e-20
// rounds to zero, and the optional third decimal is dropped, giving "0.00".
void TestNumberMask::formatMaskOddValues()
{
    // Values no input of the program makes still give a readable number, never garbage.
    QCOMPARE(::formatMask(std::nan(""), u"###0.00", kPoint), QStringLiteral("0.00"));
    QCOMPARE(::formatMask(INFINITY, u"00000.0000", kPoint), QStringLiteral("00000.0000"));
    QCOMPARE(::formatMask(1e20, u"###0.0", kPoint), QStringLiteral("100000000000000000000.0"));
    QCOMPARE(::formatMask(1e-20, u"##0.00#", kPoint), QStringLiteral("0.00"));
}

void TestNumberMask::readNumberRoundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QLocale>("locale");
    // The value as the text holds it: for example, 0.30/24 is 0.0125, which "##0.00#" writes as
    // "0.013" and readNumber returns as 0.013.
    QTest::addColumn<double>("readBack"); // the value at the mask's last place

    struct Case
    {
        const char *name;
        double value;
        const char *mask;
        double readBack;
    };
    const Case cases[] = {
        {"daily 31.23", 31.23, "###0.00", 31.23},
        {"daily 0.30", 0.3, "###0.00", 0.3},
        {"hourly 0.30/24", 0.30 / 24.0, "##0.00#", 0.013},
        {"hourly 1.6", 1.6, "##0.00#", 1.6},
        {"yearly", 937.0 / 30.0 * 365.0, "###0.0", 11400.2},
        {"count masked", 15.615, "00000.0000", 15.615},
        {"count shown", 327.915, "####0.0000", 327.915},
        {"over a thousand", 1234.5678, "####0.0000", 1234.5678},
        {"negative", -2.25, "###0.0", -2.3},
        {"zero", 0.0, "#0.00", 0.0},
    };
    for (const Case &c : cases) {
        QTest::addRow("point %s", c.name)
            << c.value << QString::fromLatin1(c.mask) << kPoint << c.readBack;
        QTest::addRow("C %s", c.name)
            << c.value << QString::fromLatin1(c.mask) << QLocale::c() << c.readBack;
        QTest::addRow("comma %s", c.name)
            << c.value << QString::fromLatin1(c.mask) << kComma << c.readBack;
    }
}

void TestNumberMask::readNumberRoundTrip()
{
    QFETCH(double, value);
    QFETCH(QString, mask);
    QFETCH(QLocale, locale);
    QFETCH(double, readBack);

    // The text is formatted, read, compared with readBack and then formatted again, which must
    // give the identical text.
    const QString text = ::formatMask(value, mask, locale);
    const std::optional<double> read = readNumber(text, locale);
    QVERIFY2(read.has_value(), qPrintable(text));
    QCOMPARE(*read, readBack);
    // Written again, it gives the same text: a field survives being read and rewritten.
    QCOMPARE(::formatMask(*read, mask, locale), text);
}

void TestNumberMask::readNumberRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");

    // Empty, blank, letter-only and letter-trailing texts, repeated separators, the words inf and
    // nan, and a doubled sign must all be refused under both locales.
    const char *texts[] = {"", "   ", "abc", "12abc", "1,2,3", "inf", "nan", "--1"};
    for (const char *t : texts) {
        QTest::addRow("point '%s'", t) << QString::fromLatin1(t) << kPoint;
        QTest::addRow("comma '%s'", t) << QString::fromLatin1(t) << kComma;
    }
    // The other locale's decimal separator in the decimal place is no number.
    QTest::newRow("comma reads 0.30") << QStringLiteral("0.30") << kComma;
}

void TestNumberMask::readNumberRefuses()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    // Refusal is an empty optional, never a zero.
    QCOMPARE(readNumber(text, locale), std::optional<double>());
}

void TestNumberMask::readLeadingPointNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    // The reader takes the longest number at the front, written with a point, and stops at the
    // first character that cannot continue it. So "1,25" gives 1 and "12.5.3" gives 12.5, a
    // leading blank is skipped, and text with no digits, including a lone sign, gives 0.
    QTest::newRow("comma stops") << QStringLiteral("1,25") << 1.0;
    QTest::newRow("point") << QStringLiteral("1.25") << 1.25;
    QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
    QTest::newRow("blank then trailing letter") << QStringLiteral(" 3.5x") << 3.5;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("negative") << QStringLiteral("-2.5") << -2.5;
    QTest::newRow("leading point") << QStringLiteral(".5") << 0.5;
    QTest::newRow("second point stops") << QStringLiteral("12.5.3") << 12.5;
    QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
    QTest::newRow("whole") << QStringLiteral("8") << 8.0;
}

void TestNumberMask::readLeadingPointNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // The reading ignores the user's locale.
    QLocale::setDefault(kComma);
    QCOMPARE(::readLeadingPointNumber(text), expected);
}

void TestNumberMask::formatGeneral_data()
{
    // formatGeneral takes a float and writes it under the given locale without grouping, dropping
    // a whole number's decimals.
    QTest::addColumn<float>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("comma 53.21") << 53.21f << kComma << QStringLiteral("53,21");
    QTest::newRow("point 53.21") << 53.21f << kPoint << QStringLiteral("53.21");
    QTest::newRow("comma whole") << 50.0f << kComma << QStringLiteral("50");
    QTest::newRow("point no grouping") << 1234567.0f << kPoint << QStringLiteral("1234567");
    QTest::newRow("comma no grouping") << 1234.5f << kComma << QStringLiteral("1234,5");
    // 937/30 is 31.2333..., which as a float is written to seven significant digits, "31.23333".
    QTest::newRow("point 937/30") << float(937.0 / 30.0) << kPoint << QStringLiteral("31.23333");
    QTest::newRow("zero") << 0.0f << kComma << QStringLiteral("0");
}

void TestNumberMask::formatGeneral()
{
    QFETCH(float, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(::formatGeneral(value, locale), expected);
}

void TestNumberMask::formatPanelNumber_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    // A value that is not negative gets a leading blank, which a minus sign replaces for a
    // negative value. 10 + 30/3600 is 10.008333..., written to seven significant digits as "
    // 10.00833".
    QTest::newRow("15.615") << 15.615f << QStringLiteral(" 15.615");
    QTest::newRow("zero") << 0.0f << QStringLiteral(" 0");
    QTest::newRow("seven digits") << float(10.0 + 30.0 / 3600.0) << QStringLiteral(" 10.00833");
    QTest::newRow("whole") << 24.0f << QStringLiteral(" 24");
    QTest::newRow("negative has no blank") << -2.5f << QStringLiteral("-2.5");
}

void TestNumberMask::formatPanelNumber()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    // The panel writes a point whatever the user's locale.
    QLocale::setDefault(kComma);
    QCOMPARE(::formatPanelNumber(value), expected);
}

void TestNumberMask::roundTo15Digits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // 1.9 * 100 and 0.1 + 0.2 land just off 190 and 0.3 in binary; rounding to 15 significant
    // digits removes that noise.
    QTest::newRow("1.9 * 100") << 1.9 * 100.0 << 190.0;
    QTest::newRow("57 / 30 * 100") << 57.0 / 30.0 * 100.0 << 190.0;
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 0.3;
    QTest::newRow("negative") << -(0.1 + 0.2) << -0.3;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("already short") << 31.23 << 31.23;
}

void TestNumberMask::roundTo15Digits()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(::roundTo15Digits(value), expected);
}

void TestNumberMask::odometerDigits_data()
{
    QTest::addColumn<double>("value");
    // The wheels column is the mask "00000.0000" output with its point removed: five integer and
    // four decimal digits.
    QTest::addColumn<QString>("wheels"); // the nine digits, as the mask "00000.0000" writes them

    // 6355.0421 becomes "06355.0421" under the mask, so the wheels read 063550421.
    QTest::newRow("a count") << 6355.0421 << "063550421";
    // Rounding happens at the fourth decimal, half up: 105.37195 gives 001053720 and 105.37194999
    // gives 001053719.
    QTest::newRow("half up at the fifth decimal") << 105.37195 << "001053720";
    QTest::newRow("below half") << 105.37194999 << "001053719";
    // 9999.99995 rounds to 10000.0000, carrying through every wheel.
    QTest::newRow("carry through every wheel") << 9999.99995 << "100000000";
    // 1.9 * 100 / 10000 is not exactly 0.019 in binary, yet it still reads 000000190.
    QTest::newRow("binary noise: 1.9 * 100 / 10000") << 1.9 * 100 / 10000 << "000000190";
    QTest::newRow("zero") << 0.0 << "000000000";
    QTest::newRow("the capacity") << 99999.9999 << "999999999";
    // A negative count shows all wheels at zero, not a sign.
    QTest::newRow("negative counts as zero") << -3.5 << "000000000";
}

// The wheels' digits come from the count itself, rounded as the count field's mask rounds.
void TestNumberMask::odometerDigits()
{
    QFETCH(double, value);
    QFETCH(QString, wheels);
    // A fixed array of nine digits, one for each wheel, each expected in 0 to 9.
    const std::array<int, 9> digits = ::odometerDigits(value);
    QString got;
    // Adding each digit to '0' turns it into its character, so the array can be compared as one
    // string.
    for (const int digit : digits)
        got += QChar(u'0' + digit);
    QCOMPARE(got, wheels);
}

// Builds a main that runs the tests under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestNumberMask)
#include "tst_numbermask.moc"
