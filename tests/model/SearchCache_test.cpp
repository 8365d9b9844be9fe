/*
 * Checks the search's integer letter codes and bit-mask fit rules against slower references: Qt's
 * case-insensitive text comparison and the document's own checkfit. The first two tests settle
 * what a code means for a single unit, an empty cell and a longer cell. The fixture then turns a
 * grid into codes and masks, and the last test asks both sets of rules about the same word at the
 * same start cell. The cache is a snapshot, so derive has to run after the grid is filled and
 * before any comparison.
 */
#include "model/SearchCache.h"
#include "support/PuzzleFixture.h"

#include <memory>
#include <random>

using namespace qv;

namespace {

QString unit(char16_t u) { return QString(QChar(u)); }

// Two one-unit texts get the same code exactly when the fit rules and the occurrence search
// take them for the same letter: for every unit against its folded form and its neighbour,
// and for letters whose case pairs lie apart.
TEST(LetterCodes, EqualCodesExactlyWhereTextsCompareEqualWithoutCase) {
    // The counter is wider than a unit: a char16_t would wrap from 0xFFFF to 0 and the loop would
    // never end.
    for (char32_t v = 0; v <= 0xFFFF; ++v) {
        const char16_t u = static_cast<char16_t>(v);
        // The low 16 bits of a code are read back as a unit, which must equal the original when
        // case is ignored.
        const char16_t folded = static_cast<char16_t>(lettercode::ofUnit(u) & 0xFFFFu);
        ASSERT_EQ(unit(u).compare(unit(folded), Qt::CaseInsensitive), 0) << int(v);
        if (v < 0xFFFF) {
            const char16_t next = static_cast<char16_t>(v + 1);
            const bool same = lettercode::ofUnit(u) == lettercode::ofUnit(next);
            ASSERT_EQ(same, unit(u).compare(unit(next), Qt::CaseInsensitive) == 0) << int(v);
            ASSERT_EQ(same, unit(u).indexOf(unit(next), 0, Qt::CaseInsensitive) == 0) << int(v);
        }
    }
    // The sweep above compares only neighbouring units, so pairs such as A and a, 32 apart, are
    // reached only here.
    const QString letters = QStringLiteral("AaZzÀàÉéßẞİiıIKkKſsSΣσςΩωΩÅåÅǄǅǆЁё");
    for (QChar a : letters)
        for (QChar b : letters)
            EXPECT_EQ(lettercode::ofUnit(a.unicode()) == lettercode::ofUnit(b.unicode()),
                      unit(a.unicode()).compare(unit(b.unicode()), Qt::CaseInsensitive) == 0)
                << QString(a).toStdString() << " " << QString(b).toStdString();
}

// Code 0 has to mean an empty cell, since derive takes any other code as occupied. No single unit
// may share kOther, or a two-unit cell could match a letter of a word.
TEST(LetterCodes, CellsHoldingNothingOrMoreThanOneUnit) {
    EXPECT_EQ(lettercode::ofCell(QString()), 0u);
    EXPECT_EQ(lettercode::ofCell(QStringLiteral("ab")), lettercode::kOther);
    EXPECT_NE(lettercode::ofCell(QStringLiteral("A")), 0u);
    for (char32_t v = 0; v <= 0xFFFF; ++v)
        ASSERT_NE(lettercode::ofUnit(static_cast<char16_t>(v)), lettercode::kOther);
}

// The fit rules read off line masks and cell codes give checkfit's answer and refusal code
// for every start cell and both directions, on seeded grids with crossings, lower case,
// two-unit cells, letters beyond the zone and shapes.
class FitRulesOverCodes : public test::PuzzleFixture {
protected:
    // Starts from an empty cache because bits are only ever added. A letter at column 3, row 5
    // sets bit 3 of rowLetters[5] and bit 5 of colLetters[3].
    void derive() {
        SearchCache& c = *cache;
        c = SearchCache{};
        c.columns = g.xzone;
        c.rows = g.yzone;
        for (int x = 1; x <= g.xzone; ++x) {
            for (int y = 1; y <= g.yzone; ++y) {
                const std::uint32_t code = lettercode::ofCell(g.letter(x, y));
                c.at(x, y) = code;
                if (code != 0) {
                    c.rowLetters[static_cast<std::size_t>(y)] |= 1u << x;
                    c.colLetters[static_cast<std::size_t>(x)] |= 1u << y;
                }
                if (g.grid(x, y) == 2) {
                    c.rowShape[static_cast<std::size_t>(y)] |= 1u << x;
                    c.colShape[static_cast<std::size_t>(x)] |= 1u << y;
                }
            }
        }
    }
    std::unique_ptr<SearchCache> cache = std::make_unique<SearchCache>();
};

TEST_F(FitRulesOverCodes, AgreeWithCheckfit) {
    const QString alphabet = QStringLiteral("AEIOSTRNaeσΣς");
    std::mt19937 pick(7);
    auto between = [&](int lo, int hi) { return lo + static_cast<int>(pick() % static_cast<unsigned>(hi - lo + 1)); };
    long long positions = 0, fitting = 0;
    for (int round = 0; round < 60; ++round) {
        g.xzone = between(3, 25);
        g.yzone = between(3, 20);
        g.applyshape = round % 3 == 0 ? 1 : 0;
        const int density = between(2, 30);
        // Fills the whole table, not just the zone, so stale letters from the last round go and
        // new ones lie outside the zone, where derive does not look.
        for (int x = 0; x <= 25; ++x) {
            for (int y = 0; y <= 20; ++y) {
                const int r = between(1, 100);
                // With density 10, draws 1 to 10 give one letter, 11 and 12 give the two-unit
                // cell, and the rest leave it empty.
                g.letter(x, y) = r <= density ? QString(alphabet.at(between(0, static_cast<int>(alphabet.size()) - 1)))
                                 : r <= density + 2 ? QStringLiteral("ab")
                                           : QString();
                g.grid(x, y) = between(1, 100) <= 85 ? 2 : 1;
            }
        }
        derive();
        for (int w = 0; w < 6; ++w) {
            // Up to nine letters in a zone that may be three wide, so some words overrun the edge.
            const int n = between(1, 9);
            QString word;
            std::array<std::uint32_t, SearchCache::kLongestWord> codes{};
            for (int i = 0; i < n; ++i) {
                word += alphabet.at(between(0, static_cast<int>(alphabet.size()) - 1));
                codes[static_cast<std::size_t>(i)] = lettercode::ofUnit(word.at(i).unicode());
            }
            g.currword = word;
            for (int dir = 1; dir <= 2; ++dir) {
                g.pdir = dir;
                for (int x = 1; x <= g.xzone; ++x) {
                    for (int y = 1; y <= g.yzone; ++y) {
                        // Clears the previous cell's answer, so a stale 1 cannot pass for a fit.
                        g.check = -1;
                        g.checkfit(x, y);
                        const bool shape = g.applyshape == 1;
                        ASSERT_EQ(fitsOver(*cache, x, y, dir, codes.data(), n, shape), g.check == 1)
                            << word.toStdString() << " dir " << dir << " at " << x << "," << y;
                        // The refusal code in section is compared only when the word does not fit;
                        // a fit must give -1.
                        ASSERT_EQ(refusalOver(*cache, x, y, dir, codes.data(), n, shape),
                                  g.check == 1 ? -1 : g.section)
                            << word.toStdString() << " dir " << dir << " at " << x << "," << y;
                        ++positions;
                        fitting += g.check == 1 ? 1 : 0;
                    }
                }
            }
        }
    }
    // Guards against a run that proves little: agreement would also hold if both sides refused
    // everything.
    EXPECT_GT(positions, 10000);
    EXPECT_GT(fitting, 500);
}

} // namespace
