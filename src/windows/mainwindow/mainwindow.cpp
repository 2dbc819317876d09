/*
 * Builds the main window around one Counter it owns, wires the counter's signals and the user's
 * controls together, and handles closing and resizing. The constructor's steps run in a fixed
 * order. The counter comes first, because the parts are given *m_counter. The controls are built
 * before the parts, which receive the control pointers that start as null. The parts exist before
 * any connect call uses them. The close event passes through mayQuit() and quit(), and a resize
 * rescales every placed widget and reloads its pictures.
 */
#include "windows/mainwindow/mainwindow.h"

#include "core/counter.h"
#include "display/odometerview.h"
#include "display/paintcache.h"
#include "distribution/datacatalog.h"
#include "sound/soundcues.h"
#include "windows/mainwindow/buttonoutlines.h"
#include "windows/mainwindow/countfields.h"
#include "windows/mainwindow/monthlyfigurefield.h"
#include "windows/mainwindow/soundswitch.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

MainWindow::MainWindow(Clock &clock, SoundCues &sound, DesktopServices &desktop,
                       DataCatalog &catalog, QString dataDirectory, QWidget *parent)
    : QWidget(parent), m_clock(clock), m_sound(sound), m_desktop(desktop),
      m_dataDirectory(std::move(dataDirectory)), m_catalog(catalog)
{
    // Made before any part, since buildParts and the connect steps dereference m_counter.
    m_counter = new Counter(clock, this);
    buildControls();
    buildPresentationControls();
    // Needs the controls built above: each part is handed the widget pointers that buildControls
    // and buildPresentationControls filled in.
    buildParts();
    buildActions();
    connectPictureActions();
    connectComparison();
    connectControls();
    connectCounter();
    connectPresentation();
    setUpWindow();
    // The new-victim pictures cross labels and buttons many times a second: those redraw
    // from what they last drew.
    PaintCache::attachToControlsOf(this);
}

MainWindow::~MainWindow()
{
    // The view and the editor are windows of their own, not children: they go before the
    // counter and the model they show.
    m_presentation->drop();
    // Runs after the presentation is dropped, before the QObject children, counter included, are
    // deleted.
    m_sides->closeAll();
}

void MainWindow::buildParts()
{
    // Designated initializers name which control plays which role, so a reordered control list
    // cannot silently swap them.
    m_wheels = new CountOdometer(*m_counter,
                                 {.wheels = m_odometerView,
                                  .scene = m_scene,
                                  .bar = m_nextVictimBar,
                                  .percent = m_nextVictimPercent,
                                  .barCaption = m_nextVictimCaption,
                                  .victimKinds = m_victimKindGroup,
                                  .firstRollingSound = m_rollingSoundButtons[0],
                                  .announcer = m_announcer},
                                 m_sound, this);
    m_fields = new CountFields(*m_counter,
                               {.daily = m_dailyEdit,
                                .dailyMirror = m_dailyLine,
                                .hourly = m_hourlyLabel,
                                .yearly = m_yearlyLabel,
                                .interval = m_victimInterval,
                                .count = m_countEdit,
                                .countMirror = m_countLine,
                                .hourShare = m_hourShareLabel,
                                .statusLine = m_noticePanels[1],
                                .period = m_periodCaption},
                               this);
    m_spectrum = new DayBandsChart(m_riskChart, this);
    // Created before m_files below, which dereferences m_notices when it is built.
    m_notices = new StatusNotices(m_noticePanels[0], this);
    m_monthlyField = new MonthlyFigureField(m_monthlyEdit, this);
    m_outlines =
        new ButtonOutlines({m_pictureButtons.begin(), m_pictureButtons.end()},
                           {this, m_entryBox, m_entryHeading, m_incidenceList,
                            m_incidenceList->viewport(), m_toolPanelFrame, m_statesBox, m_toolbar},
                           this);
    m_outlines->raiseOnRelease(m_toolbar, m_pictureButtons[ListButton]);
    m_led = new PatternLed(m_ledLabel, this);
    m_runButtons = new RunControlButtons(m_playButton, m_pauseButton, this);
    // The lambda asks the counter each time, so the switch always sees the current run state, not
    // the state at construction.
    m_soundSwitch = new SoundSwitch(
        m_soundOnButton, m_soundOffButton, m_soundGroup, m_sound, [this] { return counting(); },
        this);
    // A child of this window, so the file error report it shows has this window as its parent.
    m_lists = new IncidenceListPanel(m_listPanel, m_incidenceList, m_incidenceSearch, m_statesCombo,
                                     m_desktop, m_catalog, this);
    m_files = new DataFileOpener(m_desktop, m_sound, *m_notices, m_dataDirectory, this);
    m_toolPanel = new ToolPanel(m_toolPanelFrame, m_pictureButtons[CloseToolPanelButton],
                                m_tiltGroup, m_sound, this);
    m_presentation = new PresentationLauncher(*m_counter, m_clock, this);
    m_sides = new SideWindows(*m_counter, m_sound, m_desktop, m_catalog, this);
}

void MainWindow::connectControls()
{
    connect(m_monthlyField, &MonthlyFigureField::figureTyped, this,
            &MainWindow::monthlyFigureTyped);
    connect(m_monthlyField, &MonthlyFigureField::keyRefused, this, &MainWindow::refuseMonthlyKey);
    connect(m_monthlyField, &MonthlyFigureField::figureRefused, this,
            &MainWindow::refuseMonthlyFigure);
    // idToggled fires for the button turned off as well as the one turned on; acting only on `on`
    // handles each switch once.
    connect(m_modeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            modeChosen(id);
    });
    connect(m_patternUseGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            distributionOptionChosen(id == 0);
    });
    // The tool panel's tilt choice goes straight to the odometer without passing through the
    // window.
    connect(m_toolPanel, &ToolPanel::tiltSwitched, m_wheels, &CountOdometer::setTilt);

    connect(m_lists, &IncidenceListPanel::entryChosen, this, &MainWindow::chooseIncidence);
}

void MainWindow::connectCounter()
{
    Counter *c = m_counter;
    connect(c, &Counter::figureChanged, this, &MainWindow::showChoice);
    // DayBandsChart emits changed only when the bars really differ, so chartChanged is not
    // repeated by recounts that redraw the same bars.
    connect(m_spectrum, &DayBandsChart::changed, this, &MainWindow::chartChanged);
    connect(c, &Counter::runStateChanged, this, &MainWindow::showRunState);
    connect(c, &Counter::counterReset, this, &MainWindow::showResetLook);
    // Each wheel step of the counter turns the odometer's fastest wheel directly.
    connect(c, &Counter::wheelStepped, m_wheels, &CountOdometer::turnFastestWheel);
    connect(c, &Counter::frameDue, this, &MainWindow::showFrame);
    // Signal-to-signal connections: the window re-emits the odometer's tick and victim
    // announcement for its own listeners.
    connect(m_wheels, &CountOdometer::frameShown, this, &MainWindow::displayTicked);
    connect(m_wheels, &CountOdometer::victimAnnounced, this, &MainWindow::victimAnnounced);
    connect(c, &Counter::recounted, this, &MainWindow::showRecount);
    connect(c, &Counter::capacityReached, this, &MainWindow::showCapacityReached);
    connect(c, &Counter::patternChanged, this, &MainWindow::showPattern);
    connect(c, &Counter::patternActivated, this, &MainWindow::showPatternActivated);
}

void MainWindow::setUpWindow()
{
    m_odometerView->showStartFaces();
    loadPictures();
    showRunState();
    m_sound.setSwitchableMuted(true);
    // Emits changed only if the chart held bars that differ from the cleared ones.
    m_spectrum->clear();

    m_wheels->showStart();
    m_led->showOff();
    // The jolt timers stored enabled give one jolt when the window comes up.
    m_odometerView->startJolts();
    // Said once: a machine without an audio device plays no cue.
    const QString noSound = m_soundSwitch->checkOutput();
    // An empty text means an audio output was found, and no notice is shown.
    if (!noSound.isEmpty())
        m_notices->show(noSound);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The whole program ends with the main window; no file is written.
    if (!mayQuit()) {
        // Ignoring the event keeps the window open when mayQuit() refuses, for example over the
        // editor's edits.
        event->ignore();
        return;
    }
    event->accept();
    quit();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The factor that fits ClientTwips into the new client size.
    const double scale = TwipsScale::fitting(ClientTwips, size());
    // A non-positive scale is skipped. Changes of 0.01 or less keep the old factor: 1.000 to 1.005
    // redoes nothing, while 1.000 to 1.020 rescales and reloads the pictures.
    if (scale > 0 && qAbs(scale - m_twips.factor()) > 0.01) {
        m_twips.setFactor(scale);
        applyScale();
        // Pictures are reloaded after applyScale, so they take the new widget sizes.
        loadPictures();
    }
}
