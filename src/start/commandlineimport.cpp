/*
 * Runs the yearbook import from the command line. Where the current data files are read depends on
 * whether the run applies its changes.
 */
#include "start/commandlineimport.h"

#include "plumbing/datadirectory.h"
#include "start/startoptions.h"
#include "yearbook/yearbookreader.h"

ImportRun runCommandLineImport(const StartOptions &options, const QString &programDirectory,
                               bool programDirectoryWritable, const QString &userDirectory)
{
    const YearbookReading reading = readYearbook(options.yearbookFile.value_or(QString()));
    // An unreadable yearbook goes to the report with no data files read.
    if (!reading.edition)
        return runYearbookImport(reading, DataFilesReading());
    if (!options.applyYearbook) {
        // A preview reads each file where a start would, without preparing the user's directory,
        // so nothing is written.
        return runYearbookImport(reading, readDataFiles([&](const QString &name) {
                                     return dataFileBeforeStart(name, programDirectory,
                                                                programDirectoryWritable,
                                                                userDirectory);
                                 }));
    }
    // Applying sets the data directory up first and also passes that directory to the run.
    const QString directory =
        prepareDataDirectory(programDirectory, programDirectoryWritable, userDirectory).directory;
    return runYearbookImport(reading, readDataFiles(directory), directory);
}
