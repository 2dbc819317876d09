/*
 * Checks recount. It turns a daily rate, a moment, an accumulation mode and an optional hourly
 * table into several results: the day's count, the accumulated count, the odometer's text and nine
 * digits, the panel line, the hourly figures and the chart flag. Some tests call todayCount alone,
 * which gives only the day's part. Each data function fills rows of hand-traced expectations, and
 * its test fetches one row, builds a RecountInput with the helpers below and checks the result
 * with near, which allows only rounding noise unless a slack is passed. Tables come from table or
 * equalTable and are switched on with withTable; cleanup returns the default locale to C after
 * every test function.
 */
#include "core/recount.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

// Decimal comma, as in Brazil; the wheels and the count field follow whichever locale is passed to
// recount.
const QLocale kComma(QLocale::Portuguese, QLocale::Brazil);
// Decimal point, the other locale the tests pass to recount.
const QLocale kPoint(QLocale::English, QLocale::UnitedStates);
// Start of the panel line; the count follows after one more space, as " 15.615" in
// accumulationModes.
const QString kPanelPrefix = QStringLiteral("  Ocorrências até o momento : ");

// An hourly table as the distribution editor would fill it: n equal intervals, each hour
// holding the share of its interval; a single interval's share is already divided by 24.
HourlyTable table(const std::vector<double> &percents)
{
    HourlyTable t;
    // n must divide 24, since hour h takes interval h / (24 / n): with n = 4 each interval spans 6
    // hours and hour 13 falls in 13 / 6 = 2, the third.
    const int n = int(percents.size());
    t.intervalCount = n;
    for (int i = 0; i < n; ++i)
        t.percentualIntervalo[i] = percents[i];
    for (int h = 0; h < 24; ++h) {
        // With several intervals each hour keeps its interval's whole percentage, not a per-hour
        // part: with {10, 20, 40, 30} hour 13 holds 40, which is why distributionDayTotalsRate
        // divides each hour by hoursPerShare.
        const double share = percents[h / (24 / n)];
        // One interval: its 100 % is spread as 100 / 24 ≈ 4.17 in each hour, the figure
        // hourlyFigures expects as the share text.
        t.percentualHora[h] = n == 1 ? share / 24.0 : share;
    }
    return t;
}

HourlyTable equalTable(int n)
{
    // Each interval gets 100 / n percent, e.g. 8.333… for n = 12; n must divide 24, as for table.
    return table(std::vector<double>(n, 100.0 / n));
}

// Mode defaults to Dia, counting today only; the distribution fields stay as RecountInput leaves
// them until withTable sets them.
RecountInput input(double rate, QDateTime now, AccumulationMode mode = AccumulationMode::Dia)
{
    RecountInput in;
    in.dailyRate = rate;
    in.mode = mode;
    in.now = std::move(now);
    return in;
}

// Takes the input by value and returns a copy with the table switched on, so one base input can be
// reused.
RecountInput withTable(RecountInput in, const HourlyTable &t)
{
    in.useDistribution = true;
    in.hourly = t;
    return in;
}

// Milliseconds default to zero, so whole-second moments need only six fields.
QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// A count compared with an exact value: a few units of double precision apart.
bool near(double got, double expected, double slack = 0.0)
{
    // Tolerance is 1e-12 of the expected value, but at least 1e-12 absolute, plus slack: for
    // 15.615 that is about 1.6e-11, so only rounding noise passes unless a caller adds slack.
    return std::fabs(got - expected) <= 1e-12 * std::max(1.0, std::fabs(expected)) + slack;
}

// Failure text with seven decimals, enough to show a miss of one ten-thousandth on the wheels.
QByteArray describe(double got, double expected)
{
    return QByteArray::number(got, 'f', 7) + " expected " + QByteArray::number(expected, 'f', 7);
}

using Digits = std::array<int, 9>;

} // namespace

// Registered so these types can serve as QTest data columns.
Q_DECLARE_METATYPE(Digits)
Q_DECLARE_METATYPE(AccumulationMode)
Q_DECLARE_METATYPE(HourlyTable)

class TestRecount : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so a default locale set anywhere never leaks into the next
    // test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void dayCountWithoutDistribution_data();
    void dayCountWithoutDistribution();
    void accumulationModes_data();
    void accumulationModes();
    void capacity_data();
    void capacity();
    void distributionCount_data();
    void distributionCount();
    void distributionDayTotalsRate_data();
    void distributionDayTotalsRate();
    void midnightsInMonthAndYear_data();
    void midnightsInMonthAndYear();
    void hourlyFigures_data();
    void hourlyFigures();
    // No data function: a single case checks only the shape of the result.
    void negativeRateKeepsLayout();
};

// Columns: today's count, the ten-character wheel text in the given locale, the count field, the
// nine wheel digits and the panel line.
void TestRecount::dayCountWithoutDistribution_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("today");
    QTest::addColumn<QString>("masked");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Digits>("digits");
    QTest::addColumn<QString>("panel");

    // 15.615 on the wheels as 00015.6150, read digit by digit without the separator.
    const Digits d15615{0, 0, 0, 1, 5, 6, 1, 5, 0};
    // 31.23 a day at noon is half of it, 15.615; the point and comma rows differ in the wheels and
    // count field but share one panel line, written with a point and without trailing zeros.
    QTest::newRow("31.23 at noon, point")
        << 31.23 << QTime(12, 0) << kPoint << 15.615 << "00015.6150"
        << "15.6150" << d15615 << "  Ocorrências até o momento :  15.615";
    QTest::newRow("31.23 at noon, comma")
        << 31.23 << QTime(12, 0) << kComma << 15.615 << "00015,6150"
        << "15,6150" << d15615 << "  Ocorrências até o momento :  15.615";
    // At 00:00 nothing has come yet; the panel shows a bare 0.
    QTest::newRow("midnight") << 31.23 << QTime(0, 0) << kComma << 0.0 << "00000,0000"
                              << "0,0000" << Digits{0, 0, 0, 0, 0, 0, 0, 0, 0}
                              << "  Ocorrências até o momento :  0";
    // 86400 a day is one a second, milliseconds included: 01:02:03.25 is 3723.25.
    QTest::newRow("milliseconds count")
        << 86400.0 << QTime(1, 2, 3, 250) << kComma << 3723.25 << "03723,2500"
        << "3723,2500" << Digits{0, 3, 7, 2, 3, 2, 5, 0, 0}
        << "  Ocorrências até o momento :  3723.25";
    // 86400 a day is one a second: 23:59:59 is 86399.
    QTest::newRow("one a second, end of day")
        << 86400.0 << QTime(23, 59, 59) << kPoint << 86399.0 << "86399.0000"
        << "86399.0000" << Digits{8, 6, 3, 9, 9, 0, 0, 0, 0}
        << "  Ocorrências até o momento :  86399";
    // One a day: 23:59:55.680 is 0,99995 of a victim, which four decimals would round to a
    // whole one not yet come; it reads 0,9999 until the victim is reached.
    const Digits d09999{0, 0, 0, 0, 0, 9, 9, 9, 9};
    // 23:59:55.680 is 86395.68 / 86400 = 0.99995 of the day.
    QTest::newRow("short of a victim, halfway")
        << 1.0 << QTime(23, 59, 55, 680) << kComma << 0.99995 << "00000,9999"
        << "0,9999" << d09999 << "  Ocorrências até o momento :  0.99995";
    // 23:59:59.136 is 86399.136 / 86400 = 0.99999, still shown with four nines only.
    QTest::newRow("short of a victim, closer")
        << 1.0 << QTime(23, 59, 59, 136) << kPoint << 0.99999 << "00000.9999"
        << "0.9999" << d09999 << "  Ocorrências até o momento :  0.99999";
}

void TestRecount::dayCountWithoutDistribution()
{
    QFETCH(double, rate);
    QFETCH(QTime, time);
    QFETCH(QLocale, locale);
    QFETCH(double, today);
    QFETCH(QString, masked);
    QFETCH(QString, shown);
    QFETCH(Digits, digits);
    QFETCH(QString, panel);

    // Fixed day and the default Dia mode, so count and today must be the same value.
    const RecountInput in = input(rate, QDateTime(QDate(2026, 3, 10), time));
    const RecountResult out = ::recount(in, locale);
    QVERIFY2(near(out.today, today), describe(out.today, today));
    QCOMPARE(out.count, out.today);
    // Rates here stay far below the wheels' capacity.
    QVERIFY(!out.overCapacity);
    QCOMPARE(out.wheelsText, masked);
    // Five whole digits, the separator and four decimals, whatever the count.
    QCOMPARE(out.wheelsText.size(), 10);
    QCOMPARE(out.countText, shown);
    QCOMPARE(out.digits, digits);
    QCOMPARE(out.statusText, panel);
    // Without a distribution the chart is cleared and the hour's share reads Indef.
    QVERIFY(out.clearChart);
    QCOMPARE(out.hourShareText, QStringLiteral("Indef"));
}

// Columns: rate, moment, mode and the expected accumulated count.
void TestRecount::accumulationModes_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<AccumulationMode>("mode");
    QTest::addColumn<double>("expected");

    const double r = 31.23;
    // 31.23 / 2 = 15.615, the day part of every row, since each is at noon.
    const double half = r / 2; // at noon without distribution
    QTest::newRow("day mode") << r << at(2026, 3, 10, 12, 0, 0) << AccumulationMode::Dia << half;
    // Month mode: the whole days before today, R * (D - 1), not R * D.
    QTest::newRow("month, day 10")
        << r << at(2026, 3, 10, 12, 0, 0) << AccumulationMode::Mes << half + r * 9;
    // On day 1 no whole day precedes, so the month count is today's alone.
    QTest::newRow("month, first day")
        << r << at(2026, 3, 1, 12, 0, 0) << AccumulationMode::Mes << half;
    // 31 January: 30 whole days before, 15.615 + 31.23 × 30 = 952.515.
    QTest::newRow("month, day 31")
        << r << at(2026, 1, 31, 12, 0, 0) << AccumulationMode::Mes << half + r * 30;
    // Year mode: the whole days before today in the real calendar.
    QTest::newRow("year, 10 March") // 31 + 28 + 9 days before
        << r << at(2026, 3, 10, 12, 0, 0) << AccumulationMode::Ano << half + r * 68;
    // 2028 is a leap year: 31 + 29 + 9 = 69 days before 10 March.
    QTest::newRow("year, 10 March leap year")
        << r << at(2028, 3, 10, 12, 0, 0) << AccumulationMode::Ano << half + r * 69;
    QTest::newRow("year, 1 January")
        << r << at(2026, 1, 1, 12, 0, 0) << AccumulationMode::Ano << half;
    // 14 whole days come before 15 January.
    QTest::newRow("year, 15 January")
        << r << at(2026, 1, 15, 12, 0, 0) << AccumulationMode::Ano << half + r * 14;
    // 2028 has 366 days, so 365 come before 31 December.
    QTest::newRow("year, 31 December leap year")
        << r << at(2028, 12, 31, 12, 0, 0) << AccumulationMode::Ano << half + r * 365;
}

void TestRecount::accumulationModes()
{
    QFETCH(double, rate);
    QFETCH(QDateTime, now);
    QFETCH(AccumulationMode, mode);
    QFETCH(double, expected);

    // Point locale, so the wheels use a point, as the text rebuilt below does.
    const RecountResult out = ::recount(input(rate, now, mode), kPoint);
    QVERIFY2(near(out.count, expected), describe(out.count, expected));
    QVERIFY(!out.overCapacity);
    // The panel shows today's count, before the mode is applied.
    QCOMPARE(out.statusText, kPanelPrefix + QStringLiteral(" 15.615"));
    // The digits are those of the count written with the odometer's mask, the count taken
    // as the decimal it stands for.
    const qint64 tenThousandths = std::llround(expected * 10000.0);
    // From the day-10 row: 296.685 → 2966850 → 002966850 → 00296.6850; rightJustified pads to nine
    // digits, five before the separator and four after.
    QString digits = QString::number(tenThousandths).rightJustified(9, u'0');
    QCOMPARE(out.wheelsText, digits.left(5) + u'.' + digits.mid(5));
    // Each wheel digit is the value of the digit character at the same place among the nine.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(out.digits[i], digits[i].digitValue());
}

// Columns: rate, moment, mode, whether the count exceeds the wheels and the expected wheel text,
// empty when it does.
void TestRecount::capacity_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<AccumulationMode>("mode");
    QTest::addColumn<bool>("over");
    QTest::addColumn<QString>("masked");

    // By 15 December 348 whole days have passed, over 348000, far beyond five whole digits.
    QTest::newRow("1000 a day, year mode, December")
        << 1000.0 << at(2026, 12, 15, 8, 0, 0) << AccumulationMode::Ano << true << "";
    // 1 January at 08:00 is only a third of a day: 1000 × 8 / 24 = 333.3333.
    QTest::newRow("1000 a day, year mode, 1 January")
        << 1000.0 << at(2026, 1, 1, 8, 0, 0) << AccumulationMode::Ano << false << "00333.3333";
    // 99999 exactly fits; one second later it does not.
    QTest::newRow("exactly 99999")
        << 99999.0 << at(2026, 3, 2, 0, 0, 0) << AccumulationMode::Mes << false << "99999.0000";
    // One second more adds 99999 / 86400 ≈ 1.157, passing 100000.
    QTest::newRow("one second later")
        << 99999.0 << at(2026, 3, 2, 0, 0, 1) << AccumulationMode::Mes << true << "";
    // 274 * 364 + 274 * 83100 / 86400 = 99999.53: over, though below 100000.
    QTest::newRow("99999.53") << 274.0 << at(2026, 12, 31, 23, 5, 0) << AccumulationMode::Ano
                              << true << "";
    // 273 * 364 days + 273 * 0.75 = 99576.75 fits on the last day of the year.
    QTest::newRow("273 a day, 31 December 18:00")
        << 273.0 << at(2026, 12, 31, 18, 0, 0) << AccumulationMode::Ano << false << "99576.7500";
    // 275 × 364 = 100100 before 31 December even starts.
    QTest::newRow("275 a day, 31 December")
        << 275.0 << at(2026, 12, 31, 0, 0, 0) << AccumulationMode::Ano << true << "";
}

void TestRecount::capacity()
{
    QFETCH(double, rate);
    QFETCH(QDateTime, now);
    QFETCH(AccumulationMode, mode);
    QFETCH(bool, over);
    QFETCH(QString, masked);

    const RecountResult out = ::recount(input(rate, now, mode), kPoint);
    QCOMPARE(out.overCapacity, over);
    // Over capacity the wheel text is empty rather than a cut or wrapped number.
    QCOMPARE(out.wheelsText, masked);
    if (over) {
        // Nothing for the count field and the wheels; the hourly figures still come.
        QVERIFY(out.countText.isEmpty());
        // The wheel digits stay all zero.
        QCOMPARE(out.digits, Digits{});
        QVERIFY(!out.hourlyText.isEmpty());
        // The panel still shows its line with the usual prefix.
        QVERIFY(out.statusText.startsWith(kPanelPrefix));
    }
    // The capacity message states the wheels' limit with a dot for thousands and a comma for
    // decimals.
    QVERIFY(kCapacityMessage.contains(QStringLiteral("99.999,9999")));
}

// Columns: hourly table, rate, time and the expected day count; every row is on 10 March in Dia
// mode.
void TestRecount::distributionCount_data()
{
    QTest::addColumn<HourlyTable>("hourly");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("expected");

    // Twelve equal intervals, 24 a day: one an hour. The hours before 10 in full, then the
    // 30 seconds of hour 10: 10 + 30 / 3600.
    QTest::newRow("12 equal, 10:00:30")
        << equalTable(12) << 24.0 << QTime(10, 0, 30) << 10.0 + 30.0 / 3600.0;
    // Exactly on the hour, nothing of hour 10 has come yet: 10.
    QTest::newRow("12 equal, 10:00:00") << equalTable(12) << 24.0 << QTime(10, 0) << 10.0;
    // Half a second before 11:00: 10 + 3599.5 / 3600.
    QTest::newRow("12 equal, 10:59:59.5")
        << equalTable(12) << 24.0 << QTime(10, 59, 59, 500) << 10.0 + 3599.5 / 3600.0;
    // One interval spreads 24 evenly, one an hour, so noon gives 12.
    QTest::newRow("one interval, noon") << equalTable(1) << 24.0 << QTime(12, 0) << 12.0;
    // 48 a day is 2 an hour; 06:15 is 6.25 hours, 12.5.
    QTest::newRow("one interval, 06:15") << equalTable(1) << 48.0 << QTime(6, 15) << 12.5;
    // 4 intervals of 6 hours with 10, 20, 40 and 30 %: hours 0-5 give 24 * 10 / 6 / 100 =
    // 0.4 each, hours 6-11 0.8 each, hours 12-17 1.6 each, hours 18-23 1.2 each.
    const HourlyTable four = table({10, 20, 40, 30});
    QTest::newRow("4 intervals, 13:00") << four << 24.0 << QTime(13, 0) << 2.4 + 4.8 + 1.6;
    // Half of hour 13's 1.6 on top of the 13:00 value: 8.8 + 0.8 = 9.6.
    QTest::newRow("4 intervals, 13:30") << four << 24.0 << QTime(13, 30) << 2.4 + 4.8 + 2.4;
    // 3.75 hours of 0.4 each: 1.5.
    QTest::newRow("4 intervals, 03:45") << four << 24.0 << QTime(3, 45) << 1.5;
    // Five hours of 1.2 after 18:00 give 6.0, for 23.0 in all, one hour's 1.2 short of the rate.
    QTest::newRow("4 intervals, 23:00") << four << 24.0 << QTime(23, 0) << 2.4 + 4.8 + 9.6 + 6.0;
    // All in one of two intervals: nothing counts during the empty half of the day.
    const HourlyTable night = table({0, 100});
    // With {0, 100} the first 12 hours hold nothing, so 11:59 still counts 0.
    QTest::newRow("empty half, 11:59") << night << 10.0 << QTime(11, 59) << 0.0;
    // From 12:00 each hour gets 10 / 12; the six hours to 18:00 give 5.
    QTest::newRow("second half, 18:00") << night << 10.0 << QTime(18, 0) << 5.0;
    // 3 intervals of 8 hours with 50, 25, 25 %: 31.23 * 0.5 / 8 an hour until 08:00.
    QTest::newRow("3 intervals, 04:00")
        << table({50, 25, 25}) << 31.23 << QTime(4, 0) << 31.23 * 0.5 / 2;
    // Six intervals of 4 hours; 20:00 closes the fifth, 5 + 10 + 15 + 20 + 20 = 70 % of 100.
    QTest::newRow("6 intervals, 20:00")
        << table({5, 10, 15, 20, 20, 30}) << 100.0 << QTime(20, 0) << 70.0;
}

void TestRecount::distributionCount()
{
    QFETCH(HourlyTable, hourly);
    QFETCH(double, rate);
    QFETCH(QTime, time);
    QFETCH(double, expected);

    const RecountInput in = withTable(input(rate, QDateTime(QDate(2026, 3, 10), time)), hourly);
    // todayCount is checked on its own first; recount must then return that same value exactly.
    const double today = todayCount(in);
    // An absolute slack of 1e-5 covers percentages such as 100 / 12 that a double cannot hold
    // exactly.
    QVERIFY2(near(today, expected, 1e-5), describe(today, expected));
    const RecountResult out = ::recount(in, kPoint);
    QCOMPARE(out.today, today);
    // With a distribution the chart is kept.
    QVERIFY(!out.clearChart);
}

// Tables of 1 to 12 intervals, even and uneven, with rates from 3.1 to 1000.
void TestRecount::distributionDayTotalsRate_data()
{
    QTest::addColumn<HourlyTable>("hourly");
    QTest::addColumn<double>("rate");

    QTest::newRow("1 interval") << equalTable(1) << 24.0;
    QTest::newRow("2 intervals 30/70") << table({30, 70}) << 31.23;
    QTest::newRow("3 equal") << equalTable(3) << 7.0;
    QTest::newRow("4 intervals") << table({10, 20, 40, 30}) << 24.0;
    QTest::newRow("6 intervals") << table({5, 10, 15, 20, 20, 30}) << 1000.0;
    QTest::newRow("12 equal") << equalTable(12) << 24.0;
    QTest::newRow("12 uneven") << table({1, 2, 3, 4, 5, 10, 15, 20, 15, 10, 10, 5}) << 3.1;
    // The editor's percentages are rounded to hundredths: they need not add up to 100 %.
    QTest::newRow("6 rounded up to 100.02 %")
        << table({16.67, 16.67, 16.67, 16.67, 16.67, 16.67}) << 250.0;
    // 3 × 33.33 = 99.99.
    QTest::newRow("3 rounded down to 99.99 %") << table({33.33, 33.33, 33.33}) << 250.0;
}

// Over a whole day the weighted count totals the daily rate; it never falls back within the
// day and passes every hour and minute without a jump.
void TestRecount::distributionDayTotalsRate()
{
    QFETCH(HourlyTable, hourly);
    QFETCH(double, rate);

    const QDate day(2026, 3, 10);
    auto count = [&](QTime t) {
        return double(todayCount(withTable(input(rate, QDateTime(day, t)), hourly)));
    };

    // One millisecond before midnight. The tolerance of three millionths of the rate is far below
    // the 2e-4 by which 100.02 % misses, so the count must scale a table to its own total.
    const double end = count(QTime(23, 59, 59, 999));
    QVERIFY2(near(end, rate, rate * 3e-6), describe(end, rate));
    // At 00:00 the count is exactly zero.
    QCOMPARE(count(QTime(0, 0)), 0.0);

    // The largest share of one hour, scaled as the shares are to a whole day, bounds what a
    // step of one millisecond may add.
    double hourMax = 0;
    double dayTotal = 0;
    for (int h = 0; h < 24; ++h) {
        // The amount of hour h as the table gives it, before any scaling to the rate.
        const double hour = rate * hourly.percentualHora[h] / hourly.hoursPerShare() / 100.0;
        hourMax = std::max(hourMax, hour);
        dayTotal += hour;
    }
    // The largest hour, rescaled so the day totals the rate, is then split into milliseconds: an
    // hour of 1.6 allows about 4.4e-7 a step.
    const double msStep = hourMax * (rate / dayTotal) / 3600000.0;

    // At each hour boundary, where the share may change from one interval to the next, the count
    // may move by one millisecond's worth at most.
    for (int h = 1; h < 24; ++h) {
        const double before = count(QTime(h - 1, 59, 59, 999));
        const double after = count(QTime(h, 0));
        QVERIFY2(near(after, before, msStep),
                 "hour " + QByteArray::number(h) + ": " + describe(after, before));
    }
    double previous = 0;
    // Every minute of the day, checked against the millisecond before it.
    for (int minute = 1; minute < 24 * 60; ++minute) {
        const QTime t = QTime(0, 0).addSecs(minute * 60);
        const double before = count(t.addMSecs(-1));
        const double now = count(t);
        const QByteArray where = t.toString().toLatin1();
        QVERIFY2(near(now, before, msStep), where + ": " + describe(now, before));
        // Never lower than at the previous minute, allowing 4e-7 of the count for rounding.
        QVERIFY2(now >= previous - 4e-7 * std::max(1.0, now), where);
        previous = now;
    }
}

void TestRecount::midnightsInMonthAndYear_data()
{
    QTest::addColumn<QDate>("lastDay");
    QTest::addColumn<AccumulationMode>("mode");
    QTest::addColumn<bool>("useDistribution");
    QTest::addColumn<double>("beforeMidnight"); // count of whole days, at 23:59:59.999
    QTest::addColumn<double>("afterMidnight");  // in days of the rate, at 00:00:00

    // Each row runs twice, by the clock and with a four-interval table, and both ways must give
    // the same whole days.
    for (bool weighted : {false, true}) {
        const char *how = weighted ? "weighted" : "by the clock";
        // Month mode: the end of day D counts D days, and day D + 1 starts there.
        QTest::addRow("month, 9 to 10 March, %s", how)
            << QDate(2026, 3, 9) << AccumulationMode::Mes << weighted << 9.0 << 9.0;
        // 31 March closes 31 days; 1 April starts the month again at zero.
        QTest::addRow("month, end of March restarts, %s", how)
            << QDate(2026, 3, 31) << AccumulationMode::Mes << weighted << 31.0 << 0.0;
        // 2026 is not a leap year, so 28 February ends the month.
        QTest::addRow("month, end of February restarts, %s", how)
            << QDate(2026, 2, 28) << AccumulationMode::Mes << weighted << 28.0 << 0.0;
        // In 2028 February goes on to the 29th, so the month keeps its 28 days.
        QTest::addRow("month, 28 to 29 February leap year, %s", how)
            << QDate(2028, 2, 28) << AccumulationMode::Mes << weighted << 28.0 << 28.0;
        // Year mode: every midnight inside the year, month ends included, without a jump.
        QTest::addRow("year, 9 to 10 March, %s", how)
            << QDate(2026, 3, 9) << AccumulationMode::Ano << weighted << 68.0 << 68.0;
        // 31 January closes 31 days, and 1 February goes on from them.
        QTest::addRow("year, 31 January to 1 February, %s", how)
            << QDate(2026, 1, 31) << AccumulationMode::Ano << weighted << 31.0 << 31.0;
        // 31 + 28 + 31 = 90.
        QTest::addRow("year, 31 March to 1 April, %s", how)
            << QDate(2026, 3, 31) << AccumulationMode::Ano << weighted << 90.0 << 90.0;
        // 31 + 29 = 60 in the leap year.
        QTest::addRow("year, 29 February to 1 March leap year, %s", how)
            << QDate(2028, 2, 29) << AccumulationMode::Ano << weighted << 60.0 << 60.0;
        // 2026 has 365 days; 1 January restarts at zero.
        QTest::addRow("year, New Year restarts, %s", how)
            << QDate(2026, 12, 31) << AccumulationMode::Ano << weighted << 365.0 << 0.0;
        // 2028 has 366.
        QTest::addRow("year, New Year after leap year, %s", how)
            << QDate(2028, 12, 31) << AccumulationMode::Ano << weighted << 366.0 << 0.0;
    }
}

void TestRecount::midnightsInMonthAndYear()
{
    QFETCH(QDate, lastDay);
    QFETCH(AccumulationMode, mode);
    QFETCH(bool, useDistribution);
    QFETCH(double, beforeMidnight);
    QFETCH(double, afterMidnight);

    const double rate = 31.23;
    auto count = [&](const QDateTime &now) {
        RecountInput in = input(rate, now, mode);
        if (useDistribution)
            in = withTable(in, table({10, 20, 40, 30}));
        return double(::recount(in, kPoint).count);
    };
    const double before = count(QDateTime(lastDay, QTime(23, 59, 59, 999)));
    const double after = count(QDateTime(lastDay.addDays(1), QTime(0, 0)));
    // A slack of 1e-3 covers the one millisecond short of midnight, under 5e-7 of a count at this
    // rate either way.
    QVERIFY2(near(before, rate * beforeMidnight, 1e-3), describe(before, rate * beforeMidnight));
    // Midnight itself holds only whole days, so no slack is needed.
    QVERIFY2(near(after, rate * afterMidnight), describe(after, rate * afterMidnight));
}

// Columns hora and percentual are the expected hourly text and share text.
void TestRecount::hourlyFigures_data()
{
    QTest::addColumn<bool>("useDistribution");
    QTest::addColumn<HourlyTable>("hourly");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("hora");
    QTest::addColumn<QString>("percentual");

    const HourlyTable four = table({10, 20, 40, 30});
    // Per hour: 24 * 40 / 6 / 100 = 1.60 (not the interval's 9.60).
    QTest::newRow("4 intervals, 13:00, point")
        << true << four << 24.0 << QTime(13, 0) << kPoint << "1.60"
        << "40.0%";
    // The same figures with a comma; the share is the hour's interval, 40 %, with one decimal.
    QTest::newRow("4 intervals, 13:00, comma")
        << true << four << 24.0 << QTime(13, 0) << kComma << "1,60"
        << "40,0%";
    // 02:59 still lies in the first interval: 24 × 10 / 6 / 100 = 0.40 and 10 %.
    QTest::newRow("4 intervals, 02:59") << true << four << 24.0 << QTime(2, 59) << kPoint << "0.40"
                                        << "10.0%";
    // 23:59 lies in the last: 24 × 30 / 6 / 100 = 1.20 and 30 %.
    QTest::newRow("4 intervals, 23:59") << true << four << 24.0 << QTime(23, 59) << kPoint << "1.20"
                                        << "30.0%";
    // Twelve equal intervals of 100 / 12 ≈ 8.33 % each give one an hour at 24 a day.
    QTest::newRow("12 equal") << true << equalTable(12) << 24.0 << QTime(10, 0) << kComma << "1,00"
                              << "8,33%";
    // One interval: 24 / 24 = 1.00 an hour, and a share of 100 / 24 ≈ 4.17 %.
    QTest::newRow("one interval") << true << equalTable(1) << 24.0 << QTime(5, 0) << kPoint
                                  << "1.00"
                                  << "4.17%";
    // 18:00 lies in the 70 % half: 31.23 × 70 / 12 / 100 = 1.82175, shown as 1.822.
    QTest::newRow("2 intervals, 31.23")
        << true << table({30, 70}) << 31.23 << QTime(18, 0) << kPoint << "1.822"
        << "70.0%";
    // Without distribution the table is ignored: 31.23 / 24 = 1.30125, shown as 1.301, and the
    // share reads Indef.
    QTest::newRow("no distribution, point")
        << false << four << 31.23 << QTime(13, 0) << kPoint << "1.301"
        << "Indef";
    // An empty table will do when the distribution is off; 0.30 / 24 = 0.0125 shows as 0,013.
    QTest::newRow("no distribution, comma")
        << false << HourlyTable{} << 0.30 << QTime(13, 0) << kComma << "0,013"
        << "Indef";
}

void TestRecount::hourlyFigures()
{
    QFETCH(bool, useDistribution);
    QFETCH(HourlyTable, hourly);
    QFETCH(double, rate);
    QFETCH(QTime, time);
    QFETCH(QLocale, locale);
    QFETCH(QString, hora);
    QFETCH(QString, percentual);

    RecountInput in = input(rate, QDateTime(QDate(2026, 3, 10), time));
    // The fields are set by hand so a table can go along with the distribution off, which
    // withTable cannot do.
    in.useDistribution = useDistribution;
    in.hourly = hourly;
    const RecountResult out = ::recount(in, locale);
    QCOMPARE(out.hourlyText, hora);
    QCOMPARE(out.hourShareText, percentual);
    // The chart is cleared exactly when no distribution is used.
    QCOMPARE(out.clearChart, !useDistribution);
}

void TestRecount::negativeRateKeepsLayout()
{
    // No input of the program makes a negative rate; should one come, the odometer's
    // ten characters still hold.
    const RecountResult out = ::recount(input(-5.0, at(2026, 3, 10, 12, 0, 0)), kComma);
    // A negative count is not treated as over capacity.
    QVERIFY(!out.overCapacity);
    QCOMPARE(out.wheelsText.size(), 10);
    // Each wheel still shows a single digit.
    for (int digit : out.digits)
        QVERIFY(digit >= 0 && digit <= 9);
}

// Runs the tests under a core application; no GUI is needed.
QTEST_GUILESS_MAIN(TestRecount)
#include "tst_recount.moc"
