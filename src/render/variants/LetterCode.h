#pragma once

#include "model/Globals.h"

#include <QChar>
#include <QString>

namespace qv {

// The letter code of the code cracker sheets: code number n (1..26) stands for the letter at
// alphabet position solet(n). The working tables of one drawing of a code say which letters
// the puzzle uses (`ulet`, by alphabet position), which numbers were given out while the code
// was drawn (`tempc`) and which code table entries the puzzle sheet shows (`level2`, by code
// number).
struct CodeTables {
    Array1<int, 26> ulet;
    Array1<int, 26> tempc;
    Array1<int, 26> level2;
};

// Clears entries 1..26 of the working tables and of `solet`.
void clearLetterCode(CodeTables& t, Array1<int, 26>& solet);

// Marks in `ulet` the letters A to Z of words 1..count, taken in upper case, so that words
// stored in lower case are coded like any other.
void markLettersUsed(const WordTable<QString>& words, int count, CodeTables& t);

// Draws a new code into solet(1..26): numbers are drawn at random and each number not given
// out yet becomes the next entry. The draws are bounded; numbers still missing then follow in
// ascending order.
void drawLetterCode(CodeTables& t, Array1<int, 26>& solet);

// Reveals code table entries for the level (1 Easy 13 draws, 2 Medium 10, 3 Hard 7,
// 4 Genius 4; any other level none): a number drawn at random counts when the letter at
// that alphabet position occurs in the puzzle, and then shows its entry. Puzzles without a
// letter A to Z reveal nothing, and the draws are bounded.
void revealCodeEntries(int level, CodeTables& t, const Array1<int, 26>& solet);

// How many entries the level reveals at most.
int revealTarget(int level);

// The code number of a grid letter, taken in upper case; 0 for anything but A to Z.
int codeNumberOfLetter(const QString& letter, const Array1<int, 26>& solet);
// The code number a message character stands for, letters matched without regard to case;
// 0 for a character that is no code letter.
int codeNumberOfMessageChar(QChar c, const Array1<int, 26>& solet);
// The upper-case letter code number n stands for.
QString codeLetter(int n, const Array1<int, 26>& solet);

} // namespace qv
