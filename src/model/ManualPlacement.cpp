#include "model/ManualPlacement.h"

#include "model/Globals.h"
#include "platform/Alerts.h"
#include "text/App.h"
#include "text/Messages.h"
#include "platform/TextLines.h"

#include <algorithm>
#include <optional>

namespace qv {

namespace {

// The entry field takes no more words once the list holds this many.
constexpr int kWordLimit = 199;

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The index of the first entry 1..count equal to `word`, 0 when none is.
int firstIndex(const WordTable<QString>& table, int count, const QString& word) {
    for (int i = 1; i <= count; ++i)
        if (same(table(i), word))
            return i;
    return 0;
}

// Puts an entry back at `at` (1..count + 1), the entries from there on moving up.
void insertAt(WordTable<QString>& table, WordTable<QString>* partner, int& count, int at, const QString& value,
              const QString& partnerValue) {
    ++count;
    for (int k = count; k > at; --k) {
        table(k) = table(k - 1);
        if (partner)
            (*partner)(k) = (*partner)(k - 1);
    }
    table(at) = value;
    if (partner)
        (*partner)(at) = partnerValue;
}

void showUnusedRows(Globals& g) {
    PuzzleObserver& o = g.observer();
    o.clearUnusedRows();
    for (int k = 1; k <= g.ucnt; ++k)
        o.appendUnusedRow(g.ulist(k));
    o.setTabCaption(1, App::kUnused() + QStringLiteral(" (") + QString::number(g.ucnt) + u')');
}

} // namespace

QString manualWord(const QString& fieldText) { return fieldText.trimmed().toUpper(); }

bool takesDraggedWord(const Globals& g) {
    return !g.manualtext.isEmpty() && g.ucnt > 0 && g.upick >= 0 && g.upick < g.ucnt;
}

ManualWordCheck checkManualWord(const Globals& g, const QString& fieldText) {
    const QString word = manualWord(fieldText);
    if (word.isEmpty())
        return ManualWordCheck::Empty;
    // A dragged word leaves the list before it is appended again, so it never fills it.
    if (g.wcnt >= kWordLimit && !takesDraggedWord(g))
        return ManualWordCheck::ListFull;
    if (hasBlankOrControl(word))
        return ManualWordCheck::BlanksOrControl;
    if (word.size() == 1)
        return ManualWordCheck::OneLetter;
    return ManualWordCheck::Accepted;
}

void showManualWordRefusal(ManualWordCheck check) {
    switch (check) {
    case ManualWordCheck::ListFull:
        alerts().showPlainMessage(App::kWordLimitReached());
        break;
    case ManualWordCheck::BlanksOrControl:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert4());
        break;
    case ManualWordCheck::OneLetter:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert3());
        break;
    case ManualWordCheck::Accepted:
    case ManualWordCheck::Empty:
        break;
    }
}

void armManualPlacement(Globals& g, const QString& fieldText) {
    PuzzleObserver& o = g.observer();
    Globals::ManualUndo undo;

    if (g.manualtext.isEmpty()) {
        g.currentclue.clear();
    } else {
        // The clue of a dragged word: that of its last entry in the word list.
        for (int k = 1; k <= g.wcnt; ++k)
            if (same(g.words(k), g.manualtext))
                g.currentclue = g.clues(k);
        if (takesDraggedWord(g)) {
            const int at = firstIndex(g.words, g.wcnt, g.manualtext);
            const int unusedAt = firstIndex(g.ulist, g.ucnt, g.manualtext);
            if (at > 0 && unusedAt > 0) {
                undo.dragged = true;
                undo.draggedWord = g.words(at);
                undo.wordIndex = at;
                undo.clue = g.clues(at);
                undo.unusedWord = g.ulist(unusedAt);
                undo.unusedIndex = unusedAt;
                removeTableEntry(g.words, &g.clues, g.wcnt, at);
                removeTableEntry(g.ulist, nullptr, g.ucnt, unusedAt);
                showUnusedRows(g);
                g.upick -= 1;
                o.redrawTabs();
                g.manualtext.clear();
            }
        }
    }

    g.currword = manualWord(fieldText);
    ++g.wcnt;
    g.pick = g.totalwords;
    o.showCurrentClue(QString());
    o.clearWordEntry();
    o.focusWordEntry();
    g.words(g.wcnt) = g.currword;
    // The word keeps its clue in the word list, for a later rebuild of the puzzle.
    g.clues(g.wcnt) = g.currentclue;

    undo.armed = true;
    undo.word = g.currword;
    undo.direction = g.pdir;
    undo.wordClue = g.currentclue;
    undo.appendedAt = g.wcnt;
    g.manualundo = undo;

    g.gsavecrossword = true;
    g.srego = true;
    o.enableExportCommands();
    g.saveaction = 2;
    if (g.newbmp == 1) {
        g.newbmp = 0;
        g.showgrid = true;
        o.repaintGridNow();
    }
    g.manualtries = 0;
    g.manualmode = 1;
}

namespace {
// Takes what OK remembered off the shared state and the word OK appended out of the word
// list, if it is still there and still that word. Gives what OK remembered when it did.
std::optional<Globals::ManualUndo> takeBackAppendedWord(Globals& g) {
    Globals::ManualUndo undo = g.manualundo;
    g.manualundo = Globals::ManualUndo();
    if (!undo.armed)
        return std::nullopt;
    if (undo.appendedAt < 1 || undo.appendedAt > g.wcnt || g.words(undo.appendedAt) != undo.word)
        return std::nullopt;
    removeTableEntry(g.words, &g.clues, g.wcnt, undo.appendedAt);
    return undo;
}
} // namespace

void giveUpManualPlacement(Globals& g) {
    // The alert says the word has been deleted: a dragged word does not come back.
    takeBackAppendedWord(g);
    g.manualmode = 0;
}

void cancelManualPlacement(Globals& g) {
    g.manualmode = 0;
    // Laid out again with the others since OK: it is where the layout put it.
    if (waitingWordLaidOut(g)) {
        forgetManualPlacement(g);
        return;
    }
    const std::optional<Globals::ManualUndo> undo = takeBackAppendedWord(g);
    if (!undo || !undo->dragged)
        return;
    insertAt(g.words, &g.clues, g.wcnt, std::min(undo->wordIndex, g.wcnt + 1), undo->draggedWord, undo->clue);
    insertAt(g.ulist, nullptr, g.ucnt, std::min(undo->unusedIndex, g.ucnt + 1), undo->unusedWord, QString());
    showUnusedRows(g);
    g.observer().redrawTabs();
}

bool waitingWordLaidOut(const Globals& g) {
    if (!g.manualundo.armed)
        return false;
    const QString& word = g.manualundo.word;
    int listed = 0, laidOut = 0;
    for (int k = 1; k <= g.wcnt; ++k)
        listed += same(g.words(k), word) ? 1 : 0;
    for (int k = 1; k <= g.totalwords; ++k)
        laidOut += same(g.list(k), word) ? 1 : 0;
    for (int k = 1; k <= g.ucnt; ++k)
        laidOut += same(g.ulist(k), word) ? 1 : 0;
    return laidOut >= listed;
}

void forgetManualPlacement(Globals& g) { g.manualundo = Globals::ManualUndo(); }

} // namespace qv
