// The import of a yearbook edition into the data files: names, lines, the user's lines kept.
#include "data/textcodec.h"
#include "yearbook/entrynaming.h"
#include "yearbook/importplan.h"

#include <QTest>

namespace {

// Builds one year's count and rate. The rate defaults to none, and a nullopt count stands for the
// yearbook's "...".
YearFigure year(int y, std::optional<double> count, std::optional<double> rate = std::nullopt)
{
    return YearFigure{y, count, rate};
}

// Takes capital last, with a default of false, so most rows can leave it out. In the aggregate,
// capital is the fourth field.
PublishedFigure figure(Indicator indicator, const QString &place, const QString &unit,
                       QList<YearFigure> years, const QString &table, bool capital = false)
{
    return PublishedFigure{indicator, place, unit, capital, std::move(years), table, {}};
}

// An edition with publication and years set and no figures. Each test adds the figures it needs.
YearbookEdition edition2025()
{
    YearbookEdition edition;
    edition.edition = 2025;
    edition.newestYear = 2024;
    edition.publication = QStringLiteral("Anuário Brasileiro de Segurança Pública 2025 (FBSP)");
    return edition;
}

// The data files' bytes as the program ships them: Windows-1252, CR LF.
QByteArray cp1252(const QString &text)
{
    // The encoder's result is dereferenced directly, so every text passed must be encodable in
    // Windows-1252.
    return *encodeText(text, TextEncoding::Windows1252);
}

// Joins with CR LF and adds one more, so the last line also ends in CR LF.
QString lines(const QStringList &list)
{
    return list.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Equal to edition2025's publication. Source lines that carry it belong to the edition being
// imported, which is why Bahia comes out unchanged.
const QString kSource2025 = QStringLiteral("Anuário Brasileiro de Segurança Pública 2025 (FBSP)");

// Three states as the shipped files had them: Bahia of 2024 (the yearbook's line), Ceará of
// 2022 (an earlier edition's line), Sergipe typed over by hand (503 is not 768 / 12).
DataFilesState shippedStyleFiles()
{
    DataFilesState files;
    // Monthly is yearly / 12. Bahia 6036 / 12 = 503, Ceará 3123 / 12 = 260,25 and Brasil 44127 /
    // 12 = 3677,25 match their source lines. Sergipe's 70 does not match 768 / 12 = 64.
    files.insert(QStringLiteral("Quorvelhomicidios.txt"),
                 cp1252(lines({"\"Bahia\",\"503\"", "\"Ceará\",\"260,25\"", "\"Sergipe\",\"70\"",
                               "\"Brasil\",\"3677,25\""})));
    // Feminicídios na Bahia is 111 / 12 = 9,25, from the 2025 edition. Feminicídios no Ceará is 30
    // / 12 = 2,5, but its source is the state secretariat.
    files.insert(
        QStringLiteral("QuorvelParametros.txt"),
        cp1252(lines({"\"Homicidios em São Paulo\",\"937\"", "\"Feminicídios na Bahia\",\"9,25\"",
                      "\"Feminicídios no Ceará\",\"2,5\""})));
    const QString note = QStringLiteral(
        "Mortes violentas intencionais (MVI), todo o estado: %1 no ano de %2, divididas por 12");
    // Each source line gives name, place, source, year, note, rate and kind; feminicides add an
    // eighth item. The São Paulo line has no source and no year.
    files.insert(
        QStringLiteral("QuorvelFontes.txt"),
        cp1252(lines({
            "\"Homicidios em São Paulo\",\"São Paulo\",\"\",\"\",\"Linha de exemplo do "
            "programa, não é um número publicado\"",
            "\"Feminicídios na Bahia\",\"Bahia\",\"" + kSource2025 +
                "\",\"2024\",\"Feminicídios (vítimas), todo o estado: 111 no ano de 2024, "
                "divididos por 12\",\"1,5\",\"feminicídios\",\"mulheres\"",
            "\"Feminicídios no Ceará\",\"Ceará\",\"Secretaria da Segurança do Ceará\",\"2024\","
            "\"contagem da secretaria: 30 no ano de 2024\",\"\",\"feminicídios\",\"mulheres\"",
            "\"Bahia\",\"Bahia\",\"" + kSource2025 + "\",\"2024\",\"" + note.arg("6036", "2024") +
                "\",\"40,6\",\"mortes violentas intencionais\"",
            "\"Ceará\",\"Ceará\",\"Anuário Brasileiro de Segurança Pública 2023 (FBSP)\","
            "\"2022\",\"" +
                note.arg("3123", "2022") + "\",\"\",\"mortes violentas intencionais\"",
            "\"Sergipe\",\"Sergipe\",\"Anuário Brasileiro de Segurança Pública 2023 (FBSP)\","
            "\"2022\",\"" +
                note.arg("768", "2022") + "\",\"\",\"mortes violentas intencionais\"",
            "\"Brasil\",\"Brasil\",\"" + kSource2025 + "\",\"2024\",\"" +
                note.arg("44127", "2024").replace("todo o estado", "todo o país") +
                "\",\"20,8\",\"mortes violentas intencionais\"",
        })));
    // The user's own hourly pattern: a name and six quantities.
    files.insert(QStringLiteral("QuorvelDistribuicao.txt"),
                 cp1252(lines({"\"Homicidios em São Paulo\",\"22\",\"9\",\"10\",\"14\",\"20\","
                               "\"25\""})));
    return files;
}

// The states' violent deaths, a capital of one of them, feminicides with a "...".
YearbookEdition statesEdition()
{
    YearbookEdition edition = edition2025();
    // Acre has no entry in the files, and neither capital has one, so all three come out as new.
    edition.figures = {
        figure(Indicator::ViolentDeaths, "Bahia", "Bahia",
               {year(2023, 6541, 45.9), year(2024, 6036, 40.6)}, "01"),
        figure(Indicator::ViolentDeaths, "Ceará", "Ceará",
               {year(2023, 3287, 37.4), year(2024, 3350, 38.1)}, "01"),
        figure(Indicator::ViolentDeaths, "Sergipe", "Sergipe",
               {year(2023, 700, 31.7), year(2024, 690, 30.2)}, "01"),
        figure(Indicator::ViolentDeaths, "Brasil", "Brasil",
               {year(2023, 46328, 22.8), year(2024, 44127, 20.8)}, "01"),
        figure(Indicator::ViolentDeaths, "Salvador", "Bahia",
               {year(2023, 1392, 57.1), year(2024, 1215, 49.8)}, "06", true),
        figure(Indicator::ViolentDeaths, "Rio de Janeiro", "Rio de Janeiro",
               {year(2023, 1000, 16.0), year(2024, 1200, 19.2)}, "06", true),
        figure(Indicator::Feminicides, "Bahia", "Bahia",
               {year(2023, 108, 1.5), year(2024, std::nullopt)}, "24"),
        figure(Indicator::Feminicides, "Ceará", "Ceará", {year(2023, 28, 0.6), year(2024, 33, 0.7)},
               "24"),
        figure(Indicator::Feminicides, "Acre", "Acre", {year(2023, 10, 2.4), year(2024, 8, 1.8)},
               "24"),
    };
    return edition;
}

// Decodes with decodeText and keeps only the text.
QString text(const QByteArray &bytes)
{
    return decodeText(bytes).text;
}

// Searches every indicator's entries in order and returns the first with that name, or nullptr.
// The pointer points into the plan, so the plan must outlive it.
const PlannedEntry *entryNamed(const ImportPlan &plan, const QString &name)
{
    for (const IndicatorPlan &indicator : plan.indicators) {
        for (const PlannedEntry &entry : indicator.entries) {
            if (entry.name == name)
                return &entry;
        }
    }
    return nullptr;
}

} // namespace

// Registering the two enums lets QTest data columns hold them.
Q_DECLARE_METATYPE(Indicator)
Q_DECLARE_METATYPE(EntryChange)

class TestImportPlan : public QObject
{
    Q_OBJECT

private slots:
    void monthlyIsYearlyOverTwelveToTheHundredth_data();
    void monthlyIsYearlyOverTwelveToTheHundredth();
    void namesEntriesAsTheDataFilesDo_data();
    void namesEntriesAsTheDataFilesDo();
    void decidesEachEntry_data();
    void decidesEachEntry();
    void writesTheYearbooksLines();
    void keepsTheUsersLinesByteForByte();
    void aCapitalNeverReplacesItsState();
    void countsWhatChanges();
    void aSecondImportChangesNothing();
    void leavesAnIrregularIncidenceFileAlone();
    void keepsTheFilesLineEnds();
    void storesThePublishedHourlyPattern();
    void writesTheSeriesFromTheLongestTable();
    void previewSaysWhatHappensToEachEntry();
};

void TestImportPlan::monthlyIsYearlyOverTwelveToTheHundredth_data()
{
    // Each row is a yearly count and the expected monthly text. The text is yearly / 12 rounded to
    // two decimals, with a comma decimal. Trailing zeros and a zero fraction are dropped.
    QTest::addColumn<qint64>("yearly");
    QTest::addColumn<QString>("monthly");
    QTest::newRow("whole") << qint64(6036) << "503";
    // 179 / 12 = 14,9166…, rounded to 14,92.
    QTest::newRow("two decimals") << qint64(179) << "14,92";
    // 42 / 12 = 3,50, shown as 3,5.
    QTest::newRow("one decimal") << qint64(42) << "3,5";
    // 5 / 12 = 0,4166…, which rounds up to 0,42.
    QTest::newRow("round up") << qint64(5) << "0,42";
    // 1 / 12 = 0,0833…, which rounds down to 0,08.
    QTest::newRow("round down") << qint64(1) << "0,08";
    QTest::newRow("a quarter") << qint64(3123) << "260,25";
    QTest::newRow("zero (\"-\")") << qint64(0) << "0";
    // 374688 / 12 = 31224 exactly, written without a thousands separator.
    QTest::newRow("country") << qint64(374688) << "31224";
}

void TestImportPlan::monthlyIsYearlyOverTwelveToTheHundredth()
{
    QFETCH(qint64, yearly);
    QFETCH(QString, monthly);
    QCOMPARE(monthlyText(yearly), monthly);
}

void TestImportPlan::namesEntriesAsTheDataFilesDo_data()
{
    // place is the row's own name and unit is the state it belongs to. name is the expected entry
    // name. placeText is what goes into the source line's place field.
    QTest::addColumn<Indicator>("indicator");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("capital");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("placeText");

    const auto mvi = Indicator::ViolentDeaths;
    // Violent deaths of a state or of the country are named by the place alone, as the states file
    // names them.
    QTest::newRow("state's MVI") << mvi << "Bahia"
                                 << "Bahia" << false << "Bahia"
                                 << "Bahia";
    QTest::newRow("country's MVI") << mvi << "Brasil"
                                   << "Brasil" << false << "Brasil"
                                   << "Brasil";
    QTest::newRow("capital") << mvi << "Salvador"
                             << "Bahia" << true << "Mortes violentas intencionais em Salvador"
                             << "Salvador";
    // When a capital shares its state's name, the entry and the place say "cidade do" or "cidade
    // de" to tell the city from the state.
    QTest::newRow("capital named as its state, do")
        << mvi << "Rio de Janeiro"
        << "Rio de Janeiro" << true << "Mortes violentas intencionais na cidade do Rio de Janeiro"
        << "cidade do Rio de Janeiro";
    QTest::newRow("capital named as its state, de")
        << mvi << "São Paulo"
        << "São Paulo" << true << "Mortes violentas intencionais na cidade de São Paulo"
        << "cidade de São Paulo";
    // The capital row under Distrito Federal is named by the city.
    QTest::newRow("Distrito Federal's row")
        << mvi << "Brasília"
        << "Distrito Federal" << true << "Mortes violentas intencionais em Brasília"
        << "Brasília";
    QTest::newRow("Recife takes its article")
        << mvi << "Recife"
        << "Pernambuco" << true << "Mortes violentas intencionais no Recife"
        << "Recife";
    // Other indicators put the crime first and choose the preposition by place: na Bahia, no
    // Ceará, em Mato Grosso do Sul, em Rondônia.
    QTest::newRow("feminicides, na") << Indicator::Feminicides << "Bahia"
                                     << "Bahia" << false << "Feminicídios na Bahia"
                                     << "Bahia";
    QTest::newRow("rapes, no (not shipped before)") << Indicator::Rapes << "Ceará"
                                                    << "Ceará" << false << "Estupros no Ceará"
                                                    << "Ceará";
    QTest::newRow("police, em") << Indicator::PoliceKillings << "Mato Grosso do Sul"
                                << "Mato Grosso do Sul" << false
                                << "Mortes por intervenção policial em Mato Grosso do Sul"
                                << "Mato Grosso do Sul";
    QTest::newRow("phones robbed, state") << Indicator::PhoneRobberies << "Bahia"
                                          << "Bahia" << false << "Roubos de celulares na Bahia"
                                          << "Bahia";
    QTest::newRow("phones stolen, country") << Indicator::PhoneThefts << "Brasil"
                                            << "Brasil" << false << "Furtos de celulares no Brasil"
                                            << "Brasil";
    QTest::newRow("Rondônia, em") << Indicator::PhoneThefts << "Rondônia"
                                  << "Rondônia" << false << "Furtos de celulares em Rondônia"
                                  << "Rondônia";
}

void TestImportPlan::namesEntriesAsTheDataFilesDo()
{
    QFETCH(Indicator, indicator);
    QFETCH(QString, place);
    QFETCH(QString, unit);
    QFETCH(bool, capital);
    // Only indicator, place, unit and capital matter for naming, so a single 2024 year and table
    // 01 are enough.
    const PublishedFigure row = figure(indicator, place, unit, {year(2024, 1)}, "01", capital);
    QTEST(yearbooknames::entryName(row), "name");
    QTEST(yearbooknames::placeText(row), "placeText");
}

void TestImportPlan::decidesEachEntry_data()
{
    // Entries are looked up by name in the plan built from statesEdition and shippedStyleFiles.
    // before and after read as the yearly figure and the year.
    QTest::addColumn<QString>("name");
    QTest::addColumn<EntryChange>("change");
    QTest::addColumn<QString>("before"); // yearly figure and year, "" for none
    QTest::addColumn<QString>("after");

    // Bahia's line is 6036 / 12 from the 2025 source, the same as the yearbook, so nothing
    // changes.
    QTest::newRow("the yearbook's line, same figure")
        << "Bahia" << EntryChange::Unchanged << "6036 2024"
        << "6036 2024";
    // A 2023 edition's line that matches its 3123 / 12 is renewed to 2024's 3350.
    QTest::newRow("an earlier edition's line") << "Ceará" << EntryChange::Renewed << "3123 2022"
                                               << "3350 2024";
    // 70 × 12 = 840, not the source line's 768, so the user's figure is kept.
    QTest::newRow("figure typed over by hand") << "Sergipe" << EntryChange::KeptEdited << "768 2022"
                                               << "768 2022";
    // The yearbook has no 2024 count for Bahia's feminicides, so the 2025 line's 111 stays.
    QTest::newRow("\"...\" keeps the old figure")
        << "Feminicídios na Bahia" << EntryChange::KeptNoFigure << "111 2024"
        << "111 2024";
    // The source is the secretariat, not the yearbook, so the entry is kept even though 2,5 = 30 /
    // 12.
    QTest::newRow("another source")
        << "Feminicídios no Ceará" << EntryChange::KeptEdited << "30 2024"
        << "30 2024";
    // An entry no file names has no before value, only an after value.
    QTest::newRow("new entry") << "Feminicídios no Acre" << EntryChange::Added << ""
                               << "8 2024";
    QTest::newRow("new capital") << "Mortes violentas intencionais em Salvador"
                                 << EntryChange::Added << ""
                                 << "1215 2024";
}

void TestImportPlan::decidesEachEntry()
{
    QFETCH(QString, name);
    QFETCH(EntryChange, change);
    QFETCH(QString, before);
    QFETCH(QString, after);
    // Each row rebuilds the same plan from scratch.
    const ImportPlan plan = planImport(statesEdition(), shippedStyleFiles());
    const PlannedEntry *entry = entryNamed(plan, name);
    QVERIFY2(entry, qPrintable(name));
    QCOMPARE(entry->change, change);
    // Shows the yearly figure and the year, or an empty string when there is no figure, as for a
    // new entry's before value.
    const auto shown = [](const FigureAndYear &figure) {
        return figure.yearly ? QString::number(*figure.yearly) + u' ' + figure.year : QString();
    };
    QCOMPARE(shown(entry->before), before);
    QCOMPARE(shown(entry->after), after);
    // A kept entry always carries a reason for the preview.
    if (change == EntryChange::KeptEdited || change == EntryChange::KeptNoFigure)
        QVERIFY(!entry->reason.isEmpty());
}

void TestImportPlan::writesTheYearbooksLines()
{
    const ImportPlan plan = planImport(statesEdition(), shippedStyleFiles());
    const QStringList states = text(plan.after.value("Quorvelhomicidios.txt")).split("\r\n");
    QCOMPARE(states.value(1), "\"Ceará\",\"279,17\""); // 3350 / 12 = 279,1666…
    const QStringList sources = text(plan.after.value("QuorvelFontes.txt")).split("\r\n");
    // New and renewed source lines add the table to the source and write the rate with a comma.
    // Three items follow: an eighth left empty for violent deaths, the yearly count, and an empty
    // pattern name.
    QVERIFY(sources.contains(
        "\"Ceará\",\"Ceará\",\"Anuário Brasileiro de Segurança Pública 2025 (FBSP), tabela 01\","
        "\"2024\",\"Mortes violentas intencionais (MVI), todo o estado: 3350 no ano de 2024, "
        "divididas por 12\",\"38,1\",\"mortes violentas intencionais\",\"\",\"3350\",\"\""));
    QVERIFY(sources.contains(
        "\"Feminicídios no Acre\",\"Acre\",\"Anuário Brasileiro de Segurança Pública 2025 "
        "(FBSP), tabela 24\",\"2024\",\"Feminicídios (vítimas), todo o estado: 8 no ano de "
        "2024, divididos por 12\",\"1,8\",\"feminicídios\",\"mulheres\",\"8\",\"\""));
    QVERIFY(sources.contains(
        "\"Mortes violentas intencionais na cidade do Rio de Janeiro\",\"cidade do Rio de "
        "Janeiro\",\"Anuário Brasileiro de Segurança Pública 2025 (FBSP), tabela 06\",\"2024\","
        "\"Mortes violentas intencionais (MVI), só a cidade (o município) do Rio de Janeiro: "
        "1200 no ano de 2024, divididas por 12\",\"19,2\",\"mortes violentas intencionais\","
        "\"\",\"1200\",\"\""));
    // A new entry stands after the last one of its kind.
    const QStringList crimes = text(plan.after.value("QuorvelParametros.txt")).split("\r\n");
    // 8 / 12 = 0,666… gives 0,67. The line sits right after the two existing feminicide lines.
    QCOMPARE(crimes.value(3), "\"Feminicídios no Acre\",\"0,67\"");
}

void TestImportPlan::keepsTheUsersLinesByteForByte()
{
    const DataFilesState files = shippedStyleFiles();
    const ImportPlan plan = planImport(statesEdition(), files);
    const QStringList states = text(plan.after.value("Quorvelhomicidios.txt")).split("\r\n");
    // Sergipe's hand-typed 70 stays in its place, unchanged.
    QCOMPARE(states.value(2), "\"Sergipe\",\"70\"");
    const QString sources = text(plan.after.value("QuorvelFontes.txt"));
    // Each kept entry's original source line must appear whole, with its CR LF, in the new file.
    for (const QString &kept : text(files.value("QuorvelFontes.txt")).split("\r\n")) {
        if (kept.startsWith("\"Homicidios") || kept.startsWith("\"Feminicídios no Ceará") ||
            kept.startsWith("\"Sergipe") || kept.startsWith("\"Feminicídios na Bahia"))
            QVERIFY2(sources.contains(kept + "\r\n"), qPrintable(kept));
    }
    // Nothing of the pattern file's own lines is touched.
    QVERIFY(
        text(plan.after.value("QuorvelDistribuicao.txt", files.value("QuorvelDistribuicao.txt")))
            .startsWith(
                "\"Homicidios em São Paulo\",\"22\",\"9\",\"10\",\"14\",\"20\",\"25\"\r\n"));
}

void TestImportPlan::aCapitalNeverReplacesItsState()
{
    // The capital comes first, as its table might be read first: the state keeps its own.
    YearbookEdition edition = edition2025();
    edition.figures = {
        figure(Indicator::ViolentDeaths, "Salvador", "Bahia", {year(2024, 1215, 49.8)}, "06", true),
        figure(Indicator::ViolentDeaths, "Bahia", "Bahia", {year(2024, 6100, 41.0)}, "01"),
    };
    // Bahia's line matched the 2025 edition, so the state's own row renews it.
    const ImportPlan plan = planImport(edition, shippedStyleFiles());
    const QString states = text(plan.after.value("Quorvelhomicidios.txt"));
    // 6100 / 12 = 508,33 comes from the state's row. The capital's 1215 never reaches the states
    // file.
    QVERIFY(states.startsWith("\"Bahia\",\"508,33\"\r\n"));
    QVERIFY(!states.contains("Salvador"));
    const QString crimes = text(plan.after.value("QuorvelParametros.txt"));
    // 1215 / 12 = 101,25: the capital goes into the crimes file instead.
    QVERIFY(crimes.contains("\"Mortes violentas intencionais em Salvador\",\"101,25\"\r\n"));
    QCOMPARE(entryNamed(plan, "Bahia")->after.yearly, 6100);
}

void TestImportPlan::countsWhatChanges()
{
    const ImportPlan plan = planImport(statesEdition(), shippedStyleFiles());
    // Capitals form their own indicator group, apart from the states.
    QCOMPARE(plan.indicators.size(), 3); // states, feminicides, capitals
    const IndicatorPlan &states = plan.indicators[0];
    // Bahia, Ceará, Sergipe and Brasil.
    QCOMPARE(states.entries.size(), 4);
    QCOMPARE(states.changing(), 1); // Ceará
    QCOMPARE(states.count(EntryChange::KeptEdited), 1);
    int capitals = 0;
    for (const IndicatorPlan &indicator : plan.indicators)
        capitals += indicator.capitals ? indicator.count(EntryChange::Added) : 0;
    QCOMPARE(capitals, 2);
    QCOMPARE(plan.changing(), 4); // Ceará, Acre's feminicides, two capitals
    // The pattern file is absent because this edition has no hourly data. The series file comes
    // last.
    QCOMPARE(plan.changedFiles(), (QStringList{"QuorvelParametros.txt", "Quorvelhomicidios.txt",
                                               "QuorvelFontes.txt", "QuorvelHistorico.txt"}));
}

void TestImportPlan::aSecondImportChangesNothing()
{
    DataFilesState files = shippedStyleFiles();
    const ImportPlan first = planImport(statesEdition(), files);
    // Lays every file the first plan rewrote over the inputs, as an applied update would leave
    // them.
    for (auto it = first.after.cbegin(); it != first.after.cend(); ++it)
        files.insert(it.key(), it.value());
    const ImportPlan second = planImport(statesEdition(), files);
    // Planning the same edition again over its own output finds nothing to write.
    QCOMPARE(second.changedFiles(), QStringList());
    QCOMPARE(second.changing(), 0);
    // Ceará's renewed line now matches the yearbook's figure and source.
    QCOMPARE(entryNamed(second, "Ceará")->change, EntryChange::Unchanged);
    QCOMPARE(entryNamed(second, "Mortes violentas intencionais em Salvador")->change,
             EntryChange::Unchanged);
}

void TestImportPlan::leavesAnIrregularIncidenceFileAlone()
{
    // Two entries on one line: the reader takes them, a line-by-line rewrite would not.
    DataFilesState files = shippedStyleFiles();
    // Bahia and Ceará share a single line.
    const QByteArray irregular = cp1252("\"Bahia\",\"503\",\"Ceará\",\"260,25\"\r\n");
    files.insert("Quorvelhomicidios.txt", irregular);
    const ImportPlan plan = planImport(statesEdition(), files);
    // The plan leaves this file out of its rewritten files. Ceará, which would otherwise be
    // renewed, is reported as kept.
    QVERIFY(!plan.after.contains("Quorvelhomicidios.txt"));
    QCOMPARE(entryNamed(plan, "Ceará")->change, EntryChange::KeptEdited);
}

void TestImportPlan::keepsTheFilesLineEnds()
{
    DataFilesState files = shippedStyleFiles();
    // An LF-only file holding an unaccented "Ceara", a different name from the yearbook's Ceará.
    files.insert("Quorvelhomicidios.txt", QByteArray("\"Ceara\",\"1\"\n"));
    // With no sources file, no existing line ties an entry to a source.
    files.remove("QuorvelFontes.txt");
    const ImportPlan plan = planImport(statesEdition(), files);
    const QByteArray states = plan.after.value("Quorvelhomicidios.txt");
    // The LF line ends are kept. Bahia, missing from this file, is added after the existing line
    // at 6036 / 12 = 503.
    QVERIFY(states.startsWith("\"Ceara\",\"1\"\n\"Bahia\",\"503\"\n"));
    QVERIFY(!states.contains('\r'));
    // A file that was missing is made in the files' code page with CR LF.
    QVERIFY(plan.after.value("QuorvelFontes.txt").contains("Cear\xe1\",\"Cear\xe1\""));
    QVERIFY(plan.after.value("QuorvelFontes.txt").endsWith("\r\n"));
}

void TestImportPlan::storesThePublishedHourlyPattern()
{
    YearbookEdition edition = edition2025();
    edition.figures = {
        figure(Indicator::PhoneRobberies, "Brasil", "Brasil", {year(2024, 374688, 176.4)}, "13"),
        figure(Indicator::PhoneRobberies, "Bahia", "Bahia", {year(2024, 24000, 160.0)}, "13"),
    };
    HourlyDistribution robberies{Indicator::PhoneRobberies, 2024, {}, "P04"};
    // 24 hourly shares: 0,10 and 0,05 for the first two hours, and 0,85 split over the other 22,
    // so they add up to 1.
    robberies.shares.fill(0.85 / 22);
    robberies.shares[0] = 0.10;
    robberies.shares[1] = 0.05;
    edition.hourly = {robberies};
    // The pattern is scaled by the country's 2024 count, 374.688, not by Bahia's.
    const ImportPlan plan = planImport(edition, shippedStyleFiles());

    // 0,15 × 374.688 = 56.203,2; each later pair 1,7 / 22 × 374.688 = 28.953,16.
    const QString name = "Roubos de celulares por hora — Brasil, 2024 (Anuário 2025)";
    QCOMPARE(plan.patterns.size(), 1);
    QCOMPARE(plan.patterns[0].name, name);
    // Twelve quantities, each rounded to a whole number.
    QCOMPARE(plan.patterns[0].quantities.value(0), 56203);
    QCOMPARE(plan.patterns[0].quantities.value(11), 28953);
    const QByteArray patterns = plan.after.value("QuorvelDistribuicao.txt");
    // The pattern line is appended at the end of the file: the name, then 56203, then 28953 eleven
    // times.
    QVERIFY(patterns.endsWith(
        cp1252("\"" + name + "\",\"56203\"" + QString(",\"28953\"").repeated(11) + "\r\n")));
    // The em dash is a Windows-1252 character: the file keeps its code page.
    QVERIFY(patterns.contains("\x97"));
    // Every phone entry is counted with that pattern, the tenth item of its source line.
    const QString sources = text(plan.after.value("QuorvelFontes.txt"));
    // Bahia's 24000 robberies name the pattern as the tenth item.
    QVERIFY(sources.contains(",\"roubos de celulares\",\"\",\"24000\",\"" + name + "\"\r\n"));
}

void TestImportPlan::writesTheSeriesFromTheLongestTable()
{
    YearbookEdition edition = edition2025();
    // Two tables give Bahia's violent deaths: table 01 with two years, and table 02 with four
    // years, one of them without a count.
    edition.figures = {
        figure(Indicator::ViolentDeaths, "Bahia", "Bahia",
               {year(2023, 6541, 45.94), year(2024, 6036, 40.6)}, "01"),
        figure(Indicator::ViolentDeaths, "Bahia", "Bahia",
               {year(2012, 5852, 41.7), year(2013, std::nullopt), year(2023, 6540, 45.9),
                year(2024, 6036, 40.56)},
               "02"),
    };
    DataFilesState files = shippedStyleFiles();
    // The user's own figure for 2012 stays; an earlier edition's line for 2023 is renewed.
    files.insert("QuorvelHistorico.txt",
                 cp1252(lines({"\"Bahia\",\"2012\",\"5900\",\"\",\"minha contagem\"",
                               "\"Bahia\",\"2023\",\"6500\",\"\",\"Anuário Brasileiro de "
                               "Segurança Pública 2024 (FBSP), tabela 02\""})));
    const ImportPlan plan = planImport(edition, files);
    const QString source = "Anuário Brasileiro de Segurança Pública 2025 (FBSP), tabela 02";
    // The user's 2012 line stays as it is. 2023 is renewed in place with table 02's 6540 and 45,9,
    // not table 01's 6541 and 45,94. 2013, which has no count, and 2024 are appended in table
    // order. 40,56 is written to one decimal, as 40,6.
    QCOMPARE(text(plan.after.value("QuorvelHistorico.txt")),
             lines({"\"Bahia\",\"2012\",\"5900\",\"\",\"minha contagem\"",
                    "\"Bahia\",\"2023\",\"6540\",\"45,9\",\"" + source + "\"",
                    "\"Bahia\",\"2013\",\"\",\"\",\"" + source + "\"",
                    "\"Bahia\",\"2024\",\"6036\",\"40,6\",\"" + source + "\""}));
    // Three lines come from the yearbook: the renewed 2023 and the added 2013 and 2024. The user's
    // 2012 line is not counted.
    QCOMPARE(plan.historyLines, 3);
    // The count itself comes from the indicator's own table.
    QVERIFY(text(plan.after.value("QuorvelFontes.txt")).contains("(FBSP), tabela 01\",\"2024\""));
}

void TestImportPlan::previewSaysWhatHappensToEachEntry()
{
    const QString preview = previewText(planImport(statesEdition(), shippedStyleFiles()));
    // Numbers are grouped with dots. A renewed entry shows its before and after values with an
    // arrow, and a kept entry shows its reason.
    const QStringList expected = {
        "Anuário Brasileiro de Segurança Pública 2025 (FBSP), números de 2024",
        "4 entradas mudam.",
        "Mortes violentas intencionais nos estados — 4 entradas: 1 mudam, 1 editadas mantidas",
        "  Bahia: 6.036 (2024), igual",
        "  Ceará: 3.123 (2022) → 3.350 (2024)",
        "  Sergipe: 768 (2022), mantida: o número foi mudado à mão",
        "  Feminicídios na Bahia: 111 (2024), sem número no Anuário (\"...\"); mantém o que tinha",
        "  Feminicídios no Ceará: 30 (2024), mantida: a fonte não é o Anuário",
        "  Feminicídios no Acre: nova, 8 (2024)",
        "Mortes violentas intencionais nas capitais — 2 entradas: 2 mudam, 2 novas",
        "  Mortes violentas intencionais em Salvador: nova, 1.215 (2024)",
        "Arquivos que mudam: QuorvelParametros.txt, Quorvelhomicidios.txt, QuorvelFontes.txt, "
        "QuorvelHistorico.txt.",
    };
    const QStringList shown = preview.split(u'\n');
    // Checks membership only, not order. A failure prints the missing line together with the whole
    // preview.
    for (const QString &line : expected)
        QVERIFY2(shown.contains(line), qPrintable(line + "\n---\n" + preview));
}

QTEST_GUILESS_MAIN(TestImportPlan)
#include "tst_importplan.moc"
