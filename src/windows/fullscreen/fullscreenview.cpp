/*
 * A full-screen widget on a dark background that hosts an EventScreen, which places it on a
 * screen. open and closeView are guarded by m_open, so opening and closing run once per showing,
 * while a repeated open only reopens the event screen. A notice replaces the key hints for eight
 * seconds: showNotice records its text and expiry, and notice() checks that expiry against the
 * clock. Space starts or pauses, Esc and F11 ask to leave, and F10 moves the view to the next
 * screen.
 */
#include "windows/fullscreen/fullscreenview.h"

#include "core/clock.h"
#include "display/eventscreen.h"
#include "windows/sharing/sharepageaction.h"
#include "windows/sharing/sharepictureactions.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>

namespace {

const QColor kBackground(16, 20, 26);
// How long a notice stands in place of the key hints.
constexpr int kNoticeSeconds = 8;

} // namespace

FullScreenView::FullScreenView(Clock &clock, QWidget *parent) : QWidget(parent), m_clock(clock)
{
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setAutoFillBackground(true);

    m_eventScreen = new EventScreen(*this);

    // The hints come back by themselves when the notice is over.
    m_noticeEnd = new QTimer(this);
    m_noticeEnd->setSingleShot(true);
    m_noticeEnd->setInterval(kNoticeSeconds * 1000);
    // When the timer fires, notice() already returns empty, so the hints are redrawn.
    connect(m_noticeEnd, &QTimer::timeout, this, [this] { noticeChanged(); });

    // Ctrl+S and Ctrl+C: the picture of the view as it stands, at its own size.
    SharePictureActions::Hooks hooks;
    hooks.picture = [this] { return SharePicture(*this).draw(size(), m_clock.now()); };
    hooks.now = [this] { return m_clock.now(); };
    hooks.report = [this](const QString &text) { showNotice(text); };
    SharePictureActions::attach(this, hooks);
    SharePageAction::attach(this, {[this] { return livePage(); }, hooks.now, hooks.report, {}, {}});
}

FullScreenView::~FullScreenView() = default;

void FullScreenView::open(const QScreen *mainScreen)
{
    // A repeated open, such as onto another screen, does not run opening() again.
    if (!m_open) {
        m_open = true;
        opening();
    }
    m_eventScreen->open(mainScreen);
}

void FullScreenView::closeView()
{
    if (!m_open)
        return;
    m_open = false;
    closing();
    m_eventScreen->close();
    hide();
}

QString FullScreenView::notice() const
{
    // Expiry is checked against the clock, so a notice past its time reads empty even before the
    // timer fires.
    return m_clock.now() < m_noticeUntil ? m_notice : QString();
}

void FullScreenView::showNotice(const QString &text)
{
    m_notice = text;
    m_noticeUntil = m_clock.now().addSecs(kNoticeSeconds);
    // Restarting the timer gives a newer notice its full eight seconds.
    m_noticeEnd->start();
    noticeChanged();
    emit pictureReported(text);
}

void FullScreenView::takePictureSize(const QSize &size)
{
    // The size is remembered even when unchanged; restoreScreenSize then does nothing.
    m_sizeBeforePicture = this->size();
    if (size != this->size())
        resize(size);
}

void FullScreenView::restoreScreenSize()
{
    // An invalid size means no picture size was ever taken.
    if (m_sizeBeforePicture.isValid() && m_sizeBeforePicture != size())
        resize(m_sizeBeforePicture);
}

void FullScreenView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Auto-repeat from a held Space is ignored so the view does not toggle over and over.
        if (!event->isAutoRepeat())
            startOrPause();
        event->accept();
        return;
    case Qt::Key_Escape:
    case Qt::Key_F11:
        event->accept();
        emit leaveRequested();
        return;
    case Qt::Key_F10:
        event->accept();
        m_eventScreen->moveToNextScreen();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FullScreenView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void FullScreenView::closeEvent(QCloseEvent *event)
{
    // Closed by the desktop (a window button, Alt+F4): as Esc.
    event->accept();
    // After closeView has cleared m_open, a desktop close does not ask to leave again.
    if (m_open)
        emit leaveRequested();
}
