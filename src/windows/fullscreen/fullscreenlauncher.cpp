#include "windows/fullscreen/fullscreenlauncher.h"

#include "windows/fullscreen/fullscreenview.h"

#include <QWidget>

void FullScreenLauncher::open(FullScreenView &view)
{
    if (!m_window) {
        view.open();
        return;
    }
    m_windowGeometry = m_window->isVisible() ? m_window->saveGeometry() : QByteArray();
    view.open(m_window->screen());
    // On a screen of its own (a projector) the view leaves the window usable beside it.
    m_window->setVisible(view.screen() != m_window->screen());
}

void FullScreenLauncher::close(FullScreenView &view)
{
    view.closeView();
    if (!m_window)
        return;
    if (!m_windowGeometry.isEmpty() && m_window->isHidden())
        m_window->restoreGeometry(m_windowGeometry);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
