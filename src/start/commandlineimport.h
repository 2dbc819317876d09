#pragma once

#include "plumbing/commandline.h"
#include "yearbook/importrun.h"

#include <QString>

// --importar ARQUIVO [--aplicar], the whole run: the yearbook read, and the data files read
// where this start would read them. A preview writes nothing, not even the data folder's
// first copies; --aplicar sets the data folder up as a start does and updates it.
ImportRun runCommandLineImport(const StartOptions &options, const QString &programDirectory,
                               bool programDirectoryWritable, const QString &userDirectory);
