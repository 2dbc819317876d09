#pragma once

#include "core/yearseries.h"

#include <QColor>
#include <QRect>
#include <QWidget>

// A small bar chart of an entry's yearly counts: one bar a year from zero, the newest year's
// bar in its own colour, the first and the newest year written under the ends. A year without
// a figure keeps its place and shows a short dash on the base line. The background is the
// parent's; the colours are the view's.
class HistoryChart : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryChart(QWidget *parent = nullptr);

    void setSeries(const YearSeries &series);
    const YearSeries &series() const { return m_series; }

    // The other years' bars, the newest year's, and the year labels.
    void setColours(const QColor &bars, const QColor &newest, const QColor &labels);

    // Geometry in the chart's own coordinates, for the layout and its checks.
    QRect plotRect() const;
    // The bar of the series' i-th year; empty for a year without a figure.
    QRect barRect(int index) const;
    QRect firstYearRect() const;
    QRect lastYearRect() const;
    int labelPixelSize() const;

    // The chart in words, as a screen reader says it: "2012: 6.530; …; 2024: 6.036".
    static QString describe(const YearSeries &series);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 highest() const;

    YearSeries m_series;
    QColor m_bars{170, 176, 186};
    QColor m_newest{255, 196, 92};
    QColor m_labels{170, 176, 186};
};
