#include "model/BestLayoutLadders.h"

#include <algorithm>
#include <tuple>

namespace qv {

namespace {

using Letters = std::vector<char16_t>;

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
    BridgeChooser(const std::vector<Candidate>& group, int across) : group_(group), across_(across) {}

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
        if (chosen_.size() + (group_.size() - next) <= best_.size() || ++steps_ > kMostSteps)
            return;
        for (std::size_t k = next; k < group_.size(); ++k) {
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

    static constexpr int kMostSteps = 4096;
    const std::vector<Candidate>& group_;
    int across_;
    int steps_ = 0;
    std::vector<int> chosen_, best_;
};

} // namespace

std::vector<Ladder> findLadders(const std::vector<Letters>& words, int along, int across, std::uint64_t seed,
                                int most) {
    const int count = static_cast<int>(words.size());
    // Where each pair of words shares a letter: the only places one can cross the other.
    std::vector<std::vector<std::pair<std::uint8_t, std::uint8_t>>> shared(static_cast<std::size_t>(count * count));
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b) {
            if (a == b)
                continue;
            const Letters& wa = words[static_cast<std::size_t>(a)];
            const Letters& wb = words[static_cast<std::size_t>(b)];
            for (std::size_t i = 0; i < wa.size(); ++i)
                for (std::size_t j = 0; j < wb.size(); ++j)
                    if (wa[i] == wb[j])
                        shared[static_cast<std::size_t>(a * count + b)].push_back(
                            {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)});
        }
    auto length = [&](int e) { return static_cast<int>(words[static_cast<std::size_t>(e)].size()); };

    struct Found {
        Ladder ladder;
        std::uint64_t tie;
    };
    std::vector<Found> found;
    std::uint64_t state = seed;
    auto tie = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    std::vector<Candidate> candidates;
    for (int a = 0; a < count; ++a) {
        if (length(a) == 0 || length(a) > along)
            continue;
        for (int b = 0; b < count; ++b) {
            if (b == a || length(b) == 0 || length(b) > along)
                continue;
            candidates.clear();
            for (int c = 0; c < count; ++c) {
                if (c == a || c == b || length(c) < 3 || length(c) > across)
                    continue;
                for (const auto& [i, k] : shared[static_cast<std::size_t>(c * count + a)])
                    for (const auto& [k2, j] : shared[static_cast<std::size_t>(c * count + b)]) {
                        const int gap = k2 - i;
                        if (gap < 2)
                            continue;
                        const int shift = k - j;
                        const int from = std::min(0, shift);
                        const int to = std::max(length(a), shift + length(b));
                        if (to - from > along)
                            continue;
                        candidates.push_back({gap, shift, c, k, i, -i, length(c) - 1 - i});
                    }
            }
            std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
                return std::tie(x.gap, x.shift, x.along, x.entry) < std::tie(y.gap, y.shift, y.along, y.entry);
            });
            for (std::size_t g = 0; g < candidates.size();) {
                std::size_t end = g;
                while (end < candidates.size() && candidates[end].gap == candidates[g].gap &&
                       candidates[end].shift == candidates[g].shift)
                    ++end;
                if (end - g >= 2) {
                    const std::vector<Candidate> group(candidates.begin() + static_cast<std::ptrdiff_t>(g),
                                                       candidates.begin() + static_cast<std::ptrdiff_t>(end));
                    BridgeChooser chooser(group, across);
                    std::vector<Ladder::Bridge> bridges = chooser.best();
                    if (bridges.size() >= 2) {
                        Ladder ladder;
                        ladder.first = a;
                        ladder.second = b;
                        ladder.gap = candidates[g].gap;
                        ladder.shift = candidates[g].shift;
                        ladder.bridges = std::move(bridges);
                        found.push_back({std::move(ladder), tie()});
                    }
                }
                g = end;
            }
        }
    }
    // Most bridges first, then the most letters in the block (more for later words to cross).
    auto letters = [&](const Ladder& l) {
        int n = length(l.first) + length(l.second);
        for (const Ladder::Bridge& b : l.bridges)
            n += length(b.entry);
        return n;
    };
    const std::size_t keep = std::min(found.size(), static_cast<std::size_t>(std::max(0, most)));
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(keep), found.end(),
                      [&](const Found& x, const Found& y) {
                          const auto kx = std::make_tuple(x.ladder.bridges.size(), letters(x.ladder), x.tie);
                          const auto ky = std::make_tuple(y.ladder.bridges.size(), letters(y.ladder), y.tie);
                          return kx > ky;
                      });
    std::vector<Ladder> out;
    for (std::size_t k = 0; k < keep; ++k)
        out.push_back(std::move(found[k].ladder));
    return out;
}

} // namespace qv
