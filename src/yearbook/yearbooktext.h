#pragma once

#include <QString>

#include <optional>

// The words of the publisher's tables as the reader compares them: names with their footnote
// marks, years with theirs, numbers written the Brazilian way.

// "Minas Gerais (4)" → "Minas Gerais"; "Taxa (2) (3)" → "Taxa"; also drops superscript digits
// and asterisks at the end, and folds runs of spaces (the publisher's cells carry doubled and
// trailing ones).
QString withoutFootnoteMarks(const QString &text);

// Lower case, no accents, no parenthesised parts, single spaces, dashes as "-": the form two
// headers are compared in ("Mortes Violentas Intencionais - MVI " and "mortes violentas
// intencionais – mvi" compare equal).
QString comparable(const QString &text);

// A header's year: 2024, or "2023 (3)"; nothing for any other text.
std::optional<int> headerYear(const QString &text);

// A figure written as text: "6.036", "40,6", "1.234,5", "-1,2", "6036"; nothing when it is
// not a number.
std::optional<double> brazilianNumber(const QString &text);

// A whole number as Brazilian Portuguese writes it in a message: 32.767.
QString brazilianInteger(qint64 value);
