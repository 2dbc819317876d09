/*
 * Turns a counter choice into a PreparedChoice from the data catalog, and gives it to a counter. A
 * typed figure gets only its monthly value and a description. An entry is found by name and then
 * filled from its list: figure, quantity, source, yearly figure, pattern, description and history.
 * applyChoice hands the counter either the entry or the typed figure.
 */
#include "distribution/choicesetup.h"

#include "data/countdescription.h"
#include "distribution/entrypattern.h"

#include <cmath>

PreparedChoice prepareChoice(const CounterChoice &choice, const DataCatalog &catalog)
{
    if (!choice.isEntry()) {
        PreparedChoice prepared;
        prepared.monthly = choice.monthly;
        // Described through the default choice of `prepared`, which is not an entry.
        prepared.description =
            describeCount(prepared.choice, choice.monthly, catalog.sources, QString()).what;
        return prepared;
    }
    const EntryLookup lookup = findEntry(choice.entryName, catalog.parametros, catalog.homicidios);
    if (!lookup.entry) {
        PreparedChoice refused;
        refused.error = lookup.error;
        return refused;
    }
    // A found entry takes the same path as a click on its list row.
    return prepareListEntry(lookup.entry->list, lookup.entry->index, catalog);
}

PreparedChoice prepareListEntry(EntryList list, qsizetype index, const DataCatalog &catalog)
{
    PreparedChoice prepared;
    const bool states = list == EntryList::Homicidios;
    const IncidenceReading &reading = states ? catalog.homicidios : catalog.parametros;
    // Only the error is set and the choice stays no entry, so applyChoice leaves the counter as it
    // is.
    if (index < 0 || index >= reading.size()) {
        prepared.error = QStringLiteral("Entrada desconhecida");
        return prepared;
    }
    const QString name = reading.names.at(index);
    prepared.choice.chooseEntry(states ? CurrentChoice::List::States : CurrentChoice::List::Crimes,
                                name, reading.listTexts().value(index, name));
    prepared.quantity = reading.quantities.value(index);
    prepared.monthly = reading.figure(index);
    // The entry is still chosen without a figure; applyChoice passes NaN for it.
    if (!prepared.monthly) {
        // Said as the lookup by name says it.
        prepared.error = findEntry(name, catalog.parametros, catalog.homicidios).error;
        if (prepared.error.isEmpty())
            prepared.error = QStringLiteral("A entrada \"%1\" não tem um número mensal").arg(name);
    }
    prepared.source = catalog.sources.find(name);
    prepared.yearly = yearlyFigureToCount(prepared.monthly, prepared.source);
    prepared.pattern = patternForEntry(catalog.patterns, name);
    if (!prepared.pattern && prepared.source && !prepared.source->patternName.isEmpty())
        prepared.pattern = patternForEntry(catalog.patterns, prepared.source->patternName);
    // Said as the presentation view says it.
    prepared.description =
        describeCount(prepared.choice, std::nullopt, catalog.sources, QString()).what;
    prepared.history = catalog.history.find(name);
    return prepared;
}

std::optional<double> yearlyFigureToCount(std::optional<double> monthly,
                                          const std::optional<EntrySource> &source)
{
    if (!monthly || !source || !source->yearlyFigure)
        return std::nullopt;
    const double yearly = *source->yearlyFigure;
    // Less than a hundredth apart, with room for the binary form of both.
    if (std::abs(*monthly - yearly / 12.0) >= 0.01 + 1e-9)
        return std::nullopt;
    return yearly;
}

void applyChoice(Counter &counter, const PreparedChoice &prepared)
{
    // An entry is given even with an error, NaN standing for its missing figure.
    if (prepared.choice.isEntry())
        counter.chooseEntry(prepared.choice, prepared.monthly.value_or(qQNaN()), prepared.pattern,
                            prepared.yearly);
    else if (prepared.error.isEmpty())
        counter.setTypedFigure(prepared.monthly);
}
