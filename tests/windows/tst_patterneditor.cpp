/*
 * Tests of the pattern editor window, driven as a user would through its named controls. Each test
 * builds a Window: a distribution file written into a temporary directory, a DataCatalog read from
 * it, a DistributionModel over the catalog, and a PatternEditor over the model and sound cues,
 * with a RecordingDesktop standing in for opening files and asking questions. Tests click labels,
 * buttons and list rows or type into cells, then check captions, the status panel, the file's
 * bytes, the recorded sound cues, the model's state and the chart's values. The locale is set once
 * to Brazilian Portuguese, so shares print with a decimal comma, as in "66,67".
 */
#include "windows/editor/patterneditor.h"

#include "display/picturebutton.h"
#include "display/riskchart.h"
#include "distribution/datacatalog.h"
#include "distribution/distributionmodel.h"
#include "recordingdesktop.h"
#include "sound/soundcues.h"
#include "soundrecorder.h"
#include "testfiles.h"
#include "windows/message/messagewindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// The editor window over a file in a temporary directory.
struct Window
{
    // The file is written before DataCatalog::read, so the catalog and the list start from these
    // bytes. Most tests pass "" so that nothing is loaded.
    explicit Window(const QByteArray &initial)
    {
        writeBytes(path(), initial);
        catalog = std::make_unique<DataCatalog>(DataCatalog::read(dir.path()));
        model = std::make_unique<DistributionModel>(*catalog);
        // The model works in the temporary directory: the save test reads the appended line back
        // from path(), and "openf" asks the desktop to open path().
        model->setProgramDirectory(dir.path());
        window = std::make_unique<PatternEditor>(*model, cues);
        // From here on, opened files, answers and questions go through the recorder rather than
        // the real desktop.
        window->setDesktop(desktop);
    }
    QString path() const { return dir.filePath(QStringLiteral("QuorvelDistribuicao.txt")); }
    // Logs the missing name before returning null, so that a failing lookup can be traced to its
    // object name; panel() and several tests dereference the result directly.
    template <typename T> T *find(const QString &name) const
    {
        T *child = window->findChild<T *>(name);
        if (!child)
            qWarning() << "no control" << name;
        return child;
    }
    // The quantity cells are indexed 0 to 11, one per possible interval; only as many as the
    // slider's interval count are shown.
    QLineEdit *cell(int i) const
    {
        return find<QLineEdit>(QStringLiteral("Quantidade(%1)").arg(i));
    }
    // The share of each interval, printed with two decimals in the test locale, as in "25,00"; the
    // editor leaves it empty when the check leaves no share.
    QLabel *percent(int i) const { return find<QLabel>(QStringLiteral("Percentual(%1)").arg(i)); }
    QString panel() const { return find<QLabel>("Panel1")->text(); }
    QAction *action(const QString &name) const { return find<QAction>(name); }
    // Waits until the window is exposed, so that clicks land on laid-out controls and isVisible()
    // reflects the layout.
    bool show()
    {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    // Keys need the focus, which a bare X server without a window manager never gives.
    bool activate()
    {
        // On failure the caller skips the test rather than failing it.
        QApplication::setActiveWindow(window.get());
        return QTest::qWaitForWindowActive(window.get());
    }

    // Declared first, so the directory is created before and removed after every other member that
    // uses its path.
    QTemporaryDir dir;
    SoundRecorder sound;
    // The in-class initializer relies on sound and dir being declared above it, so both exist when
    // the cues are built.
    SoundCues cues{sound, dir.path()};
    std::unique_ptr<DataCatalog> catalog;
    std::unique_ptr<DistributionModel> model;
    // Built in the constructor body once the file exists; declared after model and catalog, so it
    // is destroyed before them.
    std::unique_ptr<PatternEditor> window;
    RecordingDesktop desktop;
    // These alias the recorder's fields: setting openSucceeds to false makes the next open report
    // failure.
    QStringList &opened = desktop.opened;
    bool &openSucceeds = desktop.openResult;
};

// The editor marks a field in error with a pure red base colour; the comparison is exact, so any
// other shade counts as not red.
bool isRed(QLineEdit *edit)
{
    return edit->palette().color(QPalette::Base) == QColor(255, 0, 0);
}

} // namespace

class tst_PatternEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captions_data();
    void captions();
    void menus();
    void startsWithOneInterval();
    void intervalMarkMovesSliderAndLaysOut();
    void typedPatternIsSavedAndListed();
    void listClickLoadsPattern();
    void chartShowsThePattern_data();
    void chartShowsThePattern();
    void chartHourMarksStandUnderTheirBars_data();
    void chartHourMarksStandUnderTheirBars();
    void clickOnSelectedPatternReloadsIt();
    void keysOfTheQuantityCells();
    void refusedSaveShowsMessageWindow();
    void redMarksAndClicks();
    void messageTimerClearsPanel();
    void editaPadraoOpensFile();
    void sairHides();
    void handOverHides();
    void handOverChecksTheTable();
    void hoverFrames();
};

void tst_PatternEditor::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

// Captions are compared exactly, leading and trailing spaces included, as in " 1" for Label3(0).
void tst_PatternEditor::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label1") << "Label1"
                            << "Tipo do delito";
    QTest::newRow("Label2") << "Label2"
                            << "Defina em quantos intervalos deseja a sua distribuição";
    QTest::newRow("Label3(0)") << "Label3(0)"
                               << " 1";
    QTest::newRow("Label3(4)") << "Label3(4)"
                               << "6";
    QTest::newRow("Label3(5)") << "Label3(5)"
                               << "12";
    QTest::newRow("Label4") << "Label4"
                            << "Especifique as quantidades de ocorrências por intervalo";
    QTest::newRow("Label5") << "Label5"
                            << "De";
    QTest::newRow("Label6") << "Label6"
                            << "Até";
    QTest::newRow("Label8") << "Label8"
                            << "Ocorrências";
    QTest::newRow("Label11") << "Label11"
                             << "Participação %";
    QTest::newRow("Label19") << "Label19"
                             << "0     2     4    6    8    10  12 14  16  18  20   22";
    QTest::newRow("Label9(0)") << "Label9(0)"
                               << "Verifica dados";
    QTest::newRow("Label10") << "Label10"
                             << "limpa";
    QTest::newRow("Label9(1)") << "Label9(1)"
                               << "confirma e salva";
    QTest::newRow("Label9(2)") << "Label9(2)"
                               << "Usar esta distribuição como padrão";
}

// Each row builds a fresh editor over an empty file, so the captions are those shown before
// anything is loaded.
void tst_PatternEditor::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Window w("");
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Configurador de Padrões"));
    QLabel *label = w.find<QLabel>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
}

void tst_PatternEditor::menus()
{
    Window w("");
    // Texts with trailing spaces are kept as the menus show them; the comparison is exact.
    const QList<std::pair<QString, QString>> actions = {
        {"openf", "Edita Padrão  "},
        {"refr", "Refresh Distribuição"},
        {"hom", "Homicidios"},
        {"rou", "Roubos"},
        {"gogo", "Sair"},
    };
    for (const auto &[name, text] : actions) {
        QVERIFY2(w.action(name), qPrintable(name));
        QCOMPARE(w.action(name)->text(), text);
    }
    QCOMPARE(w.find<QMenu>("arqarq")->title(), QStringLiteral("Arquivos      "));
    QCOMPARE(w.find<QMenu>("dist")->title(), QStringLiteral("Distribuição Horários         "));
    QVERIFY(w.action("hgjghj")->isSeparator());
    QVERIFY(w.action("hty")->isSeparator());
    // The order matters: the open action, then the separator, then refresh.
    QCOMPARE(w.find<QMenu>("arqarq")->actions(),
             (QList<QAction *>{w.action("openf"), w.action("hgjghj"), w.action("refr")}));
    QVERIFY(w.window->menuBar()->actions().contains(w.action("gogo")));
    for (const char *name : {"Tipo", "SL1", "List1", "StatusBar1", "MSChart3", "Picture1"})
        QVERIFY2(w.window->findChild<QWidget *>(name), name);
    for (int i = 0; i < 4; ++i)
        QVERIFY(w.find<PictureButton>(QStringLiteral("botao(%1)").arg(i)));
}

void tst_PatternEditor::startsWithOneInterval()
{
    // Two patterns of one interval each: the list holds both names, but nothing is selected or
    // loaded.
    Window w("\"A\",\"1\"\r\n\"B\",\"2\"\r\n");
    // Slider value 0 stands for one interval, the whole day from 00:00 to 23:59.
    QCOMPARE(w.find<QSlider>("SL1")->value(), 0);
    QCOMPARE(w.find<QLabel>("Label7(0)")->text(), QStringLiteral("00:00"));
    QCOMPARE(w.find<QLabel>("Label7(1)")->text(), QStringLiteral("23:59"));
    QVERIFY(w.cell(0)->isVisibleTo(w.window.get()));
    for (int i = 1; i < 12; ++i) {
        QVERIFY(!w.cell(i)->isVisibleTo(w.window.get()));
        QVERIFY(!w.percent(i)->isVisibleTo(w.window.get()));
    }
    auto *list = w.find<QListWidget>("List1");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("B"));
    QCOMPARE(list->currentRow(), -1);
}

void tst_PatternEditor::intervalMarkMovesSliderAndLaysOut()
{
    Window w("");
    QVERIFY(w.show());
    // Label3(4) carries the caption "6": clicking it sets the slider to 4, which shows six cells.
    QTest::mouseClick(w.find<QLabel>("Label3(4)"), Qt::LeftButton);
    QCOMPARE(w.find<QSlider>("SL1")->value(), 4);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(w.cell(i)->isVisible(), i < 6);
    // The hour labels come in start and end pairs: with six four-hour intervals, Label7(6) is the
    // start of the fourth, 3 × 4 = 12:00, and Label7(11) the end of the sixth.
    QCOMPARE(w.find<QLabel>("Label7(6)")->text(), QStringLiteral("12:00"));
    QCOMPARE(w.find<QLabel>("Label7(11)")->text(), QStringLiteral("23:59"));

    w.find<QSlider>("SL1")->setValue(5); // as a drag does
    // The model follows the slider: value 5 gives twelve intervals, whose last end label is
    // Label7(23).
    QCOMPARE(w.model->sliderPosition(), 5);
    QVERIFY(w.cell(11)->isVisible());
    QCOMPARE(w.find<QLabel>("Label7(23)")->text(), QStringLiteral("23:59"));
}

void tst_PatternEditor::typedPatternIsSavedAndListed()
{
    Window w("\"Roubos\",\"10\",\"25\",\"40\",\"25\"\r\n");
    QVERIFY(w.show());
    QTest::keyClicks(w.find<QLineEdit>("Tipo"), QStringLiteral("Furtos"));
    // Label3(2) sets three intervals, so cells 0 to 2 take the typed quantities 1, 1 and 2.
    QTest::mouseClick(w.find<QLabel>("Label3(2)"), Qt::LeftButton);
    QTest::keyClicks(w.cell(0), "1");
    QTest::keyClicks(w.cell(1), "1");
    QTest::keyClicks(w.cell(2), "2");
    QTest::mouseClick(w.find<PictureButton>("botao(2)"), Qt::LeftButton);

    // The new pattern is appended in the same quoted, comma-separated, CRLF-ended form; the
    // existing line stays byte for byte.
    QCOMPARE(
        readBytes(w.path()),
        QByteArray("\"Roubos\",\"10\",\"25\",\"40\",\"25\"\r\n\"Furtos\",\"1\",\"1\",\"2\"\r\n"));
    QCOMPARE(w.panel(), QStringLiteral("Alerta: Implantando um Padrão novo"));
    QVERIFY(w.sound.contains(Cue::Happy));
    auto *list = w.find<QListWidget>("List1");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Furtos"));
    // Shares of 1, 1 and 2 out of 4: 25, 25 and 50 %.
    QCOMPARE(w.percent(0)->text(), QStringLiteral("25,00"));
    QCOMPARE(w.percent(2)->text(), QStringLiteral("50,00"));
    SpectrumChart *chart = w.window->chart();
    QCOMPARE(chart, w.find<SpectrumChart>("MSChart3"));
    // 25, 25 and 50 % over four two-hour bands each.
    const SpectrumChart::Values expected{6.25, 6.25, 6.25, 6.25, 6.25, 6.25,
                                         6.25, 6.25, 12.5, 12.5, 12.5, 12.5};
    QCOMPARE(chart->values(), expected);
}

void tst_PatternEditor::listClickLoadsPattern()
{
    // Furtos has two intervals, 1 and 2: slider 1, and the second's share is 2 of 3, 66,67.
    Window w("\"Roubos\",\"10\",\"25\",\"40\",\"25\"\r\n\"Furtos\",\"1\",\"2\"\r\n");
    QVERIFY(w.show());
    auto *list = w.find<QListWidget>("List1");
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(w.model->currentIndex(), 1);
    QCOMPARE(w.find<QLineEdit>("Tipo")->text(), QStringLiteral("Furtos"));
    QCOMPARE(w.find<QSlider>("SL1")->value(), 1);
    QCOMPARE(w.cell(1)->text(), QStringLiteral("2"));
    QCOMPARE(w.percent(1)->text(), QStringLiteral("66,67"));
    QVERIFY(!w.cell(2)->isVisible());

    // Selected by the main window: the list follows.
    w.model->selectPattern(0);
    QCOMPARE(list->currentRow(), 0);
    // Roubos has four intervals, so cell 3 is shown again with its quantity.
    QCOMPARE(w.cell(3)->text(), QStringLiteral("25"));
    QVERIFY(w.cell(3)->isVisible());

    // Refresh: the list is rebuilt with nothing selected, the cells stay.
    w.action("refr")->trigger();
    // Refresh rebuilds the list from the file and selects nothing, but the loaded quantities stay
    // in the cells.
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(w.cell(3)->text(), QStringLiteral("25"));
}

void tst_PatternEditor::chartShowsThePattern_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<double>>("bars");
    QTest::addColumn<QString>("firstBands");
    // Each bar is its two-hour band's share of the day: 10, 25, 40 and 25 % over three bands
    // each.
    QTest::newRow("4 intervals")
        << 0 << QList<double>{10 / 3.0, 10 / 3.0, 10 / 3.0, 25 / 3.0, 25 / 3.0, 25 / 3.0,
                              40 / 3.0, 40 / 3.0, 40 / 3.0, 25 / 3.0, 25 / 3.0, 25 / 3.0}
        << "00–02 h: 3,33%; 02–04 h: 3,33%; 04–06 h: 3,33%; 06–08 h: 8,33%";
    // 33,33 and 66,67 % over six bands each.
    QTest::newRow("2 intervals") << 1 << QList<double>{5.555,     5.555,     5.555,     5.555,
                                                       5.555,     5.555,     66.67 / 6, 66.67 / 6,
                                                       66.67 / 6, 66.67 / 6, 66.67 / 6, 66.67 / 6}
                                 << "00–02 h: 5,55%; 02–04 h: 5,55%";
    // 1 to 12 of 78: each interval its own band, as its percentage shows it.
    QTest::newRow("12 intervals")
        << 2
        << QList<double>{1.28, 2.56, 3.85, 5.13, 6.41, 7.69, 8.97, 10.26, 11.54, 12.82, 14.1, 15.38}
        << "00–02 h: 1,28%; 02–04 h: 2,56%; 04–06 h: 3,85%; 06–08 h: 5,13%";
}

void tst_PatternEditor::chartShowsThePattern()
{
    QFETCH(int, row);
    QFETCH(QList<double>, bars);
    QFETCH(QString, firstBands);
    Window w("\"Roubos\",\"10\",\"25\",\"40\",\"25\"\r\n\"Furtos\",\"1\",\"2\"\r\n"
             "\"Doze\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\","
             "\"12\"\r\n");
    auto *chart = w.find<SpectrumChart>("MSChart3");
    QVERIFY(chart);
    // Before any pattern is selected the chart holds no values at all, not twelve zeros.
    QCOMPARE(chart->values(), SpectrumChart::Values{});
    // Selecting through the model, as the main window does, is enough to fill the chart; the
    // window need not be shown.
    w.model->selectPattern(row);
    for (int b = 0; b < 12; ++b)
        QVERIFY2(qAbs(chart->values()[b] - bars[b]) < 1e-9,
                 qPrintable(QStringLiteral("bar %1: %2").arg(b).arg(chart->values()[b])));
    // The description lists bands in order, so its start is enough to check the first ones with
    // their decimal commas.
    QVERIFY2(chart->accessibleDescription().startsWith(firstBands),
             qPrintable(chart->accessibleDescription()));
}

void tst_PatternEditor::chartHourMarksStandUnderTheirBars_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("chartWidth");             // at least
    QTest::newRow("smallest") << QSize(1, 1) << 260; // the layout's minimum
    QTest::newRow("large") << QSize(1400, 1000) << 400;
}

void tst_PatternEditor::chartHourMarksStandUnderTheirBars()
{
    QFETCH(QSize, size);
    QFETCH(int, chartWidth);
    Window w("\"Roubos\",\"10\",\"25\",\"40\",\"25\"\r\n");
    QVERIFY(w.show());
    // Any size below the minimum size hint is raised to it, so 1×1 tests the smallest layout the
    // editor allows.
    w.window->resize(size.expandedTo(w.window->minimumSizeHint()));
    // Both layouts are activated so the chart's geometry is settled before its bars and marks are
    // measured.
    w.window->layout()->activate();
    w.window->centralWidget()->layout()->activate();
    w.model->selectPattern(0);
    auto *chart = w.find<SpectrumChart>("MSChart3");
    QVERIFY2(chart->width() >= chartWidth, qPrintable(QString::number(chart->width())));
    QVERIFY(!w.find<QLabel>("Label19")->isVisible()); // the chart draws the marks itself
    for (int band = 0; band < SpectrumChart::kBands; ++band) {
        const QRect bar = chart->barRect(band);
        const QRect mark = chart->hourMarkRect(band);
        // Each hour mark must lie horizontally within its bar's rectangle; the marks read 0, 2, …
        // 22, two hours per band.
        QVERIFY2(mark.left() >= bar.left() && mark.right() <= bar.right(),
                 qPrintable(QStringLiteral("band %1").arg(band)));
        QCOMPARE(chart->hourMarks().at(band), QString::number(2 * band));
    }
}

void tst_PatternEditor::clickOnSelectedPatternReloadsIt()
{
    // "Ruim" has a non-numeric second quantity, which the check on loading reports.
    Window w("\"Roubos\",\"10\",\"25\"\r\n\"Ruim\",\"1\",\"x\"\r\n");
    QVERIFY(w.show());
    auto *list = w.find<QListWidget>("List1");
    const QPoint first = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(w.cell(1)->text(), QStringLiteral("25"));

    // Edits in the cells are thrown away by a click on the name again, once the question
    // about them is answered "Descartar"; "Cancelar" keeps them.
    w.cell(1)->setText(QStringLiteral("99"));
    w.find<QLineEdit>("Tipo")->setText(QStringLiteral("Roubos novos"));
    // An edit in a cell reaches the model at once, before any check or save.
    QCOMPARE(w.model->quantityText(1), QStringLiteral("99"));
    w.desktop.saveAnswer = DesktopServices::SaveAnswer::Cancel;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    // Cancel asks the question once and keeps the edited 99 in the model.
    QCOMPARE(w.desktop.questions, QStringList{QStringLiteral("Salvar as alterações do padrão?")});
    QCOMPARE(w.model->quantityText(1), QStringLiteral("99"));
    w.desktop.saveAnswer = DesktopServices::SaveAnswer::Discard;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(w.desktop.questions.size(), 2);
    QCOMPARE(w.model->currentIndex(), 0);
    QCOMPARE(w.cell(1)->text(), QStringLiteral("25"));
    QCOMPARE(w.model->quantityText(1), QStringLiteral("25"));
    QCOMPARE(w.find<QLineEdit>("Tipo")->text(), QStringLiteral("Roubos"));
    // After Discard, Roubos is reloaded from the catalog: 25 of 10 + 25 = 35 is 71,43 %.
    QCOMPARE(w.percent(1)->text(), QStringLiteral("71,43"));

    // A click on another name loads it once: one check, one error cue.
    w.sound.clear();
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(w.model->currentIndex(), 1);
    QCOMPARE(w.sound.count(Cue::Abaixo), 1);
    QCOMPARE(w.panel(), QStringLiteral("Erro: Dados não numéricos no intervalo 2"));
}

void tst_PatternEditor::keysOfTheQuantityCells()
{
    Window w("");
    QVERIFY(w.show());
    // A bare X server without a window manager never activates the window, so the key checks
    // cannot run there.
    if (!w.activate())
        QSKIP("the window cannot get the keyboard focus here");
    // Slider 3 shows cells 0 to 3, so cell 3 is the last shown row for the navigation below.
    w.model->setSliderPosition(3);
    QLineEdit *cell = w.cell(1);
    cell->setFocus();
    QTest::keyClicks(cell, "12");
    QCOMPARE(cell->text(), QStringLiteral("12"));

    // Emptying a cell with Backspace reports the error on the panel and plays the error cue.
    QTest::keyClick(cell, Qt::Key_Backspace);
    QCOMPARE(cell->text(), QString());
    QCOMPARE(w.panel(), QStringLiteral("Erro: Apenas dados numéricos neste campo"));
    QVERIFY(w.sound.contains(Cue::Abaixo));

    QTest::keyClicks(cell, "12");
    // A keypad key counts as its digit; after "12" the cell holds only the "5", and after A only
    // the "a".
    QTest::keyClick(cell, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(cell->text(), QStringLiteral("5"));
    QTest::keyClick(cell, Qt::Key_A);
    QCOMPARE(cell->text(), QStringLiteral("a"));
    QTest::keyClick(cell, Qt::Key_Escape);
    QCOMPARE(cell->text(), QString());
    QVERIFY(w.window->isVisible()); // Escape does not close the editor

    // Down, Return and Enter move focus to the next shown cell; on the last shown row focus stays
    // and the error cue plays instead.
    QTest::keyClick(cell, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w.cell(2));
    QTest::keyClick(w.cell(2), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.cell(3));
    w.sound.clear();
    QTest::keyClick(w.cell(3), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), w.cell(3)); // last shown row
    QVERIFY(w.sound.contains(Cue::Abaixo));
    QTest::keyClick(w.cell(3), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), w.cell(2));
}

void tst_PatternEditor::refusedSaveShowsMessageWindow()
{
    const QByteArray initial = "\"A\",\"1\"\r\n";
    Window w(initial);
    QVERIFY(w.show());
    // No pattern is loaded and the fields are empty, so the save is refused and the file keeps its
    // bytes.
    QTest::mouseClick(w.find<PictureButton>("botao(2)"), Qt::LeftButton);
    QVERIFY(messageWindow().isVisible());
    QCOMPARE(messageWindow().textLabel()->text(),
             QStringLiteral("Existem erros na tabela editada. Gravação Cancelada"));
    QCOMPARE(readBytes(w.path()), initial);
    // The message window is shared by the whole run, so it is hidden here to keep later tests from
    // seeing it open.
    messageWindow().hide();
}

void tst_PatternEditor::redMarksAndClicks()
{
    Window w("");
    QVERIFY(w.show());
    QLineEdit *tipo = w.find<QLineEdit>("Tipo");
    QVERIFY(!isRed(tipo));
    // An empty name fails the check: the name field turns red and the panel says so.
    QTest::mouseClick(w.find<PictureButton>("botao(0)"), Qt::LeftButton);
    QVERIFY(isRed(tipo));
    QCOMPARE(w.panel(), QStringLiteral("Erro: Especifique um tipo de delito"));
    // A click into a red field clears its mark.
    QTest::mouseClick(tipo, Qt::LeftButton);
    QVERIFY(!isRed(tipo));

    QTest::keyClicks(tipo, "R");
    QTest::mouseClick(w.find<PictureButton>("botao(0)"), Qt::LeftButton);
    // With a name typed, the check moves on to the empty first quantity and marks that cell.
    QVERIFY(isRed(w.cell(0)));
    QTest::mouseClick(w.cell(0), Qt::LeftButton);
    QVERIFY(!isRed(w.cell(0)));
}

void tst_PatternEditor::messageTimerClearsPanel()
{
    Window w("");
    QVERIFY(w.show());
    QTest::mouseClick(w.find<PictureButton>("botao(0)"), Qt::LeftButton);
    QVERIFY(!w.panel().isEmpty());
    QVERIFY(isRed(w.find<QLineEdit>("Tipo")));
    // The real 3-second timer: a generous limit for a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(w.panel().isEmpty(), 20000);
    QVERIFY(!isRed(w.find<QLineEdit>("Tipo")));
    // The timer also clears the red marks and stops after firing.
    QVERIFY(!w.find<QTimer>("Timer1")->isActive()); // until the next message
}

void tst_PatternEditor::editaPadraoOpensFile()
{
    Window w("\"A\",\"1\"\r\n");
    w.action("openf")->trigger();
    // The existing file is opened through the desktop without touching the panel or the loaded
    // patterns.
    QCOMPARE(w.opened, QStringList{w.path()});
    QCOMPARE(w.panel(), QString());
    QCOMPARE(w.model->patternCount(), 1);

    w.openSucceeds = false;
    w.action("openf")->trigger();
    // A failed open reports the file name and the recorder's reason on the panel, with the error
    // cue.
    QCOMPARE(w.panel(), QStringLiteral("Erro: Não foi possível abrir o arquivo "
                                       "QuorvelDistribuicao.txt (no application)"));
    QVERIFY(w.sound.contains(Cue::Abaixo));

    QFile::remove(w.path());
    w.openSucceeds = true;
    w.opened.clear();
    // Once the file is gone, no open is attempted and the panel reports it missing.
    w.action("openf")->trigger();
    QVERIFY(w.opened.isEmpty());
    QVERIFY(w.panel().contains("não foi encontrado"));
}

void tst_PatternEditor::sairHides()
{
    Window w("\"A\",\"1\"\r\n");
    QVERIFY(w.show());
    w.model->selectPattern(0);
    w.action("gogo")->trigger();
    QVERIFY(!w.window->isVisible());
    // One interval with quantity 1 is 100 %: hiding keeps the model's state for a later show.
    QCOMPARE(w.model->share(0), 100.0); // the state stays
}

void tst_PatternEditor::handOverHides()
{
    Window w("\"A\",\"1\"\r\n");
    int activations = 0;
    // Three callbacks for the model; only the third is counted, and here it runs once per
    // hand-over.
    w.model->setActivation([] { return false; }, [] { return true; }, [&] { ++activations; });
    QVERIFY(w.show());
    w.model->selectPattern(0);
    QTest::mouseClick(w.find<PictureButton>("botao(3)"), Qt::LeftButton);
    QCOMPARE(activations, 1);
    QVERIFY(!w.window->isVisible());
}

void tst_PatternEditor::handOverChecksTheTable()
{
    Window w("\"A\",\"1\",\"3\"\r\n");
    int activations = 0;
    w.model->setActivation([] { return false; }, [] { return true; }, [&] { ++activations; });
    QVERIFY(w.show());
    w.model->selectPattern(0);
    // Quantities 1 and 3: the first is 1 of 4, 25,00.
    QCOMPARE(w.percent(0)->text(), QStringLiteral("25,00"));
    auto *hand = w.find<PictureButton>("botao(3)");

    // Every quantity 0: the check leaves no share of the pattern before on the labels, and
    // such a table is not handed over.
    w.cell(0)->setText(QStringLiteral("0"));
    w.cell(1)->setText(QStringLiteral("0"));
    QTest::mouseClick(w.find<PictureButton>("botao(0)"), Qt::LeftButton);
    // With every quantity 0 the check empties the share labels rather than leaving 25 and 75 from
    // before.
    QCOMPARE(w.percent(0)->text(), QString());
    QCOMPARE(w.percent(1)->text(), QString());
    QTest::mouseClick(hand, Qt::LeftButton);
    QCOMPARE(activations, 0);
    QVERIFY(w.window->isVisible());
    QCOMPARE(w.panel(),
             QStringLiteral("Erro: Todas as quantidades são 0 - não há distribuição para usar"));

    // "limpa" and quantities typed without "Verifica dados": the check runs first and
    // refuses for the missing name.
    QTest::mouseClick(w.find<PictureButton>("botao(1)"), Qt::LeftButton);
    QTest::keyClicks(w.cell(0), "1");
    QTest::keyClicks(w.cell(1), "3");
    QTest::mouseClick(hand, Qt::LeftButton);
    QCOMPARE(activations, 0);
    QCOMPARE(w.panel(), QStringLiteral("Erro: Especifique um tipo de delito"));
    QVERIFY(isRed(w.find<QLineEdit>("Tipo")));
    QCOMPARE(w.percent(0)->text(), QString());

    // Named: checked, its shares computed, then handed over.
    QTest::keyClicks(w.find<QLineEdit>("Tipo"), QStringLiteral("B"));
    // With the name typed the check passes, the shares 1 of 4 and 3 of 4 are set, then the table
    // is handed over once and the window hides.
    QTest::mouseClick(hand, Qt::LeftButton);
    QCOMPARE(activations, 1);
    QCOMPARE(w.percent(0)->text(), QStringLiteral("25,00"));
    QCOMPARE(w.percent(1)->text(), QStringLiteral("75,00"));
    QVERIFY(!w.window->isVisible());
}

void tst_PatternEditor::hoverFrames()
{
    Window w("");
    QVERIFY(w.show());
    auto *button = w.find<PictureButton>("botao(1)");
    // Hover reaches the button through queued events, hence the waiting comparisons.
    QTest::mouseMove(button, button->rect().center());
    QTRY_COMPARE(button->borderStyle(), 1);
    QTest::mousePress(button, Qt::LeftButton);
    // While pressed the button shows appearance 0; on release it goes back to 1.
    QCOMPARE(button->appearance(), 0);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(button->appearance(), 1);
    auto *list = w.find<QListWidget>("List1");
    QTest::mouseMove(list->viewport(), list->viewport()->rect().center());
    // Moving onto the list takes the hover frame off the button again.
    QTRY_COMPARE(button->borderStyle(), 0);
}

// Builds the QApplication the widgets need and runs every private slot with its data rows.
QTEST_MAIN(tst_PatternEditor)
#include "tst_patterneditor.moc"
