#include "model/BestLayout.h"

#include "model/BestLayoutLadders.h"
#include "model/FitRules.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <utility>

namespace qv {

namespace {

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
char16_t fold(QChar c) { return c.toCaseFolded().unicode(); }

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

constexpr std::uint8_t kDown = 1;
constexpr std::uint8_t kAcross = 2;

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
    // its letters or box (the annealing below keeps its own).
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
bool firstPlace(const Board& b, const LayoutProblem& p, const Word& w, int dir, WordPlacement& at) {
    const int n = w.length();
    int cross = 0, first = 0;
    if (p.shape.empty()) {
        int rule = dir;
        if (rule == kDown && n > b.rows() && n <= b.columns())
            rule = kAcross;
        else if (rule == kAcross && n > b.columns() && n <= b.rows())
            rule = kDown;
        int x = 0, y = 0;
        if (rule == kDown) {
            x = b.columns() % 2 == 1 ? static_cast<int>(b.columns() / 2.0 + 1) : b.columns() / 2;
            y = static_cast<int>((b.rows() - n) / 2.0 + 1);
        } else {
            x = static_cast<int>((b.columns() - n) / 2.0 + 1);
            y = b.rows() % 2 == 1 ? static_cast<int>(b.rows() / 2.0 + 1) : b.rows() / 2;
        }
        if (!b.fits(w, x, y, rule, cross, first))
            return false;
        at.x = x;
        at.y = y;
        at.dir = rule;
        return true;
    }
    // Twice the middle of the shape's cells, in cell units.
    long sumX = 0, sumY = 0, count = 0;
    for (int y = 1; y <= b.rows(); ++y)
        for (int x = 1; x <= b.columns(); ++x)
            if (b.inside(x, y)) {
                sumX += x;
                sumY += y;
                ++count;
            }
    if (count == 0)
        return false;
    bool found = false;
    long bestDistance = std::numeric_limits<long>::max();
    for (int d : {dir, dir == kDown ? static_cast<int>(kAcross) : static_cast<int>(kDown)}) {
        for (int y = 1; y <= b.rows(); ++y) {
            for (int x = 1; x <= b.columns(); ++x) {
                if (!b.fits(w, x, y, d, cross, first))
                    continue;
                const long cx = 2L * x + (d == kDown ? 0 : n - 1);
                const long cy = 2L * y + (d == kDown ? n - 1 : 0);
                const long dx = cx * count - 2 * sumX, dy = cy * count - 2 * sumY;
                const long distance = std::abs(dx) + std::abs(dy);
                if (distance < bestDistance) {
                    bestDistance = distance;
                    at.x = x;
                    at.y = y;
                    at.dir = d;
                    found = true;
                }
            }
        }
        if (found)
            return true;
    }
    return false;
}

// A layout being made: the board, the words placed on it in order and the words waiting.
class Pass {
public:
    Pass(const LayoutProblem& p, const Words& words, PlacementChoice choice, std::uint64_t tieSeed)
        : problem_(p), words_(words), board_(p), choice_(choice), ties_(tieSeed), random_(tieSeed != 0) {}

    LayoutPlan run(const std::vector<int>& order, int firstDir) {
        placeAll(order, firstDir);
        return finish();
    }

    // Places `kept` again in their order; a word that no longer fits where it stood (or no
    // longer crosses anything placed before it) joins the waiting words.
    void keep(const std::vector<WordPlacement>& kept) {
        int cross = 0, first = 0;
        for (const WordPlacement& at : kept) {
            const Word& w = words_.entries[static_cast<std::size_t>(at.entry)];
            if (board_.fits(w, at.x, at.y, at.dir, cross, first) && (cross > 0 || board_.empty()))
                put(at);
            else
                waiting_.push_back(at.entry);
        }
    }

    // Each entry of `order` in turn, as a rebuild lays its list out.
    void placeAll(const std::vector<int>& order, int firstDir) {
        for (int e : order) {
            const Word& w = words_.entries[static_cast<std::size_t>(e)];
            if (w.length() == 0)
                continue;
            if (w.length() > problem_.columns && w.length() > problem_.rows) {
                waiting_.push_back(e);
                continue;
            }
            if (board_.empty()) {
                WordPlacement at;
                at.entry = e;
                if (firstPlace(board_, problem_, w, firstDir, at))
                    put(at);
                else
                    waiting_.push_back(e);
                continue;
            }
            if (cross(e))
                retryWaiting();
            else
                waiting_.push_back(e);
        }
    }

    // One more try for every waiting word, as after a placement.
    void retryAll() { retryWaiting(); }

    // Places the entries of `pool` one at a time, each time the word and place with the most
    // crossings of all (then the longer word, which leaves more letters for later words to
    // cross; `jitter` above 0 lets words of nearly the same length change places at random),
    // until none fits; those join the waiting words. The board must hold a word already.
    // Unlike a pass in a fixed order, a word that could only cross once waits while another
    // word can cross twice, which is what builds interlocking layouts.
    void placeDensest(std::vector<int> pool, SplitMix& rng, int jitter) {
        struct Candidate {
            bool known = false; // searched since the last change that could improve it
            bool found = false;
            WordPlacement at;
            int cross = 0;
        };
        std::vector<Candidate> cache(pool.size());
        while (!pool.empty()) {
            int bestSlot = -1;
            int bestKey = std::numeric_limits<int>::min();
            for (std::size_t slot = 0; slot < pool.size(); ++slot) {
                const int e = pool[slot];
                const Word& w = words_.entries[static_cast<std::size_t>(e)];
                Candidate& c = cache[slot];
                if (w.length() == 0 || (w.length() > problem_.columns && w.length() > problem_.rows))
                    continue;
                if (c.known && couldFitNow(e))
                    c.known = false; // new letters it shares: a better place may have opened
                if (c.known && c.found) {
                    int cross = 0, first = 0;
                    if (!board_.fits(w, c.at.x, c.at.y, c.at.dir, cross, first) || cross != c.cross)
                        c.known = false;
                }
                if (!c.known) {
                    triedAt(e) = board_.filled().size();
                    c.at.entry = e;
                    c.found = mostCrossings(w, c.at);
                    c.cross = lastCross_;
                    c.known = true;
                }
                if (!c.found)
                    continue;
                const int key = c.cross * 1024 + w.length() * 16 + (jitter > 0 ? rng.below(jitter) : 0);
                if (key > bestKey) {
                    bestKey = key;
                    bestSlot = static_cast<int>(slot);
                }
            }
            if (bestSlot < 0)
                break;
            put(cache[static_cast<std::size_t>(bestSlot)].at);
            pool.erase(pool.begin() + bestSlot);
            cache.erase(cache.begin() + bestSlot);
        }
        waiting_.insert(waiting_.end(), pool.begin(), pool.end());
    }

    bool boardEmpty() const { return board_.empty(); }
    const std::vector<WordPlacement>& placedSoFar() const { return placed_; }
    std::vector<int> takeWaiting() { return std::exchange(waiting_, {}); }

    // Places `e` alone on the empty board, from the centred start (see firstPlace).
    bool placeFirst(int e, int firstDir) {
        WordPlacement at;
        at.entry = e;
        if (!firstPlace(board_, problem_, words_.entries[static_cast<std::size_t>(e)], firstDir, at))
            return false;
        put(at);
        return true;
    }

    LayoutPlan finish() {
        LayoutPlan plan;
        plan.placed = std::move(placed_);
        plan.unused = std::move(waiting_);
        std::sort(plan.unused.begin(), plan.unused.end());
        plan.crossings = crossings_ - board_.letters();
        return plan;
    }

private:
    void put(const WordPlacement& at) {
        board_.place(words_.entries[static_cast<std::size_t>(at.entry)], at.x, at.y, at.dir);
        placed_.push_back(at);
        crossings_ += words_.entries[static_cast<std::size_t>(at.entry)].length();
    }

    // One more try for every waiting word, in their order. The rebuild's own retry passes
    // over the word that moves into the slot of one just placed; FirstFit does the same.
    void retryWaiting() {
        std::size_t j = 0;
        while (j < waiting_.size()) {
            if (!couldFitNow(waiting_[j])) {
                ++j;
                continue;
            }
            if (cross(waiting_[j])) {
                waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(j));
                if (choice_ == PlacementChoice::FirstFit)
                    ++j;
            } else {
                ++j;
            }
        }
    }

    // Letters only ever join the board, and a letter joining it can make a place fit only by
    // being crossed there: a word that fitted nowhere at its last try can fit now only when
    // it shares a letter with a cell filled since.
    bool couldFitNow(int e) {
        const Word& w = words_.entries[static_cast<std::size_t>(e)];
        const std::size_t since = triedAt(e);
        const std::vector<std::size_t>& filled = board_.filled();
        if (since > filled.size())
            return true;
        std::uint64_t fresh = 0;
        for (std::size_t k = since; k < filled.size(); ++k)
            fresh |= std::uint64_t{1} << (board_.at(filled[k]) & 63u);
        for (char16_t u : w.units)
            if (fresh & (std::uint64_t{1} << (u & 63u)))
                return true;
        return false;
    }
    std::size_t& triedAt(int e) {
        if (tried_.size() < words_.entries.size())
            tried_.assign(words_.entries.size(), kNeverTried);
        return tried_[static_cast<std::size_t>(e)];
    }
    static constexpr std::size_t kNeverTried = std::numeric_limits<std::size_t>::max();

    bool cross(int e) {
        triedAt(e) = board_.filled().size();
        const Word& w = words_.entries[static_cast<std::size_t>(e)];
        if (w.length() == 0 || (w.length() > problem_.columns && w.length() > problem_.rows))
            return false;
        WordPlacement at;
        at.entry = e;
        const bool found = choice_ == PlacementChoice::FirstFit ? firstFit(w, at) : mostCrossings(w, at);
        if (found)
            put(at);
        return found;
    }

    bool firstFit(const Word& w, WordPlacement& at) const {
        const int n = w.length();
        int cross = 0, first = 0;
        for (auto k = placed_.rbegin(); k != placed_.rend(); ++k) {
            const Word& crossed = words_.entries[static_cast<std::size_t>(k->entry)];
            const int dir = k->dir == kDown ? kAcross : kDown;
            for (int i = 0; i < n; ++i) {
                for (int r = 0; r < crossed.length(); ++r) {
                    if (crossed.units[static_cast<std::size_t>(r)] != w.units[static_cast<std::size_t>(i)])
                        continue;
                    const int x = k->dir == kDown ? k->x - i : k->x + r;
                    const int y = k->dir == kDown ? k->y + r : k->y - i;
                    if (board_.fits(w, x, y, dir, cross, first)) {
                        at.x = x;
                        at.y = y;
                        at.dir = dir;
                        return true;
                    }
                }
            }
        }
        return false;
    }

    bool mostCrossings(const Word& w, WordPlacement& at) {
        const int n = w.length();
        bool found = false;
        int bestCross = 0, bestArea = 0, bestOffset = 0, tied = 0;
        int cross = 0, first = 0;
        auto consider = [&](int x, int y, int dir) {
            const int endX = dir == kDown ? x : x + n - 1;
            const int endY = dir == kDown ? y + n - 1 : y;
            const int area = board_.grownArea(x, y, endX, endY);
            const int offset = board_.grownOffset(x, y, endX, endY);
            bool take = !found;
            bool tie = false;
            if (found) {
                if (cross != bestCross)
                    take = cross > bestCross;
                else if (area != bestArea)
                    take = area < bestArea;
                else if (offset != bestOffset)
                    take = offset < bestOffset;
                else
                    tie = true;
            }
            if (tie) {
                if (!random_)
                    return;
                ++tied;
                if (ties_.below(tied + 1) != 0)
                    return;
            } else if (!take) {
                return;
            } else {
                tied = 0;
            }
            found = true;
            bestCross = cross;
            lastCross_ = cross;
            bestArea = area;
            bestOffset = offset;
            at.x = x;
            at.y = y;
            at.dir = dir;
        };
        for (int p = 0; p < n; ++p) {
            const char16_t u = w.units[static_cast<std::size_t>(p)];
            // A letter met earlier in the word has gone through these cells already.
            if (std::find(w.units.begin(), w.units.begin() + p, u) != w.units.begin() + p)
                continue;
            for (std::size_t cellIndex : board_.cellsLike(u)) {
                if (board_.at(cellIndex) != u)
                    continue;
                const std::uint8_t owner = board_.owner(cellIndex);
                if (owner != kDown && owner != kAcross)
                    continue; // a crossing already: no third word can pass through it
                const int dir = owner == kDown ? kAcross : kDown;
                const int cx = board_.xOf(cellIndex), cy = board_.yOf(cellIndex);
                for (int q = p; q < n; ++q) {
                    if (w.units[static_cast<std::size_t>(q)] != u)
                        continue;
                    const int x = dir == kDown ? cx : cx - q;
                    const int y = dir == kDown ? cy - q : cy;
                    // Each position once, through its first crossing.
                    if (board_.fits(w, x, y, dir, cross, first) && first == q)
                        consider(x, y, dir);
                }
            }
        }
        return found;
    }

    const LayoutProblem& problem_;
    const Words& words_;
    Board board_;
    PlacementChoice choice_;
    SplitMix ties_;
    bool random_;
    std::vector<WordPlacement> placed_;
    std::vector<int> waiting_;
    std::vector<std::size_t> tried_; // the board's filled count at each word's last try
    int crossings_ = 0;
    int lastCross_ = 0; // the crossings of the place mostCrossings chose last
};

// The smallest rectangle holding a plan's letters (columns minX..maxX, rows minY..maxY).
struct Box {
    int minX, maxX, minY, maxY;
};
Box boxOf(const LayoutProblem& p, const Words& words, const LayoutPlan& plan) {
    Box b{p.columns + 1, 0, p.rows + 1, 0};
    for (const WordPlacement& w : plan.placed) {
        const int n = words.entries[static_cast<std::size_t>(w.entry)].length();
        b.minX = std::min(b.minX, w.x);
        b.minY = std::min(b.minY, w.y);
        b.maxX = std::max(b.maxX, w.dir == kDown ? w.x : w.x + n - 1);
        b.maxY = std::max(b.maxY, w.dir == kDown ? w.y + n - 1 : w.y);
    }
    return b;
}

// The box of a plan's letters: its area and its offset from the grid's centre.
void measure(const LayoutProblem& p, const Words& words, LayoutPlan& plan) {
    if (plan.placed.empty()) {
        plan.boxArea = 0;
        plan.centreOffset = 0;
        return;
    }
    const Box b = boxOf(p, words, plan);
    plan.boxArea = (b.maxX - b.minX + 1) * (b.maxY - b.minY + 1);
    plan.centreOffset = std::abs(b.minX + b.maxX - (p.columns + 1)) + std::abs(b.minY + b.maxY - (p.rows + 1));
}

// Moves the whole layout to where it lies nearest the centre while every letter stays in
// the grid and the shape: a layout moved whole keeps every rule, as nothing outside its
// letters ever mattered to them.
void centre(const LayoutProblem& p, const Words& words, LayoutPlan& plan) {
    measure(p, words, plan);
    if (plan.placed.empty() || plan.centreOffset == 0)
        return;
    const auto [minX, maxX, minY, maxY] = boxOf(p, words, plan);
    const bool shaped = !p.shape.empty();
    auto allInside = [&](int dx, int dy) {
        if (!shaped)
            return true;
        for (const WordPlacement& w : plan.placed) {
            const int n = words.entries[static_cast<std::size_t>(w.entry)].length();
            for (int k = 0; k < n; ++k) {
                const int x = (w.dir == kDown ? w.x : w.x + k) + dx;
                const int y = (w.dir == kDown ? w.y + k : w.y) + dy;
                if (!p.shape[static_cast<std::size_t>((y - 1) * p.columns + (x - 1))])
                    return false;
            }
        }
        return true;
    };
    int bestDx = 0, bestDy = 0, best = plan.centreOffset;
    for (int dy = 1 - minY; dy <= p.rows - maxY; ++dy) {
        for (int dx = 1 - minX; dx <= p.columns - maxX; ++dx) {
            const int offset = std::abs(minX + maxX + 2 * dx - (p.columns + 1)) +
                               std::abs(minY + maxY + 2 * dy - (p.rows + 1));
            if (offset < best && allInside(dx, dy)) {
                best = offset;
                bestDx = dx;
                bestDy = dy;
            }
        }
    }
    for (WordPlacement& w : plan.placed) {
        w.x += bestDx;
        w.y += bestDy;
    }
    plan.centreOffset = best;
}

// A layout changed in place, one move at a time: a move takes one or a few words out (most
// often a word crossed only once, or a word with the words crossing it), puts the left-out
// words back where they cross most, the word with the most crossings first, and is kept when
// the layout is better or, with a chance that falls with the temperature, slightly worse.
// Words put back where they cross two words at once close loops, and loops are what the
// crossings beyond one a word come from; going through slightly worse layouts lets the
// layout leave a shape no single move improves.
class Annealer {
public:
    Annealer(const LayoutProblem& p, const Words& words, std::uint64_t seed)
        : problem_(p), words_(words), board_(p), count_(static_cast<int>(words.entries.size())), rng_(seed) {
        const std::size_t cells = static_cast<std::size_t>((p.columns + 2) * (p.rows + 2));
        for (auto& byDir : wordAt_)
            byDir.assign(cells, -1);
        at_.assign(static_cast<std::size_t>(count_), WordPlacement{});
        for (int e = 0; e < count_; ++e)
            at_[static_cast<std::size_t>(e)].entry = e;
        // Which letters of each pair of words are the same: the only places one can cross the other.
        shared_.resize(static_cast<std::size_t>(count_ * count_));
        const int longest = std::max(p.columns, p.rows);
        for (int a = 0; a < count_; ++a)
            for (int b = 0; b < count_; ++b) {
                if (a == b || words.entries[static_cast<std::size_t>(a)].length() > longest ||
                    words.entries[static_cast<std::size_t>(b)].length() > longest)
                    continue;
                const Word& wa = words_.entries[static_cast<std::size_t>(a)];
                const Word& wb = words_.entries[static_cast<std::size_t>(b)];
                auto& pairs = shared_[static_cast<std::size_t>(a * count_ + b)];
                for (int i = 0; i < wa.length(); ++i)
                    for (int j = 0; j < wb.length(); ++j)
                        if (wa.units[static_cast<std::size_t>(i)] == wb.units[static_cast<std::size_t>(j)] &&
                            wa.units[static_cast<std::size_t>(i)] != u' ')
                            pairs.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)});
            }
        for (int e = 0; e < count_; ++e) {
            const int n = words_.entries[static_cast<std::size_t>(e)].length();
            if (n > 0 && (n <= p.columns || n <= p.rows))
                fitting_.push_back(e);
        }
    }

    // Starts from `plan`, a sound layout.
    void start(const LayoutPlan& plan) {
        while (!placedList_.empty())
            take(placedList_.back());
        for (const WordPlacement& w : plan.placed)
            put(w);
        score_ = scoreNow();
    }

    // One move at `temperature` (in crossings); true when it was kept.
    bool move(double temperature) {
        if (placedList_.size() < 2)
            return false;
        removed_.clear();
        added_.clear();
        if (!blocks_.empty() && rng_.below(kBlockMoves) == 0) {
            if (!placeBlock(blocks_[static_cast<std::size_t>(rng_.below(static_cast<int>(blocks_.size())))]))
                return false;
        } else {
            chooseOut();
            for (const WordPlacement& w : removed_)
                take(w.entry);
            keepConnected();
        }
        if (placedList_.empty()) {
            undo();
            return false;
        }
        std::vector<int> pool;
        for (int e : fitting_)
            if (at_[static_cast<std::size_t>(e)].dir == 0)
                pool.push_back(e);
        putBack(pool);
        const double after = scoreNow();
        const double change = after - score_;
        if (change >= 0 || (temperature > 0 && unit() < std::exp(change / temperature))) {
            score_ = after;
            return true;
        }
        undo();
        return false;
    }

    // Dense blocks of words (each sound on its own, every word after the first crossing one
    // before it) that a move may set into the layout whole, wherever one of its words crosses
    // a placed word.
    void useBlocks(std::vector<std::vector<WordPlacement>> blocks) { blocks_ = std::move(blocks); }

    int placedCount() const { return static_cast<int>(placedList_.size()); }
    int crossings() const { return crossings_; }
    int area() const { return boxArea(); }

    // The layout as a plan: every word after the first crosses one placed before it, as the
    // puzzle takes a plan. False when the fit rules refuse it in every order tried.
    bool plan(LayoutPlan& out) const {
        out = LayoutPlan{};
        if (placedList_.empty())
            return false;
        std::vector<char> seen(static_cast<std::size_t>(count_), 0);
        std::vector<int> queue{*std::min_element(placedList_.begin(), placedList_.end())};
        seen[static_cast<std::size_t>(queue.front())] = 1;
        for (std::size_t k = 0; k < queue.size(); ++k)
            forEachCrossing(queue[k], [&](int other) {
                if (!seen[static_cast<std::size_t>(other)]) {
                    seen[static_cast<std::size_t>(other)] = 1;
                    queue.push_back(other);
                }
            });
        // The fit rules look only at the board a word is put on, and one of them (no crossing
        // right after another along the new word) depends on which of two words came first:
        // a word refused in this order waits and is tried again after the next one placed.
        Board check(problem_);
        std::vector<int> waiting = queue;
        bool progress = true;
        while (!waiting.empty() && progress) {
            progress = false;
            for (std::size_t k = 0; k < waiting.size();) {
                const WordPlacement& w = at_[static_cast<std::size_t>(waiting[k])];
                const Word& word = words_.entries[static_cast<std::size_t>(waiting[k])];
                int cross = 0, first = 0;
                if (check.fits(word, w.x, w.y, w.dir, cross, first) && (cross > 0 || check.empty())) {
                    check.place(word, w.x, w.y, w.dir);
                    out.placed.push_back(w);
                    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(k));
                    progress = true;
                } else {
                    ++k;
                }
            }
        }
        if (!waiting.empty())
            return false;
        for (int e = 0; e < count_; ++e)
            if (!seen[static_cast<std::size_t>(e)] && words_.entries[static_cast<std::size_t>(e)].length() > 0)
                out.unused.push_back(e);
        out.crossings = crossings_;
        return true;
    }

private:
    static int way(int dir) { return dir == kDown ? 0 : 1; }
    std::size_t firstCell(const WordPlacement& w) const { return board_.index(w.x, w.y); }
    double unit() { return static_cast<double>(rng_.next() >> 11) * (1.0 / 9007199254740992.0); }

    void put(const WordPlacement& w) {
        const Word& word = words_.entries[static_cast<std::size_t>(w.entry)];
        const std::size_t s = static_cast<std::size_t>(board_.step(w.dir));
        std::size_t i = firstCell(w);
        auto& mine = wordAt_[static_cast<std::size_t>(way(w.dir))];
        for (int k = 0; k < word.length(); ++k, i += s) {
            crossings_ += board_.at(i) != 0 ? 1 : 0;
            mine[i] = static_cast<std::int16_t>(w.entry);
        }
        board_.stamp(word, firstCell(w), w.dir);
        at_[static_cast<std::size_t>(w.entry)] = w;
        placedList_.push_back(w.entry);
    }

    void take(int e) {
        WordPlacement& w = at_[static_cast<std::size_t>(e)];
        const Word& word = words_.entries[static_cast<std::size_t>(e)];
        const std::size_t s = static_cast<std::size_t>(board_.step(w.dir));
        std::size_t i = firstCell(w);
        auto& mine = wordAt_[static_cast<std::size_t>(way(w.dir))];
        for (int k = 0; k < word.length(); ++k, i += s) {
            crossings_ -= board_.owner(i) == (kDown | kAcross) ? 1 : 0;
            mine[i] = -1;
        }
        board_.erase(word, firstCell(w), w.dir);
        w.dir = 0;
        placedList_.erase(std::find(placedList_.begin(), placedList_.end(), e));
    }

    template <typename F>
    void forEachCrossing(int e, F&& f) const {
        const WordPlacement& w = at_[static_cast<std::size_t>(e)];
        const std::size_t s = static_cast<std::size_t>(board_.step(w.dir));
        const auto& theirs = wordAt_[static_cast<std::size_t>(1 - way(w.dir))];
        std::size_t i = firstCell(w);
        for (int k = 0; k < words_.entries[static_cast<std::size_t>(e)].length(); ++k, i += s)
            if (theirs[i] >= 0)
                f(static_cast<int>(theirs[i]));
    }
    int crossingsOf(int e) const {
        int n = 0;
        forEachCrossing(e, [&n](int) { ++n; });
        return n;
    }

    // The words a move takes out, kept in removed_ with where they stood.
    void chooseOut() {
        std::vector<char> out(static_cast<std::size_t>(count_), 0);
        auto pick = [&] {
            // Of two words drawn, the one crossed fewer times: such a word holds the least.
            const int a = placedList_[static_cast<std::size_t>(rng_.below(placedCount()))];
            const int b = placedList_[static_cast<std::size_t>(rng_.below(placedCount()))];
            return crossingsOf(a) <= crossingsOf(b) ? a : b;
        };
        auto takeOut = [&](int e) {
            if (!out[static_cast<std::size_t>(e)]) {
                out[static_cast<std::size_t>(e)] = 1;
                removed_.push_back(at_[static_cast<std::size_t>(e)]);
            }
        };
        const int kind = rng_.below(8);
        if (kind >= kNeighbourMoves) {
            const int k = 1 + rng_.below(std::min(kMostOut, placedCount() - 1));
            for (int m = 0; m < k; ++m)
                takeOut(pick());
        } else {
            const int e = placedList_[static_cast<std::size_t>(rng_.below(placedCount()))];
            takeOut(e);
            forEachCrossing(e, [&](int other) {
                if (rng_.below(2) == 0)
                    takeOut(other);
            });
        }
    }

    // Takes out every word no longer joined to the largest group of crossing words.
    void keepConnected() {
        if (placedList_.empty())
            return;
        std::vector<int> group(static_cast<std::size_t>(count_), -1);
        std::vector<int> sizes;
        for (int start : placedList_) {
            if (group[static_cast<std::size_t>(start)] >= 0)
                continue;
            const int id = static_cast<int>(sizes.size());
            std::vector<int> queue{start};
            group[static_cast<std::size_t>(start)] = id;
            for (std::size_t k = 0; k < queue.size(); ++k)
                forEachCrossing(queue[k], [&](int other) {
                    if (group[static_cast<std::size_t>(other)] < 0) {
                        group[static_cast<std::size_t>(other)] = id;
                        queue.push_back(other);
                    }
                });
            sizes.push_back(static_cast<int>(queue.size()));
        }
        if (sizes.size() < 2)
            return;
        const int keep = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
        const std::vector<int> all = placedList_;
        for (int e : all)
            if (group[static_cast<std::size_t>(e)] != keep) {
                removed_.push_back(at_[static_cast<std::size_t>(e)]);
                take(e);
            }
    }

    void undo() {
        for (auto k = added_.rbegin(); k != added_.rend(); ++k)
            take(*k);
        for (const WordPlacement& w : removed_)
            put(w);
    }

    struct Choice {
        bool found = false;
        WordPlacement at;
        int cross = 0;
        int key = 0;
    };

    // Keeps in `c` the better of it and the places where `e` crosses the placed word `other`
    // (only those where `other` is the first word it crosses, when `firstOnly`: a look at
    // every placed word then meets each place once).
    void bestCrossing(int e, int other, Choice& c, bool firstOnly = true, std::vector<WordPlacement>* all = nullptr) {
        const Word& w = words_.entries[static_cast<std::size_t>(e)];
        const WordPlacement& o = at_[static_cast<std::size_t>(other)];
        const int dir = o.dir == kDown ? kAcross : kDown;
        const int n = w.length();
        int cross = 0, first = 0;
        for (const auto& [mine, theirs] : shared_[static_cast<std::size_t>(e * count_ + other)]) {
            const int x = o.dir == kDown ? o.x - mine : o.x + theirs;
            const int y = o.dir == kDown ? o.y + theirs : o.y - mine;
            if (board_.owner(board_.index(o.dir == kDown ? o.x : o.x + theirs, o.dir == kDown ? o.y + theirs : o.y)) ==
                (kDown | kAcross))
                continue;
            if (!board_.fits(w, x, y, dir, cross, first) || (firstOnly && first != mine))
                continue;
            if (all)
                all->push_back(WordPlacement{e, x, y, dir});
            const int endX = dir == kDown ? x : x + n - 1, endY = dir == kDown ? y + n - 1 : y;
            const int grown = (std::max(box_[1], endX) - std::min(box_[0], x) + 1) *
                              (std::max(box_[3], endY) - std::min(box_[2], y) + 1);
            const int key = cross * (1 << 20) - grown * kAreaTie + rng_.below(16);
            if (!c.found || key > c.key) {
                c.found = true;
                c.key = key;
                c.cross = cross;
                c.at = WordPlacement{e, x, y, dir};
            }
        }
    }

    // Takes the block's words out wherever they stand, then sets the block back, moved as a
    // whole, where its words cross the rest of the layout most (at random among equals).
    // False, with the layout as it was, when the block fits nowhere against the rest.
    bool placeBlock(const std::vector<WordPlacement>& block) {
        for (const WordPlacement& b : block)
            if (at_[static_cast<std::size_t>(b.entry)].dir != 0) {
                removed_.push_back(at_[static_cast<std::size_t>(b.entry)]);
                take(b.entry);
            }
        keepConnected();
        if (placedList_.empty()) {
            undo();
            return false;
        }
        int bestCross = 0, tied = 0, bestDx = 0, bestDy = 0;
        for (const WordPlacement& anchor : block) {
            for (int other : placedList_) {
                const WordPlacement o = at_[static_cast<std::size_t>(other)];
                if (o.dir == anchor.dir)
                    continue;
                for (const auto& [mine, theirs] : shared_[static_cast<std::size_t>(anchor.entry * count_ + other)]) {
                    const int x = o.dir == kDown ? o.x - mine : o.x + theirs;
                    const int y = o.dir == kDown ? o.y + theirs : o.y - mine;
                    const int dx = x - anchor.x, dy = y - anchor.y;
                    // Each block word in turn, as the layout would take it.
                    int total = 0;
                    std::size_t k = 0;
                    for (; k < block.size(); ++k) {
                        const WordPlacement& b = block[k];
                        const Word& bw = words_.entries[static_cast<std::size_t>(b.entry)];
                        int cross = 0, first = 0;
                        if (!board_.fits(bw, b.x + dx, b.y + dy, b.dir, cross, first))
                            break;
                        total += cross;
                        board_.stamp(bw, board_.index(b.x + dx, b.y + dy), b.dir);
                    }
                    for (std::size_t j = k; j-- > 0;)
                        board_.erase(words_.entries[static_cast<std::size_t>(block[j].entry)],
                                     board_.index(block[j].x + dx, block[j].y + dy), block[j].dir);
                    if (k < block.size() || total < bestCross)
                        continue;
                    tied = total > bestCross ? 1 : tied + 1;
                    bestCross = total;
                    if (rng_.below(tied) == 0) {
                        bestDx = dx;
                        bestDy = dy;
                    }
                }
            }
        }
        if (bestCross == 0) {
            undo();
            return false;
        }
        for (const WordPlacement& b : block) {
            put(WordPlacement{b.entry, b.x + bestDx, b.y + bestDy, b.dir});
            added_.push_back(b.entry);
        }
        return true;
    }

    // When no word of `pool` crosses two placed words, a word put where it crosses one can
    // still open a place where another crosses two, closing the smallest loop there is: two
    // words side by side joined by two crossing both. Sets `slot` and `at` to such a word and
    // place, the one whose follower crosses most (at random among equals), when there is one.
    void openLoop(const std::vector<int>& pool, const std::vector<std::vector<WordPlacement>>& spots, int& slot,
                  WordPlacement& at) {
        int bestFollow = 1, tied = 0;
        for (std::size_t k = 0; k < pool.size(); ++k) {
            const int e = pool[k];
            const Word& w = words_.entries[static_cast<std::size_t>(e)];
            for (const WordPlacement& here : spots[k]) {
                int cross = 0, first = 0;
                if (!board_.fits(w, here.x, here.y, here.dir, cross, first) || cross == 0)
                    continue;
                board_.stamp(w, firstCell(here), here.dir);
                at_[static_cast<std::size_t>(e)] = here;
                int follow = 0;
                for (int next : pool) {
                    if (next == e)
                        continue;
                    Choice c;
                    bestCrossing(next, e, c, false);
                    if (c.found)
                        follow = std::max(follow, c.cross);
                }
                board_.erase(w, firstCell(here), here.dir);
                at_[static_cast<std::size_t>(e)].dir = 0;
                if (follow < bestFollow)
                    continue;
                tied = follow > bestFollow ? 1 : tied + 1;
                bestFollow = follow;
                if (rng_.below(tied) == 0) {
                    slot = static_cast<int>(k);
                    at = here;
                }
            }
        }
    }

    // Puts the words of `pool` back one at a time, each time the word and place with the most
    // crossings of all (then the longer word), until none fits.
    void putBack(std::vector<int>& pool) {
        updateBox();
        std::vector<Choice> choices(pool.size());
        // Every place each word fits, for openLoop: found once here, then grown by the places
        // crossing each word put back (a place that stops fitting is passed over there).
        std::vector<std::vector<WordPlacement>> spots(pool.size());
        for (std::size_t k = 0; k < pool.size(); ++k)
            for (int other : placedList_)
                bestCrossing(pool[k], other, choices[k], true, &spots[k]);
        while (!pool.empty()) {
            int bestSlot = -1;
            long bestKey = 0;
            for (std::size_t k = 0; k < pool.size(); ++k) {
                if (!choices[k].found)
                    continue;
                const long key = static_cast<long>(choices[k].cross) * 4096 +
                                 words_.entries[static_cast<std::size_t>(pool[k])].length() * kLengthTie + rng_.below(256);
                if (bestSlot < 0 || key > bestKey) {
                    bestSlot = static_cast<int>(k);
                    bestKey = key;
                }
            }
            if (bestSlot < 0)
                return;
            WordPlacement at = choices[static_cast<std::size_t>(bestSlot)].at;
            if (choices[static_cast<std::size_t>(bestSlot)].cross <= 1 && pool.size() >= 2)
                openLoop(pool, spots, bestSlot, at);
            put(at);
            added_.push_back(at.entry);
            pool.erase(pool.begin() + bestSlot);
            choices.erase(choices.begin() + bestSlot);
            spots.erase(spots.begin() + bestSlot);
            updateBox();
            // Only places crossing the new word can have grown better; the old best place
            // stays best unless the new word took it away.
            for (std::size_t k = 0; k < pool.size(); ++k) {
                Choice& c = choices[k];
                int cross = 0, first = 0;
                if (c.found &&
                    (!board_.fits(words_.entries[static_cast<std::size_t>(pool[k])], c.at.x, c.at.y, c.at.dir, cross,
                                  first) ||
                     cross != c.cross)) {
                    c = Choice{};
                    for (int other : placedList_)
                        bestCrossing(pool[k], other, c, true, other == at.entry ? &spots[k] : nullptr);
                } else {
                    bestCrossing(pool[k], at.entry, c, false, &spots[k]);
                }
            }
        }
    }

    // The smallest rectangle holding the placed words: minX, maxX, minY, maxY.
    std::array<int, 4> currentBox() const {
        std::array<int, 4> box{problem_.columns + 1, 0, problem_.rows + 1, 0};
        for (int e : placedList_) {
            const WordPlacement& w = at_[static_cast<std::size_t>(e)];
            const int n = words_.entries[static_cast<std::size_t>(e)].length();
            box[0] = std::min(box[0], w.x);
            box[2] = std::min(box[2], w.y);
            box[1] = std::max(box[1], w.dir == kDown ? w.x : w.x + n - 1);
            box[3] = std::max(box[3], w.dir == kDown ? w.y + n - 1 : w.y);
        }
        return box;
    }
    void updateBox() { box_ = currentBox(); }
    int boxArea() const {
        if (placedList_.empty())
            return 0;
        const std::array<int, 4> box = currentBox();
        return (box[1] - box[0] + 1) * (box[3] - box[2] + 1);
    }

    // The worth of the layout in crossings, plus a little for each word placed and less for a
    // smaller box. A word is worth little here (the best layout is still chosen by words
    // placed first): a move may leave a word out for a while on its way to a denser layout
    // where it fits again, and a search free to do so ends with more words and crossings.
    double scoreNow() const {
        return kWordWorth * placedCount() + crossings_ -
               kBoxWorth * boxArea() / static_cast<double>(problem_.columns * problem_.rows);
    }
    static constexpr double kWordWorth = 0.3;
    static constexpr double kBoxWorth = 1.0;
    static constexpr int kAreaTie = 0;
    static constexpr int kLengthTie = 256;
    static constexpr int kMostOut = 5;
    static constexpr int kNeighbourMoves = 2; // in eight
    static constexpr int kBlockMoves = 8;     // one move in this many sets a block

    const LayoutProblem& problem_;
    const Words& words_;
    Board board_;
    int count_;
    SplitMix rng_;
    std::array<std::vector<std::int16_t>, 2> wordAt_; // the word in each cell, Down and Across
    std::vector<WordPlacement> at_;                   // where each entry stands (dir 0: not placed)
    std::vector<int> placedList_;
    std::vector<int> fitting_; // the entries that can stand in the grid at all
    std::vector<std::vector<std::pair<std::uint8_t, std::uint8_t>>> shared_;
    std::array<int, 4> box_{}; // minX, maxX, minY, maxY while putting words back
    int crossings_ = 0;
    double score_ = 0;
    std::vector<WordPlacement> removed_;
    std::vector<int> added_;
    std::vector<std::vector<WordPlacement>> blocks_;
};

// The restarts before annealing: the six orders both ways and a few dozen more, enough to
// start annealing from a layout that already places most words.
constexpr int kRestartLayouts = 100;

// The ladders whose layouts are tried (each way it fits the grid), most bridges first.
constexpr int kLadderLayouts = 40;

// Where a ladder's words stand, its parallel words running `parallel`, the block centred in
// the grid: the first parallel word, the bridges crossing it, then the second, so that each
// word after the first crosses one placed before it. Empty when the block is wider or higher
// than the grid.
std::vector<WordPlacement> ladderPlacements(const LayoutProblem& p, const Words& words, const Ladder& ladder,
                                            int parallel) {
    const int bridgeDir = parallel == kAcross ? kDown : kAcross;
    // In (along, across) coordinates from the first word's first letter.
    std::vector<std::array<int, 4>> parts; // entry, along, across, dir
    parts.push_back({ladder.first, 0, 0, parallel});
    for (const Ladder::Bridge& b : ladder.bridges)
        parts.push_back({b.entry, b.along, -b.letter, bridgeDir});
    parts.push_back({ladder.second, ladder.shift, ladder.gap, parallel});
    int minA = 0, maxA = 0, minC = 0, maxC = 0;
    for (const auto& [e, a, c, d] : parts) {
        const int n = words.entries[static_cast<std::size_t>(e)].length();
        minA = std::min(minA, a);
        minC = std::min(minC, c);
        maxA = std::max(maxA, d == parallel ? a + n - 1 : a);
        maxC = std::max(maxC, d == parallel ? c : c + n - 1);
    }
    const int spanX = parallel == kAcross ? maxA - minA + 1 : maxC - minC + 1;
    const int spanY = parallel == kAcross ? maxC - minC + 1 : maxA - minA + 1;
    if (spanX > p.columns || spanY > p.rows)
        return {};
    const int left = (p.columns - spanX) / 2 + 1, top = (p.rows - spanY) / 2 + 1;
    std::vector<WordPlacement> out;
    for (const auto& [e, a, c, d] : parts) {
        const int x = parallel == kAcross ? a - minA : c - minC;
        const int y = parallel == kAcross ? c - minC : a - minA;
        out.push_back({e, left + x, top + y, d});
    }
    return out;
}

constexpr int kAnnealRound = 10000;
constexpr double kAnnealHot = 1.5;
constexpr double kAnnealCold = 0.3;

std::vector<std::vector<int>> ordersOf(const LayoutProblem& p, std::uint64_t seed) {
    const int count = static_cast<int>(p.words.size());
    std::vector<int> listOrder(static_cast<std::size_t>(count));
    std::iota(listOrder.begin(), listOrder.end(), 0);
    std::vector<std::vector<int>> orders;
    orders.push_back(listOrder);
    std::vector<int> random = listOrder;
    SplitMix rng(seed);
    shuffle(random, rng);
    orders.push_back(random);
    auto length = [&p](int e) { return p.words[e].size(); };
    std::vector<int> longest = listOrder;
    std::stable_sort(longest.begin(), longest.end(), [&](int a, int b) { return length(a) > length(b); });
    orders.push_back(longest);
    std::vector<int> shortest = listOrder;
    std::stable_sort(shortest.begin(), shortest.end(), [&](int a, int b) { return length(a) < length(b); });
    orders.push_back(shortest);
    auto text = [&p](int a, int b) { return p.words[a].compare(p.words[b], Qt::CaseInsensitive); };
    std::vector<int> az = listOrder;
    std::stable_sort(az.begin(), az.end(), [&](int a, int b) { return text(a, b) < 0; });
    orders.push_back(az);
    std::vector<int> za = listOrder;
    std::stable_sort(za.begin(), za.end(), [&](int a, int b) { return text(a, b) > 0; });
    orders.push_back(za);
    return orders;
}

} // namespace

bool betterLayout(const LayoutPlan& a, const LayoutPlan& b) {
    if (a.placedCount() != b.placedCount())
        return a.placedCount() > b.placedCount();
    if (a.crossings != b.crossings)
        return a.crossings > b.crossings;
    if (a.boxArea != b.boxArea)
        return a.boxArea < b.boxArea;
    return a.centreOffset < b.centreOffset;
}

LayoutPlan layOutInOrder(const LayoutProblem& problem, const std::vector<int>& order, PlacementChoice choice,
                         int firstDir, std::uint64_t tieSeed) {
    const Words words(problem);
    Pass pass(problem, words, choice, tieSeed);
    LayoutPlan plan = pass.run(order, firstDir);
    measure(problem, words, plan);
    return plan;
}

std::vector<std::vector<int>> regenerateOrders(const LayoutProblem& problem, std::uint64_t seed) {
    return ordersOf(problem, seed);
}

LayoutPlan findBestLayout(const LayoutProblem& problem, const LayoutSearchLimits& limits) {
    const Words words(problem);
    SplitMix rng(limits.seed ^ 0x5EEDBE57ull);
    const std::vector<std::vector<int>> orders = ordersOf(problem, limits.seed);

    LayoutPlan best;
    bool haveBest = false;
    int tried = 0;
    auto enough = [&] {
        if (limits.stop && limits.stop->load(std::memory_order_relaxed))
            return true;
        return limits.layouts > 0 && tried >= limits.layouts;
    };
    auto keepIfBetter = [&](LayoutPlan plan) {
        ++tried;
        measure(problem, words, plan);
        if (haveBest && plan.placedCount() == best.placedCount() && plan.crossings == best.crossings &&
            plan.boxArea == best.boxArea)
            centre(problem, words, plan);
        if (!haveBest || betterLayout(plan, best)) {
            centre(problem, words, plan);
            best = std::move(plan);
            haveBest = true;
        }
        if (limits.progress && (tried % 16 == 0 || tried <= 12))
            limits.progress(tried, best);
    };
    auto consider = [&](const std::vector<int>& order, PlacementChoice choice, int firstDir, std::uint64_t tieSeed) {
        Pass pass(problem, words, choice, tieSeed);
        keepIfBetter(pass.run(order, firstDir));
    };
    // The entries that can stand in the grid at all, longest first.
    std::vector<int> byLength;
    for (int e = 0; e < static_cast<int>(words.entries.size()); ++e) {
        const int n = words.entries[static_cast<std::size_t>(e)].length();
        if (n > 0 && (n <= problem.columns || n <= problem.rows))
            byLength.push_back(e);
    }
    std::stable_sort(byLength.begin(), byLength.end(), [&](int a, int b) {
        return words.entries[static_cast<std::size_t>(a)].length() > words.entries[static_cast<std::size_t>(b)].length();
    });
    // A layout grown from one word by always adding the word that crosses most: the first
    // word is one of the longest more often than not.
    // A try that lays nothing out still counts: with no word that can stand alone, the
    // search would otherwise try again for ever when only the layout bound limits it.
    auto considerDensest = [&](std::uint64_t tieSeed) {
        if (byLength.empty()) {
            ++tried;
            return;
        }
        const int reach = rng.below(2) == 0 ? std::min<int>(3, static_cast<int>(byLength.size()))
                                            : static_cast<int>(byLength.size());
        const int first = byLength[static_cast<std::size_t>(rng.below(reach))];
        Pass pass(problem, words, PlacementChoice::MostCrossings, tieSeed);
        std::vector<int> pool;
        for (int e = 0; e < static_cast<int>(words.entries.size()); ++e)
            if (e != first && words.entries[static_cast<std::size_t>(e)].length() > 0)
                pool.push_back(e);
        if (!pass.placeFirst(first, rng.below(2) == 0 ? kAcross : kDown)) {
            ++tried;
            return;
        }
        pass.placeDensest(std::move(pool), rng, rng.below(3) * 8);
        keepIfBetter(pass.finish());
    };

    // The rebuild's own layouts of the six orders come first: whatever happens next, the
    // result is never worse than what Regenerate would give from the centred start.
    // (A stop still waits for the first of them: there is always a layout to keep.)
    for (const auto& order : orders)
        for (int dir : {kAcross, kDown})
            if (!haveBest || !enough())
                consider(order, PlacementChoice::FirstFit, dir, 0);
    for (const auto& order : orders) {
        if (enough())
            break;
        consider(order, PlacementChoice::MostCrossings, kAcross, 0);
    }
    // Then layouts grown from the list's best ladders (two parallel words joined by two or
    // more that cross both), the densest way to start: each closes loops no word-by-word
    // growth finds, and the densest growth from it meets more places crossing two words.
    std::vector<std::vector<char16_t>> letters;
    for (const Word& w : words.entries)
        letters.push_back(w.units);
    // Found once for the longer side of the grid, then set each way it fits.
    const int side = std::max(problem.columns, problem.rows);
    std::vector<std::vector<WordPlacement>> blocks;
    for (const Ladder& ladder : findLadders(letters, side, side, limits.seed, kLadderLayouts))
        for (int parallel : {kAcross, kDown}) {
            std::vector<WordPlacement> block = ladderPlacements(problem, words, ladder, parallel);
            if (!block.empty())
                blocks.push_back(std::move(block));
        }
    for (int k = 0; k < kLadderLayouts && k < static_cast<int>(blocks.size()) && !enough(); ++k) {
        Pass pass(problem, words, PlacementChoice::MostCrossings, rng.next() | 1u);
        pass.keep(blocks[static_cast<std::size_t>(k)]);
        if (pass.boardEmpty())
            continue;
        std::vector<int> pool = pass.takeWaiting();
        std::vector<char> in(words.entries.size(), 0);
        for (const WordPlacement& w : pass.placedSoFar())
            in[static_cast<std::size_t>(w.entry)] = 1;
        for (int e = 0; e < static_cast<int>(words.entries.size()); ++e)
            if (!in[static_cast<std::size_t>(e)] && words.entries[static_cast<std::size_t>(e)].length() > 0 &&
                std::find(pool.begin(), pool.end(), e) == pool.end())
                pool.push_back(e);
        pass.placeDensest(std::move(pool), rng, rng.below(3) * 8);
        keepIfBetter(pass.finish());
    }
    // Then random orders, layouts grown by the densest word each time, and orders that take
    // the best layout's left-out words first with a few of its other words moved forward: a
    // word left out usually fits early on. These restarts take a fixed number of layouts;
    // the rest go to annealing the best. The number does not grow with the layout bound, so a
    // longer search tries the same layouts first and never ends worse than a shorter one.
    std::vector<int> order(static_cast<std::size_t>(problem.words.size()));
    std::iota(order.begin(), order.end(), 0);
    while (!enough() && tried < kRestartLayouts) {
        const int firstDir = rng.below(2) == 0 ? kAcross : kDown;
        const std::uint64_t tieSeed = rng.next() | 1u;
        if (tried % 2 == 0) {
            considerDensest(tieSeed);
            continue;
        }
        if (tried % 3 == 0 || best.unused.empty()) {
            shuffle(order, rng);
            consider(order, PlacementChoice::MostCrossings, firstDir, tieSeed);
            continue;
        }
        std::vector<int> next;
        next.reserve(order.size());
        std::vector<int> left = best.unused;
        shuffle(left, rng);
        std::vector<int> rest;
        for (const WordPlacement& w : best.placed)
            rest.push_back(w.entry);
        const int moves = 1 + rng.below(3);
        for (int m = 0; m < moves && !rest.empty(); ++m) {
            const int from = rng.below(static_cast<int>(rest.size()));
            const int to = rng.below(static_cast<int>(rest.size()));
            const int e = rest[static_cast<std::size_t>(from)];
            rest.erase(rest.begin() + from);
            rest.insert(rest.begin() + to, e);
        }
        // Keep the first word first now and then: the layout then grows from the same middle.
        if (rng.below(2) == 0 && !rest.empty()) {
            next.push_back(rest.front());
            rest.erase(rest.begin());
        }
        next.insert(next.end(), left.begin(), left.end());
        next.insert(next.end(), rest.begin(), rest.end());
        consider(next, PlacementChoice::MostCrossings, firstDir, tieSeed);
    }

    // Improving: annealing from the best layout, in rounds of a fixed number of moves that
    // each start hot and cool down; a round starts from the best layout found so far. The
    // rounds do not depend on the bounds, so a longer search makes the same moves first.
    Annealer annealer(problem, words, rng.next());
    annealer.useBlocks(std::move(blocks));
    int move = 0;
    while (!enough() && !best.placed.empty()) {
        if (move % kAnnealRound == 0)
            annealer.start(best);
        const double t = kAnnealHot * std::pow(kAnnealCold / kAnnealHot, (move % kAnnealRound) / double(kAnnealRound));
        ++move;
        ++tried;
        if (annealer.move(t)) {
            const bool maybeBetter =
                annealer.placedCount() > best.placedCount() ||
                (annealer.placedCount() == best.placedCount() &&
                 (annealer.crossings() > best.crossings ||
                  (annealer.crossings() == best.crossings && annealer.area() <= best.boxArea)));
            LayoutPlan plan;
            if (maybeBetter && annealer.plan(plan)) {
                centre(problem, words, plan);
                if (betterLayout(plan, best))
                    best = std::move(plan);
            }
        }
        if (limits.progress && tried % 64 == 0)
            limits.progress(tried, best);
    }
    if (limits.progress)
        limits.progress(tried, best);
    return best;
}

LeftOutWord worstLeftOut(const LayoutProblem& problem, const LayoutPlan& plan) {
    LeftOutWord worst;
    if (plan.unused.empty())
        return worst;
    const Words words(problem);
    Board board(problem);
    for (const WordPlacement& w : plan.placed)
        board.place(words.entries[static_cast<std::size_t>(w.entry)], w.x, w.y, w.dir);
    auto reasonFor = [&](int e) {
        const Word& w = words.entries[static_cast<std::size_t>(e)];
        const int n = w.length();
        if (n > problem.columns && n > problem.rows)
            return LeftOutReason::LongerThanGrid;
        if (!problem.shape.empty()) {
            bool anyRun = false;
            for (int y = 1; y <= problem.rows && !anyRun; ++y)
                for (int x = 1; x <= problem.columns && !anyRun; ++x)
                    for (int d : {kDown, kAcross}) {
                        bool in = true;
                        for (int k = 0; k < n && in; ++k)
                            in = board.inside(d == kDown ? x : x + k, d == kDown ? y + k : y);
                        anyRun = anyRun || in;
                    }
            if (!anyRun)
                return LeftOutReason::NoPlaceInShape;
        }
        bool shares = false, free = false;
        for (std::size_t i : board.filled()) {
            if (std::find(w.units.begin(), w.units.end(), board.at(i)) == w.units.end())
                continue;
            shares = true;
            const std::uint8_t owner = board.owner(i);
            if (owner != kDown && owner != kAcross)
                continue;
            // Free: the cells beside it, along the way a crossing word would run, are empty.
            const int x = board.xOf(i), y = board.yOf(i);
            const bool down = owner == kAcross;
            const int bx = down ? x : x - 1, by = down ? y - 1 : y;
            const int ax = down ? x : x + 1, ay = down ? y + 1 : y;
            if (board.at(board.index(bx, by)) == 0 && board.at(board.index(ax, ay)) == 0)
                free = true;
        }
        if (!shares)
            return LeftOutReason::NoSharedLetter;
        return free ? LeftOutReason::NoRoom : LeftOutReason::NoFreeLetter;
    };
    int bestLength = -1;
    for (int e : plan.unused) {
        const LeftOutReason r = reasonFor(e);
        const int n = words.entries[static_cast<std::size_t>(e)].length();
        if (worst.entry < 0 || static_cast<int>(r) < static_cast<int>(worst.reason) ||
            (r == worst.reason && n > bestLength)) {
            worst.entry = e;
            worst.reason = r;
            bestLength = n;
        }
    }
    return worst;
}

LayoutSearchLimits bestLayoutLimits(const LayoutProblem& problem, SearchLength length) {
    LayoutSearchLimits limits;
    limits.seed = bestLayoutSeed(problem);
    limits.layouts = length == SearchLength::Longer ? kLongerLayoutLayouts : kBestLayoutLayouts;
    return limits;
}

std::uint64_t bestLayoutSeed(const LayoutProblem& problem) {
    // FNV-1a over the grid and the words.
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 0x100000001b3ull;
    };
    mix(static_cast<std::uint64_t>(problem.columns));
    mix(static_cast<std::uint64_t>(problem.rows));
    for (bool inside : problem.shape)
        mix(inside ? 1u : 0u);
    for (const QString& w : problem.words) {
        for (QChar c : w)
            mix(c.unicode());
        mix(0x1F);
    }
    return h;
}

} // namespace qv
