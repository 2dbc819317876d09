/*
 * Turns a yearbook file, .xlsx or CSV, into a YearbookEdition of the known tables and the phones
 * panel, or into a Portuguese failure that names the file. readYearbook chooses the route by size,
 * signature and extension. readWorkbook reads the workbook, relationships, shared strings and each
 * sheet from the ZIP. readCsv reads a single table. Both hand their sheets to an EditionBuilder,
 * which keeps the first sheet of each kind and requires the publisher to be mentioned. Its build
 * reads the tables before the panel, because the panel takes the tables' newest year.
 */
#include "yearbook/yearbookreader.h"

#include "yearbook/csvtable.h"
#include "yearbook/hourlypanel.h"
#include "yearbook/spreadsheetxml.h"
#include "yearbook/tablelayout.h"
#include "yearbook/yearbooktables.h"
#include "yearbook/yearbooktext.h"
#include "yearbook/zipentries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>

namespace {

using namespace Qt::StringLiterals;

// The publisher's file is under 2 MB; a file many times that is no yearbook.
constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
// The label, title and coverage stand in the first rows of a sheet.
constexpr int headingRows = 6;

// Only the file's name appears in the message, not its directory.
YearbookReading failure(const QString &fileName, const QString &what)
{
    const QString name = QFileInfo(fileName).fileName();
    return {std::nullopt, u"Não foi possível ler “%1”: %2."_s.arg(name, what)};
}

bool mentionsPublisher(const QString &text)
{
    // A raw substring test runs first, so comparable() runs only on texts that might match.
    if (!text.contains(u"rasileiro de Seguran"_s, Qt::CaseInsensitive))
        return false;
    const QString words = comparable(text);
    return words.contains(u"forum brasileiro de seguranca publica") ||
           words.contains(u"anuario brasileiro de seguranca publica");
}

bool gridMentionsPublisher(const SheetGrid &grid)
{
    for (const SheetGrid::Row &row : grid.rows()) {
        for (const SheetCell &cell : row.cells) {
            // Numeric cells are skipped.
            if (!cell.number && mentionsPublisher(cell.text))
                return true;
        }
    }
    return false;
}

// A table or the panel found in the file, read in full.
struct FoundSheet
{
    QString sheetName;
    SheetGrid grid;
    TableLayout layout;
};

// What the tables and the panel found give, as one edition.
class EditionBuilder
{
public:
    explicit EditionBuilder(QString fileName) : m_fileName(std::move(fileName)) {}

    // Sheets come one at a time; the first of each kind counts.
    bool wants(const TableHeading &heading) const
    {
        // A later sheet of a kind already taken is not wanted, so it is never read in full.
        if (isPhonesPanel(heading))
            return !m_panel;
        const auto kind = tableKindOf(heading);
        return kind && !m_tables.count(*kind);
    }
    void add(FoundSheet sheet)
    {
        // add classifies the sheet again, and a sheet with no known kind that is not the panel is
        // dropped.
        if (isPhonesPanel(sheet.layout.heading))
            m_panel = std::move(sheet);
        else if (const auto kind = tableKindOf(sheet.layout.heading))
            m_tables.emplace(*kind, std::move(sheet));
    }
    void setPublisherMentioned() { m_publisherMentioned = true; }

    YearbookReading build()
    {
        YearbookEdition edition;
        // Tables are read in map order, adding their figures and notes to one edition. The first
        // error fails the whole reading.
        for (auto &[kind, sheet] : m_tables) {
            if (gridMentionsPublisher(sheet.grid))
                m_publisherMentioned = true;
            const QString error =
                readTable(kind, sheet.grid, sheet.layout, edition.figures, edition.notes);
            if (!error.isEmpty())
                return failure(m_fileName, error);
        }
        if (m_panel && gridMentionsPublisher(m_panel->grid))
            m_publisherMentioned = true;
        // The mention may come from shared strings, a CSV's cells or any kept grid, so it is
        // checked only after all of them have been scanned.
        if (!m_publisherMentioned)
            return failure(m_fileName,
                           u"a planilha não é do Anuário Brasileiro de Segurança Pública (não "
                           u"menciona o Fórum Brasileiro de Segurança Pública como fonte)"_s);
        if (m_tables.empty() && !m_panel)
            return failure(m_fileName,
                           u"o arquivo não traz nenhuma das tabelas do Anuário que o programa "
                           u"conhece (mortes violentas intencionais, feminicídios, estupros, "
                           u"mortes por intervenção policial, roubo e furto de celulares)"_s);
        // newestYear is the largest of the last years in each figure's list.
        for (const PublishedFigure &figure : edition.figures) {
            if (!figure.years.isEmpty())
                edition.newestYear = std::max(edition.newestYear, figure.years.last().year);
        }
        if (m_panel) {
            const QString error =
                readHourlyPanel(m_panel->grid, m_panel->layout.heading,
                                edition.newestYear > 0 ? edition.newestYear : panelYear(),
                                edition.hourly, edition.notes);
            if (!error.isEmpty())
                return failure(m_fileName, error);
        }
        if (edition.newestYear == 0 && !edition.hourly.isEmpty())
            edition.newestYear = edition.hourly.first().year;
        // The edition is the year after the newest data: data through 2024 gives edition 2025.
        // Without any year it is 0.
        edition.edition = edition.newestYear > 0 ? edition.newestYear + 1 : 0;
        edition.publication =
            u"Anuário Brasileiro de Segurança Pública %1 (FBSP)"_s.arg(edition.edition);
        noteOlderTables(edition);
        noteMissingTables(edition);
        return {edition, {}};
    }

private:
    // The panel alone (its CSV): the newest year of its yearly totals.
    int panelYear() const
    {
        int newest = 0;
        for (int position = 0; position < m_panel->grid.rowCount(); ++position) {
            // Scans column 0 of every panel row and keeps the largest year found there.
            if (const auto year = headerYear(m_panel->grid.text(position, 0)))
                newest = std::max(newest, *year);
        }
        return newest;
    }

    void noteOlderTables(YearbookEdition &edition) const
    {
        QStringList older;
        for (const PublishedFigure &figure : edition.figures) {
            // Each table is listed once, however many of its figures end early.
            if (!figure.years.isEmpty() && figure.years.last().year < edition.newestYear &&
                !older.contains(figure.table))
                older.append(figure.table);
        }
        for (const QString &table : older)
            edition.notes.append(
                u"A tabela %1 não traz %2: vale o ano mais novo que ela tem."_s.arg(table).arg(
                    edition.newestYear));
    }

    void noteMissingTables(YearbookEdition &edition) const
    {
        for (const KnownTable &known : knownTables()) {
            if (!m_tables.count(known.kind))
                edition.notes.append(u"O arquivo não traz a tabela “%1”."_s.arg(known.description));
        }
        if (!m_panel)
            edition.notes.append(
                u"O arquivo não traz o painel “Roubo e furto de celulares” com a distribuição "
                u"por hora."_s);
    }

    QString m_fileName;
    std::map<TableKind, FoundSheet> m_tables; // in TableKind's order: the series after MVI
    std::optional<FoundSheet> m_panel;
    bool m_publisherMentioned = false;
};

QString partPath(const QString &target)
{
    // An absolute target is taken from the ZIP root without its slash, while a relative one is
    // taken under xl/. For example, "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml".
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(u"xl/"_s + target);
}

YearbookReading readWorkbook(const QByteArray &bytes, const QString &fileName)
{
    ZipEntries zip(bytes);
    if (!zip.isOpen())
        return failure(fileName, u"parece uma planilha .xlsx, mas o arquivo está incompleto "
                                 u"ou danificado (o índice do ZIP não foi encontrado)"_s);
    // Failures inside a part name that part in the message.
    const auto partFailure = [&](const QString &part, const QString &what) {
        return failure(fileName, u"a parte “%1” %2"_s.arg(part, what));
    };
    const QString workbookPath = u"xl/workbook.xml"_s;
    if (!zip.contains(workbookPath))
        return failure(fileName, u"é um arquivo ZIP, mas não uma planilha .xlsx (falta a "
                                 u"parte “xl/workbook.xml”)"_s);
    const auto workbook = zip.read(workbookPath);
    if (!workbook)
        return failure(fileName, zip.error());
    QList<WorkbookSheet> sheets;
    if (const QString error = readWorkbookSheets(*workbook, sheets); !error.isEmpty())
        return partFailure(workbookPath, error);
    const QString relsPath = u"xl/_rels/workbook.xml.rels"_s;
    const auto rels = zip.read(relsPath);
    if (!rels)
        return failure(fileName, zip.error());
    QHash<QString, QString> targets;
    if (const QString error = readRelationships(*rels, targets); !error.isEmpty())
        return partFailure(relsPath, error);

    EditionBuilder builder(fileName);
    QStringList shared;
    const QString sharedPath = u"xl/sharedStrings.xml"_s;
    // Shared strings are optional. Without them, cells of type "s" get empty text.
    if (zip.contains(sharedPath)) {
        const auto strings = zip.read(sharedPath);
        if (!strings)
            return failure(fileName, zip.error());
        if (const QString error = readSharedStrings(*strings, shared); !error.isEmpty())
            return partFailure(sharedPath, error);
        for (const QString &text : std::as_const(shared)) {
            if (mentionsPublisher(text)) {
                builder.setPublisherMentioned();
                break;
            }
        }
    }

    // Each sheet's first rows tell what it is; only the tables wanted are read in full.
    for (const WorkbookSheet &sheet : std::as_const(sheets)) {
        const QString path = partPath(targets.value(sheet.relationshipId));
        if (!zip.contains(path))
            continue;
        const auto xml = zip.read(path);
        if (!xml)
            return failure(fileName, zip.error());
        SheetGrid top;
        // The first pass reads rows up to sheet row 6, enough for tableHeading. The same bytes are
        // parsed again in full only for a sheet the builder wants.
        if (const QString error = readSheet(*xml, shared, headingRows, top); !error.isEmpty())
            return failure(fileName, u"a planilha “%1” %2"_s.arg(sheet.name, error));
        const auto heading = tableHeading(top);
        if (!heading || !builder.wants(*heading))
            continue;
        FoundSheet found;
        found.sheetName = sheet.name;
        if (const QString error = readSheet(*xml, shared, 0, found.grid); !error.isEmpty())
            return failure(fileName, u"a planilha “%1” %2"_s.arg(sheet.name, error));
        // In an .xlsx, fillMerged has already copied the merged texts, so spreading is off.
        const auto layout = tableLayout(found.grid, false);
        if (!layout)
            continue;
        found.layout = *layout;
        builder.add(std::move(found));
    }
    return builder.build();
}

YearbookReading readCsv(const QByteArray &bytes, const QString &fileName)
{
    FoundSheet found;
    found.sheetName = QFileInfo(fileName).fileName();
    if (const QString error = readCsvTable(bytes, found.grid); !error.isEmpty())
        return failure(fileName, u"a tabela %1"_s.arg(error));
    EditionBuilder builder(fileName);
    // A CSV whose table is not wanted can still supply the publisher's mention.
    if (const auto layout = tableLayout(found.grid, true)) {
        found.layout = *layout;
        if (builder.wants(layout->heading))
            builder.add(std::move(found));
        else if (gridMentionsPublisher(found.grid))
            builder.setPublisherMentioned();
    } else if (gridMentionsPublisher(found.grid)) {
        builder.setPublisherMentioned();
    }
    return builder.build();
}

bool looksLikeText(const QByteArray &bytes)
{
    // Text means no NUL byte in the first 4096 bytes.
    return !bytes.left(4096).contains('\0');
}

} // namespace

YearbookReading readYearbook(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(path, u"o arquivo não pôde ser aberto (%1)"_s.arg(file.errorString()));
    // The size is checked before the file is read into memory.
    if (file.size() > maxFileBytes)
        return failure(path, u"o arquivo tem mais de %1 MB; a planilha do Anuário tem poucos "
                             u"megabytes"_s.arg(maxFileBytes / (1024 * 1024)));
    return readYearbook(file.readAll(), path);
}

YearbookReading readYearbook(const QByteArray &bytes, const QString &fileName)
{
    if (bytes.size() > maxFileBytes)
        return failure(fileName, u"o arquivo tem mais de %1 MB; a planilha do Anuário tem "
                                 u"poucos megabytes"_s.arg(maxFileBytes / (1024 * 1024)));
    if (bytes.isEmpty())
        return failure(fileName, u"o arquivo está vazio"_s);
    // A ZIP local header or an empty archive's end record routes to the .xlsx reader. The next
    // signature is the old .xls format.
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06"))
        return readWorkbook(bytes, fileName);
    if (bytes.startsWith("\xD0\xCF\x11\xE0"))
        return failure(fileName, u"é uma planilha no formato antigo .xls; abra-a e salve-a "
                                 u"como .xlsx"_s);
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // A .xlsx or .xlsm name without a ZIP signature is refused rather than read as CSV.
    if (suffix == u"xlsx" || suffix == u"xlsm" || !looksLikeText(bytes))
        return failure(fileName, u"não é uma planilha .xlsx nem uma tabela CSV (o conteúdo "
                                 u"não é um arquivo ZIP)"_s);
    return readCsv(bytes, fileName);
}
