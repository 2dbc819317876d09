#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What one edition of the yearbook (the Anuário Brasileiro de Segurança Pública) publishes for
// the indicators the program counts, as found in the publisher's spreadsheet by the words of its
// tables: the reader fills it, the import turns it into the lines of the data files.

// The indicators the program renews from the yearbook.
enum class Indicator {
    ViolentDeaths,  // mortes violentas intencionais (MVI)
    PoliceKillings, // mortes decorrentes de intervenções policiais
    Feminicides,    // feminicídios (rate per 100 mil mulheres)
    Rapes,          // estupro e estupro de vulnerável
    PhoneRobberies, // roubo de celulares
    PhoneThefts,    // furto de celulares
};

// One year of one place's figure. Nothing where the table says "..." (no figure); "-" is 0.
struct YearFigure
{
    int year = 0;
    std::optional<double> count;
    std::optional<double> rate; // per 100 mil of the indicator's population, when published
};

// One row of one table: a place and its yearly figures, oldest first; the last is the newest
// year the table gives.
struct PublishedFigure
{
    Indicator indicator = Indicator::ViolentDeaths;
    // As the table names it, footnote marks stripped: "Bahia", "Brasil", "Salvador"; for the
    // capitals' table the city ("Brasília" for the Distrito Federal's row).
    QString place;
    // The federative unit the row belongs to ("Bahia", "Distrito Federal"); "Brasil" for the
    // country's row.
    QString unit;
    bool capital = false; // a row of the capitals' table
    QList<YearFigure> years;
    QString table; // the table's number in this edition, as its sheet says it: "06"
    // The table the older years come from, when another one holds the series (the violent
    // deaths since 2012: "02"); empty when every year comes from `table`.
    QString seriesTable;
};

// The share of a day's occurrences in each hour (00h to 23h), summing to about 1, as the one
// published hour-of-day chart gives it (phones robbed, phones stolen; Brasil).
struct HourlyDistribution
{
    Indicator indicator = Indicator::PhoneRobberies;
    int year = 0;
    std::array<double, 24> shares{};
    QString panel; // the sheet it comes from: "P04"
};

// Everything read from one file.
struct YearbookEdition
{
    int edition = 0;    // the edition's year: 2025
    int newestYear = 0; // the newest year of its figures: 2024
    // "Anuário Brasileiro de Segurança Pública 2025 (FBSP)"
    QString publication;
    QList<PublishedFigure> figures;
    QList<HourlyDistribution> hourly;
    // What the reader found missing or odd, in Portuguese, one fact a line, for the preview.
    QStringList notes;
};

// The outcome of reading a file: an edition, or the reason in Portuguese that names what is
// wrong with the file (not a spreadsheet, none of the known tables, a table laid out wrongly…).
struct YearbookReading
{
    std::optional<YearbookEdition> edition;
    QString error;
};
