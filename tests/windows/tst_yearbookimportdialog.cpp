// "Atualizar dados com o Anuário…": the preview by indicator, the update and its undo.
#include "windows/yearbookimport/yearbookimportdialog.h"
#include "yearbook/importapply.h"

#include "testfiles.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Bahia at 500 a month, that is 6.000 a year, which is not the yearbook's 6036 / 12 = 503. The
// test later compares these exact bytes after the update.
const QByteArray kStates = "\"Bahia\",\"500\"\r\n";

YearbookReading yearbook(const QString &path)
{
    if (!path.endsWith(".xlsx"))
        return {std::nullopt, "o arquivo não é uma planilha (.xlsx) nem uma tabela (.csv)"};
    YearbookEdition edition;
    edition.edition = 2025;
    edition.newestYear = 2024;
    edition.publication = "Anuário Brasileiro de Segurança Pública 2025 (FBSP)";
    edition.figures = {
        {Indicator::ViolentDeaths, "Bahia", "Bahia", false, {{2024, 6036.0, 40.6}}, "01", {}},
        {Indicator::ViolentDeaths, "Salvador", "Bahia", true, {{2024, 1215.0, 49.8}}, "06", {}},
    };
    return {edition, QString()};
}

// Finds a child widget by object name. qFatal ends the run when the name is missing, so callers
// use the pointer without checking it.
template <typename T> T *control(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

} // namespace

class TestYearbookImportDialog : public QObject
{
    Q_OBJECT

private slots:
    void previewsUpdatesAndUndoes();
    void saysWhyAFileIsNoYearbook();
};

void TestYearbookImportDialog::previewsUpdatesAndUndoes()
{
    QTemporaryDir folder;
    QVERIFY(writeBytes(folder.filePath("Quorvelhomicidios.txt"), kStates));
    // The third argument chooses the file. Here it always returns the same .xlsx path, so clicking
    // the file button reads the two-figure edition with no file dialog shown.
    YearbookImportDialog dialog(folder.path(), &yearbook,
                                [](QWidget *) { return QStringLiteral("/tmp/anuario.xlsx"); });
    auto *update = control<QPushButton>(dialog, "yearbookUpdateButton");
    auto *undo = control<QPushButton>(dialog, "yearbookUndoButton");
    // Both buttons start disabled, because nothing has been read yet and no update has been made.
    QVERIFY(!update->isEnabled());
    QVERIFY(!undo->isEnabled());

    control<QPushButton>(dialog, "yearbookFileButton")->click();
    auto *preview = control<QTreeWidget>(dialog, "yearbookPreview");
    // Two groups are expected, the states and the capitals.
    QCOMPARE(preview->topLevelItemCount(), 2);
    // Bahia had no source line: the user's entry, kept; the capital is new.
    QCOMPARE(preview->topLevelItem(0)->text(0), "Mortes violentas intencionais nos estados");
    // Column 3 sums up the group: no entry changes and Bahia's line is kept.
    QCOMPARE(preview->topLevelItem(0)->text(3), "0 mudam, 1 mantidas");
    // 500 × 12 = 6.000, the yearly figure of the kept line, grouped with a dot.
    QCOMPARE(preview->topLevelItem(0)->child(0)->text(1), "6.000");
    QCOMPARE(preview->topLevelItem(1)->text(3), "1 mudam, 1 novas");
    const QTreeWidgetItem *salvador = preview->topLevelItem(1)->child(0);
    QCOMPARE(salvador->text(0), "Mortes violentas intencionais em Salvador");
    QCOMPARE(salvador->text(2), "1.215 (2024)");
    QCOMPARE(salvador->text(3), "nova");
    QVERIFY(update->isEnabled());

    // Counts dataFilesChanged emissions: one for the update and one for the undo.
    QSignalSpy changed(&dialog, &YearbookImportDialog::dataFilesChanged);
    update->click();
    QCOMPARE(changed.count(), 1);
    // 1215 / 12 = 101,25, written with a comma decimal into the crimes file.
    QVERIFY(readBytes(folder.filePath("QuorvelParametros.txt"))
                .contains("\"Mortes violentas intencionais em Salvador\",\"101,25\""));
    QCOMPARE(readBytes(folder.filePath("Quorvelhomicidios.txt")), kStates);
    QVERIFY(undo->isEnabled());
    // After an update, the same preview can't be applied again and only undo is offered.
    QVERIFY(!update->isEnabled());

    undo->click();
    QCOMPARE(changed.count(), 2);
    // Undo removes the files the update created, so only the states file that was there before is
    // left. entryList with QDir::Files lists no folders.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Quorvelhomicidios.txt"});
    QVERIFY(!undo->isEnabled());
}

void TestYearbookImportDialog::saysWhyAFileIsNoYearbook()
{
    QTemporaryDir folder;
    // No chooser is given, because showFile receives the path directly.
    YearbookImportDialog dialog(folder.path(), &yearbook, {});
    dialog.showFile("/tmp/relatorio.pdf");
    QCOMPARE(control<QLabel>(dialog, "yearbookSummary")->text(),
             "o arquivo não é uma planilha (.xlsx) nem uma tabela (.csv)");
    QCOMPARE(control<QTreeWidget>(dialog, "yearbookPreview")->topLevelItemCount(), 0);
    QVERIFY(!control<QPushButton>(dialog, "yearbookUpdateButton")->isEnabled());
    // A failed reading writes nothing into the data folder.
    QVERIFY(QDir(folder.path()).isEmpty());
}

QTEST_MAIN(TestYearbookImportDialog)
#include "tst_yearbookimportdialog.moc"
