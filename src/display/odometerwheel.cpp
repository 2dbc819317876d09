#include "display/odometerwheel.h"

#include <QImage>
#include <QPainter>

namespace {

// A turning drum shows its ten digits and a few spinning frames, at rest or dropped by a
// jolt; past this many the pictures are made anew (a new scale makes new faces).
constexpr qsizetype kMostKept = 48;

} // namespace

OdometerWheel::OdometerWheel(QWidget *housing) : PictureBox(housing)
{
    // Every face is an opaque picture: nothing behind a drum needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OdometerWheel::setFrameParts(const QList<PictureBox *> &parts)
{
    m_frameParts = parts;
    frameChanged();
}

void OdometerWheel::frameChanged()
{
    m_composed.clear();
    update();
}

void OdometerWheel::setKeepsComposedFaces(bool keeps)
{
    m_keepsComposed = keeps;
    m_composed.clear();
}

// The face, then each piece where it stands in the housing, so a drum dropped by a jolt
// slides under a frame that stays put.
void OdometerWheel::paintFaceAndFrame(QPainter &painter) const
{
    const QPixmap &face = picture();
    if (face.deviceIndependentSize() == QSizeF(size())) {
        painter.drawPixmap(QPoint(0, 0), face);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), face);
    }
    for (const PictureBox *part : std::as_const(m_frameParts)) {
        if (part->picture().isNull() || !part->geometry().intersects(geometry()))
            continue;
        const QPoint at = part->pos() - pos();
        if (part->picture().deviceIndependentSize() == QSizeF(part->size()))
            painter.drawPixmap(at, part->picture());
        else
            painter.drawPixmap(QRect(at, part->size()), part->picture());
    }
}

QPixmap OdometerWheel::composed()
{
    const std::pair<qint64, int> key{picture().cacheKey(), y()};
    const auto found = m_composed.constFind(key);
    if (found != m_composed.constEnd())
        return *found;
    if (m_composed.size() >= kMostKept)
        m_composed.clear();

    const qreal ratio = picture().devicePixelRatio();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        paintFaceAndFrame(painter);
    }
    const QPixmap picture = QPixmap::fromImage(std::move(image));
    m_composed.insert(key, picture);
    return picture;
}

void OdometerWheel::paintEvent(QPaintEvent *event)
{
    if (picture().isNull()) {
        PictureBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (m_keepsComposed)
        painter.drawPixmap(QPoint(0, 0), composed());
    else
        paintFaceAndFrame(painter);
}
