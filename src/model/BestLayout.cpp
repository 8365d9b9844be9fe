#include "model/BestLayout.h"

#include "model/BestLayoutAnnealing.h"
#include "model/BestLayoutBoard.h"
#include "model/BestLayoutLadders.h"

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

using namespace layoutsearch;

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
