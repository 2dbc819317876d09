/*
 * Resolves a table row's text to one of the 27 federative units by matching it against each unit's
 * full name or its two letters, after footnote marks are removed and the text is made comparable.
 * The units' names are made comparable once, on the first call, and kept in a static list in the
 * table's order, so an index into one is an index into the other.
 */
#include "yearbook/federation.h"

#include "yearbook/yearbooktext.h"

#include <QStringList>

#include <array>

namespace {

// One row of the units table as UTF-16 literals, so the array can be constexpr; QStrings are built
// only for the unit that is returned.
struct UnitText
{
    const char16_t *name;
    const char16_t *letters;
    const char16_t *capital;
};

constexpr std::array<UnitText, 27> units{{
    {u"Acre", u"AC", u"Rio Branco"},
    {u"Alagoas", u"AL", u"Maceió"},
    {u"Amapá", u"AP", u"Macapá"},
    {u"Amazonas", u"AM", u"Manaus"},
    {u"Bahia", u"BA", u"Salvador"},
    {u"Ceará", u"CE", u"Fortaleza"},
    {u"Distrito Federal", u"DF", u"Brasília"},
    {u"Espírito Santo", u"ES", u"Vitória"},
    {u"Goiás", u"GO", u"Goiânia"},
    {u"Maranhão", u"MA", u"São Luís"},
    {u"Mato Grosso", u"MT", u"Cuiabá"},
    {u"Mato Grosso do Sul", u"MS", u"Campo Grande"},
    {u"Minas Gerais", u"MG", u"Belo Horizonte"},
    {u"Pará", u"PA", u"Belém"},
    {u"Paraíba", u"PB", u"João Pessoa"},
    {u"Paraná", u"PR", u"Curitiba"},
    {u"Pernambuco", u"PE", u"Recife"},
    {u"Piauí", u"PI", u"Teresina"},
    {u"Rio de Janeiro", u"RJ", u"Rio de Janeiro"},
    {u"Rio Grande do Norte", u"RN", u"Natal"},
    {u"Rio Grande do Sul", u"RS", u"Porto Alegre"},
    {u"Rondônia", u"RO", u"Porto Velho"},
    {u"Roraima", u"RR", u"Boa Vista"},
    {u"Santa Catarina", u"SC", u"Florianópolis"},
    {u"São Paulo", u"SP", u"São Paulo"},
    {u"Sergipe", u"SE", u"Aracaju"},
    {u"Tocantins", u"TO", u"Palmas"},
}};

} // namespace

std::optional<FederativeUnit> federativeUnit(const QString &nameOrLetters)
{
    // Every row of every table asks: the names are made comparable once.
    static const QStringList comparableNames = [] {
        QStringList names;
        for (const UnitText &unit : units)
            names.append(comparable(QString::fromUtf16(unit.name)));
        return names;
    }();
    // Texts over 40 characters are refused before any comparing, since no unit's name comes near
    // that length.
    if (nameOrLetters.size() > 40)
        return std::nullopt;
    const QString wanted = comparable(withoutFootnoteMarks(nameOrLetters));
    if (wanted.isEmpty())
        return std::nullopt;
    for (size_t i = 0; i < units.size(); ++i) {
        const UnitText &unit = units[i];
        const QString letters = QString::fromUtf16(unit.letters);
        // The letters are compared in lower case, the form the wanted text must have for "BA" to
        // match; the first row that matches wins.
        if (wanted == comparableNames[qsizetype(i)] || wanted == letters.toLower())
            return FederativeUnit{QString::fromUtf16(unit.name), letters,
                                  QString::fromUtf16(unit.capital)};
    }
    return std::nullopt;
}
