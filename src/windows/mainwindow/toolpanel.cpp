/*
 * Shows and hides a frame, playing the opening cue each time. It turns the tilt button group's
 * toggles into a single tiltSwitched signal.
 */
#include "windows/mainwindow/toolpanel.h"

#include "display/picturebutton.h"
#include "sound/soundcues.h"

#include <QButtonGroup>
#include <QFrame>

ToolPanel::ToolPanel(QFrame *panel, PictureButton *closeButton, QButtonGroup *tilt,
                     SoundCues &sound, QObject *parent)
    : QObject(parent), m_panel(panel), m_sound(sound)
{
    connect(closeButton, &PictureButton::clicked, this, &ToolPanel::hide);
    // Option6(0) is ON.
    connect(tilt, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // idToggled also fires for the button switching off, so only the one switching on reports.
        if (on)
            emit tiltSwitched(id == 0);
    });
}

void ToolPanel::toggle()
{
    // A visible panel is hidden through hide(), which plays the same cue.
    if (!m_panel->isHidden()) {
        hide();
        return;
    }
    m_sound.playOpening();
    m_panel->show();
    m_panel->raise();
}

void ToolPanel::hide()
{
    m_panel->hide();
    m_sound.playOpening();
}
