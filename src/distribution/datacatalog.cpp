#include "distribution/datacatalog.h"

#include <QDir>
#include <QFileInfo>

DataCatalog::DataCatalog(const Paths &paths)
{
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

void DataCatalog::readFile(File file)
{
    Stamp &stamp = m_files[index(file)];
    // Stamped before reading: a save while it is read shows as a change at the next look.
    const QFileInfo info(stamp.path);
    stamp.size = info.exists() ? info.size() : -1;
    stamp.modified = info.exists() ? info.lastModified() : QDateTime();
    ++stamp.reads;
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
        patterns = DistributionFile::read(stamp.path).rows;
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
        const bool sameCopy = copy.exists() && copy.size() == stamp.size;
        stamp.path = paths[i];
        if (sameCopy) {
            stamp.modified = copy.lastModified();
            continue;
        }
        readFile(File(i));
    }
}
