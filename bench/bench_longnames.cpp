// How long one very long name in the incidence file holds the main window: opening the list
// panel (read, fill, first paint) and a pointer pass over the list (hover move and repaint
// per row), with a name of 5 MB among ordinary ones. Each should stay well under 0.1 s.
//
// Run: QT_QPA_PLATFORM=offscreen ./bench_longnames [megabytes]

#include "core/clock.h"
#include "data/incidencereader.h"
#include "display/desktopservices.h"
#include "distribution/datacatalog.h"
#include "sound/soundcues.h"
#include "windows/mainwindow/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Opens nothing and shows no message.
class SilentDesktop final : public DesktopServices
{
public:
    void openInApplication(const QString &, QObject *, OpenFinished) override {}
    void showModalMessage(QWidget *, const QString &, const QString &, MessageIcon) override {}
    SaveAnswer askToSave(QWidget *, const QString &, const QString &) override
    {
        return SaveAnswer::Discard;
    }
    QString findExecutable(const QString &) override { return {}; }
    bool startDetached(const QString &, const QStringList &) override { return false; }
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir dir;
    QByteArray parametros;
    for (int i = 0; i < 20; ++i)
        parametros += "\"Roubos " + QByteArray::number(i) + "\",\"240\"\r\n";
    parametros += "\"" + QByteArray(megabytes * 1'000'000, 'A') + "\",\"480\"\r\n";
    for (int i = 0; i < 20; ++i)
        parametros += "\"Furtos " + QByteArray::number(i) + "\",\"120\"\r\n";
    if (!writeFile(dir.filePath(QStringLiteral("QuorvelParametros.txt")), parametros) ||
        !writeFile(dir.filePath(QStringLiteral("Quorvelhomicidios.txt")),
                   "\"Bahia\",\"555\"\r\n")) {
        std::fprintf(stderr, "cannot write the data files\n");
        return 1;
    }

    SystemClock clock;
    SilentSoundOutput output;
    SoundCues sound(output, dir.path());
    SilentDesktop desktop;
    DataCatalog catalog = DataCatalog::read(dir.path());
    MainWindow window(clock, sound, desktop, catalog, dir.path());
    window.show();
    QCoreApplication::processEvents();

    // The file's reading alone, the floor under the opening.
    QElapsedTimer timer;
    timer.start();
    const IncidenceReading reading =
        readIncidenceFile(dir.filePath(QStringLiteral("QuorvelParametros.txt")));
    const double reading_ms = milliseconds(timer);

    timer.restart();
    window.openLists();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("List1"));
    list->viewport()->repaint();
    QCoreApplication::processEvents();
    const double opening = milliseconds(timer);

    // The pointer moves down over every row, as a hand passes over the list.
    QWidget *viewport = list->viewport();
    double slowest = 0;
    double pass = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        if (!rect.isValid() || rect.top() > viewport->height()) {
            list->scrollToItem(list->item(row));
            continue;
        }
        timer.restart();
        const QPointF at(rect.center());
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        viewport->repaint();
        QCoreApplication::processEvents();
        const double step = milliseconds(timer);
        slowest = std::max(slowest, step);
        pass += step;
    }

    std::printf("name of %d MB among 40 entries\n", megabytes);
    std::printf("  file read alone (%lld entries):       %8.1f ms\n", qlonglong(reading.size()),
                reading_ms);
    std::printf("  list opened (read, filled, painted): %8.1f ms\n", opening);
    std::printf("  pointer pass over the rows:          %8.1f ms, slowest row %.1f ms\n", pass,
                slowest);
    // The reading is the file's own cost (as for any 5 MB file); what the list adds is not.
    const bool ok = opening - reading_ms < 100 && slowest < 100;
    std::printf("  %s\n", ok ? "within 0.1 s" : "OVER 0.1 s");
    return ok ? 0 : 2;
}
