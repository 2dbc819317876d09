/*
 * Checks that countSentence turns a CountDescription, an AccumulationMode and a date into the
 * Portuguese sentence that says what a count estimates. Each row fills a fresh CountDescription
 * with only the fields that row names, calls countSentence once and compares the whole text. The
 * first table varies the title, entry, indicator, data year, typed monthly figure and mode. The
 * second sets a place and checks which name opens the sentence. Every row uses the same date, 10
 * December 2026, so the date parts of the expected texts never change.
 */
#include "core/countsentence.h"

#include <QTest>

// Registers AccumulationMode with the meta-type system, which addColumn<AccumulationMode> and
// QFETCH need in order to store and hand back the mode.
Q_DECLARE_METATYPE(AccumulationMode)

class TestCountSentence : public QObject
{
    Q_OBJECT

private slots:
    void sentence_data();
    void sentence();
    void placeOpensTheSentence_data();
    void placeOpensTheSentence();
};

void TestCountSentence::sentence_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QString>("year");
    // Only a value above zero becomes typedMonthly (see the check in sentence()). Entry rows pass
    // 0.0 and the "nothing chosen" row passes -1.0, so both leave it unset.
    QTest::addColumn<double>("typed");
    QTest::addColumn<AccumulationMode>("mode");
    QTest::addColumn<QString>("expected");

    const QString bahia = QStringLiteral("Bahia");
    const QString mvi = QStringLiteral("mortes violentas intencionais");
    const QString roubos = QStringLiteral("Roubos em geral na cidade de São Paulo");
    // The mode picks the period clause. Ano gives "em 2026", Mes gives "neste mês, dezembro de
    // 2026" and Dia gives "hoje, 10/12/2026", each taken from the same fixed date and followed by
    // "no ritmo de" and the data year.
    QTest::newRow("entry with indicator, year")
        << QString() << bahia << mvi << "2024" << 0.0 << AccumulationMode::Ano
        << "Bahia: estimativa de mortes violentas intencionais em "
           "2026, no ritmo de 2024";
    QTest::newRow("entry with indicator, month")
        << QString() << bahia << mvi << "2024" << 0.0 << AccumulationMode::Mes
        << "Bahia: estimativa de mortes violentas intencionais neste mês, dezembro de 2026, no "
           "ritmo de 2024";
    QTest::newRow("entry with indicator, day")
        << QString() << bahia << mvi << "2024" << 0.0 << AccumulationMode::Dia
        << "Bahia: estimativa de mortes violentas intencionais hoje, "
           "10/12/2026, no ritmo de 2024";
    // With no indicator, "estimativa" stands alone, without a "de ..." part.
    QTest::newRow("entry without indicator")
        << QString() << roubos << QString() << "2023" << 0.0 << AccumulationMode::Ano
        << "Roubos em geral na cidade de São Paulo: estimativa em 2026, "
           "no ritmo de 2023";
    // With no data year, the closing "no ritmo de" clause is dropped.
    QTest::newRow("entry without source")
        << QString() << roubos << QString() << QString() << 0.0 << AccumulationMode::Dia
        << "Roubos em geral na cidade de São Paulo: estimativa hoje, "
           "10/12/2026";
    // With no entry, the typed monthly figure opens the sentence, grouped as the given locale
    // groups thousands: 13000 is written "13.000" in pt-BR.
    QTest::newRow("typed figure, year")
        << QString() << QString() << QString() << QString() << 937.0 << AccumulationMode::Ano
        << "Estimativa a partir de 937 ocorrências por mês, em 2026";
    QTest::newRow("typed figure with thousands, day")
        << QString() << QString() << QString() << QString() << 13000.0 << AccumulationMode::Dia
        << "Estimativa a partir de 13.000 ocorrências por mês, hoje, 10/12/2026";
    // A title takes the opening place from the entry, and the indicator then drops out while the
    // year clause stays. Over a typed figure, the title also drops the "a partir de ..." phrase.
    QTest::newRow("title over an entry")
        << "Nossa cidade" << bahia << mvi << "2024" << 0.0 << AccumulationMode::Mes
        << "Nossa cidade: estimativa neste mês, dezembro de 2026, no "
           "ritmo de 2024";
    QTest::newRow("title over a typed figure")
        << "Nossa escola" << QString() << QString() << QString() << 937.0 << AccumulationMode::Ano
        << "Nossa escola: estimativa em 2026";
    QTest::newRow("nothing chosen") << QString() << QString() << QString() << QString() << -1.0
                                    << AccumulationMode::Dia << "Nenhum número escolhido";
}

void TestCountSentence::sentence()
{
    QFETCH(QString, title);
    QFETCH(QString, entry);
    QFETCH(QString, indicator);
    QFETCH(QString, year);
    QFETCH(double, typed);
    QFETCH(AccumulationMode, mode);
    QFETCH(QString, expected);

    CountDescription what;
    what.title = title;
    what.entryName = entry;
    what.indicator = indicator;
    what.dataYear = year;
    // Assigned only when positive, so a row can leave typedMonthly as a default-built
    // CountDescription holds it.
    if (typed > 0)
        what.typedMonthly = typed;
    // Passing pt-BR explicitly keeps the expected grouping from depending on the machine's locale.
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    QCOMPARE(countSentence(what, mode, QDate(2026, 12, 10), portuguese), expected);
}

// The new lines' names say what they count ("Feminicídios na Bahia"): the sentence opens with
// their place and says what once; a place that is no proper name never opens it.
void TestCountSentence::placeOpensTheSentence_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("feminicides in a state")
        << "Feminicídios na Bahia"
        << "Bahia"
        << "feminicídios"
        << "Bahia: estimativa de feminicídios em 2026, no ritmo de 2024";
    QTest::newRow("police killings in the country")
        << "Mortes por intervenção policial no Brasil"
        << "Brasil"
        << "mortes por intervenção policial"
        << "Brasil: estimativa de mortes por intervenção policial em 2026, no ritmo de 2024";
    QTest::newRow("a city is no proper name")
        << "Roubos em geral na cidade de São Paulo"
        << "cidade de São Paulo"
        << "roubos"
        << "Roubos em geral na cidade de São Paulo: estimativa em 2026, no ritmo de 2024";
    QTest::newRow("a city's crime said once")
        << "Latrocínios na cidade de São Paulo"
        << "cidade de São Paulo"
        << "latrocínios"
        << "Latrocínios na cidade de São Paulo: estimativa em 2026, no ritmo de 2024";
    QTest::newRow("a name that does not say the crime")
        << "Ocorrências na cidade de São Paulo"
        << "cidade de São Paulo"
        << "roubos"
        << "Ocorrências na cidade de São Paulo: estimativa de roubos em 2026, no ritmo de 2024";
    QTest::newRow("no indicator: the name")
        << "Homicidios em São Paulo"
        << "São Paulo" << QString()
        << "Homicidios em São Paulo: estimativa em 2026, no ritmo de 2024";
}

void TestCountSentence::placeOpensTheSentence()
{
    QFETCH(QString, entry);
    QFETCH(QString, place);
    QFETCH(QString, indicator);
    QFETCH(QString, expected);

    CountDescription what;
    what.entryName = entry;
    what.place = place;
    what.indicator = indicator;
    what.dataYear = QStringLiteral("2024");
    // Called without a locale. These rows hold no figure and use the yearly mode, so nothing in
    // the expected texts depends on a locale.
    QCOMPARE(countSentence(what, AccumulationMode::Ano, QDate(2026, 12, 10)), expected);
}

QTEST_GUILESS_MAIN(TestCountSentence)
#include "tst_countsentence.moc"
