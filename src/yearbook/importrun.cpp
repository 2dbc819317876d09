#include "yearbook/importrun.h"

#include "yearbook/importapply.h"
#include "yearbook/importplan.h"

namespace {

const QString kProgram = QStringLiteral("quorvel-counter: ");

} // namespace

ImportRun runYearbookImport(const YearbookReading &reading, const QString &dataDirectory,
                            bool apply)
{
    ImportRun run;
    if (!reading.edition) {
        run.exitStatus = kNotAYearbookStatus;
        run.err =
            kProgram +
            (reading.error.isEmpty() ? QStringLiteral("o arquivo não tem as tabelas do Anuário")
                                     : reading.error) +
            u'\n';
        return run;
    }
    const DataFilesReading files = readDataFiles(dataDirectory);
    if (!files.error.isEmpty()) {
        run.exitStatus = kDataFileWriteStatus;
        run.err = kProgram + files.error + u'\n';
        return run;
    }
    const ImportPlan plan = planImport(*reading.edition, files.files);
    run.out = previewText(plan);
    if (!apply) {
        run.out += QStringLiteral("Nada foi gravado: use --aplicar para atualizar os arquivos.\n");
        return run;
    }
    if (const QString reason = applyImport(plan, dataDirectory); !reason.isEmpty()) {
        run.exitStatus = kDataFileWriteStatus;
        run.err = kProgram + QStringLiteral("Nada foi atualizado: ") + reason + u'\n';
        return run;
    }
    run.out += plan.changedFiles().isEmpty()
                   ? QStringLiteral("Os arquivos já estavam atualizados.\n")
                   : QStringLiteral("Arquivos atualizados em %1.\n").arg(dataDirectory);
    return run;
}
