#pragma once

#include "model/PuzzleKind.h"

#include <QString>

#include <functional>

namespace qv {

class DocumentRoutines;
class Globals;
class Window;
class Workspace;

// The word source window's work that needs no window: where the words of a new puzzle of
// the chosen kind come from (the current crossword or a word-list file), copied into the
// data the kind works on. The caller closes the window first and afterwards shows what the
// outcome asks for: an alert, a notice, the kind's print options window.

// The window's prompt for the kind in `worksheet`; empty for a kind without one.
QString wordSourcePrompt(PuzzleKind worksheet);
// Whether a word-list file can be opened for the picked kind (not for kinds that need the
// clues or the answers of a finished crossword).
bool wordListFileAllowed(PuzzleKind pickedKind);

enum class UseCurrentOutcome {
    OpenOptions,      // the kind's print options window comes next
    NoCurrentPuzzle,  // a crossword kind without a placed word: "Puzzle Error", nothing copied
    Nothing,          // a kind without a way of its own: the window only closes
};

// Use Current for the picked kind (`Pworksheet`): makes it the current kind, copies the
// current words into the kind's data and sets the kind's default title and instructions
// through `instruct` where the kind takes them.
UseCurrentOutcome useCurrentWords(Globals& g, const std::function<void()>& instruct);

struct OpenListOutcome {
    // The explanation of the "Error Alert" notice to show first; empty for none.
    QString notice;
    // Whether the kind's print options window comes next.
    bool openOptions = false;
};

// Open... for the current kind (`worksheet`): the standard crossword becomes a new crossword
// from the chosen file; every other kind that takes a file reads it into the second data set
// and, once a file was chosen, gets its default title and instructions where it takes them.
// A cancelled file dialog asks for nothing further. The new crossword is a new document of
// `documents`; the file dialogs open where the session's `files` last were.
OpenListOutcome openWordListFor(Globals& g, Workspace& files, Window& host, DocumentRoutines& documents,
                                const std::function<void()>& instruct);

} // namespace qv
