#include "printoptions/FindAWordOptions.h"

#include "kinds/Instruct.h"

#include "text/App.h"
#include "model/Globals.h"

#include <algorithm>

namespace qv {

int directionCount(int direction) {
    const Globals& g = globals();
    return direction >= 0 && direction <= g.wordir.upper() ? g.wordir(direction) : 0;
}

QString directionString(int direction) {
    switch (direction) {
    case 0:
        return QStringLiteral("2");
    case 1:
        return QStringLiteral("4");
    case 2:
        return QStringLiteral("8");
    default:
        return QString();
    }
}

QString directionHint(int direction) {
    return App::kHint(globals().PrintLanguage) + directionString(direction) + App::kDirections(globals().PrintLanguage);
}

int countMissingClues() {
    Globals& g = globals();
    g.misscnt = 0;
    const int count = std::clamp(g.fwcnt, 0, WordTable<QString>::upper());
    for (int k = 1; k <= count; ++k)
        if (g.fclues(k).isEmpty())
            ++g.misscnt;
    return g.misscnt;
}

QString missingClueExplanation(int count) {
    return QString::number(count) + (count == 1 ? App::kClueError1() : App::kClueError2());
}

void openWithListStyle(PuzzleKind kind) {
    Globals& g = globals();
    if (kind == PuzzleKind::ClueFindAWord) {
        if (g.wordlisttype != 2 && g.wordlisttype != 3)
            g.wordlisttype = 4;
    } else if (g.wordlisttype < 1 || g.wordlisttype > 3) {
        g.wordlisttype = 1;
    }
    Instruct();
}

bool layOutFindAWord() {
    Globals& g = globals();
    g.SetFwords();
    return g.ftotalwords > 0;
}

} // namespace qv
