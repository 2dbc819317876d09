/*
 * Builds what a view says about the current count. An entry takes its name and, when the sources
 * table knows it, its source line, rate, data year, indicator and place. A typed figure takes only
 * its number. The second overload runs the first and adds the entry's yearly history.
 */
#include "data/countdescription.h"

#include "core/audiencelocale.h"
#include "data/sourceline.h"

#include <cmath>

DescribedCount describeCount(const CurrentChoice &choice, std::optional<double> typedMonthly,
                             const SourcesTable &sources, const QString &title)
{
    DescribedCount described;
    if (choice.isEntry()) {
        described.what.entryName = choice.name();
        // An entry that the sources table lacks keeps an empty source line and rate.
        if (const std::optional<EntrySource> found = sources.find(choice.name())) {
            described.source = sourceLine(*found);
            described.rate = rateText(*found, audienceLocale());
            described.what.dataYear = found->year;
            described.what.indicator = found->indicator;
            described.what.place = found->place;
        }
    } else {
        described.what.typedMonthly = typedMonthly;
    }
    // The title is trimmed first, so a title of blanks counts as none. In that case a typed figure
    // keeps an empty source line, because the typed basis text replaces it only when there is a
    // title, the choice is not an entry and the figure is finite.
    described.what.title = title.trimmed();
    // A title takes the figure's place in the sentence: the source line keeps it.
    if (!described.what.title.isEmpty() && !choice.isEntry() && typedMonthly &&
        std::isfinite(*typedMonthly))
        described.source = typedBasisText(*typedMonthly, audienceLocale());
    return described;
}

DescribedCount describeCount(const CurrentChoice &choice, std::optional<double> typedMonthly,
                             const SourcesTable &sources, const HistoryTable &history,
                             const QString &title)
{
    DescribedCount described = describeCount(choice, typedMonthly, sources, title);
    // A typed figure never looks up history.
    if (choice.isEntry())
        described.history = history.find(choice.name());
    return described;
}
