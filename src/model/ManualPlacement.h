#pragma once

#include <QString>

#include <memory>

namespace qv {

class PuzzleDocument;
class PuzzleObserver;
struct DocumentState;

// The manual placement window's work on the shared state: checking the word, readying it
// for the click in the grid view, and taking it back when that click gives up.

// What the window's OK makes of the word field, by the rules of the main window's word
// entry field.
enum class ManualWordCheck {
    Accepted,
    Empty,            // nothing to place: the window stays open
    ListFull,         // the word list cannot take another word
    BlanksOrControl,  // a word is one run of characters
    NoSquare,         // a character of two halves (an emoji) fits no square of the grid
    OneLetter,        // a word has more than one character
};

// The word the field's text gives: cleaned as a list's answer (no invisible marks, accents with
// their letters) and upper-cased.
QString manualWord(const QString& fieldText);
ManualWordCheck checkManualWord(const PuzzleDocument& g, const QString& fieldText);
// The word entry field's alert for a refusal (nothing for Accepted and Empty).
void showManualWordRefusal(ManualWordCheck check);

// Whether OK takes a dragged unused word out of the lists: one was dragged, the field still
// holds it and the unused list still has its row. Another word typed over it is a typed word,
// and the dragged one stays unused.
bool takesDraggedWord(const PuzzleDocument& g, const QString& fieldText);

// OK for an accepted word: a dragged word leaves the unused list and its place in the
// word list (an entry no placed copy stands for, keeping its clue, which goes with it to the
// end of the list); the word is
// appended to the word list, becomes `currword` with `currentclue`; the click count starts
// at 0 and `manualmode` 1 waits for the click in the grid view. A background picture gives
// way to the plain grid for that click. The word is then the waiting word (`waitingword`).
void armManualPlacement(PuzzleDocument& g, const QString& fieldText);

// The manual placement window opens: a word readied before and still waiting goes back first
// (one word waits at a time), as a step of `history`; the click count starts at 0 and the
// direction at Down.
void openManualPlacement(PuzzleDocument& g, PuzzleObserver& history);

// The direction the word is to be placed in, 1 Down or 2 Across: the window's choice before
// OK, and the waiting word's own once it waits (the grid view turns it with the space bar).
void chooseManualDirection(PuzzleDocument& g, int direction);

// Row `row` (from 0) of the unused list, showing `word`, is dragged or taken by keys for manual
// placement: the word waits for the window's OK.
void takeUnusedWordForPlacement(PuzzleDocument& g, const QString& word, int row);

// What a click in the grid view does while manual placement is on.
enum class ManualClick {
    NotWaiting,  // no manual placement: the click is the grid view's own
    Ended,       // nothing left to place (a drag let go without OK, the word laid out since):
                 // the mode ends
    GivenUp,     // the fourth click that did not place the word: it is deleted and the mode
                 // ends; the alert and the history step are the caller's
    Try,         // the waiting word, as it was readied, is the engine's word to place
};
// Counts the click and says what it does; for Try the word that waits becomes `currword`
// with `currentclue` in direction `pdir`, whatever was typed or placed since OK.
ManualClick countManualClick(PuzzleDocument& g);

// The fourth click of a placement that does not succeed: the word is deleted, as the alert
// says. The waiting word's entry leaves the word list, and a dragged word does not go back
// to the unused list. Ends the mode.
void giveUpManualPlacement(PuzzleDocument& g);

// Ends a word waiting for its click without placing it, whatever ends it (Save, Open, New,
// another drag, Cancel, Escape): the word keeps its entry and clue in the word list and
// becomes unused again (a dragged word in the row it came from, a typed one last), so that
// the word list stays the placed plus the unused words. Ends the mode, and a drag not yet
// taken by OK leaves nothing behind; without a waiting word it changes nothing else.
void cancelManualPlacement(PuzzleDocument& g);
// cancelManualPlacement where the puzzle goes on (a save, an export, another word readied,
// Undo): a typed word that waited joins the unused list as a step of its own in `history`, so
// that the state marked saved is the one the file holds and no later Undo takes the word with
// it unrecorded.
void cancelManualPlacementAsStep(PuzzleDocument& g, PuzzleObserver& history);

// Whether the word that waits has been laid out since OK: a rebuild of the whole list takes
// it with the other words, after which the list holds it no more often than the placed and
// unused lists together. A click then has no word left to place.
bool waitingWordLaidOut(const PuzzleDocument& g);

// Forgets the waiting word, once it is placed or the placement has ended; a background
// picture that gave way to the plain grid for the click is shown again.
void forgetManualPlacement(PuzzleDocument& g);

// The puzzle as a step of the edit history and the recovery copy keep it: a word waiting for
// its click counts as gone back, as a save keeps it (unused, its picture shown again). While it
// waits the word list holds it but neither the placed nor the unused list does: a step kept so
// would lose it on Undo, and a copy opened again would lose it with its clue.
std::unique_ptr<DocumentState> captureSettled(const PuzzleDocument& g);

} // namespace qv
