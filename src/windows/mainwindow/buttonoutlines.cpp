/*
 * Drives the hover and press look of picture buttons. Each button's own mouse signals set its
 * border style and appearance. An event filter on the surfaces between buttons clears every border
 * when the pointer moves there, and raises one chosen button when the mouse is released over one
 * chosen surface.
 */
#include "windows/mainwindow/buttonoutlines.h"

#include "display/picturebutton.h"

#include <QEvent>
#include <QWidget>

ButtonOutlines::ButtonOutlines(const QList<PictureButton *> &buttons,
                               const QList<QWidget *> &surfaces, QObject *parent)
    : QObject(parent), m_buttons(buttons)
{
    for (PictureButton *button : m_buttons) {
        // Using the button as context ends these connections when the button is destroyed.
        connect(button, &PictureButton::mouseMoved, button,
                [button] { button->setBorderStyle(1); });
        connect(button, &PictureButton::mousePressed, button,
                [button] { button->setAppearance(0); });
        connect(button, &PictureButton::mouseReleased, button,
                [button] { button->setAppearance(1); });
    }
    for (QWidget *surface : surfaces) {
        // Without mouse tracking a surface gets MouseMove only while a button is held, so outlines
        // would linger after the pointer leaves a button.
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
}

void ButtonOutlines::raiseOnRelease(QWidget *surface, PictureButton *button)
{
    // Only one surface and button pair is kept; a later call replaces the earlier one.
    m_releaseSurface = surface;
    m_releaseButton = button;
}

void ButtonOutlines::clear()
{
    for (PictureButton *button : m_buttons)
        button->setBorderStyle(0);
}

bool ButtonOutlines::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        clear();
    // `watched` is never null, so nothing is raised until `raiseOnRelease` has been called.
    if (event->type() == QEvent::MouseButtonRelease && watched == m_releaseSurface)
        m_releaseButton->setAppearance(1);
    // The base filter returns false, so the surfaces still receive every event.
    return QObject::eventFilter(watched, event);
}
