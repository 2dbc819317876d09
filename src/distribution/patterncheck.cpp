/*
 * Checks an editor pattern: the name first, then each shown cell in order. It stops at the first
 * fault and turns the counts into percent shares only when every cell passes.
 */
#include "distribution/patterncheck.h"

#include "distribution/shares.h"

QString PatternCheck::message() const
{
    switch (fault) {
    case Fault::NoName:
        return QStringLiteral("Erro: Especifique um tipo de delito");
    case Fault::NotDigits:
        // faultyInterval counts from 0, so the first cell is reported as interval 1.
        return QStringLiteral("Erro: Dados não numéricos no intervalo %1").arg(faultyInterval + 1);
    case Fault::None:
        break;
    }
    return {};
}

PatternCheck checkPattern(const QString &name, const QStringList &shownCells)
{
    PatternCheck check;
    if (name.isEmpty()) {
        check.fault = PatternCheck::Fault::NoName;
        return check;
    }
    for (int i = 0; i < shownCells.size(); ++i) {
        const std::optional<double> quantity = Shares::quantity(shownCells[i]);
        if (!quantity) {
            check.fault = PatternCheck::Fault::NotDigits;
            check.faultyInterval = i;
            // Counts read before the bad cell are dropped, so a failed check never carries partial
            // quantities.
            check.quantities.clear();
            return check;
        }
        check.quantities << *quantity;
    }
    // Shares stay empty when the total is not above 0, for example when every cell holds 0.
    check.shares = Shares::percentShares(check.quantities);
    return check;
}
