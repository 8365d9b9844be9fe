#pragma once

// Best Layout: lays the word list out again, trying many orders and placements, and keeps
// the layout that places the most words, then has the most crossings, then the smallest
// bounding box, then sits nearest the centre. The search works on a copy of the grid and
// the words (a LayoutProblem), so it can run away from the interface thread; the puzzle
// takes the result in one step (applyLayout, model/BestLayoutApply.h).

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace qv {

// The grid and the word list a layout is made for.
struct LayoutProblem {
    int columns = 25; // 1..25
    int rows = 20;    // 1..20
    // Row by row from the top left, columns * rows cells, true inside the applied shape;
    // empty when no shape is applied.
    std::vector<bool> shape;
    // The word list in entry order; a blank entry is no word and is neither placed nor unused.
    QStringList words;
};

// One placed word: its word-list entry (counted from 0), the cell of its first letter
// (column, row, counted from 1) and its direction, 1 Down or 2 Across, as the placed-word
// table keeps it.
struct WordPlacement {
    int entry = 0;
    int x = 0;
    int y = 0;
    int dir = 0;
    bool operator==(const WordPlacement&) const = default;
};

struct LayoutPlan {
    // In placement order: the first word stands alone, every later one crosses an earlier one.
    std::vector<WordPlacement> placed;
    // The entries left out, in list order.
    std::vector<int> unused;
    // Cells two words share.
    int crossings = 0;
    // Cells of the smallest rectangle holding every letter (0 for an empty layout).
    int boxArea = 0;
    // How far that rectangle's centre lies from the grid's, in half cells across plus down.
    int centreOffset = 0;

    int placedCount() const { return static_cast<int>(placed.size()); }
    bool operator==(const LayoutPlan&) const = default;
};

// True when `a` places more words, or as many with more crossings, or then a smaller box,
// or then lies nearer the centre.
bool betterLayout(const LayoutPlan& a, const LayoutPlan& b);

// How a pass chooses among the positions where a word fits. FirstFit is the rebuild's own
// choice (the newest placed word first, the word's letters in order, each letter's
// occurrences from left to right); MostCrossings takes the position with the most
// crossings, then the one that keeps the layout smallest and nearest the centre.
enum class PlacementChoice { FirstFit, MostCrossings };

// One pass over the entries in `order` (counted from 0), as a rebuild makes it: the first
// word that fits stands alone at the centred start in direction `firstDir` (1 Down, 2
// Across; the other way when it is too long for it, and with a shape at the fitting place
// nearest the shape's middle), every later one crosses the placed words or waits on the
// unused list, and each placement gives the waiting words one more try. `tieSeed` (not 0)
// breaks ties between equal MostCrossings positions at random; 0 takes the first.
LayoutPlan layOutInOrder(const LayoutProblem& problem, const std::vector<int>& order, PlacementChoice choice,
                         int firstDir, std::uint64_t tieSeed = 0);

// The six orders of the regenerate commands over the problem's entries: list order, a
// random order drawn from `seed`, longest first, shortest first, A-Z, Z-A.
std::vector<std::vector<int>> regenerateOrders(const LayoutProblem& problem, std::uint64_t seed);

struct LayoutSearchLimits {
    // The search tries its layouts in an order drawn from this seed: the same problem,
    // seed and number of layouts tried give the same result.
    std::uint64_t seed = 1;
    // At most this many layouts (0: no bound but `stop`). The bound is the only one: the
    // search never looks at a clock, so how busy or fast the machine is changes nothing.
    int layouts = 0;
    // Set from another thread to stop at once with the best found so far.
    const std::atomic<bool>* stop = nullptr;
    // Told now and then, from the searching thread, how many layouts were tried and the
    // best so far.
    std::function<void(int tried, const LayoutPlan& best)> progress;
};

// The search: the six regenerate orders as the rebuild lays them out and with MostCrossings,
// then layouts grown from the list's best ladders (two parallel words joined by two or more
// words crossing both, model/BestLayoutLadders.h), then seeded random orders, densest-first
// layouts and orders that start from the best layout's left-out words, a hundred layouts in
// all, then annealing from the best layout (words taken out and put back where they cross
// most, or where they let another word cross two; now and then a whole ladder set in where
// it crosses the rest most; slightly worse layouts kept now and then) until a limit is
// reached. Unless stopped at once, never places fewer words than the
// rebuild lays out in list order from a centred start.
LayoutPlan findBestLayout(const LayoutProblem& problem, const LayoutSearchLimits& limits);

// The seed of a word list's search: the same list in the same grid gives the same layout.
std::uint64_t bestLayoutSeed(const LayoutProblem& problem);

// How far Best Layout searches: Puzzles > Best Layout, or its Longer Search.
enum class SearchLength { Ordinary, Longer };

// The layouts each search tries. The ordinary search takes about a third of a second of
// processor time for fifty words in the largest grid on an ordinary desktop processor, far
// less for shorter lists; most of its layouts are annealing moves, far cheaper than a layout
// made afresh. The longer one does thirty times the work.
constexpr int kBestLayoutLayouts = 6000;
constexpr int kLongerLayoutLayouts = 30 * kBestLayoutLayouts;

// The bounds Puzzles > Best Layout and the command line's --best-layout both search with:
// the list's own seed and the work bound of `length`, and nothing else, so the same list in
// the same grid gives the same layout on any machine, however slow or busy.
LayoutSearchLimits bestLayoutLimits(const LayoutProblem& problem, SearchLength length);

// Why a word was left out, most plainly first.
enum class LeftOutReason {
    LongerThanGrid,  // longer than the grid is wide or high
    NoPlaceInShape,  // no run of the shape is long enough
    NoSharedLetter,  // shares no letter with the placed words
    NoFreeLetter,    // every letter it shares with the grid is already crossed or hemmed in
    NoRoom,          // a shared letter is free, but the word runs into other words from it
};
struct LeftOutWord {
    int entry = -1; // -1 when nothing was left out
    LeftOutReason reason = LeftOutReason::NoRoom;
};
// The left-out word to name when explaining the layout: the one with the plainest reason,
// among those the longest.
LeftOutWord worstLeftOut(const LayoutProblem& problem, const LayoutPlan& plan);

} // namespace qv
