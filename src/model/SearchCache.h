#pragma once

#include "model/FitRules.h"

#include <QChar>
#include <QString>

#include <array>
#include <bit>
#include <cstdint>

namespace qv {

// Letters as the crossing searches compare them, folded once. A cell or a letter of a word
// is a 32-bit code: 0 for an empty cell, kHolds plus the case-folded unit for a one-unit
// text, kOther for a longer text (it holds a letter, but no single letter of a word equals
// it). Two codes are equal exactly when the texts compare equal without regard to case,
// unit by unit, as the fit rules and the occurrence search compare them.
namespace lettercode {
constexpr std::uint32_t kHolds = 0x10000;
constexpr std::uint32_t kOther = 0x20000;

inline std::uint32_t ofUnit(char16_t u) {
    if (u < 0x80)
        return kHolds | static_cast<std::uint32_t>(u >= u'A' && u <= u'Z' ? u + 32 : u);
    return kHolds | (static_cast<std::uint32_t>(QChar::toCaseFolded(static_cast<char32_t>(u))) & 0xFFFFu);
}
inline std::uint32_t ofCell(const QString& text) {
    if (text.isEmpty())
        return 0;
    return text.size() == 1 ? ofUnit(text.front().unicode()) : kOther;
}
} // namespace lettercode

// What the crossing searches derive from the shared state: the letter cells as codes with a
// bit mask of the lettered cells of every row and column, the shape cells as masks, and the
// placed words' letters as codes. `letter`, `grid` and the placed-word tables stay the
// record: when a placement routine starts, the cache is compared with them and derived
// anew unless nothing it knows has changed (letters and words only added); while the
// routine runs, its own writes are passed on. Allocated once, on the first search; nothing
// in it grows.
struct SearchCache {
    static constexpr int kColumns = 25;
    static constexpr int kRows = 20;
    static constexpr int kLongestWord = 25;     // no longer word fits any grid

    bool derived = false;
    bool recheck = false;    // a new routine has started: compare with the tables first
    bool usable = false;     // false: the state is outside what the cache covers
    int columns = 0;         // xzone and yzone when derived
    int rows = 0;
    bool shape = false;      // applyshape == 1 when derived

    // Cell codes, (column, row) with the cells beyond every edge kept empty.
    std::array<std::uint32_t, (kColumns + 2) * (kRows + 2)> cell{};
    // Bit x of rowLetters[y] / bit y of colLetters[x]: cell (x, y) of the zone holds a letter.
    std::array<std::uint32_t, kRows + 2> rowLetters{};
    std::array<std::uint32_t, kColumns + 2> colLetters{};
    // The same for the cells inside the applied shape (grid value 2).
    std::array<std::uint32_t, kRows + 2> rowShape{};
    std::array<std::uint32_t, kColumns + 2> colShape{};

    // Stored column by column, as the cell arrays are.
    std::uint32_t& at(int x, int y) { return cell[static_cast<std::size_t>(x * (kRows + 2) + y)]; }
    std::uint32_t at(int x, int y) const { return cell[static_cast<std::size_t>(x * (kRows + 2) + y)]; }

    // The placed words as the searches read them: folded units, a signature with bit
    // (unit mod 64) set for each unit, the positions of each unit mod 64, and where the
    // word stands. Entries 1..indexedWords
    // follow `list`, `listx`, `listy` and `listd`.
    static constexpr int kWordUnits = 32;
    struct PlacedWord {
        std::array<char16_t, kWordUnits> text{};   // the units of `list` as they stand
        std::array<char16_t, kWordUnits> units{};
        std::uint64_t signature = 0;
        // Bit r - 1 of positions[b]: unit r of the word has (unit mod 64) == b.
        std::array<std::uint32_t, 64> positions{};
        int length = 0, x = 0, y = 0;
        bool down = false;
    };
    std::array<PlacedWord, 201> words{};
    int indexedWords = 0;
    bool indexUsable = false;

    // What a retry of an unused word may skip. Letters are only added while the epoch
    // lasts: anything else (a cleared or changed cell, a removed word, a fresh derivation)
    // starts a new one. Every cell that gains a letter gets the next clock value.
    std::uint32_t epoch = 0;
    std::uint32_t clock = 0;
    std::array<std::uint32_t, (kColumns + 2) * (kRows + 2)> cellTime{};
    // The cell that gained a letter at each clock value (a cell gains one once per epoch).
    struct Cell {
        std::uint8_t x = 0, y = 0;
    };
    std::array<Cell, kColumns * kRows + 1> gained{};
    // Bit k: placed word k runs Down through row y / Across (any other direction) through
    // column x, so its candidates run along that line.
    using WordSet = std::array<std::uint64_t, 4>;
    std::array<WordSet, kRows + 2> downOnRow{};
    std::array<WordSet, kColumns + 2> acrossOnColumn{};

    // The last search of the unused word in each slot, when nothing fitted: at what clock,
    // over how many placed words, and the last candidate it visited and the last one inside
    // the zone, which a later search that skips those words still ends with.
    struct Retry {
        QString word;
        std::uint32_t epoch = 0;
        std::uint32_t time = 0;
        int words = 0;
        int lastDir = 0;
        bool inZone = false;
        int x = 0, y = 0, dir = 0;
    };
    std::array<Retry, 201> retry{};
    // The last crossing search that set its word aside, for the unused slot it goes to.
    Retry setAside;

    // Candidates a retry has to test again, collected before they are put in visiting order.
    struct Candidate {
        std::int16_t word, letter, position, x, y, dir;
    };
    static constexpr int kCandidates = 1024;
    std::array<Candidate, kCandidates> candidates{};
};

// The fit rules over derived cells, for a start (x, y) inside the zone and a word of 1..25
// letters given as codes; `shape` is applyshape == 1.
//
// fitsOver answers whether checkfit would set `check` to 1, read off the masks of the
// word's line and the two lines beside it. The word fits exactly when: its run lies in the
// zone (and in the shape), the cells before its start and after its end are empty, no two
// lettered cells follow each other along the run, every empty cell of the run has no
// letter beside it, and every lettered cell of the run holds the word's letter there (a
// crossing). Each rule of checkfit refuses one of these, and a position that meets them
// all passes every rule.
inline bool fitsOver(const SearchCache& c, int x, int y, int dir, const std::uint32_t* codes, int n, bool shape) {
    int start = 0;
    std::uint32_t line = 0, beside = 0, shapeLine = 0;
    if (dir == 1) {
        if (y + n - 1 > c.rows)
            return false;
        start = y;
        line = c.colLetters[static_cast<std::size_t>(x)];
        beside = c.colLetters[static_cast<std::size_t>(x - 1)] | c.colLetters[static_cast<std::size_t>(x + 1)];
        shapeLine = c.colShape[static_cast<std::size_t>(x)];
    } else {
        if (x + n - 1 > c.columns)
            return false;
        start = x;
        line = c.rowLetters[static_cast<std::size_t>(y)];
        beside = c.rowLetters[static_cast<std::size_t>(y - 1)] | c.rowLetters[static_cast<std::size_t>(y + 1)];
        shapeLine = c.rowShape[static_cast<std::size_t>(y)];
    }
    const std::uint32_t run = ((1u << n) - 1u) << start;
    if (shape && (shapeLine & run) != run)
        return false;
    if (line & ((1u << (start - 1)) | (1u << (start + n))))
        return false;
    const std::uint32_t crossings = line & run;
    if (crossings & (crossings >> 1))
        return false;
    if (beside & run & ~line)
        return false;
    for (std::uint32_t m = crossings; m != 0; m &= m - 1) {
        const int at = std::countr_zero(m);
        const std::uint32_t cell = dir == 1 ? c.at(x, at) : c.at(at, y);
        if (cell != codes[at - start])
            return false;
    }
    return true;
}

// refusalOver is checkfit over the cell codes: the code of the first rule that refuses (0
// for the shape), or -1 when the word fits.
inline int refusalOver(const SearchCache& c, int x, int y, int dir, const std::uint32_t* codes, int n, bool shape) {
    // The cells as the fit rules read them: a cell's number is its index.
    struct Cells {
        const SearchCache& c;
        const std::uint32_t* codes;
        bool shape;
        int columns() const { return c.columns; }
        int rows() const { return c.rows; }
        int cell(int x, int y) const { return x * (SearchCache::kRows + 2) + y; }
        int down() const { return 1; }
        int across() const { return SearchCache::kRows + 2; }
        bool shaped() const { return shape; }
        bool inShape(int i) const {
            const int x = i / (SearchCache::kRows + 2), y = i % (SearchCache::kRows + 2);
            return (c.rowShape[static_cast<std::size_t>(y)] >> x) & 1u;
        }
        bool holds(int i) const { return c.cell[static_cast<std::size_t>(i)] != 0; }
        bool blankAt(int p) const { return codes[p] == lettercode::ofUnit(u' '); }
        bool sameLetter(int i, int p) const { return c.cell[static_cast<std::size_t>(i)] == codes[p]; }
    };
    return fitrules::judge(Cells{c, codes, shape}, n, x, y, dir).refusal;
}

} // namespace qv
