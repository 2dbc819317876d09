#pragma once

#include "yearbook/importapply.h"
#include "yearbook/publishedfigures.h"

#include <QString>

// --importar ARQUIVO [--aplicar]: the preview of an import for standard output, and with
// --aplicar the data files written.
struct ImportRun
{
    int exitStatus = 0;
    QString out; // the preview, and what was written
    QString err; // why the run failed, one line ending in a line break
};

// Exit status of a file that is no yearbook (not a spreadsheet, none of the known tables).
inline constexpr int kNotAYearbookStatus = 2;
// Exit status of a data file that cannot be read or written.
inline constexpr int kDataFileWriteStatus = 1;

// The reading of the file the user gave and of the data files, then the preview and, when
// `applyTo` names the data folder, its update. A reading without an edition ends with
// kNotAYearbookStatus and the reader's reason; a data file that cannot be read or written
// with kDataFileWriteStatus and its reason, every file as it was.
ImportRun runYearbookImport(const YearbookReading &reading, const DataFilesReading &files,
                            const QString &applyTo = QString());
