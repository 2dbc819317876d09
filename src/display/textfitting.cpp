/*
 * Finds the largest pixel size at which a text fits a box, measuring each size by laying the text
 * out at the box's width with unbounded height and stepping down from the largest until it fits or
 * reaches the smallest.
 */
#include "display/textfitting.h"

#include <QFontMetrics>
#include <QRect>

#include <algorithm>

bool textFits(const QFont &font, const QString &text, const QSize &box, const TextFitting &fitting)
{
    // As tall as the text needs: only the width breaks the lines.
    const int flags = int(fitting.alignment) | (fitting.wraps ? Qt::TextWordWrap : 0);
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 100000), flags, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

int fittingPixelSize(QFont font, const QString &text, const QSize &box, const TextFitting &fitting)
{
    const int smallest = std::max(1, fitting.smallest);
    for (int size = std::max(fitting.largest, smallest);;) {
        font.setPixelSize(size);
        if (size == smallest || textFits(font, text, box, fitting))
            return size;
        // Tenth steps from 40 go 40, 36, 32, 28; size * 9 / 10 is always below size, so the loop
        // ends.
        const int next = fitting.step == TextFitting::Step::Tenth ? size * 9 / 10 : size - 1;
        size = std::max(smallest, next);
    }
}
