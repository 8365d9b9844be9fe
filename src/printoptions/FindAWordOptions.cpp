/*
 * Turns direction settings into numbers and hint text and back, settles the opening grid and list
 * style of a kind, counts missing clues and starts the layout. The direction text and the reverse
 * lookup share kDirectionCounts, while directionCount reads the document's own table.
 */
#include "printoptions/FindAWordOptions.h"

#include "kinds/Instruct.h"

#include "text/App.h"
#include "model/Globals.h"

#include <algorithm>
#include <iterator>

namespace qv {

int directionCount(const PuzzleDocument& doc, int direction) {
    return direction >= 0 && direction <= doc.wordir.upper() ? doc.wordir(direction) : 0;
}

bool findAWordGridOffered(PuzzleKind kind) { return kind == PuzzleKind::FindAWord; }

QSize findAWordOpeningGrid(PuzzleKind kind) {
    switch (kind) {
    case PuzzleKind::ClueFindAWord:
        return {18, 18};
    case PuzzleKind::CircleFindAWord:
        return {20, 8};
    default:
        return {20, 20};
    }
}

std::optional<int> directionSettingOf(int count) {
    const auto* at = std::find(std::begin(kDirectionCounts), std::end(kDirectionCounts), count);
    if (at == std::end(kDirectionCounts))
        return std::nullopt;
    // The offset in the table is the setting: 8 sits at offset 2 and gives 2, while 3 is not found
    // and gives nothing.
    return static_cast<int>(at - std::begin(kDirectionCounts));
}

QString directionString(int direction) {
    if (direction < 0 || direction >= static_cast<int>(std::size(kDirectionCounts)))
        return QString();
    return QString::number(kDirectionCounts[direction]);
}

QString directionHint(const PrintJob& options, int direction) {
    return App::kHint(options.PrintLanguage) + directionString(direction) + App::kDirections(options.PrintLanguage);
}

int countMissingClues(Globals& g) {
    g.misscnt = 0;
    // A negative count becomes 0 and skips the loop; one past the table stops at its last entry.
    const int count = std::clamp(g.fwcnt, 0, WordTable<QString>::upper());
    for (int k = 1; k <= count; ++k)
        if (g.fclues(k).isEmpty())
            ++g.misscnt;
    return g.misscnt;
}

QString missingClueExplanation(int count) {
    return QString::number(count) + (count == 1 ? App::kClueError1() : App::kClueError2());
}

void openWithListStyle(Globals& g, PuzzleKind kind) {
    if (kind == PuzzleKind::ClueFindAWord) {
        if (g.wordlisttype != 2 && g.wordlisttype != 3)
            g.wordlisttype = 4;
    } else if (g.wordlisttype < 1 || g.wordlisttype > 3) {
        g.wordlisttype = 1;
    }
    // Comes last so that the instructions follow the corrected style, not the stored one.
    Instruct(g);
}

bool layOutFindAWord(PuzzleDocument& doc) {
    doc.SetFwords();
    return doc.ftotalwords > 0;
}

} // namespace qv
