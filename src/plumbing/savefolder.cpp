/*
 * Picks a save dialog's starting folder: the location Qt reports if it exists on disk, otherwise
 * home. An empty location also falls back to home.
 */
#include "plumbing/savefolder.h"

#include <QDir>
#include <QFileInfo>

QString existingFolderOrHome(const QString &preferred, const QString &home)
{
    if (!preferred.isEmpty() && QFileInfo(preferred).isDir())
        return preferred;
    return home;
}

QString saveFolder(QStandardPaths::StandardLocation location)
{
    return existingFolderOrHome(QStandardPaths::writableLocation(location), QDir::homePath());
}
