#include "windows/mainwindow/incidencelistpanel.h"

#include "data/entrygroups.h"
#include "data/searchtext.h"
#include "data/sourceline.h"
#include "display/desktopservices.h"
#include "windows/entrylist/groupedentrylist.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStandardItemModel>

IncidenceListPanel::IncidenceListPanel(QFrame *panel, QListView *crimes, QLineEdit *crimeSearch,
                                       QComboBox *states, DesktopServices &desktop,
                                       DataCatalog &catalog, QWidget *window)
    : QObject(window), m_panel(panel), m_crimeSearch(crimeSearch),
      m_crimeGroups(new GroupedEntryList(crimes, crimeSearch, this)), m_states(states),
      m_desktop(desktop), m_catalog(catalog), m_window(window)
{
    connect(m_crimeGroups, &GroupedEntryList::entryChosen, this, [this](int entry) {
        emit entryChosen({entry, CurrentChoice::List::Crimes});
    });
    connect(m_states, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Emptying the box, or a search that hides the state shown, is no choice.
        if (index >= 0)
            emit entryChosen({index, CurrentChoice::List::States});
    });
    // The one search field finds states too.
    connect(m_crimeSearch, &QLineEdit::textChanged, this, &IncidenceListPanel::filterStates);
}

void IncidenceListPanel::focusSearch()
{
    m_crimeSearch->setFocus(Qt::ShortcutFocusReason);
    m_crimeSearch->selectAll();
}

void IncidenceListPanel::filterStates(const QString &query)
{
    // The box keeps every state at its index in the file (the index is the choice); those the
    // search does not find are neither shown in its list nor reached with the arrow keys.
    auto *model = qobject_cast<QStandardItemModel *>(m_states->model());
    auto *popup = qobject_cast<QListView *>(m_states->view());
    const QStringList words = searchWords(query);
    for (int row = 0; row < m_states->count() && row < m_List3b.count(); ++row) {
        const bool found = containsEveryWord(foldForSearch(m_List3b.items.at(row)), words);
        if (QStandardItem *item = model ? model->item(row) : nullptr)
            item->setEnabled(found);
        if (popup)
            popup->setRowHidden(row, !found);
    }
}

QString IncidenceListPanel::crimesFileName()
{
    return QStringLiteral("QuorvelParametros.txt");
}

QString IncidenceListPanel::statesFileName()
{
    return QStringLiteral("Quorvelhomicidios.txt");
}

void IncidenceListPanel::clear()
{
    // The crimes' list is replaced as a whole by the next fill, or kept when its file is
    // unchanged.
    m_List2.clear();
    m_List3.clear();
    {
        // Emptying the combo box is not a choice of a state.
        const QSignalBlocker blocker(m_states);
        m_states->clear();
    }
    m_List2b.clear();
    m_List3b.clear();
}

QString IncidenceListPanel::read()
{
    m_catalog.refresh();
    clear();
    QString failedFile;
    const IncidenceReading &crimes = m_catalog.parametros;
    m_crimeGroups->fill(crimes, groupByIndicator(crimes.names, m_catalog.sources));
    m_List2.items = crimes.quantities;
    m_List3.items = crimes.names;
    if (crimes.failed()) {
        failedFile = crimesFileName();
    } else {
        m_panel->show();
        m_panel->raise();
        const IncidenceReading &states = m_catalog.homicidios;
        {
            const QSignalBlocker blocker(m_states);
            m_states->addItems(states.listTexts());
            m_states->setCurrentIndex(-1);
        }
        m_List2b.items = states.quantities;
        m_List3b.items = states.names;
        if (states.failed())
            failedFile = statesFileName();
    }
    filterStates(m_crimeSearch->text());
    showSources();
    return failedFile;
}

void IncidenceListPanel::showSources()
{
    // Asked for when a tooltip shows, not for each of a long list's entries at once.
    m_crimeGroups->setToolTips([this](int entry) {
        const auto source = m_catalog.sources.find(m_List3.items.value(entry));
        return source ? sourceDetails(*source) : QString();
    });
    for (int row = 0; row < m_states->count() && row < m_List3b.count(); ++row) {
        if (const auto source = m_catalog.sources.find(m_List3b.items.at(row)))
            m_states->setItemData(row, sourceDetails(*source), Qt::ToolTipRole);
    }
}

void IncidenceListPanel::reportFailure(const QString &fileName) const
{
    m_desktop.showModalMessage(m_window, QStringLiteral("Quorvel Counter"),
                               incidenceFileErrorText(fileName),
                               DesktopServices::MessageIcon::Information);
}

bool IncidenceListPanel::makeCurrent(const Row &row)
{
    const bool states = row.list == CurrentChoice::List::States;
    ParallelList &quantities = states ? m_List2b : m_List2;
    ParallelList &names = states ? m_List3b : m_List3;
    if (row.row < 0 || row.row >= quantities.count())
        return false;
    quantities.setCurrentRow(row.row);
    names.setCurrentRow(row.row);
    return true;
}

std::optional<IncidenceListPanel::Row> IncidenceListPanel::select(const QString &name)
{
    if (const qsizetype row = m_List3.items.indexOf(name); row >= 0) {
        m_crimeGroups->setCurrentEntry(int(row));
        return Row{int(row), CurrentChoice::List::Crimes};
    }
    if (const qsizetype row = m_List3b.items.indexOf(name); row >= 0) {
        const QSignalBlocker blocker(m_states);
        m_states->setCurrentIndex(int(row));
        return Row{int(row), CurrentChoice::List::States};
    }
    return std::nullopt;
}
