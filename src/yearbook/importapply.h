#pragma once

#include "yearbook/importplan.h"

#include <QString>

#include <functional>

// Putting an import's files in the data folder, and taking them back.
//
// Before anything is written, the files as they were are kept in a hidden folder beside them
// (kept only until the next update), with a list of what the update wrote: "Desfazer a
// última atualização" puts them back, and removes a file the update made. Each file is
// written whole or not at all (writeWholeFile); when one cannot be written, those already
// written are put back, so that the folder is never left half updated.

// The data files of a folder as the import reads them. A file that cannot be read (it exists
// but the system refuses it) makes `error` its reason in Portuguese.
struct DataFilesReading
{
    DataFilesState files;
    QString error;
};
DataFilesReading readDataFiles(const QString &directory);
// The same, each file at the path `pathOf` gives for its name (the shipped copy a start would
// renew, before the data folder is set up).
DataFilesReading readDataFiles(const std::function<QString(const QString &)> &pathOf);

// Writes the plan's changed files into the folder, keeping what they were. Empty on success,
// otherwise the reason in Portuguese, and every file is as it was. Refused when a file changed
// since the plan was made (the preview would no longer say what happens).
QString applyImport(const ImportPlan &plan, const QString &directory);

// Whether the folder keeps the files of an update that can be undone.
bool canUndoImport(const QString &directory);

// Puts back the files as they were before the last update. Empty on success, otherwise the
// reason in Portuguese and nothing is changed: refused when a file changed after the update
// (a pattern saved since would be lost).
QString undoLastImport(const QString &directory);

// The hidden folder, inside the data folder, that keeps the files as they were.
QString keptFilesFolderName();
