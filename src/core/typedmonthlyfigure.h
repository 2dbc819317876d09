#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A monthly figure a person types (the main window's "/ mês" field, --mensal): whole digits
// with blanks around them allowed, at most kMaxMonthlyFigure. Read as a number once, here,
// and handed on as that number.
struct TypedMonthlyFigure
{
    std::optional<double> monthly; // none for a refused text
    QString refusal;               // why the text is no figure (an empty one too); empty for one
};

TypedMonthlyFigure readTypedMonthlyFigure(QStringView text);
