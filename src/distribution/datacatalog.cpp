/*
 * Reads five data files into the catalog's members and keeps, for each, a stamp of its path, size,
 * modification time and read count. refresh rereads only the files whose size or time differ from
 * their stamp. relocate moves to new paths, rereading unless a copy of the same size is already
 * there. savePattern writes one named row into the pattern file in its encoding and byte order
 * mark, after taking in what was written to the file since it was read.
 */
#include "distribution/datacatalog.h"

#include <QDir>
#include <QFileInfo>

DataCatalog::DataCatalog(const Paths &paths)
{
    // Slot i is read as File(i), so a Paths list follows the File order.
    for (int i = 0; i < kFileCount; ++i) {
        m_files[i].path = paths[i];
        readFile(File(i));
    }
}

DataCatalog DataCatalog::read(const QString &dataDirectory)
{
    return DataCatalog(pathsIn(dataDirectory));
}

DataCatalog::Paths DataCatalog::pathsIn(const QString &dataDirectory)
{
    const QDir dir(dataDirectory);
    Paths paths = fileNames();
    for (QString &path : paths)
        path = dir.filePath(path);
    return paths;
}

DataCatalog::Paths DataCatalog::fileNames()
{
    return {QStringLiteral("QuorvelParametros.txt"), QStringLiteral("Quorvelhomicidios.txt"),
            sourcesFileName(), DistributionFile::fileName(), historyFileName()};
}

DataCatalog::Stamp DataCatalog::stampNow(const Stamp &before)
{
    Stamp stamp = before;
    const QFileInfo info(stamp.path);
    // A missing file is stamped -1 with no time; changedOnDisk then reports a change only once the
    // file appears.
    stamp.size = info.exists() ? info.size() : -1;
    stamp.modified = info.exists() ? info.lastModified() : QDateTime();
    // Counts every stamping, whether or not the read succeeds.
    ++stamp.reads;
    return stamp;
}

void DataCatalog::readFile(File file)
{
    Stamp &stamp = m_files[index(file)];
    // Stamped before reading: a save while it is read shows as a change at the next look.
    stamp = stampNow(stamp);
    switch (file) {
    case File::Crimes:
        parametros = readIncidenceFile(stamp.path);
        break;
    case File::States:
        homicidios = readIncidenceFile(stamp.path);
        break;
    case File::Sources:
        sources = readSourcesFile(stamp.path);
        break;
    case File::Patterns:
        takePatterns(DistributionFile::read(stamp.path));
        break;
    case File::History:
        history = readHistoryFile(stamp.path);
        break;
    }
}

bool DataCatalog::changedOnDisk(const Stamp &stamp) const
{
    const QFileInfo info(stamp.path);
    if (!info.exists())
        return stamp.size != -1;
    return info.size() != stamp.size || info.lastModified() != stamp.modified;
}

bool DataCatalog::refresh()
{
    bool any = false;
    for (int i = 0; i < kFileCount; ++i)
        any = refresh(File(i)) || any;
    return any;
}

bool DataCatalog::refresh(File file)
{
    const Stamp &stamp = m_files[index(file)];
    // A slot with an empty path is never read again.
    if (stamp.path.isEmpty() || !changedOnDisk(stamp))
        return false;
    readFile(file);
    return true;
}

void DataCatalog::relocate(const Paths &paths)
{
    for (int i = 0; i < kFileCount; ++i) {
        Stamp &stamp = m_files[i];
        if (stamp.path == paths[i])
            continue;
        const QFileInfo copy(paths[i]);
        // A copy of the same size is taken as the same file: only its time is stamped, and nothing
        // is read.
        const bool sameCopy = copy.exists() && copy.size() == stamp.size;
        stamp.path = paths[i];
        if (sameCopy) {
            stamp.modified = copy.lastModified();
            continue;
        }
        readFile(File(i));
    }
}

void DataCatalog::takePatterns(DistributionFileContent content)
{
    patterns = std::move(content.rows);
    // The rows leave the content, so m_patternFile keeps bytes, encoding and byte order mark
    // without a second copy of them.
    content.rows.clear();
    m_patternFile = std::move(content);
}

PatternSave DataCatalog::savePattern(const QString &name, const QStringList &quantities)
{
    PatternSave save;
    const QString path = this->path(File::Patterns);
    // Never overwrite a file we could not read, and never drop what someone wrote into it
    // since it was read: a changed file is taken in before this pattern goes into it.
    const Stamp readNow = stampNow(m_files[index(File::Patterns)]);
    DistributionFileContent onDisk = DistributionFile::read(path);
    // An existing file that cannot be read returns with nothing written or changed.
    if (onDisk.exists && !onDisk.readable)
        return save;
    // Bytes that differ from the last read, or a file that appeared since, are taken in with the
    // stamp of this look.
    if (onDisk.exists && (onDisk.bytes != m_patternFile.bytes || !m_patternFile.exists)) {
        m_files[index(File::Patterns)] = readNow;
        takePatterns(std::move(onDisk));
        save.reread = true;
    }

    // The format has no escaping: such a name would not read back as written.
    save.nameProblem = DistributionFile::nameProblem(name, m_patternFile.encoding);
    if (!save.nameProblem.isEmpty()) {
        save.outcome = PatternSave::Outcome::NameRefused;
        return save;
    }

    QList<PatternRow> rows = patterns;
    int target = -1;
    for (int r = 0; r < rows.size(); ++r) {
        // With no break, the last row of that name is the one replaced.
        if (rows[r].value(0) == name)
            target = r;
    }
    save.replaced = target >= 0;
    if (!save.replaced) {
        target = int(rows.size());
        rows << DistributionFile::emptyRow();
        rows[target][0] = name;
    }
    // Quantities missing from the list give empty strings; any beyond the value columns are
    // ignored.
    for (int column = 1; column <= DistributionFile::kValueColumns; ++column)
        rows[target][column] = quantities.value(column - 1);

    const std::optional<QByteArray> bytes =
        DistributionFile::compose(rows, m_patternFile.encoding, m_patternFile.byteOrderMark);
    // If composing or writing fails, nothing is read again.
    if (!bytes || !DistributionFile::write(path, *bytes))
        return save; // the patterns stay as the file is
    // Rows without name and values are not written: the saved row moves up past them.
    save.row = 0;
    // With target 3 and row 1 unwritten, the saved row is 2.
    for (int r = 0; r < target; ++r)
        save.row += DistributionFile::isWritten(rows[r]) ? 1 : 0;
    save.outcome = PatternSave::Outcome::Saved;
    // Rereading stamps the file, so the next refresh does not take this write as a change.
    readFile(File::Patterns);
    return save;
}
