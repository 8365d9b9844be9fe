#include "model/ManualPlacement.h"

#include "model/DocumentState.h"
#include "model/Globals.h"
#include "model/PuzzleObserver.h"
#include "model/SaveMarks.h"
#include "model/WordEntries.h"
#include "platform/Alerts.h"
#include "text/App.h"
#include "text/Messages.h"
#include "platform/TextLines.h"

#include <algorithm>

namespace qv {

namespace {

// The entry field takes no more words once the list holds this many.
constexpr int kWordLimit = 199;

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The index of the first entry 1..count equal to `word`, 0 when none is.
int firstIndex(const WordTable<QString>& table, int count, const QString& word) {
    for (int i = 1; i <= count; ++i)
        if (same(table(i), word))
            return i;
    return 0;
}

// Puts an entry in at `at` (1..count + 1), the entries from there on moving up.
void insertAt(WordTable<QString>& table, int& count, int at, const QString& value) {
    ++count;
    for (int k = count; k > at; --k)
        table(k) = table(k - 1);
    table(at) = value;
}

void showUnusedRows(PuzzleDocument& g) {
    PuzzleObserver& o = g.observer();
    o.clearUnusedRows();
    for (int k = 1; k <= g.ucnt; ++k)
        o.appendUnusedRow(g.ulist(k));
    o.setTabCaption(1, App::kUnused() + QStringLiteral(" (") + QString::number(g.ucnt) + u')');
}

// A dragged word's entry, which OK appended (the last entry of the word with its clue), goes
// back to the place in the word list it was taken from.
void moveBackDraggedEntry(PuzzleDocument& g, const PuzzleDocument::WaitingWord& waiting) {
    for (int k = g.wcnt; k >= 1; --k) {
        if (!same(g.words(k), waiting.word) || g.clues(k) != waiting.wordClue)
            continue;
        const QString word = g.words(k);
        const QString clue = g.clues(k);
        removeTableEntry(g.words, &g.clues, g.wcnt, k);
        const int at = std::clamp(waiting.entryRow, 1, g.wcnt + 1);
        int clueCount = g.wcnt;
        insertAt(g.words, g.wcnt, at, word);
        insertAt(g.clues, clueCount, at, clue);
        return;
    }
}

} // namespace

// The field takes a paste from its own menu, the middle button or a drop as typing: the word is
// cleaned as the word entry field's, or an invisible mark or an accent typed apart from its
// letter would take a square of its own.
QString manualWord(const QString& fieldText) { return listAnswer(fieldText).toUpper(); }

bool takesDraggedWord(const PuzzleDocument& g, const QString& fieldText) {
    return !g.manualtext.isEmpty() && same(g.manualtext, manualWord(fieldText)) && g.ucnt > 0 && g.upick >= 0 &&
           g.upick < g.ucnt;
}

ManualWordCheck checkManualWord(const PuzzleDocument& g, const QString& fieldText) {
    const QString word = manualWord(fieldText);
    if (word.isEmpty())
        return ManualWordCheck::Empty;
    // A dragged word leaves the list before it is appended again, so it never fills it.
    if (g.wcnt >= kWordLimit && !takesDraggedWord(g, fieldText))
        return ManualWordCheck::ListFull;
    if (hasBlankOrControl(word))
        return hasTwoHalfCharacter(word) ? ManualWordCheck::NoSquare : ManualWordCheck::BlanksOrControl;
    if (word.size() == 1)
        return ManualWordCheck::OneLetter;
    return ManualWordCheck::Accepted;
}

void showManualWordRefusal(ManualWordCheck check) {
    switch (check) {
    case ManualWordCheck::ListFull:
        alerts().showPlainMessage(App::kWordLimitReached());
        break;
    case ManualWordCheck::BlanksOrControl:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert4());
        break;
    case ManualWordCheck::NoSquare:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlertNoSquare());
        break;
    case ManualWordCheck::OneLetter:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert3());
        break;
    case ManualWordCheck::Accepted:
    case ManualWordCheck::Empty:
        break;
    }
}

void armManualPlacement(PuzzleDocument& g, const QString& fieldText) {
    PuzzleObserver& o = g.observer();
    PuzzleDocument::WaitingWord waiting;

    if (!takesDraggedWord(g, fieldText)) {
        // A typed word, or one typed over a dragged word: the dragged word stays where it is.
        g.manualtext.clear();
        g.currentclue.clear();
    } else {
        // A dragged word is an unused copy: it takes the entry, and the clue, of one of the word's
        // entries no placed copy stands for, so that a placed twin keeps its own.
        const int at = unusedEntry(g, g.manualtext);
        const int unusedAt = firstIndex(g.ulist, g.ucnt, g.manualtext);
        if (at > 0 && unusedAt > 0) {
            g.currentclue = g.clues(at);
            waiting.dragged = true;
            waiting.unusedRow = unusedAt;
            waiting.entryRow = at;
            removeTableEntry(g.words, &g.clues, g.wcnt, at);
            removeTableEntry(g.ulist, nullptr, g.ucnt, unusedAt);
            showUnusedRows(g);
            g.upick -= 1;
            o.redrawTabs();
        } else {
            g.currentclue.clear();
        }
        g.manualtext.clear();
    }

    g.currword = manualWord(fieldText);
    ++g.wcnt;
    g.pick = g.totalwords;
    o.showCurrentClue(QString());
    o.clearWordEntry();
    o.focusWordEntry();
    g.words(g.wcnt) = g.currword;
    // The word keeps its clue in the word list, for a later rebuild of the puzzle.
    g.clues(g.wcnt) = g.currentclue;

    waiting.armed = true;
    waiting.word = g.currword;
    waiting.direction = g.pdir;
    waiting.wordClue = g.currentclue;
    g.waitingword = waiting;

    noteForSaving(g, SaveEvent::ListEdited);
    o.enableExportCommands();
    if (g.newbmp == 1) {
        g.newbmp = 0;
        g.showgrid = true;
        g.waitingword.pictureHidden = true;
        o.repaintGridNow();
    }
    g.manualtries = 0;
    g.manualmode = 1;
}

void openManualPlacement(PuzzleDocument& g, PuzzleObserver& history) {
    if (g.waitingword.armed)
        cancelManualPlacementAsStep(g, history);
    g.manualtries = 0;
    g.pdir = 1;
}

void chooseManualDirection(PuzzleDocument& g, int direction) {
    if (g.waitingword.armed)
        g.waitingword.direction = direction;
    g.pdir = direction;
}

void takeUnusedWordForPlacement(PuzzleDocument& g, const QString& word, int row) {
    g.manualtext = word;
    g.upick = row;
    g.manualmode = 1;
}

ManualClick countManualClick(PuzzleDocument& g) {
    if (g.manualmode != 1)
        return ManualClick::NotWaiting;
    // A dragged word waits for a click only once the manual placement window's OK has
    // readied it: a drag let go elsewhere, or a window closed without OK, leaves nothing.
    if (!g.waitingword.armed && !g.manualtext.isEmpty()) {
        g.manualmode = 0;
        return ManualClick::Ended;
    }
    // The words were laid out again since OK, the waiting word with them.
    if (waitingWordLaidOut(g)) {
        forgetManualPlacement(g);
        g.manualmode = 0;
        return ManualClick::Ended;
    }
    ++g.manualtries;
    if (g.manualtries >= 4) {
        // The word is given up and deleted, as the alert says: it is on no list afterwards.
        giveUpManualPlacement(g);
        return ManualClick::GivenUp;
    }
    // What happened since OK (a word typed, another placed) may have changed the working
    // word: the click places the word that waits, as it was readied.
    if (g.waitingword.armed) {
        g.currword = g.waitingword.word;
        g.currentclue = g.waitingword.wordClue;
        g.pdir = g.waitingword.direction;
    }
    return ManualClick::Try;
}

namespace {
// How many more times the word list holds `word` than the placed and unused lists together:
// 1 while the word readied by OK waits, 0 once it is laid out, placed or set aside.
int entriesBeyondLaidOut(const PuzzleDocument& g, const QString& word) {
    int listed = 0;
    for (int k = 1; k <= g.wcnt; ++k)
        listed += same(g.words(k), word) ? 1 : 0;
    for (int k = 1; k <= g.totalwords; ++k)
        listed -= same(g.list(k), word) ? 1 : 0;
    for (int k = 1; k <= g.ucnt; ++k)
        listed -= same(g.ulist(k), word) ? 1 : 0;
    return listed;
}
} // namespace

void giveUpManualPlacement(PuzzleDocument& g) {
    const PuzzleDocument::WaitingWord waiting = g.waitingword;
    forgetManualPlacement(g);
    g.manualmode = 0;
    // The alert says the word has been deleted: its entry leaves the word list, and a
    // dragged word does not come back. The entry that goes is the word's last, which is
    // where OK appended it, so an earlier twin keeps its own clue.
    if (!waiting.armed || entriesBeyondLaidOut(g, waiting.word) <= 0)
        return;
    for (int k = g.wcnt; k >= 1; --k)
        if (same(g.words(k), waiting.word)) {
            removeTableEntry(g.words, &g.clues, g.wcnt, k);
            return;
        }
}

void cancelManualPlacement(PuzzleDocument& g) {
    g.manualmode = 0;
    // A drag not yet taken by OK is let go with the wait: a later OK of another word must not
    // take the dragged word out of the lists in its place.
    g.manualtext.clear();
    const PuzzleDocument::WaitingWord waiting = g.waitingword;
    forgetManualPlacement(g);
    // Laid out again with the others since OK (or never readied): it is where the layout
    // put it.
    if (!waiting.armed || entriesBeyondLaidOut(g, waiting.word) <= 0)
        return;
    // Its entry, with its clue, has stayed in the word list all along; it becomes unused
    // again, a dragged word in the row it came from and its entry back where it stood, so that
    // the puzzle is as it was before the drag.
    const int row = waiting.dragged ? std::clamp(waiting.unusedRow, 1, g.ucnt + 1) : g.ucnt + 1;
    insertAt(g.ulist, g.ucnt, row, waiting.word);
    if (waiting.dragged)
        moveBackDraggedEntry(g, waiting);
    showUnusedRows(g);
    g.observer().redrawTabs();
}

void cancelManualPlacementAsStep(PuzzleDocument& g, PuzzleObserver& history) {
    const PuzzleDocument::WaitingWord waiting = g.waitingword;
    cancelManualPlacement(g);
    if (!waiting.armed)
        return;
    // A dragged word back where it came from changes nothing the history has not got: the step
    // records nothing, and the unsaved mark follows the history again.
    history.recordEdit(waiting.dragged ? "kStepPlaceWord" : "kStepAddWord", EditStep::Change);
}

bool waitingWordLaidOut(const PuzzleDocument& g) {
    return g.waitingword.armed && entriesBeyondLaidOut(g, g.waitingword.word) <= 0;
}

void forgetManualPlacement(PuzzleDocument& g) {
    // The picture comes back however the wait ends, placed or not: hidden, it would be left
    // out of the grid view, the printed sheets and the saved puzzle.
    if (g.waitingword.pictureHidden && g.newbmp == 0 && g.applyshape == 0 && !g.Clipart.isNull()) {
        g.newbmp = 1;
        g.showgrid = false;
        g.observer().repaintGridLater();
    }
    g.waitingword = PuzzleDocument::WaitingWord();
}

std::unique_ptr<DocumentState> captureSettled(const PuzzleDocument& g) {
    if (!g.waitingword.armed)
        return DocumentState::capture(g);
    auto settled = std::make_unique<Globals>();
    DocumentState::capture(g)->restoreInto(*settled);
    settled->waitingword = g.waitingword;
    cancelManualPlacement(*settled);
    return DocumentState::capture(*settled);
}

} // namespace qv
