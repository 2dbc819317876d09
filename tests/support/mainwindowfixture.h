#pragma once

#include "core/counter.h"
#include "core/odometerframe.h"
#include "fakeclock.h"
#include "recordingdesktop.h"
#include "sound/soundcues.h"
#include "soundrecorder.h"
#include "windows/mainwindow/mainwindow.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <utility>

class CountOdometer;
class DataCatalog;
class IncidenceListPanel;
class OdometerView;
class QTimer;
class SideWindows;
class VictimScene;

// The main window over a temporary data folder, with a settable clock and its cues recorded.
// The messages it would show and the files it would open in another program are recorded
// instead. Its controls are found by objectName: child<QLineEdit>("ParametroMes"),
// child<PictureButton>("botao", 3) for "botao(3)", timer("frameTimer").
struct MainWindowFixture
{
    // Data files put in the folder before the window is made: name and bytes.
    using DataFiles = QList<std::pair<QString, QByteArray>>;

    explicit MainWindowFixture(const QDateTime &at = FakeClock().now(),
                               const DataFiles &files = {});
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    // The data files as shipped with the program.
    static DataFiles shippedData();
    // The same, with patterns named after entries (those of the first release, as a user who
    // saved patterns for "Roubos em geral…" or "Bahia" has them): the lookup finds them.
    static DataFiles shippedDataWithEntryPatterns();

    // Replaces a data file of the window's folder.
    void writeDataFile(const QString &name, const QByteArray &bytes);

    // The window's control of that objectName and type; the test program stops with the
    // name when there is none.
    template <typename T> T *child(QAnyStringView name) const
    {
        return found<T>(window.findChild<T *>(name.toString()), name.toString());
    }
    // An element of a control array: child<QRadioButton>("Option4", 2) is "Option4(2)".
    template <typename T> T *child(QAnyStringView name, int index) const
    {
        return child<T>(QStringLiteral("%1(%2)").arg(name.toString()).arg(index));
    }
    QTimer *timer(QAnyStringView name) const;
    // The counter's 200 ms tick and 25 ms frame tick.
    QTimer *tickTimer() const { return window.counter().tickTimer(); }
    QTimer *frameTimer() const { return window.counter().frameTimer(); }
    // The counter's digits set by hand, as if its last count had given them, for the wheels
    // to show a count without the clock: the whole count ("00105.0372") or one wheel's digit.
    void setCountDigits(const QString &masked);
    void setDigit(OdometerFrame::Wheel wheel, int digit);
    // The look of a reset, as the counter gives it when it forgets its count.
    void showResetLook() { window.counter().reset(); }
    // The odometer and the new-victim animations of the window.
    OdometerView &odometer() const;
    VictimScene &scene() const;
    // The parts the window is made of, found among its children: the odometer it drives (what
    // its wheels read, e.g. "105,3720", and its roll frame), the pattern LED's colour, the
    // spectrum's 12 values, the incidence lists and the side windows.
    const CountOdometer &wheels() const;
    QString odometerText() const;
    int rollFrame() const;
    QColor ledColor() const;
    std::array<double, 12> chartValues() const;
    const IncidenceListPanel &lists() const;
    SideWindows &sides() const;

    // One tick of a timer, by hand, whether it runs or not.
    static void fire(QTimer *timer);
    // Types a monthly figure into ParametroMes, key by key.
    void typeMonthly(const QString &digits);
    // Presses play (Image2).
    void play();
    // Ten count ticks: the tenth recounts.
    void recount();
    // Deletes the window before the rest of the fixture, with the windows it owns.
    void destroyWindow() { m_window.reset(); }

    QTemporaryDir dir;
    FakeClock clock;
    SoundRecorder recorder;
    SoundCues cues;
    RecordingDesktop desktop;
    QStringList &messages = desktop.messages;
    QStringList &opened = desktop.opened; // paths, as given to openInApplication
    bool &openResult = desktop.openResult;

private:
    QString folderWith(const DataFiles &files);
    template <typename T> static T *found(T *child, const QString &name)
    {
        if (!child)
            missing(name);
        return child;
    }
    [[noreturn]] static void missing(const QString &name);
    // The data files as the program's start reads them, shared with the window.
    std::unique_ptr<DataCatalog> m_catalog;
    std::unique_ptr<MainWindow> m_window;

public:
    MainWindow &window;
};
