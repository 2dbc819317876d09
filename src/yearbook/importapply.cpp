/*
 * Writes an import plan's changed data files into the data folder and can put them back.
 * applyImport first checks that the folder still holds what the plan was made from. It then copies
 * the old files into a hidden folder and only afterwards writes a tab-separated list of names with
 * their checksums from before and after. undoLastImport acts on that list only when every file
 * still has its after checksum and every kept copy its before checksum. restore is the step both
 * use to write files back or remove them.
 */
#include "yearbook/importapply.h"

#include "plumbing/shippedversions.h"
#include "plumbing/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// One line a file the last update wrote: its name, the checksum of what it was ("-" when the
// update made it) and of what the update wrote, separated by tabs.
const QString kListName = QStringLiteral("atualizacao.txt");
// Stands in the before column for a file the update created; undo removes such a file instead of
// copying one back.
const QByteArray kAbsent = "-";

struct KeptFile
{
    QString name;
    QByteArray before; // checksum, or kAbsent
    QByteArray after;
};

QString keptFolder(const QString &directory)
{
    return QDir(directory).filePath(keptFilesFolderName());
}

// Nothing for a file that does not exist. failed is set when the file exists but cannot be opened
// or read, and is never cleared here, so callers start it at false.
std::optional<QByteArray> readWhole(const QString &path, bool &failed)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        failed = true;
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        failed = true;
    return bytes;
}

std::optional<QList<KeptFile>> readKeptList(const QString &directory)
{
    QFile list(QDir(keptFolder(directory)).filePath(kListName));
    // No list, or one that cannot be opened, means there is no update to undo.
    if (!list.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<KeptFile> kept;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        // Lines without exactly three fields, such as the empty piece after the final newline, are
        // skipped.
        if (fields.size() != 3)
            continue;
        const QString name = QString::fromUtf8(fields[0]);
        // Only the data files' own names: the list never sends a write outside the folder.
        if (!yearbookfiles::all().contains(name))
            return std::nullopt;
        kept.append(KeptFile{name, fields[1], fields[2]});
    }
    // A list with no usable line counts as no list, so canUndoImport is false for it.
    if (kept.isEmpty())
        return std::nullopt;
    return kept;
}

// The same textual form the list's columns hold, so a file's present state compares directly with
// the before and after columns.
QString checksumOf(const std::optional<QByteArray> &bytes)
{
    return bytes ? QString::fromLatin1(fileChecksum(*bytes)) : QString::fromLatin1(kAbsent);
}

// Puts back the files of `names` as `before` had them; the names of those it could not.
QStringList restore(const QStringList &names, const DataFilesState &before,
                    const QString &directory)
{
    QStringList failed;
    for (const QString &name : names) {
        const QString path = QDir(directory).filePath(name);
        const auto found = before.constFind(name);
        // A name absent from before was made by the update, so it is removed; a file already gone
        // counts as restored.
        const bool ok = found == before.constEnd() ? (!QFile::exists(path) || QFile::remove(path))
                                                   : writeWholeFile(path, *found).isEmpty();
        if (!ok)
            failed.append(name);
    }
    return failed;
}

} // namespace

QString keptFilesFolderName()
{
    return QStringLiteral(".QuorvelAntesDaAtualizacao");
}

DataFilesReading readDataFiles(const QString &directory)
{
    return readDataFiles([&](const QString &name) { return QDir(directory).filePath(name); });
}

DataFilesReading readDataFiles(const std::function<QString(const QString &)> &pathOf)
{
    // Files are read in yearbookfiles::all order. A missing file is simply left out of files,
    // while the first unreadable one stops the reading with files only partly filled.
    DataFilesReading reading;
    for (const QString &name : yearbookfiles::all()) {
        bool failed = false;
        const std::optional<QByteArray> bytes = readWhole(pathOf(name), failed);
        if (failed) {
            reading.error = QStringLiteral("não foi possível ler %1").arg(name);
            return reading;
        }
        if (bytes)
            reading.files.insert(name, *bytes);
    }
    return reading;
}

QString applyImport(const ImportPlan &plan, const QString &directory)
{
    const QStringList names = plan.changedFiles();
    if (names.isEmpty())
        return QString();
    // The folder is read again rather than trusting the plan, because a file may have been edited
    // between the preview and this call.
    const DataFilesReading now = readDataFiles(directory);
    if (!now.error.isEmpty())
        return now.error;
    for (const QString &name : names) {
        // Both content and presence are compared, since value() gives an empty array for a missing
        // name and an empty file would otherwise look the same.
        if (now.files.value(name) != plan.before.value(name) ||
            now.files.contains(name) != plan.before.contains(name))
            return QStringLiteral("o arquivo %1 mudou depois da prévia; veja a prévia de novo")
                .arg(name);
    }

    // The files as they were, kept first; the list is written last, so that a list found
    // there always goes with a whole set of kept files.
    const QDir kept(keptFolder(directory));
    // The old list goes first, so that if copying fails halfway, no list pairs fresh copies with a
    // stale update.
    QFile::remove(kept.filePath(kListName));
    if (!QDir().mkpath(kept.path()))
        return QStringLiteral("não foi possível criar a pasta %1").arg(kept.path());
    QByteArray list;
    for (const QString &name : names) {
        const auto before = plan.before.constFind(name);
        if (before != plan.before.constEnd()) {
            if (const QString reason = writeWholeFile(kept.filePath(name), *before);
                !reason.isEmpty())
                return QStringLiteral("não foi possível guardar a cópia de %1: %2")
                    .arg(name, reason);
        }
        // One line per changed name; a file the plan creates gets kAbsent as its before checksum.
        list += name.toUtf8() + '\t' +
                (before == plan.before.constEnd() ? kAbsent : fileChecksum(*before)) + '\t' +
                fileChecksum(plan.after.value(name)) + '\n';
    }
    if (const QString reason = writeWholeFile(kept.filePath(kListName), list); !reason.isEmpty())
        return QStringLiteral("não foi possível guardar a lista da atualização: %1").arg(reason);

    QStringList written;
    for (const QString &name : names) {
        const QString reason =
            writeWholeFile(QDir(directory).filePath(name), plan.after.value(name));
        if (reason.isEmpty()) {
            written.append(name);
            continue;
        }
        // Only the files already written are put back. The list is removed so that undo does not
        // offer an update that was rolled back.
        const QStringList notRestored = restore(written, plan.before, directory);
        QFile::remove(kept.filePath(kListName));
        QString message = QStringLiteral("não foi possível gravar %1: %2").arg(name, reason);
        if (!notRestored.isEmpty())
            message +=
                QStringLiteral("; não foi possível voltar %1 ao que era (a cópia está em %2)")
                    .arg(notRestored.join(QStringLiteral(", ")), kept.path());
        return message;
    }
    return QString();
}

bool canUndoImport(const QString &directory)
{
    return readKeptList(directory).has_value();
}

QString undoLastImport(const QString &directory)
{
    const std::optional<QList<KeptFile>> list = readKeptList(directory);
    if (!list)
        return QStringLiteral("não há atualização para desfazer");
    const QDir kept(keptFolder(directory));
    DataFilesState before;
    QStringList names;
    for (const KeptFile &file : *list) {
        bool failed = false;
        const std::optional<QByteArray> now =
            readWhole(QDir(directory).filePath(file.name), failed);
        if (failed)
            return QStringLiteral("não foi possível ler %1").arg(file.name);
        // A file whose checksum differs from what the update wrote, including one that is now
        // missing, stops the undo before anything is changed.
        if (checksumOf(now).toLatin1() != file.after)
            return QStringLiteral("o arquivo %1 mudou depois da atualização; nada foi desfeito")
                .arg(file.name);
        names.append(file.name);
        // A file the update made has no copy to check; restore will remove it because it is absent
        // from before.
        if (file.before == kAbsent)
            continue;
        const std::optional<QByteArray> copy = readWhole(kept.filePath(file.name), failed);
        if (!copy || failed || fileChecksum(*copy) != file.before)
            return QStringLiteral("a cópia guardada de %1 não está inteira; nada foi desfeito")
                .arg(file.name);
        before.insert(file.name, *copy);
    }
    const QStringList failed = restore(names, before, directory);
    if (!failed.isEmpty())
        return QStringLiteral("não foi possível voltar %1 ao que era (a cópia está em %2)")
            .arg(failed.join(QStringLiteral(", ")), kept.path());
    // Removing the kept folder after a full restore makes canUndoImport false, so the same update
    // cannot be undone twice.
    QDir(kept).removeRecursively();
    return QString();
}
