/*
 * Presents the import plan for a yearbook file and lets the user apply it to a data folder or undo
 * the last update there. Choosing a file reads it through the given reader, reads the data folder,
 * and builds m_plan. showPlan rebuilds the preview tree from that plan, and refreshButtons enables
 * the two actions from the plan and from the folder's undo state. A successful update or undo
 * drops the plan, which described the files as they were, and emits dataFilesChanged. Failures are
 * told in the summary or status line, and a failed update or undo leaves the plan and buttons for
 * another try.
 */
#include "windows/yearbookimport/yearbookimportdialog.h"

#include "yearbook/entrynaming.h"
#include "yearbook/importapply.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Formats one figure for the "Agora" and "Depois" columns with Brazilian digit grouping.
QString figureText(const FigureAndYear &figure)
{
    // An entry with no yearly figure shows a dash.
    if (!figure.yearly)
        return QStringLiteral("—");
    const QString number = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(*figure.yearly);
    // For example, 6036 with a year text becomes "6.036 (year)"; with no year text it is just
    // "6.036".
    return figure.year.isEmpty() ? number : QStringLiteral("%1 (%2)").arg(number, figure.year);
}

QString changeText(const PlannedEntry &entry)
{
    // New, renewed and unchanged entries get a fixed word; each kept kind shows the reason the
    // plan gave for keeping it.
    switch (entry.change) {
    case EntryChange::Added:
        return QStringLiteral("nova");
    case EntryChange::Renewed:
        return QStringLiteral("muda");
    case EntryChange::Unchanged:
        return QStringLiteral("igual");
    case EntryChange::KeptEdited:
    case EntryChange::KeptNoFigure:
    case EntryChange::KeptNotInFile:
        return entry.reason;
    }
    // Only a value outside the listed changes reaches this line, and it leaves the column empty.
    return QString();
}

QString countsText(const IndicatorPlan &indicator)
{
    // The changing count always shows, even at zero; added and kept counts appear only when not
    // zero. For 5 changing, 2 added and 1 kept this gives "5 mudam, 2 novas, 1 mantidas".
    QString text = QStringLiteral("%1 mudam").arg(indicator.changing());
    if (const int added = indicator.count(EntryChange::Added))
        text += QStringLiteral(", %1 novas").arg(added);
    const int kept = indicator.count(EntryChange::KeptEdited) +
                     indicator.count(EntryChange::KeptNoFigure) +
                     indicator.count(EntryChange::KeptNotInFile);
    if (kept)
        text += QStringLiteral(", %1 mantidas").arg(kept);
    return text;
}

} // namespace

YearbookImportDialog::YearbookImportDialog(const QString &dataDirectory, Reader reader,
                                           FileChooser chooseFile, QWidget *parent)
    : QDialog(parent), m_dataDirectory(dataDirectory), m_reader(std::move(reader)),
      m_chooseFile(std::move(chooseFile))
{
    setObjectName(QStringLiteral("yearbookImportDialog"));
    setWindowTitle(QStringLiteral("Atualizar dados com o Anuário"));

    m_fileButton = new QPushButton(QStringLiteral("Escolher o arquivo do Anuário…"), this);
    m_fileButton->setObjectName(QStringLiteral("yearbookFileButton"));
    m_fileLabel = new QLabel(QStringLiteral("Nenhum arquivo escolhido."), this);
    m_fileLabel->setObjectName(QStringLiteral("yearbookFileLabel"));
    m_fileLabel->setWordWrap(true);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("yearbookSummary"));
    m_summary->setWordWrap(true);

    m_preview = new QTreeWidget(this);
    m_preview->setObjectName(QStringLiteral("yearbookPreview"));
    // The columns are the entry, its figure now, its figure after, and its state; group rows use
    // the last column for their counts.
    m_preview->setColumnCount(4);
    m_preview->setHeaderLabels({QStringLiteral("Entrada"), QStringLiteral("Agora"),
                                QStringLiteral("Depois"), QStringLiteral("Situação")});
    m_preview->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_preview->setAccessibleName(QStringLiteral("Prévia da atualização"));

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("yearbookStatus"));
    m_status->setWordWrap(true);

    m_updateButton = new QPushButton(QStringLiteral("Atualizar"), this);
    m_updateButton->setObjectName(QStringLiteral("yearbookUpdateButton"));
    m_undoButton = new QPushButton(QStringLiteral("Desfazer a última atualização"), this);
    m_undoButton->setObjectName(QStringLiteral("yearbookUndoButton"));
    auto *closeButton = new QPushButton(QStringLiteral("Fechar"), this);
    closeButton->setObjectName(QStringLiteral("yearbookCloseButton"));

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileButton);
    fileRow->addWidget(m_fileLabel, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_undoButton);
    buttons->addStretch(1);
    buttons->addWidget(m_updateButton);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(m_summary);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    resize(760, 520);

    connect(m_fileButton, &QPushButton::clicked, this, &YearbookImportDialog::chooseFile);
    connect(m_updateButton, &QPushButton::clicked, this, &YearbookImportDialog::update);
    connect(m_undoButton, &QPushButton::clicked, this, &YearbookImportDialog::undo);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // With no plan yet, Update starts disabled, and Undo follows what the data folder allows.
    refreshButtons();
}

QString YearbookImportDialog::chooseYearbookFile(QWidget *parent)
{
    // Callers that want the native dialog pass this as the FileChooser; it returns an empty path
    // when cancelled.
    return QFileDialog::getOpenFileName(
        parent, QStringLiteral("Arquivo do Anuário"), QString(),
        QStringLiteral("Planilha do Anuário (*.xlsx *.csv);;Todos os arquivos (*)"));
}

void YearbookImportDialog::chooseFile()
{
    // An unset chooser behaves as a cancel.
    const QString path = m_chooseFile ? m_chooseFile(this) : QString();
    if (!path.isEmpty())
        showFile(path);
}

void YearbookImportDialog::showFile(const QString &path)
{
    m_fileLabel->setText(QFileInfo(path).fileName());
    m_status->clear();
    // The plan and status are cleared first, so a file that fails to read leaves no earlier
    // preview and no enabled Update.
    m_plan.reset();
    const YearbookReading reading = m_reader(path);
    if (!reading.edition) {
        // A reader that fails without saying why gets a generic message.
        m_summary->setText(reading.error.isEmpty()
                               ? QStringLiteral("O arquivo não tem as tabelas do Anuário.")
                               : reading.error);
        // This runs even on failure, so the old tree is emptied and the buttons follow the empty
        // plan.
        showPlan();
        return;
    }
    // The data files are read again for each file shown, so the plan compares against what is on
    // disk now.
    const DataFilesReading files = readDataFiles(m_dataDirectory);
    if (!files.error.isEmpty()) {
        m_summary->setText(QStringLiteral("Não foi possível ler os arquivos de dados: ") +
                           files.error + u'.');
        showPlan();
        return;
    }
    // The summary reads as the publication, the newest year, and how many entries change.
    m_plan = planImport(*reading.edition, files.files);
    m_summary->setText(QStringLiteral("%1, números de %2: %3 entradas mudam.")
                           .arg(m_plan->publication)
                           .arg(m_plan->newestYear)
                           .arg(m_plan->changing()));
    showPlan();
}

void YearbookImportDialog::showPlan()
{
    // The tree is rebuilt from scratch on each call; with no plan it stays empty.
    m_preview->clear();
    if (m_plan) {
        for (const IndicatorPlan &indicator : m_plan->indicators) {
            auto *group = new QTreeWidgetItem(
                m_preview,
                {yearbooknames::indicatorHeading(indicator.indicator, indicator.capitals),
                 QString(), QString(), countsText(indicator)});
            for (const PlannedEntry &entry : indicator.entries)
                new QTreeWidgetItem(group, {entry.name, figureText(entry.before),
                                            figureText(entry.after), changeText(entry)});
            // A group opens only when something in it changes, so unchanged indicators stay
            // folded.
            group->setExpanded(indicator.changing() > 0);
        }
        for (const PlannedPattern &pattern : m_plan->patterns) {
            // Patterns show three states: added, unchanged, and any other change as kept because
            // it was edited by hand.
            const QString state = pattern.change == EntryChange::Added
                                      ? QStringLiteral("novo padrão por hora")
                                  : pattern.change == EntryChange::Unchanged
                                      ? QStringLiteral("igual")
                                      : QStringLiteral("mantido: mudado à mão");
            new QTreeWidgetItem(m_preview, {pattern.name, QString(), QString(), state});
        }
        // Notes fill only the first column.
        for (const QString &note : m_plan->notes)
            new QTreeWidgetItem(m_preview, {note});
    }
    refreshButtons();
}

void YearbookImportDialog::refreshButtons()
{
    // Update needs a plan that would write at least one file; a plan that changes nothing leaves
    // it disabled.
    m_updateButton->setEnabled(m_plan && !m_plan->changedFiles().isEmpty());
    // Undo is asked of the data folder each time, so it follows updates made by this dialog.
    m_undoButton->setEnabled(canUndoImport(m_dataDirectory));
}

void YearbookImportDialog::update()
{
    if (!m_plan)
        return;
    // applyImport returns an empty string on success, otherwise the reason nothing was written.
    const QString reason = applyImport(*m_plan, m_dataDirectory);
    if (!reason.isEmpty()) {
        m_status->setText(QStringLiteral("Nada foi atualizado: ") + reason + u'.');
        // On failure the plan stays, so Update can be tried again.
        refreshButtons();
        return;
    }
    // The changed files are listed before the plan is cleared, since the list comes from the plan.
    m_status->setText(
        QStringLiteral("Atualizado: %1.").arg(m_plan->changedFiles().join(QStringLiteral(", "))));
    // The applied plan no longer describes the files on disk, so it is dropped rather than offered
    // again.
    m_plan.reset();
    showPlan();
    emit dataFilesChanged();
}

void YearbookImportDialog::undo()
{
    // undoLastImport returns an empty string on success, otherwise the reason nothing was undone.
    const QString reason = undoLastImport(m_dataDirectory);
    if (!reason.isEmpty()) {
        m_status->setText(QStringLiteral("Nada foi desfeito: ") + reason + u'.');
    } else {
        m_status->setText(QStringLiteral("Os arquivos voltaram a ser como eram antes da última "
                                         "atualização."));
        // After an undo the shown plan was made against other files, so it is dropped as well.
        m_plan.reset();
        showPlan();
        emit dataFilesChanged();
    }
    // This runs on both outcomes, so Undo shows whether a further undo is possible.
    refreshButtons();
}
