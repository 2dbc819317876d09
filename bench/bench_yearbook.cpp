// How long the publisher's spreadsheet (1.7 MB, 179 sheets) takes to read into figures, and
// the most memory the process holds while it does: the median of several reads (wall clock
// and the process's CPU time, which a busy machine does not inflate), the slowest, and the
// peak resident size. The limits: a median of 1 s and 100 MB.
//
// Run: ./bench_yearbook [runs] [file]

#include "yearbook/yearbookreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString path = argc > 2
                             ? QString::fromLocal8Bit(argv[2])
                             : QStringLiteral(QUORVEL_ASSETS "/yearbook/anuario-2025-dados.xlsx");
    const long before = peakResidentKilobytes();
    std::vector<double> milliseconds;
    std::vector<double> cpu;
    int figures = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = cpuMilliseconds();
        const YearbookReading reading = readYearbook(path);
        cpu.push_back(cpuMilliseconds() - cpuBefore);
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!reading.edition) {
            std::fprintf(stderr, "%s\n", qPrintable(reading.error));
            return 1;
        }
        figures = int(reading.edition->figures.size());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::sort(cpu.begin(), cpu.end());
    const long peak = peakResidentKilobytes();
    std::printf("yearbook read (%d figures), %d runs: median %.1f ms, slowest %.1f ms\n", figures,
                runs, milliseconds[milliseconds.size() / 2], milliseconds.back());
    std::printf("CPU time: median %.1f ms, most %.1f ms\n", cpu[cpu.size() / 2], cpu.back());
    std::printf("peak resident memory: %.1f MB (%.1f MB before the first read)\n", peak / 1024.0,
                before / 1024.0);
    const bool within = milliseconds[milliseconds.size() / 2] <= 1000.0 && peak <= 100 * 1024;
    std::printf("%s\n", within ? "within 1 s and 100 MB" : "OVER 1 s or 100 MB");
    return within ? 0 : 2;
}
