// The incidence lists as the window uses them: reading them, choosing an entry as what is
// counted (with its pattern, read from the pattern file), and the header that names it.
#include "windows/mainwindow/mainwindow.h"

#include "core/counter.h"
#include "core/rates.h"
#include "data/sourceline.h"
#include "display/picturebutton.h"
#include "distribution/choicesetup.h"
#include "windows/mainwindow/buttonoutlines.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

void MainWindow::openLists()
{
    const QString failedFile = m_lists->read();
    if (!failedFile.isEmpty()) {
        m_outlines->clear();
        m_lists->reportFailure(failedFile);
    }
}

void MainWindow::showChoice()
{
    const CurrentChoice &choice = m_counter->choice();
    // A pattern handed over from the editor is named instead of the entry while it counts.
    m_entryHeading->setText(m_counter->heading());
    const auto source =
        choice.isEntry() ? m_lists->sources().find(choice.name()) : std::optional<EntrySource>();
    m_entrySource->setText(source ? sourceLineWithRate(*source) : QString());
    m_entrySource->setToolTip(source ? sourceDetails(*source) : QString());
    m_choiceHint->setVisible(!source); // the hint to choose or type, under the source's lines
}

void MainWindow::chooseIncidence(const IncidenceListPanel::Row &row)
{
    if (!m_lists->makeCurrent(row))
        return;
    // A pattern saved in the editor since the lists were filled is the entry's own now; the
    // lists themselves stay as they show.
    m_catalog.refresh(DataCatalog::File::Patterns);
    const PreparedChoice prepared = prepareListEntry(
        row.list == CurrentChoice::List::States ? EntryList::Homicidios : EntryList::Parametros,
        row.row, m_catalog);

    m_listPanel->hide();
    quietPause();
    {
        // The field shows the entry's figure, with its decimals in Brazilian form whichever
        // separator the file wrote; the figure itself goes to the counter.
        const QSignalBlocker blocker(m_monthlyEdit);
        m_monthlyEdit->setText(prepared.monthly ? monthlyFigureText(*prepared.monthly)
                                                : prepared.quantity);
    }
    if (m_monthlyEdit->hasFocus())
        m_playButton->setFocus();
    applyChoice(*m_counter, prepared);
    showHourOnSlider();
}

bool MainWindow::chooseEntryNamed(const QString &name)
{
    openLists();
    // The crimes first, then the states; the first equal name wins, as the lookup finds it.
    const std::optional<IncidenceListPanel::Row> row = m_lists->select(name);
    if (!row) {
        m_listPanel->hide();
        return false;
    }
    chooseIncidence(*row);
    return true;
}
