/*
 * Turns typed text into a monthly figure or a Portuguese refusal message. The digit check comes
 * first, so that a malformed text and a text that is too large get different messages.
 */
#include "core/typedmonthlyfigure.h"

#include "core/numbermask.h"
#include "core/rates.h"

TypedMonthlyFigure readTypedMonthlyFigure(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (!isDigitsOnly(trimmed))
        return {std::nullopt, QStringLiteral("O número mensal deve ser um número inteiro, sem "
                                             "sinal nem separadores: \"%1\"")
                                  .arg(text)};
    const std::optional<int> whole = wholeMonthlyFigure(trimmed);
    if (!whole)
        return {std::nullopt, QStringLiteral("Número mensal grande demais: %1 (o máximo é %2)")
                                  .arg(trimmed)
                                  .arg(kMaxMonthlyFigure)};
    return {double(*whole), QString()};
}
