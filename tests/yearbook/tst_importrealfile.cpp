// The publisher's 2025 spreadsheet imported into the shipped data files: the preview's lines
// for the figures the press quoted, the files after the update, and after its undo.
#include "data/textcodec.h"
#include "yearbook/importapply.h"
#include "yearbook/importplan.h"
#include "yearbook/yearbookreader.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSpreadsheet = QStringLiteral(QUORVEL_ASSETS "/yearbook/anuario-2025-dados.xlsx");
const QString kShipped = QStringLiteral(QUORVEL_ASSETS "/data");

QStringList linesOf(const QByteArray &bytes)
{
    return decodeText(bytes).text.split(QStringLiteral("\r\n"));
}

} // namespace

class TestImportRealFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void previewNamesThePublishedFigures_data();
    void previewNamesThePublishedFigures();
    void updatesAndUndoesTheShippedFiles();

private:
    YearbookEdition m_edition;
    DataFilesState m_shipped;
};

void TestImportRealFile::initTestCase()
{
    const YearbookReading reading = readYearbook(kSpreadsheet);
    QVERIFY2(reading.edition, qPrintable(reading.error));
    m_edition = *reading.edition;
    const DataFilesReading files = readDataFiles(kShipped);
    QVERIFY(files.error.isEmpty());
    m_shipped = files.files;
}

void TestImportRealFile::previewNamesThePublishedFigures_data()
{
    QTest::addColumn<QString>("line");
    // The 2024 figures the yearbook's press release gave, already in the shipped files.
    QTest::newRow("Bahia's MVI") << "  Bahia: 6.036 (2024), igual";
    QTest::newRow("feminicides") << "  Feminicídios no Brasil: 1.492 (2024), igual";
    QTest::newRow("rapes") << "  Estupros no Brasil: 87.545 (2024), igual";
    QTest::newRow("police") << "  Mortes por intervenção policial no Brasil: 6.243 (2024), igual";
    // The national phone totals of the hourly panel.
    QTest::newRow("phones robbed") << "  Roubos de celulares no Brasil: nova, 374.688 (2024)";
    QTest::newRow("phones stolen") << "  Furtos de celulares no Brasil: nova, 476.116 (2024)";
    QTest::newRow("capitals") << "Mortes violentas intencionais nas capitais — 27 entradas: 27 "
                                 "mudam, 27 novas";
    QTest::newRow("the state government's line stays")
        << "  Estupros no estado de São Paulo: 12.615 (2022), não está no arquivo do Anuário; "
           "mantém o que tinha";
    QTest::newRow("robberies' pattern")
        << "  Roubos de celulares por hora — Brasil, 2024 (Anuário 2025): novo";
    QTest::newRow("thefts' pattern")
        << "  Furtos de celulares por hora — Brasil, 2024 (Anuário 2025): novo";
}

void TestImportRealFile::previewNamesThePublishedFigures()
{
    QFETCH(QString, line);
    const QString preview = previewText(planImport(m_edition, m_shipped));
    QVERIFY2(preview.split(u'\n').contains(line), qPrintable(line));
}

void TestImportRealFile::updatesAndUndoesTheShippedFiles()
{
    QTemporaryDir folder;
    for (auto it = m_shipped.cbegin(); it != m_shipped.cend(); ++it)
        QVERIFY(writeBytes(folder.filePath(it.key()), it.value()));
    const ImportPlan plan = planImport(m_edition, m_shipped);
    QCOMPARE(applyImport(plan, folder.path()), QString());

    const QStringList states = linesOf(readBytes(folder.filePath("Quorvelhomicidios.txt")));
    QVERIFY(states.contains("\"Bahia\",\"503\"")); // 6036 / 12
    const QStringList crimes = linesOf(readBytes(folder.filePath("QuorvelParametros.txt")));
    QCOMPARE(crimes.value(0), "\"Homicidios em São Paulo\",\"937\"");
    QVERIFY(crimes.contains("\"Roubos de celulares no Brasil\",\"31224\""));    // 374688 / 12
    QVERIFY(crimes.contains("\"Furtos de celulares no Brasil\",\"39676,33\"")); // 476116 / 12
    QVERIFY(crimes.contains("\"Feminicídios no Brasil\",\"124,33\""));          // 1492 / 12
    const QStringList sources = linesOf(readBytes(folder.filePath("QuorvelFontes.txt")));
    for (const QString &kept : linesOf(m_shipped.value("QuorvelFontes.txt"))) {
        if (kept.contains("SSP-SP") || kept.contains("Linha de exemplo"))
            QVERIFY2(sources.contains(kept), qPrintable(kept));
    }
    // The example patterns stay first, as they were; the two published ones follow. Each
    // stores the counts of twelve pairs of hours, which add up to the year's national total
    // within the rounding of each pair.
    const QByteArray shippedPatterns = m_shipped.value("QuorvelDistribuicao.txt");
    const QByteArray patterns = readBytes(folder.filePath("QuorvelDistribuicao.txt"));
    QVERIFY(patterns.startsWith(shippedPatterns));
    const QStringList added = linesOf(patterns.mid(shippedPatterns.size()));
    QCOMPARE(added.size(), 3); // two lines and the end
    for (const auto &[line, total] : {std::pair{added[0], 476116}, std::pair{added[1], 374688}}) {
        QStringList items = line.split(QStringLiteral("\",\""));
        QCOMPARE(items.size(), 13);
        items.removeFirst();
        qint64 sum = 0;
        for (QString item : items)
            sum += item.remove(u'"').toLongLong();
        QVERIFY2(std::abs(sum - total) <= 6, qPrintable(line));
    }
    QVERIFY(QFile::exists(folder.filePath("QuorvelHistorico.txt")));

    // The update is whole: planned again over its own files it changes nothing.
    QCOMPARE(planImport(m_edition, readDataFiles(folder.path()).files).changedFiles(),
             QStringList());

    QCOMPARE(undoLastImport(folder.path()), QString());
    QCOMPARE(readDataFiles(folder.path()).files, m_shipped);
    // The shipped history is back as it was, byte for byte.
    QCOMPARE(readBytes(folder.filePath("QuorvelHistorico.txt")),
             readBytes(QDir(kShipped).filePath("QuorvelHistorico.txt")));
}

QTEST_GUILESS_MAIN(TestImportRealFile)
#include "tst_importrealfile.moc"
