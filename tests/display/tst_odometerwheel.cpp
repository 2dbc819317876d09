// The drums carry the metal frame on their faces: the frame shows over every drum exactly as
// its own picture, stays where it is when a drum drops in a jolt, and a drum that turns is
// drawn again alone, not with the frame pieces over it.
#include "core/odometerframe.h"
#include "display/odometerbox.h"
#include "display/odometerview.h"
#include "display/picturebox.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QTest>

namespace {

class PaintCounter final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched->objectName()];
        return false;
    }
    QHash<QString, int> paints;
};

// The frame pieces of a housing that lie over a drum.
QList<PictureBox *> framePiecesOver(const QWidget *housing, const QWidget *drum)
{
    QList<PictureBox *> pieces;
    for (PictureBox *box : housing->findChildren<PictureBox *>(Qt::FindDirectChildrenOnly))
        if (box->objectName().contains(QLatin1String("Moldura")) &&
            box->geometry().intersects(drum->geometry()))
            pieces.append(box);
    return pieces;
}

// The odometer on screen, its fastest drum at a digit and drawn.
bool showWithFourthDecimal(OdometerView &view, int digit)
{
    view.resize(701, 90);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    view.setFace(OdometerFrame::FourthDecimal, OdometerFrame::Face::digit(digit));
    QApplication::processEvents();
    return true;
}

} // namespace

class TestOdometerWheel : public QObject
{
    Q_OBJECT

private slots:
    void turningDrumIsDrawnAlone()
    {
        OdometerView view;
        QVERIFY(showWithFourthDecimal(view, 3));

        PaintCounter counter;
        qApp->installEventFilter(&counter);
        for (int digit : {4, 5, 6})
            view.setFace(OdometerFrame::FourthDecimal, OdometerFrame::Face::digit(digit));
        QApplication::processEvents();
        qApp->removeEventFilter(&counter);

        QVERIFY(counter.paints.value(QStringLiteral("Picture0")) >= 1);
        for (auto it = counter.paints.cbegin(); it != counter.paints.cend(); ++it)
            QVERIFY2(!it.key().contains(QLatin1String("Moldura")) &&
                         it.key() != QLatin1String("Picture6"),
                     qPrintable(it.key() + QStringLiteral(" painted")));
    }

    void frameShowsOverTheDrumAndStaysWhenItDrops_data()
    {
        QTest::addColumn<QString>("housing");
        QTest::addColumn<QString>("drum");
        // The fastest drum keeps its faces drawn with the frame; the others draw both anew.
        QTest::newRow("fourth decimal") << "Picture6"
                                        << "Picture0";
        QTest::newRow("second decimal") << "Picture6"
                                        << "Picture2";
        QTest::newRow("units") << "Picture11"
                               << "Picture20";
    }

    void frameShowsOverTheDrumAndStaysWhenItDrops()
    {
        QFETCH(QString, housing);
        QFETCH(QString, drum);
        OdometerView view;
        QVERIFY(showWithFourthDecimal(view, 7));
        view.setFace(OdometerFrame::SecondDecimal, OdometerFrame::Face::digit(4));
        view.setFace(OdometerFrame::Units, OdometerFrame::Face::digit(8));
        QApplication::processEvents();

        auto *box = view.findChild<OdometerBox *>(housing);
        auto *wheel = view.findChild<PictureBox *>(drum);
        QVERIFY(box && wheel);
        const QList<PictureBox *> pieces = framePiecesOver(box, wheel);
        QVERIFY(!pieces.isEmpty());

        const QImage atRest = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        wheel->move(wheel->x(), wheel->y() + 1);
        QApplication::processEvents();
        const QImage dropped = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        wheel->move(wheel->x(), wheel->y() - 1);
        QCOMPARE(atRest.size(), dropped.size());

        // Where a piece's own picture is opaque, the housing shows that picture, at rest and
        // with the drum dropped beneath it.
        int opaque = 0;
        for (const PictureBox *piece : pieces) {
            const QImage own =
                piece->picture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(own.size(), piece->size());
            for (int y = 0; y < own.height(); ++y) {
                for (int x = 0; x < own.width(); ++x) {
                    const QRgb pixel = own.pixel(x, y);
                    if (qAlpha(pixel) != 255)
                        continue;
                    const QPoint at = piece->pos() + QPoint(x, y);
                    // Rounded to pixels, the end piece may reach one past its housing, which
                    // clips it: nothing is drawn there.
                    if (!atRest.rect().contains(at))
                        continue;
                    QCOMPARE(atRest.pixel(at), pixel | 0xff000000u);
                    QCOMPARE(dropped.pixel(at), pixel | 0xff000000u);
                    ++opaque;
                }
            }
        }
        QVERIFY(opaque > 100);

        // The drum itself did move: its face is a pixel lower in its middle.
        const QRect middle =
            wheel->geometry().adjusted(wheel->width() / 3, 4, -wheel->width() / 3, -4);
        QVERIFY(atRest.copy(middle) != dropped.copy(middle));
    }
};

QTEST_MAIN(TestOdometerWheel)
#include "tst_odometerwheel.moc"
