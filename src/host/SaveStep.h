#pragma once

namespace qv {

class DocumentRoutines;
class PuzzleDocument;
class Window;

// What the save-changes step decided.
enum class SaveStep {
    NoPrompt,       // nothing to ask about: go on
    DontSave,       // "Don't Save": go on, the changes are dropped
    Saved,          // "Save", and the puzzle was written: go on
    NothingToSave,  // "Save" with no placed word: nothing written, go on
    Cancel,         // "Cancel", or "Save" whose save wrote nothing: stop, change nothing
};

// Which unsaved puzzles the caller asks about.
enum class SaveGuard {
    ChangesAndWords,  // unsaved changes and at least one placed word (New, Open, the tools, Quit)
    ChangesOnly,      // unsaved changes alone (Create Wordlist, the word/clue imports)
};

// When the step runs; the prompt asks its question in these terms.
enum class SaveMoment {
    BeforeReplacing,  // a command is about to start a new puzzle in its place (New, the tools)
    BeforeOpening,    // a file is about to be opened in its place
    BeforeImporting,  // an imported list is about to take its place
    AtQuit,           // the program is closing: `saveaction` and the prompt are left as they are
};

// The one save-changes handshake: every command that replaces or rebuilds the puzzle, a
// document handed over by the system, and quitting run it first. When the guard holds it
// sets `saveaction` to 2 (not at quit), shows the prompt, takes its answer and closes the
// prompt (not at quit); "Save" saves when words are placed. A save whose dialog was
// cancelled, or which failed, counts as Cancel: the unsaved puzzle is never replaced. The
// prompt is the window's; the save is the document routines'.
SaveStep runSaveStep(PuzzleDocument& doc, Window& window, DocumentRoutines& documents, SaveGuard guard,
                     SaveMoment moment = SaveMoment::BeforeReplacing);

inline bool goesOn(SaveStep s) { return s != SaveStep::Cancel; }

} // namespace qv
