#pragma once

#include "model/PuzzleDocument.h"

#include <QImage>
#include <QString>

namespace qv {

// The layouts of the puzzle file the program reads. It writes version 6 only.
enum class PuzzleLayout {
    Version6,   // first line "6"
    Version5,   // first line "5"
    Legacy,     // no version line: the first line is the grid width
    LegacyBody, // the legacy layout from its second line, the width known beforehand
    Version34,  // the Mac Roman layout of versions 3 and 4
};

// A puzzle as one file holds it, read into a staging area so that nothing reaches the
// document before the whole file has been read and checked. Counts and sizes are within
// the tables; entries beyond the counts are empty.
struct PuzzleFileContent {
    PuzzleLayout layout = PuzzleLayout::Version6;
    int xzone = 0;
    int yzone = 0;
    PuzzleKind worksheet = PuzzleKind::None;
    int direction = 0;
    int totalwords = 0;
    QString author;
    QString Puzzletitle;
    QString instructions;
    int applyshape = 0;
    CellArray<QString> letter;
    CellArray<QString> pletter;
    CellArray<int> grid;
    bool hasStates = false;            // false for version 3/4: the layout has no cell states
    WordTable<QString> list;
    WordTable<int> listd;
    WordTable<int> listx;
    WordTable<int> listy;
    WordTable<QString> clist;
    int wcnt = 0;                      // the word-list count as the file gives it
    WordTable<QString> words;
    WordTable<QString> clues;
    int ucnt = 0;
    WordTable<QString> ulist;
    bool hasPassword = false;          // false for version 3/4
    QString Playerpassword;
    int gposition = 0;
    // The picture: 1 a picture follows (`Clipart` may still be null when the file holds
    // the code but no tail), 0 none, 2 none with the grid view's placeholder.
    int newbmp = 2;
    bool stretch = false;
    QImage Clipart;
};

} // namespace qv
