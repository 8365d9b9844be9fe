/*
 * Reads a word file once into a filtered list and draws seeded samples from a copy of it.
 */
#include "support/EverydayLists.h"

#include <QFile>

#include <utility>

namespace qv::test {

const QStringList& everydayWords() {
    static const QStringList words = [] {
        QStringList out;
        QFile f(QStringLiteral(QV_EVERYDAY_WORDS));
        // A file that cannot be opened leaves the list empty for the rest of the run, and
        // everydayList() then returns an empty list.
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QByteArray& line : f.readAll().split('\n')) {
                const QString w = QString::fromUtf8(line.trimmed()).toUpper();
                if (w.size() >= 3 && w.size() <= 10 && !out.contains(w))
                    out << w;
            }
        }
        return out;
    }();
    return words;
}

QStringList everydayList(int count, std::uint64_t seed) {
    QStringList pool = everydayWords();
    // A fixed generator rather than the standard library's distributions, whose results
    // differ between library versions.
    std::uint64_t state = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    QStringList out;
    // takeAt() removes the word it returns, so none is drawn twice and the pool shrinks with each
    // draw.
    for (int i = 0; i < count && !pool.isEmpty(); ++i)
        out << pool.takeAt(static_cast<qsizetype>(next() % static_cast<std::uint64_t>(pool.size())));
    return out;
}

} // namespace qv::test
