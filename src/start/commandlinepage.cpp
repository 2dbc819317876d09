/*
 * Builds the live page for --pagina. Each command-line choice is prepared against the catalog and
 * turned into a page counter with its source, rate, figures, mode and history. The page is then
 * written to the file in one piece. The first choice that cannot be counted ends the run with its
 * error, and nothing is written.
 */
#include "start/commandlinepage.h"

#include "core/clock.h"
#include "core/countsentence.h"
#include "data/sourceline.h"
#include "distribution/choicesetup.h"
#include "distribution/livepage.h"
#include "plumbing/wholefile.h"

namespace {

PageRun refused(int status, const QString &message)
{
    // Prefixes the program's name and ends the line, ready for standard error.
    return {status, QStringLiteral("quorvel-counter: %1\n").arg(message)};
}

} // namespace

PageRun writeStartPage(const StartOptions &options, Clock &clock, const DataCatalog &files)
{
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    LivePage page;
    page.madeAt = clock.now();
    page.timeZoneId = localTimeZoneId();
    for (const CounterChoice &choice : options.choices) {
        const PreparedChoice prepared = prepareChoice(choice, files);
        if (!prepared.isCountable())
            return refused(kCommandLineErrorStatus, prepared.error);
        LivePageCounter counter;
        counter.what = prepared.description;
        if (prepared.source) {
            counter.source = sourceLine(*prepared.source);
            counter.rate = rateText(*prepared.source, portuguese);
        } else if (options.comparison() && !prepared.choice.isEntry()) {
            counter.source = QStringLiteral("Número digitado");
        }
        counter.monthly = *prepared.monthly;
        counter.yearly = prepared.yearly;
        // Without a mode option, the page accumulates by day.
        counter.mode = options.mode.value_or(AccumulationMode::Dia);
        counter.pattern = prepared.pattern;
        // Only a single count stops at the odometer's capacity; a comparison's counters keep
        // running.
        counter.stopsAtCapacity = !options.comparison();
        if (!options.noHistory)
            counter.history = prepared.history;
        // The title replaces only a single count's description; in a comparison it is not used
        // here.
        if (options.title && !options.comparison()) {
            counter.what.title = *options.title;
            // The title takes the figure's place in the sentence: the source line keeps it.
            if (!prepared.choice.isEntry() && !options.title->trimmed().isEmpty())
                counter.source = typedBasisText(counter.monthly, portuguese);
        }
        page.counters.append(counter);
    }
    // Reached when the options carry no choices at all.
    if (page.counters.isEmpty())
        return refused(kCommandLineErrorStatus, QStringLiteral("Não há contagem para a página"));

    const QString reason = writeWholeFile(*options.pageFile, livePageHtml(page));
    if (!reason.isEmpty())
        return refused(kPageWriteErrorStatus,
                       QStringLiteral("Não foi possível salvar a página em %1: %2")
                           .arg(*options.pageFile, reason));
    return {};
}
