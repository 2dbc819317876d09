/*
 * Tests the Shares helpers that turn interval counts into the day's distribution. percentShares
 * makes rounded percentages from counts, or nothing. bars spreads each interval's share evenly
 * over twelve two-hour bands. caption formats a share for a locale, and isDigitsOnly accepts only
 * plain digit text. Each helper has a data table and a slot that fetches one row and compares the
 * result.
 */
#include "distribution/shares.h"

#include <QTest>

using Bars = std::array<double, 12>;
// Declaring the 12-bar array as a metatype lets QTest::addColumn and QFETCH carry it.
Q_DECLARE_METATYPE(Bars)
using ShareList = QList<double>;

class tst_Shares : public QObject
{
    Q_OBJECT

private slots:
    void bars_data();
    void bars();
    void percentShares_data();
    void percentShares();
    void caption_data();
    void caption();
    void digitsOnly_data();
    void digitsOnly();
};

// Each bar is its two-hour band's share of the day: the interval's share over its bands.
void tst_Shares::bars_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<ShareList>("shares");
    QTest::addColumn<Bars>("expected");
    // With one interval, its 100 is split over all twelve bands, 8.333… on each.
    Bars twelfths;
    twelfths.fill(100.0 / 12);
    QTest::newRow("1: a twelfth of the day on every bar") << 1 << ShareList{100} << twelfths;
    // 33.33 over six bands is exactly 5.555, so the first half can be written out, while 66.67 / 6
    // is not a short decimal.
    QTest::newRow("2: each half over six bands")
        << 2 << ShareList{33.33, 66.67}
        << Bars{5.555,     5.555,     5.555,     5.555,     5.555,     5.555,
                66.67 / 6, 66.67 / 6, 66.67 / 6, 66.67 / 6, 66.67 / 6, 66.67 / 6};
    QTest::newRow("3: each over four bands")
        << 3 << ShareList{25, 25, 50}
        << Bars{6.25, 6.25, 6.25, 6.25, 6.25, 6.25, 6.25, 6.25, 12.5, 12.5, 12.5, 12.5};
    // The first interval's 10.5 over three bands gives 3.5 per band.
    QTest::newRow("4: each over three bands")
        << 4 << ShareList{10.5, 20.99, 30.01, 38.5}
        << Bars{3.5,       3.5,       3.5,       20.99 / 3, 20.99 / 3, 20.99 / 3,
                30.01 / 3, 30.01 / 3, 30.01 / 3, 38.5 / 3,  38.5 / 3,  38.5 / 3};
    // Six intervals cover two bands each: 10 gives 5 and 5, 30 gives 15 and 15, and 15 gives 7.5
    // and 7.5.
    QTest::newRow("6: each over two bands") << 6 << ShareList{10, 20, 30, 15, 15, 10}
                                            << Bars{5, 5, 10, 10, 15, 15, 7.5, 7.5, 7.5, 7.5, 5, 5};
    QTest::newRow("12: each its own band")
        << 12 << ShareList{1.9, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.99}
        << Bars{1.9, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12.99};
    // Bars{} is all zeros, so four intervals with no shares draw twelve empty bars.
    QTest::newRow("missing shares count as 0") << 4 << ShareList{} << Bars{};
}

void tst_Shares::bars()
{
    QFETCH(int, count);
    QFETCH(ShareList, shares);
    QFETCH(Bars, expected);
    const Bars drawn = Shares::bars(count, shares);
    // Bars are compared within 1e-9 rather than exactly, because a value such as 66.67 / 6 need
    // not come out bit-for-bit the same as the way the helper computes it.
    for (int b = 0; b < 12; ++b)
        QVERIFY2(qAbs(drawn[b] - expected[b]) < 1e-9,
                 qPrintable(QStringLiteral("bar %1: %2").arg(b).arg(drawn[b])));
}

// The shares every count weighs the day with, worked out by hand: the percentage of the total,
// rounded half away from zero at the hundredths of its decimal form.
void tst_Shares::percentShares_data()
{
    QTest::addColumn<ShareList>("quantities");
    QTest::addColumn<bool>("any");
    QTest::addColumn<ShareList>("shares");
    QTest::newRow("quarters") << ShareList{1, 1, 2} << true << ShareList{25, 25, 50};
    QTest::newRow("thirds") << ShareList{1, 2} << true << ShareList{33.33, 66.67};
    QTest::newRow("one interval") << ShareList{7} << true << ShareList{100};
    // The zero count gets 0 and the other count gets the whole 100.
    QTest::newRow("a zero among others") << ShareList{0, 3} << true << ShareList{0, 100};
    // 1 / 800 is 0.125 %: the half goes away from zero.
    QTest::newRow("exact half") << ShareList{1, 799} << true << ShareList{0.13, 99.88};
    // 201 / 20000 is 1.005 %, just below it in binary: the decimal form decides.
    QTest::newRow("half in binary noise") << ShareList{201, 19799} << true << ShareList{1.01, 99};
    // The total is 33554432. The two large counts are each 50 % or just under it, and so round to
    // 50, while the single count rounds to 0.
    QTest::newRow("large counts") << ShareList{16777216, 1, 16777215} << true
                                  << ShareList{50, 0, 50};
    // When every count is 0, or there are no counts, there is no total to divide by, and no shares
    // come back.
    QTest::newRow("every quantity 0") << ShareList{0, 0} << false << ShareList{};
    QTest::newRow("none") << ShareList{} << false << ShareList{};
}

void tst_Shares::percentShares()
{
    QFETCH(ShareList, quantities);
    QFETCH(bool, any);
    QFETCH(ShareList, shares);
    const std::optional<ShareList> computed = Shares::percentShares(quantities);
    QCOMPARE(computed.has_value(), any);
    if (any)
        QCOMPARE(*computed, shares);
}

void tst_Shares::caption_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("point");
    QTest::newRow("quarter") << 25.0 << "25,00"
                             << "25.00";
    QTest::newRow("third") << 33.33 << "33,33"
                           << "33.33";
    QTest::newRow("all") << 100.0 << "100,00"
                         << "100.00";
    QTest::newRow("none") << 0.0 << "0,00"
                          << "0.00";
    QTest::newRow("small") << 0.13 << "0,13"
                           << "0.13";
}

void tst_Shares::caption()
{
    QFETCH(double, share);
    QFETCH(QString, comma);
    QFETCH(QString, point);
    // The same share is captioned with a comma under Brazilian Portuguese and with a point under
    // US English, always with two decimals, even for 100 and 0.
    QCOMPARE(Shares::caption(share, QLocale(QLocale::Portuguese, QLocale::Brazil)), comma);
    QCOMPARE(Shares::caption(share, QLocale(QLocale::English, QLocale::UnitedStates)), point);
    // An absent share has an empty caption.
    QVERIFY(Shares::caption(std::nullopt).isEmpty());
}

void tst_Shares::digitsOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("digits");
    QTest::newRow("digits") << "0123" << true;
    // Empty text is not counted as digits only.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letter") << "12a" << false;
    QTest::newRow("space") << " 12" << false;
    QTest::newRow("sign") << "-1" << false;
    QTest::newRow("decimal") << "1,5" << false;
    // Only the Latin digits 0–9 pass; the Arabic-Indic digit one is refused even though it is a
    // digit in Unicode.
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0661") << false;
}

void tst_Shares::digitsOnly()
{
    QFETCH(QString, text);
    QFETCH(bool, digits);
    QCOMPARE(Shares::isDigitsOnly(text), digits);
}

QTEST_GUILESS_MAIN(tst_Shares)
#include "tst_shares.moc"
