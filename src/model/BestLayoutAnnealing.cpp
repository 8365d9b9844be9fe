/*
 * Improves a finished word layout by annealing: start loads a plan, each move takes words out and
 * puts waiting ones back in, and plan reads the current layout out as a LayoutPlan. The board's
 * letters, wordAt_, at_, placedList_ and crossings_ all describe one layout, so put and take
 * change them together. Trial placements stamp only the board and must erase what they stamped
 * before returning. A move notes its changes in removed_ and added_, so a layout that is turned
 * down can be put back.
 */
#include "model/BestLayoutAnnealing.h"

#include <algorithm>
#include <cmath>

namespace qv::layoutsearch {

Annealer::Annealer(const LayoutProblem& p, const Words& words, std::uint64_t seed)
    : problem_(p), words_(words), board_(p), count_(static_cast<int>(words.entries.size())), rng_(seed) {
    // Two columns and two rows more than the grid, so 25 by 20 gives 27 * 22 = 594 cells. -1 marks
    // a cell with no word in that direction.
    const std::size_t cells = static_cast<std::size_t>((p.columns + 2) * (p.rows + 2));
    for (auto& byDir : wordAt_)
        byDir.assign(cells, -1);
    at_.assign(static_cast<std::size_t>(count_), WordPlacement{});
    for (int e = 0; e < count_; ++e)
        at_[static_cast<std::size_t>(e)].entry = e;
    // Which letters of each pair of words are the same: the only places one can cross the other.
    shared_.resize(static_cast<std::size_t>(count_ * count_));
    // A word longer than both sides of the grid can't be placed, so its pair lists stay empty and
    // bestCrossing finds nothing to try for it.
    const int longest = std::max(p.columns, p.rows);
    for (int a = 0; a < count_; ++a)
        for (int b = 0; b < count_; ++b) {
            if (a == b || words.entries[static_cast<std::size_t>(a)].length() > longest ||
                words.entries[static_cast<std::size_t>(b)].length() > longest)
                continue;
            const Word& wa = words_.entries[static_cast<std::size_t>(a)];
            const Word& wb = words_.entries[static_cast<std::size_t>(b)];
            auto& pairs = shared_[static_cast<std::size_t>(a * count_ + b)];
            // Each pair is (letter index in a, letter index in b). For CAT and TACO the list is
            // (0,2), (1,1), (2,0). Spaces are left out, so two words never cross at one.
            for (int i = 0; i < wa.length(); ++i)
                for (int j = 0; j < wb.length(); ++j)
                    if (wa.units[static_cast<std::size_t>(i)] == wb.units[static_cast<std::size_t>(j)] &&
                        wa.units[static_cast<std::size_t>(i)] != u' ')
                        pairs.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)});
        }
    // The entries a move may put back: not blank, and short enough for at least one direction.
    for (int e = 0; e < count_; ++e) {
        const int n = words_.entries[static_cast<std::size_t>(e)].length();
        if (n > 0 && (n <= p.columns || n <= p.rows))
            fitting_.push_back(e);
    }
}

// The plan's words are put down without a fit check, so they must already be a valid layout for
// this problem. score_ has to be set here because move compares against it.
void Annealer::start(const LayoutPlan& plan) {
    while (!placedList_.empty())
        take(placedList_.back());
    for (const WordPlacement& w : plan.placed)
        put(w);
    score_ = scoreNow();
}

// Returns true when the changed layout is kept. On false the same words stand at the same places
// as before, though placedList_ may list them in another order.
bool Annealer::move(double temperature) {
    if (placedList_.size() < 2)
        return false;
    // undo replays both lists, so leftovers from the previous move would corrupt the layout.
    removed_.clear();
    added_.clear();
    if (!blocks_.empty() && rng_.below(kBlockMoves) == 0) {
        if (!placeBlock(blocks_[static_cast<std::size_t>(rng_.below(static_cast<int>(blocks_.size())))]))
            return false;
    } else {
        // chooseOut only records its words; they come off afterwards, so its crossing counts are
        // taken on the whole layout.
        chooseOut();
        for (const WordPlacement& w : removed_)
            take(w.entry);
        keepConnected();
    }
    // A word and its neighbours may have been the whole layout. With nothing left to cross, no
    // word could go back, so the move is dropped.
    if (placedList_.empty()) {
        undo();
        return false;
    }
    // Direction 0 means not on the board, so the pool holds the words just taken out as well as
    // those that were already waiting.
    std::vector<int> pool;
    for (int e : fitting_)
        if (at_[static_cast<std::size_t>(e)].dir == 0)
            pool.push_back(e);
    putBack(pool);
    const double after = scoreNow();
    const double change = after - score_;
    // A worse layout is kept with a chance that falls with the loss: losing 1 at temperature 1
    // passes about 37 times in 100, at temperature 0.5 about 14. At temperature 0 only equal or
    // better layouts pass.
    if (change >= 0 || (temperature > 0 && unit() < std::exp(change / temperature))) {
        score_ = after;
        return true;
    }
    undo();
    return false;
}

// Returns false for an empty layout or when no order is found in which the fit rules accept every
// word; `out` is then not a finished plan. boxArea and centreOffset keep their 0 here.
bool Annealer::plan(LayoutPlan& out) const {
    out = LayoutPlan{};
    if (placedList_.empty())
        return false;
    // Walking the crossings outward from the lowest placed entry gives an order in which each word
    // after the first crosses an earlier one.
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
        // `k` stays put after a placement because the erase moves the next waiting word into its
        // slot. A full pass that places nothing ends the outer loop.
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

void Annealer::put(const WordPlacement& w) {
    const Word& word = words_.entries[static_cast<std::size_t>(w.entry)];
    const std::size_t s = static_cast<std::size_t>(board_.step(w.dir));
    std::size_t i = firstCell(w);
    auto& mine = wordAt_[static_cast<std::size_t>(way(w.dir))];
    for (int k = 0; k < word.length(); ++k, i += s) {
        // A letter already in the cell means a crossing, so this must be counted before stamp
        // writes the word.
        crossings_ += board_.at(i) != 0 ? 1 : 0;
        mine[i] = static_cast<std::int16_t>(w.entry);
    }
    board_.stamp(word, firstCell(w), w.dir);
    at_[static_cast<std::size_t>(w.entry)] = w;
    placedList_.push_back(w.entry);
}

void Annealer::take(int e) {
    WordPlacement& w = at_[static_cast<std::size_t>(e)];
    const Word& word = words_.entries[static_cast<std::size_t>(e)];
    const std::size_t s = static_cast<std::size_t>(board_.step(w.dir));
    std::size_t i = firstCell(w);
    auto& mine = wordAt_[static_cast<std::size_t>(way(w.dir))];
    for (int k = 0; k < word.length(); ++k, i += s) {
        // The mirror of put: a cell owned by both directions is a crossing about to be lost, so it
        // is counted before erase clears this word's ownership.
        crossings_ -= board_.owner(i) == (kDown | kAcross) ? 1 : 0;
        mine[i] = -1;
    }
    board_.erase(word, firstCell(w), w.dir);
    // Only the direction is cleared, which is why callers copy the WordPlacement into removed_
    // before taking the word.
    w.dir = 0;
    placedList_.erase(std::find(placedList_.begin(), placedList_.end(), e));
}

int Annealer::crossingsOf(int e) const {
    int n = 0;
    forEachCrossing(e, [&n](int) { ++n; });
    return n;
}

// Fills removed_ without touching the board. Needs at least two placed words, which move checks,
// or the draw of `k` would have an empty range.
void Annealer::chooseOut() {
    std::vector<char> out(static_cast<std::size_t>(count_), 0);
    auto pick = [&] {
        // Of two words drawn, the one crossed fewer times: such a word holds the least.
        const int a = placedList_[static_cast<std::size_t>(rng_.below(placedCount()))];
        const int b = placedList_[static_cast<std::size_t>(rng_.below(placedCount()))];
        return crossingsOf(a) <= crossingsOf(b) ? a : b;
    };
    auto takeOut = [&](int e) {
        // The same word can be drawn twice; the flag keeps it in removed_ once, so undo won't put
        // it down twice. A move may thus take out fewer than `k` words.
        if (!out[static_cast<std::size_t>(e)]) {
            out[static_cast<std::size_t>(e)] = 1;
            removed_.push_back(at_[static_cast<std::size_t>(e)]);
        }
    };
    const int kind = rng_.below(8);
    if (kind >= kNeighbourMoves) {
        // At most all but one, so this kind of move never empties the board.
        const int k = 1 + rng_.below(std::min(kMostOut, placedCount() - 1));
        for (int m = 0; m < k; ++m)
            takeOut(pick());
    } else {
        // Clears one spot: a random word, and each word crossing it with an even chance.
        const int e = placedList_[static_cast<std::size_t>(rng_.below(placedCount()))];
        takeOut(e);
        forEachCrossing(e, [&](int other) {
            if (rng_.below(2) == 0)
                takeOut(other);
        });
    }
}

// Keeps the largest group of words joined by crossings and takes the rest off, adding them to
// removed_ so they can be placed again or restored by undo. With groups of 5, 2 and 5 words the
// first group of 5 stays.
void Annealer::keepConnected() {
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
    // take erases from placedList_, so the loop runs over a copy.
    const std::vector<int> all = placedList_;
    for (int e : all)
        if (group[static_cast<std::size_t>(e)] != keep) {
            removed_.push_back(at_[static_cast<std::size_t>(e)]);
            take(e);
        }
}

// Added words come off first, since they may lie on cells the removed words need.
void Annealer::undo() {
    for (auto k = added_.rbegin(); k != added_.rend(); ++k)
        take(*k);
    for (const WordPlacement& w : removed_)
        put(w);
}

// Tries to lay word `e` across the placed word `other` at each letter they share, and improves `c`
// in place, so one Choice can be carried over several calls. Places that fit are also appended to
// `all` when it is given. box_ must be up to date.
void Annealer::bestCrossing(int e, int other, Choice& c, bool firstOnly, std::vector<WordPlacement>* all) {
    const Word& w = words_.entries[static_cast<std::size_t>(e)];
    const WordPlacement& o = at_[static_cast<std::size_t>(other)];
    const int dir = o.dir == kDown ? kAcross : kDown;
    const int n = w.length();
    int cross = 0, first = 0;
    for (const auto& [mine, theirs] : shared_[static_cast<std::size_t>(e * count_ + other)]) {
        // The shared cell fixes the start. If `other` runs Down from (5,3), mine = 2 and theirs =
        // 4 meet at (5,7), so the new word starts at (3,7). A start below 1 is left to fits to
        // refuse.
        const int x = o.dir == kDown ? o.x - mine : o.x + theirs;
        const int y = o.dir == kDown ? o.y + theirs : o.y - mine;
        if (board_.owner(board_.index(o.dir == kDown ? o.x : o.x + theirs, o.dir == kDown ? o.y + theirs : o.y)) ==
            (kDown | kAcross))
            continue;
        // A place crossing several words turns up once for each of them. With firstOnly it counts
        // only at the crossing fits reports in `first`, so a loop over the placed words takes it
        // once.
        if (!board_.fits(w, x, y, dir, cross, first) || (firstOnly && first != mine))
            continue;
        if (all)
            all->push_back(WordPlacement{e, x, y, dir});
        const int endX = dir == kDown ? x : x + n - 1, endY = dir == kDown ? y + n - 1 : y;
        // The box as it would be with this word. Columns 4 to 10 and rows 3 to 8 make 42 cells; a
        // four-letter Across word at (9,8) reaches column 12 and makes it 9 * 6 = 54.
        const int grown = (std::max(box_[1], endX) - std::min(box_[0], x) + 1) *
                          (std::max(box_[3], endY) - std::min(box_[2], y) + 1);
        // More crossings weigh most, then a smaller box; the small random part varies the choice
        // between near equals. It is drawn for each fitting place, so changing which places get
        // here changes later draws for the same seed.
        const int key = cross * (1 << 20) - grown * kAreaTie + rng_.below(16);
        if (!c.found || key > c.key) {
            c.found = true;
            c.key = key;
            c.cross = cross;
            c.at = WordPlacement{e, x, y, dir};
        }
    }
}

// Sets a whole group of words in, keeping their positions relative to each other, where it crosses
// the layout most. On false it has already undone its own changes, so move returns without calling
// undo.
bool Annealer::placeBlock(const std::vector<WordPlacement>& block) {
    // Block words already on the board come off first, or they would stand in the way of their own
    // new places.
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
                // The shift that brings the anchor word onto the shared letter; the whole block
                // moves by it.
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
                // Only the first `k` words were stamped, as the loop stops at the one that didn't
                // fit, so exactly those are erased, last one first.
                for (std::size_t j = k; j-- > 0;)
                    board_.erase(words_.entries[static_cast<std::size_t>(block[j].entry)],
                                 board_.index(block[j].x + dx, block[j].y + dy), block[j].dir);
                if (k < block.size() || total < bestCross)
                    continue;
                // Equal places are drawn evenly while going through them: the second replaces the
                // first with chance 1/2, the third replaces the holder with chance 1/3.
                tied = total > bestCross ? 1 : tied + 1;
                bestCross = total;
                if (rng_.below(tied) == 0) {
                    bestDx = dx;
                    bestDy = dy;
                }
            }
        }
    }
    // No shift let the whole block fit.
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

// Looks one word ahead: picks the place after which some other waiting word could cross the most
// words. `slot` and `at` change together, and stay as passed in when no place leaves another word
// a crossing.
void Annealer::openLoop(const std::vector<int>& pool, const std::vector<std::vector<WordPlacement>>& spots, int& slot,
                        WordPlacement& at) {
    // Starting at 1 skips places that help no other word. Places giving a follower one crossing
    // draw lots among themselves until one giving two turns up and restarts the count.
    int bestFollow = 1, tied = 0;
    for (std::size_t k = 0; k < pool.size(); ++k) {
        const int e = pool[k];
        const Word& w = words_.entries[static_cast<std::size_t>(e)];
        for (const WordPlacement& here : spots[k]) {
            int cross = 0, first = 0;
            if (!board_.fits(w, here.x, here.y, here.dir, cross, first) || cross == 0)
                continue;
            board_.stamp(w, firstCell(here), here.dir);
            // bestCrossing reads the crossed word from at_, so the trial place must be there too;
            // the direction goes back to 0 afterwards, or the word would pass for placed.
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

// Puts words back one at a time until none left in `pool` has a place. choices and spots run
// parallel to pool, so all three lose the same slot together.
void Annealer::putBack(std::vector<int>& pool) {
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
            // Crossings count first, at 4096 each, then length, with a random part to vary the
            // order.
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
        // A best choice with a single crossing gains little, so looking ahead may find a better
        // opening. It needs a second waiting word to follow.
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
            // A changed crossing count also makes the old choice stale, as its place now crosses
            // the new word as well. The search then starts over across all placed words.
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

// Left, right, top, bottom, counted from 1. The starting values lie outside the grid so that the
// first word replaces them; with no words they come back unchanged, which is why boxArea tests for
// that case.
std::array<int, 4> Annealer::currentBox() const {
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

int Annealer::boxArea() const {
    if (placedList_.empty())
        return 0;
    const std::array<int, 4> box = currentBox();
    return (box[1] - box[0] + 1) * (box[3] - box[2] + 1);
}

// The box counts as a share of the grid: 200 cells in a 25 by 20 grid cost 0.4 of kBoxWorth. The
// distance from the centre plays no part in this score.
double Annealer::scoreNow() const {
    return kWordWorth * placedCount() + crossings_ -
           kBoxWorth * boxArea() / static_cast<double>(problem_.columns * problem_.rows);
}

} // namespace qv::layoutsearch
