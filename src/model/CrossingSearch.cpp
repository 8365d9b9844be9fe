// The crossing search: one word crossed with the placed words, through the derived cache
// when it covers the state and over the tables when it does not.

#include "model/Globals.h"

#include "model/FitRules.h"
#include "model/ReadingWay.h"
#include "model/SearchCache.h"
#include "text/EngineTexts.h"
#include "text/Errors.h"
#include "text/Messages.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <bit>

namespace qv {

void PuzzleDocument::Searchwords() { placeByCrossing(false); }

// Searchwords shows what it does in the lists as it goes; the rebuild's Searchwords2 tests
// the start cell against the shape and leaves the lists to the end of the rebuild.
void PuzzleDocument::placeByCrossing(bool rebuild) {
    SearchScope scope(*this);
    try {
        check = 1;
        Crossing crossing;
        if (crossCurrword(CrossingRecord::NextOccurrence, rebuild, 0, crossing)) {
            writeCurrword(crossing.x, crossing.y);
            appendPlacedEntry(crossing.x, crossing.y);
            if (!rebuild)
                observer().appendPlacedRow(list(totalwords));
            tryunusedwords();
            if (!rebuild)
                setPlacedCaption();
        } else {
            search = 0;
            check = 0;
            if (rebuild)
                setAside();
            else
                setAsideShown();
        }
        return;
    } catch (const std::out_of_range&) {
    } catch (const NilObjectError&) {
    }
    if (rebuild) {
        MessageOkCancel(engine::puzzleErrorTitle(), engine::puzzleErrorText("(4)"), QString());
        return;
    }
    observer().makeCursorVisible();
    MessageOkCancel(engine::puzzleErrorTitle(), engine::puzzleErrorText("(QV Code 3)"), QString());
}

bool PuzzleDocument::crossCurrword(CrossingRecord record, bool shapeStart, int retrySlot, Crossing& found) {
    // A word reading against the crossword's way crosses nothing: it waits on the unused list.
    if (readsAgainstLayout(*this, currword))
        return false;
    const CrossingSearch quick = findCrossing(shapeStart, found, retrySlot);
    bool placed = quick == CrossingSearch::Found;
    if (quick == CrossingSearch::Unavailable) {
        const bool shape = shapeStart && applyshape == 1;
        placed = walkCrossings({list, listx, listy, listd, totalwords},
                               [this, shape](int x, int y) {
                                   if (shape && grid(x, y) != 2)
                                       return false;
                                   check = 0;
                                   checkfit(x, y);
                                   return check == 1;
                               },
                               found);
    }
    if (placed)
        recordCrossing(found, record);
    return placed;
}

void PuzzleDocument::recordCrossing(const Crossing& crossing, CrossingRecord record) {
    relnum = crossing.word;
    if (record == CrossingRecord::NextOccurrence) {
        renlet = crossing.letter;
        reolet = crossing.position + 1;
    } else {
        renlet = crossing.letter + 1;
        reolet = crossing.position;
    }
}

// Each candidate sets `pdir` before its start cell is tested, so a walk that finds nothing
// leaves the direction of the last candidate visited, as the cache's search does.
bool PuzzleDocument::walkCrossings(const PlacedTables& placed, const std::function<bool(int x, int y)>& fits,
                            Crossing& found) {
    const QStringView word(currword);
    const int n = static_cast<int>(word.size());
    for (int k = placed.count; k >= 1; --k) {
        const QString& crossed = placed.words(k);
        const bool crossedDown = placed.dirs(k) == 1;
        for (int i = 1; i <= n; ++i) {
            const QStringView c = word.mid(i - 1, 1);
            for (qsizetype at = crossed.indexOf(c, 0, Qt::CaseInsensitive); at >= 0;
                 at = crossed.indexOf(c, at + 1, Qt::CaseInsensitive)) {
                const int r = static_cast<int>(at) + 1;
                int x = 0, y = 0;
                if (crossedDown) {
                    pdir = 2;
                    x = placed.xs(k) - (i - 1);
                    y = placed.ys(k) + (r - 1);
                } else {
                    pdir = 1;
                    x = placed.xs(k) + (r - 1);
                    y = placed.ys(k) - (i - 1);
                }
                if (x < 1 || x > xzone || y < 1 || y > yzone)
                    continue;
                if (fits(x, y)) {
                    found = Crossing{k, i, r, x, y};
                    return true;
                }
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// The search over the derived cache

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
PuzzleDocument::CrossingSearch PuzzleDocument::findCrossing(bool shapeStart, Crossing& found, int retrySlot) {
    const int n = static_cast<int>(currword.size());
    // The fit rules refuse a word with a letter of two halves at every cell.
    if (!fitrules::mayStandInGrid(currword))
        return CrossingSearch::NoneFits;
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
    // The cell where letter i of the word meets position r of a placed word; false when it
    // lies outside the zone or, with a shape, outside the shape.
    auto crossingCell = [&](const SearchCache::PlacedWord& pw, int i, int r, int& x, int& y) {
        x = pw.down ? pw.x - i : pw.x + (r - 1);
        y = pw.down ? pw.y + (r - 1) : pw.y - i;
        if (x < 1 || x > xzone || y < 1 || y > yzone)
            return false;
        return !shape || (c.rowShape[static_cast<std::size_t>(y)] & (1u << x)) != 0;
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
                int x = 0, y = 0;
                if (!crossingCell(pw, i, r, x, y))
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
        // The runs through cell (qx, qy) that cross a word of `crossed` there: Across runs
        // along row qy crossing a Down word, or Down runs along column qx crossing an Across
        // word. (An Across run from x = pw.x - i holds qx when pw.x - qx <= i <= pw.x - qx +
        // n - 1; a Down run the same way along y.)
        auto runsThrough = [&](const SearchCache::WordSet& crossed, int qx, int qy, bool across) {
            forEachWord(crossed, searched, [&](int k) {
                const SearchCache::PlacedWord& pw = c.words[static_cast<std::size_t>(k)];
                const int r = across ? qy - pw.y + 1 : qx - pw.x + 1;
                const int first = across ? pw.x - qx : pw.y - qy;
                const char16_t u = pw.units[static_cast<std::size_t>(r - 1)];
                for (std::uint32_t m = lettersEqual(u, first, first + n - 1); m != 0; m &= m - 1) {
                    const int i = std::countr_zero(m);
                    if ((codes[static_cast<std::size_t>(i)] & 0xFFFFu) != u)
                        continue;
                    if (across)
                        add(k, i, r, pw.x - i, qy, 2);
                    else
                        add(k, i, r, qx, pw.y - i, 1);
                }
            });
        };
        for (std::uint32_t t = since + 1; t <= c.clock && !overflow; ++t) {
            const int qx = c.gained[t].x, qy = c.gained[t].y;
            runsThrough(c.downOnRow[static_cast<std::size_t>(qy)], qx, qy, true);
            runsThrough(c.acrossOnColumn[static_cast<std::size_t>(qx)], qx, qy, false);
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
                    int x = 0, y = 0;
                    if (!crossingCell(pw, i, r, x, y))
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
