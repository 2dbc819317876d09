#include "windows/entrylist/groupedentrylist.h"

#include "windows/entrylist/groupedentrymodel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <QWidget>

namespace {

// Up to this many entries a search answers each key at once; a longer list searches when the
// typing pauses, so that the keys typed in a row are not each held up by a whole search.
constexpr int kInstantSearchEntries = 50'000;
constexpr int kTypingPauseMs = 250;

} // namespace

GroupedEntryList::GroupedEntryList(QListView *list, QLineEdit *search, QObject *parent)
    : QObject(parent), m_list(list), m_search(search), m_model(new GroupedEntryModel(this)),
      m_typingPause(new QTimer(this))
{
    m_model->setHeadingBrush(m_list->palette().windowText());
    m_list->setModel(m_model);
    // Every row one line high: the view lays out a million rows without measuring each one.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_search->setClearButtonEnabled(true);
    QWidget::setTabOrder(m_search, m_list);
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(kTypingPauseMs);
    connect(m_typingPause, &QTimer::timeout, this, [this] { filter(m_search->text()); });
    connect(m_search, &QLineEdit::textChanged, this, &GroupedEntryList::searchTyped);
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (const int entry = m_model->entryAt(index.row()); entry >= 0)
            emit entryChosen(entry);
    });
    m_list->installEventFilter(this);
}

void GroupedEntryList::fill(const IncidenceReading &reading, const QList<EntryGroup> &groups)
{
    m_typingPause->stop();
    // The same list shown again keeps its place and its current entry.
    if (m_model->holds(reading, groups)) {
        filter(m_search->text());
        return;
    }
    m_model->clear();
    m_model->filter(m_search->text()); // the search in force applies to the new rows
    m_model->fill(reading, groups);
    m_list->scrollToTop();
}

void GroupedEntryList::clear()
{
    m_model->clear();
}

void GroupedEntryList::setToolTips(std::function<QString(int)> toolTip)
{
    m_model->setToolTips(std::move(toolTip));
}

int GroupedEntryList::currentEntry() const
{
    return m_model->entryAt(m_list->currentIndex().row());
}

void GroupedEntryList::setCurrentEntry(int entry)
{
    if (entry < 0 || entry >= m_model->entryCount())
        return;
    if (m_model->rowOfEntry(entry) < 0)
        m_search->clear(); // filters at once: the row is there below
    filter(m_search->text());
    const QModelIndex index = m_model->index(m_model->rowOfEntry(entry));
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
}

void GroupedEntryList::filter(const QString &query)
{
    m_typingPause->stop();
    if (query == m_model->query())
        return;
    m_model->filter(query);
    // The results from their first, under its heading, not wherever the last search was.
    m_list->scrollToTop();
}

void GroupedEntryList::searchTyped()
{
    if (m_model->entryCount() <= kInstantSearchEntries || m_search->text().isEmpty())
        filter(m_search->text());
    else
        m_typingPause->start();
}

bool GroupedEntryList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        // Enter and Space choose the entry, as a double click does.
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int entry = currentEntry();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && entry >= 0) {
            emit entryChosen(entry);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
