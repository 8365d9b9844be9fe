#pragma once

#include <array>
#include <optional>

namespace qv {

// The puzzle kinds by name. The puzzle files keep the numbers, so each name stands for its
// code; `None` (0) is the state before any kind is current, and 14 names no kind. Only the
// kinds' records (kinds/PuzzleKinds.cpp) say what a kind does; other code asks them.
enum class PuzzleKind : int {
    None = 0,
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

constexpr bool isPuzzleKindCode(int code) {
    for (const PuzzleKind kind : kAllPuzzleKinds)
        if (kindCode(kind) == code)
            return true;
    return false;
}

// The kind a code stands for; none for 0, 14 and every code outside the table.
constexpr std::optional<PuzzleKind> puzzleKindOf(int code) {
    if (!isPuzzleKindCode(code))
        return std::nullopt;
    return static_cast<PuzzleKind>(code);
}

// The kind a code read from a file or a table stands for; `None` for a code that names no kind.
constexpr PuzzleKind kindFromCode(int code) { return puzzleKindOf(code).value_or(PuzzleKind::None); }

// Whether a kind's clue lists may append each answer's length ("Append Word Length"). The
// clue lists are drawn below the kinds' records, so this one fact lives with the names: a
// sheet that keeps the lengths secret (the no-peeky crossword) never appends them, whatever
// the switch holds for the other kinds.
constexpr bool kindShowsAnswerLengths(PuzzleKind kind) { return kind != PuzzleKind::NoPeekyCrossword; }

} // namespace qv
