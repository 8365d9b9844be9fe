#include "model/BestLayoutLadders.h"

#include <algorithm>
#include <tuple>

namespace qv {

namespace {

using Letters = std::vector<char16_t>;

constexpr int kMostParallels = 24;
constexpr int kMostBridges = 60;

// One word that could bridge a pair of parallel words at a given gap and shift.
struct Candidate {
    int gap, shift;
    int entry, along, letter;
    int top, bottom; // the lines it covers, counted from `first`'s line
};

// The largest set of `group`'s bridges that stand at least two lines apart, use each word
// once and together stay within `across` lines: a small search, as a pair of words rarely
// has more than a handful of bridges at one gap and shift.
class BridgeChooser {
public:
    BridgeChooser(const Candidate* group, std::size_t size, int across) : group_(group), size_(size), across_(across) {}

    std::vector<Ladder::Bridge> best() {
        chosen_.clear();
        best_.clear();
        visit(0, 0, 0);
        std::vector<Ladder::Bridge> out;
        for (int k : best_) {
            const Candidate& c = group_[static_cast<std::size_t>(k)];
            out.push_back({c.entry, c.along, c.letter});
        }
        return out;
    }

private:
    void visit(std::size_t next, int top, int bottom) {
        if (chosen_.size() > best_.size())
            best_ = chosen_;
        if (chosen_.size() + (size_ - next) <= best_.size() || ++steps_ > kMostSteps)
            return;
        for (std::size_t k = next; k < size_; ++k) {
            const Candidate& c = group_[k];
            if (!chosen_.empty()) {
                const Candidate& last = group_[static_cast<std::size_t>(chosen_.back())];
                if (c.along < last.along + 2)
                    continue;
            }
            bool used = false;
            for (int j : chosen_)
                used = used || group_[static_cast<std::size_t>(j)].entry == c.entry;
            const int t = chosen_.empty() ? c.top : std::min(top, c.top);
            const int b = chosen_.empty() ? c.bottom : std::max(bottom, c.bottom);
            if (used || b - t + 1 > across_)
                continue;
            chosen_.push_back(static_cast<int>(k));
            visit(k + 1, t, b);
            chosen_.pop_back();
        }
    }

    static constexpr int kMostSteps = 256;
    const Candidate* group_;
    std::size_t size_;
    int across_;
    int steps_ = 0;
    std::vector<int> chosen_, best_;
};

} // namespace

std::vector<Ladder> findLadders(const std::vector<Letters>& words, int along, int across, std::uint64_t seed,
                                int most) {
    const int count = static_cast<int>(words.size());
    auto length = [&](int e) { return static_cast<int>(words[static_cast<std::size_t>(e)].size()); };

    // Most bridges first, then the most letters in the block (more for later words to cross),
    // then at random.
    struct Found {
        Ladder ladder;
        std::tuple<std::size_t, int, std::uint64_t> rank;
    };
    std::vector<Found> found;
    const std::size_t keep = static_cast<std::size_t>(std::max(0, most));
    auto better = [](const Found& x, const Found& y) { return x.rank > y.rank; };
    // Keeps the best `keep` once many more have been found: a long list has thousands.
    auto prune = [&] {
        if (found.size() <= keep)
            return;
        std::nth_element(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(keep), found.end(), better);
        found.resize(keep);
    };
    std::uint64_t state = seed;
    auto tie = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    // The parallel words and the bridges are the longest that fit (long words have the most
    // letters to cross), so that a long list costs no more than a few dozen words.
    auto longest = [&](int shortest, int limit, int cap) {
        std::vector<int> out;
        for (int e = 0; e < count; ++e)
            if (length(e) >= shortest && length(e) <= limit)
                out.push_back(e);
        std::stable_sort(out.begin(), out.end(), [&](int x, int y) { return length(x) > length(y); });
        if (out.size() > static_cast<std::size_t>(cap))
            out.resize(static_cast<std::size_t>(cap));
        return out;
    };
    const std::vector<int> parallels = longest(1, along, kMostParallels);
    const std::vector<int> bridges = longest(3, across, kMostBridges);
    // Where each bridge shares a letter with each parallel word (its letter, the other's):
    // the only places it can cross it.
    const std::size_t p = parallels.size();
    std::vector<std::vector<std::pair<std::uint8_t, std::uint8_t>>> shared(bridges.size() * p);
    for (std::size_t ci = 0; ci < bridges.size(); ++ci)
        for (std::size_t ai = 0; ai < p; ++ai) {
            const Letters& wc = words[static_cast<std::size_t>(bridges[ci])];
            const Letters& wa = words[static_cast<std::size_t>(parallels[ai])];
            for (std::size_t i = 0; i < wc.size(); ++i)
                for (std::size_t j = 0; j < wa.size(); ++j)
                    if (wc[i] == wa[j])
                        shared[ci * p + ai].push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)});
        }
    // How many bridges each gap and shift has, by gap * shifts + shift + along.
    const int shifts = 2 * along + 1;
    std::vector<int> perKey(static_cast<std::size_t>((across + 1) * shifts), 0);
    auto keyOf = [&](const Candidate& c) { return static_cast<std::size_t>(c.gap * shifts + c.shift + along); };
    std::vector<Candidate> candidates, grouped;
    for (std::size_t ai = 0; ai < p; ++ai) {
        const int a = parallels[ai];
        for (std::size_t bi = 0; bi < p; ++bi) {
            const int b = parallels[bi];
            if (b == a)
                continue;
            candidates.clear();
            for (std::size_t ci = 0; ci < bridges.size(); ++ci) {
                const int c = bridges[ci];
                if (c == a || c == b)
                    continue;
                for (const auto& [i, k] : shared[ci * p + ai])
                    for (const auto& [k2, j] : shared[ci * p + bi]) {
                        const int gap = k2 - i;
                        if (gap < 2 || gap > across)
                            continue;
                        const int shift = k - j;
                        const int from = std::min(0, shift);
                        const int to = std::max(length(a), shift + length(b));
                        if (to - from > along)
                            continue;
                        candidates.push_back({gap, shift, c, k, i, -i, length(c) - 1 - i});
                    }
            }
            // Only a gap and shift with two bridges or more makes a ladder.
            for (const Candidate& c : candidates)
                ++perKey[keyOf(c)];
            grouped.clear();
            for (const Candidate& c : candidates)
                if (perKey[keyOf(c)] >= 2)
                    grouped.push_back(c);
            for (const Candidate& c : candidates)
                perKey[keyOf(c)] = 0;
            candidates.swap(grouped);
            std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
                return std::tie(x.gap, x.shift, x.along, x.entry) < std::tie(y.gap, y.shift, y.along, y.entry);
            });
            for (std::size_t g = 0; g < candidates.size();) {
                std::size_t end = g;
                while (end < candidates.size() && candidates[end].gap == candidates[g].gap &&
                       candidates[end].shift == candidates[g].shift)
                    ++end;
                if (end - g >= 2) {
                    BridgeChooser chooser(candidates.data() + g, end - g, across);
                    std::vector<Ladder::Bridge> chosen = chooser.best();
                    if (chosen.size() >= 2) {
                        Ladder ladder;
                        ladder.first = a;
                        ladder.second = b;
                        ladder.gap = candidates[g].gap;
                        ladder.shift = candidates[g].shift;
                        ladder.bridges = std::move(chosen);
                        int letters = length(a) + length(b);
                        for (const Ladder::Bridge& bridge : ladder.bridges)
                            letters += length(bridge.entry);
                        const std::size_t bridgeCount = ladder.bridges.size();
                        found.push_back({std::move(ladder), {bridgeCount, letters, tie()}});
                        if (found.size() >= 8 * keep + 64)
                            prune();
                    }
                }
                g = end;
            }
        }
    }
    prune();
    std::sort(found.begin(), found.end(), better);
    std::vector<Ladder> out;
    for (Found& f : found)
        out.push_back(std::move(f.ladder));
    return out;
}

} // namespace qv
