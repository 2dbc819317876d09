// What the lists' search finds, and the groups the lists show their entries under.
#include "data/entrygroups.h"
#include "data/searchtext.h"

#include <QTest>

// Each folds row also checks appendFoldedUtf8, so the search text and the lists' stored form fold
// alike.
class TestSearchText : public QObject
{
    Q_OBJECT

private slots:
    void folds_data();
    void folds();
    void matches_data();
    void matches();
    void groupsByIndicator();
};

void TestSearchText::folds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");

    // Folding lowercases and drops accents.
    QTest::newRow("accents and capitals") << "São Paulo"
                                          << "sao paulo";
    QTest::newRow("every Portuguese accent") << "ÁÀÂÃÉÊÍÓÔÕÚÜÇ áàâãéêíóôõúüç"
                                             << "aaaaeeiooouuc aaaaeeiooouuc";
    // These two rows spell í once as one code point and once as i followed by a combining accent.
    // Both must fold to the same plain text.
    QTest::newRow("composed and decomposed alike") << QString::fromUtf8("Feminic\xc3\xad") + "dios"
                                                   << "feminicidios";
    QTest::newRow("decomposed") << QString::fromUtf8("Feminici\xcc\x81") + "dios"
                                << "feminicidios";
    // The ordinal signs become the letters o and a.
    QTest::newRow("ordinals spelt as letters") << "Nº 1ª vítima"
                                               << "no 1a vitima";
    // Digits, commas, parentheses, hyphens and runs of spaces are kept as they are. Folding does
    // not squeeze spaces.
    QTest::newRow("figures and signs kept") << "Roubos   11110,33 (SSP-SP)"
                                            << "roubos   11110,33 (ssp-sp)";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSearchText::folds()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(foldForSearch(text), folded);
    // The lists' own form, appended after what a list already holds.
    QByteArray list("x|");
    // The folded UTF-8 is appended, and the "x|" already in the buffer must stay untouched.
    appendFoldedUtf8(list, text);
    QCOMPARE(QString::fromUtf8(list), QStringLiteral("x|") + folded);
}

void TestSearchText::matches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");

    const QString bahia = QStringLiteral("Feminicídios na Bahia Feminicídios");
    QTest::newRow("start of a word") << bahia << "femin" << true;
    QTest::newRow("capitals") << bahia << "BAHIA" << true;
    // The query is folded too, so an accent typed where the text has none still matches.
    QTest::newRow("accent typed, none written") << "Homicidios em São Paulo"
                                                << "homicídios" << true;
    QTest::newRow("no accent typed") << "Estupros em São Paulo"
                                     << "sao paulo" << true;
    // The query is split on blanks, and repeated blanks make no empty word. Each word must be
    // found, in any order.
    QTest::newRow("every word, any order") << bahia << "bahia  femin" << true;
    QTest::newRow("one word missing") << bahia << "femin sergipe" << false;
    // A query with no words restricts nothing.
    QTest::newRow("blank query: everything") << bahia << "   " << true;
    QTest::newRow("empty query: everything") << bahia << "" << true;
    // The text's blank is not dropped, so a query that runs two words together finds nothing.
    QTest::newRow("words are not joined across a blank") << "São Paulo"
                                                         << "saopaulo" << false;
}

void TestSearchText::matches()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(bool, found);
    QCOMPARE(matchesSearch(text, query), found);
}

// Groups in the order their first entry stands in the file, those that say what they count
// before the others even when an example heads the file; the entries keep file order.
void TestSearchText::groupsByIndicator()
{
    // The seventh item names what each line counts and becomes its group's heading. Surrounding
    // blanks are trimmed and the first letter is capitalised, so " estupros " and "estupros" share
    // one group. The literal is split after the \xad escape because d is a hex digit and would
    // otherwise be read into it.
    const SourcesTable sources = readSources(
        QByteArray("\"Roubos\",\"cidade\",\"SSP\",\"2023\",\"n\",\"\",\"roubos\"\n"
                   "\"Estupros SP\",\"estado\",\"SSP\",\"2022\",\"n\",\"\",\"estupros\"\n"
                   "\"Fem BA\",\"Bahia\",\"FBSP\",\"2024\",\"n\",\"1,5\",\"feminic\xc3\xad"
                   "dios\",\"mulheres\"\n"
                   "\"Estupros BR\",\"Brasil\",\"FBSP\",\"2024\",\"n\",\"41,2\",\" estupros \"\n"));
    const QStringList names{"Exemplo", "Roubos",    "Estupros SP",
                            "Fem BA",  "Sem fonte", "Estupros BR"};
    // Entries are given by their place in names.
    const QList<EntryGroup> groups = groupByIndicator(names, sources);
    QCOMPARE(groups.size(), 4);
    QCOMPARE(groups[0].heading, "Roubos");
    QCOMPARE(groups[0].entries, QList<qsizetype>({1}));
    QCOMPARE(groups[1].heading, "Estupros");
    QCOMPARE(groups[1].entries, QList<qsizetype>({2, 5}));
    QCOMPARE(groups[2].heading, "Feminicídios");
    QCOMPARE(groups[2].entries, QList<qsizetype>({3}));
    // Names with no line in sources, "Exemplo" and "Sem fonte", go to a catch-all group. It comes
    // last although "Exemplo" is first in names.
    QCOMPARE(groups[3].heading, "Outras entradas");
    QCOMPARE(groups[3].entries, QList<qsizetype>({0, 4}));
    // No names give no groups, not even the catch-all.
    QVERIFY(groupByIndicator({}, sources).isEmpty());
}

QTEST_GUILESS_MAIN(TestSearchText)
#include "tst_searchtext.moc"
