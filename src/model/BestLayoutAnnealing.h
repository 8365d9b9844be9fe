#pragma once

// Best Layout's annealing: the layout the search found best, changed one move at a time.

#include "model/BestLayoutBoard.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace qv::layoutsearch {

// A layout changed in place, one move at a time: a move takes one or a few words out (most
// often a word crossed only once, or a word with the words crossing it), puts the left-out
// words back where they cross most, the word with the most crossings first, and is kept when
// the layout is better or, with a chance that falls with the temperature, slightly worse.
// Words put back where they cross two words at once close loops, and loops are what the
// crossings beyond one a word come from; going through slightly worse layouts lets the
// layout leave a shape no single move improves.
class Annealer {
public:
    Annealer(const LayoutProblem& p, const Words& words, std::uint64_t seed);

    // Starts from `plan`, a sound layout.
    void start(const LayoutPlan& plan);

    // One move at `temperature` (in crossings); true when it was kept.
    bool move(double temperature);

    // Dense blocks of words (each sound on its own, every word after the first crossing one
    // before it) that a move may set into the layout whole, wherever one of its words crosses
    // a placed word.
    void useBlocks(std::vector<std::vector<WordPlacement>> blocks) { blocks_ = std::move(blocks); }

    int placedCount() const { return static_cast<int>(placedList_.size()); }
    int crossings() const { return crossings_; }
    int area() const { return boxArea(); }

    // The layout as a plan: every word after the first crosses one placed before it, as the
    // puzzle takes a plan. False when the fit rules refuse it in every order tried.
    bool plan(LayoutPlan& out) const;

private:
    static int way(int dir) { return dir == kDown ? 0 : 1; }
    std::size_t firstCell(const WordPlacement& w) const { return board_.index(w.x, w.y); }
    double unit() { return static_cast<double>(rng_.next() >> 11) * (1.0 / 9007199254740992.0); }

    void put(const WordPlacement& w);

    void take(int e);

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
    int crossingsOf(int e) const;

    // The words a move takes out, kept in removed_ with where they stood.
    void chooseOut();

    // Takes out every word no longer joined to the largest group of crossing words.
    void keepConnected();

    void undo();

    struct Choice {
        bool found = false;
        WordPlacement at;
        int cross = 0;
        int key = 0;
    };

    // Keeps in `c` the better of it and the places where `e` crosses the placed word `other`
    // (only those where `other` is the first word it crosses, when `firstOnly`: a look at
    // every placed word then meets each place once).
    void bestCrossing(int e, int other, Choice& c, bool firstOnly = true, std::vector<WordPlacement>* all = nullptr);

    // Takes the block's words out wherever they stand, then sets the block back, moved as a
    // whole, where its words cross the rest of the layout most (at random among equals).
    // False, with the layout as it was, when the block fits nowhere against the rest.
    bool placeBlock(const std::vector<WordPlacement>& block);

    // When no word of `pool` crosses two placed words, a word put where it crosses one can
    // still open a place where another crosses two, closing the smallest loop there is: two
    // words side by side joined by two crossing both. Sets `slot` and `at` to such a word and
    // place, the one whose follower crosses most (at random among equals), when there is one.
    void openLoop(const std::vector<int>& pool, const std::vector<std::vector<WordPlacement>>& spots, int& slot,
                  WordPlacement& at);

    // Puts the words of `pool` back one at a time, each time the word and place with the most
    // crossings of all (then the longer word), until none fits.
    void putBack(std::vector<int>& pool);

    // The smallest rectangle holding the placed words: minX, maxX, minY, maxY.
    std::array<int, 4> currentBox() const;
    void updateBox() { box_ = currentBox(); }
    int boxArea() const;

    // The worth of the layout in crossings, plus a little for each word placed and less for a
    // smaller box. A word is worth little here (the best layout is still chosen by words
    // placed first): a move may leave a word out for a while on its way to a denser layout
    // where it fits again, and a search free to do so ends with more words and crossings.
    double scoreNow() const;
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

} // namespace qv::layoutsearch
