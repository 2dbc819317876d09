#include "data/entrymatching.h"

#include "data/searchtext.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

constexpr qsizetype kComparedLength = 200;

// Letters to insert, delete or replace to make one text the other.
qsizetype editDistance(const QString &from, const QString &to)
{
    QList<qsizetype> previous(to.size() + 1);
    std::iota(previous.begin(), previous.end(), qsizetype(0));
    QList<qsizetype> current(to.size() + 1);
    for (qsizetype i = 1; i <= from.size(); ++i) {
        current[0] = i;
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const qsizetype replace = previous[j - 1] + (from[i - 1] == to[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
        }
        std::swap(previous, current);
    }
    return previous[to.size()];
}

// Letters a typed word may differ by and still look like a name's word: none for a word of two
// letters, one up to five letters, two up to eight, three beyond.
qsizetype allowedSlips(qsizetype length)
{
    return length <= 2 ? 0 : length <= 5 ? 1 : length <= 8 ? 2 : 3;
}

// Letters to change, a swap of two neighbours counting as one ("bahai" is one from "bahia").
qsizetype slipDistance(const QString &from, const QString &to)
{
    const qsizetype columns = to.size() + 1;
    QList<qsizetype> d((from.size() + 1) * columns);
    const auto at = [&](qsizetype i, qsizetype j) -> qsizetype & { return d[i * columns + j]; };
    for (qsizetype i = 0; i <= from.size(); ++i)
        at(i, 0) = i;
    for (qsizetype j = 0; j <= to.size(); ++j)
        at(0, j) = j;
    for (qsizetype i = 1; i <= from.size(); ++i) {
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const qsizetype cost = from[i - 1] == to[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(from.size(), to.size());
}

// How far a name is from the typed words: 0 when it holds every word as typed, else the slips
// of each word to the name's nearest word, added up; nothing when some word is nowhere near.
std::optional<qsizetype> wordSlips(const QStringList &typedWords, const QString &looseName)
{
    const QStringList nameWords = looseName.split(u' ', Qt::SkipEmptyParts);
    qsizetype total = 0;
    for (const QString &word : typedWords) {
        if (looseName.contains(word))
            continue;
        qsizetype nearest = allowedSlips(word.size()) + 1;
        for (const QString &nameWord : nameWords)
            nearest = std::min(nearest, slipDistance(word, nameWord));
        if (nearest > allowedSlips(word.size()))
            return std::nullopt;
        total += nearest;
    }
    return total;
}

} // namespace

QString looseEntryName(const QString &name)
{
    return foldForSearch(name.simplified());
}

EntryNameMatch matchEntryName(const QString &typed, const QStringList &names)
{
    EntryNameMatch match;
    if (typed.isEmpty())
        return match;
    if (names.contains(typed)) {
        match.name = typed;
        return match;
    }
    const QString loose = looseEntryName(typed);
    QStringList equal;
    for (const QString &name : names) {
        if (!name.isEmpty() && !equal.contains(name) && looseEntryName(name) == loose)
            equal.append(name);
    }
    if (equal.size() == 1) {
        match.name = equal.front();
        return match;
    }
    if (!equal.isEmpty()) {
        match.ambiguous = equal;
        return match;
    }

    // Suggestions are names that look like what was typed: names holding every typed word
    // first, in file order (the lists put the country before its states), then names whose
    // words each come within a slip or two of a typed word, the nearest first.
    const QStringList typedWords = loose.left(kComparedLength).split(u' ', Qt::SkipEmptyParts);
    if (typedWords.isEmpty())
        return match;
    struct Candidate
    {
        QString name;
        qsizetype slips; // letters to change, over all words; 0: holds every word
        qsizetype wholeDistance;
    };
    QList<Candidate> candidates;
    QSet<QString> seen;
    for (const QString &name : names) {
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        // A name of a broken file can be megabytes long: its start is enough to judge it.
        const QString looseName = looseEntryName(name).left(kComparedLength);
        if (const std::optional<qsizetype> slips = wordSlips(typedWords, looseName))
            candidates.append(
                {name, *slips,
                 *slips == 0 ? 0 : editDistance(loose.left(kComparedLength), looseName)});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) {
                         if ((a.slips == 0) != (b.slips == 0))
                             return a.slips == 0;
                         if (a.slips != b.slips)
                             return a.slips < b.slips;
                         return a.wholeDistance < b.wholeDistance;
                     });
    for (qsizetype i = 0; i < std::min(kEntrySuggestions, candidates.size()); ++i)
        match.closest.append(candidates.at(i).name);
    return match;
}
