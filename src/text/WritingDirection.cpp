#include "text/WritingDirection.h"

namespace qv {

namespace {
enum class Strong { None, Left, Right };

Strong firstStrong(const QString& word) {
    for (const QChar c : word) {
        switch (c.direction()) {
        case QChar::DirL:
            return Strong::Left;
        case QChar::DirR:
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

} // namespace qv
