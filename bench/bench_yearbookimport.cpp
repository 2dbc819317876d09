// How long the yearbook's update takes to prepare, and how much memory it needs: the
// publisher's spreadsheet read, then the import planned against the shipped data files and
// its preview written, as "Atualizar dados com o Anuário…" and --importar do. The limit is
// one second and 100 MB for the whole.
//
// Prints, as the median of several runs, the reading alone, the plan and preview alone, and
// both; then the process's peak resident memory.
//
// Run: ./bench_yearbookimport [runs] [spreadsheet]
//
// With "picture FILE.png" it draws instead the guide's picture of the update's preview: the
// dialog over a copy of the shipped data files, with the shipped spreadsheet chosen.

#include "windows/yearbookimport/yearbookimportdialog.h"
#include "yearbook/importapply.h"
#include "yearbook/importplan.h"
#include "yearbook/yearbookreader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const QString kSpreadsheet = QStringLiteral(QUORVEL_ASSETS "/yearbook/anuario-2025-dados.xlsx");

int drawPreview(const QString &picture)
{
    QTemporaryDir data;
    const QDir shipped(QStringLiteral(QUORVEL_ASSETS "/data"));
    for (const QString &name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), QDir(data.path()).filePath(name));
    YearbookImportDialog dialog(data.path(), [](const QString &path) { return readYearbook(path); },
                                {});
    dialog.resize(900, 620);
    dialog.showFile(kSpreadsheet);
    dialog.show();
    QApplication::processEvents();
    return dialog.grab().save(picture) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "picture") == 0)
        return drawPreview(QString::fromLocal8Bit(argv[2]));
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString spreadsheet = argc > 2 ? QString::fromLocal8Bit(argv[2]) : kSpreadsheet;
    const DataFilesReading files = readDataFiles(QStringLiteral(QUORVEL_ASSETS "/data"));

    std::vector<double> reading;
    std::vector<double> planning;
    std::vector<double> whole;
    qsizetype previewSize = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const YearbookReading read = readYearbook(spreadsheet);
        const double readMs = double(timer.nsecsElapsed()) / 1e6;
        if (!read.edition) {
            std::fprintf(stderr, "%s\n", qPrintable(read.error));
            return 1;
        }
        timer.restart();
        const QString preview = previewText(planImport(*read.edition, files.files));
        const double planMs = double(timer.nsecsElapsed()) / 1e6;
        previewSize = preview.size();
        reading.push_back(readMs);
        planning.push_back(planMs);
        whole.push_back(readMs + planMs);
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("yearbook update, median of %d runs (preview of %lld characters)\n", runs,
                static_cast<long long>(previewSize));
    std::printf("  read the spreadsheet      %8.1f ms\n", median(reading));
    std::printf("  plan and preview          %8.1f ms\n", median(planning));
    std::printf("  both (limit 1000 ms)      %8.1f ms\n", median(whole));
    std::printf("  peak memory (limit 100 MB) %7.1f MB\n", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
