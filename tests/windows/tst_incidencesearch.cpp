// The crime list of the main window over the shipped files: grouped under what each entry
// counts, the example line last, filtered by its search field as one types (case and accents
// ignored) together with the states' box, its results shown from their first, reached by the
// keyboard in a natural order, and read to a screen reader with each entry's group.
#include "mainwindowfixture.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace {

struct Fixture : MainWindowFixture
{
    Fixture() : MainWindowFixture(QDateTime(QDate(2026, 3, 10), QTime(15, 0)), shippedData())
    {
        window.openLists();
    }
    QListView *list() const { return child<QListView>("List1"); }
    QLineEdit *search() const { return child<QLineEdit>("BuscaOcorrencias"); }
    QComboBox *states() const { return child<QComboBox>("Homicidios"); }

    // The texts of the rows shown, headings in brackets.
    QStringList shownRows() const
    {
        QStringList rows;
        const QAbstractItemModel *model = list()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (list()->isRowHidden(row))
                continue;
            const QString text = index.data().toString();
            rows.append(model->flags(index) & Qt::ItemIsSelectable ? text : u'[' + text + u']');
        }
        return rows;
    }
    int rowOf(const QString &text) const
    {
        const QModelIndexList found = list()->model()->match(
            list()->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.front().row();
    }
    // The states the box offers: those its list shows and its arrow keys reach.
    QStringList offeredStates() const
    {
        QStringList offered;
        auto *popup = qobject_cast<QListView *>(states()->view());
        for (int row = 0; row < states()->count(); ++row) {
            const bool enabled =
                states()->model()->flags(states()->model()->index(row, 0)) & Qt::ItemIsEnabled;
            if (popup->isRowHidden(row) != !enabled)
                return {QStringLiteral("shown and reached differ at ") + states()->itemText(row)};
            if (enabled)
                offered.append(states()->itemText(row));
        }
        return offered;
    }
};

} // namespace

class TestIncidenceSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void entriesStandUnderTheirGroup();
    void searchFiltersAsOneTypes_data();
    void searchFiltersAsOneTypes();
    void searchFindsStatesToo_data();
    void searchFindsStatesToo();
    void resultsStartAtTheirHeading();
    void foundEntryIsChosenByKeyboard();
    void screenReaderReadsTheGroups();
};

void TestIncidenceSearch::entriesStandUnderTheirGroup()
{
    Fixture f;
    const QStringList rows = f.shownRows();
    // Every entry of the shipped crime file, each once, and a heading per group.
    QCOMPARE(rows.size() - rows.filter(QRegularExpression("^\\[")).size(), 49);
    const qsizetype feminicides = rows.indexOf("[Feminicídios]");
    const qsizetype rapes = rows.indexOf("[Estupros]");
    const qsizetype police = rows.indexOf("[Mortes por intervenção policial]");
    QVERIFY(feminicides >= 0 && rapes >= 0 && police >= 0);
    QCOMPARE(rows.at(feminicides + 1), "Feminicídios no Brasil   124,33");
    QCOMPARE(rows.at(feminicides + 20), "Feminicídios em Sergipe   0,83");
    QVERIFY(rows.at(feminicides + 21).startsWith(u'['));
    // The state's rapes of the SSP stand with the Anuário's, in file order.
    QCOMPARE(rows.mid(rapes + 1, 2), QStringList({"Estupros no estado de São Paulo   1051,25",
                                                  "Estupros no Brasil   7295,42"}));
    QCOMPARE(rows.at(police + 1), "Mortes por intervenção policial no Brasil   520,25");
    // The published figures first: the example line, which counts nothing named, heads the
    // file but ends the list, in its own group.
    QCOMPARE(rows.front(), "[Roubos]");
    QCOMPARE(rows.mid(rows.size() - 2),
             QStringList({"[Outras entradas]", "Homicidios em São Paulo   937"}));
}

void TestIncidenceSearch::searchFiltersAsOneTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows"); // empty: checked by count below
    QTest::addColumn<int>("entries");

    QTest::newRow("femin: the feminicides only") << "femin" << QStringList() << 20;
    QTest::newRow("bahia, capitals and no accent")
        << "BAHIA"
        << QStringList{"[Estupros]",
                       "Estupros na Bahia   443,58",
                       "[Feminicídios]",
                       "Feminicídios na Bahia   9,25",
                       "[Mortes por intervenção policial]",
                       "Mortes por intervenção policial na Bahia   129,67"}
        << 3;
    QTest::newRow("sao paulo finds São Paulo") << "sao paulo" << QStringList() << 14;
    QTest::newRow("two words: both")
        << "femin  sao paulo" << QStringList{"[Feminicídios]", "Feminicídios em São Paulo   21,08"}
        << 1;
    QTest::newRow("the group's words find its entries") << "policial" << QStringList() << 10;
    QTest::newRow("nothing found: no heading either") << "xyz" << QStringList() << 0;
}

void TestIncidenceSearch::searchFiltersAsOneTypes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(int, entries);

    Fixture f;
    f.search()->setFocus();
    QTest::keyClicks(f.search(), typed);
    const QStringList shown = f.shownRows();
    const QStringList shownEntries =
        shown.filter(QRegularExpression("^[^\\[]")); // headings left out
    QCOMPARE(shownEntries.size(), entries);
    if (!rows.isEmpty())
        QCOMPARE(shown, rows);
    for (const QString &entry : shownEntries) {
        const QString name = entry.section(QStringLiteral("   "), 0, 0);
        if (typed == QLatin1String("femin"))
            QVERIFY2(name.startsWith("Feminicídios"), qPrintable(name));
        if (typed == QLatin1String("sao paulo"))
            QVERIFY2(name.contains("São Paulo"), qPrintable(name));
    }
    // Emptied, the field shows the whole list again.
    f.search()->clear();
    QCOMPARE(f.shownRows().size(), 49 + 11);
}

void TestIncidenceSearch::searchFindsStatesToo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("states");

    QTest::newRow("bahia") << "bahia" << QStringList{"Bahia   503"};
    QTest::newRow("sao paulo, no accent") << "sao paulo" << QStringList{"São Paulo   312,58"};
    QTest::newRow("a crime's word finds no state") << "femin" << QStringList();
    QTest::newRow("two words, both in the name")
        << "grosso sul" << QStringList{"Mato Grosso do Sul   45,33"};
}

void TestIncidenceSearch::searchFindsStatesToo()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, states);

    Fixture f;
    QCOMPARE(f.offeredStates().size(), 28);
    f.search()->setFocus();
    QTest::keyClicks(f.search(), typed);
    QCOMPARE(f.offeredStates(), states);
    f.search()->clear();
    QCOMPARE(f.offeredStates().size(), 28);
}

// After an entry far down was chosen by keyboard, a new search shows its results from the
// first, under its group's heading, not scrolled to where the list last was.
void TestIncidenceSearch::resultsStartAtTheirHeading()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.list()->setFocus();
    QTest::keyClick(f.list(), Qt::Key_End);
    QTest::keyClick(f.list(), Qt::Key_Return);
    QCOMPARE(f.child<QLabel>("Label9")->text(), "Homicidios em São Paulo   937");
    f.window.openLists();
    QVERIFY(f.list()->verticalScrollBar()->value() > 0);

    f.search()->setFocus();
    QTest::keyClicks(f.search(), "sao paulo");
    QCoreApplication::processEvents(); // the list laid out again, as before it is painted
    // More results than the list shows at once: where it stands is the search's doing.
    QVERIFY(f.list()->verticalScrollBar()->maximum() > 0);
    QCOMPARE(f.list()->verticalScrollBar()->value(), 0);
    const QModelIndex heading = f.list()->model()->index(0, 0);
    QCOMPARE(heading.data().toString(), "Roubos");
    QVERIFY(f.list()->viewport()->rect().contains(f.list()->visualRect(heading)));
    // Tab from the field lands on the first result, not on the entry chosen last.
    QTest::keyClick(f.search(), Qt::Key_Tab);
    QCOMPARE(f.list()->currentIndex().data().toString(),
             "Roubos em geral na cidade de São Paulo   11110,33");
}

// Tab goes from the field to the list; Down skips what the search hides and the headings;
// Enter chooses the entry, whose figure the field shows in Brazilian form.
void TestIncidenceSearch::foundEntryIsChosenByKeyboard()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.search()->setFocus();
    QTest::keyClicks(f.search(), "sergipe");
    QTest::keyClick(f.search(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.list());
    f.list()->setCurrentIndex(QModelIndex());
    QTest::keyClick(f.list(), Qt::Key_Down);
    QCOMPARE(f.list()->currentIndex().data().toString(), "Feminicídios em Sergipe   0,83");
    QTest::keyClick(f.list(), Qt::Key_Return);
    QCOMPARE(f.child<QLineEdit>("ParametroMes")->text(), "0,83");
    QCOMPARE(f.child<QLabel>("Label9")->text(), "Feminicídios em Sergipe   0,83");
    QCOMPARE(f.child<QLabel>("FonteEntrada")->text(),
             "Fonte: Anuário Brasileiro de Segurança Pública 2025 (FBSP), dados de 2024; taxa "
             "de 0,8 por 100 mil mulheres em 2024");
}

void TestIncidenceSearch::screenReaderReadsTheGroups()
{
    Fixture f;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(f.list());
    QVERIFY(list);
    QString headingFound;
    QString groupOfBahia;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *child = list->child(i);
        if (!child)
            continue;
        if (child->text(QAccessible::Name) == QStringLiteral("Feminicídios"))
            headingFound = child->text(QAccessible::Description);
        if (child->text(QAccessible::Name) == QStringLiteral("Feminicídios na Bahia   9,25"))
            groupOfBahia = child->text(QAccessible::Description);
    }
    QCOMPARE(headingFound, "Grupo");
    QCOMPARE(groupOfBahia, "Grupo: Feminicídios");
}

QTEST_MAIN(TestIncidenceSearch)
#include "tst_incidencesearch.moc"
