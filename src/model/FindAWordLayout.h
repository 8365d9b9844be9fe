#pragma once

#include <QString>

namespace qv {

class PuzzleDocument;

// The find-a-word grids of the second data set: the eight directions a hidden word can run
// in, and the grid of filler letters shown in the cells no word uses. The layout itself is
// Globals::SetFwords and Globals::Tryfword.

// The step from one letter of a placed word to the next, by direction code: 1 down, 2 left
// to right, 3 up, 4 right to left, 5 up-left, 6 up-right, 7 down-right, 8 down-left. A code
// outside 1..8 has no step (0, 0).
struct WordStep {
    int dx = 0;
    int dy = 0;
};
WordStep findWordStep(int code);

// The letters an answer runs through a find-a-word grid with: an answer of several words (ICE
// CREAM, JACK-IN-THE-BOX) is one run of letters, since a blank given a cell of its own would be
// a hole no filler letter covers, and a hyphen the one mark among the letters, each showing
// where the word lies. The word list keeps the answer as typed.
QString findAWordRun(QString answer);

// The clue find-a-word has room for this many numbered answers beside its grid.
constexpr int kClueFindAWordCap = 30;

// Draws a new filler grid: every cell of `fill` in columns 0..25 and rows 0..20 gets a
// capital letter A..Z, each equally likely, independently of the words.
void fillletters(PuzzleDocument& g);

} // namespace qv
