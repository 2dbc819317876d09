/*
 * Walks the crime list's reading and then the states' reading, pairs each name with the quantity
 * at the same index, looks the name up in the sources table and joins the cleaned fields with
 * tabs, one line per entry.
 */
#include "data/entrylisting.h"

#include "core/rates.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString field(const QString &text)
{
    // Tab, carriage return and line feed are the characters that would split a field or a line of
    // the listing.
    static const QRegularExpression breaks(QStringLiteral("[\\t\\r\\n]"));
    return QString(text).replace(breaks, QStringLiteral(" ")).trimmed();
}

} // namespace

QString entryListing(const IncidenceReading &parametros, const IncidenceReading &homicidios,
                     const SourcesTable &sources)
{
    QString listing;
    for (const IncidenceReading *reading : {&parametros, &homicidios}) {
        // Only indexes present in both lists are listed: a name without a quantity, or a quantity
        // without a name, is dropped.
        const qsizetype count = std::min(reading->names.size(), reading->quantities.size());
        for (qsizetype i = 0; i < count; ++i) {
            const QString &name = reading->names.at(i);
            if (name.isEmpty())
                continue;
            // A name missing from the sources file takes a default-constructed source, so its
            // source fields come out empty.
            const EntrySource source = sources.find(name).value_or(EntrySource());
            const QStringList fields{field(name),
                                     field(reading->quantities.at(i)),
                                     field(source.indicator),
                                     field(source.place),
                                     field(source.year),
                                     field(source.source),
                                     source.yearlyFigure ? monthlyFigureText(*source.yearlyFigure)
                                                         : QString()};
            listing += fields.join(u'\t') + u'\n';
        }
    }
    return listing;
}
