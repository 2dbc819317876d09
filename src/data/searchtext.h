#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text as a search compares it: without accents and case-folded, so that "sao paulo"
// finds "São Paulo" and "FEMIN" finds "Feminicídios".
QString foldForSearch(const QString &text);

// Appends the text folded for search, as UTF-8: foldForSearch(text).toUtf8(), without a string
// made for each text, so that a list folds a million names in one go.
void appendFoldedUtf8(QByteArray &out, const QString &text);

// The words of a query (blanks between them), folded for search.
QStringList searchWords(const QString &query);

// Whether every word stands somewhere in the text already folded for search; no words match
// every text. A list folds its texts once and each query once, not each text at each key.
bool containsEveryWord(const QString &foldedText, const QStringList &words);

// Whether every word of the query stands somewhere in the text, both folded for search. An
// empty or blank query matches every text.
bool matchesSearch(const QString &text, const QString &query);
