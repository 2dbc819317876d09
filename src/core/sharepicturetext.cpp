/*
 * Builds the texts around a shared picture of the count. It reads the size typed for the picture,
 * picks an image format from the file's suffix, names a default file after the minute it is made,
 * and composes the date, program and source texts of the caption. pictureSourcesText joins the
 * distinct sources into one line. numberedSources instead numbers each distinct source and gives
 * every counter a note that points at that number.
 */
#include "core/sharepicturetext.h"

#include <QRegularExpression>

std::optional<QSize> parsePictureSize(QStringView text)
{
    // At most five digits a side: anything longer is out of range anyway, and no overflow.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    // The pattern is anchored at both ends, so surrounding blanks fail it. Because each side has
    // at most five digits, toInt cannot overflow: "99999x1080" matches and is then refused by
    // range.
    const QRegularExpressionMatch match = pattern.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.capturedView(1).toInt();
    const int height = match.capturedView(2).toInt();
    const auto inRange = [](int side) {
        return side >= kMinPictureSide && side <= kMaxPictureSide;
    };
    // "300x200" is refused; "320x7680" is the smallest width with the largest height.
    if (!inRange(width) || !inRange(height))
        return std::nullopt;
    return QSize(width, height);
}

std::optional<QByteArray> pictureFormatFor(QStringView fileName)
{
    // Only the suffix is checked: "foto.PNG" gives PNG, and "foto.gif" gives nothing.
    if (fileName.endsWith(u".png", Qt::CaseInsensitive))
        return QByteArrayLiteral("PNG");
    if (fileName.endsWith(u".jpg", Qt::CaseInsensitive) ||
        fileName.endsWith(u".jpeg", Qt::CaseInsensitive))
        return QByteArrayLiteral("JPEG");
    return std::nullopt;
}

QString defaultPictureFileName(const QDateTime &at)
{
    // The name goes down to the minute, so two pictures made in the same minute get the same
    // default name.
    return QStringLiteral("quorvel-%1.png").arg(at.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
}

QString pictureDateText(const QDateTime &at, const QString &zoneName)
{
    const QString when = QStringLiteral("em %1 às %2")
                             .arg(at.date().toString(QStringLiteral("dd/MM/yyyy")),
                                  at.time().toString(QStringLiteral("HH:mm")));
    // With no zone name, the text ends at the time, with no trailing comma.
    return zoneName.isEmpty() ? when : when + QStringLiteral(", ") + zoneName;
}

QString pictureProgramText()
{
    return QStringLiteral("Quorvel Counter");
}

QString pictureSourcesText(const QStringList &sources)
{
    QStringList lines;
    for (const QString &source : sources) {
        const QString line = source.trimmed();
        // Lines are compared after trimming, and they keep the order in which they first appear.
        if (!line.isEmpty() && !lines.contains(line))
            lines.append(line);
    }
    return lines.join(QStringLiteral("  ·  "));
}

NumberedSources numberedSources(const QStringList &perCounter)
{
    NumberedSources numbered;
    QStringList distinct;
    for (const QString &source : perCounter) {
        const QString line = source.trimmed();
        // An empty note keeps notes aligned with perCounter, one entry per counter.
        if (line.isEmpty()) {
            numbered.notes.append(QString());
            continue;
        }
        // The match is on the whole trimmed line, "Fonte: " included, so "Fonte: A" and "A" are
        // two sources even though both are captioned "A".
        qsizetype index = distinct.indexOf(line);
        if (index < 0) {
            index = distinct.size();
            distinct.append(line);
            // "Fonte: " is said by the panel's note; the caption names the source itself.
            const QString named = line.startsWith(QLatin1String("Fonte: "))
                                      ? line.mid(int(QLatin1String("Fonte: ").size()))
                                      : line;
            numbered.captionLines.append(QStringLiteral("(%1) %2").arg(index + 1).arg(named));
        }
        // ["Fonte: A", "", "Fonte: A", "B"] gives the captions "(1) A" and "(2) B" and the notes
        // "Fonte (1)", "", "Fonte (1)", "Fonte (2)".
        numbered.notes.append(QStringLiteral("Fonte (%1)").arg(index + 1));
    }
    return numbered;
}
