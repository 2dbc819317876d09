/*
 * Recognises the publisher's tables and turns their rows into PublishedFigure entries. tableKindOf
 * folds a heading's title and coverage with comparable() and takes the first row of titles they
 * match. readTable picks the kind's column groups with columnsOf and rejects the table through
 * checkGroup before touching figures. It then walks the rows from the layout's first data row,
 * resolving each to a Place, skipping unknown and repeated places, and stopping at a source or
 * note line. Each row goes through readRow, which finds or creates the entry with figureFor and
 * merges its years with addYear, so the first table read for an entry keeps its values and later
 * ones only fill gaps.
 */
#include "yearbook/yearbooktables.h"

#include "yearbook/federation.h"
#include "yearbook/yearbooktext.h"

#include <algorithm>
#include <functional>

namespace {

using namespace Qt::StringLiterals;

// One recognition rule: a kind, the title's opening words, and the words its coverage must and
// must not hold, all in comparable() form.
struct TitleWords
{
    TableKind kind;
    const char16_t *title;    // comparable() form, the start of the title
    const char16_t *coverage; // words the coverage holds; empty for any
    // Words that rule the row out when the coverage holds them; an empty string skips that test.
    const char16_t *notCoverage;
};

// A title matches when it starts with the words and goes on, if at all, after a comma
// ("…, segundo corporação"): "Estupro e estupro de vulnerável - vítimas mulheres" is
// another table.
constexpr TitleWords titles[] = {
    {TableKind::ViolentDeaths, u"mortes violentas intencionais", u"unidades da federacao",
     u"capita"},
    {TableKind::ViolentDeathsSeries, u"serie historica das mortes violentas intencionais", u"",
     u""},
    {TableKind::CapitalsViolentDeaths, u"mortes violentas intencionais", u"capita", u""},
    {TableKind::PoliceKillings, u"mortes decorrentes de intervencoes policiais", u"", u""},
    {TableKind::Phones, u"roubo e furto de celulares", u"unidades da federacao", u""},
    {TableKind::Feminicides, u"homicidios de mulheres e feminicidios", u"", u""},
    {TableKind::Rapes, u"estupro e estupro de vulneravel", u"", u""},
};

// Both arguments are in comparable() form. The prefix alone is not enough: the trimmed rest after
// it must be empty or begin with a comma.
bool titleMatches(const QString &title, QStringView words)
{
    if (!title.startsWith(words))
        return false;
    const QStringView rest = QStringView(title).mid(words.size()).trimmed();
    return rest.isEmpty() || rest.startsWith(u',');
}

// Names the table as the subject of each error message, with its number and title as the heading
// gives them.
QString tableName(const TableLayout &layout)
{
    return u"a tabela %1 (“%2”)"_s.arg(layout.heading.number, layout.heading.title);
}

// The value of a figure's cell: a number; "-" is zero (the event does not exist there);
// "..." or anything else unreadable is no figure.
std::optional<double> figureOf(const SheetCell &cell, bool &notAvailable)
{
    // Cleared first, so the flag tells only about this cell. A cell that already holds a number
    // wins over its text.
    notAvailable = false;
    if (cell.number)
        return cell.number;
    const QString text = cell.text.trimmed();
    if (text == u"-" || text == u"–" || text == u"—")
        return 0.0;
    if (const auto value = brazilianNumber(text))
        return value;
    // Anything else, such as "...", sets the flag so that readRow can note a newest year without a
    // figure.
    notAvailable = true;
    return std::nullopt;
}

// A column group's year columns, split by measure. Both lists keep the layout's left-to-right
// order, which yearsOutOfOrder relies on.
struct GroupColumns
{
    QList<TableColumn> counts;
    QList<TableColumn> rates;
};

GroupColumns columnsOf(const TableLayout &layout,
                       const std::function<bool(const QString &)> &inGroup)
{
    GroupColumns found;
    for (const TableColumn &column : layout.columns) {
        // Columns without a year are dropped here, so every later *year dereference is on a set
        // value. Measures other than Count and Rate are ignored.
        if (!column.year || !inGroup(column.group))
            continue;
        if (column.measure == Measure::Count)
            found.counts.append(column);
        else if (column.measure == Measure::Rate)
            found.rates.append(column);
    }
    return found;
}

QString yearsOutOfOrder(const QList<TableColumn> &columns, const TableLayout &layout)
{
    // Years must rise strictly: 2022 then 2022, or 2023 then 2022, both fail and name the pair.
    // Zero or one column always passes.
    for (qsizetype i = 1; i < columns.size(); ++i) {
        if (*columns[i].year <= *columns[i - 1].year)
            return u"%1 traz os anos do cabeçalho fora de ordem (%2 antes de %3): confira se "
                   u"as colunas foram trocadas"_s.arg(tableName(layout))
                       .arg(*columns[i - 1].year)
                       .arg(*columns[i].year);
    }
    return {};
}

// Checks a group's columns: counts and rates present, years rising left to right, a rate
// for the newest year.
QString checkGroup(const GroupColumns &group, const TableLayout &layout, const QString &what)
{
    // Counts are checked first, then the order of both lists, then the rate of the newest count
    // year; the first failure is the one returned.
    if (group.counts.isEmpty())
        return u"%1 não tem a coluna de números absolutos de %2"_s.arg(tableName(layout), what);
    if (QString error = yearsOutOfOrder(group.counts, layout); !error.isEmpty())
        return error;
    if (QString error = yearsOutOfOrder(group.rates, layout); !error.isEmpty())
        return error;
    // The last count column holds the newest year, since the counts passed the order check.
    const int newest = *group.counts.last().year;
    const bool rateOfNewest = std::any_of(group.rates.begin(), group.rates.end(),
                                          [&](const TableColumn &c) { return c.year == newest; });
    if (!rateOfNewest)
        return u"%1 não tem a coluna da taxa de %2 em %3"_s.arg(tableName(layout), what)
            .arg(newest);
    return {};
}

// Where a row's figures belong: place is the name shown (a city in the capitals' table) and unit
// is the federative unit; for the country both are "Brasil". Together with indicator and capital
// they key an entry.
struct Place
{
    QString place;
    QString unit;
};

std::optional<Place> placeOf(const QString &cellText)
{
    // Footnote marks come off before the lookup, so a label such as "Bahia (1)" is looked up as
    // "Bahia".
    const QString name = withoutFootnoteMarks(cellText);
    if (comparable(name) == u"brasil")
        return Place{u"Brasil"_s, u"Brasil"_s};
    if (const auto unit = federativeUnit(name))
        return Place{unit->name, unit->name};
    return std::nullopt;
}

bool isEndOfTable(const QString &label)
{
    // Lines such as "Fonte:" or "Notas:" under the table end it; comparable() makes the test blind
    // to case and accents.
    const QString words = comparable(label);
    return words.startsWith(u"fonte") || words.startsWith(u"nota");
}

// Finds the entry by indicator, place, unit and capital flag, or appends one. The table number is
// set only on creation, so the first table to create an entry keeps it. The returned reference
// points into figures and must not be kept across another append.
PublishedFigure &figureFor(QList<PublishedFigure> &figures, Indicator indicator, const Place &place,
                           bool capital, const QString &table)
{
    for (PublishedFigure &figure : figures) {
        if (figure.indicator == indicator && figure.place == place.place &&
            figure.unit == place.unit && figure.capital == capital)
            return figure;
    }
    PublishedFigure figure;
    figure.indicator = indicator;
    figure.place = place.place;
    figure.unit = place.unit;
    figure.capital = capital;
    figure.table = table;
    figures.append(figure);
    return figures.last();
}

// Puts a year's figures into an entry, oldest first; a table read later (the series) fills
// only the years the entry lacks.
void addYear(PublishedFigure &figure, const YearFigure &year)
{
    // lower_bound keeps the years ascending. For a year already there, only missing values are
    // filled: an entry with 2023 count 10 and no rate, given 2023 count 12 and rate 5,0, keeps 10
    // and gains 5,0.
    auto at = std::lower_bound(figure.years.begin(), figure.years.end(), year.year,
                               [](const YearFigure &y, int wanted) { return y.year < wanted; });
    if (at != figure.years.end() && at->year == year.year) {
        if (!at->count)
            at->count = year.count;
        if (!at->rate)
            at->rate = year.rate;
        return;
    }
    figure.years.insert(at, year);
}

// An indicator and the column group to read it from. group points at a local of readTable and is
// valid only during that call.
struct RowReading
{
    Indicator indicator;
    const GroupColumns *group;
};

QString indicatorWords(Indicator indicator)
{
    switch (indicator) {
    case Indicator::ViolentDeaths:
        return u"mortes violentas intencionais"_s;
    case Indicator::PoliceKillings:
        return u"mortes decorrentes de intervenções policiais"_s;
    case Indicator::Feminicides:
        return u"feminicídios"_s;
    case Indicator::Rapes:
        return u"estupros"_s;
    case Indicator::PhoneRobberies:
        return u"roubos de celulares"_s;
    case Indicator::PhoneThefts:
        return u"furtos de celulares"_s;
    }
    // Reached only for an enumerator the switch does not list, which gives an empty name in the
    // note.
    return {};
}

void readRow(const SheetGrid &grid, int position, const Place &place, bool capital,
             const RowReading &reading, const TableLayout &layout, QList<PublishedFigure> &figures,
             QStringList &notes, bool series)
{
    PublishedFigure &figure =
        figureFor(figures, reading.indicator, place, capital, layout.heading.number);
    // A series row for an entry that another table created also records the series' number,
    // leaving table as it was.
    if (series && figure.table != layout.heading.number)
        figure.seriesTable = layout.heading.number;
    // The group passed checkGroup, so counts is not empty and its last column is the newest year.
    const int newest = *reading.group->counts.last().year;
    for (const TableColumn &count : reading.group->counts) {
        YearFigure year;
        year.year = *count.year;
        bool notAvailable = false;
        year.count = figureOf(grid.cell(position, count.column), notAvailable);
        // Only an unreadable newest-year count is noted. Older years and any rate just stay empty,
        // and "-" counts as zero without a note.
        if (notAvailable && year.year == newest)
            notes.append(
                u"Tabela %1, %2: sem número de %3 em %4 (“%5”)."_s
                    .arg(layout.heading.number, place.place, indicatorWords(reading.indicator))
                    .arg(year.year)
                    .arg(grid.text(position, count.column)));
        // The rate is the one whose year equals the count's; a count year with no rate column
        // keeps its rate empty.
        for (const TableColumn &rate : reading.group->rates) {
            if (rate.year == year.year) {
                bool rateMissing = false;
                year.rate = figureOf(grid.cell(position, rate.column), rateMissing);
            }
        }
        addYear(figure, year);
    }
}

} // namespace

const QList<KnownTable> &knownTables()
{
    // Built once, on the first call: one description per kind, in the order of titles.
    static const QList<KnownTable> tables{
        {TableKind::ViolentDeaths,
         u"Mortes violentas intencionais (Brasil e Unidades da Federação)"_s},
        {TableKind::ViolentDeathsSeries, u"Série histórica das Mortes Violentas Intencionais"_s},
        {TableKind::CapitalsViolentDeaths,
         u"Mortes violentas intencionais (Capitais e Distrito Federal)"_s},
        {TableKind::PoliceKillings, u"Mortes decorrentes de intervenções policiais"_s},
        {TableKind::Phones, u"Roubo e Furto de celulares"_s},
        {TableKind::Feminicides, u"Homicídios de mulheres e feminicídios"_s},
        {TableKind::Rapes, u"Estupro e Estupro de Vulnerável"_s},
    };
    return tables;
}

std::optional<TableKind> tableKindOf(const TableHeading &heading)
{
    // Only headings whose kind is exactly "TABELA" are considered; unlike the title, this
    // comparison is case-sensitive.
    if (heading.kind != u"TABELA")
        return std::nullopt;
    const QString title = comparable(heading.title);
    const QString coverage = comparable(heading.coverage);
    // The first matching row wins. The plain violent-deaths row excludes coverage holding
    // "capita", so the capitals' table, whose title starts the same way, falls to its own row.
    for (const TitleWords &words : titles) {
        if (!titleMatches(title, words.title))
            continue;
        if (!coverage.contains(QStringView(words.coverage)))
            continue;
        if (*words.notCoverage && coverage.contains(QStringView(words.notCoverage)))
            continue;
        return words.kind;
    }
    return std::nullopt;
}

QString readTable(TableKind kind, const SheetGrid &grid, const TableLayout &layout,
                  QList<PublishedFigure> &figures, QStringList &notes)
{
    // Errors are returned before any row is read, so a rejected table adds nothing to figures or
    // notes.
    if (layout.firstDataRow < 0)
        return u"%1 não tem a linha do Brasil nem a de nenhuma unidade da federação"_s.arg(
            tableName(layout));
    // Unlike the other kinds, this group only has to contain these words somewhere, not start with
    // them.
    const auto violentDeaths = [](const QString &group) {
        return group.contains(u"mortes violentas intencionais");
    };
    QList<RowReading> readings;
    // These locals outlive readings, which holds pointers to them.
    GroupColumns first, second;
    QString error;
    switch (kind) {
    case TableKind::ViolentDeaths:
    case TableKind::ViolentDeathsSeries:
    case TableKind::CapitalsViolentDeaths:
        first = columnsOf(layout, violentDeaths);
        error = checkGroup(first, layout, u"“Mortes Violentas Intencionais - MVI”"_s);
        readings.append({Indicator::ViolentDeaths, &first});
        break;
    case TableKind::PoliceKillings:
        first = columnsOf(layout, [](const QString &g) { return g.startsWith(u"total"); });
        error = checkGroup(first, layout, u"“Total”"_s);
        readings.append({Indicator::PoliceKillings, &first});
        break;
    case TableKind::Phones:
        first =
            columnsOf(layout, [](const QString &g) { return g.startsWith(u"roubo de celular"); });
        second =
            columnsOf(layout, [](const QString &g) { return g.startsWith(u"furto de celular"); });
        error = checkGroup(first, layout, u"“Roubo de celulares”"_s);
        // Thefts are checked only when robberies pass, so only one error is reported.
        if (error.isEmpty())
            error = checkGroup(second, layout, u"“Furto de celulares”"_s);
        readings.append({Indicator::PhoneRobberies, &first});
        readings.append({Indicator::PhoneThefts, &second});
        break;
    case TableKind::Feminicides:
        first = columnsOf(layout, [](const QString &g) { return g.startsWith(u"feminicidio"); });
        error = checkGroup(first, layout, u"“Feminicídios”"_s);
        readings.append({Indicator::Feminicides, &first});
        break;
    case TableKind::Rapes:
        first = columnsOf(layout, [](const QString &g) {
            return g.startsWith(u"estupro e estupro de vulneravel");
        });
        error = checkGroup(first, layout, u"“Estupro e Estupro de Vulnerável”"_s);
        readings.append({Indicator::Rapes, &first});
        break;
    }
    if (!error.isEmpty())
        return error;

    const bool capitals = kind == TableKind::CapitalsViolentDeaths;
    const bool series = kind == TableKind::ViolentDeathsSeries;
    // The capitals' table names the unit by its letters and the city beside them.
    int lettersColumn = 0;
    int cityColumn = 1;
    for (const TableColumn &column : layout.columns) {
        for (const QString &header : column.path) {
            const QString words = comparable(header);
            if (words == u"uf")
                lettersColumn = column.column;
            else if (words.startsWith(u"capita"))
                cityColumn = column.column;
        }
    }

    // Keys are place and unit joined. A repeated key keeps the first row and notes the others.
    QStringList seen;
    for (int position = layout.firstDataRow; position < grid.rowCount(); ++position) {
        const QString label = grid.firstText(position);
        if (label.isEmpty())
            continue;
        if (isEndOfTable(label))
            break;
        std::optional<Place> place;
        if (capitals) {
            // In the capitals' table the unit comes from its letters, and a blank or dashed city
            // cell falls back to the unit's capital. A row whose letters name no unit gets no
            // place.
            const auto unit = federativeUnit(grid.text(position, lettersColumn));
            if (unit) {
                QString city = withoutFootnoteMarks(grid.text(position, cityColumn));
                if (city.isEmpty() || city == u"-" || city == u"–")
                    city = unit->capital;
                place = Place{city, unit->name};
            }
        } else {
            place = placeOf(grid.text(position, 0));
        }
        if (!place) {
            const QString words = comparable(label);
            // Region subtotals and total lines are dropped silently; any other unknown label is
            // noted.
            if (!words.startsWith(u"regiao") && !words.startsWith(u"total"))
                notes.append(u"Tabela %1: a linha “%2” não é de um lugar conhecido e foi "
                             u"deixada de lado."_s.arg(layout.heading.number, label));
            continue;
        }
        if (seen.contains(place->place + place->unit)) {
            notes.append(u"Tabela %1: “%2” aparece mais de uma vez; valeu a primeira linha."_s.arg(
                layout.heading.number, place->place));
            continue;
        }
        seen.append(place->place + place->unit);
        // Each reading takes its figures from the same row, so the phones table fills robberies
        // and thefts at once.
        for (const RowReading &reading : readings)
            readRow(grid, position, *place, capitals, reading, layout, figures, notes, series);
    }
    return {};
}
