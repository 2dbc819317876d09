#pragma once

#include "yearbook/importplan.h"
#include "yearbook/publishedfigures.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Atualizar dados com o Anuário…": the user chooses the yearbook's spreadsheet, sees by
// indicator what the update changes (each entry's figure and year now and after, the new
// ones, the ones kept), and updates the data folder or undoes the last update. A view over
// the import's plan: what it shows comes from the plan, what it writes goes through the
// import's own functions.
class YearbookImportDialog : public QDialog
{
    Q_OBJECT

public:
    using Reader = std::function<YearbookReading(const QString &path)>;
    using FileChooser = std::function<QString(QWidget *parent)>;

    // The reader and the file chooser are given, so that tests need neither a real
    // spreadsheet nor a native dialog.
    YearbookImportDialog(const QString &dataDirectory, Reader reader, FileChooser chooseFile,
                         QWidget *parent = nullptr);

    // Reads the file and shows its preview (or why it cannot be read).
    void showFile(const QString &path);

    // The standard chooser: the yearbook's spreadsheet or a table saved as CSV.
    static QString chooseYearbookFile(QWidget *parent);

signals:
    // The data files were updated or put back: the lists read them again.
    void dataFilesChanged();

private:
    void chooseFile();
    void update();
    void undo();
    void showPlan();
    void refreshButtons();

    QString m_dataDirectory;
    Reader m_reader;
    FileChooser m_chooseFile;
    std::optional<ImportPlan> m_plan;

    QPushButton *m_fileButton = nullptr;
    QLabel *m_fileLabel = nullptr;
    QLabel *m_summary = nullptr;
    QTreeWidget *m_preview = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_updateButton = nullptr;
    QPushButton *m_undoButton = nullptr;
};
