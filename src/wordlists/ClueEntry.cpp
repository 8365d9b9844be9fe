/*
 * Drives the clue window through cluecnt, a 1-based index into the placed words held in Globals.
 * Stepping stores the edited text before the index moves, and a dictionary hit is written straight
 * into the placed word's clue. Apart from the reference to that shared state, the object keeps
 * just the index and the result line.
 */
#include "wordlists/ClueEntry.h"
#include "text/App.h"

#include "model/Globals.h"
#include "model/SaveMarks.h"
#include "model/WordListEdits.h"
#include "platform/TextLines.h"
#include "wordlists/ClueDictionary.h"
#include "wordlists/ListText.h"

#include <algorithm>
#include <vector>

namespace qv {

void ClueEntry::open() {
    cluecnt = 1;
    result.clear();
}

QString ClueEntry::answer() const { return state_.list(cluecnt); }

QString ClueEntry::clue() const { return state_.clist(cluecnt); }

QString ClueEntry::position() const {
    return QString::number(cluecnt) + QStringLiteral(" of ") + QString::number(state_.totalwords);
}

void ClueEntry::store(const QString& areaText) {
    Globals& g = state_;
    // A clue pasted from elsewhere may hold a page break or another control character.
    replacePlacedClue(g, cluecnt, withoutControls(oneLine(areaText)), ClueReach::PlacedWordAndEntry);
}

void ClueEntry::next(const QString& areaText) {
    store(areaText);
    result.clear();
    // With 12 placed words, a step from 12 gives 13, which is past the end and wraps to 1.
    if (++cluecnt > state_.totalwords)
        cluecnt = 1;
}

void ClueEntry::previous(const QString& areaText) {
    store(areaText);
    result.clear();
    if (--cluecnt < 1)
        cluecnt = state_.totalwords;
}

void ClueEntry::clearAll() {
    clearPlacedClues(state_);
    result.clear();
}

void ClueEntry::ok(const QString& areaText) {
    Globals& g = state_;
    noteForSaving(g, SaveEvent::ListEdited);
    // Must come before the copy into the word list, which would otherwise miss the last edit of
    // the shown clue.
    store(areaText);
    giveCluesToWordList(g);
    // The range test guards the index into clist; a pick outside 0 to 200 sends an empty clue
    // instead.
    g.observer().showCurrentClue(g.pick >= 0 && g.pick <= 200 ? g.clist(g.pick) : QString());
}

void ClueEntry::typed() { noteForSaving(state_, SaveEvent::PuzzleEdited); }

bool ClueEntry::search() {
    cluedict::getdictionary(state_);
    result.clear();
    const QString found = cluedict::lookUp(state_, answer());
    if (cluedict::isNotFound(found)) {
        result = found;
        return false;
    }
    // The reach is narrower than in store: the found clue goes to the placed word, and ok later
    // copies it to the word list.
    replacePlacedClue(state_, cluecnt, withoutControls(oneLine(found)), ClueReach::PlacedWord);
    noteForSaving(state_, SaveEvent::PuzzleEdited);
    return true;
}

void ClueEntry::searchAll() {
    cluedict::getdictionary(state_);
    Globals& g = state_;
    result.clear();
    int misses = 0;
    bool changed = false;
    for (int i = 1; i <= g.totalwords; ++i) {
        const QString found = cluedict::lookUp(g, g.list(i));
        if (cluedict::isNotFound(found)) {
            ++misses;
            // A miss leaves the word's existing clue untouched.
            continue;
        }
        replacePlacedClue(g, i, withoutControls(oneLine(found)), ClueReach::PlacedWord);
        changed = true;
    }
    // Marks the puzzle once for the whole run, and not at all when every look-up missed.
    if (changed)
        noteForSaving(g, SaveEvent::PuzzleEdited);
    result = misses > 0 ? QString::number(misses) + App::kCluesNotFound()
                        : App::kAllDefinitionsFound();
}

void ClueEntry::openDictionary(const QString& file) {
    if (!file.isEmpty())
        cluedict::openUserDictionary(state_, file);
}

} // namespace qv
