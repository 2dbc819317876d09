/*
 * Creates the main window's side windows on demand and keeps each one for the rest of the run. The
 * distribution model is created first because the pattern editor is built over it. The about
 * window is parented to the main window. The model's activation callbacks read the counter's state
 * and can hand the editor's pattern to the counter. mayClose lets the editor settle its edits
 * before closeAll deletes the windows.
 */
#include "windows/mainwindow/sidewindows.h"

#include "core/counter.h"
#include "distribution/distributionmodel.h"
#include "distribution/entrypattern.h"
#include "sound/soundcues.h"
#include "windows/about/aboutwindow.h"
#include "windows/editor/patterneditor.h"

SideWindows::SideWindows(Counter &counter, SoundCues &sound, DesktopServices &desktop,
                         DataCatalog &catalog, QWidget *window)
    : QObject(window), m_counter(counter), m_sound(sound), m_desktop(desktop), m_catalog(catalog),
      m_window(window)
{
}

SideWindows::~SideWindows()
{
    // Runs before the QObject base deletes its children, so the parentless editor goes while the
    // model it uses, a child of this object, still exists.
    closeAll();
}

DistributionModel &SideWindows::distributionModel()
{
    if (!m_distribution) {
        m_distribution = new DistributionModel(m_catalog, this);
        // The editor's "use as default" hands its checked pattern over explicitly.
        m_distribution->setActivation([this] { return m_counter.isCounting(); },
                                      [this] { return m_counter.hasFigure(); },
                                      [this] {
                                          // The counter switches pattern only when the editor
                                          // yields one; otherwise the request does nothing.
                                          if (const auto pattern = patternInEditor(*m_distribution))
                                              m_counter.usePattern(*pattern);
                                      });
    }
    return *m_distribution;
}

PatternEditor &SideWindows::editor()
{
    // Asking for the editor also creates the model if it does not exist yet.
    if (!m_editor) {
        // A window of its own, not a child: its controls share names with the main window's.
        m_editor = new PatternEditor(distributionModel(), m_sound);
        m_editor->setDesktop(m_desktop);
    }
    return *m_editor;
}

void SideWindows::showEditor()
{
    PatternEditor &shown = editor();
    shown.show();
    shown.raise();
    shown.activateWindow();
}

void SideWindows::showAbout()
{
    m_sound.playZap();
    // Made once; later calls only bring the same window forward.
    if (!m_about)
        m_about = new AboutWindow(m_desktop, m_window);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

bool SideWindows::mayClose()
{
    // With no editor made there is nothing unsaved, so closing is allowed without asking.
    return !m_editor || m_editor->settleUnsavedEdits();
}

void SideWindows::closeAll()
{
    // Deleting a null pointer does nothing, so closeAll can run both explicitly and again from the
    // destructor.
    delete m_about;
    m_about = nullptr;
    delete m_editor;
    m_editor = nullptr;
}
