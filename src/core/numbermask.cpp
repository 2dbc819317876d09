/*
 * Converts between doubles and text without relying on the standard formatters' binary rounding.
 * formatMask and odometerDigits both take the value's decimal digits at 15 significant digits from
 * decimalDigits, round half up on those digit strings with incrementLastPlace, and only then trim
 * or pad them. The reading helpers parse either locale text or point-only text, and
 * roundTo15Digits applies the same 15-digit cut to a double. No function keeps state between
 * calls.
 */
#include "core/numbermask.h"

#include <cmath>

namespace {

// Built by parseMask from a mask's text: '0's before the point set the minimum integer digits,
// '0's after it the decimals always written, and '0's plus '#'s after it the most decimals
// written. Every other character is ignored.
struct MaskShape
{
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool hasPoint = false;
};

MaskShape parseMask(QStringView mask)
{
    MaskShape shape;
    const qsizetype point = mask.indexOf(u'.');
    const QStringView integerPart = point < 0 ? mask : mask.left(point);
    shape.minIntegerDigits = int(integerPart.count(u'0'));
    if (point >= 0) {
        shape.hasPoint = true;
        const QStringView fraction = mask.mid(point + 1);
        shape.minDecimals = int(fraction.count(u'0'));
        // Example: "##0.00#" gives minIntegerDigits 1, minDecimals 2 and maxDecimals 3.
        shape.maxDecimals = int(fraction.count(u'0') + fraction.count(u'#'));
    }
    return shape;
}

// Decimal digits of |value| at 15 significant digits, split at the decimal point.
void decimalDigits(double magnitude, QString &integerDigits, QString &fractionDigits)
{
    // Example: 189.99999999999997 becomes "1.90000000000000e+02", so the integer digits are "190"
    // and the fraction is all zeros. 0.0125 has exponent -2, so one '0' goes before the mantissa
    // and the fraction is "0125…".
    const QString scientific = QString::number(magnitude, 'e', 14); // d.dddddddddddddde±XX
    const qsizetype e = scientific.indexOf(u'e');
    QString mantissa = scientific.left(e);
    mantissa.remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    if (exponent >= 0) {
        // When the exponent reaches past the 15 mantissa digits (1e20), zeros are added so the
        // integer part has exponent + 1 digits.
        if (mantissa.size() <= exponent + 1)
            mantissa += QString(exponent + 1 - mantissa.size(), u'0');
        integerDigits = mantissa.left(exponent + 1);
        fractionDigits = mantissa.mid(exponent + 1);
    } else {
        integerDigits = QStringLiteral("0");
        fractionDigits = QString(-exponent - 1, u'0') + mantissa;
    }
}

// Adds one unit at the last place of integer.fraction, carrying leftwards.
void incrementLastPlace(QString &integerDigits, QString &fractionDigits)
{
    // Example: "9" and "99" become "10" and "00". A carry out of all-9 integer digits prepends a
    // 1, so "99" becomes "100".
    for (qsizetype i = fractionDigits.size() - 1; i >= 0; --i) {
        if (fractionDigits[i] == u'9') {
            fractionDigits[i] = u'0';
        } else {
            fractionDigits[i] = QChar(fractionDigits[i].unicode() + 1);
            return;
        }
    }
    for (qsizetype i = integerDigits.size() - 1; i >= 0; --i) {
        if (integerDigits[i] == u'9') {
            integerDigits[i] = u'0';
        } else {
            integerDigits[i] = QChar(integerDigits[i].unicode() + 1);
            return;
        }
    }
    integerDigits.prepend(u'1');
}

bool allZero(const QString &digits)
{
    for (QChar c : digits) {
        if (c != u'0')
            return false;
    }
    return true;
}

} // namespace

std::array<int, 9> odometerDigits(double value)
{
    if (!std::isfinite(value) || value < 0)
        value = 0.0;
    QString integerDigits;
    QString fractionDigits;
    decimalDigits(value, integerDigits, fractionDigits);
    // The fifth decimal is read before the fraction is cut to four places. Example: 12.34565 gives
    // the fraction "3457".
    const bool roundUp = fractionDigits.size() > 4 && fractionDigits[4] >= u'5';
    fractionDigits = fractionDigits.left(4).leftJustified(4, u'0');
    if (roundUp)
        incrementLastPlace(integerDigits, fractionDigits);
    // Only the last five integer digits are kept, so 123456.7 shows 23456 on the wheels. Shorter
    // parts are padded with zeros on the left.
    integerDigits = integerDigits.right(5).rightJustified(5, u'0');
    std::array<int, 9> digits{};
    for (int i = 0; i < 5; ++i)
        digits[i] = integerDigits[i].digitValue();
    for (int i = 0; i < 4; ++i)
        digits[5 + i] = fractionDigits[i].digitValue();
    return digits;
}

QString formatMask(double value, QStringView mask, const QLocale &locale)
{
    if (!std::isfinite(value))
        value = 0.0;
    const MaskShape shape = parseMask(mask);

    QString integerDigits;
    QString fractionDigits;
    decimalDigits(std::fabs(value), integerDigits, fractionDigits);

    // Round half away from zero at the mask's last place.
    const bool roundUp =
        fractionDigits.size() > shape.maxDecimals && fractionDigits[shape.maxDecimals] >= u'5';
    fractionDigits.truncate(shape.maxDecimals);
    if (fractionDigits.size() < shape.maxDecimals)
        fractionDigits += QString(shape.maxDecimals - fractionDigits.size(), u'0');
    if (roundUp)
        incrementLastPlace(integerDigits, fractionDigits);

    while (fractionDigits.size() > shape.minDecimals && fractionDigits.endsWith(u'0'))
        fractionDigits.chop(1);
    while (integerDigits.size() > 1 && integerDigits.startsWith(u'0'))
        integerDigits.remove(0, 1);
    // With no '0' before the mask's point, a zero integer part is dropped entirely. Example: 0.5
    // with "#.##" reads ",5" in Portuguese.
    if (integerDigits == u"0" && shape.minIntegerDigits == 0)
        integerDigits.clear();
    if (integerDigits.size() < shape.minIntegerDigits)
        integerDigits.prepend(QString(shape.minIntegerDigits - integerDigits.size(), u'0'));

    QString text;
    // The sign is written only when a nonzero digit survives rounding. Example: -0.0001 with
    // "0.00" reads "0.00", not "-0.00".
    if (value < 0 && !(allZero(integerDigits) && allZero(fractionDigits)))
        text += locale.negativeSign();
    text += integerDigits;
    if (shape.hasPoint && !fractionDigits.isEmpty())
        text += locale.decimalPoint() + fractionDigits;
    return text;
}

QString formatGeneral(float value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // The float is widened to double and written with 7 significant digits.
    return plain.toString(double(value), 'g', 7);
}

QString formatPanelNumber(double value)
{
    const QString number = QString::number(value, 'g', 7);
    return value < 0 ? number : u' ' + number;
}

std::optional<double> readNumber(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    // Blank text and non-finite results both give nullopt, never 0.
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double readLeadingPointNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool digits = false;
    // isDigit also accepts digits of other scripts, so the code point is limited to ASCII.
    // Examples: "  -3.5kg" reads -3.5, "3,5" reads 3, and a lone sign or point reads 0.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    // The C locale keeps the point as the decimal separator whatever the user's locale.
    return QLocale::c().toDouble(text.mid(start, i - start));
}

double roundTo15Digits(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    // Zero and non-finite values are returned unchanged. Example: 189.99999999999997 comes back as
    // 190.
    return QString::number(value, 'e', 14).toDouble();
}

bool isDigitsOnly(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        // Only ASCII '0' to '9' pass.
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}
