// The puzzle's side of Best Layout: the problem handed to the search and its result put in
// place of the layout.

#include "model/BestLayoutApply.h"

#include "model/Globals.h"
#include "model/LetterCase.h"
#include "model/ReadingWay.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"
#include "text/App.h"

#include <vector>

namespace qv {

LayoutProblem layoutProblemOf(const PuzzleDocument& g) {
    LayoutProblem p;
    p.columns = g.xzone;
    p.rows = g.yzone;
    if (g.applyshape == 1) {
        p.shape.resize(static_cast<std::size_t>(g.xzone * g.yzone));
        for (int y = 1; y <= g.yzone; ++y)
            for (int x = 1; x <= g.xzone; ++x)
                p.shape[static_cast<std::size_t>((y - 1) * g.xzone + (x - 1))] = g.grid(x, y) == 2;
    }
    // A word reading against the way of the list is no word of its layout: it waits on the
    // unused list, as after any other layout.
    const WritingDirection way = wordListDirection(g);
    for (int k = 1; k <= g.wcnt; ++k)
        p.words << (readsAgainst(g.words(k), way) ? QString() : g.words(k));
    return p;
}

namespace {

// Every non-blank word of the list reading its way once: placed or unused.
bool accountsForEveryWord(const PuzzleDocument& g, const LayoutPlan& plan) {
    const WritingDirection way = wordListDirection(g);
    std::vector<int> seen(static_cast<std::size_t>(g.wcnt), 0);
    bool ok = true;
    for (const WordPlacement& at : plan.placed)
        ok = ok && at.entry >= 0 && at.entry < g.wcnt && seen[static_cast<std::size_t>(at.entry)]++ == 0;
    for (int e : plan.unused)
        ok = ok && e >= 0 && e < g.wcnt && seen[static_cast<std::size_t>(e)]++ == 0;
    for (int k = 0; k < g.wcnt && ok; ++k)
        ok = seen[static_cast<std::size_t>(k)] == 1 || g.words(k + 1).trimmed().isEmpty() ||
             readsAgainst(g.words(k + 1), way);
    return ok;
}

// Places one word of the plan where the plan puts it, when the fit rules let it stand there
// and (after the first) it crosses a word already placed.
bool placeAsPlanned(PuzzleDocument& g, const WordPlacement& at) {
    g.currword = g.words(at.entry + 1);
    g.currentclue = g.clues(at.entry + 1);
    g.pdir = at.dir;
    const int n = static_cast<int>(g.currword.size());
    const int endX = g.pdir == 1 ? at.x : at.x + n - 1;
    const int endY = g.pdir == 1 ? at.y + n - 1 : at.y;
    if ((g.pdir != 1 && g.pdir != 2) || n < 1 || at.x < 1 || at.y < 1 || endX > g.xzone || endY > g.yzone)
        return false;
    g.check = 0;
    g.checkfit(at.x, at.y);
    bool crosses = g.totalwords == 0;
    for (int p = 0; p < n && !crosses; ++p)
        crosses = !g.letter(g.pdir == 1 ? at.x : at.x + p, g.pdir == 1 ? at.y + p : at.y).isEmpty();
    if (g.check != 1 || !crosses)
        return false;
    const int before = g.totalwords;
    g.Tryword(at.x, at.y);
    return g.check == 1 && g.totalwords == before + 1;
}

// The lists, their captions and the grid on screen, as after a rebuild.
void showTheLayout(PuzzleDocument& g) {
    PuzzleObserver& o = g.observer();
    o.clearPlacedRows();
    for (int k = 1; k <= g.totalwords; ++k)
        o.appendPlacedRow(g.list(k));
    if (g.totalwords > 0)
        o.selectLastPlacedRow();
    o.clearUnusedRows();
    for (int k = 1; k <= g.ucnt; ++k)
        o.appendUnusedRow(g.ulist(k));
    o.sortUnusedRows();
    o.setTabCaption(1, App::kUnused() + QStringLiteral(" (") + QString::number(g.ucnt) + QStringLiteral(")"));
    o.setTabCaption(0, App::kWordList() + QStringLiteral(" (") + QString::number(g.totalwords) + QStringLiteral(")"));
    noteForSaving(g, SaveEvent::WordsLaidOut);
    o.repaintGridNow();
    o.focusPlacedList();
    o.highlightWord();
}

} // namespace

bool applyLayout(PuzzleDocument& g, const LayoutPlan& plan) {
    if (g.wcnt <= 0 || g.wcnt > WordTable<QString>::upper() || !accountsForEveryWord(g, plan))
        return false;
    g.observer().showWaitCursor();
    g.ClearWords();
    g.totalwords = 0;
    bool accepted = true;
    for (const WordPlacement& at : plan.placed) {
        if (!placeAsPlanned(g, at)) {
            accepted = false;
            break;
        }
    }
    g.observer().showStandardCursor();
    if (accepted) {
        for (int e : plan.unused) {
            ++g.ucnt;
            g.ulist(g.ucnt) = wordInLetterCase(g.words(e + 1), g.lettercase);
        }
        const WritingDirection way = wordListDirection(g);
        for (int k = 1; k <= g.wcnt; ++k) {
            if (readsAgainst(g.words(k), way)) {
                ++g.ucnt;
                g.ulist(g.ucnt) = wordInLetterCase(g.words(k), g.lettercase);
            }
        }
        showTheLayout(g);
    } else {
        g.resetwords();
    }
    noteSelection(g, SelectionEvent::GridRedrawn);
    noteSelection(g, SelectionEvent::RebuiltFromNewest);
    g.observer().showCurrentClue(g.clist(g.totalwords));
    g.observer().repaintGridLater();
    noteForSaving(g, SaveEvent::LayoutRedone);
    return accepted;
}

} // namespace qv
