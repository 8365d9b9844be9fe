// Keeping the crossing searches' derived cache in step with the tables it is derived from.

#include "model/Globals.h"

#include "model/SearchCache.h"

#include <algorithm>
#include <array>
#include <bit>

namespace qv {

PuzzleDocument::SearchScope::SearchScope(PuzzleDocument& g) : g_(g) {
    if (g_.searchDepth_++ == 0 && g_.cache_)
        g_.cache_->recheck = true;
}

PuzzleDocument::SearchScope::~SearchScope() { --g_.searchDepth_; }

SearchCache* PuzzleDocument::searchCache() {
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
bool PuzzleDocument::cacheStillHolds(SearchCache& c) {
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

void PuzzleDocument::deriveIndex(SearchCache& c) {
    c.indexedWords = 0;
    c.indexUsable = true;
    c.downOnRow.fill({});
    c.acrossOnColumn.fill({});
    for (int k = 1; k <= totalwords && c.indexUsable; ++k)
        indexWord(c, k);
}

void PuzzleDocument::indexWord(SearchCache& c, int k) {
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
void PuzzleDocument::cacheCell(int x, int y) {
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
void PuzzleDocument::cachePlacedAppended() {
    if (searchDepth_ == 0 || !cache_ || !cache_->derived || cache_->recheck)
        return;
    SearchCache& c = *cache_;
    if (c.usable && c.indexUsable && c.indexedWords == totalwords - 1 && totalwords <= WordTable<QString>::upper())
        indexWord(c, totalwords);
    else
        c.derived = false;
}

// Called before placed entry `index` is emptied, while `totalwords` still counts it.
void PuzzleDocument::cachePlacedRemoved(int index) {
    (void)index;
    cacheCleared();
}

void PuzzleDocument::cacheCleared() {
    if (searchDepth_ > 0 && cache_)
        cache_->derived = false;
}

// The unused word in `slot` left the list: the later slots move up, and their retry
// records with them.
void PuzzleDocument::cacheUnusedTakenOff(int slot) {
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
void PuzzleDocument::cacheSetAside() {
    if (!cache_ || ucnt < 1 || ucnt > WordTable<QString>::upper())
        return;
    cache_->retry[static_cast<std::size_t>(ucnt)] = cache_->setAside;
    cache_->setAside = SearchCache::Retry{};
}

} // namespace qv
