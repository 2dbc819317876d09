#include "core/linebreaks.h"

#include <QRegularExpression>

namespace {

constexpr QChar kNoBreakSpace(0x00A0);

} // namespace

QString keptTogether(const QString &text)
{
    // A figure and its unit ("1 h", "26 min", "3 dias", "100 mil", "40 %"), and a unit and the
    // figure after it ("h 26").
    static const QRegularExpression figureThenUnit(
        QStringLiteral("(\\d) (?=(?:h|min|s|ms|dias?|mil|milhões|%)(?!\\w))"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression unitThenFigure(QStringLiteral("(?<!\\w)(h|min|dias?) (?=\\d)"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
    QString kept = text;
    kept.replace(figureThenUnit, QStringLiteral("\\1") + kNoBreakSpace);
    kept.replace(unitThenFigure, QStringLiteral("\\1") + kNoBreakSpace);

    // The last two words together: the last space before any trailing blanks.
    qsizetype end = kept.size();
    while (end > 0 && kept.at(end - 1).isSpace())
        --end;
    if (end > 0) {
        const qsizetype at = kept.lastIndexOf(u' ', end - 1);
        if (at > 0 && !kept.left(at).trimmed().isEmpty())
            kept[at] = kNoBreakSpace;
    }
    return kept;
}

QString plainSpaces(QString text)
{
    return text.replace(kNoBreakSpace, u' ');
}
