// The distribution pattern file (QuorvelDistribuicao.txt) on any bytes, read and checked the
// way the editor does, all in memory: the bytes are parsed into the pattern table, every
// pattern is selected (loaded into the cells and validated), a valid one is expanded to
// 24 hours and counted through a whole day, and the table is written back to bytes and read
// again. Nothing may crash, a count may never be negative or not a number, and writing the
// table back may not lose or add a line. The save to disk has its own, slower harness
// (fuzz_distribution).

#include "core/recount.h"
#include "data/distributionfile.h"
#include "daycount.h"
#include "distribution/entrypattern.h"
#include "distribution/hourlyexpansion.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Patterns selected per input: enough to reach every code path, few enough to stay fast.
constexpr int kMaxSelected = 8;

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_distribution_read: %s\n", what);
    std::abort();
}

void countThroughADay(const HourlyPattern &pattern)
{
    // Twice an hour or more: within an hour the count grows linearly, so a fall shows there.
    if (const char *fault = dayCountFault(pattern, 29))
        fail(fault);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static int appArgc = 1;
    static char *appArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    new QCoreApplication(appArgc, appArgv); // lives for the whole run, as in the program
    // The local time zone named once: left unset, the C library looks at /etc/localtime
    // again for every local time, and that was most of the run's time.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // The rows as every count reads them, each stored pattern turned into its weights by the
    // one road from whole quantities.
    const DistributionFileContent content = DistributionFile::fromBytes(bytes);
    const QList<PatternRow> &rows = content.rows;
    qsizetype written = 0;
    for (const PatternRow &row : rows) {
        if (row.size() != DistributionFile::kTableColumns)
            fail("a parsed row lacks columns");
        written += DistributionFile::isWritten(row) ? 1 : 0;
    }

    // Written back in the encoding it was read in, and read again: one line per row.
    if (const auto again =
            DistributionFile::compose(rows, content.encoding, content.byteOrderMark)) {
        if (DistributionFile::fromBytes(*again).rows.size() != written)
            fail("writing the table back changed its number of lines");
    }

    const qsizetype selected = std::min<qsizetype>(rows.size(), kMaxSelected);
    for (qsizetype i = 0; i < selected; ++i) {
        const std::optional<QList<double>> quantities = storedQuantities(rows[i]);
        if (!quantities)
            continue;
        if (const auto pattern = patternFromQuantities(rows[i].value(0), *quantities))
            countThroughADay(*pattern);
    }
    return 0;
}
