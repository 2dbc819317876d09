#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// How a text is fitted to its box: the pixel sizes tried, largest first, down to the smallest,
// and how the text is laid out in the box.
struct TextFitting
{
    // From one size to the next: one pixel, or a tenth of the size (for large type, where a
    // pixel at a time would measure the text a hundred times).
    enum class Step { Pixel, Tenth };

    int largest = 12;
    int smallest = 6;
    bool wraps = true;
    Step step = Step::Pixel;
    // The alignment the text is drawn with: a centred line rounds to whole pixels on both sides.
    Qt::Alignment alignment = Qt::AlignCenter;
};

// Whether the text, in this font, fits the box: on lines broken at words when it wraps, else on
// one line.
bool textFits(const QFont &font, const QString &text, const QSize &box, const TextFitting &fitting);

// The largest type that fits the box: the first pixel size tried at which the text fits, or the
// smallest when none does (the caller may shorten the text then).
int fittingPixelSize(QFont font, const QString &text, const QSize &box, const TextFitting &fitting);
