#include "model/ReadingWay.h"

#include "model/Globals.h"
#include "text/App.h"
#include "text/Messages.h"

namespace qv {

namespace {
QStringList wordList(const Globals& g) {
    QStringList entered;
    entered.reserve(g.wcnt);
    for (int k = 1; k <= g.wcnt; ++k)
        entered << g.words(k);
    return entered;
}
} // namespace

WritingDirection wordListDirection(const Globals& g) { return prevailingDirection(wordList(g)); }

// Asked once for each word a search places or sets aside, so it reads the tables in place.
WritingDirection layoutDirection(const Globals& g) {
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

bool readsAgainstLayout(const Globals& g, const QString& word) {
    // A word of neither way (digits) is against none, and needs no look at the tables.
    const bool hasAWay =
        readsAgainst(word, WritingDirection::LeftToRight) || readsAgainst(word, WritingDirection::RightToLeft);
    return hasAWay && readsAgainst(word, layoutDirection(g));
}

ColumnOrder columnOrder(const Globals& g) { return {readsRightToLeft(g), g.xzone}; }

QString wordsAgainstLayout(const Globals& g) { return mixedListExplanation(wordList(g), layoutDirection(g)); }

void tellWordsAgainstLayout(const Globals& g) {
    if (const QString explanation = wordsAgainstLayout(g); !explanation.isEmpty())
        MessageOk(App::kListReadsBothWays(), explanation);
}

} // namespace qv
