// Drives the real program as a user with a screen reader would: it finds the controls through
// the accessibility bus (AT-SPI, what screen readers read), clicks them with the real pointer
// (xdotool), and reads the odometer back through the same bus. Run by run_e2e.sh inside a
// virtual X server and a private D-Bus session.
//
// Usage: quorvel_e2e_driver <program> <work directory>
#include "atspi.h"
#include "xclose.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

// Generous limits: the machine may be loaded, and nothing here measures speed.
constexpr int kStartLimitMs = 120'000;
// Limit for each step after start-up; kStartLimitMs covers the launch itself, where the splash and
// the program's arrival on the bus add time. With kPollMs at 250 a step gets roughly 240 probes
// before it fails.
constexpr int kStepLimitMs = 60'000;
constexpr int kPollMs = 250;

// Thrown only by fail and caught only in Driver::run, which turns it into the FAIL line and exit
// code 1. Exceptions of any other type are not caught there.
struct Failure
{
    QString what;
};

// Marked noreturn so callers can use it after a null or empty check and then rely on the value
// below without an else branch.
[[noreturn]] void fail(const QString &what)
{
    throw Failure{what};
}

// Set while the program must be running: a wait then fails at once if it has ended.
QProcess *g_program = nullptr;

// Polls until the condition holds; fails with `what` when the limit passes.
template <typename T>
T waitFor(const QString &what, const std::function<std::optional<T>()> &probe,
          int limitMs = kStepLimitMs)
{
    // The deadline starts before the first probe, so time spent inside slow probes counts against
    // the limit too.
    QDeadlineTimer deadline(limitMs);
    while (true) {
        // Checked before each probe, so a crash or early exit is reported at once with its exit
        // code rather than as a timeout after the full limit.
        if (g_program) {
            g_program->waitForFinished(0); // notices an end without an event loop
            if (g_program->state() == QProcess::NotRunning)
                fail(QStringLiteral("the program ended while waiting for %1 (code %2)")
                         .arg(what)
                         .arg(g_program->exitCode()));
        }
        // The probe runs before the deadline check, so even a zero limit gets one attempt, and a
        // probe that yields a value returns without sleeping.
        if (std::optional<T> value = probe())
            return *value;
        // The limit is shown in whole seconds: 120000 ms prints as 120 s and 60000 ms as 60 s.
        if (deadline.hasExpired())
            fail(QStringLiteral("timed out (%1 s) waiting for %2").arg(limitMs / 1000).arg(what));
        QThread::msleep(kPollMs);
    }
}

// Runs xdotool synchronously and returns its standard output untrimmed, so callers split or match
// lines themselves. A run longer than 30 s or a nonzero exit fails the test with the tool's
// standard error. waitForFinished also returns false when the tool could not be started.
QString xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(30'000) || tool.exitCode() != 0)
        fail(QStringLiteral("xdotool %1 failed: %2")
                 .arg(arguments.join(' '), QString::fromLocal8Bit(tool.readAllStandardError())));
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// Moves the real pointer to the centre of a control's screen box. --sync makes xdotool wait until
// the pointer has arrived, so a click sent next lands there. An empty box fails here instead of
// sending the pointer to an arbitrary spot.
void pointAt(const QRect &box)
{
    if (box.isEmpty())
        fail(QStringLiteral("a control has no place on the screen"));
    // QRect's right and bottom are inclusive: a box at (100, 40) sized 80×30 has right 179 and
    // bottom 69, so the centre is (139, 54) after integer division.
    const QPoint c = box.center();
    xdotool({"mousemove", "--sync", QString::number(c.x()), QString::number(c.y())});
}

void click(const QRect &box)
{
    pointAt(box);
    // Button 1 is the left button, pressed wherever pointAt left the pointer.
    xdotool({"click", "1"});
}

void doubleClick(const QRect &box)
{
    pointAt(box);
    // Two left clicks at the same place, 120 ms apart, which the incidence list must take as one
    // double click.
    xdotool({"click", "--repeat", "2", "--delay", "120", "1"});
}

// Digest of every .txt file directly in the directory. Names, contents and modification times with
// milliseconds all go in, so a rewrite with unchanged content still changes the digest.
// Subdirectories and other extensions are ignored. QDir::Name fixes the order, so two calls over
// unchanged files give equal digests.
QByteArray fingerprint(const QString &directory)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QDir dir(directory);
    for (const QString &name : dir.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        hash.addData(name.toUtf8());
        // A file that cannot be opened still adds its name and time; only its content is skipped,
        // and the run goes on.
        if (file.open(QIODevice::ReadOnly))
            hash.addData(file.readAll());
        hash.addData(QFileInfo(file).lastModified().toString(Qt::ISODateWithMs).toUtf8());
    }
    return hash.result();
}

// Holds one QProcess reused by every scenario. It also holds the bus connection, made on the first
// start and kept after, and the application node of the latest start. Each scenario starts the
// program and must end it, because the next scenario starts the same m_process again.
class Driver
{
public:
    Driver(QString program, QString work) : m_program(std::move(program)), m_work(std::move(work))
    {
    }

    // Scenarios run in this fixed order, and the first Failure skips the rest. Returns 0 on PASS
    // and 1 on failure; main uses 2 for bad usage.
    int run()
    {
        try {
            exitThroughTheToolbar();
            closeTheMainWindow();
            presentationFromTheCommandLine();
            comparisonFromTheCommandLine();
            say(QStringLiteral("PASS"));
            return 0;
        } catch (const Failure &failure) {
            say(QStringLiteral("FAIL: ") + failure.what);
            // The tree is dumped only if the bus was reached and a program was found on it. m_app
            // may still be the node of an earlier start if the latest one failed before replacing
            // it.
            if (m_atspi && !m_app.isNull()) {
                say(QStringLiteral("what the accessibility bus shows of the program:"));
                m_atspi->dump(m_app);
            }
            // A program still running is killed and waited for, so the driver does not leave it
            // behind when it exits.
            if (m_process.state() != QProcess::NotRunning) {
                m_process.kill();
                m_process.waitForFinished(10'000);
            }
            // The log is truncated at each start, so it holds only the output of the last run.
            QFile log(m_work + QStringLiteral("/program.log"));
            if (log.open(QIODevice::ReadOnly))
                say(QStringLiteral("program output:\n") + QString::fromLocal8Bit(log.readAll()));
            return 1;
        }
    }

private:
    // The whole road of one count, from the splash to the exit button.
    void exitThroughTheToolbar()
    {
        // Taken before launch so that expectEnded can tell whether anything in the whole scenario
        // changed a .txt file beside the executable.
        const QByteArray dataBefore = fingerprint(dataDirectory());
        const Node main = launch();

        // Open the incidence list and choose its first entry.
        click(extentsOf(main, "Abre arquivo de ocorrências"));
        // The list counts as open only when it is showing and already has children, so a list
        // still being filled is probed again.
        const Node list =
            waitFor<Node>(QStringLiteral("the incidence list"), [&]() -> std::optional<Node> {
                const Node l = m_atspi->findNamed(main, "Lista de ocorrências");
                if (!l.isNull() && m_atspi->showing(l) && !m_atspi->children(l).isEmpty())
                    return l;
                return std::nullopt;
            });
        // The first entry in view: a heading has no quantity; a quantity may have decimals.
        const QRegularExpression entryPattern(QStringLiteral("^(.+\\S)\\s+(\\d+(?:,\\d+)?)$"));
        Node entry;
        QRegularExpressionMatch entryMatch;
        // Children are scanned in bus order, and the first one that matches and is showing wins.
        // Rows out of view and headings are passed over. "Bahia 937,5" matches with capture 2 =
        // "937,5"; "Bahia 1.234" does not, since a dot is not allowed in the quantity.
        for (const Node &item : m_atspi->children(list)) {
            entryMatch = entryPattern.match(m_atspi->name(item));
            if (entryMatch.hasMatch() && m_atspi->showing(item)) {
                entry = item;
                break;
            }
        }
        if (entry.isNull())
            fail(QStringLiteral("the incidence list shows no entry with a quantity"));
        const QString quantity = entryMatch.captured(2);
        say(QStringLiteral("choosing \"%1\"").arg(m_atspi->name(entry)));
        // The wait below needs two things: the monthly field's text must equal the captured
        // quantity, and the list must be hidden.
        doubleClick(m_atspi->extents(entry));
        // Looked up once; the wait re-reads this node's text rather than searching again.
        const Node monthly = m_atspi->findNamed(main, "Ocorrências por mês");
        waitFor<bool>(QStringLiteral("the monthly field to take the entry's quantity ") + quantity,
                      [&]() -> std::optional<bool> {
                          if (m_atspi->text(monthly) == quantity && !m_atspi->showing(list))
                              return true;
                          return std::nullopt;
                      });

        // Play, and wait for a recount to reach the odometer.
        const Node odometer = m_atspi->find(main, [&](const Node &n) {
            return m_atspi->name(n).startsWith(QStringLiteral("Contagem: "));
        });
        const Node today = m_atspi->findNamed(main, "Contagem acumulada");
        if (odometer.isNull() || today.isNull())
            fail(QStringLiteral("the odometer or the count field is not on the bus"));
        say(QStringLiteral("odometer before play: ") + m_atspi->name(odometer));
        click(extentsOf(main, "Iniciar contagem"));
        // A count with exactly four decimals and either separator: "Contagem: 12,3456" gives
        // capture "12,3456".
        const QRegularExpression countPattern(QStringLiteral("^Contagem: (\\d+[.,]\\d{4})$"));
        const QString shown = waitFor<QString>(
            QStringLiteral("the odometer to show the count"), [&]() -> std::optional<QString> {
                const QRegularExpressionMatch m = countPattern.match(m_atspi->name(odometer));
                // Accepted only when the odometer agrees with the accumulated field's trimmed
                // text, so a moment where one has updated and the other not yet is retried.
                if (m.hasMatch() && m.captured(1) == m_atspi->text(today).trimmed())
                    return m.captured(1);
                return std::nullopt;
            });
        const double count = QString(shown).replace(',', '.').toDouble();
        const double daily = QString(quantity).replace(u',', u'.').toDouble() / 30.0;
        say(QStringLiteral("odometer shows %1 (the day's rate is %2)").arg(shown).arg(daily));
        // The 0.0001 of slack is one unit in the odometer's fourth decimal, so a rounded count
        // equal to a full day's rate still passes.
        if (count < 0 || count > daily + 0.0001)
            fail(QStringLiteral("the count %1 is not within a day's occurrences").arg(shown));

        // The about window opens and closes.
        click(extentsOf(main, "Sobre"));
        // The window is matched by its exact accessible name among the application's top-level
        // children.
        const Node about = waitForWindow(QStringLiteral("About Quorvel Counter"), true);
        const Node description = m_atspi->find(about, [&](const Node &n) {
            return m_atspi->name(n).startsWith(QStringLiteral("Este programa tem como finalidade"));
        });
        if (description.isNull())
            fail(QStringLiteral("the about window shows no description"));
        click(extentsOf(about, "OK"));
        waitForWindow(QStringLiteral("About Quorvel Counter"), false);
        say(QStringLiteral("about window opened and closed"));

        // Done before exiting, so the exit below also shows that a loaded but hidden editor does
        // not keep the program alive.
        loadAndHideTheEditor(main);

        // Exit through the toolbar: the program ends with every window, writing nothing.
        g_program = nullptr;
        // g_program was cleared just before, because from this click on the program is expected to
        // end, and expectEnded checks that.
        click(extentsOf(main, "Sair"));
        expectEnded(QStringLiteral("the exit button"), dataBefore);
    }

    // Closing the main window as a window manager does ends the program too, with the
    // editor loaded but hidden.
    void closeTheMainWindow()
    {
        const QByteArray dataBefore = fingerprint(dataDirectory());
        const Node main = launch();
        loadAndHideTheEditor(main);

        // The main window's size on the bus is used to pick its X window out of the program's
        // windows.
        const QRect frame = m_atspi->extents(main);
        // Visible X windows of the program's pid; xdotool prints one id per line, and the empty
        // lines are dropped.
        const QStringList ids =
            xdotool({"search", "--onlyvisible", "--pid", QString::number(m_process.processId())})
                .split('\n', Qt::SkipEmptyParts);
        unsigned long window = 0;
        for (const QString &id : ids) {
            const QString geometry = xdotool({"getwindowgeometry", "--shell", id});
            // Reads one KEY=number line from the shell-style output; a missing key gives 0, which
            // matches no real size.
            const auto value = [&](const char *key) {
                const QRegularExpression line(QStringLiteral("^%1=(\\d+)$").arg(key),
                                              QRegularExpression::MultilineOption);
                return line.match(geometry).captured(1).toInt();
            };
            // Only width and height are compared; if several windows share the main window's size,
            // the last one listed wins.
            if (value("WIDTH") == frame.width() && value("HEIGHT") == frame.height())
                window = id.toULong();
        }
        if (window == 0)
            fail(QStringLiteral("no X window of the program has the main window's size"));
        g_program = nullptr;
        // A false return fails the scenario at once, instead of expectEnded waiting out its full
        // limit.
        if (!requestWindowClose(window))
            fail(QStringLiteral("could not ask the main window to close"));
        expectEnded(QStringLiteral("closing the main window"), dataBefore);
    }

    // A screen at an event: the program started by its command line straight into a running
    // count in the presentation view; Space pauses it, Esc goes back to the main window with
    // the same count, and the exit button ends it.
    void presentationFromTheCommandLine()
    {
        const QByteArray dataBefore = fingerprint(dataDirectory());
        // Not launch: with these options the first window to wait for is the presentation view,
        // not the main window after a splash.
        startProgram({QStringLiteral("--mensal"), QStringLiteral("90000"),
                      QStringLiteral("--apresentacao"), QStringLiteral("--sem-som")});
        const Node view = waitForWindow(QStringLiteral("Quorvel Counter - Apresentação"), true);
        // Matched by its prefix and an inner phrase, so the rest of 90000 may be written with any
        // grouping and the text after "hoje, " may vary.
        const Node sentence = m_atspi->find(view, [&](const Node &n) {
            const QString name = m_atspi->name(n);
            return name.startsWith(QStringLiteral("Estimativa a partir de 90")) &&
                   name.contains(QStringLiteral(" ocorrências por mês, hoje, "));
        });
        if (sentence.isNull())
            fail(QStringLiteral("the presentation names no typed figure"));
        say(QStringLiteral("presentation says \"%1\"").arg(m_atspi->name(sentence)));
        const Node interval = m_atspi->findNamed(view, "uma vítima a cada 29 s, em média");
        if (interval.isNull())
            fail(QStringLiteral(
                "the presentation does not say \"uma vítima a cada 29 s, em média\""));

        // The count runs at once: the odometer, now in the view, shows it.
        const QRegularExpression countPattern(QStringLiteral("^Contagem: (\\d+[.,]\\d{4})$"));
        // Waited for, because the view may show before its count has a first value.
        const Node odometer = waitFor<Node>(
            QStringLiteral("the odometer in the presentation"), [&]() -> std::optional<Node> {
                const Node n = m_atspi->find(view, [&](const Node &node) {
                    return countPattern.match(m_atspi->name(node)).hasMatch();
                });
                return n.isNull() ? std::nullopt : std::optional<Node>(n);
            });
        say(QStringLiteral("presentation odometer: ") + m_atspi->name(odometer));
        const Node state = m_atspi->find(view, [&](const Node &n) {
            return m_atspi->name(n).startsWith(QStringLiteral("Contando"));
        });
        if (state.isNull())
            fail(QStringLiteral("the presentation does not say that the count runs"));

        // Space: the count pauses.
        pointAt(m_atspi->extents(sentence));
        xdotool({"key", "space"});
        // The state node found while counting is read again; its own name must turn to the paused
        // wording.
        waitFor<bool>(QStringLiteral("Space to pause the count"), [&]() -> std::optional<bool> {
            if (m_atspi->name(state).startsWith(QStringLiteral("Pausado")))
                return true;
            return std::nullopt;
        });
        // Read once the state says paused, so it should no longer change, and the main window must
        // then show this same string.
        const QString paused = m_atspi->name(odometer);
        say(QStringLiteral("paused at ") + paused);

        // Esc: back to the main window, with the same count on its odometer.
        xdotool({"key", "Escape"});
        waitForWindow(QStringLiteral("Quorvel Counter - Apresentação"), false);
        const Node main = waitForMainWindow(QStringLiteral("the main window after Esc"));
        // Searched by the full odometer name, prefix included, so the main window must show
        // exactly the paused count.
        const Node back = m_atspi->findNamed(main, paused);
        if (back.isNull() || !m_atspi->showing(back))
            fail(QStringLiteral("the main window does not show the paused count ") + paused);
        say(QStringLiteral("back in the main window at ") + m_atspi->name(back));

        g_program = nullptr;
        click(extentsOf(main, "Sair"));
        expectEnded(QStringLiteral("the exit button after the presentation"), dataBefore);
    }

    // A comparison of three states started from the command line: each counter is a group
    // named for its entry, whose count is read as text and moves; Esc goes back to the main
    // window.
    void comparisonFromTheCommandLine()
    {
        const QByteArray dataBefore = fingerprint(dataDirectory());
        startProgram(
            {QStringLiteral("--entrada"), QStringLiteral("Bahia"), QStringLiteral("--entrada"),
             QStringLiteral("São Paulo"), QStringLiteral("--entrada"), QStringLiteral("Brasil"),
             QStringLiteral("--modo"), QStringLiteral("ano"), QStringLiteral("--sem-som")});
        const Node view = waitForWindow(QStringLiteral("Quorvel Counter - Comparação"), true);
        // An optional run of thousands groups and four decimals, with either separator.
        // "1.234,5678" and "12,5678" match; "1234,5678" does not, because more than three digits
        // before a separator are refused.
        const QRegularExpression countPattern(QStringLiteral("^\\d{1,3}([.,]\\d{3})*[.,]\\d{4}$"));
        // Returns the name of the first node under the group that looks like a count, or an empty
        // string while none does.
        const auto countOf = [&](const Node &group) {
            const Node count = m_atspi->find(group, [&](const Node &n) {
                return countPattern.match(m_atspi->name(n)).hasMatch();
            });
            return count.isNull() ? QString() : m_atspi->name(count);
        };
        QList<Node> groups;
        QStringList first;
        // Looked up by the names given on the command line, in that order, so index i of groups
        // and of first refer to the same counter.
        for (const QString name : {"Bahia", "São Paulo", "Brasil"}) {
            const Node group = m_atspi->findNamed(view, name);
            if (group.isNull() || !m_atspi->showing(group))
                fail(QStringLiteral("the comparison shows no counter named ") + name);
            const QString count = waitFor<QString>(
                QStringLiteral("the count of ") + name, [&]() -> std::optional<QString> {
                    const QString text = countOf(group);
                    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
                });
            const Node sentence = m_atspi->find(group, [&](const Node &n) {
                return m_atspi->name(n).startsWith(name + QStringLiteral(": estimativa de "));
            });
            const Node source = m_atspi->find(group, [&](const Node &n) {
                return m_atspi->name(n).startsWith(QStringLiteral("Fonte: "));
            });
            if (sentence.isNull() || source.isNull())
                fail(QStringLiteral("the counter of %1 has no sentence or no source").arg(name));
            say(QStringLiteral("%1: %2 (%3)").arg(name, count, m_atspi->name(sentence)));
            groups.append(group);
            first.append(count);
        }
        // Each counter must show text different from its first reading; the same text, or no count
        // at all, keeps the wait going. Each counter gets its own step limit.
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const QString moved =
                waitFor<QString>(QStringLiteral("the count of counter %1 to move").arg(i + 1),
                                 [&]() -> std::optional<QString> {
                                     const QString text = countOf(groups[i]);
                                     return text.isEmpty() || text == first[i]
                                                ? std::nullopt
                                                : std::optional<QString>(text);
                                 });
            say(QStringLiteral("counter %1 moved from %2 to %3").arg(i + 1).arg(first[i], moved));
        }

        pointAt(m_atspi->extents(groups.front()));
        xdotool({"key", "Escape"});
        waitForWindow(QStringLiteral("Quorvel Counter - Comparação"), false);
        const Node main = waitForMainWindow(QStringLiteral("the main window after Esc"));
        g_program = nullptr;
        click(extentsOf(main, "Sair"));
        expectEnded(QStringLiteral("the exit button after the comparison"), dataBefore);
    }

    // The directory holding the program binary; its .txt files are what fingerprint watches.
    QString dataDirectory() const { return QFileInfo(m_program).absolutePath(); }

    // Starts the program with these arguments and waits for it on the accessibility bus.
    void startProgram(const QStringList &arguments)
    {
        m_process.setProgram(m_program);
        m_process.setArguments(arguments);
        m_process.setWorkingDirectory(m_work);
        // Truncated at each start; with merged channels, standard error goes to the same file.
        m_process.setStandardOutputFile(m_work + QStringLiteral("/program.log"));
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(30'000))
            fail(QStringLiteral("the program did not start: ") + m_process.errorString());
        say(QStringLiteral("started %1 (pid %2)").arg(m_program).arg(m_process.processId()));
        // Set only after a successful start, so from here on waits fail at once if the program
        // dies.
        g_program = &m_process;

        // Connected once, on the first start, and reused by later starts.
        if (!m_atspi)
            connectToAccessibilityBus();
        // Replaced on every start, so later lookups search the new process, found by its pid.
        m_app = waitFor<Node>(
            QStringLiteral("the program on the accessibility bus"), [&] { return programOnBus(); },
            kStartLimitMs);
        say(QStringLiteral("found the program on the accessibility bus"));
    }

    // Starts the program and waits for its main window, the splash having given way.
    Node launch()
    {
        // Started before the program, so the elapsed time below includes the program's start-up.
        QElapsedTimer sinceLaunch;
        sinceLaunch.start();
        startProgram({});

        // The splash first, then the main window alone.
        bool splashSeen = false;
        const Node main = waitFor<Node>(
            QStringLiteral("the main window, with the splash gone"),
            [&]() -> std::optional<Node> {
                Node mainWindow;
                int othersShowing = 0;
                // A showing window that holds the open-file control is the main window; every
                // other showing window counts as something else, which the check below takes for
                // the splash.
                for (const Node &window : m_atspi->children(m_app)) {
                    if (!m_atspi->showing(window))
                        continue;
                    if (!m_atspi->findNamed(window, "Abre arquivo de ocorrências").isNull())
                        mainWindow = window;
                    else
                        ++othersShowing;
                }
                // The splash counts as seen once any window shows while the main window does not.
                if (mainWindow.isNull() && othersShowing > 0)
                    splashSeen = true;
                // Returns only when the main window is the only one showing, so a main window
                // under a lingering splash is probed again.
                if (!mainWindow.isNull() && othersShowing == 0)
                    return mainWindow;
                return std::nullopt;
            },
            kStartLimitMs);
        const qint64 mainAfterMs = sinceLaunch.elapsed();
        if (m_atspi->name(main) != QStringLiteral("Quorvel Counter"))
            fail(QStringLiteral("the main window is called \"%1\"").arg(m_atspi->name(main)));
        say(QStringLiteral("main window shown %1 s after start (splash %2)")
                .arg(mainAfterMs / 1000.0, 0, 'f', 1)
                .arg(splashSeen ? "seen first" : "not seen"));
        // Checked only when a splash was seen. 4500 ms leaves half a second of tolerance under the
        // splash's 5 s: a main window first seen at 4.8 s passes, one at 4.2 s fails.
        if (splashSeen && mainAfterMs < 4500)
            fail(QStringLiteral("the splash gave way before its 5 seconds"));
        return main;
    }

    // The editor opens from the toolbar, and its "Sair" only hides it.
    void loadAndHideTheEditor(const Node &main)
    {
        click(extentsOf(main, "Mapa de Distribuição"));
        const Node editor = waitForWindow(QStringLiteral("Configurador de Padrões"), true);
        // The editor's own "Sair", found under the editor node, not the main window's button of
        // the same name.
        click(extentsOf(editor, "Sair"));
        waitForWindow(QStringLiteral("Configurador de Padrões"), false);
        say(QStringLiteral("editor opened and hidden"));
    }

    // Requires a normal exit with code 0 within the step limit. It then compares the data digest
    // with the one taken at the scenario's start, so any .txt beside the program that was added,
    // removed, rewritten or touched fails the run.
    void expectEnded(const QString &how, const QByteArray &dataBefore)
    {
        if (!m_process.waitForFinished(kStepLimitMs))
            fail(QStringLiteral("the program did not end after ") + how);
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
            fail(QStringLiteral("the program ended abnormally after %1 (status %2, code %3)")
                     .arg(how)
                     .arg(m_process.exitStatus())
                     .arg(m_process.exitCode()));
        say(QStringLiteral("the program ended after ") + how);
        if (fingerprint(dataDirectory()) != dataBefore)
            fail(QStringLiteral("a data file beside the program changed"));
    }

    // When no connection can be had, fails with the error text that accessibilityBus wrote.
    void connectToAccessibilityBus()
    {
        QString error;
        std::optional<QDBusConnection> a11y = accessibilityBus(&error);
        if (!a11y)
            fail(error);
        m_atspi.emplace(*a11y);
    }

    // Calls the free function of the same name with the current process's pid; the leading ::
    // reaches it past this member.
    std::optional<Node> programOnBus() { return ::programOnBus(*m_atspi, m_process.processId()); }

    // Fails unless a node of exactly that name is found under the given node and is showing, so
    // clicks never go to hidden controls.
    QRect extentsOf(const Node &under, const QString &name)
    {
        const Node node = m_atspi->findNamed(under, name);
        if (node.isNull() || !m_atspi->showing(node))
            fail(QStringLiteral("no control \"%1\" showing").arg(name));
        return m_atspi->extents(node);
    }

    // The main window, known by its toolbar, showing again.
    Node waitForMainWindow(const QString &what)
    {
        // Any showing top-level child that holds the open-file control is accepted, whatever its
        // name.
        return waitFor<Node>(what, [&]() -> std::optional<Node> {
            for (const Node &window : m_atspi->children(m_app)) {
                if (m_atspi->showing(window) &&
                    !m_atspi->findNamed(window, "Abre arquivo de ocorrências").isNull())
                    return window;
            }
            return std::nullopt;
        });
    }

    // With shown true, returns the window once a top-level child of that name is showing. With
    // shown false, succeeds with a null Node once none shows, whether hidden or gone; callers
    // ignore that value.
    Node waitForWindow(const QString &title, bool shown)
    {
        return waitFor<Node>(
            QStringLiteral("window \"%1\" to %2").arg(title, shown ? "show" : "hide"),
            [&]() -> std::optional<Node> {
                for (const Node &window : m_atspi->children(m_app)) {
                    if (m_atspi->name(window) == title && m_atspi->showing(window))
                        return shown ? std::optional<Node>(window) : std::nullopt;
                }
                return shown ? std::nullopt : std::optional<Node>(Node{});
            });
    }

    QString m_program;
    QString m_work;
    // Reused across scenarios; each start sets its program, arguments and log again.
    QProcess m_process;
    // Empty until the first start connects; run checks it before dumping the tree.
    std::optional<AtSpi> m_atspi;
    Node m_app;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Exactly two arguments are required; status 2 marks bad usage, apart from 1 for a failed
    // test.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program> <work directory>\n", argv[0]);
        return 2;
    }
    // Both paths are made absolute, because the program is started with m_work as its working
    // directory and dataDirectory is derived from m_program.
    Driver driver(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(),
                  QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    return driver.run();
}
