#include "wordlists/ClueEntry.h"
#include "text/App.h"

#include "model/Globals.h"
#include "model/SaveMarks.h"
#include "model/WordEntries.h"
#include "platform/TextLines.h"
#include "wordlists/ClueDictionary.h"
#include "wordlists/ListText.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {
bool sameWord(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Gives placed word `j`'s clue to the word-list entry it stands for (placedEntries): the
// entries of the word's other copies, placed or not, keep their own clues. A copy without an
// entry of its own (a word placed twice from one entry) gives its clue to every entry of the
// word, as a later copy always has.
void copyToWordList(PuzzleDocument& g, const PlacedEntries& owners, int j) {
    const std::size_t copy = static_cast<std::size_t>(j);
    if (const int own = copy < owners.entryOf.size() ? owners.entryOf[copy] : 0; own != 0) {
        g.clues(own) = g.clist(j);
        return;
    }
    for (int k = 1; k <= g.wcnt; ++k)
        if (sameWord(g.words(k), g.list(j)))
            g.clues(k) = g.clist(j);
}
} // namespace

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
    const QString text = withoutControls(oneLine(areaText));
    const PlacedEntries owners = placedEntries(g);
    g.clist(cluecnt) = text;
    copyToWordList(g, owners, cluecnt);
}

void ClueEntry::next(const QString& areaText) {
    store(areaText);
    result.clear();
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
    Globals& g = state_;
    const PlacedEntries owners = placedEntries(g);
    for (int k = 1; k <= g.totalwords; ++k) {
        g.clist(k).clear();
        copyToWordList(g, owners, k);
    }
    result.clear();
}

void ClueEntry::ok(const QString& areaText) {
    Globals& g = state_;
    noteForSaving(g, SaveEvent::ListEdited);
    store(areaText);
    const PlacedEntries owners = placedEntries(g);
    for (int j = 1; j <= g.totalwords; ++j)
        copyToWordList(g, owners, j);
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
    state_.clist(cluecnt) = withoutControls(oneLine(found));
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
            continue;
        }
        g.clist(i) = withoutControls(oneLine(found));
        changed = true;
    }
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
