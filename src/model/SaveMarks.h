#pragma once

namespace qv {

class PuzzleDocument;

// What happens to the document, as far as saving it goes: whether it holds unsaved changes
// (`gsavecrossword`), which of File > Save (`srego`), Save As (`sarego`) and Print (`prego`)
// it enables, whether the save step is due (`saveaction` 2) and whether its words came from a
// puzzle file (`loadpuzzle` 1). Every change of these goes through noteForSaving, so this is
// the one place that says what an edit does to them.
enum class SaveEvent {
    // A fresh start, before any word: nothing to save (Save and Save As off), Print on.
    Started,
    // The engine placed words or laid the grid out again: Save and Save As are enabled; whether
    // the change is unsaved is the edit's to say.
    WordsLaidOut,
    // The same words in another layout or order (a Regenerate order, Best Layout, a relocated
    // word, a shape taken off): unsaved; the Save commands stay as the layout left them.
    LayoutRedone,
    // A change in place (a picture added or removed, a clue typed or found in a dictionary, a
    // shape applied, a word lifted off the grid to be relocated): unsaved, Save enabled.
    PuzzleEdited,
    // Words taken out of the grid or a whole list read in: unsaved, Save and Save As enabled.
    WordsReplaced,
    // A puzzle recovered from a copy holds changes its file lacks: unsaved, Save and Save As
    // enabled.
    RecoveredFromCopy,
    // An edit made in a window or a list taken whole (the word list editor, the clue editor's
    // OK, a delete confirmed, a new grid size, dictionary words, a list pasted from the
    // clipboard, a word readied for manual placement): unsaved, Save enabled, the save step due.
    ListEdited,
    // Words added to the puzzle (a word typed, a list taken from the import preview) or a
    // picture dropped on it: unsaved, Save and Save As enabled, the save step due.
    WordsAdded,
    // The save-changes prompt is about to ask: the save step is due.
    SavePromptDue,
    // Undo, Redo or a save left the document at a step of its history that the file holds, or
    // at one it does not: the unsaved mark and File > Save follow.
    AtSavedStep,
    AtUnsavedStep,
    // The words now come from the current list or the dictionary, or (again) from the puzzle
    // file the document was read from.
    WordsFromList,
    WordsFromPuzzleFile,
};

void noteForSaving(PuzzleDocument& doc, SaveEvent event);

// Save's and Save As's enabling and the unsaved-changes mark, as they stand: kept across a
// step that must not change them (a player file is a copy handed out, not the puzzle's save).
struct SaveMarks {
    bool gsavecrossword = false;
    bool srego = false;
    bool sarego = false;
};
SaveMarks saveMarksOf(const PuzzleDocument& doc);
void restoreSaveMarks(PuzzleDocument& doc, const SaveMarks& marks);

} // namespace qv
