#include "model/ReadingWay.h"

#include "model/Globals.h"
#include "text/App.h"
#include "text/Messages.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {
QStringList wordList(const PuzzleDocument& g) {
    QStringList entered;
    entered.reserve(g.wcnt);
    for (int k = 1; k <= g.wcnt; ++k)
        entered << g.words(k);
    return entered;
}
} // namespace

WritingDirection wordListDirection(const PuzzleDocument& g) { return prevailingDirection(wordList(g)); }

// Asked once for each word a search places or sets aside, so it reads the tables in place.
WritingDirection layoutDirection(const PuzzleDocument& g) {
    bool left = false, right = false;
    for (int k = 1; k <= g.totalwords && !(left && right); ++k) {
        right = right || readsAgainst(g.list(k), WritingDirection::LeftToRight);
        left = left || readsAgainst(g.list(k), WritingDirection::RightToLeft);
    }
    // Placed words of both ways come only from a file laid out before a puzzle read one way:
    // it is shown as it was then.
    if (left || right)
        return right && !left ? WritingDirection::RightToLeft : WritingDirection::LeftToRight;
    return wordListDirection(g);
}

bool readsAgainstLayout(const PuzzleDocument& g, const QString& word) {
    // A word of neither way (digits) is against none, and needs no look at the tables.
    const bool hasAWay =
        readsAgainst(word, WritingDirection::LeftToRight) || readsAgainst(word, WritingDirection::RightToLeft);
    return hasAWay && readsAgainst(word, layoutDirection(g));
}

ColumnOrder columnOrder(const PuzzleDocument& g) { return {readsRightToLeft(g), g.xzone}; }

namespace {
int shownDepth = 0;

// Whether the placed word k reads from its first square by `step` across.
bool readsAcrossBy(const PuzzleDocument& g, int k, int step) {
    const QString& word = g.list(k);
    for (qsizetype i = 0; i < word.size(); ++i) {
        const int x = g.listx(k) + static_cast<int>(i) * step;
        if (x < 1 || x > g.xzone || g.letter(x, g.listy(k)).compare(word.at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

template <typename T>
void mirrorColumns(CellArray<T>& cells, const ColumnOrder& order) {
    for (int y = 0; y <= CellArray<T>::upper2(); ++y)
        for (int x = 1; x < order.shown(x); ++x)
            std::swap(cells(x, y), cells(order.shown(x), y));
}

void mirrorStarts(WordTable<int>& xs, int count, const ColumnOrder& order) {
    for (int k = 1; k <= std::clamp(count, 0, WordTable<int>::upper()); ++k)
        if (xs(k) >= 1 && xs(k) <= order.columns)
            xs(k) = order.shown(xs(k));
}
} // namespace

int acrossStep(const PuzzleDocument& g, bool rightToLeft) {
    for (int k = 1; k <= std::min(g.totalwords, WordTable<int>::upper()); ++k) {
        if (g.listd(k) != 2 || g.list(k).size() < 2)
            continue;
        if (readsAcrossBy(g, k, 1))
            return 1;
        if (readsAcrossBy(g, k, -1))
            return -1;
    }
    return rightToLeft ? -1 : 1;
}

ShownColumns::ShownColumns(PuzzleDocument& g, bool rightToLeft) : g_(g), order_{rightToLeft, g.xzone} {
    order_.mirrored = shownDepth++ == 0 && rightToLeft && g.xzone >= 1 && g.xzone <= CellArray<QString>::upper1();
    mirror();
}

ShownColumns::~ShownColumns() {
    mirror();
    --shownDepth;
}

void ShownColumns::mirror() {
    if (!order_.mirrored)
        return;
    mirrorColumns(g_.letter, order_);
    mirrorColumns(g_.grid, order_);
    mirrorColumns(g_.clnum, order_);
    mirrorColumns(g_.pletter, order_);
    mirrorColumns(g_.mletter, order_);
    mirrorColumns(g_.fletter, order_);
    mirrorStarts(g_.listx, g_.totalwords, order_);
    mirrorStarts(g_.flistx, g_.ftotalwords, order_);
}

QString wordsAgainstLayout(const PuzzleDocument& g) { return mixedListExplanation(wordList(g), layoutDirection(g)); }

void tellWordsAgainstLayout(const PuzzleDocument& g) {
    if (const QString explanation = wordsAgainstLayout(g); !explanation.isEmpty())
        MessageOk(App::kListReadsBothWays(), explanation);
}

} // namespace qv
