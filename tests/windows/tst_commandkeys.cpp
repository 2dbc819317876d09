// The window's commands typed while the focus is in the monthly field, with a count running:
// they run, and the figure and the count stay. Typing keys are still filtered there.
#include "display/picturebutton.h"
#include "mainwindowfixture.h"
#include "windows/comparison/comparisondialog.h"
#include "windows/comparison/comparisonlauncher.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The status bar's text when the monthly field refuses a key; each test clears that label just
// before its key, so finding this exact string afterwards means that key alone was refused.
const QString kRefusal = QStringLiteral("Erro: Apenas dados numéricos neste campo");

struct Fixture : MainWindowFixture
{
    // Each test function and data row builds its own Fixture, so every case starts from a fresh
    // window, clock and data.
    Fixture() : MainWindowFixture(FakeClock().now(), shippedData())
    {
        // The comparison's dialog is answered here: a refusal leaves the count as it was.
        window.comparison().setDialogRunner(
            [](ComparisonDialog &) { return int(QDialog::Rejected); });
        // Showing and activating the window matters because the tests wait with
        // qWaitForWindowActive: keys sent before the window is active would not reach its
        // shortcuts the way a user's keys do.
        window.show();
        window.activateWindow();
    }
    // Widgets are reached by object name, so renaming one in the window breaks these helpers.
    QLineEdit *field() const { return child<QLineEdit>("ParametroMes"); }
    QString shownCount() const { return child<QLineEdit>("ParametroHoje")->text(); }
    QString status() const { return child<QLabel>("StatusBar1Panel(1)")->text(); }
};

// The shortcuts of the guide's table, as it writes them.
QStringList guideShortcuts()
{
    // The guide's path is built from the QUORVEL_ASSETS macro; if the file cannot be opened the
    // list is empty, and the comparison with the expected shortcuts fails instead of crashing.
    QFile guide(QStringLiteral(QUORVEL_ASSETS "/../docs/guia.md"));
    if (!guide.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Captures the bold text of a row's first cell: "| **F5** | … |" gives "F5"; the separator row
    // "|---|" does not match and is skipped.
    static const QRegularExpression row(QStringLiteral("^\\| \\*\\*([^*]+)\\*\\* \\|"));
    QStringList keys;
    // Only rows after the header line count. The first line after the header that does not start
    // with '|' ends the scan, so bold cells elsewhere in the guide are never taken.
    bool inTable = false;
    for (const QString &line : QString::fromUtf8(guide.readAll()).split(u'\n')) {
        if (line.startsWith(QLatin1String("| Atalho | Comando |")))
            inTable = true;
        else if (inTable && !line.startsWith(u'|'))
            break;
        else if (const QRegularExpressionMatch match = row.match(line); inTable && match.hasMatch())
            keys.append(match.captured(1));
    }
    return keys;
}

} // namespace

class TestCommandKeys : public QObject
{
    Q_OBJECT

private slots:
    // As Qt's init slot this runs before every test function, so each one sees the Brazilian
    // Portuguese locale, whatever an earlier test set.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void guideListsEveryShortcut();
    void commandsInTheMonthlyField_data();
    void commandsInTheMonthlyField();
    void typingIsStillFiltered_data();
    void typingIsStillFiltered();
    void listOpensWithTheKeyboardInItsSearch_data();
    void listOpensWithTheKeyboardInItsSearch();
};

// The rows below are the guide's table: a shortcut added to one is added to the other.
void TestCommandKeys::guideListsEveryShortcut()
{
    // QCOMPARE on string lists checks both the order and the count, so these keys must appear in
    // the guide in exactly this order.
    const QStringList expected{"F5",     "F6",           "F7",     "F11",    "Ctrl+K",
                               "Ctrl+H", "F1",           "Ctrl+L", "Ctrl+E", "Ctrl+T",
                               "Ctrl+O", "Ctrl+Shift+O", "Ctrl+Q"};
    QCOMPARE(guideShortcuts(), expected);
    Fixture f;
    // Each key must belong to exactly one of the window's actions: with none the key does nothing,
    // and with two Qt reports the shortcut as ambiguous and triggers neither.
    for (const QString &key : expected) {
        int owners = 0;
        for (const QAction *action : f.window.actions())
            owners += action->shortcut() == QKeySequence::fromString(key) ? 1 : 0;
        QVERIFY2(owners == 1, qPrintable(key));
    }
}

void TestCommandKeys::commandsInTheMonthlyField_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("action"); // empty: no command
    // Whether the field still reads "937" afterwards and the shown count is unchanged.
    QTest::addColumn<bool>("figureKept");

    QTest::newRow("F5 start") << "F5"
                              << "acaoIniciar" << true;
    QTest::newRow("F6 pause") << "F6"
                              << "acaoPausar" << true;
    // The command itself forgets the figure.
    QTest::newRow("F7 clear") << "F7"
                              << "acaoLimpar" << false;
    QTest::newRow("F11 presentation") << "F11"
                                      << "acaoApresentacao" << true;
    QTest::newRow("Ctrl+K compare") << "Ctrl+K"
                                    << "acaoComparar" << true;
    QTest::newRow("F1 about") << "F1"
                              << "acaoSobre" << true;
    QTest::newRow("Ctrl+L lists") << "Ctrl+L"
                                  << "acaoListas" << true;
    QTest::newRow("Ctrl+E editor") << "Ctrl+E"
                                   << "acaoEditor" << true;
    QTest::newRow("Ctrl+T tools") << "Ctrl+T"
                                  << "acaoFerramentas" << true;
    QTest::newRow("Ctrl+O crime list file") << "Ctrl+O"
                                            << "acaoAbrirOcorrencias" << true;
    QTest::newRow("Ctrl+Shift+O states file") << "Ctrl+Shift+O"
                                              << "acaoAbrirHomicidios" << true;
    // Enter ends typing: the figure typed is the one counted.
    QTest::newRow("Enter") << "Return" << QString() << true;
    QTest::newRow("Enter of the keypad") << "Enter" << QString() << true;
    QTest::newRow("F2, no command") << "F2" << QString() << true;
    QTest::newRow("Ctrl+Q exit") << "Ctrl+Q"
                                 << "acaoSair" << true;
}

void TestCommandKeys::commandsInTheMonthlyField()
{
    QFETCH(QString, keys);
    QFETCH(QString, action);
    QFETCH(bool, figureKept);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // The count is started and recounted before the key, so a shown count exists to compare with
    // at the end; the check below makes sure of that precondition.
    f.typeMonthly(QStringLiteral("937"));
    f.play();
    f.recount();
    const QString count = f.shownCount();
    QVERIFY(!count.isEmpty());
    // Back to the field, as after typing a figure while a count runs.
    f.field()->setFocus();
    QVERIFY(f.field()->hasFocus());
    // Cleared so that any refusal seen later comes from the key under test, not from the earlier
    // typing.
    f.child<QLabel>("StatusBar1Panel(1)")->clear();

    // A spy exists only for rows that name an action; rows without one skip the trigger check.
    std::unique_ptr<QSignalSpy> ran;
    if (!action.isEmpty())
        ran = std::make_unique<QSignalSpy>(f.child<QAction>(action), &QAction::triggered);
    const QKeySequence sequence = QKeySequence::fromString(keys);
    // A misspelt key name would give an empty sequence and send nothing, letting the row pass
    // without testing anything.
    QVERIFY(!sequence.isEmpty());
    QTest::keySequence(f.field(), sequence);

    if (ran)
        QCOMPARE(ran->count(), 1);
    QVERIFY(f.status() != kRefusal);
    QCOMPARE(f.field()->text(), figureKept ? QStringLiteral("937") : QString());
    // The count is compared only when the figure is kept: after F7 empties the field, the count is
    // not expected to stay.
    if (figureKept)
        QCOMPARE(f.shownCount(), count);
}

void TestCommandKeys::typingIsStillFiltered_data()
{
    // Stored as an int and cast back to Qt::Key when the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<bool>("refused");

    // A plain digit is appended to the figure: "937" followed by 4 gives "9374", with no refusal.
    QTest::newRow("digit") << int(Qt::Key_4) << Qt::KeyboardModifiers() << "9374" << false;
    // A refused key empties the field and types nothing into it.
    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << "" << true;
    QTest::newRow("shifted letter")
        << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << true;
    QTest::newRow("Ctrl with a key no command has")
        << int(Qt::Key_B) << Qt::KeyboardModifiers(Qt::ControlModifier) << "" << true;
    // Editing and movement keys, a keypad digit, the comma and a lone modifier are all refused
    // alike; of these rows only the plain digit is taken.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << "" << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << "" << true;
    QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << "" << true;
    QTest::newRow("keypad digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "" << true;
    QTest::newRow("comma") << int(Qt::Key_Comma) << Qt::KeyboardModifiers() << "" << true;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers() << "" << true;
    QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << Qt::KeyboardModifiers() << "" << true;
}

void TestCommandKeys::typingIsStillFiltered()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, refused);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.typeMonthly(QStringLiteral("937"));
    f.play();
    f.field()->setFocus();
    f.child<QLabel>("StatusBar1Panel(1)")->clear();
    QTest::keyClick(f.field(), Qt::Key(key), modifiers);
    // QTEST compares directly with this row's "fieldAfter" column.
    QTEST(f.field()->text(), "fieldAfter");
    QCOMPARE(f.status() == kRefusal, refused);
    // An emptied field counts nothing.
    if (refused)
        QVERIFY(!f.window.counter().hasFigure());
}

// Ctrl+L and the folder button open the list with the keyboard in its search field, wherever
// it was: what is typed next searches, and the monthly field keeps its figure.
void TestCommandKeys::listOpensWithTheKeyboardInItsSearch_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+L in the monthly field") << "Ctrl+L";
    QTest::newRow("folder button") << "botao(0)";
}

void TestCommandKeys::listOpensWithTheKeyboardInItsSearch()
{
    QFETCH(QString, how);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.typeMonthly(QStringLiteral("937"));
    f.field()->setFocus();
    f.child<QLabel>("StatusBar1Panel(1)")->clear();
    // Rows are told apart by the first letter: "Ctrl+L" is sent as a key sequence to the monthly
    // field, "botao(0)" clicks the PictureButton named "botao" with index 0.
    if (how.startsWith(u'C'))
        QTest::keySequence(f.field(), QKeySequence::fromString(how));
    else
        f.child<PictureButton>("botao", 0)->click();

    auto *search = f.child<QLineEdit>("BuscaOcorrencias");
    QVERIFY(search->isVisible());
    // The focus must be on the search field itself, because the letters below go to whatever
    // widget has focus; had it stayed in the monthly field, they would be refused and the search
    // left empty.
    QCOMPARE(QApplication::focusWidget(), search);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("femin"));
    QCOMPARE(search->text(), QStringLiteral("femin"));
    // Opening the list leaves the monthly figure untouched and shows no refusal.
    QCOMPARE(f.field()->text(), QStringLiteral("937"));
    QVERIFY(f.status() != kRefusal);
}

// QTEST_MAIN supplies main() and runs each private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCommandKeys)
#include "tst_commandkeys.moc"
