/*
 * Maps the counter's run state to one of three button faces and paints the play and wait picture
 * buttons to match. The button pictures are rendered from SVG at a given size and pixel ratio. The
 * last face shown is stored, so a new render can repaint it. Each button gets a pressed outline
 * and a spoken on or off state.
 */
#include "windows/mainwindow/runcontrolbuttons.h"

#include "display/picturebutton.h"
#include "display/svgpicture.h"

RunFace runFace(Counter::RunState state)
{
    switch (state) {
    // Paused and OverCapacity both light the wait button. Running lights play, and Stopped lights
    // neither.
    case Counter::RunState::Running:
        return RunFace::Running;
    case Counter::RunState::Paused:
    case Counter::RunState::OverCapacity:
        return RunFace::Waiting;
    case Counter::RunState::Stopped:
        // Stopped, or any value outside the enum, ends on Off after the switch.
        break;
    }
    return RunFace::Off;
}

RunControlButtons::RunControlButtons(PictureButton *play, PictureButton *wait, QObject *parent)
    : QObject(parent), m_play(play), m_wait(wait)
{
    for (PictureButton *button : {m_play, m_wait}) {
        // Each button draws border style 1 while the mouse is held down and returns to 0 on
        // release.
        connect(button, &PictureButton::mousePressed, button,
                [button] { button->setBorderStyle(1); });
        connect(button, &PictureButton::mouseReleased, button,
                [button] { button->setBorderStyle(0); });
    }
}

void RunControlButtons::loadPictures(const QSize &face, qreal dpr)
{
    m_playon = svgPicture(QStringLiteral(":/pictures/playon.svg"), face, dpr);
    m_playoff = svgPicture(QStringLiteral(":/pictures/playoff.svg"), face, dpr);
    m_waitOn = svgPicture(QStringLiteral(":/pictures/waiton.svg"), face, dpr);
    m_WaitOff = svgPicture(QStringLiteral(":/pictures/waitoff.svg"), face, dpr);
    // The stored face is shown again, so a change of scale keeps the same lit button.
    show(m_face);
}

// The faces carry the run state; assistive technology hears it as the buttons' state.
void RunControlButtons::show(RunFace face)
{
    // Stored before painting so that loadPictures can repaint this face later.
    m_face = face;
    m_play->setPicture(face == RunFace::Running ? m_playon : m_playoff);
    m_wait->setPicture(face == RunFace::Waiting ? m_waitOn : m_WaitOff);
    const auto said = [](bool on) {
        return on ? QStringLiteral("ligado") : QStringLiteral("desligado");
    };
    // On Off both buttons are described as "desligado". On Running only play is "ligado", and on
    // Waiting only wait is.
    m_play->setAccessibleDescription(said(face == RunFace::Running));
    m_wait->setAccessibleDescription(said(face == RunFace::Waiting));
}
