#include "data/searchtext.h"

#include <algorithm>
#include <array>

namespace {

QString foldEveryCharacter(const QString &text)
{
    // Decomposition puts each accent on its own character after its letter (and spells out
    // ligatures and the like); the accents are then left out.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

// Each Latin-1 character folded on its own. A Latin-1 text has no combining accents to be
// reordered, so its fold is the folds of its characters one after another: a long list's
// names fold by table, without decomposing each one.
const std::array<QString, 256> &latin1Folds()
{
    static const std::array<QString, 256> folds = [] {
        std::array<QString, 256> table;
        for (int c = 0; c < 256; ++c)
            table[c] = foldEveryCharacter(QString(QChar(c)));
        return table;
    }();
    return folds;
}

bool isLatin1(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 256; });
}

} // namespace

void appendFoldedUtf8(QByteArray &out, const QString &text)
{
    if (!isLatin1(text)) {
        out += foldForSearch(text).toUtf8();
        return;
    }
    static const std::array<QByteArray, 256> utf8Folds = [] {
        std::array<QByteArray, 256> table;
        for (int c = 0; c < 256; ++c)
            table[c] = latin1Folds()[c].toUtf8();
        return table;
    }();
    for (const QChar c : text) {
        const QByteArray &folded = utf8Folds[c.unicode()];
        out.append(folded.constData(), folded.size());
    }
}

QString foldForSearch(const QString &text)
{
    if (!isLatin1(text))
        return foldEveryCharacter(text);
    const std::array<QString, 256> &folds = latin1Folds();
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text)
        folded += folds[c.unicode()];
    return folded;
}

QStringList searchWords(const QString &query)
{
    return foldForSearch(query).simplified().split(u' ', Qt::SkipEmptyParts);
}

bool containsEveryWord(const QString &foldedText, const QStringList &words)
{
    for (const QString &word : words) {
        if (!foldedText.contains(word))
            return false;
    }
    return true;
}

bool matchesSearch(const QString &text, const QString &query)
{
    return containsEveryWord(foldForSearch(text), searchWords(query));
}
