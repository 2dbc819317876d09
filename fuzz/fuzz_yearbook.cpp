// The yearbook's reader on any bytes: it never crashes, gives an edition or a reason and never
// both, and what it gives holds together (years rising, hourly shares summing to about 1).
// The first byte picks the road: a whole file as .xlsx, as CSV, or one sheet's XML (so that
// mutations reach the XML reader without having to keep a ZIP's checksums right).

#include "yearbook/sheetgrid.h"
#include "yearbook/spreadsheetxml.h"
#include "yearbook/tablelayout.h"
#include "yearbook/yearbookreader.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_yearbook: %s\n", what);
    std::abort();
}

void checkReading(const YearbookReading &reading)
{
    if (reading.edition.has_value() == !reading.error.isEmpty())
        fail("an edition and a reason together, or neither");
    if (!reading.edition) {
        if (!reading.error.startsWith(QStringLiteral("Não foi possível ler")))
            fail("a reason that does not say what could not be read");
        return;
    }
    const YearbookEdition &edition = *reading.edition;
    if (edition.newestYear > 0 && edition.edition != edition.newestYear + 1)
        fail("the edition is not the year after its newest figures");
    for (const PublishedFigure &figure : edition.figures) {
        if (figure.place.isEmpty() || figure.unit.isEmpty())
            fail("a figure without its place");
        for (qsizetype i = 1; i < figure.years.size(); ++i) {
            if (figure.years[i].year <= figure.years[i - 1].year)
                fail("a figure's years do not rise");
        }
        if (!figure.years.isEmpty() && figure.years.last().year > edition.newestYear)
            fail("a figure newer than the edition's newest year");
    }
    for (const HourlyDistribution &hourly : edition.hourly) {
        double sum = 0;
        for (double share : hourly.shares) {
            if (!(share >= 0))
                fail("a negative hourly share");
            sum += share;
        }
        if (std::abs(sum - 1.0) > 0.021)
            fail("hourly shares that do not sum to about 1");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        checkReading(readYearbook(bytes, QStringLiteral("anuario.xlsx")));
        break;
    case 1:
        checkReading(readYearbook(bytes, QStringLiteral("tabela.csv")));
        break;
    default: {
        QStringList shared{QStringLiteral("TABELA 01"), QStringLiteral("Ns. Absolutos"),
                           QStringLiteral("Taxa"), QStringLiteral("Brasil")};
        SheetGrid grid;
        const QString error = readSheet(bytes, shared, 0, grid);
        if (grid.rowCount() > SpreadsheetLimits::maxRows)
            fail("more rows kept than the bound");
        for (const SheetGrid::Row &row : grid.rows()) {
            if (row.cells.size() > SheetGrid::maxColumns)
                fail("more columns kept than the bound");
        }
        if (error.isEmpty())
            (void)tableLayout(grid, data[0] % 2 == 0);
        break;
    }
    }
    return 0;
}
