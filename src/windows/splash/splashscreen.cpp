/*
 * Builds a frameless start-up window out of labels placed in twips on a gradient background, fills
 * in the version and the SVG pictures, and centres it on the primary screen. Three things end it:
 * the single-shot timer, a left click on either of the two large reel pictures, and any key that
 * is not a modifier. The timer and the click go through openMain, which calls the show-main
 * callback at most once and then closes. A key only closes. Closing stops the timer, and with
 * delete-on-close the window then destroys itself.
 */
#include "windows/splash/splashscreen.h"

#include "display/svgpicture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVersionNumber>

#include <utility>

namespace {

// The window size in twips; the twips scale turns it into pixels.
constexpr QSize kWindowTwips(10500, 4500);

} // namespace

SplashScreen::SplashScreen(std::function<void()> showMain, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_showMain(std::move(showMain)),
      m_background(new QWidget(this)), m_closeTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    // The window frees itself on close, so it must be made with new and never used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(m_twips.px(kWindowTwips));

    m_background->setObjectName(QStringLiteral("Picture1"));
    // The background covers the whole window and parents every label, so its style sheet reaches
    // them all.
    m_background->setGeometry(rect());
    m_background->setAutoFillBackground(true);
    m_background->setStyleSheet(QStringLiteral(
        "#Picture1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1b2430, "
        "stop:1 #06090d); border: 1px solid #5b6570; }"
        "QLabel { color: #e8e4d8; }"));

    // Label1 is the product name's shadow, drawn just below and right of it.
    QLabel *shadow =
        addLabel("Label1", QStringLiteral("Quorvel Counter"), QRect(630, 330, 8400, 780));
    QLabel *name =
        addLabel("lblProductNamea", QStringLiteral("Quorvel Counter"), QRect(600, 300, 8400, 780));
    QFont nameFont = name->font();
    // The name's point size is 2.6 times the default; a 9 point default becomes 23.4 points.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2.6);
    nameFont.setBold(true);
    // The shadow takes the same enlarged bold font, so it lines up 30 twips right of and below the
    // name.
    shadow->setFont(nameFont);
    shadow->setStyleSheet(QStringLiteral("color: #000000;"));
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color: #f2b632;"));

    QLabel *platform =
        addLabel("lblPlatform",
                 QStringLiteral("Contador estatístico de violência para ensino e conscientização"),
                 QRect(600, 1140, 9300, 360));
    QFont platformFont = platform->font();
    platformFont.setItalic(true);
    platform->setFont(platformFont);

    m_version = addLabel("lblVersion", QStringLiteral("Version"), QRect(600, 1560, 4200, 300));
    addLabel("Label3", QString(), QRect(600, 1890, 4200, 300));
    addLabel("Label2", QStringLiteral("Desenvolvido pela equipe Quorvel Counter"),
             QRect(600, 2220, 4400, 300));
    addLabel("lblCompanyProduct", QStringLiteral("quorvel-counter.example.org"),
             QRect(600, 4080, 8400, 300));

    m_reelStrip = addImage("Image1", QRect(600, 3000, 8205, 975));
    m_reels = addImage("Image2", QRect(5160, 2640, 4965, 675));
    m_smallReels = addImage("Image4", QRect(7200, 2450, 2925, 375));
    m_icon = addImage("Image3(1)", QRect(9300, 300, 780, 780));
    // The two smaller reel labels and the icon stretch their pixmap to their own rectangles; the
    // strip keeps its picture at its drawn size.
    m_reels->setScaledContents(true);
    m_smallReels->setScaledContents(true);
    m_icon->setScaledContents(true);
    // Only these two pictures open the main window; the small reels and the icon take no clicks.
    for (QLabel *reel : {m_reelStrip, m_reels}) {
        reel->installEventFilter(this);
        reel->setCursor(Qt::PointingHandCursor);
        reel->setToolTip(QStringLiteral("Clique para abrir o contador"));
    }
    m_reelStrip->setAccessibleName(QStringLiteral("Abrir o contador (faixa de rodas)"));
    m_reels->setAccessibleName(QStringLiteral("Abrir o contador (rodas)"));

    m_closeTimer->setObjectName(QStringLiteral("Timer1"));
    m_closeTimer->setInterval(5000);
    m_closeTimer->setSingleShot(true);
    // When the timer fires after five seconds, it opens the main window just as a click would.
    connect(m_closeTimer, &QTimer::timeout, this, &SplashScreen::openMain);

    showVersionAndPictures();
    m_closeTimer->start();
}

QString SplashScreen::versionCaption(const QString &version)
{
    const QVersionNumber number = QVersionNumber::fromString(version);
    return QStringLiteral("Versão %1.%2.%3")
        .arg(number.majorVersion())
        .arg(number.minorVersion())
        .arg(number.microVersion());
}

void SplashScreen::showVersionAndPictures()
{
    m_version->setText(versionCaption(QCoreApplication::applicationVersion()));

    // The reel is drawn once, at the strip's size and the window's pixel ratio, and the other reel
    // labels share that pixmap.
    const qreal ratio = devicePixelRatioF();
    m_reelStrip->setPixmap(
        svgPicture(QStringLiteral(":/pictures/reel.svg"), m_reelStrip->size(), ratio));
    m_reels->setPixmap(m_reelStrip->pixmap());
    m_smallReels->setPixmap(m_reelStrip->pixmap());
    m_icon->setPixmap(svgPicture(QStringLiteral(":/pictures/icon.svg"), m_icon->size(), ratio));

    // With no primary screen, the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The window's centre is put on the centre of the screen's available area, which leaves
        // out areas such as task bars.
        move(area.center() - rect().center());
    }
}

QLabel *SplashScreen::addLabel(const char *name, const QString &text, QRect twips)
{
    auto *label = new QLabel(text, m_background);
    label->setObjectName(QString::fromLatin1(name));
    // The rectangle is given in twips, and the scale places the label in pixels.
    m_twips.place(label, twips);
    return label;
}

QLabel *SplashScreen::addImage(const char *name, QRect twips)
{
    QLabel *image = addLabel(name, QString(), twips);
    // Top-left alignment keeps an unscaled pixmap at the corner of its rectangle.
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

void SplashScreen::openMain()
{
    m_closeTimer->stop();
    // Taking the callback out leaves the member empty, so a timer firing after a click, or a
    // second click, cannot show the main window twice.
    const std::function<void()> showMain = std::exchange(m_showMain, nullptr);
    if (showMain)
        showMain();
    // Closing runs closeEvent, which stops the timer, and then the window is deleted.
    close();
}

bool SplashScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Presses on any other watched object go to the default handling.
        if (watched == m_reelStrip || watched == m_reels) {
            openMain();
            // Returning true consumes the press, so the label gets no click while the window is
            // closing.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SplashScreen::keyPressEvent(QKeyEvent *event)
{
    // A modifier held alone (Alt while switching windows, say) is not a key press of its own.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        // A lone modifier goes to the default handling, and the splash stays open.
        QWidget::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Any other key closes the splash without calling the show-main callback.
    close();
}

void SplashScreen::closeEvent(QCloseEvent *event)
{
    // Stopping the timer here covers every way of closing, so it cannot fire while the window
    // waits to be deleted.
    m_closeTimer->stop();
    QWidget::closeEvent(event);
}
