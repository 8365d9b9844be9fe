#include "model/Globals.h"

#include "model/SearchCache.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "text/App.h"
#include "text/EngineTexts.h"
#include "text/Errors.h"
#include "text/Messages.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <bit>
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
    cacheSetAside();
}

void Globals::setAsideShown() {
    if (currword.trimmed().isEmpty())
        return;
    ++ucnt;
    ulist(ucnt) = cased(currword);
    cacheSetAside();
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
            cacheUnusedTakenOff(m);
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

bool Globals::fitsZone(int n) const { return n >= 1 && (n <= xzone || n <= yzone); }

// A word longer than the direction its start rule gives, that fits the other way, goes
// the other way: across when it is taller than the grid, down when it is wider.
void Globals::startCell(int n, int& x, int& y) {
    x = 0;
    y = 0;
    int rule = startpos;
    if (rule == 1 && n > yzone && n <= xzone)
        rule = 2;
    else if (rule == 2 && n > xzone && n <= yzone)
        rule = 1;
    if (rule == 1) {
        pdir = 1;
        x = xzone % 2 == 1 ? static_cast<int>(xzone / 2.0 + 1) : xzone / 2;
        y = static_cast<int>((yzone - n) / 2.0 + 1);
    } else if (rule == 2) {
        pdir = 2;
        x = static_cast<int>((xzone - n) / 2.0 + 1);
        y = yzone % 2 == 1 ? static_cast<int>(yzone / 2.0 + 1) : yzone / 2;
    } else if (rule == 0) {
        drawStart(n, x, y);
        const bool tooTall = pdir == 1 && n > yzone && n <= xzone;
        const bool tooWide = pdir == 2 && n > xzone && n <= yzone;
        if (tooTall || tooWide) {
            pdir = tooTall ? 2 : 1;
            drawStartCell(n, x, y);
        }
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
    if (!fitsZone(n))
        return false;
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

// A first word that is placed leaves the unused list if it stood there; one that cannot be
// placed goes onto it, once.
bool Globals::placeFirstWordOrSetAside() {
    const bool wasWaiting = isWaitingUnused(currword);
    if (placeFirstWordForEntry()) {
        if (wasWaiting)
            takeOffUnused(currword);
        return true;
    }
    if (!wasWaiting)
        setAsideShown();
    return false;
}

void Globals::Setwords() {
    SearchScope scope(*this);
    try {
        if (wcnt == 1 || totalwords == 0) {
            const bool typedIsFirst = wcnt <= 1;
            currword = words(1);
            currentclue = clues(1);
            placeFirstWordOrSetAside();
            // The word just typed is not the list's first word: it still has to end placed
            // or set aside. With nothing placed (the first word cannot fit the grid) it has
            // nothing to cross and is laid out as a first word itself.
            if (!typedIsFirst) {
                currword = words(wcnt);
                currentclue = clues(wcnt);
                if (totalwords == 0) {
                    if (placeFirstWordOrSetAside() && ucnt > 0)
                        tryunusedwords();
                } else {
                    Searchwords(wcnt);
                }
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
    // The clue of the first equal list entry; none when the list has no such word.
    auto lookUpClue = [this] {
        currentclue.clear();
        for (int k = 1; k <= wcnt; ++k) {
            if (words(k).compare(currword, Qt::CaseInsensitive) == 0) {
                currentclue = clues(k);
                break;
            }
        }
    };
    // Only a word that is placed keeps its clue, and only the last word tried leaves it in
    // `currentclue`: with a word list inside its table the look-up waits until one of them
    // needs it (a list beyond the table fails at the look-up, as it always has).
    const bool clueCanWait = wcnt >= 0 && wcnt <= WordTable<QString>::upper();
    bool clueWaiting = false;
    int j = 1;
    while (j <= ucnt) {
        currword = ulist(j);
        if (clueCanWait)
            clueWaiting = true;
        else
            lookUpClue();

        const QStringView word(currword);
        const int n = static_cast<int>(word.size());
        int x = 0, y = 0;
        bool found = false;
        Crossing crossing;
        const CrossingSearch quick = findCrossing(false, crossing, j);
        if (clueWaiting && quick != CrossingSearch::NoneFits) {
            lookUpClue();
            clueWaiting = false;
        }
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
    if (clueWaiting)
        lookUpClue();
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
// What the crossing searches derive from the tables

Globals::SearchScope::SearchScope(Globals& g) : g_(g) {
    if (g_.searchDepth_++ == 0 && g_.cache_)
        g_.cache_->recheck = true;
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
    if (c.derived && c.recheck && !cacheStillHolds(c))
        c.derived = false;
    c.recheck = false;
    if (!c.derived || c.columns != xzone || c.rows != yzone || (c.usable && c.indexedWords != totalwords)) {
        c.derived = true;
        c.columns = xzone;
        c.rows = yzone;
        c.shape = applyshape == 1;
        c.usable = covered;
        ++c.epoch;
        c.clock = 0;
        c.cellTime.fill(0);
        if (c.usable) {
            deriveCells(c);
            deriveIndex(c);
        }
    }
    if (!covered || !c.usable || !c.indexUsable)
        return nullptr;
    return &c;
}

// Run when a routine starts with a cache from an earlier one: it still holds when the zone,
// the shape and every placed word it knows are as they were and every lettered cell it
// knows still holds the same letter. Cells that have gained a letter since are taken in as
// the routine's own writes would be, and words placed since are added to the index.
bool Globals::cacheStillHolds(SearchCache& c) {
    if (!c.usable || !c.indexUsable || c.columns != xzone || c.rows != yzone || c.shape != (applyshape == 1))
        return false;
    if (totalwords < c.indexedWords || totalwords > WordTable<QString>::upper())
        return false;
    for (int k = 1; k <= c.indexedWords; ++k) {
        const SearchCache::PlacedWord& pw = c.words[static_cast<std::size_t>(k)];
        const QString& w = list(k);
        if (w.size() != pw.length || listx(k) != pw.x || listy(k) != pw.y || (listd(k) == 1) != pw.down)
            return false;
        if (std::equal(w.cbegin(), w.cend(), pw.text.cbegin(),
                       [](QChar a, char16_t b) { return a.unicode() == b; }))
            continue;
        // The same word in another case searches the same.
        for (int r = 0; r < pw.length; ++r)
            if ((lettercode::ofUnit(w.at(r).unicode()) & 0xFFFFu) != pw.units[static_cast<std::size_t>(r)])
                return false;
    }
    std::array<SearchCache::Cell, SearchCache::kColumns * SearchCache::kRows> gained{};
    int count = 0;
    for (int x = 1; x <= xzone; ++x) {
        const std::size_t column = static_cast<std::size_t>(x);
        if (c.shape) {
            std::uint32_t shapeCells = 0;
            for (int y = 1; y <= yzone; ++y)
                shapeCells |= static_cast<std::uint32_t>(grid(x, y) == 2) << y;
            if (shapeCells != c.colShape[column])
                return false;
        }
        std::uint32_t lettered = 0;
        for (int y = 1; y <= yzone; ++y)
            lettered |= static_cast<std::uint32_t>(!letter(x, y).isEmpty()) << y;
        const std::uint32_t known = c.colLetters[column];
        if (known & ~lettered)
            return false; // a letter taken away
        for (std::uint32_t m = known; m != 0; m &= m - 1) {
            const int y = std::countr_zero(m);
            if (lettercode::ofCell(letter(x, y)) != c.at(x, y))
                return false; // a letter changed
        }
        for (std::uint32_t m = lettered & ~known; m != 0; m &= m - 1)
            gained[static_cast<std::size_t>(count++)] = {static_cast<std::uint8_t>(x),
                                                         static_cast<std::uint8_t>(std::countr_zero(m))};
    }
    for (int i = 0; i < count; ++i) {
        const int x = gained[static_cast<std::size_t>(i)].x, y = gained[static_cast<std::size_t>(i)].y;
        c.at(x, y) = lettercode::ofCell(letter(x, y));
        c.rowLetters[static_cast<std::size_t>(y)] |= 1u << x;
        c.colLetters[static_cast<std::size_t>(x)] |= 1u << y;
        ++c.clock;
        c.cellTime[static_cast<std::size_t>(y * (SearchCache::kColumns + 2) + x)] = c.clock;
        c.gained[c.clock] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
    }
    for (int k = c.indexedWords + 1; k <= totalwords && c.indexUsable; ++k)
        indexWord(c, k);
    return c.indexUsable;
}

void Globals::deriveIndex(SearchCache& c) {
    c.indexedWords = 0;
    c.indexUsable = true;
    c.downOnRow.fill({});
    c.acrossOnColumn.fill({});
    for (int k = 1; k <= totalwords && c.indexUsable; ++k)
        indexWord(c, k);
}

void Globals::indexWord(SearchCache& c, int k) {
    const QString& w = list(k);
    const int len = static_cast<int>(w.size());
    if (len > SearchCache::kWordUnits) {
        c.indexUsable = false;
        return;
    }
    SearchCache::PlacedWord& pw = c.words[static_cast<std::size_t>(k)];
    pw.length = len;
    pw.signature = 0;
    pw.positions.fill(0);
    for (int r = 0; r < len; ++r) {
        const char16_t u = static_cast<char16_t>(lettercode::ofUnit(w.at(r).unicode()) & 0xFFFFu);
        pw.text[static_cast<std::size_t>(r)] = w.at(r).unicode();
        pw.units[static_cast<std::size_t>(r)] = u;
        pw.signature |= std::uint64_t{1} << (u & 63u);
        pw.positions[u & 63u] |= 1u << r;
    }
    pw.x = listx(k);
    pw.y = listy(k);
    pw.down = listd(k) == 1;
    const std::uint64_t bit = std::uint64_t{1} << (k & 63);
    const std::size_t part = static_cast<std::size_t>(k >> 6);
    if (pw.down) {
        for (int y = std::max(pw.y, 1); y < pw.y + len && y <= c.rows; ++y)
            c.downOnRow[static_cast<std::size_t>(y)][part] |= bit;
    } else {
        for (int x = std::max(pw.x, 1); x < pw.x + len && x <= c.columns; ++x)
            c.acrossOnColumn[static_cast<std::size_t>(x)][part] |= bit;
    }
    c.indexedWords = k;
}

// The engine's own writes. Until a routine has compared the cache with the tables, they are
// left to that comparison, which takes them in with any others.
void Globals::cacheCell(int x, int y) {
    if (searchDepth_ == 0 || !cache_ || !cache_->derived || cache_->recheck || !cache_->usable)
        return;
    SearchCache& c = *cache_;
    if (x < 1 || x > c.columns || y < 1 || y > c.rows)
        return;
    const std::uint32_t code = lettercode::ofCell(letter(x, y));
    const std::uint32_t was = c.at(x, y);
    if (code == was)
        return;
    if (was != 0) {
        // A letter taken away or changed may let an earlier refusal fit: everything is
        // derived anew, and no retry passes over anything.
        c.derived = false;
        return;
    }
    c.at(x, y) = code;
    c.rowLetters[static_cast<std::size_t>(y)] |= 1u << x;
    c.colLetters[static_cast<std::size_t>(x)] |= 1u << y;
    ++c.clock;
    c.cellTime[static_cast<std::size_t>(y * (SearchCache::kColumns + 2) + x)] = c.clock;
    c.gained[c.clock] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

// Called once the new entry `totalwords` holds its word.
void Globals::cachePlacedAppended() {
    if (searchDepth_ == 0 || !cache_ || !cache_->derived || cache_->recheck)
        return;
    SearchCache& c = *cache_;
    if (c.usable && c.indexUsable && c.indexedWords == totalwords - 1 && totalwords <= WordTable<QString>::upper())
        indexWord(c, totalwords);
    else
        c.derived = false;
}

// Called before placed entry `index` is emptied, while `totalwords` still counts it.
void Globals::cachePlacedRemoved(int index) {
    (void)index;
    cacheCleared();
}

void Globals::cacheCleared() {
    if (searchDepth_ > 0 && cache_)
        cache_->derived = false;
}

// The unused word in `slot` left the list: the later slots move up, and their retry
// records with them.
void Globals::cacheUnusedTakenOff(int slot) {
    if (!cache_)
        return;
    auto& retry = cache_->retry;
    for (int m = slot; m < ucnt && m < WordTable<QString>::upper(); ++m)
        retry[static_cast<std::size_t>(m)] = std::move(retry[static_cast<std::size_t>(m + 1)]);
    if (ucnt >= 1 && ucnt <= WordTable<QString>::upper())
        retry[static_cast<std::size_t>(ucnt)] = SearchCache::Retry{};
}

// A crossing search has just set its word aside in slot `ucnt`: its record serves the
// word's first retry.
void Globals::cacheSetAside() {
    if (!cache_ || ucnt < 1 || ucnt > WordTable<QString>::upper())
        return;
    cache_->retry[static_cast<std::size_t>(ucnt)] = cache_->setAside;
    cache_->setAside = SearchCache::Retry{};
}

namespace {
template <typename Visit>
void forEachWord(const SearchCache::WordSet& set, int upTo, Visit visit) {
    for (std::size_t part = 0; part < set.size(); ++part) {
        std::uint64_t bits = set[part];
        while (bits != 0) {
            const int k = static_cast<int>(part * 64) + std::countr_zero(bits);
            if (k > upTo)
                return;
            visit(k);
            bits &= bits - 1;
        }
    }
}
// Bit r - 1: position r of placed word `pw` may take a crossing. A position whose cell holds
// a letter with another beside it, along the line the crossing word would run, cannot.
std::uint32_t crossable(const SearchCache& c, const SearchCache::PlacedWord& pw) {
    if (pw.down) {
        if (pw.x < 1 || pw.x > c.columns || pw.y < 1 || pw.y > c.rows)
            return ~0u;
        const std::size_t x = static_cast<std::size_t>(pw.x);
        const std::uint32_t blocked = (c.colLetters[x - 1] | c.colLetters[x + 1]) & c.colLetters[x];
        return ~(blocked >> pw.y);
    }
    if (pw.y < 1 || pw.y > c.rows || pw.x < 1 || pw.x > c.columns)
        return ~0u;
    const std::size_t y = static_cast<std::size_t>(pw.y);
    const std::uint32_t blocked = (c.rowLetters[y - 1] | c.rowLetters[y + 1]) & c.rowLetters[y];
    return ~(blocked >> pw.x);
}
} // namespace

// Visits the candidates in the order of the table searches: placed words newest first; for
// each, the letters of `currword` in order; for each letter, its occurrences in the placed
// word from left to right. A candidate the fit rules over the derived cells refuse is
// passed over; one they accept is confirmed by checkfit itself. When nothing fits, `section`
// gets the refusal of the last candidate inside the zone and `pdir` the direction of the
// last candidate visited, as after a visit that gave every candidate to checkfit.
//
// A retry of an unused word whose last search (in the same epoch) found nothing visits the
// words placed since in full; of the words searched then, it tests only the candidates
// whose run holds a cell that has gained a letter since. Every other candidate sees the
// run it saw then, and letters only added beside a run cannot turn a refusal into a fit:
// only a run cell that gains the word's letter can.
Globals::CrossingSearch Globals::findCrossing(bool shapeStart, Crossing& found, int retrySlot) {
    const int n = static_cast<int>(currword.size());
    if (n < 1 || n > SearchCache::kLongestWord)
        return CrossingSearch::Unavailable;
    SearchCache* cache = searchCache();
    if (!cache)
        return CrossingSearch::Unavailable;
    SearchCache& c = *cache;

    std::array<std::uint32_t, SearchCache::kLongestWord> codes{};
    std::array<std::uint64_t, SearchCache::kLongestWord> bits{};
    std::uint64_t signature = 0;
    // Bit i of letters[b]: letter i + 1 of the word has (unit mod 64) == b.
    std::array<std::uint32_t, 64> letters{};
    for (int i = 0; i < n; ++i) {
        codes[static_cast<std::size_t>(i)] = lettercode::ofUnit(currword.at(i).unicode());
        bits[static_cast<std::size_t>(i)] = std::uint64_t{1} << (codes[static_cast<std::size_t>(i)] & 63u);
        signature |= bits[static_cast<std::size_t>(i)];
        letters[codes[static_cast<std::size_t>(i)] & 63u] |= 1u << i;
    }
    // The letters of the word equal to `u` among letters first..last (counted from 0).
    auto lettersEqual = [&](char16_t u, int first, int last) {
        if (first < 0)
            first = 0;
        if (last > n - 1)
            last = n - 1;
        if (first > last)
            return 0u;
        const std::uint32_t range = (last == 31 ? ~0u : (1u << (last + 1)) - 1u) & ~((1u << first) - 1u);
        return letters[u & 63u] & range;
    };
    const bool shape = shapeStart && applyshape == 1;

    // A retry slot names the word's record; any other search may leave one for the slot
    // its word is set aside in, unless the shape narrowed its start cells.
    SearchCache::Retry* memo = nullptr;
    if (retrySlot >= 1 && retrySlot <= WordTable<QString>::upper())
        memo = &c.retry[static_cast<std::size_t>(retrySlot)];
    else if (retrySlot == 0 && !shape)
        memo = &c.setAside;
    if (retrySlot == 0 && shape)
        c.setAside = SearchCache::Retry{};
    const bool resume = retrySlot >= 1 && !shape && memo && memo->epoch == c.epoch &&
                        memo->words <= c.indexedWords && memo->time <= c.clock && memo->word == currword;
    const int searched = resume ? memo->words : 0;
    const std::uint32_t since = resume ? memo->time : 0;

    int lastDir = 0;
    bool inZone = false;
    int zoneX = 0, zoneY = 0, zoneDir = 0;
    // Tests one candidate; true when it fits.
    const bool shapeRule = applyshape == 1;
    auto fits = [&](int x, int y, int dir) {
        if (!fitsOver(c, x, y, dir, codes.data(), n, shapeRule))
            return false;
        pdir = dir;
        check = 0;
        checkfit(x, y);
        return check == 1;
    };
    auto fitted = [&](int k, int i, int r, int x, int y) {
        found.word = k;
        found.letter = i + 1;
        found.position = r;
        found.x = x;
        found.y = y;
        return CrossingSearch::Found;
    };

    // The words not searched before, every candidate. A crossing cell with a letter beside
    // it along the new word's direction cannot take a crossing: that letter would stand
    // next to the crossing in the run, or just before or after the word.
    for (int k = c.indexedWords; k > searched; --k) {
        const SearchCache::PlacedWord& pw = c.words[static_cast<std::size_t>(k)];
        if ((pw.signature & signature) == 0)
            continue;
        const std::uint32_t open = crossable(c, pw);
        const int dir = pw.down ? 2 : 1;
        // The letters of the word whose unit mod 64 occurs in the placed word, in order.
        std::uint32_t sharing = 0;
        for (std::uint64_t common = pw.signature & signature; common != 0; common &= common - 1)
            sharing |= letters[static_cast<std::size_t>(std::countr_zero(common))];
        for (; sharing != 0; sharing &= sharing - 1) {
            const int i = std::countr_zero(sharing);
            const char16_t u = static_cast<char16_t>(codes[static_cast<std::size_t>(i)] & 0xFFFFu);
            for (std::uint32_t at = pw.positions[u & 63u] & open; at != 0; at &= at - 1) {
                const int r = std::countr_zero(at) + 1;
                if (pw.units[static_cast<std::size_t>(r - 1)] != u)
                    continue;
                const int x = pw.down ? pw.x - i : pw.x + (r - 1);
                const int y = pw.down ? pw.y + (r - 1) : pw.y - i;
                if (x < 1 || x > xzone || y < 1 || y > yzone)
                    continue;
                if (shape && (c.rowShape[static_cast<std::size_t>(y)] & (1u << x)) == 0)
                    continue;
                if (fits(x, y, dir))
                    return fitted(k, i, r, x, y);
            }
        }
    }

    if (resume) {
        // The words searched before: the candidates through each cell that gained a letter
        // since, put in visiting order.
        int count = 0;
        bool overflow = false;
        auto add = [&](int k, int i, int r, int x, int y, int dir) {
            if (count == SearchCache::kCandidates) {
                overflow = true;
                return;
            }
            c.candidates[static_cast<std::size_t>(count++)] = {
                static_cast<std::int16_t>(k), static_cast<std::int16_t>(i), static_cast<std::int16_t>(r),
                static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(dir)};
        };
        for (std::uint32_t t = since + 1; t <= c.clock && !overflow; ++t) {
            const int qx = c.gained[t].x, qy = c.gained[t].y;
            // Across runs along row qy, crossing a Down word there.
            // (The run from x = pw.x - i holds qx when pw.x - qx <= i <= pw.x - qx + n - 1.)
            forEachWord(c.downOnRow[static_cast<std::size_t>(qy)], searched, [&](int k) {
                const SearchCache::PlacedWord& pw = c.words[static_cast<std::size_t>(k)];
                const int r = qy - pw.y + 1;
                const char16_t u = pw.units[static_cast<std::size_t>(r - 1)];
                for (std::uint32_t m = lettersEqual(u, pw.x - qx, pw.x - qx + n - 1); m != 0; m &= m - 1) {
                    const int i = std::countr_zero(m);
                    if ((codes[static_cast<std::size_t>(i)] & 0xFFFFu) == u)
                        add(k, i, r, pw.x - i, qy, 2);
                }
            });
            // Down runs along column qx, crossing an Across word there.
            forEachWord(c.acrossOnColumn[static_cast<std::size_t>(qx)], searched, [&](int k) {
                const SearchCache::PlacedWord& pw = c.words[static_cast<std::size_t>(k)];
                const int r = qx - pw.x + 1;
                const char16_t u = pw.units[static_cast<std::size_t>(r - 1)];
                for (std::uint32_t m = lettersEqual(u, pw.y - qy, pw.y - qy + n - 1); m != 0; m &= m - 1) {
                    const int i = std::countr_zero(m);
                    if ((codes[static_cast<std::size_t>(i)] & 0xFFFFu) == u)
                        add(k, i, r, qx, pw.y - i, 1);
                }
            });
        }
        if (overflow)
            return CrossingSearch::Unavailable;
        auto first = c.candidates.begin(), last = c.candidates.begin() + count;
        auto before = [](const SearchCache::Candidate& a, const SearchCache::Candidate& b) {
            if (a.word != b.word)
                return a.word > b.word;
            if (a.letter != b.letter)
                return a.letter < b.letter;
            return a.position < b.position;
        };
        std::sort(first, last, before);
        last = std::unique(first, last, [](const SearchCache::Candidate& a, const SearchCache::Candidate& b) {
            return a.word == b.word && a.letter == b.letter && a.position == b.position;
        });
        for (auto it = first; it != last; ++it) {
            if (it->x < 1 || it->x > xzone || it->y < 1 || it->y > yzone)
                continue;
            if (fits(it->x, it->y, it->dir))
                return fitted(it->word, it->letter, it->position, it->x, it->y);
        }
        // Those words come last in the visiting order: when they gave candidates, the last
        // of them is still the last one visited.
        lastDir = memo->lastDir;
        inZone = memo->inZone;
        zoneX = memo->x;
        zoneY = memo->y;
        zoneDir = memo->dir;
    }
    // Else the last candidates are among the words just searched: the oldest of them with a
    // candidate gives the last one visited, and the first in the zone met walking back.
    if (lastDir == 0 || !inZone) {
        bool haveDir = lastDir != 0;
        for (int k = searched + 1; k <= c.indexedWords && !inZone; ++k) {
            const SearchCache::PlacedWord& pw = c.words[static_cast<std::size_t>(k)];
            if ((pw.signature & signature) == 0)
                continue;
            const int dir = pw.down ? 2 : 1;
            for (int i = n - 1; i >= 0 && !inZone; --i) {
                if ((pw.signature & bits[static_cast<std::size_t>(i)]) == 0)
                    continue;
                const char16_t u = static_cast<char16_t>(codes[static_cast<std::size_t>(i)] & 0xFFFFu);
                for (std::uint32_t at = pw.positions[u & 63u]; at != 0 && !inZone;) {
                    const int r = 32 - std::countl_zero(at);
                    at &= ~(1u << (r - 1));
                    if (pw.units[static_cast<std::size_t>(r - 1)] != u)
                        continue;
                    if (!haveDir) {
                        lastDir = dir;
                        haveDir = true;
                    }
                    const int x = pw.down ? pw.x - i : pw.x + (r - 1);
                    const int y = pw.down ? pw.y + (r - 1) : pw.y - i;
                    if (x < 1 || x > xzone || y < 1 || y > yzone)
                        continue;
                    if (shape && (c.rowShape[static_cast<std::size_t>(y)] & (1u << x)) == 0)
                        continue;
                    inZone = true;
                    zoneX = x;
                    zoneY = y;
                    zoneDir = dir;
                }
            }
        }
    }

    if (inZone) {
        // What checkfit would leave for the last candidate in the zone.
        pdir = zoneDir;
        check = 0;
        const int code = refusalOver(c, zoneX, zoneY, zoneDir, codes.data(), n, shapeRule);
        if (code >= 0)
            section = code;
        else
            checkfit(zoneX, zoneY);
    }
    if (lastDir != 0)
        pdir = lastDir;
    if (memo) {
        if (!resume)
            memo->word = currword;
        memo->epoch = c.epoch;
        memo->time = c.clock;
        memo->words = c.indexedWords;
        memo->lastDir = lastDir;
        memo->inZone = inZone;
        memo->x = zoneX;
        memo->y = zoneY;
        memo->dir = zoneDir;
    }
    return CrossingSearch::NoneFits;
}

} // namespace qv
