// --entrada NOME and --listar: a name typed is found by its exact name first, then ignoring
// case and accents; the listing gives every entry with its source, one a line.
#include "data/entrylisting.h"
#include "data/entrymatching.h"

#include <QDir>
#include <QTest>

namespace {

// The crime list, then the states: "Bahia" is in both, and two names differ by an accent.
const QStringList kNames{
    "Homicidios em São Paulo", "Roubos", "Bahia", "Sao Paulo", "Bahia", "São Paulo", "Acre", ""};

} // namespace

class TestEntryMatching : public QObject
{
    Q_OBJECT

private slots:
    void matchesTypedName_data();
    void matchesTypedName();
    void suggestsShippedNames_data();
    void suggestsShippedNames();
    void listsEveryEntry();
};

void TestEntryMatching::matchesTypedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("ambiguous");
    QTest::addColumn<QStringList>("closest");

    QTest::newRow("exact") << "Bahia"
                           << "Bahia" << QStringList() << QStringList();
    QTest::newRow("lower case, in both lists: one name")
        << "bahia"
        << "Bahia" << QStringList() << QStringList();
    QTest::newRow("capitals") << "ACRE"
                              << "Acre" << QStringList() << QStringList();
    QTest::newRow("without accents") << "homicidios em sao paulo"
                                     << "Homicidios em São Paulo" << QStringList() << QStringList();
    QTest::newRow("with an accent it lacks") << "Roubós"
                                             << "Roubos" << QStringList() << QStringList();
    QTest::newRow("blanks around and doubled")
        << "  homicidios  em são paulo "
        << "Homicidios em São Paulo" << QStringList() << QStringList();
    // Exact wins over two loose matches.
    QTest::newRow("exact among look-alikes") << "Sao Paulo"
                                             << "Sao Paulo" << QStringList() << QStringList();
    QTest::newRow("ambiguous") << "são paulo"
                               << "" << QStringList{"Sao Paulo", "São Paulo"} << QStringList();
    // Names holding "paulo", in file order; none of the others looks like it.
    QTest::newRow("unknown: names holding the word")
        << "paulo"
        << "" << QStringList() << QStringList{"Homicidios em São Paulo", "Sao Paulo", "São Paulo"};
    QTest::newRow("a letter more") << "Acree"
                                   << "" << QStringList() << QStringList{"Acre"};
    QTest::newRow("nothing typed") << ""
                                   << "" << QStringList() << QStringList();
}

void TestEntryMatching::matchesTypedName()
{
    QFETCH(QString, typed);
    const EntryNameMatch match = matchEntryName(typed, kNames);
    QTEST(match.name, "name");
    QTEST(match.ambiguous, "ambiguous");
    QTEST(match.closest, "closest");
}

// The shipped lists, as a name is typed at the command line: what is offered must look like it.
void TestEntryMatching::suggestsShippedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("closest");

    // Only the names with Bahia, the shortest (nearest) first: not Pará, Acre, Amapá or Ceará.
    QTest::newRow("two letters swapped")
        << "bahai"
        << ""
        << QStringList{"Bahia", "Estupros na Bahia", "Feminicídios na Bahia",
                       "Mortes por intervenção policial na Bahia"};
    QTest::newRow("the state, without accents") << "sao paulo"
                                                << "São Paulo" << QStringList();
    // Every feminicide entry holds the word: the country's comes first, as in the list.
    QTest::newRow("a crime, every place holding it")
        << "feminicidios"
        << ""
        << QStringList{"Feminicídios no Brasil", "Feminicídios no Acre", "Feminicídios em Alagoas",
                       "Feminicídios no Amazonas", "Feminicídios na Bahia"};
    // The name holding every word first; "parana" is two letters from "paraiba".
    QTest::newRow("a crime and a place, every word held")
        << "estupro na paraiba"
        << "" << QStringList{"Estupros na Paraíba", "Estupros no Paraná"};
    // "paraiva" is a letter from "paraiba" and two from "parana": the nearer first.
    QTest::newRow("a place mistyped")
        << "estupros na paraiva"
        << "" << QStringList{"Estupros na Paraíba", "Estupros no Paraná"};
    QTest::newRow("like nothing") << "xyz"
                                  << "" << QStringList();
}

void TestEntryMatching::suggestsShippedNames()
{
    const QDir data(QStringLiteral(QUORVEL_ASSETS "/data"));
    const QStringList names =
        readIncidenceFile(data.filePath(QStringLiteral("QuorvelParametros.txt"))).names +
        readIncidenceFile(data.filePath(QStringLiteral("Quorvelhomicidios.txt"))).names;
    QVERIFY(names.size() > 70);
    QFETCH(QString, typed);
    const EntryNameMatch match = matchEntryName(typed, names);
    QTEST(match.name, "name");
    QTEST(match.closest, "closest");
}

void TestEntryMatching::listsEveryEntry()
{
    const IncidenceReading crimes = readIncidences(
        QStringView(u"\"Roubos\",\"11110\"\r\n\"Meu\tcrime\",\"12,5\"\r\n\"\",\"3\"\r\n"));
    const IncidenceReading states = readIncidences(QStringView(u"\"Bahia\",\"503\"\r\n"));
    // The yearly figure in the seventh field, with a decimal comma whichever the file wrote.
    const SourcesTable sources = readSources(QStringView(
        u"\"Bahia\",\"Bahia\",\"Anuário Brasileiro de Segurança Pública 2025 (FBSP)\","
        u"\"2024\",\"\",\"40,6\",\"mortes violentas intencionais\",\"\",\"6036\"\r\n"
        u"\"Roubos\",\"\",\"SSP\",\"2023\",\"\",\"\",\"roubos\",\"\",\"133320.5\"\r\n"));
    QCOMPARE(entryListing(crimes, states, sources),
             QStringLiteral("Roubos\t11110\troubos\t\t2023\tSSP\t133320,5\n"
                            "Meu crime\t12,5\t\t\t\t\t\n"
                            "Bahia\t503\tmortes violentas intencionais\tBahia\t2024\t"
                            "Anuário Brasileiro de Segurança Pública 2025 (FBSP)\t6036\n"));
}

QTEST_GUILESS_MAIN(TestEntryMatching)
#include "tst_entrymatching.moc"
