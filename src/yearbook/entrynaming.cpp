/*
 * Builds the Portuguese names, headings and notes of yearbook entries from a published figure's
 * indicator, place, unit and capital flag. placeText and inPlace choose the wording for the place:
 * a state's own preposition, "em" for a capital, the article for Recife, and "cidade" for a
 * capital named like its state. entryName, indicatorHeading and noteText join that wording with
 * the indicator's words. None of the functions keeps state.
 */
#include "yearbook/entrynaming.h"

#include <QHash>

namespace yearbooknames {

namespace {

// The article a state's name takes in Portuguese ("na Bahia", "em Goiás"), as the shipped
// entry names write it.
QString statePreposition(const QString &unit)
{
    static const QHash<QString, QString> prepositions{
        {QStringLiteral("Brasil"), QStringLiteral("no")},
        {QStringLiteral("Acre"), QStringLiteral("no")},
        {QStringLiteral("Alagoas"), QStringLiteral("em")},
        {QStringLiteral("Amapá"), QStringLiteral("no")},
        {QStringLiteral("Amazonas"), QStringLiteral("no")},
        {QStringLiteral("Bahia"), QStringLiteral("na")},
        {QStringLiteral("Ceará"), QStringLiteral("no")},
        {QStringLiteral("Distrito Federal"), QStringLiteral("no")},
        {QStringLiteral("Espírito Santo"), QStringLiteral("no")},
        {QStringLiteral("Goiás"), QStringLiteral("em")},
        {QStringLiteral("Maranhão"), QStringLiteral("no")},
        {QStringLiteral("Mato Grosso"), QStringLiteral("em")},
        {QStringLiteral("Mato Grosso do Sul"), QStringLiteral("em")},
        {QStringLiteral("Minas Gerais"), QStringLiteral("em")},
        {QStringLiteral("Pará"), QStringLiteral("no")},
        {QStringLiteral("Paraíba"), QStringLiteral("na")},
        {QStringLiteral("Paraná"), QStringLiteral("no")},
        {QStringLiteral("Pernambuco"), QStringLiteral("em")},
        {QStringLiteral("Piauí"), QStringLiteral("no")},
        {QStringLiteral("Rio de Janeiro"), QStringLiteral("no")},
        {QStringLiteral("Rio Grande do Norte"), QStringLiteral("no")},
        {QStringLiteral("Rio Grande do Sul"), QStringLiteral("no")},
        {QStringLiteral("Rondônia"), QStringLiteral("em")},
        {QStringLiteral("Roraima"), QStringLiteral("em")},
        {QStringLiteral("Santa Catarina"), QStringLiteral("em")},
        {QStringLiteral("São Paulo"), QStringLiteral("em")},
        {QStringLiteral("Sergipe"), QStringLiteral("em")},
        {QStringLiteral("Tocantins"), QStringLiteral("no")},
    };
    // Any unit missing from the table gets "em".
    return prepositions.value(unit, QStringLiteral("em"));
}

// Two capitals share their state's name: they are "the city of", so that no line about them
// reads as the state's.
bool sharesStateName(const PublishedFigure &figure)
{
    // The capital São Paulo in the unit São Paulo gives true; Salvador in Bahia gives false.
    return figure.capital && figure.place == figure.unit;
}

bool isCountry(const PublishedFigure &figure)
{
    // Only a figure that is not a capital and whose unit is "Brasil" counts as the country.
    return !figure.capital && figure.unit == QLatin1String("Brasil");
}

// "do Rio de Janeiro", "do Recife", "de São Paulo", "de Salvador"
QString ofCity(const QString &city)
{
    // A city starting with "Rio " and Recife take "do", as in "do Rio de Janeiro" and "do Recife";
    // every other city takes "de", as in "de Salvador".
    const bool withArticle =
        city.startsWith(QLatin1String("Rio ")) || city == QLatin1String("Recife");
    return (withArticle ? QStringLiteral("do ") : QStringLiteral("de ")) + city;
}

} // namespace

QString placeText(const PublishedFigure &figure)
{
    // This gives "cidade de São Paulo" or "cidade do Rio de Janeiro"; any other place is given as
    // it stands.
    if (sharesStateName(figure))
        return QStringLiteral("cidade ") + ofCity(figure.place);
    return figure.place;
}

QString inPlace(const PublishedFigure &figure)
{
    // For example, "na cidade de São Paulo".
    if (sharesStateName(figure))
        return QStringLiteral("na ") + placeText(figure);
    if (figure.capital) {
        // Recife is one of the few capitals written with its article.
        if (figure.place == QLatin1String("Recife"))
            return QStringLiteral("no Recife");
        return QStringLiteral("em ") + figure.place;
    }
    // States and the country take their own preposition: "na Bahia", "em Goiás", "no Brasil".
    return statePreposition(figure.unit) + u' ' + figure.place;
}

QString indicatorText(Indicator indicator)
{
    switch (indicator) {
    case Indicator::ViolentDeaths:
        return QStringLiteral("mortes violentas intencionais");
    case Indicator::PoliceKillings:
        return QStringLiteral("mortes por intervenção policial");
    case Indicator::Feminicides:
        return QStringLiteral("feminicídios");
    case Indicator::Rapes:
        return QStringLiteral("estupros");
    case Indicator::PhoneRobberies:
        return QStringLiteral("roubos de celulares");
    case Indicator::PhoneThefts:
        return QStringLiteral("furtos de celulares");
    }
    // A value outside the listed indicators gives an empty text.
    return QString();
}

QString indicatorHeading(Indicator indicator, bool capitals)
{
    QString heading = indicatorText(indicator);
    // The first letter is raised to capital, as in "Feminicídios". Only violent deaths add a
    // scope, as in "Mortes violentas intencionais nas capitais"; for any other indicator the
    // capitals flag is ignored.
    heading[0] = heading[0].toUpper();
    if (indicator == Indicator::ViolentDeaths)
        heading += capitals ? QStringLiteral(" nas capitais") : QStringLiteral(" nos estados");
    return heading;
}

QString ratePopulation(Indicator indicator)
{
    // Only feminicide rates are per women; every other indicator gives an empty text.
    return indicator == Indicator::Feminicides ? QStringLiteral("mulheres") : QString();
}

QString entryName(const PublishedFigure &figure)
{
    // A state-level violent-deaths entry is named by its place alone, such as "Bahia". Every other
    // entry is the capitalised indicator followed by inPlace, such as "Estupros no Recife" or
    // "Mortes violentas intencionais em Salvador".
    if (figure.indicator == Indicator::ViolentDeaths && !figure.capital)
        return figure.place;
    QString words = indicatorText(figure.indicator);
    words[0] = words[0].toUpper();
    return words + u' ' + inPlace(figure);
}

QString noteText(const PublishedFigure &figure, qint64 yearly, int year)
{
    QString what;
    bool feminine = false; // "divididas" for deaths, "divididos" for the rest
    switch (figure.indicator) {
    case Indicator::ViolentDeaths:
        what = QStringLiteral("Mortes violentas intencionais (MVI)");
        feminine = true;
        break;
    case Indicator::PoliceKillings:
        what = QStringLiteral("Mortes decorrentes de intervenções policiais (policiais em "
                              "serviço e de folga)");
        feminine = true;
        break;
    case Indicator::Feminicides:
        what = QStringLiteral("Feminicídios (vítimas)");
        break;
    case Indicator::Rapes:
        what = QStringLiteral("Estupro e estupro de vulnerável (vítimas de ambos os sexos)");
        break;
    case Indicator::PhoneRobberies:
        what = QStringLiteral("Roubos de celulares");
        break;
    case Indicator::PhoneThefts:
        what = QStringLiteral("Furtos de celulares");
        break;
    }
    QString scope;
    // Capitals are checked first and get the city only; then comes the country, then the Distrito
    // Federal, and any other unit means the whole state.
    if (figure.capital)
        scope = QStringLiteral("só a cidade (o município) ") + ofCity(figure.place);
    else if (isCountry(figure))
        scope = QStringLiteral("todo o país");
    else if (figure.unit == QLatin1String("Distrito Federal"))
        scope = QStringLiteral("todo o Distrito Federal");
    else
        scope = QStringLiteral("todo o estado");
    return QStringLiteral("%1, %2: %3 no ano de %4, %5 por 12")
        .arg(what, scope, QString::number(yearly), QString::number(year),
             feminine ? QStringLiteral("divididas") : QStringLiteral("divididos"));
}

QString hourlyPatternName(Indicator indicator, int year, int edition)
{
    // Any indicator other than phone thefts is named as robberies.
    const QString kind =
        indicator == Indicator::PhoneThefts ? QStringLiteral("Furtos") : QStringLiteral("Roubos");
    // For phone thefts in year Y and edition E this gives "Furtos de celulares por hora — Brasil,
    // Y (Anuário E)".
    return QStringLiteral("%1 de celulares por hora — Brasil, %2 (Anuário %3)")
        .arg(kind, QString::number(year), QString::number(edition));
}

} // namespace yearbooknames
