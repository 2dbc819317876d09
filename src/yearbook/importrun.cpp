/*
 * Turns a yearbook reading and the data files into the run's output and exit status: the reading
 * is checked first, then the data files, then the import is planned and previewed. The files are
 * written only when `applyTo` is not empty, and a success line follows the preview.
 */
#include "yearbook/importrun.h"

#include "yearbook/importplan.h"

namespace {

const QString kProgram = QStringLiteral("quorvel-counter: ");

} // namespace

ImportRun runYearbookImport(const YearbookReading &reading, const DataFilesReading &files,
                            const QString &applyTo)
{
    ImportRun run;
    // Without an edition the run stops at once with status 2, using a fixed message when the
    // reader gave no reason.
    if (!reading.edition) {
        run.exitStatus = kNotAYearbookStatus;
        run.err =
            kProgram +
            (reading.error.isEmpty() ? QStringLiteral("o arquivo não tem as tabelas do Anuário")
                                     : reading.error) +
            u'\n';
        return run;
    }
    if (!files.error.isEmpty()) {
        run.exitStatus = kDataFileWriteStatus;
        run.err = kProgram + files.error + u'\n';
        return run;
    }
    const ImportPlan plan = planImport(*reading.edition, files.files);
    run.out = previewText(plan);
    // An empty `applyTo` means preview only, and the exit status stays 0.
    if (applyTo.isEmpty()) {
        run.out += QStringLiteral("Nada foi gravado: use --aplicar para atualizar os arquivos.\n");
        return run;
    }
    // A non-empty reason from `applyImport` ends the run with status 1, and no success line is
    // added to the output.
    if (const QString reason = applyImport(plan, applyTo); !reason.isEmpty()) {
        run.exitStatus = kDataFileWriteStatus;
        run.err = kProgram + QStringLiteral("Nada foi atualizado: ") + reason + u'\n';
        return run;
    }
    // An empty `changedFiles()` means the plan matched the files, so there was nothing to write.
    run.out += plan.changedFiles().isEmpty()
                   ? QStringLiteral("Os arquivos já estavam atualizados.\n")
                   : QStringLiteral("Arquivos atualizados em %1.\n").arg(applyTo);
    return run;
}
