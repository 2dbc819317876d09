#include "distribution/entrypattern.h"

#include "distribution/distributionmodel.h"
#include "distributioneditor.h"

#include <QTest>

#include <bit>

namespace {

using Shares = QList<double>;

// A pattern's weights as bits: equal only when every share and hour is the same double.
QList<quint64> bitsOf(const HourlyPattern &pattern)
{
    QList<quint64> bits;
    for (double share : pattern.shares)
        bits << std::bit_cast<quint64>(share);
    for (double share : pattern.table.percentualIntervalo)
        bits << std::bit_cast<quint64>(share);
    for (double share : pattern.table.percentualHora)
        bits << std::bit_cast<quint64>(share);
    return bits;
}

const QByteArray kPatterns = "\"Roubos\",\"10\",\"20\",\"40\",\"30\"\r\n"
                             "\"Furtos\",\"1\",\"x\"\r\n"
                             "\"Homicidios em São Paulo\",\"1\",\"2\"\r\n"
                             "\"Furtos\",\"5\",\"5\",\"5\"\r\n"
                             "\"Um\",\"7\"\r\n"
                             "\"Terços\",\"1\",\"1\",\"1\"\r\n"
                             "\"Cinco\",\"1\",\"1\",\"1\",\"1\",\"1\"\r\n"
                             "\"Sete\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\"\r\n"
                             "\"Zeros\",\"0\",\"0\"\r\n"
                             "\"Sinal\",\"-1\",\"3\"\r\n"
                             "\"Doze\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\","
                             "\"1\",\"1\"\r\n"
                             "\"Vazio\"\r\n";

} // namespace

// The pattern of a chosen entry, read from the pattern file's rows without the editor.
class TestEntryPattern : public QObject
{
    Q_OBJECT

private slots:
    void readsTheStoredPattern_data();
    void readsTheStoredPattern();
    void sameAsInTheEditor();
    void savedByTheEditorReadForAnEntry_data();
    void savedByTheEditorReadForAnEntry();
    void noPatternInAFaultyEditor();
    void leavesTheEditorAlone();
};

void TestEntryPattern::readsTheStoredPattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<Shares>("shares");

    QTest::newRow("four intervals") << "Roubos" << true << 4 << Shares{10, 20, 40, 30};
    QTest::newRow("rounded to hundredths")
        << "Homicidios em São Paulo" << true << 2 << Shares{33.33, 66.67};
    QTest::newRow("thirds") << "Terços" << true << 3 << Shares{33.33, 33.33, 33.33};
    QTest::newRow("one interval") << "Um" << true << 1 << Shares{100};
    QTest::newRow("twelve intervals")
        << "Doze" << true << 12
        << Shares{8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.33, 8.33};
    // The first row of a name is the pattern, even when it cannot be counted with.
    QTest::newRow("first of duplicates is faulty") << "Furtos" << false << 0 << Shares{};
    QTest::newRow("five values need a sixth") << "Cinco" << false << 0 << Shares{};
    QTest::newRow("seven values: no layout") << "Sete" << false << 0 << Shares{};
    QTest::newRow("no occurrences") << "Zeros" << false << 0 << Shares{};
    QTest::newRow("a sign is no digit") << "Sinal" << false << 0 << Shares{};
    QTest::newRow("no values") << "Vazio" << false << 0 << Shares{};
    QTest::newRow("case differs") << "roubos" << false << 0 << Shares{};
    QTest::newRow("trailing space") << "Roubos " << false << 0 << Shares{};
    QTest::newRow("not stored") << "Estelionato" << false << 0 << Shares{};
    QTest::newRow("empty name") << "" << false << 0 << Shares{};
}

void TestEntryPattern::readsTheStoredPattern()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(int, intervals);
    QFETCH(Shares, shares);

    const auto pattern = patternForEntry(DistributionFile::fromBytes(kPatterns).rows, name);
    QCOMPARE(pattern.has_value(), found);
    if (!found)
        return;
    QCOMPARE(pattern->name, name);
    QCOMPARE(pattern->intervalCount(), intervals);
    QCOMPARE(pattern->shares, shares);
    // Band 0 holds the first interval's share (a single interval is spread over 24 hours).
    const double firstBand = intervals == 1 ? shares[0] / 24.0 : shares[0];
    QCOMPARE(pattern->table.percentualIntervalo[0], firstBand);
    QCOMPARE(pattern->table.percentualHora[23], pattern->table.percentualIntervalo[11]);
}

// Every pattern the editor accepts gives, read from the file, the weights it gives in the
// editor, to the last bit.
void TestEntryPattern::sameAsInTheEditor()
{
    DistributionEditor editor(kPatterns);
    DistributionModel &model = *editor.model;
    const QList<PatternRow> rows = model.storedPatterns();
    for (const QString name : {"Roubos", "Homicidios em São Paulo", "Terços", "Um", "Doze"}) {
        model.selectPattern(int(model.patternNames().indexOf(name)));
        QVERIFY(!model.lastCheckFailed());
        const auto shown = patternInEditor(model);
        const auto read = patternForEntry(rows, name);
        QVERIFY(shown && read);
        QCOMPARE(read->name, shown->name);
        QCOMPARE(read->intervalCount(), shown->intervalCount());
        QCOMPARE(bitsOf(*read), bitsOf(*shown));
    }
}

// A pattern typed and saved in the editor, read back from the file for an entry, weighs the
// day as the editor hands it over: the same shares and hourly table, to the last bit.
void TestEntryPattern::savedByTheEditorReadForAnEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<Shares>("shares");
    QTest::newRow("thirds") << "Roubo de carga" << 2 << QStringList{"1", "1", "1"}
                            << Shares{33.33, 33.33, 33.33};
    QTest::newRow("half in binary noise")
        << "Furto" << 1 << QStringList{"201", "19799"} << Shares{1.01, 99};
    QTest::newRow("leading zeros")
        << "Estelionato" << 1 << QStringList{"007", "0021"} << Shares{25, 75};
    QTest::newRow("large counts") << "Lesão" << 3
                                  << QStringList{"123456789012", "1", "98765432109", "3"}
                                  << Shares{55.56, 0, 44.44, 0};
    QTest::newRow("twelve intervals")
        << "Ameaça" << 5 << QStringList{"3", "1", "4", "1", "5", "9", "2", "6", "5", "3", "5", "8"}
        << Shares{5.77, 1.92, 7.69, 1.92, 9.62, 17.31, 3.85, 11.54, 9.62, 5.77, 9.62, 15.38};
}

void TestEntryPattern::savedByTheEditorReadForAnEntry()
{
    QFETCH(QString, name);
    QFETCH(int, position);
    QFETCH(QStringList, values);
    QFETCH(Shares, shares);

    DistributionEditor editor(kPatterns);
    editor.type(name, position, values);
    editor.model->pressButton(2);
    const auto inEditor = patternInEditor(*editor.model);
    QVERIFY(inEditor);
    QCOMPARE(inEditor->shares, shares);

    // Read from the file anew, and from the catalogue the editor saved through.
    for (const QList<PatternRow> &rows :
         {DistributionFile::read(editor.path()).rows, editor.catalog->patterns}) {
        const auto read = patternForEntry(rows, name);
        QVERIFY(read);
        QCOMPARE(read->name, name);
        QCOMPARE(read->intervalCount(), inEditor->intervalCount());
        QCOMPARE(bitsOf(*read), bitsOf(*inEditor));
    }
}

// A cell that is no count gives the editor no pattern to hand over.
void TestEntryPattern::noPatternInAFaultyEditor()
{
    DistributionEditor editor(kPatterns);
    editor.type(QStringLiteral("X"), 1, {QStringLiteral("1"), QStringLiteral("1a")});
    QVERIFY(!patternInEditor(*editor.model));
    editor.type(QStringLiteral("X"), 1, {QStringLiteral("0"), QStringLiteral("0")});
    QVERIFY(!patternInEditor(*editor.model));
}

// Reading a pattern neither loads it into the editor nor plays a cue for a faulty one.
void TestEntryPattern::leavesTheEditorAlone()
{
    DistributionEditor editor(kPatterns);
    DistributionModel &model = *editor.model;
    model.selectPattern(0);
    model.setQuantityText(0, QStringLiteral("77"));
    editor.sound.clear();

    for (const QString name : {"Furtos", "Sinal", "Homicidios em São Paulo", "Estelionato"})
        patternForEntry(model.storedPatterns(), name);

    QCOMPARE(model.currentIndex(), 0);
    QCOMPARE(model.quantityText(0), QStringLiteral("77"));
    QVERIFY(editor.sound.played.isEmpty());
}

QTEST_GUILESS_MAIN(TestEntryPattern)
#include "tst_entrypattern.moc"
