#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the editor's check finds in a pattern: the first fault, or the quantities and the
// shares they give. A pure function of the name and the shown cells.
struct PatternCheck
{
    enum class Fault { None, NoName, NotDigits };

    Fault fault = Fault::None;
    // The interval (from 0) whose cell is not digits only, for Fault::NotDigits.
    int faultyInterval = -1;
    // The shown cells' counts, when the check passed.
    QList<double> quantities;
    // Their shares in percent, when the check passed and the total is above 0.
    std::optional<QList<double>> shares;

    bool passed() const { return fault == Fault::None; }
    // The status-bar message of the fault; empty when the check passed.
    QString message() const;
};

// Checks a pattern as the editor does: a name first, then each shown cell in order, which must
// hold digits only. Only the cells given are looked at (the rows beyond the interval count do
// not count, whatever they hold).
PatternCheck checkPattern(const QString &name, const QStringList &shownCells);
