/*
 * Draws the --imagem picture offscreen. One choice goes through a Counter and the presentation
 * view; several go through the comparison view. Either view is drawn by SharePicture at the
 * requested size at the clock's instant and written whole. The result carries the wheels' text
 * and, for one count, the sentence and source line.
 */
#include "start/commandlinepicture.h"

#include "core/clock.h"
#include "core/counter.h"
#include "core/sharepicturetext.h"
#include "data/countdescription.h"
#include "distribution/choicesetup.h"
#include "plumbing/wholefile.h"
#include "windows/comparison/comparedcounter.h"
#include "windows/comparison/comparisonview.h"
#include "windows/presentation/presentationview.h"
#include "windows/sharing/sharepicture.h"

#include "display/odometerview.h"

namespace {

PictureRun refused(int status, const QString &message)
{
    return {status, QStringLiteral("quorvel-counter: %1\n").arg(message), QString(), QString(),
            QString()};
}

// The file written whole or not at all.
PictureRun writePicture(const QImage &image, const QString &path, const QString &count)
{
    // The suffix was checked with the options: .png or .jpg/.jpeg.
    const QByteArray bytes = pictureBytes(image, pictureFormatFor(path).value_or("PNG"));
    // An empty byte array means the encoding failed; that is reported without touching the disk.
    const QString reason = bytes.isEmpty() ? QStringLiteral("a imagem não pôde ser desenhada")
                                           : writeWholeFile(path, bytes);
    if (!reason.isEmpty())
        return refused(
            kPictureWriteErrorStatus,
            QStringLiteral("Não foi possível salvar a imagem em %1: %2").arg(path, reason));
    return {0, QString(), count, QString(), QString()};
}

// Several choices: the comparison view, every counter at the clock's instant.
PictureRun writeComparisonPicture(const StartOptions &options, Clock &clock,
                                  const DataCatalog &files)
{
    QList<PreparedChoice> prepared;
    for (const CounterChoice &choice : options.choices) {
        prepared.append(prepareChoice(choice, files));
        // Stops at the first choice that cannot be counted, before any view exists.
        if (!prepared.constLast().isCountable())
            return refused(kCommandLineErrorStatus, prepared.constLast().error);
        // Without history, each choice's history is cleared before the view receives it.
        if (options.noHistory)
            prepared.last().history.clear();
    }
    ComparisonView view(clock);
    // Reduced motion keeps the wheels still, so the picture shows the settled count.
    view.setReducedMotion(true);
    view.setChoices(prepared, options.mode.value_or(AccumulationMode::Dia));
    view.startAll();
    QStringList counts;
    for (int i = 0; i < view.counterCount(); ++i)
        counts.append(view.panel(i)->countText());
    const QImage image = SharePicture(view).draw(options.pictureSize, clock.now());
    // Counts are joined with one space in panel order, e.g. "6355,0421 12,5000" for two panels.
    return writePicture(image, *options.pictureFile, counts.join(QStringLiteral(" ")));
}

// One choice: the presentation view of a counter, at the clock's instant.
PictureRun writeCountPicture(const StartOptions &options, Clock &clock, const DataCatalog &files)
{
    // An entry wins over a typed monthly figure when both are given; with neither, there is no
    // choice.
    const std::optional<CounterChoice> choice =
        options.entry     ? std::optional(CounterChoice::entry(*options.entry))
        : options.monthly ? std::optional(CounterChoice::typed(*options.monthly))
                          : std::nullopt;
    if (!choice)
        return refused(kCommandLineErrorStatus,
                       QStringLiteral("Não há contagem para mostrar na imagem"));
    const PreparedChoice prepared = prepareChoice(*choice, files);
    if (!prepared.isCountable())
        return refused(kCommandLineErrorStatus, prepared.error);

    Counter counter(clock);
    applyChoice(counter, prepared);
    // Without a mode option, the counter keeps the mode applyChoice gave it.
    if (options.mode)
        counter.setMode(*options.mode);
    counter.start();
    counter.recount();
    // A counter with no count is refused: over capacity with kCapacityMessage, in any other case
    // with the generic text.
    if (!counter.count()) {
        const QString why = counter.runState() == Counter::RunState::OverCapacity
                                ? kCapacityMessage
                                : QStringLiteral("Não há contagem para mostrar na imagem");
        return refused(kCommandLineErrorStatus, why);
    }

    PresentationView view(counter, clock);
    view.setReducedMotion(true); // the wheels at rest, no animation started
    const DescribedCount described =
        describeCount(counter.choice(), counter.monthlyFigure(), files.sources, files.history,
                      options.title.value_or(QString()));
    view.setDescription(described.what);
    view.setSource(described.source, described.rate);
    view.setHistoryShown(!options.noHistory);
    view.setHistory(described.history);
    const QImage image = SharePicture(view).draw(options.pictureSize, clock.now());
    PictureRun run = writePicture(image, *options.pictureFile, view.odometer()->text());
    // Sentence and source are set even when writePicture failed.
    run.sentence = view.sentence();
    run.source = view.sourceText();
    return run;
}

} // namespace

PictureRun writeStartPicture(const StartOptions &options, Clock &clock, const DataCatalog &files)
{
    // A comparison goes to the comparison view; otherwise one entry or typed figure is expected.
    if (options.comparison())
        return writeComparisonPicture(options, clock, files);
    return writeCountPicture(options, clock, files);
}
