/*
 * Shows one entry's yearly figures in a dialog: a sentence, a chart and a read-only four-column
 * table, all refilled on each `showHistory` call. `showHistoryWindow` finds the owner's existing
 * dialog or makes one. It then looks the entry up in the HistoryTable, passes the series to
 * `showHistory`, and brings the dialog forward. The widgets are built once in the constructor and
 * only their contents change afterwards.
 */
#include "windows/history/historywindow.h"

#include "data/historyreader.h"
#include "data/trendline.h"
#include "display/historychart.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Halfway between the text and the ground stays well above 4.5:1 against the ground for the
// usual light and dark palettes, and reads as quieter than the newest year.
QColor between(const QColor &a, const QColor &b, double share)
{
    // Mixes each channel linearly, so share 0 gives `a` and 1 gives `b`. A red of 0.0 against 1.0
    // at share 0.35 gives 0.35. Alpha is not mixed; the result is opaque.
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    // Leaving out ItemIsEditable lets cells be selected but never edited, matching NoEditTriggers
    // below.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

HistoryWindow::HistoryWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("JanelaHistorico"));
    setWindowTitle(QStringLiteral("Histórico"));
    resize(640, 520);

    m_LinhaHistorico = new QLabel(this);
    m_LinhaHistorico->setObjectName(QStringLiteral("LinhaHistorico"));
    m_LinhaHistorico->setWordWrap(true);
    m_LinhaHistorico->setTextFormat(Qt::PlainText);
    QFont bigger = m_LinhaHistorico->font();
    // Scales whatever size the dialog's font has, so 10 pt becomes 12 pt.
    bigger.setPointSizeF(bigger.pointSizeF() * 1.2);
    m_LinhaHistorico->setFont(bigger);

    m_GraficoHistorico = new HistoryChart(this);
    m_GraficoHistorico->setMinimumHeight(120);
    // The palette is read once, here, and the chart keeps the colours it is given.
    const QPalette colours = palette();
    const QColor text = colours.color(QPalette::WindowText);
    // The first colour sits 35% of the way from the text colour toward the window background.
    m_GraficoHistorico->setColours(between(text, colours.color(QPalette::Window), 0.35),
                                   colours.color(QPalette::Highlight), text);

    // Starts with no rows; `showHistory` sets the row count each time.
    m_TabelaHistorico = new QTableWidget(0, 4, this);
    m_TabelaHistorico->setObjectName(QStringLiteral("TabelaHistorico"));
    m_TabelaHistorico->setAccessibleName(QStringLiteral("Números de cada ano"));
    m_TabelaHistorico->setHorizontalHeaderLabels({QStringLiteral("Ano"), QStringLiteral("Número"),
                                                  QStringLiteral("Taxa por 100 mil"),
                                                  QStringLiteral("Fonte")});
    m_TabelaHistorico->verticalHeader()->hide();
    m_TabelaHistorico->horizontalHeader()->setStretchLastSection(true);
    m_TabelaHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_LinhaHistorico);
    // Stretch factors 1 and 2 give the chart one third and the table two thirds of the spare
    // height.
    layout->addWidget(m_GraficoHistorico, 1);
    layout->addWidget(m_TabelaHistorico, 2);
}

void HistoryWindow::showHistory(const QString &entryName, const YearSeries &series)
{
    // A fixed Brazilian locale, whatever the system's, so 1234 shows as "1.234" and a rate of
    // 12.34 as "12,3".
    const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    setWindowTitle(entryName.isEmpty() ? QStringLiteral("Histórico")
                                       : QStringLiteral("Histórico — %1").arg(entryName));
    const QString line = trendLine(series);
    // Checked in order: no entry chosen, then no years for it, then an empty trend line, which
    // gets the one-year message.
    m_LinhaHistorico->setText(
        entryName.isEmpty() ? QStringLiteral("Escolha uma entrada da lista para ver os números "
                                             "dos anos anteriores.")
        : series.isEmpty()  ? QStringLiteral("Não há números de anos anteriores para \"%1\" em "
                                              "QuorvelHistorico.txt.")
                                 .arg(entryName)
        : line.isEmpty() ? QStringLiteral("Só há um ano com número para \"%1\".").arg(entryName)
                         : line);
    m_GraficoHistorico->setSeries(series);
    // The chart always receives the series but is shown only with three or more published years.
    m_GraficoHistorico->setVisible(publishedYears(series).size() >= 3);

    // Rows beyond the new count are dropped, and `setItem` replaces (and deletes) any item already
    // in a cell.
    m_TabelaHistorico->setRowCount(int(series.size()));
    // Newest first: the year the line speaks of at the top.
    for (int row = 0; row < series.size(); ++row) {
        // Row 0 takes the last element of the series. With three years, rows 0, 1 and 2 read
        // elements 2, 1 and 0.
        const YearCount &year = series[series.size() - 1 - row];
        m_TabelaHistorico->setItem(row, 0, cell(QString::number(year.year), Qt::AlignLeft));
        m_TabelaHistorico->setItem(
            row, 1,
            cell(year.count ? locale.toString(*year.count) : QStringLiteral("sem número"),
                 Qt::AlignRight));
        m_TabelaHistorico->setItem(
            row, 2,
            cell(year.ratePer100k ? locale.toString(*year.ratePer100k, 'f', 1) : QString(),
                 Qt::AlignRight));
        m_TabelaHistorico->setItem(row, 3, cell(year.source, Qt::AlignLeft));
    }
    m_TabelaHistorico->resizeColumnsToContents();
}

QString HistoryWindow::lineText() const
{
    return m_LinhaHistorico->text();
}

HistoryWindow &showHistoryWindow(QWidget *owner, const QString &entryName,
                                 const HistoryTable &history)
{
    // Only direct children are searched. A window made below is parented to `owner`, so the next
    // call finds it and at most one is made this way per owner.
    auto *window = owner->findChild<HistoryWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new HistoryWindow(owner);
    // An empty name skips the lookup and shows the prompt to choose an entry.
    window->showHistory(entryName, entryName.isEmpty() ? YearSeries() : history.find(entryName));
    window->show();
    // Raising and activating also bring forward a window that was already open behind others.
    window->raise();
    window->activateWindow();
    return *window;
}
