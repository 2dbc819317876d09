#pragma once

#include "core/yearseries.h"

#include <QDialog>

class HistoryChart;
class QLabel;
class QTableWidget;

// A small window with the yearly counts of the chosen entry: the line in words, the chart and
// the table of years (count, rate, source), for a teacher who wants the figures behind the
// presentation's line. It only shows what it is given.
class HistoryWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HistoryWindow(QWidget *parent = nullptr);

    // The entry's name and its series; an empty name or series says there is nothing to show.
    void showHistory(const QString &entryName, const YearSeries &series);

    QString lineText() const;
    QTableWidget *table() const { return m_TabelaHistorico; }
    HistoryChart *chart() const { return m_GraficoHistorico; }

private:
    QLabel *m_LinhaHistorico = nullptr;
    HistoryChart *m_GraficoHistorico = nullptr;
    QTableWidget *m_TabelaHistorico = nullptr;
};

class HistoryTable;

// Shows the owner's history window (made on first use, one per owner) with the series of this
// entry; an empty name for a typed figure.
HistoryWindow &showHistoryWindow(QWidget *owner, const QString &entryName,
                                 const HistoryTable &history);
