// "Salvar página…": its action (Ctrl+Shift+S) in the presentation and comparison views and the tool
// panel's button write the page of what is counted, with the count the window shows at that
// instant; the name and folder it offers; a refusal said with its reason and nothing left behind.
#include "core/counttext.h"
#include "distribution/choicesetup.h"
#include "mainwindowfixture.h"
#include "windows/comparison/comparisonview.h"
#include "windows/presentation/presentationview.h"
#include "windows/sharing/sharepageaction.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixed instant handed to the fixture's clock, so every count in these tests is taken at the same
// moment and stays reproducible.
const QDateTime kNoon(QDate(2026, 3, 10), QTime(12, 0));
// Locale used to split the expected count; initTestCase sets the same default, so the window and
// this helper format the number alike.
const QLocale kPortuguese(QLocale::Portuguese, QLocale::Brazil);

// Returns an empty array when the file cannot be opened, so a page that was never written makes
// the later startsWith/contains checks fail rather than throw.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The count as the page writes it before its script runs.
QByteArray countMarkup(double count)
{
    // The count is split into its whole and decimal parts in Portuguese formatting, then put in
    // the two spans the page holds before its script runs.
    const CountTextParts parts = countTextParts(count, kPortuguese);
    return QStringLiteral("<span class=\"inteira\">%1</span><span class=\"decimais\">%2</span>")
        .arg(parts.whole, parts.decimals)
        .toUtf8();
}

struct Fixture : MainWindowFixture
{
    // Reduced motion is turned on so the count on screen does not depend on animation frames.
    Fixture() : MainWindowFixture(kNoon, shippedData()) { window.setReducedMotion(true); }

    // `mode` is the index of the "Option1" radio button to check. An unknown entry name fails the
    // test.
    void count(const QString &entry, int mode)
    {
        if (!window.chooseEntryNamed(entry))
            QFAIL(qPrintable("no entry " + entry));
        child<QRadioButton>("Option1", mode)->setChecked(true);
        play();
        recount();
    }
};

} // namespace

// Each slot drives a save through a different way in and reads back the file it wrote.
class TestSharePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void toolPanelButton();
    void presentationShortcut();
    void comparisonShortcut();
    void offeredPath();
    void refusedSaysWhy();
};

void TestSharePage::initTestCase()
{
    // The window formats its count with the default locale; it must match kPortuguese for
    // countMarkup to find it.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void TestSharePage::toolPanelButton()
{
    Fixture f;
    f.count(QStringLiteral("Bahia"), 2);
    auto *button = f.child<QPushButton>("BotaoSalvarPagina");
    QCOMPARE(button->text(), QStringLiteral("Salvar página…"));
    QCOMPARE(button->parentWidget(), f.child<QWidget>("PainelFerramentas2"));
    // Inside its panel, clear of every other control there, its text whole.
    QWidget *panel = button->parentWidget();
    // The button's geometry is in the panel's coordinates, and the panel's rect starts at the
    // origin, so containment means no part of the button is clipped.
    QVERIFY(panel->rect().contains(button->geometry()));
    // Only direct, visible children are compared, because a hidden control cannot cover the
    // button.
    for (QWidget *other : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != button && !other->isHidden())
            QVERIFY2(!other->geometry().intersects(button->geometry()),
                     qPrintable(other->objectName()));
    }
    // The text's width must be strictly less than the button's width, so it is shown whole and not
    // cut off.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bahia.html"));
    // Replaces the save dialog with a lambda that returns the temporary path, so the click writes
    // without any user input.
    f.window.pageAction()->setAskPath([&](QWidget *, const QString &) { return path; });
    button->click();
    const QByteArray html = readAll(path);
    QVERIFY(html.startsWith("<!DOCTYPE html>"));
    QVERIFY(html.contains("Bahia: estimativa"));
    // The counter is read after the click. Because the clock is fake, this is the same count the
    // page wrote.
    QVERIFY(html.contains(countMarkup(*f.window.counter().count())));
    QCOMPARE(f.child<QLabel>("st1Panel(1)")->text(),
             "Página salva em " + QDir::toNativeSeparators(path));
    // Saving from the tool panel must not open the presentation view.
    QVERIFY(!f.window.inPresentation());
}

void TestSharePage::presentationShortcut()
{
    Fixture f;
    f.count(QStringLiteral("Bahia"), 0);
    f.window.enterPresentation();
    PresentationView &view = *f.window.presentation();
    auto *action = view.findChild<QAction *>(QStringLiteral("AcaoSalvarPagina"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Salvar página…"));
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sala.html"));
    // The first SharePageAction child of the view is used; its dialog is replaced just as the main
    // window's is.
    view.findChild<SharePageAction *>()->setAskPath(
        [&](QWidget *, const QString &) { return path; });
    action->trigger();
    const QByteArray html = readAll(path);
    // If the check fails, the first 200 bytes of the page are printed to show what was written.
    QVERIFY2(html.contains(countMarkup(*f.window.counter().count())), html.left(200));
    QVERIFY(html.contains("<h1 class=\"frase\""));
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("Estado"))->text(),
             "Página salva em " + QDir::toNativeSeparators(path));
    // Ctrl+S is still the picture.
    QCOMPARE(view.findChild<QAction *>(QStringLiteral("AcaoSalvarImagem"))->shortcut(),
             QKeySequence::keyBindings(QKeySequence::Save).value(0));
}

void TestSharePage::comparisonShortcut()
{
    // The catalog is read from an empty folder, so each choice is a typed monthly figure (937, 20
    // and 5) and none is a shipped entry.
    QTemporaryDir empty;
    FakeClock clock(kNoon);
    QList<PreparedChoice> prepared;
    const DataCatalog files = DataCatalog::read(empty.path());
    for (const int monthly : {937, 20, 5})
        prepared.append(prepareChoice(CounterChoice::typed(monthly), files));
    ComparisonView view(clock);
    view.setChoices(prepared, AccumulationMode::Mes);
    view.startAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("comparacao.html"));
    view.findChild<SharePageAction *>()->setAskPath(
        [&](QWidget *, const QString &) { return path; });
    auto *action = view.findChild<QAction *>(QStringLiteral("AcaoSalvarPagina"));
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    action->trigger();
    const QByteArray html = readAll(path);
    // One counter section per prepared choice, so exactly three.
    QCOMPARE(html.count("<section class=\"contador\""), 3);
    QVERIFY(html.contains("<body class=\"comparacao\">"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(html.contains(countMarkup(*view.counter(i).count())));
    // The counters of a comparison count past the odometer's capacity, on the page too.
    QVERIFY(html.contains("\"limite\":false"));
}

void TestSharePage::offeredPath()
{
    QTemporaryDir dir;
    QWidget view;
    SharePageAction::Hooks hooks;
    // At 23:59 the offered name still carries only the date, 2026-12-01, and no time.
    hooks.now = [] { return QDateTime(QDate(2026, 12, 1), QTime(23, 59)); };
    hooks.folder = dir.path();
    SharePageAction inFolder(&view, hooks);
    QCOMPARE(inFolder.suggestedPath(), dir.filePath(QStringLiteral("quorvel-2026-12-01.html")));
    // A documents folder that was never made: the home folder.
    hooks.folder = dir.filePath(QStringLiteral("Documentos"));
    // The folder hook names a folder that does not exist, so the name is offered in the home
    // folder instead.
    SharePageAction atHome(&view, hooks);
    QCOMPARE(atHome.suggestedPath(),
             QDir::home().filePath(QStringLiteral("quorvel-2026-12-01.html")));
}

void TestSharePage::refusedSaysWhy()
{
    QTemporaryDir dir;
    QWidget view;
    QStringList told;
    SharePageAction::Hooks hooks;
    hooks.report = [&](const QString &text) { told.append(text); };
    // The page hook gives a single counter of 937 a month at noon, so a page would be written if
    // the folder were there.
    hooks.page = [] {
        LivePageCounter counter;
        counter.monthly = 937;
        return LivePage{{counter}, kNoon, QStringLiteral("America/Sao_Paulo")};
    };
    // The "falta" subfolder is never created, so writing into it must be refused.
    const QString path = dir.filePath(QStringLiteral("falta/pagina.html"));
    hooks.askPath = [&](QWidget *, const QString &) { return path; };
    SharePageAction action(&view, hooks);
    // An empty return value means nothing was saved. The only report is the refusal, naming the
    // missing folder.
    QCOMPARE(action.saveAs(), QString());
    QCOMPARE(told, QStringList{SharePageAction::notSavedText(
                       path, "a pasta " + dir.filePath(QStringLiteral("falta")) + " não existe")});
    // The temporary folder is still empty: no partial file and no folder were created.
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // Nothing counted: nothing written.
    told.clear();
    // A default LivePage holds no counters, so there is nothing to write.
    hooks.page = [] { return LivePage(); };
    hooks.askPath = [&](QWidget *, const QString &) {
        return dir.filePath(QStringLiteral("p.html"));
    };
    SharePageAction empty(&view, hooks);
    QCOMPARE(empty.saveAs(), QString());
    // Exactly one message is reported; its wording is not checked here.
    QCOMPARE(told.size(), 1);
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Creates the application object and runs each private slot in the order it is declared.
QTEST_MAIN(TestSharePage)
#include "tst_sharepage.moc"
