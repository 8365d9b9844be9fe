#pragma once

#include <QChar>
#include <QString>

#include <array>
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

// What the crossing searches derive from the shared state while one engine routine runs:
// the letter cells as codes with a bit mask of the lettered cells of every row and column,
// the shape cells as masks, and every letter of the placed words listed by its code. It is
// derived afresh from `letter`, `grid` and `list` when the routine starts (or after the
// routine cleared the grid) and follows the routine's own writes, so it never outlives the
// state it was taken from.
struct SearchCache {
    static constexpr int kColumns = 25;
    static constexpr int kRows = 20;
    static constexpr int kLongestWord = 25;     // no longer word fits any grid
    static constexpr int kOccurrences = 200 * 32;

    bool derived = false;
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

    std::uint32_t& at(int x, int y) { return cell[static_cast<std::size_t>(y * (kColumns + 2) + x)]; }
    std::uint32_t at(int x, int y) const { return cell[static_cast<std::size_t>(y * (kColumns + 2) + x)]; }

    // Letter index: for every folded unit, its occurrences in the placed words, newest word
    // first and, within a word, from its first letter on. Heads are valid only when their
    // stamp is the current one, so a new index costs no clearing.
    struct Occurrence {
        std::int16_t word;
        std::int16_t position;   // 1-based
        char16_t unit;           // the folded unit whose chain it is in
        std::int32_t next;       // -1 ends the chain
    };
    std::array<Occurrence, kOccurrences> occurrences{};
    int occurrenceCount = 0;
    int indexedWords = 0;        // entries 1..indexedWords of `list` are in the index
    bool indexUsable = false;
    std::uint32_t stamp = 0;
    std::array<std::int32_t, 0x10000> head{};
    std::array<std::uint32_t, 0x10000> headStamp{};
    // Where each indexed word's occurrences begin, so the newest can be taken out again.
    std::array<std::int32_t, 202> wordStart{};

    std::int32_t first(std::uint32_t code) const {
        const std::size_t u = code & 0xFFFFu;
        return headStamp[u] == stamp ? head[u] : -1;
    }
};

} // namespace qv
