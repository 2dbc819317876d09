#pragma once

#include "data/distributionfile.h"
#include "data/historyreader.h"
#include "data/incidencereader.h"
#include "data/sourcesreader.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

// The outcome of saving one pattern into the pattern file.
struct PatternSave
{
    enum class Outcome { Saved, NameRefused, WriteFailed };

    Outcome outcome = Outcome::WriteFailed;
    // Why the name cannot be stored (the status-bar message), for NameRefused.
    QString nameProblem;
    // Whether a pattern of that name was there and now holds the new quantities.
    bool replaced = false;
    // The saved pattern's row among the patterns read back, for Saved.
    int row = -1;
    // Whether the patterns were read anew before saving (the file had changed on disk).
    bool reread = false;
};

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

    // Reads a file again, changed or not.
    void reread(File file) { readFile(file); }

    // Stores a pattern under `name` with these quantity cells (columns 1 to 12, up to the
    // first empty one), replacing the last row of that name or adding one at the end, and
    // reads the file back. The file is replaced at once or not at all; a file that exists but
    // cannot be read is never written over; one changed on disk since it was read is read
    // first, so that nobody's edits are lost.
    PatternSave savePattern(const QString &name, const QStringList &quantities);

    QString path(File file) const { return m_files[index(file)].path; }
    // How many times a file was read, for checks.
    int readCount(File file) const { return m_files[index(file)].reads; }

    IncidenceReading parametros; // the crime list, QuorvelParametros.txt
    IncidenceReading homicidios; // the states, Quorvelhomicidios.txt
    SourcesTable sources;
    QList<PatternRow> patterns; // the stored hourly patterns, QuorvelDistribuicao.txt
    HistoryTable history;       // the yearly counts, QuorvelHistorico.txt; empty when absent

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
    static Stamp stampNow(const Stamp &before);
    void takePatterns(DistributionFileContent content);
    bool changedOnDisk(const Stamp &stamp) const;

    std::array<Stamp, kFileCount> m_files;
    // How the pattern file was when read (its rows are `patterns`): the form it is written
    // back in and its bytes, to tell whether it changed.
    DistributionFileContent m_patternFile;
};
