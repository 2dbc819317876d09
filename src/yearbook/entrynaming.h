#pragma once

#include "yearbook/publishedfigures.h"

#include <QString>

// How the data files name what the yearbook publishes: the entry names users' patterns and
// command lines already rely on ("Bahia", "Feminicídios na Bahia"), the place a line covers
// and the words of its note. A capital is always named as the city, never as its state.
namespace yearbooknames {

// The entry's name: a state's violent deaths are the state's name alone (as the homicides
// file has always named them); every other entry is the indicator's words and the place with
// its preposition: "Estupros na Bahia", "Mortes violentas intencionais em Salvador",
// "Roubos de celulares na cidade de São Paulo".
QString entryName(const PublishedFigure &figure);

// What the figure covers, for the sources file's place: "Bahia", "Brasil", "Salvador",
// "cidade do Rio de Janeiro", "Brasília".
QString placeText(const PublishedFigure &figure);

// The place with its preposition: "na Bahia", "no Brasil", "em Alagoas", "no Recife",
// "na cidade do Rio de Janeiro".
QString inPlace(const PublishedFigure &figure);

// What the figure counts, as the sources file's indicator: "mortes violentas intencionais",
// "feminicídios", "roubos de celulares".
QString indicatorText(Indicator indicator);

// The indicator as a heading of the preview: "Mortes violentas intencionais".
QString indicatorHeading(Indicator indicator, bool capitals);

// Whose rate it is: "mulheres" for feminicides, empty (inhabitants) otherwise.
QString ratePopulation(Indicator indicator);

// The note of the sources file, as the shipped lines word it: "Feminicídios (vítimas), todo
// o estado: 111 no ano de 2024, divididos por 12".
QString noteText(const PublishedFigure &figure, qint64 yearly, int year);

// The stored pattern of the published hourly distribution of phones robbed or stolen:
// "Roubos de celulares por hora — Brasil, 2024 (Anuário 2025)".
QString hourlyPatternName(Indicator indicator, int year, int edition);

} // namespace yearbooknames
