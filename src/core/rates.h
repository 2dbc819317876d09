#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// The figures of a count's rate as the fields show them: a day, an hour and a year.
struct RateFigures
{
    double daily = 0;   // the rate the count runs at
    QString dailyText;  // "###0.00"
    QString hourlyText; // the daily rate / 24, "##0.00#"
    QString yearlyText; // "###0.0"
};

// The largest monthly figure whose count of one day fits the odometer (99999 a day): a larger
// one would pass the odometer's capacity before the day is out, in any mode.
inline constexpr int kMaxMonthlyFigure = 2999970;

// A monthly figure given as text outside the window (command line, an incidence entry): the
// digits 0 to 9 only, blanks around it allowed, at most kMaxMonthlyFigure; nothing otherwise.
std::optional<int> wholeMonthlyFigure(QStringView text);

// A monthly figure as an incidence file gives it: digits with at most two decimals after one
// comma or point ("937", "9,25", "3677.25"), blanks around it allowed, at most
// kMaxMonthlyFigure; nothing otherwise (a sign, a third decimal, "1.234,5"). A yearly count
// divided by 12 is kept to the hundredth, so that 10 a year is not counted as 12.
std::optional<double> decimalMonthlyFigure(QStringView text);

// A monthly figure in Brazilian form, with its decimals only when it has some and no group
// separator: "9,25", "3677,3", "937". The form every window shows an entry's figure in.
QString monthlyFigureText(double monthly);

// Daily rate: the monthly number / 30, truncated (not rounded) to hundredths, as the daily
// field shows it ("###0.00") and the count runs at. Its 24th part is the hourly average.
double dailyRate(double monthly);

// The figures of a monthly figure typed by hand or given without its year (30 days a month,
// 365 a year, 24 hours a day): the daily rate truncated, the hourly average from the daily
// text read back, the yearly figure as the monthly / 30 × 365, not truncated.
RateFigures deriveRates(double monthly, const QLocale &locale = QLocale());

// ---- A published yearly figure ---------------------------------------------------------------
// An entry that comes from a yearly publication is counted from the year's figure itself, so
// that the year mode meets it on the year's last second: the daily rate is the figure / the
// days of the calendar year being counted (365 or 366), not truncated.

// The largest yearly figure: twelve times the largest monthly one, so that a day of it fits
// the odometer in any year.
inline constexpr double kMaxYearlyFigure = 12.0 * kMaxMonthlyFigure;

// A yearly figure as the sources file writes it: digits with decimals after one comma or point
// ("6036", "10", "12,5"), blanks around allowed, above 0 and at most kMaxYearlyFigure; nothing
// otherwise (a sign, an exponent, "1.234,5", 0).
std::optional<double> publishedYearlyFigure(QStringView text);

// 366 in a leap year, 365 otherwise.
int daysInYear(int year);

// The daily rate of a yearly figure in the calendar year `year`.
double yearlyDailyRate(double yearly, int year);

// The rate a count runs at on `day`: from the yearly figure when there is one, otherwise from
// the monthly figure by the typed rule (dailyRate above).
double countedDailyRate(double monthly, std::optional<double> yearly, const QDate &day);

// The figures of a yearly figure counted in the calendar year `year`: the daily rate and its
// 24th part, and the yearly figure itself.
RateFigures deriveYearlyRates(double yearly, int year, const QLocale &locale = QLocale());
