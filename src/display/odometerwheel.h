#pragma once

#include "display/picturebox.h"

#include <QHash>
#include <QList>

class QPainter;

// One drum of the odometer, with the pieces of the metal frame that lie over it drawn on its
// own face. The frame pieces stay widgets of the housing, beneath the drums, where they show
// around them; a drum that changes its face, 40 times a second for the fastest ones, is then
// the one widget drawn again, instead of the drum and every frame piece over it.
class OdometerWheel : public PictureBox
{
    Q_OBJECT

public:
    explicit OdometerWheel(QWidget *housing);

    // The frame pieces, siblings in the same housing, drawn over the face where they cross it.
    void setFrameParts(const QList<PictureBox *> &parts);
    // The frame pieces were given new pictures.
    void frameChanged();

    // A drum that turns all the time keeps each face it shows drawn with the frame over it,
    // as an opaque picture for the next time it shows that face at that height: it turns
    // through a few faces, 40 times a second. The others draw face and frame when they change.
    void setKeepsComposedFaces(bool keeps);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintFaceAndFrame(QPainter &painter) const;
    QPixmap composed();

    QList<PictureBox *> m_frameParts;
    bool m_keepsComposed = false;
    // By the face's picture and the drum's height in the housing.
    QHash<std::pair<qint64, int>, QPixmap> m_composed;
};
