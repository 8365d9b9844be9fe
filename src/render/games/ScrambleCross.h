#pragma once

#include "model/Globals.h"

#include <QString>

namespace qv {

// The shown forms of the crossword's placed words, which the clue lists and the word list
// block print in place of a clue or a word, written into `forms`. By the word-list style
// `wordlisttype` it fills `forms`(1..`totalwords`) from `list`(1..`totalwords`): 2 the word's
// anagram (anagramOf), drawn afresh on every call; 3 the mystery form; 4 a writing line of
// sixteen underscores. Entries past `totalwords`, and every entry for another style, are left
// as they are. The second form gives a copy of `anagram` so filled, for a sheet that prints
// them without keeping them.
void shownCrosswordForms(const Globals& g, WordTable<QString>& forms);
WordTable<QString> shownCrosswordForms(const Globals& g);

// The letters of `word` in a random order, each used once.
QString randomOrder(const QString& word);
// The anagram a sheet shows for `word`: its letters in a random order that is not the word
// itself whenever the word has two or more different letters. The order is drawn again a
// bounded number of times; should every draw give the word back, its letters are turned
// round until they no longer read as the word. The blanks of an answer of several words stay
// in their places.
QString anagramOf(const QString& word);
// The first letter of `word`, then every letter at an odd position kept and every letter at
// an even position shown as "__".
QString mysteryForm(const QString& word);

} // namespace qv
