/*
 * Folds and parses the publisher's cell text: it strips footnote marks, brings headers to one
 * comparable form, parses header years and Brazilian-format numbers, and writes whole numbers back
 * in Brazilian Portuguese.
 */
#include "yearbook/yearbooktext.h"

#include <QLocale>
#include <QRegularExpression>

QString withoutFootnoteMarks(const QString &text)
{
    // Matches one or more marks at the end: a parenthesised one- or two-digit number, or a run of
    // superscript digits or asterisks, each with its leading spaces.
    static const QRegularExpression trailingMarks(QStringLiteral(
        "(\\s*(\\(\\d{1,2}\\)|[\\x{00B9}\\x{00B2}\\x{00B3}\\x{2070}-\\x{2079}*]+))+\\s*$"));
    QString simple = text.simplified();
    simple.remove(trailingMarks);
    return simple.trimmed();
}

QString comparable(const QString &text)
{
    static const QRegularExpression parenthesised(QStringLiteral("\\([^)]*\\)"));
    QString folded = text;
    folded.remove(parenthesised);
    folded.replace(QChar(0x2013), QLatin1Char('-')).replace(QChar(0x2014), QLatin1Char('-'));
    // Decomposition splits each accented letter into its base and a nonspacing mark, which the
    // loop drops: "ção" becomes "cao".
    const QString decomposed = folded.normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c.toLower());
    }
    return plain.simplified();
}

std::optional<int> headerYear(const QString &text)
{
    const QString bare = withoutFootnoteMarks(text);
    if (bare.size() != 4)
        return std::nullopt;
    bool ok = false;
    const int year = bare.toInt(&ok);
    // Only four-digit values from 1990 to 2100 count as years.
    if (!ok || year < 1990 || year > 2100)
        return std::nullopt;
    return year;
}

std::optional<double> brazilianNumber(const QString &text)
{
    static const QRegularExpression shape(
        QStringLiteral("^[-\\x{2212}]?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d+)?$"));
    QString bare = text.trimmed();
    bare.remove(QChar(0x00A0)).remove(QLatin1Char(' '));
    if (!shape.match(bare).hasMatch())
        return std::nullopt;
    // Dots are dropped as separators and the comma becomes a decimal point: "1.234,5" is read as
    // 1234.5.
    bare.replace(QChar(0x2212), QLatin1Char('-')).remove(QLatin1Char('.'));
    bare.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = bare.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString brazilianInteger(qint64 value)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value);
}
