#pragma once

#include "model/Tables.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qv {

// What one sheet of a print job works out and a later part of the same job reads: the
// puzzle sheet for its answer sheet, or a grid for the line that follows it. The page of the
// job holds it, so every job starts from a fresh one and nothing of it outlives the job; the
// puzzle itself is only read while the sheets draw.
struct PrintHandoff {
    // The empty rows above and below the used part of the cropped crossword grid. Written by
    // the standard and communicative grids; read by the print dispatch to move the line below
    // the grid and by the communicative sheets for their writing lines.
    int blankRowsAbove = 0;
    int blankRowsBelow = 0;

    // How far the clue find-a-word's grid stands below its usual place, under instructions of
    // more lines than that place leaves room for. Written by the puzzle sheet; read by the
    // word list and the clue list under the grid.
    int clueGridDrop = 0;

    // The anagrams, entry k for jumble entry k, that a jumble's puzzle sheet drew for its
    // entries. Written by the puzzle sheet; read by the jumble's answer sheet.
    Array1<QString, 200> shownForms;

    // The word match and definitions list: the words in the game's letter case sorted for
    // print, with their clues. Written by the puzzle sheet; read by the answer sheet.
    QStringList sortedWords;
    QStringList sortedClues;
    // The word match: for each word of the sorted list, the letter its clue was given on the
    // puzzle sheet. Written by the puzzle sheet; read by the answer sheet.
    std::vector<int> matchLetters;

    // The letter code of the code cracker and the code words, drawn afresh for every print
    // job by the kind's print preparation and read by both sheets: code number n (1..26)
    // stands for the letter at alphabet position `code`(n) for the code cracker; for the code
    // words `code`(p) is the number of the letter at alphabet position p (0 for "@"), and the
    // letters beyond A..Z have the numbers `codeExtraNumbers` in the order of
    // `codeExtraLetters`. The code cracker's puzzle sheet shows the entries of its code table
    // that `codeRevealed` holds (by code number, 0 for a hidden one).
    Array1<int, 26> code;
    Array1<int, 26> codeRevealed;
    QString codeExtraLetters;
    std::vector<int> codeExtraNumbers;
};

} // namespace qv
