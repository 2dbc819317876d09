#pragma once

#include "display/picturebox.h"

#include <QHash>
#include <QList>

// One drum of the odometer, with the pieces of the metal frame that lie over it drawn on its
// own face. The frame pieces stay widgets of the housing, beneath the drums, where they show
// around them; a drum that changes its face, 40 times a second for the fastest ones, is then
// the one widget drawn again, instead of the drum and every frame piece over it.
//
// Each face is drawn once with the frame over it, into an opaque picture kept for the next
// time the drum shows that face at that height: the drums turn through the same few faces.
class OdometerWheel : public PictureBox
{
    Q_OBJECT

public:
    explicit OdometerWheel(QWidget *housing);

    // The frame pieces, siblings in the same housing, drawn over the face where they cross it.
    void setFrameParts(const QList<PictureBox *> &parts);
    // The frame pieces were given new pictures.
    void frameChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap composed();

    QList<PictureBox *> m_frameParts;
    // By the face's picture and the drum's height in the housing.
    QHash<std::pair<qint64, int>, QPixmap> m_composed;
};
