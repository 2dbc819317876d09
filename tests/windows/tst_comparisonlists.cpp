// The comparison dialog's two lists: every entry's name and figure shown whole (a long name
// shortened keeps its figure), grouped under what the entries count, and each list filtered
// by its own search field.
#include "windows/comparison/comparisondialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {

// Reads the catalog from the data directory fixed at build time, so the counts checked in
// eachListHasItsSearch (20 entries, 28 states) depend on the shipped files.
DataCatalog shippedFiles()
{
    return DataCatalog::read(QStringLiteral(QUORVEL_ASSETS "/data"));
}

// Collects the display texts of the rows a user could pick. Rows hidden by a search are skipped,
// and so are rows without Qt::ItemIsSelectable, which is how headings are told apart here, so the
// result holds entries only.
QStringList shownEntries(const QListView *list)
{
    QStringList texts;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (!list->isRowHidden(row) && (model->flags(index) & Qt::ItemIsSelectable))
            texts.append(index.data().toString());
    }
    return texts;
}

// Searches from row 0 for the first row whose display text equals the text exactly. It returns an
// invalid index when none matches, which callers check with isValid before using it.
QModelIndex itemWithText(const QListView *list, const QString &text)
{
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                       text, 1, Qt::MatchExactly);
    return found.isEmpty() ? QModelIndex() : found.front();
}

} // namespace

// Each slot builds its own dialog, so search text and choices made in one test do not reach the
// next.
class TestComparisonLists : public QObject
{
    Q_OBJECT

private slots:
    void textsAreShownWhole();
    void shortenedNameKeepsItsFigure();
    void eachListHasItsSearch();
};

// 11110,33 a month used to show cut short; the row is as tall as its wrapped text needs.
void TestComparisonLists::textsAreShownWhole()
{
    // The dialog is shown and exposed first because visualRect and the wrapped row heights only
    // have real sizes once the list is laid out on screen.
    ComparisonDialog dialog(shippedFiles(), Comparison());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Both settings are needed: without word wrap a long entry is clipped, and with elision it
    // would end in an ellipsis.
    for (const char *name : {"ListaOcorrencias", "ListaEstados"}) {
        auto *list = dialog.findChild<QListView *>(QString::fromLatin1(name));
        QVERIFY(list);
        QVERIFY(list->wordWrap());
        QCOMPARE(list->textElideMode(), Qt::ElideNone);
    }
    auto *crimes = dialog.findChild<QListView *>(QStringLiteral("ListaOcorrencias"));
    for (const QString &text :
         {QStringLiteral("Roubos em geral na cidade de São Paulo   11110,33"),
          QStringLiteral("Mortes por intervenção policial no Rio Grande do Norte   6,58")}) {
        const QModelIndex item = itemWithText(crimes, text);
        QVERIFY2(item.isValid(), qPrintable(text));
        // Scrolling first gives the row a rectangle inside the viewport to measure.
        crimes->scrollTo(item);
        const QRect row = crimes->visualRect(item);
        // Wrapped height is measured at the row width minus 8 pixels to leave room for item
        // margins. If the row were one line tall, a text wrapping to two lines would give
        // needed.height() greater than row.height() and fail.
        const QRect needed =
            QFontMetrics(crimes->font())
                .boundingRect(QRect(0, 0, row.width() - 8, 10000), Qt::TextWordWrap, text);
        QVERIFY2(needed.height() <= row.height(), qPrintable(text));
    }
}

void TestComparisonLists::shortenedNameKeepsItsFigure()
{
    // The catalog is empty except for parametros, so the list holds just the two rows built from
    // these bytes.
    DataCatalog files;
    // Two quoted CSV records ending in CRLF: a short one, and one whose name is 300 'A'
    // characters, far wider than any row.
    files.parametros = readIncidences(QByteArray("\"Roubos\",\"11110\"\r\n\"") +
                                      QByteArray(300, 'A') + "\",\"9,25\"\r\n");
    ComparisonDialog dialog(files, Comparison());
    auto *crimes = dialog.findChild<QListView *>(QStringLiteral("ListaOcorrencias"));
    QCOMPARE(crimes->model()->rowCount(), 2); // one group: no heading
    QCOMPARE(crimes->model()->index(0, 0).data().toString(), QStringLiteral("Roubos   11110"));
    // Row 1's name is cut and ends in U+2026, but the three spaces and the figure after it stay
    // whole.
    const QString shortened = crimes->model()->index(1, 0).data().toString();
    QVERIFY(shortened.startsWith(QStringLiteral("AAAA")));
    QVERIFY(shortened.contains(QChar(0x2026)));
    QVERIFY(shortened.endsWith(QStringLiteral("…   9,25")));
    // The choice is the whole name.
    crimes->setCurrentIndex(crimes->model()->index(1, 0));
    emit crimes->doubleClicked(crimes->model()->index(1, 0));
    // value(0) yields a default choice on an empty list, so a missing choice fails the comparison
    // instead of crashing.
    QCOMPARE(dialog.comparison().choices.value(0).entryName, QString(300, u'A'));
}

void TestComparisonLists::eachListHasItsSearch()
{
    ComparisonDialog dialog(shippedFiles(), Comparison());
    auto *crimes = dialog.findChild<QListView *>(QStringLiteral("ListaOcorrencias"));
    auto *states = dialog.findChild<QListView *>(QStringLiteral("ListaEstados"));
    auto *crimeSearch = dialog.findChild<QLineEdit *>(QStringLiteral("BuscaListaOcorrencias"));
    auto *stateSearch = dialog.findChild<QLineEdit *>(QStringLiteral("BuscaListaEstados"));
    QVERIFY(crimeSearch && stateSearch);
    // Tab goes from each field to its own list.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const auto &[search, list] :
         {std::pair{crimeSearch, crimes}, std::pair{stateSearch, states}}) {
        // Each field is focused in turn so the Tab order is checked from both fields, not only
        // from the first.
        search->setFocus();
        QTest::keyClick(search, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
    }

    // Typing lowercase "femin" shows entries beginning "Feminicídios", so the filter ignores case.
    // Later, "sao paulo" shows "São Paulo", so accents are ignored as well.
    QTest::keyClicks(crimeSearch, QStringLiteral("femin"));
    const QStringList feminicides = shownEntries(crimes);
    // Headings are left out by shownEntries, so 20 counts entries only.
    QCOMPARE(feminicides.size(), 20);
    for (const QString &text : feminicides)
        QVERIFY2(text.startsWith(QStringLiteral("Feminicídios")), qPrintable(text));
    QCOMPARE(shownEntries(states).size(), 28); // the other list keeps its entries

    QTest::keyClicks(stateSearch, QStringLiteral("sao paulo"));
    QCOMPARE(shownEntries(states), QStringList{QStringLiteral("São Paulo   312,58")});

    // A heading is no entry: double-clicking it chooses nothing.
    const QModelIndex heading = itemWithText(crimes, QStringLiteral("Feminicídios"));
    QVERIFY(heading.isValid());
    crimes->setCurrentIndex(heading);
    emit crimes->doubleClicked(heading);
    QVERIFY(dialog.comparison().choices.isEmpty());
    // The Bahia entry is still visible under the "femin" filter. The chosen name is the entry's
    // name without the three spaces and figure.
    const QModelIndex bahia = itemWithText(crimes, QStringLiteral("Feminicídios na Bahia   9,25"));
    crimes->setCurrentIndex(bahia);
    emit crimes->doubleClicked(bahia);
    QCOMPARE(dialog.comparison().choices.value(0).entryName,
             QStringLiteral("Feminicídios na Bahia"));
}

// Creates the application object and runs the private slots in their declared order.
QTEST_MAIN(TestComparisonLists)
#include "tst_comparisonlists.moc"
