/*
 * A label that, when its text would be wider than the contents area on one line, paints it
 * word-wrapped at the largest pixel size that still fits. The result is cached in m_fit and reused
 * while the text, area size, font and alignment stay the same. The full text is shown as a tooltip
 * when the label has none of its own.
 */
#include "display/noticelabel.h"

#include "display/textfitting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

NoticeLabel::NoticeLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

const NoticeLabel::Fit &NoticeLabel::fit() const
{
    const QRect area = contentsRect();
    // Text is checked apart from the space, so a text change in the same space can reuse the
    // previous size.
    const bool sameSpace = m_fitKnown && m_fit.area == area.size() && m_fit.font == font() &&
                           m_fit.alignment == alignment();
    if (sameSpace && m_fit.text == text())
        return m_fit;
    // The running count changes the panel's text at every recount, by a digit or two: the size
    // it was fitted in is tried first.
    const int before = sameSpace && m_fit.wraps ? QFontInfo(m_fit.fitted).pixelSize() : 0;
    m_fit = {text(), area.size(), font(), alignment(), false, font()};
    m_fitKnown = true;
    // Empty text never wraps, and text that fits on one line keeps the label's own font.
    m_fit.wraps = !text().isEmpty() && fontMetrics().horizontalAdvance(text()) > area.width();
    if (!m_fit.wraps)
        return m_fit;
    QFont &fitted = m_fit.fitted;
    const int largest = QFontInfo(fitted).pixelSize();
    const TextFitting fitting{largest, kSmallestPixelSize, true, TextFitting::Step::Pixel,
                              alignment()};
    const auto fitsAt = [&](int size) {
        fitted.setPixelSize(size);
        return textFits(fitted, text(), area.size(), fitting);
    };
    // If the earlier size still fits and one pixel more does not, it is still the largest fit, so
    // no search is needed. Example: the earlier fit was 11 px, the new text fits at 11 but not at
    // 12, so 11 is kept.
    if (before >= kSmallestPixelSize && before < largest && !fitsAt(before + 1) && fitsAt(before))
        return m_fit;
    fitted.setPixelSize(fittingPixelSize(fitted, text(), area.size(), fitting));
    return m_fit;
}

bool NoticeLabel::wraps() const
{
    return fit().wraps;
}

QFont NoticeLabel::fittedFont() const
{
    return fit().fitted;
}

// The panel takes the width its bar gives it: a long notice wraps instead of pushing the
// panels beside it out.
QSize NoticeLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

bool NoticeLabel::event(QEvent *event)
{
    // Only when no tooltip was set, so an explicit tooltip takes precedence.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !text().isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void NoticeLabel::paintEvent(QPaintEvent *event)
{
    if (!wraps()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fittedFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, text());
}
