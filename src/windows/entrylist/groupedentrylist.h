#pragma once

#include "data/entrygroups.h"

#include <QObject>
#include <QString>

#include <functional>

class GroupedEntryModel;
class QLineEdit;
class QListView;
class QTimer;
struct IncidenceReading;

// A list view of incidence entries under the headings of their groups, filtered by a search
// field as the user types (case and accents ignored). The rows come from a model that makes no
// object per row, so that a file of a million entries shows and is searched within seconds; a
// long list waits for a pause in the typing before it searches. After each search the list
// shows its first result under its group's heading. Screen readers read an entry's group as
// its description. A double click, Enter or Space on an entry chooses it (entryChosen).
class GroupedEntryList : public QObject
{
    Q_OBJECT

public:
    // The search field comes before the list in the keyboard's order.
    GroupedEntryList(QListView *list, QLineEdit *search, QObject *parent);

    // Shows the reading's entries from the top, the search in force applied; the same
    // reading shown again (its file unchanged) keeps the list as it was.
    void fill(const IncidenceReading &reading, const QList<EntryGroup> &groups);
    void clear();
    void setToolTips(std::function<QString(int entry)> toolTip);

    // The entry of the current row; -1 on a heading or without one.
    int currentEntry() const;
    // Makes entry i the current row, in view; a search that hides it is emptied first.
    void setCurrentEntry(int entry);
    // Shows the entries that match the query, from the top.
    void filter(const QString &query);

    QListView *view() const { return m_list; }
    GroupedEntryModel *model() const { return m_model; }

signals:
    void entryChosen(int entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchTyped();

    QListView *m_list;
    QLineEdit *m_search;
    GroupedEntryModel *m_model;
    QTimer *m_typingPause;
};
