/*
 * Opens the comparison window for the main window. chooseAndOpen runs the dialog on the last saved
 * comparison, saves the result and opens it, while open starts straight from a given comparison.
 * openWith prepares each choice against the refreshed catalog and stops at the first error, so the
 * view only ever gets a full set. The view is made on first use and reused; it has no parent, so
 * the destructor deletes it.
 */
#include "windows/comparison/comparisonlauncher.h"

#include "display/eventscreen.h"
#include "distribution/datacatalog.h"
#include "windows/comparison/comparisondialog.h"
#include "windows/comparison/comparisonview.h"

#include <QWidget>

ComparisonLauncher::ComparisonLauncher(Clock &clock, DataCatalog &catalog, QWidget *mainWindow)
    : QObject(mainWindow), m_clock(clock), m_catalog(catalog), m_mainWindow(mainWindow),
      m_settingsFile(comparisonSettingsFile()), m_launcher(mainWindow)
{
}

ComparisonLauncher::~ComparisonLauncher()
{
    // A window of its own, not a child of the main window.
    delete m_view;
}

ComparisonView &ComparisonLauncher::ensureView()
{
    if (!m_view) {
        m_view = new ComparisonView(m_clock);
        // Reduced motion may have been set before any view existed, so it is passed on here.
        m_view->setReducedMotion(m_reducedMotion);
        connect(m_view, &ComparisonView::leaveRequested, this, &ComparisonLauncher::leave);
        connect(m_view, &ComparisonView::pictureReported, this, &ComparisonLauncher::reported);
    }
    return *m_view;
}

void ComparisonLauncher::chooseAndOpen()
{
    m_catalog.refresh();
    ComparisonDialog dialog(m_catalog, loadComparison(m_settingsFile), m_mainWindow);
    // m_runDialog, when set, runs the dialog in place of exec and gives its result.
    const int answer = m_runDialog ? m_runDialog(dialog) : dialog.exec();
    if (answer != QDialog::Accepted)
        return;
    // A failed save is reported, but the comparison is still opened.
    if (!saveComparison(m_settingsFile, dialog.comparison()))
        emit reported(
            QStringLiteral("Não foi possível guardar a comparação em %1").arg(m_settingsFile));
    if (const QString problem = openWith(dialog.comparison()); !problem.isEmpty())
        emit reported(problem);
}

QString ComparisonLauncher::open(const Comparison &comparison)
{
    m_catalog.refresh();
    return openWith(comparison);
}

QString ComparisonLauncher::openWith(const Comparison &comparison)
{
    QList<PreparedChoice> prepared;
    for (const CounterChoice &choice : comparison.choices) {
        prepared.append(prepareChoice(choice, m_catalog));
        if (!prepared.constLast().error.isEmpty())
            return prepared.constLast().error;
    }
    ComparisonView &view = ensureView();
    view.setChoices(prepared, comparison.mode);
    view.startAll();
    m_launcher.open(view);
    return QString();
}

void ComparisonLauncher::leave()
{
    if (!m_view)
        return;
    m_launcher.close(*m_view);
}

void ComparisonLauncher::setReducedMotion(bool on)
{
    m_reducedMotion = on;
    if (m_view)
        m_view->setReducedMotion(on);
}

void ComparisonLauncher::setScreen(int index)
{
    // Going through ensureView lets a screen be chosen before the view has ever opened.
    ensureView().eventScreen().setAskedScreen(index);
}

bool ComparisonLauncher::isOpen() const
{
    return m_view && m_view->isOpen();
}
