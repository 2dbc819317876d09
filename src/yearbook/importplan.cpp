/*
 * Turns a parsed yearbook edition and the current bytes of the five data files into an ImportPlan:
 * the new bytes of each file that would change, an account of what happens to each entry, and a
 * preview text. Planner parses every file into lines of items and marks each line with a group
 * key. It then plans the hourly patterns first, so sources lines can name them, followed by each
 * edition entry, the user's entries the edition lacks, and the history series, all by editing the
 * parsed files in place. Each file is then composed back into bytes and kept only when those bytes
 * differ from what was read. Nothing is written to disk here.
 */
#include "yearbook/importplan.h"

#include "data/itemscanner.h"
#include "data/textcodec.h"
#include "yearbook/entrynaming.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>

namespace yearbookfiles {
QString crimes()
{
    return QStringLiteral("QuorvelParametros.txt");
}
QString states()
{
    return QStringLiteral("Quorvelhomicidios.txt");
}
QString sources()
{
    return QStringLiteral("QuorvelFontes.txt");
}
QString patterns()
{
    return QStringLiteral("QuorvelDistribuicao.txt");
}
QString history()
{
    return QStringLiteral("QuorvelHistorico.txt");
}
// This order is the order in which files are parsed, composed and listed as changed.
QStringList all()
{
    return {crimes(), states(), sources(), patterns(), history()};
}
} // namespace yearbookfiles

int IndicatorPlan::count(EntryChange change) const
{
    int n = 0;
    for (const PlannedEntry &entry : entries)
        n += entry.change == change ? 1 : 0;
    return n;
}

int ImportPlan::changing() const
{
    int n = 0;
    for (const IndicatorPlan &indicator : indicators)
        n += indicator.changing();
    return n;
}

// A file counts as changed exactly when the plan holds new bytes for it, listed in
// yearbookfiles::all order.
QStringList ImportPlan::changedFiles() const
{
    QStringList names;
    for (const QString &name : yearbookfiles::all()) {
        if (after.contains(name))
            names.append(name);
    }
    return names;
}

QString monthlyText(qint64 yearly)
{
    // Hundredths of yearly / 12, rounded half up, in whole numbers: no binary fraction
    // decides a figure that ends in 5.
    const qint64 hundredths = (yearly * 200 + 12) / 24;
    QString text = QString::number(hundredths / 100);
    const qint64 cents = hundredths % 100;
    if (cents != 0) {
        // Cents are padded to two digits and one trailing zero is dropped: yearly 6 gives 50
        // hundredths, "0,50", written as "0,5".
        text += u',' + QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
        if (text.endsWith(u'0'))
            text.chop(1);
    }
    return text;
}

namespace {

const QString kYearbookSource = QStringLiteral("Anuário Brasileiro de Segurança Pública");

// ---- A data file as lines ------------------------------------------------------------------

// One line of a data file: its text as written, and the items it holds.
struct Line
{
    // The line as it is written back; lines the plan does not touch keep their original text
    // exactly.
    QString text;
    QStringList items;
    // Empty until markGroups or planHistory sets it; an empty group never anchors an insertion.
    QString group; // what a new line of the same kind is placed after
};

// A data file taken apart into lines, with what writing it back needs.
struct TextFile
{
    QList<Line> lines;
    // Defaults for a file that does not exist yet: Windows-1252, no byte order mark, CRLF line
    // ends.
    TextEncoding encoding = TextEncoding::Windows1252;
    bool byteOrderMark = false;
    QString lineEnd = QStringLiteral("\r\n");

    // Index of the first line whose first item equals name exactly, or -1; blank lines have no
    // items and are skipped.
    qsizetype find(const QString &name) const
    {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lines[i].items.isEmpty() && lines[i].items.front() == name)
                return i;
        }
        return -1;
    }

    // A new line goes after the last line of its group, or at the end.
    void insert(const QStringList &items, const QString &group);
};

QStringList itemsOf(const QString &line)
{
    QStringList items;
    itemscan::ItemScanner scanner(line);
    while (!scanner.atEnd())
        items.append(scanner.next());
    // A line that scans to a single empty item is taken as blank and holds no items.
    if (items.size() == 1 && items.front().isEmpty())
        items.clear(); // a blank line
    return items;
}

// Each item is wrapped in double quotes and the items are joined by commas: {"Bahia", "9,25"}
// becomes "Bahia","9,25".
QString quoted(const QStringList &items)
{
    QString line;
    for (const QString &item : items) {
        if (!line.isEmpty())
            line += u',';
        line += u'"' + item + u'"';
    }
    return line;
}

void TextFile::insert(const QStringList &items, const QString &group)
{
    qsizetype at = lines.size();
    if (!group.isEmpty()) {
        // Searching from the end puts the new line right after the last line of its group; with no
        // group, or no line of it yet, the line goes at the end.
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            if (lines[i].group == group) {
                at = i + 1;
                break;
            }
        }
    }
    lines.insert(at, Line{quoted(items), items, group});
}

bool isAscii(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

TextFile readTextFile(const std::optional<QByteArray> &bytes)
{
    TextFile file;
    if (!bytes)
        return file;
    const DecodedText decoded = decodeText(*bytes);
    // Plain ASCII stays in the files' traditional code page, as the pattern editor keeps it.
    file.byteOrderMark = bytes->startsWith("\xEF\xBB\xBF");
    // UTF-8 is kept only when the decoder chose it and the file has a byte order mark or a byte of
    // 0x80 or above. A pure-ASCII file decodes the same either way, so it is written back as
    // Windows-1252.
    file.encoding =
        decoded.encoding == TextEncoding::Utf8 && (file.byteOrderMark || !isAscii(*bytes))
            ? TextEncoding::Utf8
            : TextEncoding::Windows1252;
    // LF is used only for a text with LF and no CR at all; a file with CR anywhere, or with no
    // line break, gets CRLF.
    if (!decoded.text.contains(u'\r') && decoded.text.contains(u'\n'))
        file.lineEnd = QStringLiteral("\n");
    const QString &text = decoded.text;
    qsizetype start = 0;
    // CR, LF and CRLF each end one line. A text ending in a break gives no empty last line, but
    // blank lines in between are kept: "a\n\nb" gives "a", "" and "b".
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QString line = text.mid(start, end - start);
        file.lines.append(Line{line, itemsOf(line), QString()});
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return file;
}

QByteArray composeTextFile(const TextFile &file)
{
    QString text;
    // Every line, the last included, is followed by the file's line end.
    for (const Line &line : file.lines)
        text += line.text + file.lineEnd;
    // A name that the file's code page cannot hold turns the whole file into UTF-8, which
    // every reader of the data files takes as well.
    std::optional<QByteArray> bytes = encodeText(text, file.encoding);
    // When the file's encoding cannot hold the text, the whole file is written as UTF-8 with a
    // byte order mark.
    if (!bytes)
        return "\xEF\xBB\xBF" + text.toUtf8();
    if (file.encoding == TextEncoding::Utf8 && file.byteOrderMark)
        bytes->prepend("\xEF\xBB\xBF");
    return *bytes;
}

// An incidence file whose every line is one entry: name and figure. Entries that run over
// lines (the reader allows them) cannot be rewritten line by line, so such a file is left
// alone.
bool oneEntryALine(const TextFile &file)
{
    for (const Line &line : file.lines) {
        // Every line must hold exactly two items; only the last line may be blank.
        if (line.items.size() != 2 && !(line.items.isEmpty() && &line == &file.lines.back()))
            return false;
    }
    return true;
}

// ---- Figures --------------------------------------------------------------------------------

QString rateText(double rate)
{
    // One decimal in the C locale, with a comma for the point: 12.34 gives "12,3".
    return QLocale::c().toString(rate, 'f', 1).replace(u'.', u',');
}

// Accepts a decimal comma or point, so "9,25" and "9.25" both give 9.25; infinities and NaN are
// refused.
std::optional<double> monthlyValue(const QString &text)
{
    QString plain = text.trimmed();
    plain.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The yearly figure a sources line gives: its ninth item, or "N no ano de AAAA" in its note.
std::optional<qint64> statedYearly(const QStringList &sourceItems)
{
    // The ninth item wins when it is a non-negative whole number. Otherwise the note, the fifth
    // item, is searched: "… 111 no ano de 2024, …" gives 111.
    if (sourceItems.size() > 8) {
        bool ok = false;
        const qint64 yearly = sourceItems[8].trimmed().toLongLong(&ok);
        if (ok && yearly >= 0)
            return yearly;
    }
    static const QRegularExpression inNote(QStringLiteral("(\\d+) no ano de \\d{4}"));
    const QRegularExpressionMatch match = inNote.match(sourceItems.value(4));
    if (match.hasMatch())
        return match.captured(1).toLongLong();
    return std::nullopt;
}

bool isYearbookSource(const QStringList &sourceItems)
{
    // Only a third item that, trimmed, begins with the yearbook's title marks the line as the
    // yearbook's.
    return sourceItems.value(2).trimmed().startsWith(kYearbookSource);
}

// ---- The entries of the edition -------------------------------------------------------------

// One entry the edition gives: the row of its newest figure, and the row with the longest
// series (the violent deaths' historical table) for the series file.
struct EditionEntry
{
    // The row chosen by editionEntries: the newest year, and the fewer years on a tie.
    const PublishedFigure *current = nullptr;
    // Every row with this entry's name, the current one included, in edition order.
    QList<const PublishedFigure *> rows;
};

// The indicator's enum value, with "c" added for capitals, so an indicator's state entries and
// capital entries form separate groups.
QString groupKey(Indicator indicator, bool capitals)
{
    return QString::number(int(indicator)) + (capitals ? QStringLiteral("c") : QString());
}

int newestYear(const PublishedFigure &figure)
{
    // 0 for a row without years, so any dated row wins over it.
    return figure.years.isEmpty() ? 0 : figure.years.constLast().year;
}

// The edition's rows by entry, in the order the edition gives them.
QList<EditionEntry> editionEntries(const YearbookEdition &edition)
{
    QList<EditionEntry> entries;
    QHash<QString, qsizetype> byName;
    for (const PublishedFigure &figure : edition.figures) {
        // Rows with no years or no place give no entry.
        if (figure.years.isEmpty() || figure.place.isEmpty())
            continue;
        const QString name = yearbooknames::entryName(figure);
        auto found = byName.constFind(name);
        if (found == byName.constEnd()) {
            byName.insert(name, entries.size());
            entries.append(EditionEntry{&figure, {&figure}});
            continue;
        }
        EditionEntry &entry = entries[*found];
        entry.rows.append(&figure);
        // The table of the newest year wins; between two of the same year, the shorter one is
        // the indicator's own table, the longer one its series.
        const int newest = newestYear(figure);
        const int held = newestYear(*entry.current);
        // A row ending in 2024 replaces one ending in 2023; between two rows ending in 2024 with 2
        // and 10 years, the 2-year row becomes current.
        if (newest > held || (newest == held && figure.years.size() < entry.current->years.size()))
            entry.current = &figure;
    }
    return entries;
}

QString sourceOf(const YearbookEdition &edition, const QString &table)
{
    // Without a publication text, the title and the edition number stand in, followed by "(FBSP)".
    const QString publication =
        edition.publication.isEmpty()
            ? QStringLiteral("%1 %2 (FBSP)").arg(kYearbookSource).arg(edition.edition)
            : edition.publication;
    return table.isEmpty() ? publication : publication + QStringLiteral(", tabela ") + table;
}

// ---- Planning ---------------------------------------------------------------------------------

class Planner
{
public:
    // The planner holds references to edition and current, so both must outlive it. Each data file
    // is parsed here, a missing one as an empty file with the defaults, and the plan edits these
    // parsed copies, never current.
    Planner(const YearbookEdition &edition, const DataFilesState &current)
        : m_edition(edition), m_current(current)
    {
        for (const QString &name : yearbookfiles::all()) {
            const auto found = current.constFind(name);
            m_files.insert(name, readTextFile(found == current.constEnd()
                                                  ? std::nullopt
                                                  : std::optional<QByteArray>(*found)));
        }
    }

    ImportPlan plan();

private:
    // operator[] would add an empty file for an unknown name; every name used here is one the
    // constructor already parsed.
    TextFile &file(const QString &name) { return m_files[name]; }
    void markGroups();
    void planPatterns(ImportPlan &plan);
    PlannedEntry planEntry(const EditionEntry &entry);
    void planHistory(const QList<EditionEntry> &entries, ImportPlan &plan);
    void listUsersEntries(ImportPlan &plan, const QSet<QString> &given);
    FigureAndYear figureInFiles(const QString &name) const;
    QString patternFor(Indicator indicator) const;

    const YearbookEdition &m_edition;
    const DataFilesState &m_current;
    QHash<QString, TextFile> m_files;
    // Filled by planPatterns and read by patternFor in planEntry, so patterns must be planned
    // before entries.
    QHash<int, QString> m_patternNames; // by indicator
    // The group key of each name the edition gives, set in plan() before markGroups reads it.
    QHash<QString, QString> m_groupOfName;
};

// The figure a name has now. It comes from its sources line, with the year from the fourth item;
// failing that, the monthly number of the first incidence file holding the name, times 12 and
// rounded, with no year: "9,25" gives 111.
FigureAndYear Planner::figureInFiles(const QString &name) const
{
    FigureAndYear figure;
    const TextFile &sources = m_files[yearbookfiles::sources()];
    const qsizetype at = sources.find(name);
    if (at >= 0) {
        figure.yearly = statedYearly(sources.lines[at].items);
        figure.year = sources.lines[at].items.value(3).trimmed();
    }
    if (!figure.yearly) {
        for (const QString &fileName : {yearbookfiles::crimes(), yearbookfiles::states()}) {
            const TextFile &incidences = m_files[fileName];
            const qsizetype line = incidences.find(name);
            if (line < 0)
                continue;
            if (const std::optional<double> monthly =
                    monthlyValue(incidences.lines[line].items.value(1)))
                figure.yearly = std::llround(*monthly * 12);
            // Only the first incidence file that holds the name is read, even when its number does
            // not parse.
            break;
        }
    }
    return figure;
}

QString Planner::patternFor(Indicator indicator) const
{
    return m_patternNames.value(int(indicator));
}

// Each line learns its group, so that a new entry is placed after the last one of its kind:
// by the entry's name when the edition gives it, else by the indicator its source names.
void Planner::markGroups()
{
    // Sources lines are grouped by their seventh item, the indicator's words. A violent-deaths
    // line whose name begins with those words and a space goes to the capitals' group, since a
    // state's violent deaths are named by the state alone.
    QHash<QString, QString> byIndicatorText;
    for (const Indicator indicator :
         {Indicator::ViolentDeaths, Indicator::PoliceKillings, Indicator::Feminicides,
          Indicator::Rapes, Indicator::PhoneRobberies, Indicator::PhoneThefts})
        byIndicatorText.insert(yearbooknames::indicatorText(indicator), groupKey(indicator, false));
    const TextFile &sources = m_files[yearbookfiles::sources()];
    QHash<QString, QString> groupBySourceName;
    for (const Line &line : sources.lines) {
        if (line.items.size() < 7)
            continue;
        QString group = byIndicatorText.value(line.items[6].trimmed());
        if (group == groupKey(Indicator::ViolentDeaths, false) &&
            line.items[0].startsWith(QLatin1String("Mortes violentas intencionais ")))
            group = groupKey(Indicator::ViolentDeaths, true);
        if (!group.isEmpty())
            groupBySourceName.insert(line.items[0], group);
    }
    for (TextFile &textFile : m_files) {
        for (Line &line : textFile.lines) {
            const QString name = line.items.value(0);
            // A name the edition gives takes the edition's group; otherwise the group read from
            // the sources file; otherwise none. History's groups are replaced later by
            // planHistory.
            line.group = m_groupOfName.value(name, groupBySourceName.value(name));
        }
    }
}

PlannedEntry Planner::planEntry(const EditionEntry &entry)
{
    const PublishedFigure &figure = *entry.current;
    const YearFigure &newest = figure.years.constLast();
    PlannedEntry planned;
    planned.name = yearbooknames::entryName(figure);
    planned.before = figureInFiles(planned.name);

    // Only a state's violent deaths go to the states file; capitals and every other indicator go
    // to the crimes file.
    const bool statesFile = figure.indicator == Indicator::ViolentDeaths && !figure.capital;
    TextFile &incidences = file(statesFile ? yearbookfiles::states() : yearbookfiles::crimes());
    TextFile &sources = file(yearbookfiles::sources());
    // The name may stand in either incidence file: wherever it is, it is the user's entry.
    TextFile &otherIncidences =
        file(statesFile ? yearbookfiles::crimes() : yearbookfiles::states());
    const qsizetype incidenceLine = incidences.find(planned.name);
    const qsizetype sourceLine = sources.find(planned.name);
    const bool inOther = otherIncidences.find(planned.name) >= 0;
    // The entry counts as present when its name stands in either incidence file or in the sources
    // file.
    const bool present = incidenceLine >= 0 || sourceLine >= 0 || inOther;

    // No count for the newest year: nothing is written, whether the entry exists or not.
    if (!newest.count) {
        planned.change = EntryChange::KeptNoFigure;
        planned.after = planned.before;
        planned.reason = present ? QStringLiteral("sem número no Anuário (\"...\"); mantém o que "
                                                  "tinha")
                                 : QStringLiteral("sem número no Anuário (\"...\"); não entra");
        return planned;
    }
    const qint64 yearly = std::llround(*newest.count);
    const QString year = QString::number(newest.year);
    planned.after = {yearly, year};

    // The ten items of a sources line. The ninth, the yearly count, is what statedYearly reads
    // back first, and the tenth names the hourly pattern, empty when the edition gave none for the
    // indicator.
    QStringList sourceItems{planned.name,
                            yearbooknames::placeText(figure),
                            sourceOf(m_edition, figure.table),
                            year,
                            yearbooknames::noteText(figure, yearly, newest.year),
                            newest.rate ? rateText(*newest.rate) : QString(),
                            yearbooknames::indicatorText(figure.indicator),
                            yearbooknames::ratePopulation(figure.indicator),
                            QString::number(yearly),
                            patternFor(figure.indicator)};
    const QStringList incidenceItems{planned.name, monthlyText(yearly)};
    const QString group = groupKey(figure.indicator, figure.capital);

    // A new entry gets both lines, each placed after the last line of its group in its file.
    if (!present) {
        planned.change = EntryChange::Added;
        incidences.insert(incidenceItems, group);
        sources.insert(sourceItems, group);
        return planned;
    }

    QString keptBecause;
    // The first reason that applies keeps the user's lines untouched, and the order of the checks
    // decides which reason the preview shows.
    if (!oneEntryALine(incidences))
        keptBecause = QStringLiteral("o arquivo %1 tem entradas fora do padrão de uma por linha")
                          .arg(statesFile ? yearbookfiles::states() : yearbookfiles::crimes());
    else if (inOther)
        keptBecause = QStringLiteral("a entrada está no outro arquivo de números");
    else if (incidenceLine < 0)
        keptBecause = QStringLiteral("a entrada não tem número no arquivo");
    else if (sourceLine < 0)
        keptBecause = QStringLiteral("a entrada não tem fonte");
    else if (!isYearbookSource(sources.lines[sourceLine].items))
        keptBecause = QStringLiteral("a fonte não é o Anuário");
    else {
        const std::optional<qint64> stated = statedYearly(sources.lines[sourceLine].items);
        const std::optional<double> monthly =
            monthlyValue(incidences.lines[incidenceLine].items.value(1));
        // The monthly number must be within 0.006 of the stated yearly figure over 12, as
        // monthlyText writes it to two decimals: stated 111 with "9,25" matches, while "9,3" is
        // 0.05 off and counts as edited by hand.
        const bool matches =
            stated && monthly && std::abs(*monthly - double(*stated) / 12.0) < 0.006;
        if (!matches)
            keptBecause = QStringLiteral("o número foi mudado à mão");
    }
    if (!keptBecause.isEmpty()) {
        planned.change = EntryChange::KeptEdited;
        planned.after = planned.before;
        planned.reason = QStringLiteral("mantida: ") + keptBecause;
        return planned;
    }

    // Unchanged compares only the figure and the year; both lines are still rewritten from the
    // edition, so other items such as the source or the note follow it.
    planned.change =
        planned.before.yearly == planned.after.yearly && planned.before.year == planned.after.year
            ? EntryChange::Unchanged
            : EntryChange::Renewed;
    incidences.lines[incidenceLine] = Line{quoted(incidenceItems), incidenceItems, group};
    sources.lines[sourceLine] = Line{quoted(sourceItems), sourceItems, group};
    return planned;
}

void Planner::planPatterns(ImportPlan &plan)
{
    TextFile &patterns = file(yearbookfiles::patterns());
    for (const HourlyDistribution &hourly : m_edition.hourly) {
        const QString name =
            yearbooknames::hourlyPatternName(hourly.indicator, hourly.year, m_edition.edition);
        m_patternNames.insert(int(hourly.indicator), name);
        // The counts of each pair of hours: the shares times the country's yearly total.
        std::optional<double> total;
        // The total is the count for the pattern's year from a non-capital "Brasil" row of the
        // same indicator; a later matching row overrides an earlier one.
        for (const PublishedFigure &figure : m_edition.figures) {
            if (figure.indicator != hourly.indicator || figure.capital ||
                figure.unit != QLatin1String("Brasil"))
                continue;
            for (const YearFigure &year : figure.years) {
                if (year.year == hourly.year && year.count)
                    total = *year.count;
            }
        }
        if (!total) {
            plan.notes.append(QStringLiteral("Sem o total do Brasil de %1 em %2: o padrão \"%3\" "
                                             "usa as parcelas por 100 mil.")
                                  .arg(yearbooknames::indicatorText(hourly.indicator))
                                  .arg(hourly.year)
                                  .arg(name));
            total = 100000.0;
        }
        PlannedPattern pattern{name, EntryChange::Added, {}};
        QStringList items{name};
        // The 24 hourly shares become 12 two-hour quantities: shares 0.03 and 0.05 for hours 0 and
        // 1, with a total of 1000, give 80.
        for (int pair = 0; pair < 12; ++pair) {
            const qint64 quantity =
                std::llround((hourly.shares[2 * pair] + hourly.shares[2 * pair + 1]) * *total);
            pattern.quantities.append(quantity);
            items.append(QString::number(quantity));
        }
        const qsizetype at = patterns.find(name);
        if (at >= 0) {
            // The stored quantities, trimmed and without trailing blank items, are compared as
            // text with the new ones.
            QStringList stored = patterns.lines[at].items.mid(1);
            while (!stored.isEmpty() && stored.constLast().trimmed().isEmpty())
                stored.removeLast();
            for (QString &value : stored)
                value = value.trimmed();
            // The same name with other quantities: the user changed the stored pattern.
            pattern.change =
                stored == items.mid(1) ? EntryChange::Unchanged : EntryChange::KeptEdited;
        } else {
            // A stored pattern is never rewritten; only a missing one is inserted, after the last
            // hourly pattern.
            patterns.insert(items, QStringLiteral("hourly"));
        }
        plan.patterns.append(pattern);
    }
}

void Planner::planHistory(const QList<EditionEntry> &entries, ImportPlan &plan)
{
    TextFile &history = file(yearbookfiles::history());
    // History lines are grouped by entry name, so a new year goes after that entry's last line.
    for (Line &line : history.lines)
        line.group = line.items.value(0);
    for (const EditionEntry &entry : entries) {
        const QString name = yearbooknames::entryName(*entry.current);
        // Each year from the longest series that gives it, else from the other tables.
        QList<const PublishedFigure *> rows = entry.rows;
        // Longest rows first, stable so ties keep the edition's order; the first row that gives a
        // year supplies it.
        std::stable_sort(rows.begin(), rows.end(), [](const auto *a, const auto *b) {
            return a->years.size() > b->years.size();
        });
        std::map<int, std::pair<const YearFigure *, QString>> years;
        for (const PublishedFigure *row : rows) {
            for (const YearFigure &year : row->years) {
                // The older years of a row may come from the indicator's series table.
                const bool older = &year != &row->years.constLast();
                const QString table =
                    older && !row->seriesTable.isEmpty() ? row->seriesTable : row->table;
                // Years of 0 or less are dropped; the map keeps years in ascending order, so new
                // lines go in year order.
                if (year.year > 0 && !years.count(year.year))
                    years[year.year] = {&year, table};
            }
        }
        for (const auto &[year, figure] : years) {
            const YearFigure &published = *figure.first;
            const QStringList items{
                name, QString::number(year),
                published.count ? QString::number(std::llround(*published.count)) : QString(),
                published.rate ? rateText(*published.rate) : QString(),
                sourceOf(m_edition, figure.second)};
            qsizetype at = -1;
            for (qsizetype i = 0; i < history.lines.size(); ++i) {
                const QStringList &held = history.lines[i].items;
                if (held.value(0) == name && held.value(1).trimmed() == items[1]) {
                    at = i;
                    break;
                }
            }
            if (at < 0) {
                history.insert(items, name);
            } else if (history.lines[at].items.value(4).trimmed().startsWith(kYearbookSource)) {
                history.lines[at] = Line{quoted(items), items, name};
            } else {
                continue; // the user's own figure for that year stays
            }
            ++plan.historyLines;
        }
    }
}

// The user's entries of the imported indicators that the edition does not give keep theirs.
void Planner::listUsersEntries(ImportPlan &plan, const QSet<QString> &given)
{
    const TextFile &sources = m_files[yearbookfiles::sources()];
    for (const Line &line : sources.lines) {
        const QString name = line.items.value(0);
        // Lines without a group belong to no imported indicator, and lines the edition gives were
        // already planned.
        if (line.group.isEmpty() || given.contains(name))
            continue;
        // plan.indicators holds only indicators the edition gives, so a user's entry of any other
        // indicator is not listed.
        for (IndicatorPlan &indicator : plan.indicators) {
            if (groupKey(indicator.indicator, indicator.capitals) != line.group)
                continue;
            PlannedEntry entry;
            entry.name = name;
            entry.change = EntryChange::KeptNotInFile;
            entry.before = figureInFiles(name);
            entry.after = entry.before;
            entry.reason = QStringLiteral("não está no arquivo do Anuário; mantém o que tinha");
            indicator.entries.append(entry);
        }
    }
}

ImportPlan Planner::plan()
{
    ImportPlan plan;
    plan.publication = sourceOf(m_edition, QString());
    plan.edition = m_edition.edition;
    plan.newestYear = m_edition.newestYear;
    plan.notes = m_edition.notes;
    plan.before = m_current;

    const QList<EditionEntry> entries = editionEntries(m_edition);
    QSet<QString> given;
    for (const EditionEntry &entry : entries) {
        const QString name = yearbooknames::entryName(*entry.current);
        given.insert(name);
        // Keyed before markGroups, which reads m_groupOfName.
        m_groupOfName.insert(name, groupKey(entry.current->indicator, entry.current->capital));
    }
    markGroups();
    // Patterns come before entries, since planEntry writes patternFor into each sources line.
    planPatterns(plan);

    for (const EditionEntry &entry : entries) {
        const PublishedFigure &figure = *entry.current;
        auto indicator = std::find_if(
            plan.indicators.begin(), plan.indicators.end(), [&](const IndicatorPlan &held) {
                return held.indicator == figure.indicator && held.capitals == figure.capital;
            });
        // Indicators are listed in the order their first entry appears in the edition.
        if (indicator == plan.indicators.end()) {
            plan.indicators.append(IndicatorPlan{figure.indicator, figure.capital, {}});
            indicator = plan.indicators.end() - 1;
        }
        indicator->entries.append(planEntry(entry));
    }
    // listUsersEntries reads the groups markGroups set on the sources lines; planHistory runs last
    // because it replaces the history file's groups with entry names.
    listUsersEntries(plan, given);
    planHistory(entries, plan);

    for (const QString &name : yearbookfiles::all()) {
        const TextFile &textFile = m_files[name];
        const auto found = m_current.constFind(name);
        // A file that did not exist and received no line is not created.
        if (found == m_current.constEnd() && textFile.lines.isEmpty())
            continue;
        const QByteArray bytes = composeTextFile(textFile);
        // Only bytes that differ from the current ones go into after, so a file whose composed
        // bytes equal what was read is left out of the plan.
        if (found == m_current.constEnd() || *found != bytes)
            plan.after.insert(name, bytes);
    }
    return plan;
}

// ---- The preview ------------------------------------------------------------------------------

QString figureText(const FigureAndYear &figure)
{
    if (!figure.yearly)
        return QStringLiteral("sem número");
    // Brazilian digit grouping: 12345 is written "12.345".
    const QString number = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(*figure.yearly);
    return figure.year.isEmpty() ? number : QStringLiteral("%1 (%2)").arg(number, figure.year);
}

QString entryLine(const PlannedEntry &entry)
{
    QString line = QStringLiteral("  ") + entry.name + QStringLiteral(": ");
    switch (entry.change) {
    case EntryChange::Added:
        return line + QStringLiteral("nova, ") + figureText(entry.after);
    case EntryChange::Renewed:
        return line + figureText(entry.before) + QStringLiteral(" → ") + figureText(entry.after);
    case EntryChange::Unchanged:
        return line + figureText(entry.after) + QStringLiteral(", igual");
    case EntryChange::KeptEdited:
    case EntryChange::KeptNoFigure:
    case EntryChange::KeptNotInFile:
        // Kept entries show their current figure when they have one, then the reason.
        if (entry.before.yearly)
            return line + figureText(entry.before) + QStringLiteral(", ") + entry.reason;
        return line + entry.reason;
    }
    return line;
}

QString countsText(const IndicatorPlan &indicator)
{
    QStringList parts;
    parts.append(QStringLiteral("%1 mudam").arg(indicator.changing()));
    if (const int added = indicator.count(EntryChange::Added))
        parts.append(QStringLiteral("%1 novas").arg(added));
    if (const int kept = indicator.count(EntryChange::KeptEdited))
        parts.append(QStringLiteral("%1 editadas mantidas").arg(kept));
    if (const int none = indicator.count(EntryChange::KeptNoFigure))
        parts.append(QStringLiteral("%1 sem número").arg(none));
    if (const int absent = indicator.count(EntryChange::KeptNotInFile))
        parts.append(QStringLiteral("%1 fora do Anuário").arg(absent));
    return QStringLiteral("%1 entradas: ").arg(indicator.entries.size()) +
           parts.join(QStringLiteral(", "));
}

} // namespace

ImportPlan planImport(const YearbookEdition &edition, const DataFilesState &current)
{
    return Planner(edition, current).plan();
}

QString previewText(const ImportPlan &plan)
{
    QString text = QStringLiteral("%1, números de %2\n").arg(plan.publication).arg(plan.newestYear);
    text += QStringLiteral("%1 entradas mudam.\n").arg(plan.changing());
    for (const IndicatorPlan &indicator : plan.indicators) {
        text += u'\n' + yearbooknames::indicatorHeading(indicator.indicator, indicator.capitals) +
                QStringLiteral(" — ") + countsText(indicator) + u'\n';
        for (const PlannedEntry &entry : indicator.entries)
            text += entryLine(entry) + u'\n';
    }
    if (!plan.patterns.isEmpty()) {
        text += QStringLiteral("\nPadrões por hora (%1)\n").arg(yearbookfiles::patterns());
        for (const PlannedPattern &pattern : plan.patterns) {
            // Any change other than Added or Unchanged is shown as a pattern edited by hand.
            QString state = pattern.change == EntryChange::Added ? QStringLiteral("novo")
                            : pattern.change == EntryChange::Unchanged
                                ? QStringLiteral("igual")
                                : QStringLiteral("mantido: o padrão foi mudado à mão");
            text += QStringLiteral("  ") + pattern.name + QStringLiteral(": ") + state + u'\n';
        }
    }
    text += QStringLiteral("\nSérie histórica (%1): %2 linhas do Anuário\n")
                .arg(yearbookfiles::history())
                .arg(plan.historyLines);
    if (!plan.notes.isEmpty()) {
        text += QStringLiteral("\nObservações\n");
        for (const QString &note : plan.notes)
            text += QStringLiteral("  ") + note + u'\n';
    }
    const QStringList files = plan.changedFiles();
    // The list of changed files closes the preview, or a line saying that no file changes.
    text += u'\n' +
            (files.isEmpty() ? QStringLiteral("Nenhum arquivo muda.")
                             : QStringLiteral("Arquivos que mudam: ") +
                                   files.join(QStringLiteral(", ")) + u'.') +
            u'\n';
    return text;
}
