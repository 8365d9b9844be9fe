#pragma once

#include <array>
#include <optional>

namespace qv {

// The puzzle kinds by name. The shared state (`worksheet`, `Pworksheet`), the puzzle files
// and the kind chooser keep the numbers, so each name stands for its code; 14 names no kind.
enum class PuzzleKind : int {
    StandardCrossword = 1,
    CommunicativeCrossword = 2,
    CluelessCrossword = 3,
    NoPeekyCrossword = 4,
    FindAWord = 5,
    ClueFindAWord = 6,
    CircleFindAWord = 7,
    WordJumble = 8,
    ClueJumble = 9,
    CartoonJumble = 10,
    WordMatch = 11,
    CodeWords = 12,
    WordDefinitions = 13,
    ClueWordScramble = 15,
};

// Every kind, in code order.
inline constexpr std::array<PuzzleKind, 14> kAllPuzzleKinds = {
    PuzzleKind::StandardCrossword, PuzzleKind::CommunicativeCrossword, PuzzleKind::CluelessCrossword,
    PuzzleKind::NoPeekyCrossword,  PuzzleKind::FindAWord,              PuzzleKind::ClueFindAWord,
    PuzzleKind::CircleFindAWord,   PuzzleKind::WordJumble,             PuzzleKind::ClueJumble,
    PuzzleKind::CartoonJumble,     PuzzleKind::WordMatch,              PuzzleKind::CodeWords,
    PuzzleKind::WordDefinitions,   PuzzleKind::ClueWordScramble,
};

constexpr int kindCode(PuzzleKind kind) { return static_cast<int>(kind); }

constexpr bool isPuzzleKindCode(int code) { return (code >= 1 && code <= 13) || code == 15; }

// The kind a code stands for; none for 0, 14 and every code outside the table.
constexpr std::optional<PuzzleKind> puzzleKindOf(int code) {
    if (!isPuzzleKindCode(code))
        return std::nullopt;
    return static_cast<PuzzleKind>(code);
}

} // namespace qv
