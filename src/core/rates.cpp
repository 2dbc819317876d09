/*
 * Reads monthly and yearly figures from text and turns them into the daily rate a count runs at,
 * along with the texts of its day, hour and year fields. A monthly figure gives its rate through
 * dailyRate, which divides by 30 and truncates to hundredths. A published yearly figure is divided
 * by the days of its calendar year, with no truncation. countedDailyRate chooses between the two
 * on whether a yearly figure exists. Each text reader trims the text, refuses anything but digits
 * and at most one separator, and checks the limit both before reading and after.
 */
#include "core/rates.h"

#include "core/numbermask.h"

#include <algorithm>
#include <cmath>

std::optional<int> wholeMonthlyFigure(QStringView text)
{
    const QStringView digits = text.trimmed();
    if (!isDigitsOnly(digits))
        return std::nullopt;
    // Leading zeros do not count against the length; anything longer than the limit's
    // digits is too large without being read.
    QStringView significant = digits;
    // "000123" becomes "123", but "0000" keeps its last "0", so toInt still reads 0.
    while (significant.size() > 1 && significant.front() == u'0')
        significant = significant.mid(1);
    // kMaxMonthlyFigure has seven digits, so eight significant digits are refused here, before
    // toInt is reached.
    if (significant.size() > 7)
        return std::nullopt;
    const int figure = significant.toInt();
    // "2999971" passes the length check but is refused here.
    if (figure > kMaxMonthlyFigure)
        return std::nullopt;
    return figure;
}

std::optional<double> decimalMonthlyFigure(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // The later of the two separators splits the text, so in "1.234,5" the whole part is "1.234",
    // which wholeMonthlyFigure refuses for its point.
    const qsizetype separator = std::max(trimmed.indexOf(u','), trimmed.indexOf(u'.'));
    const QStringView whole = separator < 0 ? trimmed : trimmed.left(separator);
    const QStringView decimals = separator < 0 ? QStringView() : trimmed.mid(separator + 1);
    // wholeMonthlyFigure accepts blanks around its text, so this size comparison is what refuses a
    // blank before the separator, as in "9 ,25".
    if (!wholeMonthlyFigure(whole) || whole.size() != whole.trimmed().size())
        return std::nullopt;
    // "9," and "9,255" are refused; "9,2" and "9,25" pass.
    if (separator >= 0 && (decimals.isEmpty() || decimals.size() > 2 || !isDigitsOnly(decimals)))
        return std::nullopt;
    // The C reading of the same digits: the double nearest to what is written.
    const QString plain =
        decimals.isEmpty() ? whole.toString() : whole.toString() + u'.' + decimals.toString();
    const double figure = QLocale::c().toDouble(plain);
    // The decimals can carry a figure past the limit even when the whole part is within it:
    // "2999970,5" is refused here.
    if (figure > kMaxMonthlyFigure)
        return std::nullopt;
    return figure;
}

QString monthlyFigureText(double monthly)
{
    QLocale brazilian(QLocale::Portuguese, QLocale::Brazil);
    brazilian.setNumberOptions(QLocale::OmitGroupSeparator);
    // The shortest form that reads back as the same double: 9.25 gives "9,25" and 937 gives "937".
    return brazilian.toString(monthly, 'f', QLocale::FloatingPointShortest);
}

double dailyRate(double monthly)
{
    // Truncation on the decimal value: 57 / 30 is 1.90, though 1.9 * 100 is 189.999... in binary.
    const double hundredths = std::trunc(roundTo15Digits(monthly / 30.0 * 100.0));
    // 937 / 30 × 100 is 3123.33…, which truncates to 3123 and gives a daily rate of 31.23.
    return hundredths / 100.0;
}

RateFigures deriveRates(double monthly, const QLocale &locale)
{
    RateFigures figures;
    figures.daily = dailyRate(monthly);
    figures.dailyText = formatMask(figures.daily, u"###0.00", locale);
    figures.hourlyText = formatMask(figures.daily / 24.0, u"##0.00#", locale);
    // The yearly text is worked out from the monthly figure, not from the truncated daily rate:
    // 937 gives about 11400.17 before the mask, not 31.23 × 365.
    figures.yearlyText = formatMask(monthly / 30.0 * 100.0 / 100.0 * 365.0, u"###0.0", locale);
    return figures;
}

std::optional<double> publishedYearlyFigure(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const qsizetype separator = std::max(trimmed.indexOf(u','), trimmed.indexOf(u'.'));
    const QStringView whole = separator < 0 ? trimmed : trimmed.left(separator);
    const QStringView decimals = separator < 0 ? QStringView() : trimmed.mid(separator + 1);
    if (!isDigitsOnly(whole) || (separator >= 0 && !isDigitsOnly(decimals)))
        return std::nullopt; // also a second separator, a sign or a blank inside
    // Leading zeros aside, more whole digits than the limit has are too large unread.
    QStringView significant = whole;
    while (significant.size() > 1 && significant.front() == u'0')
        significant = significant.mid(1);
    // kMaxYearlyFigure (35999640) has eight digits, so nine significant whole digits are refused
    // unread. Unlike the monthly reader, this one sets no limit on the number of decimals.
    if (significant.size() > 8)
        return std::nullopt;
    const QString plain =
        decimals.isEmpty() ? whole.toString() : whole.toString() + u'.' + decimals.toString();
    bool ok = false;
    const double figure = QLocale::c().toDouble(plain, &ok);
    // The negated comparison refuses 0, "0,0" and a NaN alike.
    if (!ok || !(figure > 0) || figure > kMaxYearlyFigure)
        return std::nullopt;
    return figure;
}

int daysInYear(int year)
{
    const QDate first(year, 1, 1);
    // QDate has no year 0, so that year and any other invalid year count as 365 days.
    return first.isValid() ? first.daysInYear() : 365;
}

double yearlyDailyRate(double yearly, int year)
{
    // 6036 a year runs at about 16.49 a day in 2024 and about 16.54 in 2023.
    return yearly / daysInYear(year);
}

double countedDailyRate(double monthly, std::optional<double> yearly, const QDate &day)
{
    // The year comes from `day`, so a yearly figure's rate changes at the turn of the year.
    return yearly ? yearlyDailyRate(*yearly, day.year()) : dailyRate(monthly);
}

RateFigures deriveYearlyRates(double yearly, int year, const QLocale &locale)
{
    RateFigures figures;
    figures.daily = yearlyDailyRate(yearly, year);
    figures.dailyText = formatMask(figures.daily, u"###0.00", locale);
    figures.hourlyText = formatMask(figures.daily / 24.0, u"##0.00#", locale);
    figures.yearlyText = formatMask(yearly, u"###0.0", locale);
    return figures;
}
