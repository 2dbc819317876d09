// The comparison of several counters from the main window: Ctrl+K and the tool panel's
// "Comparar…" open the dialog, then the view; this window hides meanwhile.
#include "windows/mainwindow/mainwindow.h"

#include "windows/comparison/comparisonlauncher.h"

void MainWindow::connectComparison()
{
    m_comparison = new ComparisonLauncher(m_clock, m_catalog, this);
    m_comparison->setReducedMotion(m_reducedMotion);
    connect(this, &MainWindow::reducedMotionChanged, m_comparison,
            &ComparisonLauncher::setReducedMotion);
    connect(m_comparison, &ComparisonLauncher::reported, this, &MainWindow::showPictureReport);
}
