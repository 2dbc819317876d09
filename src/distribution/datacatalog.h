#pragma once

#include "data/distributionfile.h"
#include "data/historyreader.h"
#include "data/incidencereader.h"
#include "data/sourcesreader.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

// What every choice is looked up in: the two incidence lists, the sources, the stored
// patterns and the yearly history of the data folder. One catalog serves a whole run (the start's
// checks, the main window's lists, the comparison, a picture or a page): each file is read once,
// and again only when it changed on disk.
class DataCatalog
{
public:
    // The five files, in the order readCount() numbers them.
    enum class File { Crimes, States, Sources, Patterns, History };
    static constexpr int kFileCount = 5;
    using Paths = std::array<QString, kFileCount>;

    DataCatalog() = default;
    // Reads the files at these paths (a missing file reads as empty).
    explicit DataCatalog(const Paths &paths);
    // The files of a data folder, read.
    static DataCatalog read(const QString &dataDirectory);
    static Paths pathsIn(const QString &dataDirectory);
    // The files' names.
    static Paths fileNames();

    // Reads again each file whose size or modification time changed since it was read (an
    // editor saved it, a user replaced it); true when any did.
    bool refresh();
    // The same for one file alone, while the others stay as the views show them.
    bool refresh(File file);
    // The files are now at these paths (the data folder set up after the start's checks): a
    // file found there with the size of the one read is the copy made of it and is not read
    // again; any other is read.
    void relocate(const Paths &paths);

    QString path(File file) const { return m_files[index(file)].path; }
    // How many times a file was read, for checks.
    int readCount(File file) const { return m_files[index(file)].reads; }

    IncidenceReading parametros; // the crime list, QuorvelParametros.txt
    IncidenceReading homicidios; // the states, Quorvelhomicidios.txt
    SourcesTable sources;
    QList<PatternRow> patterns;
    HistoryTable history; // the yearly counts, QuorvelHistorico.txt; empty when absent

private:
    // A file as it was when read: changed when either differs.
    struct Stamp
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        int reads = 0;
    };

    static constexpr int index(File file) { return int(file); }
    void readFile(File file);
    bool changedOnDisk(const Stamp &stamp) const;

    std::array<Stamp, kFileCount> m_files;
};
