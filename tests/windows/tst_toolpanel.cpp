// The main window's picture buttons: what each command does in each state, the hover and
// press feedback, the buttons as seen by the keyboard and by assistive technology, and the
// two ways out of the program.
#include "display/picturebox.h"
#include "display/picturebutton.h"
#include "mainwindowfixture.h"
#include "sound/soundcues.h"
#include "windows/about/aboutwindow.h"
#include "windows/editor/patterneditor.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

const QStringList kDataFiles{QStringLiteral("QuorvelParametros.txt"),
                             QStringLiteral("Quorvelhomicidios.txt"),
                             QStringLiteral("QuorvelDistribuicao.txt")};

// The states a command can find the window in.
enum class Setup { Off, ListOpen, PanelOpen, Running, Waiting };

// Entries of the shipped incidence file, one a line.
int shippedEntries()
{
    // Reads the copy under the assets path pasted in front by the QUORVEL_ASSETS string-literal
    // macro, not the fixture's folder, so the count is what the shipped data holds.
    QFile file(QStringLiteral(QUORVEL_ASSETS "/data/QuorvelParametros.txt"));
    // A result of -1 can never equal a row count, so any comparison against an unreadable file
    // fails instead of passing.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Trimming drops the final newline so it doesn't add an empty last entry: "a\nb\n" trims to
    // "a\nb" and splits into 2. An empty file still yields 1, because splitting an empty array
    // gives one empty piece. Lines ending in CRLF count the same, since only '\n' is split on.
    return int(file.readAll().trimmed().split('\n').size());
}

// The rows of a list that are entries, not the headings of their groups.
int entryRows(const QListView *list)
{
    // Only top-level rows of column 0 are looked at. A row counts when its flags include
    // ItemIsSelectable, so non-selectable heading rows are skipped: two headings over five entries
    // give 5.
    int entries = 0;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        entries += (model->flags(model->index(row, 0)) & Qt::ItemIsSelectable) ? 1 : 0;
    return entries;
}

// Expected cue lists are built from these names because the fixture's recorder is compared with
// them string for string.
QString cueName(Cue cue)
{
    return SoundCues::fileName(cue);
}

// Each test builds its own Fixture, so each starts from a fresh, shown main window. The base gets
// a fixed clock value and the shipped data.
struct Fixture : MainWindowFixture
{
    Fixture() : MainWindowFixture(QDateTime(QDate(2026, 3, 10), QTime(13, 20)), shippedData())
    {
        // The window is shown and exposed before any test runs, so mouse events sent through
        // windowHandle() and childAt() lookups meet a mapped window. A failed QVERIFY here only
        // returns from the constructor.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Opened files by name alone: the folder is the fixture's own.
    QStringList openedNames() const
    {
        // The opened list holds full paths. Comparing file names keeps expectations independent of
        // the fixture's temporary folder.
        QStringList names;
        for (const QString &path : opened)
            names << QFileInfo(path).fileName();
        return names;
    }

    // Fills ParametroMes and presses play. The QCOMPARE returns only from this function on
    // failure, so callers that go on must check QTest::currentTestFailed().
    void startCounting()
    {
        child<QLineEdit>("ParametroMes")->setText(QStringLiteral("937"));
        play();
        QCOMPARE(window.runState(), MainWindow::RunState::Running);
    }

    // Brings the window into one Setup state. ListOpen calls openLists() directly, PanelOpen
    // clicks the tools button, and Waiting is Running followed by Image3's click.
    void prepare(Setup setup)
    {
        switch (setup) {
        case Setup::Off:
            break;
        case Setup::ListOpen:
            window.openLists();
            QVERIFY(!child<QFrame>("PainelList1")->isHidden());
            break;
        case Setup::PanelOpen:
            child<PictureButton>("botao", 6)->click();
            QVERIFY(!child<QFrame>("PainelFerramentas")->isHidden());
            break;
        case Setup::Running:
            startCounting();
            break;
        case Setup::Waiting:
            startCounting();
            child<PictureButton>("Image3")->click();
            QCOMPARE(window.runState(), MainWindow::RunState::Waiting);
            break;
        }
        // Clearing last means expectations see only the cues of the command under test, not the
        // clicks and sounds used to reach the state.
        recorder.clear();
    }

    // A point of the window (its coordinates) where the mouse is over `surface` itself and
    // not over one of its children.
    QPoint freePointOf(QWidget *surface)
    {
        // Scans a 2-pixel grid, keeping 2 pixels clear of each edge, and returns the first hit in
        // row order. A surface 5 pixels or less in either size is never scanned.
        for (int y = 2; y < surface->height() - 2; y += 2) {
            for (int x = 2; x < surface->width() - 2; x += 2) {
                const QPoint inWindow = surface->mapTo(&window, QPoint(x, y));
                // childAt() returns the deepest child, so equality means no child covers the
                // point. For the window itself, a null childAt() is the only sign of bare
                // background.
                if (window.childAt(inWindow) == surface ||
                    (surface == &window && !window.childAt(inWindow)))
                    return inWindow;
            }
        }
        // (-1,-1) is the "nothing found" answer, and callers test x >= 0 before using the point.
        return {-1, -1};
    }

    // Mouse events are sent to the QWindow, so positions are mapped into main-window coordinates
    // first.
    QPoint centreOf(QWidget *widget) { return widget->mapTo(&window, widget->rect().center()); }

    void moveTo(QPoint inWindow) { QTest::mouseMove(window.windowHandle(), inWindow); }

    // The hash covers each file's contents and its modification time to the millisecond, plus the
    // folder's file names. Writing, touching, creating or deleting a file therefore all change it.
    QByteArray dataFingerprint() const
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString &name : kDataFiles) {
            QFile file(dir.filePath(name));
            // A file that can't be opened adds no contents, but its invalid timestamp (an empty
            // string) and its absence from the listing still go into the hash.
            if (file.open(QIODevice::ReadOnly))
                hash.addData(file.readAll());
            hash.addData(QFileInfo(file).lastModified().toString(Qt::ISODateWithMs).toUtf8());
        }
        hash.addData(QDir(dir.path()).entryList(QDir::Files).join('|').toUtf8());
        return hash.result();
    }
};

} // namespace

// These declarations let Setup and RunState be data-table columns and be read with QFETCH.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(MainWindow::RunState)

class TestToolPanel : public QObject
{
    Q_OBJECT

private slots:
    // init() runs before every test function, so locale-dependent formatting does not vary with
    // the machine running the tests.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each row gives a button index, the expected parent's name, a rectangle in the units px()
    // converts, a tooltip and an accessible name. Rows with an empty tooltip still expect a name,
    // so the accessible name does not come from the tooltip alone.
    void buttonsAreInPlace_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("accessibleName");
        const QString none;
        QTest::newRow("0 folder") << 0 << "Frame1" << QRect(80, 150, 540, 435)
                                  << "Abre arquivo de ocorrências"
                                  << "Abre arquivo de ocorrências";
        QTest::newRow("1 exit, a door") << 1 << "Picture8" << QRect(50, 120, 480, 480) << "Sair"
                                        << "Sair";
        QTest::newRow("2 back") << 2 << "Picture42" << QRect(3600, 840, 360, 360) << none
                                << "Fechar lista";
        QTest::newRow("3 stop") << 3 << "Picture8" << QRect(8760, 45, 525, 375) << none << "Limpar";
        QTest::newRow("4 portrait")
            << 4 << "Picture8" << QRect(9480, 0, 645, 615) << none << "Sobre";
        QTest::newRow("5 edit") << 5 << "Picture8" << QRect(600, 120, 480, 480)
                                << "Edita arquivo Ocorrências"
                                << "Edita arquivo Ocorrências";
        QTest::newRow("6 tools") << 6 << "Picture8" << QRect(1200, 120, 480, 480)
                                 << "Painel de Ferramentas"
                                 << "Painel de Ferramentas";
        QTest::newRow("7 back") << 7 << "PainelFerramentas2" << QRect(2520, 2280, 360, 360) << none
                                << "Fechar painel";
        QTest::newRow("8 chart") << 8 << "Picture8" << QRect(1800, 120, 550, 480)
                                 << "Mapa de Distribuição"
                                 << "Mapa de Distribuição";
        QTest::newRow("9 edit") << 9 << "Picture42" << QRect(2280, 120, 480, 480)
                                << "Edita arquivo Homicidios"
                                << "Edita arquivo Homicidios";
    }
    void buttonsAreInPlace()
    {
        QFETCH(int, index);
        QFETCH(QString, container);
        QFETCH(QRect, twips);
        QFETCH(QString, tooltip);
        QFETCH(QString, accessibleName);
        Fixture f;
        PictureButton *button = f.child<PictureButton>("botao", index);
        // Confirms that child("botao", i) resolves to the object named "botao(i)": index 6 must be
        // "botao(6)".
        QCOMPARE(button->objectName(), QStringLiteral("botao(%1)").arg(index));
        QCOMPARE(button->parentWidget()->objectName(), container);
        // Each of x, y, width and height goes through px() on its own. For row 6 that is px(1200),
        // px(120), px(480) and px(480).
        QCOMPARE(button->geometry(),
                 QRect(f.window.px(twips.x()), f.window.px(twips.y()), f.window.px(twips.width()),
                       f.window.px(twips.height())));
        QCOMPARE(button->toolTip(), tooltip);
        // A button with no picture loaded would draw nothing, so every button must carry one.
        QVERIFY(!button->picture().isNull());
        // TabFocus must be in the policy, or the button could not be reached by keyboard at all.
        QVERIFY(button->focusPolicy() & Qt::TabFocus);

        // Checks what assistive technology is given: the Button role, the name, and a press
        // action. That press action is the one the keyboard test triggers as way 2.
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(button);
        QVERIFY(access);
        QCOMPARE(access->role(), QAccessible::Button);
        QCOMPARE(access->text(QAccessible::Name), accessibleName);
        QVERIFY(access->actionInterface());
        QVERIFY(access->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    void buttonWorksFromKeyboardAndAssistiveTechnology_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("space") << 0;
        QTest::newRow("enter") << 1;
        QTest::newRow("accessible press") << 2;
    }
    // Three routes into the same command. Each must open the panel and record exactly one cue; a
    // route that fired twice would close the panel again and record two.
    void buttonWorksFromKeyboardAndAssistiveTechnology()
    {
        QFETCH(int, way);
        Fixture f;
        PictureButton *tools = f.child<PictureButton>("botao", 6);
        tools->setFocus();
        if (way == 0) {
            QTest::keyClick(tools, Qt::Key_Space);
        } else if (way == 1) {
            QTest::keyClick(tools, Qt::Key_Return);
        } else {
            QAccessibleInterface *access = QAccessible::queryAccessibleInterface(tools);
            access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        // The condition is polled while the event loop runs, for up to 5000 ms, in case the press
        // is handled after the call returns.
        QTRY_VERIFY_WITH_TIMEOUT(!f.child<QFrame>("PainelFerramentas")->isHidden(), 5000);
        QCOMPARE(f.recorder.played, QStringList{cueName(Cue::Abretrena)});
    }

    void dispatcher_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("listAfter");
        QTest::addColumn<bool>("panelAfter");
        QTest::addColumn<MainWindow::RunState>("stateAfter");
        QTest::addColumn<QStringList>("cues");
        QTest::addColumn<QString>("opened");

        using RS = MainWindow::RunState;
        // Most commands expect Abretrena alone. Pausing a running count adds Clicar in front of
        // it.
        const QStringList trena{cueName(Cue::Abretrena)};
        const QStringList pauseThenTrena{cueName(Cue::Clicar), cueName(Cue::Abretrena)};
        const QStringList none;
        const QString nothing;

        // Button 0 toggles the list. When counting, it pauses first: the Running row expects
        // Waiting, a stopped tick timer, and Clicar before Abretrena. In the Waiting row it reads
        // at once with a single cue.
        QTest::newRow("0 list closed: reads and shows it")
            << 0 << Setup::Off << true << false << RS::Off << trena << nothing;
        QTest::newRow("0 list open: closes it")
            << 0 << Setup::ListOpen << false << false << RS::Off << trena << nothing;
        QTest::newRow("0 counting: pauses, then reads")
            << 0 << Setup::Running << true << false << RS::Waiting << pauseThenTrena << nothing;
        QTest::newRow("0 paused: reads at once")
            << 0 << Setup::Waiting << true << false << RS::Waiting << trena << nothing;
        // Button 2 only closes the list, yet it plays the cue even when the list is already
        // closed.
        QTest::newRow("2 list open: closes it")
            << 2 << Setup::ListOpen << false << false << RS::Off << trena << nothing;
        QTest::newRow("2 list closed: stays closed")
            << 2 << Setup::Off << false << false << RS::Off << trena << nothing;
        // Button 3 from Running ends Off with one Clicar cue and no Abretrena. With the list open
        // it also closes the list.
        QTest::newRow("3 counting: reset, only the pause's click")
            << 3 << Setup::Running << false << false << RS::Off << QStringList{cueName(Cue::Clicar)}
            << nothing;
        QTest::newRow("3 list open: closes it") << 3 << Setup::ListOpen << false << false << RS::Off
                                                << QStringList{cueName(Cue::Clicar)} << nothing;
        QTest::newRow("4 about") << 4 << Setup::Off << false << false << RS::Off
                                 << QStringList{cueName(Cue::Zapt)} << nothing;
        // The file buttons 5 and 9 play no cue. The last column names the one file the fixture's
        // opened list must then hold.
        QTest::newRow("5 edits the incidence file")
            << 5 << Setup::Off << false << false << RS::Off << none
            << QStringLiteral("QuorvelParametros.txt");
        // Opening a file does not disturb counting: the state stays Running and the tick timer
        // stays active.
        QTest::newRow("5 while counting: the count goes on")
            << 5 << Setup::Running << false << false << RS::Running << none
            << QStringLiteral("QuorvelParametros.txt");
        // Button 6 toggles the tool panel, while button 7 below only closes it.
        QTest::newRow("6 panel closed: opens it")
            << 6 << Setup::Off << false << true << RS::Off << trena << nothing;
        QTest::newRow("6 panel open: closes it")
            << 6 << Setup::PanelOpen << false << false << RS::Off << trena << nothing;
        QTest::newRow("7 panel open: closes it")
            << 7 << Setup::PanelOpen << false << false << RS::Off << trena << nothing;
        QTest::newRow("7 panel closed: stays closed")
            << 7 << Setup::Off << false << false << RS::Off << trena << nothing;
        // Button 8 shows the editor without a cue, file or change of state, even while counting.
        QTest::newRow("8 editor") << 8 << Setup::Off << false << false << RS::Off << none
                                  << nothing;
        QTest::newRow("8 while counting: the count goes on")
            << 8 << Setup::Running << false << false << RS::Running << none << nothing;
        QTest::newRow("9 edits the homicides file")
            << 9 << Setup::Off << false << false << RS::Off << none
            << QStringLiteral("Quorvelhomicidios.txt");
    }
    void dispatcher()
    {
        QFETCH(int, button);
        QFETCH(Setup, setup);
        QFETCH(bool, listAfter);
        QFETCH(bool, panelAfter);
        QFETCH(MainWindow::RunState, stateAfter);
        QFETCH(QStringList, cues);
        QFETCH(QString, opened);
        Fixture f;
        // prepare()'s checks return only from prepare(), so the test stops here. Otherwise the
        // click would run from a state that was never reached.
        f.prepare(setup);
        if (QTest::currentTestFailed())
            return;

        f.child<PictureButton>("botao", button)->click();

        QCOMPARE(!f.child<QFrame>("PainelList1")->isHidden(), listAfter);
        QCOMPARE(!f.child<QFrame>("PainelFerramentas")->isHidden(), panelAfter);
        QCOMPARE(f.window.runState(), stateAfter);
        // The tick timer must be active exactly when the state is Running. "5 while counting"
        // expects it active; "3 counting" expects it stopped.
        QCOMPARE(f.tickTimer()->isActive(), stateAfter == MainWindow::RunState::Running);
        QCOMPARE(f.recorder.played, cues);
        // An empty opened column means no file was opened at all.
        QCOMPARE(f.openedNames(), opened.isEmpty() ? QStringList() : QStringList{opened});
        // Every row expects no message to have been shown to the user.
        QVERIFY(f.messages.isEmpty());
        // Rows are only checked when the list is shown, against the line count of the shipped
        // file.
        if (listAfter)
            QCOMPARE(entryRows(f.child<QListView>("List1")), shippedEntries());
        // The about window must be visible for button 4 only.
        QCOMPARE(f.sides().aboutWindow() && f.sides().aboutWindow()->isVisible(), button == 4);
        // editorLoaded() is tested first, so editor() is only reached when an editor exists; the
        // editor must be visible for button 8 only.
        QCOMPARE(f.sides().editorLoaded() && f.sides().editor().isVisible(), button == 8);
    }

    // Closing the list must not reread the file, and reopening must.
    void listButtonDoesNotReadAgainWhileTheListIsOpen()
    {
        Fixture f;
        f.child<PictureButton>("botao", 0)->click();
        QCOMPARE(entryRows(f.child<QListView>("List1")), shippedEntries());
        // The file is replaced between clicks with a single CRLF-ended line.
        f.writeDataFile(QStringLiteral("QuorvelParametros.txt"), "\"Roubos\",\"240\"\r\n");

        f.child<PictureButton>("botao", 0)->click(); // closes
        QVERIFY(f.child<QFrame>("PainelList1")->isHidden());
        // Still the shipped count, which shows the close did not reread the replaced file.
        QCOMPARE(entryRows(f.child<QListView>("List1")), shippedEntries());
        f.child<PictureButton>("botao", 0)->click(); // reads the file as it is now
        // rowCount() counts every row. The one line read from the new file gives exactly one row.
        QCOMPARE(f.child<QListView>("List1")->model()->rowCount(), 1);
    }

    void resetClearsEveryFigure()
    {
        Fixture f;
        f.child<PictureButton>("botao", 0)->click();
        QListView *list = f.child<QListView>("List1");
        // Laying out the items now makes visualRect() return a real rectangle before the view has
        // painted.
        list->doItemsLayout();
        // The list opens with the robberies' group.
        const QModelIndex roubos =
            list->model()
                ->match(list->model()->index(0, 0), Qt::DisplayRole,
                        QStringLiteral("Roubos em geral na"), 1, Qt::MatchStartsWith)
                .value(0);
        QVERIFY(roubos.isValid());
        const QPoint row = list->viewport()->mapTo(&f.window, list->visualRect(roubos).center());
        // A double-click through the window handle at the row's centre, mapped out of the viewport
        // into window coordinates.
        QTest::mouseDClick(f.window.windowHandle(), Qt::LeftButton, {}, row);
        QCOMPARE(f.child<QLineEdit>("ParametroMes")->text(), QStringLiteral("11110,33"));
        // The choice blanked every wheel: remember how blank looks.
        const QList<PictureBox *> wheels{
            f.child<PictureBox>("Picture0"),  f.child<PictureBox>("Picture1"),
            f.child<PictureBox>("Picture2"),  f.child<PictureBox>("Picture3"),
            f.child<PictureBox>("Picture17"), f.child<PictureBox>("Picture18"),
            f.child<PictureBox>("Picture19"), f.child<PictureBox>("Picture20"),
            f.child<PictureBox>("Picture29")};
        // Equal QPixmap cache keys mean the same pixmap data. After reset each wheel must hold
        // that exact blank picture again, not just a similar one.
        QList<qint64> blank;
        for (PictureBox *wheel : wheels)
            blank << wheel->picture().cacheKey();
        // Image2 starts the count.
        f.child<PictureButton>("Image2")->click();
        QCOMPARE(f.window.runState(), MainWindow::RunState::Running);
        f.child<QLabel>("Percent")->setText(QStringLiteral("37")); // as the odometer pass leaves it
        // These labels must be non-empty now, so their emptiness after reset proves the reset
        // cleared them.
        for (QLabel *label :
             {f.child<QLabel>("Label4"), f.child<QLabel>("Label8"), f.child<QLabel>("Percent"),
              f.child<QLabel>("Label9"), f.child<QLabel>("Parametrohora")})
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
        QVERIFY(f.child<PictureBox>("Picture22")->isHidden());
        // The panel is shown directly so the test can check that reset leaves it open.
        f.child<QFrame>("PainelFerramentas")->show();

        // Button 3 is the reset under test.
        f.child<PictureButton>("botao", 3)->click();

        QVERIFY(f.child<QLineEdit>("ParametroMes")->text().isEmpty());
        for (QLabel *label :
             {f.child<QLabel>("Label4"), f.child<QLabel>("Label8"), f.child<QLabel>("Percent"),
              f.child<QLabel>("Label9"), f.child<QLabel>("Parametrohora")})
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
        QCOMPARE(f.window.runState(), MainWindow::RunState::Off);
        QVERIFY(!f.tickTimer()->isActive());
        QVERIFY(!f.child<PictureBox>("Picture22")->isHidden());
        QVERIFY(f.child<QFrame>("PainelList1")->isHidden());
        QVERIFY(!f.child<QFrame>("PainelFerramentas")->isHidden()); // only its own buttons close it
        // Inicializa: blank wheels, no distribution, LED off, slider at 0.
        for (int i = 0; i < wheels.size(); ++i)
            QVERIFY2(wheels[i]->picture().cacheKey() == blank[i],
                     qPrintable(wheels[i]->objectName()));
        // After reset, the distribution option is disabled, Timer4 is stopped, the LED is
        // QColor(128, 0, 0), the slider is at 0 and the dynamic percentage is blank.
        QVERIFY(!f.child<QRadioButton>("opcaoDistribuicao", 0)->isEnabled());
        QVERIFY(!f.timer("Timer4")->isActive());
        QCOMPARE(f.ledColor(), QColor(128, 0, 0));
        QCOMPARE(f.child<QSlider>("sl2")->value(), 0);
        QVERIFY(f.child<QLabel>("PercentualDinamico")->text().isEmpty());
    }

    void toolButtonTwiceOpensThenCloses()
    {
        Fixture f;
        f.child<PictureButton>("botao", 6)->click();
        QVERIFY(!f.child<QFrame>("PainelFerramentas")->isHidden());
        // The panel opens with its top edge at px(660).
        QCOMPARE(f.child<QFrame>("PainelFerramentas")->geometry().top(), f.window.px(660));
        f.child<PictureButton>("botao", 6)->click();
        QVERIFY(f.child<QFrame>("PainelFerramentas")->isHidden());
        // Each click records its own cue: one for the open, one for the close.
        QCOMPARE(f.recorder.count(Cue::Abretrena), 2);
    }

    void aboutAndEditorAreOneInstanceEach()
    {
        Fixture f;
        f.child<PictureButton>("botao", 4)->click();
        AboutWindow *about = f.sides().aboutWindow();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        // Both side windows are non-modal, so the main window stays usable while they are open.
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Quorvel Counter"));
        about->close();
        f.child<PictureButton>("botao", 4)->click();
        // The same pointer after close() shows the about window is reused, not recreated.
        QCOMPARE(f.sides().aboutWindow(), about);
        QVERIFY(about->isVisible());

        f.child<PictureButton>("botao", 8)->click();
        PatternEditor *editor = &f.sides().editor();
        QVERIFY(editor->isVisible());
        QVERIFY(!editor->isModal());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Configurador de Padrões"));
        // Hiding stands in for the editor's own "Sair"; the next click must bring back the same
        // object.
        editor->hide(); // as its "Sair" does
        f.child<PictureButton>("botao", 8)->click();
        QCOMPARE(&f.sides().editor(), editor);
        QVERIFY(editor->isVisible());
        // The editor opens files through the main window's opener.
        editor->openPatternFile();
        QCOMPARE(f.openedNames(), QStringList{QStringLiteral("QuorvelDistribuicao.txt")});
    }

    void exitEndsWithEveryWindowAndWritesNothing_data()
    {
        QTest::addColumn<bool>("byExitButton");
        QTest::newRow("exit button") << true;
        QTest::newRow("closing the main window") << false;
    }
    // Exits in the middle of a count, with the about window shown and the editor loaded but
    // hidden, from both of the ways out.
    void exitEndsWithEveryWindowAndWritesNothing()
    {
        QFETCH(bool, byExitButton);
        Fixture f;
        f.startCounting();
        f.child<PictureButton>("botao", 4)->click();
        f.child<PictureButton>("botao", 8)->click();
        // QPointer becomes null when its object is deleted, which makes destruction observable.
        QPointer<PatternEditor> editor = &f.sides().editor();
        editor->hide(); // loaded but hidden
        QPointer<AboutWindow> about = f.sides().aboutWindow();
        // Taken after the count has started, so only the exit itself can change the fingerprint.
        const QByteArray before = f.dataFingerprint();
        f.recorder.clear();

        if (byExitButton)
            f.child<PictureButton>("botao", 1)->click();
        else
            f.window.close();

        QVERIFY(!f.window.isVisible());
        QVERIFY(!editor || !editor->isVisible());
        QVERIFY(!about || !about->isVisible());
        // Only the exit button must delete both side windows and record Zapt. Closing the main
        // window need only leave them hidden.
        if (byExitButton) {
            QVERIFY(!editor);
            QVERIFY(!about);
            QCOMPARE(f.recorder.played, QStringList{cueName(Cue::Zapt)});
        }
        // An unchanged fingerprint shows that neither way out wrote, touched, created or deleted a
        // data file.
        QCOMPARE(f.dataFingerprint(), before);
        // Destroying the main window must take the editor with it in both rows.
        f.destroyWindow(); // the editor goes with the main window
        QVERIFY(!editor);
    }

    // Each row names a surface and the state in which that surface is visible. DeadZone stands for
    // the main window's own background.
    void hoverOutlineStaysUntilAHoverOffSurface_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<Setup>("setup");
        QTest::newRow("window background") << "DeadZone" << Setup::Off;
        QTest::newRow("toolbar Picture8") << "Picture8" << Setup::Off;
        QTest::newRow("Frame1") << "Frame1" << Setup::Off;
        QTest::newRow("Label9") << "Label9" << Setup::Off;
        QTest::newRow("List1") << "List1" << Setup::ListOpen;
        QTest::newRow("Picture42") << "Picture42" << Setup::ListOpen;
        QTest::newRow("PainelFerramentas") << "PainelFerramentas" << Setup::PanelOpen;
    }
    void hoverOutlineStaysUntilAHoverOffSurface()
    {
        QFETCH(QString, surface);
        QFETCH(Setup, setup);
        Fixture f;
        f.prepare(setup);
        PictureButton *first = f.child<PictureButton>("botao", 5);
        PictureButton *second = f.child<PictureButton>("botao", 6);
        PictureButton *inFrame = f.child<PictureButton>("botao", 0);

        // Outlines persist while the mouse moves straight across buttons, even into the button
        // inside Frame1.
        f.moveTo(f.centreOf(first));
        QCOMPARE(first->borderStyle(), 1);
        f.moveTo(f.centreOf(second));
        QCOMPARE(second->borderStyle(), 1);
        QCOMPARE(first->borderStyle(), 1); // moving straight across keeps both
        f.moveTo(f.centreOf(inFrame));
        QCOMPARE(inFrame->borderStyle(), 1);
        QCOMPARE(first->borderStyle(), 1);

        QWidget *target =
            surface == "DeadZone" ? &f.window : f.window.findChild<QWidget *>(surface);
        QVERIFY(target);
        QWidget *under = target;
        // Mouse events over a list land on its viewport, so childAt() returns the viewport, not
        // List1.
        if (surface == "List1")
            under = f.child<QListView>("List1")->viewport();
        const QPoint point = f.freePointOf(under);
        QVERIFY2(point.x() >= 0, "no free point on the surface");
        f.moveTo(point);
        // One hover on a bare surface clears the outline of all ten buttons.
        for (int i = 0; i < 10; ++i) {
            const PictureButton *button = f.child<PictureButton>("botao", i);
            QVERIFY2(button->borderStyle() == 0, qPrintable(button->objectName()));
        }
    }

    void pressAndReleaseChangeTheRelief()
    {
        Fixture f;
        PictureButton *button = f.child<PictureButton>("botao", 5);
        QWindow *window = f.window.windowHandle();
        const QPoint at = f.centreOf(button);
        // Relief 1 at rest, 0 while the mouse is held down, and 1 again after release.
        QCOMPARE(button->appearance(), 1);
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QCOMPARE(button->appearance(), 0);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        QCOMPARE(button->appearance(), 1);
        // A release over the button also runs its command, so button 5 opens the incidence file.
        QCOMPARE(f.openedNames(), QStringList{QStringLiteral("QuorvelParametros.txt")});

        // A release on the toolbar itself raises the folder button again.
        f.child<PictureButton>("botao", 0)->setAppearance(0);
        // Button 0 is forced down first, then a press and release on bare toolbar must raise it.
        const QPoint bar = f.freePointOf(f.child<QWidget>("Picture8"));
        QTest::mousePress(window, Qt::LeftButton, {}, bar);
        QTest::mouseRelease(window, Qt::LeftButton, {}, bar);
        QCOMPARE(f.child<PictureButton>("botao", 0)->appearance(), 1);
    }

    void toolPanelHoldsItsSwitches()
    {
        Fixture f;
        f.child<PictureButton>("botao", 6)->click();
        // True when the widget's parent has the given name and the widget is visible.
        auto inside = [&](QWidget *widget, const char *container) {
            return widget->parentWidget()->objectName() == QLatin1String(container) &&
                   widget->isVisible();
        };
        const QStringList kinds{"Homicídio", "Veículos", "Outros"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.child<QRadioButton>("Option4", i)->text(), kinds[i]);
            QVERIFY(inside(f.child<QRadioButton>("Option4", i), "Picture24"));
        }
        // The default choices: Option4 index 2, Option6 index 0, Option3 and Option5 index 0.
        QVERIFY(f.child<QRadioButton>("Option4", 2)->isChecked());
        QCOMPARE(f.child<QRadioButton>("Option6", 0)->text(), QStringLiteral("ON"));
        QCOMPARE(f.child<QRadioButton>("Option6", 1)->text(), QStringLiteral("OFF"));
        QVERIFY(inside(f.child<QRadioButton>("Option6", 0), "Picture33") &&
                inside(f.child<QRadioButton>("Option6", 1), "Picture33"));
        QVERIFY(f.child<QRadioButton>("Option6", 0)->isChecked());
        QVERIFY(inside(f.child<QRadioButton>("Option2"), "Picture23") &&
                inside(f.child<QRadioButton>("Option3"), "Picture23"));
        QVERIFY(f.child<QRadioButton>("Option3")->isChecked());
        QCOMPARE(f.child<QRadioButton>("Option5", 0)->text(), QStringLiteral("Som 1"));
        QCOMPARE(f.child<QRadioButton>("Option5", 1)->text(), QStringLiteral("Som 2"));
        QVERIFY(inside(f.child<QRadioButton>("Option5", 0), "Picture31") &&
                inside(f.child<QRadioButton>("Option5", 1), "Picture31"));
        QVERIFY(f.child<QRadioButton>("Option5", 0)->isChecked());
        QVERIFY(inside(f.child<PictureButton>("botao", 7), "PainelFerramentas2"));

        // Every switch lies wholly inside the panel, and nothing hides another.
        const QRect panel = f.child<QFrame>("PainelFerramentas")->rect();
        // Every switch, the panel's close button and two pictures are checked for containment and
        // overlap.
        const QList<QWidget *> controls{
            f.child<QRadioButton>("Option2"),    f.child<QRadioButton>("Option3"),
            f.child<QRadioButton>("Option4", 0), f.child<QRadioButton>("Option4", 1),
            f.child<QRadioButton>("Option4", 2), f.child<QRadioButton>("Option5", 0),
            f.child<QRadioButton>("Option5", 1), f.child<QRadioButton>("Option6", 0),
            f.child<QRadioButton>("Option6", 1), f.child<PictureButton>("botao", 7),
            f.child<PictureBox>("Image6"),       f.child<PictureBox>("Image8")};
        for (QWidget *w : controls) {
            // The control's top-left is mapped into panel coordinates, and the panel rect starts
            // at (0,0). So contains() means the control lies wholly within the panel.
            const QRect r(w->mapTo(f.child<QFrame>("PainelFerramentas"), QPoint(0, 0)), w->size());
            QVERIFY2(panel.contains(r), qPrintable(w->objectName()));
            // childAt() at the control's centre must return the control itself, so no sibling
            // covers that point.
            QCOMPARE(f.window.childAt(f.centreOf(w)), w);
        }

        // The list panel's captions.
        QCOMPARE(f.child<QGroupBox>("Frame1")->title(), QStringLiteral("Indice Criminal Ativado"));
        // The list panel's captions are checked word for word, along with the parent each label
        // sits in.
        QCOMPARE(f.child<QLabel>("Label11")->text(),
                 QStringLiteral("Clique no folder para exibir os indicadores do arquivo "
                                "QuorvelParametros.txt"));
        QCOMPARE(f.child<QLabel>("Label14")->text(), QStringLiteral("Controles de acionamento"));
        QCOMPARE(f.child<QLabel>("Label22")->text(), QStringLiteral("Homicídios nos Estados"));
        QCOMPARE(f.child<QLabel>("Label22")->parentWidget(), f.child<QFrame>("Picture42"));
        QCOMPARE(f.child<QLabel>("Label9")->parentWidget(), f.child<QGroupBox>("Frame1"));
        QCOMPARE(f.child<QLabel>("Label11")->parentWidget(), f.child<QGroupBox>("Frame1"));
    }
};

// QTEST_MAIN supplies main() with an application object. The moc file is included because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestToolPanel)
#include "tst_toolpanel.moc"
