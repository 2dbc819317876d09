#pragma once

#include "core/accumulationmode.h"

#include <QObject>
#include <QString>

class Counter;
class QLabel;
class QLineEdit;

// A counter's figures as text in a window's fields, following its signals: the rates of the
// monthly figure (a day, the hour with the pattern in use, a year), the interval sentence
// ("uma vítima a cada …"), and the count of the last recount with the hour's share and the
// status bar's line; none of them after a reset or over capacity. The caption over the count
// names the period of the mode.
class CountFields : public QObject
{
    Q_OBJECT

public:
    struct Fields
    {
        QLineEdit *daily = nullptr;    // ParametroDia
        QLabel *dailyMirror = nullptr; // Label4
        QLabel *hourly = nullptr;      // Parametrohora
        QLabel *yearly = nullptr;      // Label8
        QLabel *interval = nullptr;    // IntervaloVitimas
        QLineEdit *count = nullptr;    // ParametroHoje
        QLabel *countMirror = nullptr; // Label6
        QLabel *hourShare = nullptr;   // PercentualDinamico
        QLabel *statusLine = nullptr;  // st1Panel(2)
        QLabel *period = nullptr;      // Label3, over the count
    };

    CountFields(Counter &counter, const Fields &fields, QObject *parent);

    // The figure of the present hour, as its field shows it ("1.301").
    QString hourlyText() const;
    // The period a mode counts, as the caption over the count names it ("neste mês").
    static QString periodCaption(AccumulationMode mode);
    // The status bar's line with today's count.
    static QString statusLine(double today);

private:
    void showFigure();
    void showHourly();
    void showInterval();
    void showRecount();
    void clearCount();

    Counter &m_counter;
    Fields m_fields;
};
