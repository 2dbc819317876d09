// How long the grouped entry list takes to show, and to answer a search, with a million
// entries, and the memory it takes.
//
// Generates a crime file of 1,139,214 entries (every made-up municipality times every crime,
// about 50 MB) and a sources file that names what one entry in ten counts, then measures once
// each step the window takes when the list panel opens: the file read, the grouping, the list
// filled, shown and painted; then searches typed into the field, each until the list is painted
// again. Every step runs in one go on the window's thread, so the longest step is the longest
// the window does not answer. Prints the peak resident memory at the end.
//
// Run: QT_QPA_PLATFORM=offscreen ./bench_entrylist [entries]

#include "data/entrygroups.h"
#include "data/incidencereader.h"
#include "data/sourcesreader.h"
#include "windows/entrylist/groupedentrylist.h"
#include "windows/entrylist/groupedentrymodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kEntries = 1'139'214;

const char16_t *const kCrimes[] = {
    u"Homicídios dolosos",
    u"Latrocínios",
    u"Lesões corporais dolosas",
    u"Estupros",
    u"Roubos em geral",
    u"Roubos de veículos",
    u"Roubos de carga",
    u"Roubos a banco",
    u"Furtos em geral",
    u"Furtos de veículos",
    u"Tentativas de homicídio",
    u"Sequestros",
    u"Extorsões",
    u"Tráfico de entorpecentes",
    u"Porte ilegal de arma",
    u"Ameaças",
    u"Estelionatos",
    u"Danos ao patrimônio",
    u"Receptações",
    u"Violência doméstica",
};
constexpr int kCrimeCount = int(std::size(kCrimes));

QString municipality(int i)
{
    static const char16_t *const first[] = {u"São",   u"Santa", u"Nova",  u"Vila", u"Porto",
                                            u"Campo", u"Rio",   u"Serra", u"Água", u"Bom"};
    static const char16_t *const second[] = {u"José",   u"Luzia",  u"Esperança", u"Conceição",
                                             u"Alegre", u"Grande", u"Branca",    u"Verde",
                                             u"Jesus",  u"Paraíso"};
    static const char16_t *const third[] = {u"do Norte",    u"do Sul",    u"da Serra", u"das Águas",
                                            u"do Oeste",    u"de Minas",  u"do Piauí", u"da Mata",
                                            u"do Araguaia", u"dos Campos"};
    return QString::fromUtf16(first[i % 10]) + u' ' + QString::fromUtf16(second[i / 10 % 10]) +
           u' ' + QString::fromUtf16(third[i / 100 % 10]) + u' ' + QString::number(i / 1000);
}

QString entryName(int entry)
{
    return QString::fromUtf16(kCrimes[entry % kCrimeCount]) + QStringLiteral(" em ") +
           municipality(entry / kCrimeCount);
}

// The crime file in UTF-8 with CR LF, and the sources of every tenth entry.
bool writeFiles(const QString &crimesPath, const QString &sourcesPath, int entries)
{
    QFile crimes(crimesPath);
    QFile sources(sourcesPath);
    if (!crimes.open(QIODevice::WriteOnly) || !sources.open(QIODevice::WriteOnly))
        return false;
    QByteArray crimeBlock;
    QByteArray sourceBlock;
    for (int entry = 0; entry < entries; ++entry) {
        const QByteArray name = entryName(entry).toUtf8();
        crimeBlock += '"' + name + "\",\"" + QByteArray::number(1 + entry % 19999) + "\"\r\n";
        if (entry % 10 == 0) {
            const QByteArray crime = QString::fromUtf16(kCrimes[entry % kCrimeCount]).toUtf8();
            sourceBlock += '"' + name +
                           "\",\"Brasil\",\"Levantamento de teste\",\"2024\",\"n\",\"\",\"" +
                           crime.toLower() + "\"\r\n";
        }
        if (crimeBlock.size() > (1 << 20)) {
            crimes.write(crimeBlock);
            sources.write(sourceBlock);
            crimeBlock.clear();
            sourceBlock.clear();
        }
    }
    return crimes.write(crimeBlock) >= 0 && sources.write(sourceBlock) >= 0;
}

double longest = 0;

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Milliseconds of one step, which is also the time the window does not answer; beside it the
// processor time the step took, the figure to read on a machine busy with other work.
double step(const char *what, const std::function<void()> &work)
{
    QElapsedTimer timer;
    const double cpuBefore = cpuMs();
    timer.start();
    work();
    const double ms = timer.nsecsElapsed() / 1e6;
    longest = std::max(longest, ms);
    std::printf("  %-44s %9.1f ms  (cpu %8.1f ms)\n", what, ms, cpuMs() - cpuBefore);
    return ms;
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kEntries;

    QTemporaryDir dir;
    const QString crimesPath = dir.filePath(QStringLiteral("QuorvelParametros.txt"));
    const QString sourcesPath = dir.filePath(QStringLiteral("QuorvelFontes.txt"));
    if (!dir.isValid() || !writeFiles(crimesPath, sourcesPath, entries))
        return 1;
    std::printf("%d entries, %.1f MB; peak before reading %.1f MB\n", entries,
                QFile(crimesPath).size() / 1e6, peakRssKb() / 1024.0);

    QWidget window;
    auto *search = new QLineEdit;
    auto *view = new QListView;
    auto *column = new QVBoxLayout(&window);
    column->addWidget(search);
    column->addWidget(view);
    GroupedEntryList list(view, search, &window);
    window.resize(500, 400);
    window.show();
    QApplication::processEvents();

    IncidenceReading reading;
    SourcesTable sources;
    QList<EntryGroup> groups;
    double open = 0;
    std::printf("opening the list\n");
    open += step("read the crime file", [&] { reading = readIncidenceFile(crimesPath); });
    open += step("read the sources file", [&] { sources = readSourcesFile(sourcesPath); });
    open += step("group by what each entry counts",
                 [&] { groups = groupByIndicator(reading.names, sources); });
    open += step("fill the list (its model)", [&] { list.fill(reading, groups); });
    open += step("lay the list out and paint it", [&] {
        QApplication::processEvents();
        view->repaint();
    });
    std::printf("  %-52s %9.1f ms (%d rows, %lld groups)\n", "the list shown, in all", open,
                list.model()->rowCount(), static_cast<long long>(groups.size()));
    step("shown again, the file unchanged", [&] {
        list.fill(reading, groups);
        QApplication::processEvents();
        view->repaint();
    });

    std::printf("searching (each until the list is painted again)\n");
    for (const char *query : {"e", "estupros", "sao jose", "sao jose do norte 7", "xyz", ""}) {
        const QString typed = QString::fromUtf8(query);
        char label[96];
        std::snprintf(label, sizeof label, "\"%s\"", query);
        step(label, [&] {
            search->setText(typed);
            list.filter(typed); // at once, without the typing pause
            QApplication::processEvents();
            view->repaint();
        });
        std::printf("  %-52s %9d rows\n", "", list.model()->rowCount());
    }
    std::printf("longest step (the window not answering): %.1f ms\n", longest);
    std::printf("peak resident memory: %.1f MB\n", peakRssKb() / 1024.0);
    return 0;
}
