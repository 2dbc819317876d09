#pragma once

#include <QString>

#include <optional>

// The 27 federative units as the publisher's tables name them, their letters and capitals.
struct FederativeUnit
{
    QString name;    // "Bahia"
    QString letters; // "BA"
    QString capital; // "Salvador"; "Brasília" for the Distrito Federal
};

// The unit a table's row names, by its full name or its two letters, accents, case and
// footnote marks aside; nothing for any other text ("Brasil", "Região Norte").
std::optional<FederativeUnit> federativeUnit(const QString &nameOrLetters);
