#pragma once

#include "model/PuzzleFileContent.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

class Globals;
class PuzzleDocument;

// How a puzzle read from a file reaches the document: each way keeps or resets a few things
// of its own.
enum class PuzzleArrival {
    Opened,     // File > Open: into the puzzle shown, which is not made new first
    HandedOver, // a file handed over by the system or dropped: into a new puzzle
    Body,       // a legacy body from a stream: as Opened, the unused list left as it is shown
    OldImport,  // a version 3/4 file: into a new puzzle, its author and unused words not taken
};

// Starts a new puzzle: an empty 25 by 20 standard crossword with the default title and
// instructions, no words, no shape, nothing to save and the preference's player password.
// A picture in the grid goes with the puzzle before when `dropPicture`; else it stays for
// the new one. Tells the observer the emptied lists and their captions. True when a picture
// was dropped (the window no longer shows one).
bool startNewPuzzle(PuzzleDocument& doc, bool dropPicture);

// The document takes a puzzle read whole and checked from a file, in one step: its grid,
// words, clues, titles and picture; the word list style and level go back to the first;
// the placed word selected is the last; Save is disabled until something changes. Tells the
// observer the rows of the lists and their captions. The texts typed for the kinds of the puzzle before are the caller's to forget.
void takeReadPuzzle(Globals& g, const PuzzleFileContent& c, PuzzleArrival how);

// The crossword of an ipuz or .puz file, read whole and checked, as the open formats give it.
struct ImportedCrossword {
    QStringList words;
    QStringList clues;
    QString title;
    QString author;
    QString intro;
};

// A new puzzle (started by the caller) takes an imported crossword: its words and clues
// become the word list, laid out by the engine; its title and instructions, when it has them,
// replace the defaults; its author replaces the one before. The puzzle is unsaved: Save and
// Save As are enabled. Tells the observer the lists and their captions.
void takeImportedCrossword(PuzzleDocument& doc, const ImportedCrossword& crossword);

// While a save runs the grid view draws no highlight.
class SaveUnderway {
public:
    explicit SaveUnderway(Globals& g);
    ~SaveUnderway();
    SaveUnderway(const SaveUnderway&) = delete;
    SaveUnderway& operator=(const SaveUnderway&) = delete;

private:
    Globals& g_;
};

} // namespace qv
