#pragma once

#include "model/PuzzleKind.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qv {

class DocumentRoutines;
class Globals;
class Window;

// Whether a found entry can go into a word list: one word (no blank inside) of more than one
// character, each of which a grid cell holds whole.
bool isUsableFoundWord(const QString& word);

// What the OK of the dictionary search window came to: whether the words were taken (false:
// nothing was, and the window is to stay open), and the print options window of the kind they
// went to, which the command that opened the search window opens once it has closed (None
// when the words only make a new crossword).
struct FoundWordsTaken {
    bool taken = false;
    PuzzleKind printOptions = PuzzleKind::None;
};

// The OK of the dictionary search window: takes the first MaxWords rows of the found list
// (`rows`, sorted) into the puzzle of the current kind, with their meanings as clues when
// `wordsAndClues`; a new crossword is started through `documents`. `closeWindow` is called
// once the words are taken, before the crossword is laid out. Nothing is taken (no rows, or a
// kind that takes no dictionary words) leaves the window open.
FoundWordsTaken UseFoundWords(Globals& g, const QStringList& rows, bool wordsAndClues, Window& window,
                              DocumentRoutines& documents, const std::function<void()>& closeWindow);

// The Add of the extra-words window: appends the found rows to the standard crossword's word
// list (up to 199 words), orders the list longest first and lays the crossword out again.
// Calls `closeWindow` at its end; with another puzzle kind it only closes the window.
void AddExtraWords(Globals& g, const QStringList& rows, bool wordsAndClues, Window& window,
                   const std::function<void()>& closeWindow);

} // namespace qv
