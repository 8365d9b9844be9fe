#pragma once

// Best Layout's board: the letter grid one layout is made on, with the words it places folded
// once, the fit rules asked of it, where a first word stands, and the box of a layout's
// letters. The search (model/BestLayout.cpp) and the annealing (model/BestLayoutAnnealing.h)
// both lay their words out on it.

#include "model/BestLayout.h"
#include "model/FitRules.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace qv::layoutsearch {

// A small seeded generator: the same seed gives the same layouts on every machine.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..n-1
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

template <typename T>
void shuffle(std::vector<T>& v, SplitMix& rng) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i)
        std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(rng.below(i + 1))]);
}

// Letters are compared as the fit rules compare grid cells: one UTF-16 unit at a time,
// without regard to case.
inline char16_t fold(QChar c) { return c.toCaseFolded().unicode(); }

struct Word {
    std::vector<char16_t> units;
    int length() const { return static_cast<int>(units.size()); }
};

// The words of a problem, folded once for every pass.
struct Words {
    std::vector<Word> entries; // empty units: a blank entry
    explicit Words(const LayoutProblem& p) {
        entries.reserve(static_cast<std::size_t>(p.words.size()));
        for (const QString& w : p.words) {
            Word word;
            if (!w.trimmed().isEmpty()) {
                word.units.reserve(static_cast<std::size_t>(w.size()));
                for (QChar c : w)
                    word.units.push_back(fold(c));
            }
            entries.push_back(std::move(word));
        }
    }
};

inline constexpr std::uint8_t kDown = 1;
inline constexpr std::uint8_t kAcross = 2;

// The letter grid of one layout, with a border of empty cells all round so that what is
// read about a word's neighbours never lies outside it.
class Board {
public:
    explicit Board(const LayoutProblem& p)
        : columns_(p.columns), rows_(p.rows), stride_(p.columns + 2),
          shaped_(p.shape.size() == static_cast<std::size_t>(p.columns * p.rows)) {
        const std::size_t cells = static_cast<std::size_t>(stride_ * (rows_ + 2));
        cell_.assign(cells, 0);
        owner_.assign(cells, 0);
        inside_.assign(cells, 0);
        for (int y = 1; y <= rows_; ++y)
            for (int x = 1; x <= columns_; ++x)
                inside_[index(x, y)] = !shaped_ || p.shape[static_cast<std::size_t>((y - 1) * columns_ + (x - 1))];
    }

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * stride_ + x); }
    int step(int dir) const { return dir == kDown ? stride_ : 1; }
    bool inside(int x, int y) const {
        return x >= 1 && y >= 1 && x <= columns_ && y <= rows_ && inside_[index(x, y)] != 0;
    }
    char16_t at(std::size_t i) const { return cell_[i]; }
    std::uint8_t owner(std::size_t i) const { return owner_[i]; }
    int xOf(std::size_t i) const { return static_cast<int>(i) % stride_; }
    int yOf(std::size_t i) const { return static_cast<int>(i) / stride_; }

    // Whether `w` may stand with its first letter at (x, y) in direction `dir` by the fit
    // rules (model/FitRules.h). `crossings` gets how many letters it meets and
    // `firstCrossing` the first of them (-1 for none).
    bool fits(const Word& w, int x, int y, int dir, int& crossings, int& firstCrossing) const {
        crossings = 0;
        firstCrossing = -1;
        // The rules leave the start cell to their caller.
        if (w.length() < 1 || x < 1 || y < 1 || x > columns_ || y > rows_)
            return false;
        const fitrules::Verdict v = fitrules::judge(Cells{*this, w}, w.length(), x, y, dir);
        if (!v.fits())
            return false;
        crossings = v.crossings;
        firstCrossing = v.firstCrossing;
        return true;
    }

    void place(const Word& w, int x, int y, int dir) {
        const std::size_t s = static_cast<std::size_t>(step(dir));
        std::size_t i = index(x, y);
        for (char16_t u : w.units) {
            if (cell_[i] == 0) {
                cell_[i] = u;
                filled_.push_back(i);
                letters_ += 1;
                const int cx = xOf(i), cy = yOf(i);
                if (letters_ == 1) {
                    minX_ = maxX_ = cx;
                    minY_ = maxY_ = cy;
                } else {
                    minX_ = std::min(minX_, cx);
                    maxX_ = std::max(maxX_, cx);
                    minY_ = std::min(minY_, cy);
                    maxY_ = std::max(maxY_, cy);
                }
            }
            if (owner_[i] == 0)
                bucket_[u & 63u].push_back(i);
            owner_[i] |= static_cast<std::uint8_t>(dir);
            i += s;
        }
    }

    // Writes a word's letters, or takes them away again, keeping only the letters and which
    // ways each cell is filled: a board changed this way keeps no list of its cells, count of
    // its letters or box (the annealing keeps its own, model/BestLayoutAnnealing.h).
    void stamp(const Word& w, std::size_t first, int dir) {
        const std::size_t s = static_cast<std::size_t>(step(dir));
        std::size_t i = first;
        for (char16_t u : w.units) {
            cell_[i] = u;
            owner_[i] |= static_cast<std::uint8_t>(dir);
            i += s;
        }
    }
    void erase(const Word& w, std::size_t first, int dir) {
        const std::size_t s = static_cast<std::size_t>(step(dir));
        std::size_t i = first;
        for (std::size_t k = 0; k < w.units.size(); ++k, i += s) {
            owner_[i] &= static_cast<std::uint8_t>(~dir);
            if (owner_[i] == 0)
                cell_[i] = 0;
        }
    }

    // The cells holding a letter, in the order they were filled.
    const std::vector<std::size_t>& filled() const { return filled_; }
    // The cells holding a letter whose unit is `u` modulo 64 (others too: compare the letter).
    const std::vector<std::size_t>& cellsLike(char16_t u) const { return bucket_[u & 63u]; }
    int letters() const { return letters_; }
    bool empty() const { return letters_ == 0; }
    // The box of the letters grown by a word from (x, y) to (endX, endY).
    int grownArea(int x, int y, int endX, int endY) const {
        if (letters_ == 0)
            return (endX - x + 1) * (endY - y + 1);
        return (std::max(maxX_, endX) - std::min(minX_, x) + 1) * (std::max(maxY_, endY) - std::min(minY_, y) + 1);
    }
    int grownOffset(int x, int y, int endX, int endY) const {
        const int lx = letters_ == 0 ? x : std::min(minX_, x), hx = letters_ == 0 ? endX : std::max(maxX_, endX);
        const int ly = letters_ == 0 ? y : std::min(minY_, y), hy = letters_ == 0 ? endY : std::max(maxY_, endY);
        return std::abs(lx + hx - (columns_ + 1)) + std::abs(ly + hy - (rows_ + 1));
    }

private:
    // The board as the fit rules read it, for one word: a cell's number is its index.
    struct Cells {
        const Board& board;
        const Word& word;
        int columns() const { return board.columns_; }
        int rows() const { return board.rows_; }
        int cell(int x, int y) const { return y * board.stride_ + x; }
        int down() const { return board.stride_; }
        int across() const { return 1; }
        bool shaped() const { return board.shaped_; }
        bool inShape(int c) const { return board.inside_[static_cast<std::size_t>(c)] != 0; }
        bool holds(int c) const { return board.cell_[static_cast<std::size_t>(c)] != 0; }
        bool blankAt(int p) const { return word.units[static_cast<std::size_t>(p)] == u' '; }
        bool sameLetter(int c, int p) const {
            return board.cell_[static_cast<std::size_t>(c)] == word.units[static_cast<std::size_t>(p)];
        }
    };

    int columns_, rows_, stride_;
    bool shaped_;
    std::vector<char16_t> cell_;
    std::vector<std::uint8_t> owner_;
    std::vector<std::uint8_t> inside_;
    std::vector<std::size_t> filled_;
    std::array<std::vector<std::size_t>, 64> bucket_;
    int letters_ = 0;
    int minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

// Where a first word stands: with no shape, the rebuild's centred start in direction
// `dir` (the other way when it is too long for it); with a shape, the fitting place
// nearest the middle of the shape's cells, direction `dir` first.
bool firstPlace(const Board& b, const LayoutProblem& p, const Word& w, int dir, WordPlacement& at);

// The smallest rectangle holding a plan's letters (columns minX..maxX, rows minY..maxY).
struct Box {
    int minX, maxX, minY, maxY;
};
Box boxOf(const LayoutProblem& p, const Words& words, const LayoutPlan& plan);

// The box of a plan's letters: its area and its offset from the grid's centre.
void measure(const LayoutProblem& p, const Words& words, LayoutPlan& plan);

// Moves the whole layout to where it lies nearest the centre while every letter stays in
// the grid and the shape: a layout moved whole keeps every rule, as nothing outside its
// letters ever mattered to them.
void centre(const LayoutProblem& p, const Words& words, LayoutPlan& plan);

} // namespace qv::layoutsearch
