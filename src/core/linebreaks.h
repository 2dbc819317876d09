#pragma once

#include <QString>

// Where a wrapped line of the program's Portuguese text may not break, marked with no-break
// spaces (U+00A0), which every text layout honours: a duration or a figure stays whole
// ("1 h 26 min", "100 mil"), and the last two words of a text stay together, so that no word
// stands alone on a last line ("no ritmo de 2024").
QString keptTogether(const QString &text);

// The text as a person reads it: the no-break spaces of keptTogether as plain spaces.
QString plainSpaces(QString text);
