/*
 * Checks and carries out what the command line asks, before and after the main window exists.
 * dataFileBeforeStart picks where a data file will be read from without touching the disk.
 * resolveStartEntries rewrites each typed entry name in `options` to the catalog's own name, and
 * the later checks and applyStartOptions read those rewritten names. resolveStartEntries,
 * checkStartCapacity and checkStartScreen each return an empty string when the request passes, or
 * the whole text for standard error. startEntryListing serves --listar, and applyStartOptions
 * finally drives the window as a user would.
 */
#include "start/startoptions.h"

#include "core/capacity.h"
#include "core/counter.h"
#include "data/entrylisting.h"
#include "data/entrymatching.h"
#include "distribution/choicesetup.h"
#include "plumbing/datadirectory.h"
#include "windows/comparison/comparisonlauncher.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/presentation/presentationview.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

QString dataFileBeforeStart(const QString &fileName, const QString &programDirectory,
                            bool programDirectoryWritable, const QString &userDirectory)
{
    // The shipped path is both the fallback and the answer whenever the user's folder is not
    // preferred.
    const QString shipped = QDir(programDirectory).filePath(fileName);
    if (!prefersUserDirectory(programDirectoryWritable, userDirectory))
        return shipped;
    // The user's copy is read unless it is missing there or will be renewed from the
    // shipped file when the folder is prepared.
    const QDir user(userDirectory);
    if (user.exists(fileName) &&
        !planUserCopies(programDirectory, userDirectory).refreshed.contains(fileName))
        return user.filePath(fileName);
    return shipped;
}

namespace {

// Puts the program's prefix before `text` and the --help hint after it, ending in a newline, so
// the caller writes the result to standard error as it is.
QString refusal(const QString &text)
{
    return QStringLiteral("quorvel-counter: %1\nUse \"quorvel-counter --help\" para ver as "
                          "opções.\n")
        .arg(text);
}

// Names one a line, indented, for a person to copy one.
QString nameLines(const QStringList &names)
{
    // Each name gets a two-space indent and its own newline, so an empty list adds nothing to the
    // message.
    QString lines;
    for (const QString &name : names)
        lines += QStringLiteral("  ") + name + u'\n';
    return lines;
}

// The entry's own name for what was typed; empty and `error` filled when there is none.
QString resolvedEntryName(const QString &typed, const QStringList &names, QString &error)
{
    const EntryNameMatch match = matchEntryName(typed, names);
    // A non-empty name means a match. Only when it is empty do the ambiguous and closest lists
    // decide the error text.
    if (!match.name.isEmpty())
        return match.name;
    const QString listHint =
        QStringLiteral("Use \"quorvel-counter --listar\" para ver todas as entradas.\n");
    // An ambiguous match lists its candidates and never the closest names. The closest names
    // appear only for an unknown entry, and only when there are any.
    if (!match.ambiguous.isEmpty()) {
        error = QStringLiteral("quorvel-counter: Entrada ambígua: %1\nPode ser:\n").arg(typed) +
                nameLines(match.ambiguous) + listHint;
    } else {
        error = QStringLiteral("quorvel-counter: Entrada desconhecida: %1\n").arg(typed);
        if (!match.closest.isEmpty())
            error += QStringLiteral("Nomes mais próximos:\n") + nameLines(match.closest);
        error += listHint;
    }
    // The empty result tells the caller to stop, with `error` already holding complete text,
    // prefix included.
    return QString();
}

} // namespace

QString resolveStartEntries(StartOptions &options, const DataCatalog &catalog)
{
    const bool anyEntry = std::any_of(options.choices.cbegin(), options.choices.cend(),
                                      [](const CounterChoice &choice) { return choice.isEntry(); });
    // When no entry is named anywhere, the catalog is not consulted at all.
    if (!options.entry && !anyEntry)
        return QString();
    // Both lists are searched as one, so a name from either the crime list or the states resolves.
    const QStringList names = catalog.parametros.names + catalog.homicidios.names;
    QString error;
    // Rewrites `name` in place to the entry's own spelling, then refuses an entry that resolves
    // but cannot be counted. That second error is wrapped by refusal, while a name error comes
    // already complete.
    const auto resolve = [&](QString &name) {
        const QString own = resolvedEntryName(name, names, error);
        if (own.isEmpty())
            return false;
        name = own;
        const PreparedChoice prepared = prepareChoice(CounterChoice::entry(name), catalog);
        if (!prepared.isCountable())
            error = refusal(prepared.error);
        return prepared.isCountable();
    };
    // Comparison choices are checked before --entrada. The first failure returns at once, and
    // names resolved before it stay rewritten in `options`.
    for (CounterChoice &choice : options.choices) {
        if (choice.isEntry() && !resolve(choice.entryName))
            return error;
    }
    if (options.entry && !resolve(*options.entry))
        return error;
    return QString();
}

StartEntryListing startEntryListing(const DataCatalog &catalog)
{
    StartEntryListing result;
    result.listing = entryListing(catalog.parametros, catalog.homicidios, catalog.sources);
    using File = DataCatalog::File;
    // Each reading is paired with the path of its file, so the problem text names the file that
    // failed; the listing keeps whatever was read.
    for (const auto &[reading, path] :
         {std::pair{&catalog.parametros, catalog.path(File::Crimes)},
          std::pair{&catalog.homicidios, catalog.path(File::States)}}) {
        if (reading->failed())
            result.problems += QStringLiteral("quorvel-counter: %1 não pôde ser lido por "
                                              "inteiro; a lista está incompleta.\n")
                                   .arg(QDir::toNativeSeparators(path));
    }
    return result;
}

QString checkStartCapacity(const StartOptions &options, const DataCatalog &catalog, Clock &clock)
{
    // A comparison's counters are text, with no odometer to fill: they count past it.
    if (options.comparison())
        return QString();
    // A typed monthly figure takes precedence over a named entry, matching the order
    // applyStartOptions uses.
    std::optional<CounterChoice> choice;
    if (options.monthly)
        choice = CounterChoice::typed(*options.monthly);
    else if (options.entry)
        choice = CounterChoice::entry(*options.entry);
    if (!choice)
        return QString();
    const PreparedChoice prepared = prepareChoice(*choice, catalog);
    // A choice that cannot be counted is not this check's concern and passes here.
    if (!prepared.isCountable())
        return QString();
    // The counter the window would count with, asked what fits: its own rule.
    Counter counter(clock);
    applyChoice(counter, prepared);
    // Dia is the default, the same one applyStartOptions uses for a comparison.
    const AccumulationMode mode = options.mode.value_or(AccumulationMode::Dia);
    counter.setMode(mode);
    const QList<AccumulationMode> fitting = counter.modesWithinCapacity();
    if (fitting.contains(mode))
        return QString();
    return refusal(overCapacityText(mode, fitting));
}

QString checkStartScreen(const StartOptions &options, int screenCount)
{
    // --tela is one-based and only its upper bound is checked here. Writing a picture or page file
    // skips the check entirely.
    if (!options.screen || options.pictureFile || options.pageFile ||
        *options.screen <= screenCount)
        return QString();
    // For example, with screenCount 2 and --tela 3 the text reads "Não há tela 3: há 2 telas, de 1
    // a 2".
    const QString have = screenCount == 1
                             ? QStringLiteral("há só 1 tela")
                             : QStringLiteral("há %1 telas, de 1 a %1").arg(screenCount);
    return QStringLiteral("quorvel-counter: Não há tela %1: %2\nUse \"quorvel-counter --help\" "
                          "para ver as opções.\n")
        .arg(*options.screen)
        .arg(have);
}

void applyStartOptions(MainWindow &window, const StartOptions &options)
{
    // Options only switch things on; an absent flag leaves the window's own setting.
    if (options.reducedMotion)
        window.setReducedMotion(true);
    if (options.noHistory)
        window.presentationView().setHistoryShown(false);
    if (options.mode)
        window.selectMode(*options.mode);
    if (options.title)
        window.setPresentationTitle(*options.title);
    if (options.comparison()) {
        // Two or more choices: the comparison, full screen and counting, in place of the
        // main window's count.
        if (options.screen)
            window.comparison().setScreen(*options.screen - 1);
        const QString problem = window.comparison().open(
            {options.choices, options.mode.value_or(AccumulationMode::Dia)});
        // On success the main window is left unshown, and the entry, play and presentation steps
        // below are skipped.
        if (problem.isEmpty())
            return;
        // On failure the problem is shown as a notice and the main window appears instead.
        window.showStartNotice(problem);
        window.show();
        return;
    }
    if (options.entry)
        window.chooseEntryNamed(*options.entry);
    else if (options.monthly)
        window.typeMonthlyFigure(*options.monthly);
    // Play comes after the figure is chosen, so the count starts from it.
    if (options.startsCount())
        window.startCount();
    // The screen is set before entering the presentation, so the view opens on it.
    if (options.screen)
        window.setPresentationScreen(*options.screen - 1);
    if (options.presentation)
        window.enterPresentation();
    else
        window.show();
}
