#pragma once

#include "core/countdigits.h"

#include <QString>

// The nine digits of a count written as the recount writes it, "00105.0372".
inline CountDigits digitsOf(const QString &masked)
{
    CountDigits d;
    int place = 0;
    for (const QChar c : masked) {
        if (c.isDigit() && place < 9)
            d.place[place++] = c.digitValue();
    }
    return d;
}

// The nine digits one after the other, from the ten thousands down to the fourth decimal:
// "001050372".
inline QString digitsText(const CountDigits &d)
{
    QString text;
    for (const int digit : d.place)
        text += QString::number(digit);
    return text;
}
