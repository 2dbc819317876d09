// What a view is told of a count: the chosen entry with its source line, year, indicator and
// rate, or the figure typed by hand; a title stands for the what.
#include "data/countdescription.h"

#include <QDir>
#include <QLocale>
#include <QTest>

namespace {

// Builds a two-row sources table from CSV text in memory. The Bahia row fills source, year, a rate
// written with a decimal comma, and an indicator. The São Paulo row leaves source and year empty
// and has text only in its fifth field, which describesTheChoice expects back as the source line.
SourcesTable sources()
{
    return readSources(QStringView(
        u"\"Bahia\",\"Bahia\",\"Anuário Brasileiro de Segurança Pública 2025 (FBSP)\",\"2024\","
        u"\"MVI\",\"40,6\",\"mortes violentas intencionais\"\r\n"
        u"\"Homicidios em São Paulo\",\"São Paulo\",\"\",\"\",\"Linha de exemplo do "
        u"programa\"\r\n"));
}

// Reads the shipped sources file from the data folder under the assets path fixed at build time;
// the shipped-sentence tests depend on its real content.
SourcesTable shippedSources()
{
    return readSourcesFile(
        QDir(QStringLiteral(QUORVEL_ASSETS "/data")).filePath(sourcesFileName()));
}

// Every test choice is a States entry, whatever its name, with a second text made of the name and
// a fixed suffix; describeCount is expected to report only the bare name as entryName.
CurrentChoice entry(const QString &name)
{
    CurrentChoice choice;
    choice.chooseEntry(CurrentChoice::List::States, name, name + QStringLiteral("   503"));
    return choice;
}

} // namespace

class TestCountDescription : public QObject
{
    Q_OBJECT

private slots:
    // Set once before any test, so locale-aware formatting in describeCount and countSentence
    // follows pt-BR; expected texts such as "40,6" and "dezembro de 2026" are written for it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void describesTheChoice_data()
    {
        QTest::addColumn<QString>("name"); // empty: a typed figure
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("rate");
        // Every field comes from the Bahia line: the source line puts the source after "Fonte:"
        // with its year, and the rate keeps the sixth field's comma.
        QTest::newRow("entry with its source and rate")
            << "Bahia"
            << ""
            << "2024"
            << "mortes violentas intencionais"
            << "Fonte: Anuário Brasileiro de Segurança Pública 2025 (FBSP), dados de 2024"
            << "taxa de 40,6 por 100 mil habitantes em 2024";
        // With no source and no year, the fifth field's text alone becomes the source line, with
        // no "Fonte:" prefix and no year, indicator or rate.
        QTest::newRow("entry whose line has a note only") << "Homicidios em São Paulo"
                                                          << ""
                                                          << ""
                                                          << ""
                                                          << "Linha de exemplo do programa"
                                                          << "";
        // A name missing from the table still comes back as the entry name, with every sourced
        // field empty.
        QTest::newRow("entry the sources do not know") << "Sergipe"
                                                       << ""
                                                       << ""
                                                       << ""
                                                       << ""
                                                       << "";
        // The title stands for the figure in the sentence: the source line says it instead.
        QTest::newRow("typed figure, title trimmed") << ""
                                                     << "  Minha cidade "
                                                     << ""
                                                     << ""
                                                     << "A partir de 937 ocorrências por mês"
                                                     << "";
        // With no title the source line stays empty and the figure is left to the sentence,
        // through typedMonthly.
        QTest::newRow("typed figure, said by the sentence") << ""
                                                            << ""
                                                            << ""
                                                            << ""
                                                            << ""
                                                            << "";
    }
    void describesTheChoice()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        // An empty name stands for a typed figure: a default CurrentChoice has no entry chosen.
        const CurrentChoice choice = name.isEmpty() ? CurrentChoice() : entry(name);
        // The same monthly figure goes to every row, so rows differ only in the choice and the
        // title.
        const DescribedCount described = describeCount(choice, 937.0, sources(), title);
        QCOMPARE(described.what.entryName, name);
        QCOMPARE(described.what.title, title.trimmed());
        QTEST(described.what.dataYear, "year");
        QTEST(described.what.indicator, "indicator");
        QTEST(described.source, "source");
        QTEST(described.rate, "rate");
        // Only a typed figure is said as a figure.
        QCOMPARE(described.what.typedMonthly,
                 name.isEmpty() ? std::optional<double>(937.0) : std::optional<double>());
    }

    // The sentences of shipped entries, as a class reads them: what is counted said once.
    void shippedSentences_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("a city's crime, month")
            << "Latrocínios na cidade de São Paulo"
            << "Latrocínios na cidade de São Paulo: estimativa neste mês, dezembro de 2026, no "
               "ritmo de 2023";
        QTest::newRow("a city's crime of two words")
            << "Homicídios dolosos na cidade de São Paulo"
            << "Homicídios dolosos na cidade de São Paulo: estimativa neste mês, dezembro de "
               "2026, no ritmo de 2023";
        QTest::newRow("a broader name than its indicator")
            << "Roubos em geral na cidade de São Paulo"
            << "Roubos em geral na cidade de São Paulo: estimativa neste mês, dezembro de 2026, "
               "no ritmo de 2023";
        QTest::newRow("a state's crime")
            << "Estupros no estado de São Paulo"
            << "Estupros no estado de São Paulo: estimativa neste mês, dezembro de 2026, no "
               "ritmo de 2022";
        QTest::newRow("a state by its proper name")
            << "Feminicídios na Bahia"
            << "Bahia: estimativa de feminicídios neste mês, dezembro de 2026, no ritmo de 2024";
        QTest::newRow("a state's violent deaths")
            << "Ceará"
            << "Ceará: estimativa de mortes violentas intencionais neste mês, dezembro de 2026, "
               "no ritmo de 2022";
        QTest::newRow("the program's example line")
            << "Homicidios em São Paulo"
            << "Homicidios em São Paulo: estimativa neste mês, dezembro de 2026";
    }
    void shippedSentences()
    {
        QFETCH(QString, name);
        // No figure and no title are given, so everything comes from the shipped table; the fixed
        // date gives "dezembro de 2026" in month mode.
        const DescribedCount described = describeCount(entry(name), {}, shippedSources(), {});
        QTEST(countSentence(described.what, AccumulationMode::Mes, QDate(2026, 12, 10)),
              "sentence");
    }

    // Every shipped entry: its indicator appears once in its sentence, or not at all.
    void noShippedSentenceSaysItsIndicatorTwice()
    {
        const SourcesTable sources = shippedSources();
        // Guards the loop: an unread or empty table would let it pass without checking anything.
        QVERIFY(sources.size() > 50);
        for (const QString &name : sources.names()) {
            const DescribedCount described = describeCount(entry(name), {}, sources, {});
            const QString sentence =
                countSentence(described.what, AccumulationMode::Ano, QDate(2026, 12, 10));
            const QString indicator = described.what.indicator;
            // An entry with no indicator has nothing to repeat.
            if (indicator.isEmpty())
                continue;
            // Counted ignoring case, so an indicator opening the sentence with a capital still
            // counts; a failure prints the sentence.
            QVERIFY2(sentence.count(indicator, Qt::CaseInsensitive) <= 1, qPrintable(sentence));
        }
    }
};

QTEST_GUILESS_MAIN(TestCountDescription)
#include "tst_countdescription.moc"
