#pragma once

#include "core/currentchoice.h"
#include "distribution/datacatalog.h"
#include "windows/mainwindow/parallellist.h"

#include <QObject>

#include <optional>
#include <utility>

class DesktopServices;
class QComboBox;
class GroupedEntryList;
class QFrame;
class QLineEdit;
class QListView;
class QWidget;

// The main window's incidence list panel: reads the crimes' file into List1 and the states'
// file into Homicidios, each entry with its source as a tooltip, reports a file it could not
// read, and turns a row into the entry it stands for. List1 groups the crimes under what they
// count; its search field finds crimes in List1 and states in the box. A double click, Enter or
// Space on a crime, or a state picked in the box, choose that entry (entryChosen).
class IncidenceListPanel : public QObject
{
    Q_OBJECT

public:
    // An entry by its place in its file (List1's row when it shows no headings).
    struct Row
    {
        int row = -1;
        CurrentChoice::List list = CurrentChoice::List::None;
    };

    // catalog: the data files the lists show; window: where the file error report shows.
    IncidenceListPanel(QFrame *panel, QListView *crimes, QLineEdit *crimeSearch, QComboBox *states,
                       DesktopServices &desktop, DataCatalog &catalog, QWidget *window);

    // Fills both lists from the files (read again where they changed on disk) and shows the
    // panel; the name of the file that could not be read, or empty.
    QString read();
    // Puts the keyboard in the search field, its text selected so that typing replaces it.
    void focusSearch();
    // The message about a file that could not be read.
    void reportFailure(const QString &fileName) const;

    // Makes a row the current row of its list's quantities and names; false for a row outside
    // the list.
    bool makeCurrent(const Row &row);
    // The row of the entry of this exact name, crimes first (the first equal name wins), made
    // current in its list without choosing it; none when neither list has it.
    std::optional<Row> select(const QString &name);

    // Where each entry's figure comes from (QuorvelFontes.txt); empty without the file.
    const SourcesTable &sources() const { return m_catalog.sources; }
    // Quantity and name of each crime, and the name of each state.
    const ParallelList &crimeQuantities() const { return m_List2; }
    const ParallelList &crimeNames() const { return m_List3; }
    const ParallelList &stateNames() const { return m_List3b; }

    static QString crimesFileName();
    static QString statesFileName();

signals:
    void entryChosen(const IncidenceListPanel::Row &row);

private:
    void clear();
    void showSources();
    void filterStates(const QString &query);

    QFrame *m_panel;
    QLineEdit *m_crimeSearch;
    GroupedEntryList *m_crimeGroups;
    QComboBox *m_states;
    DesktopServices &m_desktop;
    DataCatalog &m_catalog;
    QWidget *m_window;

    // Quantities and names of the crimes (m_List2, m_List3) and of the states (…b).
    ParallelList m_List2;
    ParallelList m_List3;
    ParallelList m_List2b;
    ParallelList m_List3b;
};
