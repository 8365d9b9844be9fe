#include "model/Globals.h"

#include "app/App.h"
#include "app/Errors.h"
#include "app/Messages.h"
#include "model/EngineTexts.h"
#include "model/SearchCache.h"
#include "platform/Alerts.h"
#include "platform/Random.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <vector>

namespace qv {

// ---------------------------------------------------------------------------------------
// Small shared steps

QString Globals::cased(const QString& word) const { return lettercase == 1 ? word.toUpper() : word.toLower(); }

// The characters of `currword` go into the grid as they stand; a crossing cell gets its
// letter again.
void Globals::writeCurrword(int x, int y) {
    const int n = static_cast<int>(currword.size());
    for (int i = 1; i <= n; ++i) {
        letter(x, y) = currword.mid(i - 1, 1);
        cacheCell(x, y);
        if (pdir == 1)
            ++y;
        else
            ++x;
    }
}

void Globals::appendPlacedEntry(int x, int y) {
    ++totalwords;
    const int k = totalwords;
    listd(k) = pdir;
    listx(k) = x;
    listy(k) = y;
    clist(k) = currentclue;
    list(k) = cased(currword);
    cachePlacedAppended();
}

void Globals::setPlacedCaption() {
    observer().setTabCaption(0, App::kWordList() + QStringLiteral(" (") + QString::number(totalwords) +
                                    QStringLiteral(")"));
}

void Globals::setUnusedCaption(int count) {
    observer().setTabCaption(1, App::kUnused() + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")"));
}

void Globals::refillPlacedRows() {
    PuzzleObserver& o = observer();
    o.clearPlacedRows();
    for (int k = 1; k <= totalwords; ++k)
        o.appendPlacedRow(list(k));
}

void Globals::refillUnusedRows() {
    PuzzleObserver& o = observer();
    o.clearUnusedRows();
    for (int k = 1; k <= ucnt; ++k)
        o.appendUnusedRow(ulist(k));
}

void Globals::setAside() {
    if (currword.trimmed().isEmpty())
        return;
    ++ucnt;
    ulist(ucnt) = cased(currword);
}

void Globals::setAsideShown() {
    if (currword.trimmed().isEmpty())
        return;
    ++ucnt;
    ulist(ucnt) = cased(currword);
    setUnusedCaption(observer().unusedRowCount() + 1);
    observer().insertUnusedRowAtSelection(currword);
}

bool Globals::isWaitingUnused(const QString& word) const {
    for (int m = 1; m <= ucnt; ++m)
        if (ulist(m).compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Takes the first equal entry off the unused list; the later entries move up one place.
void Globals::takeOffUnused(const QString& word) {
    const QString upper = word.toUpper();
    for (int m = 1; m <= ucnt; ++m) {
        if (ulist(m).toUpper() == upper) {
            for (int j = m; j < ucnt; ++j)
                ulist(j) = ulist(j + 1);
            ulist(ucnt).clear();
            --ucnt;
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Start cells

bool Globals::isShapeCell(int x, int y) const {
    return x >= 1 && x <= xzone && y >= 1 && y <= yzone && grid(x, y) == 2;
}

// Cells from..n of the run from (x, y) in direction `pdir`, counted from 1; a cell outside
// the grid counts as outside the shape.
bool Globals::runInShape(int x, int y, int from, int n) const {
    for (int p = from; p <= n; ++p) {
        const int cx = pdir == 1 ? x : x + p - 1;
        const int cy = pdir == 1 ? y + p - 1 : y;
        if (!isShapeCell(cx, cy))
            return false;
    }
    return true;
}

void Globals::drawStartCell(int n, int& x, int& y) {
    if (pdir == 1) {
        x = rng().upTo(xzone);
        y = rng().upTo(yzone - n);
    } else {
        x = rng().upTo(xzone - n);
        y = rng().upTo(yzone);
    }
}

void Globals::drawStart(int n, int& x, int& y) {
    pdir = rng().upTo(2);
    drawStartCell(n, x, y);
}

void Globals::startCell(int n, int& x, int& y) {
    x = 0;
    y = 0;
    if (startpos == 1) {
        pdir = 1;
        x = xzone % 2 == 1 ? static_cast<int>(xzone / 2.0 + 1) : xzone / 2;
        y = static_cast<int>((yzone - n) / 2.0 + 1);
    } else if (startpos == 2) {
        pdir = 2;
        x = static_cast<int>((xzone - n) / 2.0 + 1);
        y = yzone % 2 == 1 ? static_cast<int>(yzone / 2.0 + 1) : yzone / 2;
    } else if (startpos == 0) {
        drawStart(n, x, y);
    }
}

// ---------------------------------------------------------------------------------------
// Tryword

Globals::TryResult Globals::tryPlace(int x, int y, bool announce) {
    try {
        check = 1;
        const int n = static_cast<int>(currword.size());
        // The whole run must lie in the zone. A start left of column 1 or above row 1 (a
        // word longer than a grid made smaller) is refused like a far end beyond it.
        const int endX = pdir == 1 ? x : x + n - 1;
        const int endY = pdir == 1 ? y + n - 1 : y;
        if (x < 1 || y < 1 || x > xzone || y > yzone || endX > xzone || endY > yzone) {
            check = 0;
            return TryResult::OutsideZone;
        }
        if (applyshape != 0) {
            for (int p = 1; p <= n; ++p) {
                const int cx = pdir == 1 ? x : x + p - 1;
                const int cy = pdir == 1 ? y + p - 1 : y;
                if (grid(cx, cy) != 2) {
                    check = 0;
                    return TryResult::OutsideZone;
                }
            }
        }
        checkfit(x, y);
        if (check != 1) {
            if (announce) {
                alerts().beep();
                MessageOkCancel(App::kWordEntryError(), App::kWordEntryError1(), QString());
            }
            return TryResult::Refused;
        }
        writeCurrword(x, y);
        manualmode = 0;
        appendPlacedEntry(x, y);
        observer().appendPlacedRow(list(totalwords));
        setPlacedCaption();
        return TryResult::Placed;
    } catch (const std::out_of_range&) {
    } catch (const NilObjectError&) {
    }
    observer().showStandardCursor();
    MessageOkCancel(engine::puzzleErrorTitle(), engine::puzzleErrorText("(6)"), QString());
    return TryResult::Failed;
}

void Globals::Tryword(int x, int y) { tryPlace(x, y, true); }

// ---------------------------------------------------------------------------------------
// Setwords

// The first word is tried until it is placed, but within a bound: a start rule that gives
// the same cell every time is tried once, and random starts stop after kStartDrawLimit
// cells. A refusal by the fit rules is announced once, never again in the same loop.
bool Globals::placeFirstWordForEntry() {
    const int n = static_cast<int>(currword.size());
    bool announced = false;
    int draws = 0;
    int x = 0, y = 0;
    while (draws < kStartDrawLimit) {
        if (applyshape == 1) {
            bool found = false;
            while (draws < kStartDrawLimit) {
                drawStart(n, x, y);
                ++draws;
                if (isShapeCell(x, y)) {
                    found = true;
                    break;
                }
            }
            if (!found)
                return false;
        } else {
            startCell(n, x, y);
            ++draws;
        }
        const TryResult r = tryPlace(x, y, !announced);
        if (r == TryResult::Placed)
            return true;
        if (r == TryResult::Failed)
            return false;
        if (r == TryResult::Refused)
            announced = true;
        // A centred start gives the same cell again: one attempt is all it can have.
        if (applyshape != 1 && startpos != 0)
            return false;
    }
    return false;
}

void Globals::Setwords() {
    SearchScope scope(*this);
    try {
        if (wcnt == 1 || totalwords == 0) {
            const bool typedIsFirst = wcnt <= 1;
            currword = words(1);
            currentclue = clues(1);
            const bool wasWaiting = isWaitingUnused(currword);
            if (placeFirstWordForEntry()) {
                // A first word that had been set aside before is now placed: it leaves the
                // unused list rather than standing in both.
                if (wasWaiting)
                    takeOffUnused(currword);
            } else if (!wasWaiting) {
                setAsideShown();
            }
            // The word just typed is not the list's first word: it still has to end placed
            // or set aside, so it gets the crossing search of a later word.
            if (!typedIsFirst) {
                currword = words(wcnt);
                currentclue = clues(wcnt);
                Searchwords(wcnt);
                observer().clearWordEntry();
            }
        } else {
            currword = words(wcnt);
            currentclue = clues(wcnt);
            Searchwords(wcnt);
            observer().clearWordEntry();
        }
        setPlacedCaption();
        refillUnusedRows();
        PuzzleObserver& o = observer();
        o.focusWordEntry();
        o.showStandardCursor();
        srego = true;
        sarego = true;
        o.enableExportCommands();
        return;
    } catch (const std::out_of_range&) {
    } catch (const NilObjectError&) {
    }
    observer().showStandardCursor();
    MessageOkCancel(engine::puzzleErrorTitle(), engine::puzzleErrorText("(5)"), QString());
}

// ---------------------------------------------------------------------------------------
// Searchwords

void Globals::Searchwords(int index) {
    (void)index;
    SearchScope scope(*this);
    try {
        const QStringView word(currword);
        const int n = static_cast<int>(word.size());
        check = 1;
        int x = 0, y = 0;
        bool found = false;
        Crossing crossing;
        const CrossingSearch quick = findCrossing(false, crossing);
        if (quick == CrossingSearch::Found) {
            x = crossing.x;
            y = crossing.y;
            reolet = crossing.position + 1;
            renlet = crossing.letter;
            relnum = crossing.word;
            found = true;
        }
        for (int k = quick == CrossingSearch::Unavailable ? totalwords : 0; k >= 1 && !found; --k) {
            const QString& placed = list(k);
            const int placedLen = static_cast<int>(placed.size());
            for (int i = 1; i <= n && !found; ++i) {
                const QStringView c = word.mid(i - 1, 1);
                int p = 1;
                for (;;) {
                    const int r = static_cast<int>(placed.indexOf(c, p - 1, Qt::CaseInsensitive)) + 1;
                    if (r == 0) {
                        check = 0;
                        break;
                    }
                    if (listd(k) == 1) {
                        pdir = 2;
                        x = listx(k) - (i - 1);
                        y = listy(k) + (r - 1);
                    } else {
                        pdir = 1;
                        x = listx(k) + (r - 1);
                        y = listy(k) - (i - 1);
                    }
                    if (x >= 1 && x <= xzone && y >= 1 && y <= yzone) {
                        check = 0;
                        checkfit(x, y);
                        if (check == 1) {
                            reolet = r + 1;
                            renlet = i;
                            relnum = k;
                            found = true;
                            break;
                        }
                    }
                    p = r + 1;
                    if (p > placedLen)
                        break;
                }
            }
        }
        if (found) {
            writeCurrword(x, y);
            appendPlacedEntry(x, y);
            observer().appendPlacedRow(list(totalwords));
            if (ucnt > 0)
                tryunusedwords();
            setPlacedCaption();
        } else {
            search = 0;
            check = 0;
            setAsideShown();
        }
        return;
    } catch (const std::out_of_range&) {
    } catch (const NilObjectError&) {
    }
    observer().makeCursorVisible();
    MessageOkCancel(engine::puzzleErrorTitle(), engine::puzzleErrorText("(QV Code 3)"), QString());
}

// ---------------------------------------------------------------------------------------
// Unused words

void Globals::tryunusedwords() {
    if (ucnt <= 0)
        return;
    SearchScope scope(*this);
    usearch = 1;
    int j = 1;
    while (j <= ucnt) {
        currword = ulist(j);
        // The clue of the first equal list entry; none when the list has no such word.
        currentclue.clear();
        for (int k = 1; k <= wcnt; ++k) {
            if (words(k).compare(currword, Qt::CaseInsensitive) == 0) {
                currentclue = clues(k);
                break;
            }
        }

        const QStringView word(currword);
        const int n = static_cast<int>(word.size());
        int x = 0, y = 0;
        bool found = false;
        Crossing crossing;
        const CrossingSearch quick = findCrossing(false, crossing);
        if (quick == CrossingSearch::Found) {
            x = crossing.x;
            y = crossing.y;
            // The retry records the occurrence itself and the letter after the one used.
            reolet = crossing.position;
            renlet = crossing.letter + 1;
            relnum = crossing.word;
            found = true;
        }
        for (int w = quick == CrossingSearch::Unavailable ? totalwords : 0; w >= 1 && !found; --w) {
            const QString& placed = list(w);
            for (int L = 1; L <= n && !found; ++L) {
                const QStringView c = word.mid(L - 1, 1);
                qsizetype from = 0;
                for (;;) {
                    const qsizetype at = placed.indexOf(c, from, Qt::CaseInsensitive);
                    if (at < 0)
                        break;
                    const int pos = static_cast<int>(at) + 1;
                    if (listd(w) == 1) {
                        pdir = 2;
                        x = listx(w) - (L - 1);
                        y = listy(w) + pos - 1;
                    } else {
                        pdir = 1;
                        x = listx(w) + pos - 1;
                        y = listy(w) - (L - 1);
                    }
                    if (x >= 1 && x <= xzone && y >= 1 && y <= yzone) {
                        check = 0;
                        checkfit(x, y);
                        if (check == 1) {
                            // The retry records the occurrence itself and the letter after
                            // the one used, unlike the other crossing searches.
                            reolet = pos;
                            renlet = L + 1;
                            relnum = w;
                            found = true;
                            break;
                        }
                    }
                    from = at + 1;
                }
            }
        }
        if (found) {
            writeCurrword(x, y);
            appendPlacedEntry(x, y);
            takeOffUnused(currword);
            observer().appendPlacedRow(list(totalwords));
            setPlacedCaption();
        } else {
            check = 0;
        }
        ++j;
    }
    usearch = 0;
    refillUnusedRows();
    setUnusedCaption(ucnt);
}

// Each unused word takes one word-list entry with it. Entries that placed words stand for
// stay: a placed twin keeps its entry and its clue, matched by clue where it can be.
void Globals::deleteunused() {
    PuzzleObserver& o = observer();
    if (ucnt <= 0) {
        o.focusWordEntry();
        return;
    }
    std::vector<char> claimed(static_cast<std::size_t>(wcnt) + 1, 0);
    std::vector<char> removed(static_cast<std::size_t>(wcnt) + 1, 0);
    auto same = [this](int j, const QString& w) { return words(j).compare(w, Qt::CaseInsensitive) == 0; };
    std::vector<int> unmatched;
    for (int k = 1; k <= totalwords; ++k) {
        bool matched = false;
        for (int j = 1; j <= wcnt && !matched; ++j) {
            if (!claimed[j] && same(j, list(k)) && clues(j) == clist(k)) {
                claimed[j] = 1;
                matched = true;
            }
        }
        if (!matched)
            unmatched.push_back(k);
    }
    for (int k : unmatched) {
        for (int j = 1; j <= wcnt; ++j) {
            if (!claimed[j] && same(j, list(k))) {
                claimed[j] = 1;
                break;
            }
        }
    }
    for (int i = 1; i <= ucnt; ++i) {
        for (int j = 1; j <= wcnt; ++j) {
            if (!claimed[j] && !removed[j] && same(j, ulist(i))) {
                removed[j] = 1;
                break;
            }
        }
    }
    int kept = 0;
    for (int j = 1; j <= wcnt; ++j) {
        if (removed[j])
            continue;
        ++kept;
        if (kept != j) {
            words(kept) = words(j);
            clues(kept) = clues(j);
        }
    }
    for (int j = kept + 1; j <= wcnt; ++j) {
        words(j).clear();
        clues(j).clear();
    }
    wcnt = kept;

    o.clearUnusedRows();
    for (int i = 0; i <= ucnt; ++i)
        ulist(i).clear();
    ucnt = 0;
    upick = 0;
    setUnusedCaption(o.unusedRowCount());
    o.redrawTabs();
    o.deselectUnusedRows();
}

// ---------------------------------------------------------------------------------------
// What the crossing searches derive while a routine runs

Globals::SearchScope::SearchScope(Globals& g) : g_(g) {
    if (g_.searchDepth_++ == 0 && g_.cache_)
        g_.cache_->derived = false;
}

Globals::SearchScope::~SearchScope() { --g_.searchDepth_; }

SearchCache* Globals::searchCache() {
    if (searchDepth_ == 0)
        return nullptr;
    if (!cache_)
        cache_ = std::make_unique<SearchCache>();
    SearchCache& c = *cache_;
    const bool covered = xzone >= 1 && xzone <= SearchCache::kColumns && yzone >= 1 && yzone <= SearchCache::kRows &&
                         totalwords >= 0 && totalwords <= WordTable<QString>::upper();
    if (!c.derived || c.columns != xzone || c.rows != yzone) {
        c.derived = true;
        c.columns = xzone;
        c.rows = yzone;
        c.usable = covered;
        if (c.usable) {
            deriveCells(c);
            deriveIndex(c);
        }
    } else if (c.usable && covered && c.indexedWords != totalwords) {
        deriveIndex(c);
    }
    if (!covered || !c.usable || !c.indexUsable)
        return nullptr;
    return &c;
}

void Globals::deriveIndex(SearchCache& c) {
    if (++c.stamp == 0) {
        c.headStamp.fill(0);
        c.stamp = 1;
    }
    c.occurrenceCount = 0;
    c.indexedWords = 0;
    c.indexUsable = true;
    for (int k = 1; k <= totalwords && c.indexUsable; ++k)
        indexWord(c, k);
}

// Word k's letters go in front of their chains, last letter first, so every chain runs from
// the newest word to the oldest and, within a word, from left to right.
void Globals::indexWord(SearchCache& c, int k) {
    const QString& w = list(k);
    const int len = static_cast<int>(w.size());
    if (c.occurrenceCount + len > SearchCache::kOccurrences) {
        c.indexUsable = false;
        return;
    }
    c.wordStart[static_cast<std::size_t>(k)] = c.occurrenceCount;
    for (int r = len; r >= 1; --r) {
        const char16_t u = static_cast<char16_t>(lettercode::ofUnit(w.at(r - 1).unicode()) & 0xFFFFu);
        const std::int32_t o = c.occurrenceCount++;
        c.occurrences[static_cast<std::size_t>(o)] = {static_cast<std::int16_t>(k), static_cast<std::int16_t>(r), u,
                                                      c.first(u)};
        c.head[u] = o;
        c.headStamp[u] = c.stamp;
    }
    c.indexedWords = k;
}

void Globals::cacheCell(int x, int y) {
    if (searchDepth_ == 0 || !cache_ || !cache_->derived || !cache_->usable)
        return;
    SearchCache& c = *cache_;
    if (x < 1 || x > c.columns || y < 1 || y > c.rows)
        return;
    const std::uint32_t code = lettercode::ofCell(letter(x, y));
    c.at(x, y) = code;
    const std::uint32_t column = 1u << x, row = 1u << y;
    if (code != 0) {
        c.rowLetters[static_cast<std::size_t>(y)] |= column;
        c.colLetters[static_cast<std::size_t>(x)] |= row;
    } else {
        c.rowLetters[static_cast<std::size_t>(y)] &= ~column;
        c.colLetters[static_cast<std::size_t>(x)] &= ~row;
    }
}

// Called once the new entry `totalwords` holds its word.
void Globals::cachePlacedAppended() {
    if (searchDepth_ == 0 || !cache_ || !cache_->derived)
        return;
    SearchCache& c = *cache_;
    if (c.usable && c.indexUsable && c.indexedWords == totalwords - 1 && totalwords <= WordTable<QString>::upper())
        indexWord(c, totalwords);
    else
        c.derived = false;
}

// Called before placed entry `index` is emptied, while `totalwords` still counts it. Only the
// newest word can leave the chains at their front; any other change derives them anew.
void Globals::cachePlacedRemoved(int index) {
    if (searchDepth_ == 0 || !cache_ || !cache_->derived)
        return;
    SearchCache& c = *cache_;
    if (!c.usable || !c.indexUsable || index != totalwords || c.indexedWords != index) {
        c.derived = false;
        return;
    }
    const std::int32_t from = c.wordStart[static_cast<std::size_t>(index)];
    for (std::int32_t o = from; o < c.occurrenceCount; ++o) {
        const char16_t u = c.occurrences[static_cast<std::size_t>(o)].unit;
        std::int32_t h = c.first(u);
        while (h >= 0 && c.occurrences[static_cast<std::size_t>(h)].word == index)
            h = c.occurrences[static_cast<std::size_t>(h)].next;
        c.head[u] = h;
    }
    c.occurrenceCount = from;
    c.indexedWords = index - 1;
}

void Globals::cacheCleared() {
    if (searchDepth_ > 0 && cache_)
        cache_->derived = false;
}

// Visits the candidates in the order of the table searches: placed words newest first; for
// each, the letters of `currword` in order; for each letter, its occurrences in the placed
// word from left to right. A candidate the derived fit test refuses is passed over; one it
// accepts is confirmed by checkfit itself. When nothing fits, the last candidate inside the
// zone is given to checkfit, so `section` names its refusal as after a full visit, and
// `pdir` is the direction of the last candidate visited.
Globals::CrossingSearch Globals::findCrossing(bool shapeStart, Crossing& found) {
    const int n = static_cast<int>(currword.size());
    if (n < 1 || n > SearchCache::kLongestWord)
        return CrossingSearch::Unavailable;
    SearchCache* cache = searchCache();
    if (!cache)
        return CrossingSearch::Unavailable;
    const SearchCache& c = *cache;

    std::array<std::uint32_t, SearchCache::kLongestWord> codes{};
    std::array<std::int32_t, SearchCache::kLongestWord> next{};
    for (int i = 0; i < n; ++i) {
        codes[static_cast<std::size_t>(i)] = lettercode::ofUnit(currword.at(i).unicode());
        next[static_cast<std::size_t>(i)] = c.first(codes[static_cast<std::size_t>(i)]);
    }
    const bool shape = shapeStart && applyshape == 1;

    int lastDir = 0;
    bool pending = false; // the last candidate in the zone was refused without checkfit
    int pendingX = 0, pendingY = 0, pendingDir = 0;
    for (;;) {
        int k = 0;
        for (int i = 0; i < n; ++i) {
            const std::int32_t o = next[static_cast<std::size_t>(i)];
            if (o >= 0)
                k = std::max(k, static_cast<int>(c.occurrences[static_cast<std::size_t>(o)].word));
        }
        if (k == 0)
            break;
        const bool crossedDown = listd(k) == 1;
        const int kx = listx(k), ky = listy(k);
        for (int i = 0; i < n; ++i) {
            std::int32_t& o = next[static_cast<std::size_t>(i)];
            while (o >= 0 && c.occurrences[static_cast<std::size_t>(o)].word == k) {
                const int r = c.occurrences[static_cast<std::size_t>(o)].position;
                o = c.occurrences[static_cast<std::size_t>(o)].next;
                const int dir = crossedDown ? 2 : 1;
                const int x = crossedDown ? kx - i : kx + (r - 1);
                const int y = crossedDown ? ky + (r - 1) : ky - i;
                lastDir = dir;
                if (x < 1 || x > xzone || y < 1 || y > yzone)
                    continue;
                if (shape && (c.rowShape[static_cast<std::size_t>(y)] & (1u << x)) == 0)
                    continue;
                if (!fitsDerived(c, x, y, dir, codes.data(), n)) {
                    pending = true;
                    pendingX = x;
                    pendingY = y;
                    pendingDir = dir;
                    continue;
                }
                pending = false;
                pdir = dir;
                check = 0;
                checkfit(x, y);
                if (check == 1) {
                    found.word = k;
                    found.letter = i + 1;
                    found.position = r;
                    found.x = x;
                    found.y = y;
                    return CrossingSearch::Found;
                }
            }
        }
    }
    if (pending) {
        pdir = pendingDir;
        check = 0;
        checkfit(pendingX, pendingY);
    }
    if (lastDir != 0)
        pdir = lastDir;
    return CrossingSearch::NoneFits;
}

} // namespace qv
