/*
 * Creates the presentation view on first request and keeps it for the launcher's lifetime. It
 * opens and closes the view through a full-screen launcher bound to the main window, and it
 * forwards the view's start/pause, leave and picture signals. Description, reduced motion and
 * victim kind reach the view only once it exists, so each caller that needs them, like
 * MainWindow::presentationView, calls view() and then describes.
 */
#include "windows/mainwindow/presentationlauncher.h"

#include "core/clock.h"
#include "core/sharepicturetext.h"
#include "data/countdescription.h"
#include "windows/presentation/presentationview.h"
#include "windows/sharing/sharepicture.h"

#include <QWidget>

// The launcher is a child of the window, but the view has no Qt parent: the view is deleted in
// drop(), which the destructor calls.
PresentationLauncher::PresentationLauncher(Counter &counter, Clock &clock, QWidget *window)
    : QObject(window), m_counter(counter), m_clock(clock), m_window(window), m_launcher(window)
{
}

PresentationLauncher::~PresentationLauncher()
{
    drop();
}

PresentationView &PresentationLauncher::view()
{
    if (!m_view) {
        // A window of its own, so that it can show on another screen beside the main window.
        m_view = new PresentationView(m_counter, m_clock);
        connect(m_view, &PresentationView::startOrPauseRequested, this,
                &PresentationLauncher::startOrPauseRequested);
        // Leaving from inside the view goes through close(), so the window's return is handled by
        // the same launcher that opened the view.
        connect(m_view, &PresentationView::leaveRequested, this, &PresentationLauncher::close);
        connect(m_view, &PresentationView::pictureReported, this,
                &PresentationLauncher::pictureReported);
    }
    return *m_view;
}

void PresentationLauncher::open(bool reducedMotion, int victimKind)
{
    // An open view is not reopened, so a second open leaves its reduced motion and victim kind as
    // they were.
    if (isOpen())
        return;
    view();
    m_view->setReducedMotion(reducedMotion);
    m_view->setVictimKind(victimKind);
    m_launcher.open(*m_view);
}

void PresentationLauncher::close()
{
    if (!isOpen())
        return;
    m_launcher.close(*m_view);
}

bool PresentationLauncher::isOpen() const
{
    return m_view && m_view->isOpen();
}

void PresentationLauncher::drop()
{
    if (!m_view)
        return;
    // The view is closed before it is deleted, and the pointer is cleared, so later calls see no
    // view and a later view() builds a new one.
    m_view->closeView();
    delete m_view;
    m_view = nullptr;
}

void PresentationLauncher::describe(const DescribedCount &described)
{
    // Before the view exists this is a no-op; the description is not stored for later.
    if (!m_view)
        return;
    m_view->setDescription(described.what);
    m_view->setSource(described.source, described.rate);
    m_view->setHistory(described.history);
}

void PresentationLauncher::setReducedMotion(bool on)
{
    if (m_view)
        m_view->setReducedMotion(on);
}

void PresentationLauncher::setVictimKind(int kind)
{
    if (m_view)
        m_view->setVictimKind(kind);
}

QImage PresentationLauncher::picture(const QSize &size)
{
    // Calling view() here creates the view when needed, so a picture can be drawn even if the
    // presentation was never opened.
    PresentationView &shown = view();
    // The open view is pictured at its own size; otherwise at the size asked, or of a full HD
    // screen.
    const QSize drawn = isOpen() ? shown.size() : size.isValid() ? size : kDefaultPictureSize;
    SharePicture picture(shown);
    return picture.draw(drawn, m_clock.now());
}
