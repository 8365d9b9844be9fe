/*
 * Tells which way words read and, from that, which way a whole list does. Everything rests on
 * firstStrong, which looks at one word; the list functions gather its answers, and
 * mixedListExplanation names the words that read against the layout.
 */
#include "text/WritingDirection.h"

#include "text/App.h"
#include "text/LongWords.h"

namespace qv {

namespace {
enum class Strong { None, Left, Right };

Strong firstStrong(const QString& word) {
    for (const QChar c : word) {
        switch (c.direction()) {
        case QChar::DirL:
            return Strong::Left;
        case QChar::DirR:
        // Hebrew letters are of the class DirR and Arabic ones of DirAL.
        case QChar::DirAL:
            return Strong::Right;
        default:
            break;
        }
    }
    return Strong::None;
}
} // namespace

bool isRightToLeftWord(const QString& word) { return firstStrong(word) == Strong::Right; }

WritingDirection listDirection(const QStringList& words) {
    bool left = false, right = false;
    for (const QString& w : words) {
        switch (firstStrong(w)) {
        case Strong::Left:
            left = true;
            break;
        case Strong::Right:
            right = true;
            break;
        case Strong::None:
            break;
        }
    }
    if (left && right)
        return WritingDirection::Mixed;
    return right ? WritingDirection::RightToLeft : WritingDirection::LeftToRight;
}

WritingDirection prevailingDirection(const QStringList& words) {
    int left = 0, right = 0;
    Strong first = Strong::None;
    for (const QString& w : words) {
        const Strong way = firstStrong(w);
        left += way == Strong::Left ? 1 : 0;
        right += way == Strong::Right ? 1 : 0;
        if (first == Strong::None)
            first = way;
    }
    // Two words each way with a Hebrew one first give right to left. With no strong letter at all
    // it is 0 to 0 and `first` is None, so the answer is left to right.
    const bool rightWins = right > left || (right == left && first == Strong::Right);
    return rightWins ? WritingDirection::RightToLeft : WritingDirection::LeftToRight;
}

bool readsAgainst(const QString& word, WritingDirection way) {
    const Strong own = firstStrong(word);
    if (own == Strong::None)
        return false;
    // Both sides ask about right to left, so they differ when word and layout disagree. Mixed
    // would count as left to right here.
    return (own == Strong::Right) != (way == WritingDirection::RightToLeft);
}

namespace {
// namedList is protected in NamedWords; this makes it public, so that a free function can call it.
struct AgainstWay : NamedWords {
    using NamedWords::namedList;
};
} // namespace

QString mixedListExplanation(const QStringList& words, WritingDirection way) {
    AgainstWay against;
    for (const QString& w : words)
        if (readsAgainst(w, way))
            against.add(w);
    if (against.isEmpty())
        return {};
    return way == WritingDirection::RightToLeft ? App::kWordsReadLeftToRight().arg(against.namedList())
                                                : App::kWordsReadRightToLeft().arg(against.namedList());
}

} // namespace qv
