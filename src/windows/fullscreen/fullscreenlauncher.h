#pragma once

#include <QByteArray>

class FullScreenView;
class QWidget;

// Opening a full-screen view over the main window and coming back from it: the view goes to a
// screen other than the window's when there is one (else the window hides while it shows), and
// when it closes the window is back where it stood, in front and with the focus. The
// presentation and the comparison are opened this way.
class FullScreenLauncher
{
public:
    // The window the views open over; null: none (the view alone).
    explicit FullScreenLauncher(QWidget *window) : m_window(window) {}

    void open(FullScreenView &view);
    void close(FullScreenView &view);

private:
    QWidget *m_window;
    // Where the window stood when the view opened: a window shown again may otherwise be
    // placed anew by the window manager (centred).
    QByteArray m_windowGeometry;
};
