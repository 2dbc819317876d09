/*
 * Checks DataCatalog, which reads the crime, state, source, pattern and history files of one
 * folder, and the choices prepared from its lists. Each file is read once by DataCatalog::read,
 * and readCount tells how many times a file has been read. refresh() reads again only the files
 * whose time on disk moved, and returns whether any did. relocate() switches the catalog to
 * another folder: the copies that match what was read are not read again, and later refreshes
 * watch the new folder. A row picked by list and index must prepare the same choice as that entry
 * looked up by name.
 */
#include "distribution/datacatalog.h"

#include "distribution/choicesetup.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using File = DataCatalog::File;

const QByteArray kCrimes = "\"Roubos em Salvador\",\"120\"\r\n\"Furtos em Salvador\",\"300\"\r\n";
const QByteArray kStates = "\"Bahia\",\"503\"\r\n";
// The only stored pattern bears the first crime's name, so choicesFromTheLists expects a pattern
// for "Roubos em Salvador" and none for "Furtos em Salvador".
const QByteArray kPatterns = "\"Roubos em Salvador\",\"10\",\"20\",\"40\",\"30\"\r\n";

// Writes three of the five files; the sources and history files stay absent, which
// readsEachFileOnce still counts as one read each.
void writeFolder(const QDir &dir)
{
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("QuorvelParametros.txt")), kCrimes));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("Quorvelhomicidios.txt")), kStates));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("QuorvelDistribuicao.txt")), kPatterns));
}

// A later time than the file's: the same second would be a change too, but some file systems
// keep whole seconds.
void touchLater(const QString &path)
{
    QFile file(path);
    // QFileDevice::setFileTime acts only on an open file, hence the open before setting the time.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                             QFileDevice::FileModificationTime));
}

} // namespace

// The data files of a run, read once and again only where they changed on disk.
class TestDataCatalog : public QObject
{
    Q_OBJECT

private slots:
    void readsEachFileOnce();
    void refreshReadsOnlyWhatChanged_data();
    void refreshReadsOnlyWhatChanged();
    void relocateKeepsACopyOfTheSameSize();
    void choicesFromTheLists_data();
    void choicesFromTheLists();
};

void TestDataCatalog::readsEachFileOnce()
{
    QTemporaryDir dir;
    writeFolder(QDir(dir.path()));
    DataCatalog catalog = DataCatalog::read(dir.path());
    // Names come out in the order of the file's lines.
    QCOMPARE(catalog.parametros.names, QStringList({QStringLiteral("Roubos em Salvador"),
                                                    QStringLiteral("Furtos em Salvador")}));
    QCOMPARE(catalog.homicidios.names, QStringList{QStringLiteral("Bahia")});
    QCOMPARE(catalog.patterns.size(), 1);
    // A missing sources file reads as empty, and is read once too.
    for (const File file :
         {File::Crimes, File::States, File::Sources, File::Patterns, File::History})
        QCOMPARE(catalog.readCount(file), 1);
    // With nothing changed on disk, refresh reports false and no count moves past 1.
    QVERIFY(!catalog.refresh());
    for (const File file :
         {File::Crimes, File::States, File::Sources, File::Patterns, File::History})
        QCOMPARE(catalog.readCount(file), 1);
}

void TestDataCatalog::refreshReadsOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes"); // written over it; empty: only its time changes
    QTest::addColumn<int>("changed");      // the File read again
    QTest::addColumn<int>("crimes");       // entries of the crime list afterwards

    // kCrimes plus one line leaves three crimes after the refresh; the other rows keep the two.
    QTest::newRow("crimes, one more line")
        << "QuorvelParametros.txt" << kCrimes + "\"Estupros\",\"12\"\r\n"
        << int(File::Crimes) << 3;
    // Same bytes and only a later time still count as a change.
    QTest::newRow("crimes, same size, new time")
        << "QuorvelParametros.txt" << QByteArray() << int(File::Crimes) << 2;
    QTest::newRow("states replaced")
        << "Quorvelhomicidios.txt" << QByteArray("\"Piauí\",\"40\"\r\n") << int(File::States) << 2;
    QTest::newRow("patterns saved by the editor")
        << "QuorvelDistribuicao.txt" << QByteArray("\"Outro\",\"100\"\r\n") << int(File::Patterns)
        << 2;
    // A file that was absent at read time is read once it appears.
    QTest::newRow("sources written where there were none")
        << "QuorvelFontes.txt" << QByteArray("\"Bahia\",\"Anuário\",\"2024\"\r\n")
        << int(File::Sources) << 2;
    QTest::newRow("history written where there was none")
        << "QuorvelHistorico.txt" << QByteArray("\"Bahia\",\"2024\",\"6036\",\"40,6\"\r\n")
        << int(File::History) << 2;
}

void TestDataCatalog::refreshReadsOnlyWhatChanged()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(int, changed);
    QFETCH(int, crimes);
    QTemporaryDir dir;
    writeFolder(QDir(dir.path()));
    DataCatalog catalog = DataCatalog::read(dir.path());
    const QString path = QDir(dir.path()).filePath(fileName);
    if (bytes.isEmpty()) {
        touchLater(path);
    } else {
        QVERIFY(writeBytes(path, bytes));
        touchLater(path);
    }

    QVERIFY(catalog.refresh());
    for (const File file :
         {File::Crimes, File::States, File::Sources, File::Patterns, File::History})
        QCOMPARE(catalog.readCount(file), int(file) == changed ? 2 : 1);
    QCOMPARE(catalog.parametros.size(), crimes);
    // A second refresh finds nothing new, so the times seen by the first one were recorded.
    QVERIFY(!catalog.refresh());
}

void TestDataCatalog::relocateKeepsACopyOfTheSameSize()
{
    // The start reads the shipped files, then the data folder is set up with copies of them.
    QTemporaryDir shipped;
    QTemporaryDir user;
    writeFolder(QDir(shipped.path()));
    writeFolder(QDir(user.path()));
    // The user's own states file, edited: not the copy of what was read.
    QVERIFY(writeBytes(QDir(user.path()).filePath(QStringLiteral("Quorvelhomicidios.txt")),
                       "\"Bahia\",\"503\"\r\n\"Piauí\",\"40\"\r\n"));
    DataCatalog catalog = DataCatalog::read(shipped.path());

    // pathsIn gives the five file paths inside the user's folder.
    catalog.relocate(DataCatalog::pathsIn(user.path()));

    QCOMPARE(catalog.readCount(File::Crimes), 1);
    QCOMPARE(catalog.readCount(File::Patterns), 1);
    // The edited states file differs from the one read and is read again, giving two entries; the
    // identical crime and pattern copies stay at one read.
    QCOMPARE(catalog.readCount(File::States), 2);
    QCOMPARE(catalog.homicidios.size(), 2);
    QCOMPARE(catalog.path(File::Crimes),
             QDir(user.path()).filePath(QStringLiteral("QuorvelParametros.txt")));
    // From now on a change is looked for in the user's folder.
    QVERIFY(!catalog.refresh());
    QVERIFY(writeBytes(QDir(user.path()).filePath(QStringLiteral("QuorvelParametros.txt")),
                       "\"Roubos\",\"1\"\r\n"));
    // This file is written without touchLater, and refresh still takes in the shorter content.
    QVERIFY(catalog.refresh());
    QCOMPARE(catalog.parametros.names, QStringList{QStringLiteral("Roubos")});
}

void TestDataCatalog::choicesFromTheLists_data()
{
    QTest::addColumn<int>("list"); // EntryList
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("monthly"); // -1: none
    QTest::addColumn<bool>("pattern");
    QTest::addColumn<QString>("error");

    QTest::newRow("a crime with its pattern")
        << int(EntryList::Parametros) << 0 << "Roubos em Salvador" << 120.0 << true << "";
    QTest::newRow("a crime without one")
        << int(EntryList::Parametros) << 1 << "Furtos em Salvador" << 300.0 << false << "";
    QTest::newRow("a state") << int(EntryList::Homicidios) << 0 << "Bahia" << 503.0 << false << "";
    // Index 1 is past the one-state list: empty name, no monthly figure, and the error text.
    QTest::newRow("past the list's end")
        << int(EntryList::Homicidios) << 1 << "" << -1.0 << false << "Entrada desconhecida";
}

// A row clicked in a list and the same entry named on the command line are one choice.
void TestDataCatalog::choicesFromTheLists()
{
    QFETCH(int, list);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(double, monthly);
    QFETCH(bool, pattern);
    QFETCH(QString, error);
    QTemporaryDir dir;
    writeFolder(QDir(dir.path()));
    const DataCatalog catalog = DataCatalog::read(dir.path());

    const PreparedChoice row = prepareListEntry(EntryList(list), index, catalog);
    QCOMPARE(row.choice.name(), name);
    QCOMPARE(row.monthly.value_or(-1.0), monthly);
    QCOMPARE(row.pattern.has_value(), pattern);
    QCOMPARE(row.error, error);
    // An unknown row has no name to look up by, so the comparison ends here.
    if (name.isEmpty())
        return;
    // The same entry prepared by name must match the row in name, caption, monthly figure and
    // presence of a pattern.
    const PreparedChoice named = prepareChoice(CounterChoice::entry(name), catalog);
    QCOMPARE(named.choice.name(), row.choice.name());
    QCOMPARE(named.choice.caption(), row.choice.caption());
    QCOMPARE(named.monthly, row.monthly);
    QCOMPARE(named.pattern.has_value(), row.pattern.has_value());
}

QTEST_GUILESS_MAIN(TestDataCatalog)
#include "tst_datacatalog.moc"
