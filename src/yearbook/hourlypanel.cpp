/*
 * Reads the hour-of-day distributions of phones robbed and stolen from a panel's sheet.
 * hoursColumn finds a column of 24 cells running "00h" to "23h" down consecutive rows.
 * readHourlyPanel then looks up to three rows above the start for columns headed as robbery or
 * theft, reads the 24 shares below each heading and turns percentages into fractions. It keeps
 * only complete distributions that sum to about 1. Problems with one column become notes; a panel
 * with no hour column, or no recognized heading, yields an error message.
 */
#include "yearbook/hourlypanel.h"

#include "yearbook/yearbooktext.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using namespace Qt::StringLiterals;

// The hour a cell names: "7h" or "07 H" gives 7. Any value from 0 to 99 passes, so callers check
// the position themselves.
std::optional<int> hourOf(const QString &text)
{
    static const QRegularExpression hour(QStringLiteral("^(\\d{1,2})\\s*h$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Most cells are not hours: the regular expression only sees a short text ending in h.
    const QString bare = text.trimmed();
    // Only a text of 2 to 4 characters ending in h can match, from "0h" to "99 h", so most cells
    // skip the regular expression.
    if (bare.size() < 2 || bare.size() > 4 || bare.back().toLower() != u'h')
        return std::nullopt;
    const auto match = hour.match(bare);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

// The position of the row "00h" whose column runs on to "23h", and that column.
std::optional<std::pair<int, int>> hoursColumn(const SheetGrid &grid)
{
    // Row position + 23 must exist, so the search stops where fewer than 24 rows remain.
    for (int position = 0; position + 23 < grid.rowCount(); ++position) {
        const auto &cells = grid.row(position).cells;
        for (int column = 0; column < cells.size(); ++column) {
            // Comparing the optional with 0 is true only for a cell reading hour zero; empty and
            // non-hour cells are skipped.
            if (hourOf(cells[column].text) != 0)
                continue;
            bool allHours = true;
            for (int h = 1; h < 24 && allHours; ++h)
                allHours = hourOf(grid.text(position + h, column)) == h;
            if (allHours)
                return std::pair{position, column};
        }
    }
    return std::nullopt;
}

// A cell's share: its number when the sheet gave one, else its text read by brazilianNumber. A
// trailing % divides the result by 100, so "12%" gives 0.12 when "12" reads as 12.
std::optional<double> shareOf(const SheetCell &cell)
{
    if (cell.number)
        return cell.number;
    QString text = cell.text.trimmed();
    const bool percent = text.endsWith(u'%');
    if (percent)
        text.chop(1);
    const auto value = brazilianNumber(text);
    if (!value)
        return std::nullopt;
    return percent ? *value / 100.0 : *value;
}

} // namespace

bool isPhonesPanel(const TableHeading &heading)
{
    return heading.kind == u"PAINEL" &&
           comparable(heading.title).startsWith(u"roubo e furto de celulares");
}

QString readHourlyPanel(const SheetGrid &grid, const TableHeading &heading, int year,
                        QList<HourlyDistribution> &hourly, QStringList &notes)
{
    const auto hours = hoursColumn(grid);
    if (!hours)
        return u"o painel %1 (“%2”) não traz a distribuição por hora (00h a 23h)"_s.arg(
            heading.number, heading.title);
    const auto [first, hourColumn] = *hours;
    // The kinds' words stand in the row above 00h, or a little higher.
    int found = 0;
    // Scans from the row just above 00h up to three rows higher, never above row 0. It stops after
    // the first row that yields any recognized column.
    for (int headerRow = first - 1; headerRow >= std::max(0, first - 3) && found == 0;
         --headerRow) {
        const auto &cells = grid.row(headerRow).cells;
        for (int column = hourColumn + 1; column < cells.size(); ++column) {
            const QString words = comparable(withoutFootnoteMarks(cells[column].text));
            Indicator indicator;
            // "roubo" alone, or a heading beginning "roubo de celular" (so "roubo de celulares"
            // too), marks robberies; "furto" works the same way for thefts. Any other heading is
            // skipped.
            if (words == u"roubo" || words.startsWith(u"roubo de celular"))
                indicator = Indicator::PhoneRobberies;
            else if (words == u"furto" || words.startsWith(u"furto de celular"))
                indicator = Indicator::PhoneThefts;
            else
                continue;
            HourlyDistribution distribution;
            distribution.indicator = indicator;
            distribution.year = year;
            distribution.panel = heading.kind.left(1) + heading.number;
            double sum = 0;
            bool complete = true;
            for (int h = 0; h < 24 && complete; ++h) {
                const auto share = shareOf(grid.cell(first + h, column));
                // A missing or negative share ends the column; that distribution is reported in
                // the notes, not kept.
                complete = share && *share >= 0;
                if (complete) {
                    distribution.shares[size_t(h)] = *share;
                    sum += *share;
                }
            }
            const QString kind = indicator == Indicator::PhoneRobberies ? u"roubos"_s : u"furtos"_s;
            // Fractions sum to about 1, percentages to about 100, so a sum past 50 means
            // percentages: 24 values summing to 100.0 become shares summing to 1.0.
            if (complete && sum > 50) { // written as percentages
                for (double &share : distribution.shares)
                    share /= 100.0;
                sum /= 100.0;
            }
            if (!complete) {
                notes.append(u"Painel %1: a distribuição por hora dos %2 tem horas sem número "
                             u"e foi deixada de lado."_s.arg(heading.number, kind));
            } else if (std::abs(sum - 1.0) > 0.02) {
                notes.append(u"Painel %1: a distribuição por hora dos %2 soma %3 %, não 100 %, "
                             u"e foi deixada de lado."_s.arg(heading.number, kind)
                                 .arg(QString::number(sum * 100, 'f', 1).replace(u'.', u',')));
            } else {
                hourly.append(distribution);
            }
            // found counts recognized columns whether they were kept or not, so a panel whose
            // columns are all set aside still returns no error.
            ++found;
        }
    }
    if (found == 0)
        return u"o painel %1 (“%2”) não diz de que são as colunas da distribuição por hora "
               u"(“Roubo”, “Furto”)"_s.arg(heading.number, heading.title);
    return {};
}
