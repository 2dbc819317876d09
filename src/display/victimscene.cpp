/*
 * Places the angel, car and police-car images on a stage widget and drives each with its own
 * timer, keeping every position in twips and turning it into pixels at the present scale on each
 * move. moveScene is the one path that places a moving image: it updates that image's twips
 * rectangle and renders the picture again only when the pixel size changed. setScale places and
 * renders everything again. The police car alternates between the pictures of two hidden boxes and
 * runs inside a lane widget that an event filter keeps as wide as the stage.
 */
#include "display/victimscene.h"

#include "display/picturebox.h"
#include "display/svgpicture.h"
#include "timers/timers.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

PictureBox *image(QWidget *stage, const QString &name)
{
    auto *box = new PictureBox(stage);
    box->setObjectName(name);
    return box;
}

} // namespace

VictimScene::VictimScene(QWidget *stage) : QObject(stage), m_stage(stage)
{
    setObjectName(QStringLiteral("VictimScene"));
    m_angelImage = image(stage, QStringLiteral("anjo"));
    m_carImage = image(stage, QStringLiteral("auto"));
    m_policeCarLane = new QWidget(stage);
    m_policeCarLane->setObjectName(QStringLiteral("PolcarLane"));
    // The police car is a child of the lane; the lane sits at the stage's top left, so its pixel
    // position is the same as on the stage.
    m_policeCarImage = image(m_policeCarLane, QStringLiteral("Polcar"));
    // The moving images fly over everything and never take the mouse.
    for (QWidget *moving : {static_cast<QWidget *>(m_angelImage),
                            static_cast<QWidget *>(m_carImage), m_policeCarLane})
        moving->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The filter fits the lane again on each resize of the stage.
    stage->installEventFilter(this);
    // Never shown: they only hold the police car's two frames.
    m_policeCarFrame1 = image(stage, QStringLiteral("Pol1"));
    m_policeCarFrame2 = image(stage, QStringLiteral("Pol2"));
    // Only the sizes of these twips geometries are used, to render the two frames in setScale.
    m_twips.place(m_policeCarFrame1, 9240, 1800, 1500, 1005);
    m_twips.place(m_policeCarFrame2, 9120, 2400, 1500, 1005);
    m_policeCarFrame1->hide();
    m_policeCarFrame2->hide();

    m_angelTimer = namedTimer(this, QStringLiteral("relogAnjo"), 50);
    m_carTimer = namedTimer(this, QStringLiteral("RelogAuto"), 10);
    m_policeCarTimer = namedTimer(this, QStringLiteral("RelogPolcar"), 20);
    connect(m_angelTimer, &QTimer::timeout, this, &VictimScene::stepAngel);
    connect(m_carTimer, &QTimer::timeout, this, &VictimScene::stepCar);
    connect(m_policeCarTimer, &QTimer::timeout, this, &VictimScene::stepPoliceCar);

    // The first placement and the first rendering of every picture happen here.
    setScale(1.0);
}

VictimScene::~VictimScene() = default;

QPixmap VictimScene::render(const QString &name, QSize twips) const
{
    return svgPicture(QStringLiteral(":/pictures/%1.svg").arg(name), m_twips.px(twips),
                      m_stage->devicePixelRatioF());
}

void VictimScene::setScale(double factor)
{
    m_twips.setFactor(factor);
    m_twips.apply();
    // The lane is fitted before the police car moves, since the car is placed inside it.
    fitPoliceCarLane();
    moveScene(m_angelImage, m_angel.x(), m_angel.y());
    moveScene(m_carImage, m_car.x(), m_car.y());
    moveScene(m_policeCarImage, m_policeCar.x(), m_policeCar.y());
    m_angelImage->setPicture(render(QStringLiteral("anjo"), m_angel.size()));
    m_carImage->setPicture(render(QStringLiteral("auto"), m_car.size()));
    m_policeCarFrame1->setPicture(
        render(QStringLiteral("pol1"), m_twips.geometry(m_policeCarFrame1).size()));
    m_policeCarFrame2->setPicture(
        render(QStringLiteral("pol2"), m_twips.geometry(m_policeCarFrame2).size()));
    // The police car has no picture until its first run; then it keeps the frame it shows.
    if (!m_policeCarImage->picture().isNull())
        m_policeCarImage->setPicture(m_policeCarFrameShown == 1 ? m_policeCarFrame1->picture()
                                                                : m_policeCarFrame2->picture());
}

void VictimScene::raise()
{
    m_angelImage->raise();
    m_carImage->raise();
    m_policeCarLane->raise();
}

// The lane spans the stage's width, from its top down to the police car's ground line; at
// the stage's top left, the car's place in the lane is its place on the stage.
void VictimScene::fitPoliceCarLane()
{
    m_policeCarLane->setGeometry(0, 0, m_stage->width(),
                                 m_twips.px(m_policeCar.top() + kPoliceCarDrawnHeight));
}

bool VictimScene::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_stage && event->type() == QEvent::Resize)
        fitPoliceCarLane();
    // The event is never swallowed: the stage still handles its resize.
    return QObject::eventFilter(watched, event);
}

int VictimScene::windowWidthTwips() const
{
    // The frame geometry includes the window's frame, so the bounds are the outer size.
    return m_twips.twips(m_stage->window()->frameGeometry().width());
}

int VictimScene::windowHeightTwips() const
{
    return m_twips.twips(m_stage->window()->frameGeometry().height());
}

void VictimScene::start(OdometerFrame::Animation animation)
{
    switch (animation) {
    case OdometerFrame::Animation::Angel:
        enable(m_angelTimer);
        break;
    case OdometerFrame::Animation::Car:
        enable(m_carTimer);
        break;
    case OdometerFrame::Animation::PoliceCar:
        enable(m_policeCarTimer);
        break;
    // None starts no timer.
    case OdometerFrame::Animation::None:
        break;
    }
}

void VictimScene::pause()
{
    m_policeCarTimer->stop();
    m_angelTimer->stop();
    m_carTimer->stop();
    // Parks the angel below the window: at factor 1 a 600-pixel-high window is 9000 twips, so its
    // top goes to 2085 + 9000 = 11085.
    moveScene(m_angelImage, m_angel.x(), m_angel.height() + windowHeightTwips());
    m_carImage->hide();
    // Each car moves one more step while hidden, as a tick would.
    moveScene(m_carImage, m_car.x() + 30, m_car.y() + 10);
    m_policeCarImage->hide();
    moveScene(m_policeCarImage, m_policeCar.x() - 30, m_policeCar.y());
}

QRect &VictimScene::model(const PictureBox *image)
{
    // Any image other than the angel and the car maps to the police car's rectangle.
    return image == m_angelImage ? m_angel : image == m_carImage ? m_car : m_policeCar;
}

// Positions are kept in twips; the image is drawn at the present scale, its picture rendered
// again when the scale changed its size.
void VictimScene::moveScene(PictureBox *image, int left, int top)
{
    QRect &twips = model(image);
    twips.moveTo(left, top);
    const QSize size = m_twips.px(twips.size());
    // Compared before setGeometry, while the box still has its old size.
    const bool resized = image->size() != size;
    image->setGeometry(m_twips.px(left), m_twips.px(top), size.width(), size.height());
    if (!resized)
        return;
    if (image == m_angelImage)
        image->setPicture(render(QStringLiteral("anjo"), twips.size()));
    else if (image == m_carImage)
        image->setPicture(render(QStringLiteral("auto"), twips.size()));
    else if (!image->picture().isNull())
        image->setPicture(
            render(m_policeCarFrameShown == 1 ? QStringLiteral("pol1") : QStringLiteral("pol2"),
                   twips.size()));
}

void VictimScene::stepAngel()
{
    moveScene(m_angelImage, m_angel.x(), m_angel.y() - 100);
    // Rises 100 twips per 50 ms tick; from a top of 6000 it passes -1000 after 71 ticks, then
    // parks below the window and stops.
    if (m_angel.y() < -1000) {
        moveScene(m_angelImage, m_angel.x(), m_angel.height() + windowHeightTwips());
        m_angelTimer->stop();
    }
}

// The moving images are drawn once the tick is over, never half-moved, so they are only
// shown again (after a pause hid them), not hidden for each move.
void VictimScene::stepCar()
{
    moveScene(m_carImage, m_car.x() + 30, m_car.y() + 10);
    m_carImage->show();
    // Moves 30 right and 10 down per 10 ms tick; past the window's width plus 400 twips it returns
    // to (1760, 840) and stops.
    if (m_car.x() > windowWidthTwips() + 400) {
        moveScene(m_carImage, 1760, 840);
        m_carTimer->stop();
    }
}

void VictimScene::stepPoliceCar()
{
    moveScene(m_policeCarImage, m_policeCar.x() - 30, m_policeCar.y());
    m_policeCarImage->show();
    // Frame 0 shows the first picture and 1 the second, so they alternate on every tick.
    if (m_policeCarFrameShown == 0) {
        m_policeCarFrameShown = 1;
        m_policeCarImage->setPicture(m_policeCarFrame1->picture());
    } else if (m_policeCarFrameShown == 1) {
        m_policeCarFrameShown = 0;
        m_policeCarImage->setPicture(m_policeCarFrame2->picture());
    }
    // Moves 30 twips left per 20 ms tick; from 8760 it passes 2740 after 201 ticks, then parks 600
    // twips right of the window's width and stops.
    if (m_policeCar.x() < 2740) {
        moveScene(m_policeCarImage, windowWidthTwips() + 600, m_policeCar.y());
        m_policeCarTimer->stop();
    }
}
