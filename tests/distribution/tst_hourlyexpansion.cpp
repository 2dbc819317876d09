/*
 * Checks that expandHourly turns a day's interval shares into band and hour tables, that
 * spectrumBars spreads each share evenly over the two-hour bands its interval covers, and that
 * flatSpectrumValue rounds an hourly figure to three decimals. The data rows use interval counts
 * that divide the day into whole bands. Another case feeds counts that do not, and share lists
 * shorter than the count.
 */
#include "distribution/hourlyexpansion.h"

#include <QTest>

using Bars = QList<double>;

// The twelve band values of a pattern: band b lies in interval b / (12 / n).
static QList<double> bands(int n, const QList<double> &values)
{
    QList<double> result;
    // This holds only when n divides 12. With n = 4 each interval covers 12 / 4 = 3 bands, so
    // bands 0-2 take values[0] and band 11 takes values[3].
    for (int b = 0; b < 12; ++b)
        result.append(values[b / (12 / n)]);
    return result;
}

class TestHourlyExpansion : public QObject
{
    Q_OBJECT

private slots:
    void expandsAndDrawsSpectrum_data();
    void expandsAndDrawsSpectrum();
    void impossibleCountsAndMissingShares();
    void flatSpectrum_data();
    void flatSpectrum();
};

void TestHourlyExpansion::expandsAndDrawsSpectrum_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<double>>("shares");
    QTest::addColumn<QList<double>>("bandValues"); // percentualIntervalo(0..11)
    QTest::addColumn<Bars>("bars");

    // Each bar is its interval's share over the 12 / n bands it covers. With four intervals that
    // is 10 / 3 for bands 0-2 and 30 / 3 = 10 for bands 9-11.
    QTest::newRow("4 intervals") << 4 << QList<double>{10, 20, 40, 30} << bands(4, {10, 20, 40, 30})
                                 << Bars{10 / 3.0, 10 / 3.0, 10 / 3.0, 20 / 3.0, 20 / 3.0, 20 / 3.0,
                                         40 / 3.0, 40 / 3.0, 40 / 3.0, 10,       10,       10};
    // The share of the single interval is spread over the day; each bar shows a two-hour
    // band's twelfth of the day.
    QTest::newRow("1 interval") << 1 << QList<double>{100} << bands(1, {100.0 / 24.0})
                                << Bars(12, 100.0 / 12);
    QTest::newRow("2 intervals") << 2 << QList<double>{37.5, 62.5} << bands(2, {37.5, 62.5})
                                 << Bars{6.25,     6.25,     6.25,     6.25,
                                         6.25,     6.25,     62.5 / 6, 62.5 / 6,
                                         62.5 / 6, 62.5 / 6, 62.5 / 6, 62.5 / 6};
    QTest::newRow("2 intervals 33.33/66.67")
        << 2 << QList<double>{33.33, 66.67} << bands(2, {33.33, 66.67})
        << Bars{5.555,     5.555,     5.555,     5.555,     5.555,     5.555,
                66.67 / 6, 66.67 / 6, 66.67 / 6, 66.67 / 6, 66.67 / 6, 66.67 / 6};
    QTest::newRow("3 intervals") << 3 << QList<double>{25, 25, 50} << bands(3, {25, 25, 50})
                                 << Bars{6.25, 6.25, 6.25, 6.25, 6.25, 6.25,
                                         6.25, 6.25, 12.5, 12.5, 12.5, 12.5};
    // Each interval covers two bands here: 9.99 / 2 = 4.995 and 20.01 / 2 = 10.005, and the six
    // shares still add up to 100.
    QTest::newRow("6 intervals") << 6 << QList<double>{22.5, 9.99, 10, 14, 20.01, 23.5}
                                 << bands(6, {22.5, 9.99, 10, 14, 20.01, 23.5})
                                 << Bars{11.25, 11.25, 4.995,  4.995,  5,     5,
                                         7,     7,     10.005, 10.005, 11.75, 11.75};
    const QList<double> twelve = {6.25, 5, 3.1, 2, 4, 7.99, 8, 9, 11, 14.5, 17, 12.16};
    // With twelve intervals each band is one interval, so the band values and the bars are the
    // shares themselves.
    QTest::newRow("12 intervals") << 12 << twelve << twelve << Bars(twelve.begin(), twelve.end());
}

void TestHourlyExpansion::expandsAndDrawsSpectrum()
{
    QFETCH(int, n);
    QFETCH(QList<double>, shares);
    QFETCH(QList<double>, bandValues);
    QFETCH(Bars, bars);

    const HourlyTable table = expandHourly(n, shares);
    QCOMPARE(table.intervalCount, n);
    for (int b = 0; b < 12; ++b) // exact: the share is stored as given
        QVERIFY2(table.percentualIntervalo[b] == bandValues[b], qPrintable(QString::number(b)));
    // The band slot after band 11 must stay 0.0, as must the hour slot after hour 23.
    QCOMPARE(table.percentualIntervalo[12], 0.0);
    // Both hours of a band hold the band's value, so hours 6 and 7 read band 3.
    for (int h = 0; h < 24; ++h)
        QVERIFY2(table.percentualHora[h] == bandValues[h / 2], qPrintable(QString::number(h)));
    QCOMPARE(table.percentualHora[24], 0.0);

    const std::array<double, 12> drawn = spectrumBars(n, shares);
    double total = 0;
    for (int b = 0; b < 12; ++b) {
        QVERIFY2(qAbs(drawn[b] - bars[b]) < 1e-9,
                 qPrintable(QStringLiteral("bar %1: %2").arg(b).arg(drawn[b])));
        // No band is empty where its interval has a share.
        if (shares.value(b / (12 / n)) > 0)
            QVERIFY2(drawn[b] > 0, qPrintable(QString::number(b)));
        total += drawn[b];
    }
    // The bars add up to the whole day.
    QVERIFY2(qAbs(total - 100) < 1e-9, qPrintable(QString::number(total, 'g', 17)));
}

void TestHourlyExpansion::impossibleCountsAndMissingShares()
{
    // None of these counts splits the day into whole bands. 0 and -1 are not positive, 5 and 7 do
    // not divide 12, and 24 exceeds 12. The expansion falls back to one interval, with every hour
    // and every bar 0, whatever the five shares.
    for (int n : {0, 5, 7, 24, -1}) {
        const HourlyTable table = expandHourly(n, {10, 20, 30, 40, 50});
        QCOMPARE(table.intervalCount, 1);
        QVERIFY(std::all_of(table.percentualHora.begin(), table.percentualHora.end(),
                            [](double v) { return v == 0; }));
        const std::array<double, 12> bars = spectrumBars(n, {10, 20, 30, 40, 50});
        QVERIFY(std::all_of(bars.begin(), bars.end(), [](double v) { return v == 0; }));
    }

    // Fewer shares than intervals: the missing ones are 0.
    const HourlyTable table = expandHourly(4, {10, 20});
    // With four intervals, hour 6 opens interval 1, whose share is 20. Hours 12 and 23 lie in
    // intervals 2 and 3, which have no share.
    QCOMPARE(table.percentualHora[6], 20.0);
    QCOMPARE(table.percentualHora[12], 0.0);
    QCOMPARE(table.percentualHora[23], 0.0);
    // A single share for two intervals gives band 0 the value 48 / 6 = 8. Band 11 belongs to the
    // missing second interval.
    const std::array<double, 12> bars = spectrumBars(2, {48});
    QCOMPARE(bars[0], 8.0);
    QCOMPARE(bars[11], 0.0);
}

void TestHourlyExpansion::flatSpectrum_data()
{
    QTest::addColumn<double>("hourly");
    QTest::addColumn<double>("value");

    // As the field "##0.00#" shows the figure, whatever the locale's separator.
    QTest::newRow("two decimals") << 1.25 << 1.25;
    QTest::newRow("below one a day's hour") << 0.0424 << 0.042;
    QTest::newRow("half a thousandth rounds up") << 0.0425 << 0.043;
    // 100 / 24 = 4.1666..., which rounds to 4.167 at three decimals.
    QTest::newRow("3000 a month: 100 a day") << 100.0 / 24 << 4.167;
    QTest::newRow("whole") << 12.0 << 12.0;
    QTest::newRow("none") << 0.0 << 0.0;
    // A NaN input is shown as 0.
    QTest::newRow("not a number") << qQNaN() << 0.0;
}

void TestHourlyExpansion::flatSpectrum()
{
    QFETCH(double, hourly);
    QFETCH(double, value);
    QCOMPARE(flatSpectrumValue(hourly), value);
}

QTEST_GUILESS_MAIN(TestHourlyExpansion)
#include "tst_hourlyexpansion.moc"
