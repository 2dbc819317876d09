#pragma once

#include "core/accumulationmode.h"
#include "core/odometerframe.h"
#include "display/twipsscale.h"
#include "windows/comparison/comparisonlauncher.h"
#include "windows/mainwindow/countodometer.h"
#include "windows/mainwindow/datafileopener.h"
#include "windows/mainwindow/daybandschart.h"
#include "windows/mainwindow/incidencelistpanel.h"
#include "windows/mainwindow/patternled.h"
#include "windows/mainwindow/presentationlauncher.h"
#include "windows/mainwindow/runcontrolbuttons.h"
#include "windows/mainwindow/sidewindows.h"
#include "windows/mainwindow/statusnotices.h"
#include "windows/mainwindow/toolpanel.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class AboutWindow;
class PresentationView;
class ButtonOutlines;
class CountFields;
class MonthlyFigureField;
class Clock;
class PatternEditor;
class Counter;
class DataCatalog;
class QAction;
class DesktopServices;
class DistributionModel;
class OdometerView;
class PictureBox;
class PictureButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QStatusBar;
class QTimer;
class SharePageAction;
class SharePictureActions;
class SoundCues;
class SoundSwitch;
class SpectrumChart;
class VictimAnnouncer;
class VictimScene;

// The main counter window: a view of one Counter (core/counter.h), which it owns. The
// window's named controls show the counter's figure, rates, pattern, run state and count, and
// send it the user's commands; the odometer and the new-victim animations are display widgets.
// The only text it turns into a number is the monthly field's, which it hands to the counter.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // catalog: the data files as the program's start read them, shared; dataDirectory: where
    // they lie.
    MainWindow(Clock &clock, SoundCues &sound, DesktopServices &desktop, DataCatalog &catalog,
               QString dataDirectory, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The count this window shows and commands.
    Counter &counter() { return *m_counter; }
    const Counter &counter() const { return *m_counter; }
    QString dataDirectory() const { return m_dataDirectory; }

    // The run state as the play and wait buttons show it.
    using RunState = RunFace;
    RunState runState() const { return runFace(m_counter->runState()); }
    bool counting() const { return m_counter->isCounting(); }

    // The commands of the toolbar, the tool panel and the presentation view.
    void startCount();
    void pauseCount();
    void resetCount();
    // Reads both incidence lists again and shows the list panel.
    void openLists();
    void openIncidenceFile() { m_files->open(IncidenceListPanel::crimesFileName()); }
    void openStatesFile() { m_files->open(IncidenceListPanel::statesFileName()); }

    // Whether the program may end now: asks about the editor's unsaved edits, if any.
    bool mayQuit();
    // Ends the program with every window, after mayQuit().
    void quit();

    // Client area at scale 1, in twips, and the text height of ordinary captions.
    static constexpr QSize ClientTwips{10515, 6225};
    static constexpr int FontTwips = 165;
    // The window's scale: twips to pixels.
    const TwipsScale &twips() const { return m_twips; }
    int px(double twips) const { return m_twips.px(twips); }

    // ---- The presentation view (mainwindow_presentation.cpp) ------------------------------
    // Opens the full-screen presentation (F11 or the tool panel's button): this window hides
    // until it is left (Esc or F11).
    void enterPresentation();
    // The screen the view opens on, as Qt lists them from 0 (--tela); -1 for any screen but
    // this window's.
    void setPresentationScreen(int index);
    void leavePresentation() { m_presentation->close(); }
    bool inPresentation() const { return m_presentation->isOpen(); }
    PresentationView *presentation() const { return m_presentation->viewIfMade(); }
    // The run control for one key (Space): pause while counting, otherwise play.
    void startOrPause();

    // ---- The command-line start ---------------------------------------------------------
    void selectMode(AccumulationMode mode);
    void typeMonthlyFigure(int figure);
    // Reads the lists and chooses the entry of this exact name as a double click does (its
    // pattern too); false when neither list has it.
    bool chooseEntryNamed(const QString &name);
    // A notice of the start in the status bar (the data folder's), beside any already there;
    // nothing for an empty text. It stays until the next notice.
    void showStartNotice(const QString &notice) { m_notices->add(notice); }
    // The title the presentation view names instead of the entry or the typed figure.
    void setPresentationTitle(const QString &title);

    // Reduced motion: no scene animations (a calm colour change instead), wheels without
    // spinning frames, the pattern LED lit steadily. The count is unchanged.
    void setReducedMotion(bool on);
    bool reducedMotion() const { return m_reducedMotion; }

    // The presentation view, made on first use and told what is counted.
    PresentationView &presentationView();

    // ---- The picture to share (mainwindow_picture.cpp).
    // The count of this instant on the wheels now, without waiting for the count ticks.
    void showCountNow();
    // What became of a picture saved or copied, on the status bar.
    void showPictureReport(const QString &text) { m_notices->show(text); }
    // The presentation view's picture, at the open view's size, or else at `size` (the
    // default size when none is given); the tool panel's "Salvar imagem…".
    QImage sharePicture(const QSize &size = QSize());
    SharePictureActions *pictureActions() const { return m_pictureActions; }
    SharePageAction *pageAction() const { return m_pageAction; }

    // ---- The comparison of several counters (mainwindow_comparison.cpp) --------------------
    // Ctrl+K and the tool panel's "Comparar…": the dialog, then the comparison view.
    void compareCounters() { m_comparison->chooseAndOpen(); }
    ComparisonLauncher &comparison() const { return *m_comparison; }

signals:
    void chartChanged();
    // After each recount that showed a count.
    void recounted(double count);
    // After each display tick of the odometer.
    void displayTicked(const OdometerFrame::Step &step);
    // A new victim, announced with the count the odometer reads ("105,0012").
    void victimAnnounced(const QString &count);
    // The count was reset: a new figure, choice or mode, or the reset button.
    void counterReset();
    void runStateChanged();
    void reducedMotionChanged(bool on);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Building and layout (mainwindow_layout.cpp).
    void buildControls();
    void buildToolbar();
    void buildCounterArea();
    void buildOdometer();
    void buildChartArea();
    void buildListPanel();
    void buildToolPanel();
    // Places a widget at a position in twips inside its parent; kept for rescaling.
    void place(QWidget *widget, int left, int top, int width, int height);
    void applyScale();

    // Start-up and events (mainwindow.cpp).
    void buildParts();
    void connectControls();
    void connectCounter();
    void connectPresentation();
    void setUpWindow();
    void loadPictures();

    // The commands as actions (mainwindow_actions.cpp).
    void buildActions();
    void connectComparison();
    void toggleListPanel();
    void toggleToolPanel() { m_toolPanel->toggle(); }
    void showEditor() { m_sides->showEditor(); }
    void showAbout() { m_sides->showAbout(); }
    void exitProgram();

    // What is counted and how (mainwindow_count.cpp).
    void monthlyFigureTyped(std::optional<double> monthly);
    void refuseMonthlyKey();
    void refuseMonthlyFigure(const QString &why);
    void modeChosen(int index);
    void quietPause();
    void showRunState();
    void showRecount();
    void showCapacityReached();
    void showResetLook();

    // The odometer's display tick.
    void showFrame();

    // Incidence lists (mainwindow_incidence.cpp).
    void chooseIncidence(const IncidenceListPanel::Row &row);
    void showChoice();
    // A notice in the status bar, cleared after three seconds.
    void showNotice(const QString &text) { m_notices->showBriefly(text); }

    // The hourly pattern (mainwindow_distribution.cpp).
    void distributionOptionChosen(bool use);
    void showPattern();
    void showPatternActivated();
    void showHourOnSlider();

    // The presentation view (mainwindow_presentation.cpp).
    void buildPresentationControls();
    // Tells the view what is counted, its title and where the figure comes from.
    void describePresentation();
    void connectPictureActions();

    // Named controls (objectName = the name shown).
    QLineEdit *m_monthlyEdit = nullptr;
    QLineEdit *m_dailyEdit = nullptr;
    QLineEdit *m_countEdit = nullptr;
    QLabel *m_hourlyLabel = nullptr;
    QLabel *m_perMonthCaption = nullptr;
    QLabel *m_perDayCaption = nullptr;
    QLabel *m_periodCaption = nullptr;
    QLabel *m_dailyLine = nullptr;
    QLabel *m_countLine = nullptr;
    QLabel *m_perYearCaption = nullptr;
    QLabel *m_yearlyLabel = nullptr;
    QLabel *m_entryHeading = nullptr;
    QLabel *m_folderHint = nullptr;
    QLabel *m_modeHint = nullptr;
    QLabel *m_runControlsCaption = nullptr;
    QLabel *m_hourlyCaption = nullptr;
    QLabel *m_ledHint = nullptr;
    QLabel *m_choiceHint = nullptr;
    QLabel *m_listCaption = nullptr;
    QLabel *m_hourAxisCaption = nullptr;
    QLabel *m_spectrumCaption = nullptr;
    QLabel *m_riskNowCaption = nullptr;
    QLabel *m_statesCaption = nullptr;
    QLabel *m_hourShareLabel = nullptr;
    QLabel *m_nextVictimPercent = nullptr;
    QLabel *m_nextVictimPercentSign = nullptr;
    QLabel *m_nextVictimCaption = nullptr;
    QLabel *m_ledLabel = nullptr;
    // The source and year of the chosen entry, under its header; empty for a typed figure.
    QLabel *m_entrySource = nullptr;
    // "uma vítima a cada …" at the pace of the hourly figure.
    QLabel *m_victimInterval = nullptr;
    std::array<QRadioButton *, 3> m_modeButtons{};
    std::array<QRadioButton *, 2> m_patternUseButtons{};
    QRadioButton *m_soundOnButton = nullptr;
    QRadioButton *m_soundOffButton = nullptr;
    std::array<QRadioButton *, 3> m_victimKindButtons{};
    std::array<QRadioButton *, 2> m_rollingSoundButtons{};
    std::array<QRadioButton *, 2> m_tiltButtons{};
    QButtonGroup *m_modeGroup = nullptr;
    QButtonGroup *m_patternUseGroup = nullptr;
    QButtonGroup *m_soundGroup = nullptr;
    QButtonGroup *m_victimKindGroup = nullptr;
    QButtonGroup *m_rollingSoundGroup = nullptr;
    QButtonGroup *m_tiltGroup = nullptr;
    PictureButton *m_playButton = nullptr;
    PictureButton *m_pauseButton = nullptr;
    PictureBox *m_tiltPicture = nullptr;
    PictureBox *m_soundPicture = nullptr;
    // The picture buttons, objectNames m_pictureButtons(0) to m_pictureButtons(9), by what each one
    // does.
    enum PictureButtonRole {
        ListButton,
        QuitButton,
        CloseListButton,
        ResetButton,
        AboutButton,
        IncidenceFileButton,
        ToolPanelButton,
        CloseToolPanelButton,
        EditorButton,
        StatesFileButton,
        PictureButtonCount
    };
    std::array<PictureButton *, PictureButtonCount> m_pictureButtons{};
    QWidget *m_toolbar = nullptr;
    QGroupBox *m_entryBox = nullptr;
    PictureBox *m_odometerCover = nullptr;
    QFrame *m_listPanel = nullptr;
    QListView *m_incidenceList = nullptr;
    // Filters m_incidenceList as the user types, above it.
    QLineEdit *m_incidenceSearch = nullptr;
    QFrame *m_statesBox = nullptr;
    QComboBox *m_statesCombo = nullptr;
    QFrame *m_toolPanelFrame = nullptr;
    QFrame *m_toolPanelInner = nullptr;
    QFrame *m_victimKindBox = nullptr;
    QFrame *m_tiltBox = nullptr;
    QFrame *m_soundBox = nullptr;
    QFrame *m_rollingSoundBox = nullptr;
    QStatusBar *m_noticeBar = nullptr;
    QStatusBar *m_countBar = nullptr;
    std::array<QLabel *, 2> m_noticePanels{};
    std::array<QLabel *, 2> m_countPanels{};
    QSlider *m_hourSlider = nullptr;
    QProgressBar *m_nextVictimBar = nullptr;
    SpectrumChart *m_riskChart = nullptr;
    // The odometer (wheels, housings, comma, jolt timers) and the new-victim animations.
    OdometerView *m_odometerView = nullptr;
    VictimScene *m_scene = nullptr;

    // The window's parts, each with one job (src/display, src/windows/MainWindow).
    CountOdometer *m_wheels = nullptr;
    CountFields *m_fields = nullptr;
    DayBandsChart *m_spectrum = nullptr;
    StatusNotices *m_notices = nullptr;
    MonthlyFigureField *m_monthlyField = nullptr;
    ButtonOutlines *m_outlines = nullptr;
    PatternLed *m_led = nullptr;
    RunControlButtons *m_runButtons = nullptr;
    SoundSwitch *m_soundSwitch = nullptr;
    IncidenceListPanel *m_lists = nullptr;
    DataFileOpener *m_files = nullptr;
    PresentationLauncher *m_presentation = nullptr;
    SideWindows *m_sides = nullptr;
    ToolPanel *m_toolPanel = nullptr;

    Clock &m_clock;
    SoundCues &m_sound;
    DesktopServices &m_desktop;
    QString m_dataDirectory;

    // The data files every choice is looked up in, the start's.
    DataCatalog &m_catalog;
    Counter *m_counter = nullptr;
    // The program is ending: the editor's edits have been settled.
    bool m_quitting = false;

    TwipsScale m_twips;

    // The presentation view's controls and reduced motion (mainwindow_presentation.cpp).
    QCheckBox *m_reducedMotionBox = nullptr;
    QPushButton *m_presentationButton = nullptr;
    QLineEdit *m_presentationTitle = nullptr;
    VictimAnnouncer *m_announcer = nullptr;
    bool m_reducedMotion = false;
    QPushButton *m_savePictureButton = nullptr;
    QPushButton *m_savePageButton = nullptr;
    QPushButton *m_compareButton = nullptr;
    QPushButton *m_historyButton = nullptr;
    ComparisonLauncher *m_comparison = nullptr;
    SharePictureActions *m_pictureActions = nullptr;
    SharePageAction *m_pageAction = nullptr;
};
