#include "wordlists/ClueEntry.h"
#include "text/App.h"

#include "model/Globals.h"
#include "platform/TextLines.h"
#include "wordlists/ClueDictionary.h"
#include "wordlists/ListText.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {
bool sameWord(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void markChanged() {
    Globals& g = globals();
    g.gsavecrossword = true;
    g.srego = true;
}

// For each word-list entry, the placed word it stands for (0 for none). A word may stand in
// the list twice with two clues and be placed twice: each placed copy belongs to the entry
// with its own clue, so editing one never gives the other its clue. A placed word whose clue
// no longer matches (a dictionary definition just taken) belongs to the first entry of its
// word still free.
std::vector<int> placedOwners(const Globals& g) {
    std::vector<int> owner(static_cast<size_t>(std::max(g.wcnt, 0)) + 1, 0);
    const int placed = std::min(g.totalwords, 200);
    std::vector<bool> paired(static_cast<size_t>(std::max(placed, 0)) + 1, false);
    for (const bool sameClue : {true, false})
        for (int j = 1; j <= placed; ++j) {
            if (paired[static_cast<size_t>(j)])
                continue;
            for (int k = 1; k <= g.wcnt; ++k)
                if (owner[static_cast<size_t>(k)] == 0 && sameWord(g.words(k), g.list(j)) &&
                    (!sameClue || g.clues(k) == g.clist(j))) {
                    owner[static_cast<size_t>(k)] = j;
                    paired[static_cast<size_t>(j)] = true;
                    break;
                }
        }
    return owner;
}

// Gives placed word `j`'s clue to the word-list entries of its word. A copy with an entry of
// its own leaves the entries of the other copies alone, and an entry no copy stands for
// follows it only when it held the same clue (the word entered twice): one with a clue of its
// own, a copy not placed, keeps it. A copy without an entry (a word placed twice from one
// entry) gives its clue to every entry of the word, as a later copy always has.
void copyToWordList(Globals& g, const std::vector<int>& owner, int j) {
    const auto own = std::find(owner.begin(), owner.end(), j);
    const bool ownsOne = own != owner.end();
    const QString ownClue = ownsOne ? g.clues(static_cast<int>(own - owner.begin())) : QString();
    for (int k = 1; k <= g.wcnt; ++k) {
        const int o = owner[static_cast<size_t>(k)];
        if ((!ownsOne || o == j || (o == 0 && g.clues(k) == ownClue)) && sameWord(g.words(k), g.list(j)))
            g.clues(k) = g.clist(j);
    }
}
} // namespace

void ClueEntry::open() {
    cluecnt = 1;
    result.clear();
}

QString ClueEntry::answer() const { return globals().list(cluecnt); }

QString ClueEntry::clue() const { return globals().clist(cluecnt); }

QString ClueEntry::position() const {
    return QString::number(cluecnt) + QStringLiteral(" of ") + QString::number(globals().totalwords);
}

void ClueEntry::store(const QString& areaText) {
    Globals& g = globals();
    // A clue pasted from elsewhere may hold a page break or another control character.
    const QString text = withoutControls(oneLine(areaText));
    const std::vector<int> owner = placedOwners(g);
    g.clist(cluecnt) = text;
    copyToWordList(g, owner, cluecnt);
}

void ClueEntry::next(const QString& areaText) {
    store(areaText);
    result.clear();
    if (++cluecnt > globals().totalwords)
        cluecnt = 1;
}

void ClueEntry::previous(const QString& areaText) {
    store(areaText);
    result.clear();
    if (--cluecnt < 1)
        cluecnt = globals().totalwords;
}

void ClueEntry::clearAll() {
    Globals& g = globals();
    for (int k = 1; k <= g.totalwords; ++k) {
        g.clist(k).clear();
        for (int i = 1; i <= g.wcnt; ++i)
            if (sameWord(g.words(i), g.list(k)))
                g.clues(i).clear();
    }
    result.clear();
}

void ClueEntry::ok(const QString& areaText) {
    Globals& g = globals();
    g.gsavecrossword = true;
    g.srego = true;
    g.saveaction = 2;
    store(areaText);
    const std::vector<int> owner = placedOwners(g);
    for (int j = 1; j <= g.totalwords; ++j)
        copyToWordList(g, owner, j);
    g.observer().showCurrentClue(g.pick >= 0 && g.pick <= 200 ? g.clist(g.pick) : QString());
}

void ClueEntry::typed() { markChanged(); }

bool ClueEntry::search() {
    cluedict::getdictionary();
    result.clear();
    const QString found = cluedict::lookUp(answer());
    if (cluedict::isNotFound(found)) {
        result = found;
        return false;
    }
    globals().clist(cluecnt) = withoutControls(oneLine(found));
    markChanged();
    return true;
}

void ClueEntry::searchAll() {
    cluedict::getdictionary();
    Globals& g = globals();
    result.clear();
    int misses = 0;
    bool changed = false;
    for (int i = 1; i <= g.totalwords; ++i) {
        const QString found = cluedict::lookUp(g.list(i));
        if (cluedict::isNotFound(found)) {
            ++misses;
            continue;
        }
        g.clist(i) = withoutControls(oneLine(found));
        changed = true;
    }
    if (changed)
        markChanged();
    result = misses > 0 ? QString::number(misses) + App::kCluesNotFound()
                        : App::kAllDefinitionsFound();
}

void ClueEntry::openDictionary(const QString& file) {
    if (!file.isEmpty())
        cluedict::openUserDictionary(file);
}

} // namespace qv
