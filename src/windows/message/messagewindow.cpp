/*
 * A non-modal dialog reused for notices. showMessage sets the label, and only when the dialog
 * opens does it centre it on the primary screen and start a single-shot countdown. The dialog
 * hides on OK or when the countdown times out. messageWindow() keeps one parentless instance in a
 * QPointer, so a fresh one is made only if the last was destroyed.
 */
#include "windows/message/messagewindow.h"

#include "display/svgpicture.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

MessageWindow::MessageWindow(QWidget *parent)
    : QDialog(parent), m_text(new QLabel(this)), m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_closeTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("mensagem"));
    setWindowTitle(QStringLiteral("Quorvel Counter -   Mensagem"));
    setModal(false);
    // The dialog is kept alive when closed, so the same instance reappears on the next message.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_text->setObjectName(QStringLiteral("qn"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    QFont font = m_text->font();
    // For example, a 10 pt default becomes 13 pt.
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    m_text->setFont(font);
    // Keeps short texts from shrinking the dialog below 360 by 80 pixels.
    m_text->setMinimumSize(360, 80);
    m_ok->setObjectName(QStringLiteral("Command1"));
    // Pressing Enter activates OK.
    m_ok->setDefault(true);

    // Decoration: the program's emblem beside the text and a strip of wheels under it.
    auto *base = new QFrame(this);
    base->setObjectName(QStringLiteral("base"));
    base->setFrameShape(QFrame::StyledPanel);
    auto *picture1 = new QFrame(base);
    picture1->setObjectName(QStringLiteral("Picture1"));
    auto *image1 = new QLabel(picture1);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(
        svgPicture(QStringLiteral(":/pictures/icon.svg"), QSize(56, 56), devicePixelRatioF()));
    auto *image2 = new QLabel(base);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setPixmap(
        svgPicture(QStringLiteral(":/pictures/reel.svg"), QSize(336, 40), devicePixelRatioF()));
    image2->setAlignment(Qt::AlignCenter);
    for (QLabel *image : {image1, image2})
        image->setAccessibleName(QStringLiteral("Decoração"));
    (new QVBoxLayout(picture1))->addWidget(image1, 0, Qt::AlignTop);

    auto *row = new QHBoxLayout;
    row->addWidget(picture1, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
    auto *inBase = new QVBoxLayout(base);
    inBase->addLayout(row);
    inBase->addWidget(image2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(base);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);

    m_closeTimer->setObjectName(QStringLiteral("Timer1"));
    m_closeTimer->setInterval(8500);
    // Fires once per opening, not every 8.5 s.
    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &MessageWindow::hideWhenTimeIsUp);
    connect(m_ok, &QPushButton::clicked, this, &MessageWindow::closeNow);
}

void MessageWindow::showMessage(const QString &text)
{
    m_text->setText(text);
    if (!isVisible())
        placeAndStartCountdown();
    show();
    raise();
}

void MessageWindow::placeAndStartCountdown()
{
    // Sized to the new text first, so that width() and height() are current when centring.
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // For example, a 1920×1080 screen at 0,0 with a 400×200 window gives 760, 440.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    m_closeTimer->start();
}

void MessageWindow::closeNow()
{
    // Stopped, so no pending timeout is left while the dialog is hidden.
    m_closeTimer->stop();
    hide();
}

void MessageWindow::hideWhenTimeIsUp()
{
    hide();
}

MessageWindow &messageWindow()
{
    static QPointer<MessageWindow> window;
    // Created on the first call, or again after the QPointer was nulled by the window's
    // destruction.
    if (!window)
        window = new MessageWindow;
    return *window;
}
