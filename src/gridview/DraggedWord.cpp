#include "gridview/DraggedWord.h"

#include "text/App.h"
#include "model/Globals.h"

namespace qv {

namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Takes the first entry equal to `word` out of a table of `count` entries, and the entry of
// the same index out of `partner` when there is one.
bool takeFirst(WordTable<QString>& table, WordTable<QString>* partner, int& count, const QString& word) {
    for (int i = 1; i <= count; ++i) {
        if (!same(table(i), word))
            continue;
        for (int k = i; k < count; ++k) {
            table(k) = table(k + 1);
            if (partner)
                (*partner)(k) = (*partner)(k + 1);
        }
        table(count).clear();
        if (partner)
            (*partner)(count).clear();
        --count;
        return true;
    }
    return false;
}

} // namespace

void takeDraggedWordForPlacement() {
    Globals& g = globals();
    if (g.manualtext.isEmpty() || g.manualmode != 1)
        return;
    const QString word = g.manualtext;
    PuzzleObserver& o = g.observer();

    // As the placement window opens: no click counted yet, and Down.
    g.manualtries = 0;
    g.pdir = 1;

    // The clue goes with the word: that of its last entry in the word list.
    g.currentclue.clear();
    for (int k = 1; k <= g.wcnt; ++k) {
        if (same(g.words(k), word))
            g.currentclue = g.clues(k);
    }

    // The word leaves the unused list and its place in the word list, but only while the
    // unused list still has the row that was dragged.
    const bool fromUnused = g.ucnt > 0 && g.upick >= 0 && g.upick < g.ucnt && takeFirst(g.ulist, nullptr, g.ucnt, word);
    if (fromUnused) {
        takeFirst(g.words, &g.clues, g.wcnt, word);
        o.clearUnusedRows();
        for (int k = 1; k <= g.ucnt; ++k)
            o.appendUnusedRow(g.ulist(k));
        o.setTabCaption(1, App::kUnused() + QStringLiteral(" (") + QString::number(g.ucnt) + u')');
        g.upick -= 1;
        g.manualtext.clear();
    }

    // The word waits at the end of the word list, its clue kept there for a later rebuild.
    g.currword = word.toUpper();
    if (g.wcnt < WordTable<QString>::upper()) {
        ++g.wcnt;
        g.words(g.wcnt) = g.currword;
        g.clues(g.wcnt) = g.currentclue;
    }
    g.pick = g.totalwords;
    o.showCurrentClue(QString());
    o.clearWordEntry();
    o.focusWordEntry();

    g.gsavecrossword = true;
    g.srego = true;
    g.saveaction = 2;
    o.enableExportCommands();
    // The plain cells are shown for the click.
    if (g.newbmp == 1) {
        g.newbmp = 0;
        g.showgrid = true;
        o.repaintGridNow();
    }
    g.manualmode = 1;
}

} // namespace qv
