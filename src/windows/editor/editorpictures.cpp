/*
 * Paints the pattern editor's four button faces into transparent pixmaps. editorButtonPicture
 * sizes a pixmap for the device pixel ratio, scales a painter so that a 64 by 64 grid fills it,
 * and picks one of the draw helpers by index.
 */
#include "windows/editor/editorpictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A three-point stroke with round caps and joins, drawn as one path.
void drawCheck(QPainter &p)
{
    p.setPen(QPen(QColor(20, 130, 40), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(14, 34);
    tick.lineTo(27, 47);
    tick.lineTo(50, 17);
    p.drawPath(tick);
}

// A framed rounded box with two crossed strokes inside it.
void drawClear(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(240, 240, 240));
    p.drawRoundedRect(QRectF(12, 10, 40, 44), 4, 4);
    p.setPen(QPen(QColor(190, 30, 30), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 22), QPointF(42, 42));
    p.drawLine(QPointF(42, 22), QPointF(22, 42));
}

void drawSave(QPainter &p)
{
    p.setPen(QPen(QColor(20, 40, 90), 2));
    p.setBrush(QColor(40, 80, 160));
    p.drawRoundedRect(QRectF(10, 10, 44, 44), 4, 4);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(18, 12, 28, 16));
    p.setBrush(QColor(20, 40, 90));
    p.drawRect(QRectF(36, 14, 6, 11));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(17, 36, 30, 16));
}

void drawHandOver(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 120, 0));
    QPainterPath arrow;
    arrow.moveTo(10, 24);
    arrow.lineTo(34, 24);
    arrow.lineTo(34, 12);
    arrow.lineTo(56, 32);
    arrow.lineTo(34, 52);
    arrow.lineTo(34, 40);
    arrow.lineTo(10, 40);
    // Closed into a seven-point shape; with no pen it is filled only.
    arrow.closeSubpath();
    p.drawPath(arrow);
}

} // namespace

QPixmap editorButtonPicture(int index, QSize size, qreal devicePixelRatio)
{
    // Device pixels are the logical size times the ratio: 48 by 48 at 2.0 makes 96 by 96, while
    // the painter still works in 48-unit logical coordinates, scaled by 0.75 from the grid.
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 64 x 64 grid.
    painter.scale(size.width() / 64.0, size.height() / 64.0);
    switch (index) {
    case 0:
        drawCheck(painter);
        break;
    case 1:
        drawClear(painter);
        break;
    case 2:
        drawSave(painter);
        break;
    // Any other index, negative or above 2, draws the hand-over arrow.
    default:
        drawHandOver(painter);
        break;
    }
    return picture;
}
