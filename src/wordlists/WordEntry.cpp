#include "wordlists/WordEntry.h"

#include "model/ManualPlacement.h"
#include "model/Globals.h"
#include "model/WordListEdits.h"
#include "model/ReadingWay.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"
#include "platform/Alerts.h"
#include "platform/TextLines.h"
#include "platform/WaitCursor.h"
#include "text/App.h"
#include "text/Messages.h"
#include "wordlists/ListText.h"

#include <algorithm>

namespace qv {

namespace {

// Appends the word and places it: the steps both forms of adding share before the
// selection (`full` adds the clue, current-clue, selection and export steps).
void addWord(PuzzleDocument& g, Window& host, const QString& word, bool full) {
    PuzzleObserver& o = g.observer();
    {
        WaitCursor pointer;
        // A newly typed word starts without a clue (`full`): the placed entry it became, if it
        // was placed and not set aside on the unused list.
        placeTypedWord(g, word, full);
        // A first word placed by the start rules ends a word waiting for its click: that
        // word goes back where it came from.
        if (g.waitingword.armed && g.manualmode != 1)
            cancelManualPlacement(g);
        noteSelection(g, SelectionEvent::NewestPlaced);
        if (full) {
            o.showCurrentClue(g.clist(g.pick));
            o.selectLastPlacedRow();
            host.setPuzzleToExport(true);
            host.setWordsToExport(true);
        }
        o.repaintGridNow();
        o.redrawTabs();
    }
    o.showStandardCursor();
    // A word reading against the crossword's way waits on the unused list: the teacher is
    // told why, with the list's other such words.
    if (readsAgainstLayout(g, word))
        tellWordsAgainstLayout(g);
    noteForSaving(g, SaveEvent::WordsAdded);
}

} // namespace

int WordEntry::outcome(const PuzzleDocument& g, QString& word) {
    int code = 0;
    for (int i = 1; i <= g.wcnt; ++i)
        if (g.words(i).compare(word, Qt::CaseInsensitive) == 0)
            code = 1;
    if (word.size() == 1)
        code = 2;
    if (word == App::kEnterWordsHere().toUpper())
        word.clear();
    // A word fits the grid when it fits across or down: a list's words are taken up to the
    // largest grid's width, and the layout puts a word too tall for the grid across.
    if (word.size() > std::max(g.xzone, g.yzone))
        code = 3;
    // A word is one run of characters: any blank, line end or control character refuses it.
    // So does a character stored as two halves (an emoji), which no square holds whole; the
    // alert names it, as a word without a blank told of blanks gives no clue what to remove.
    if (hasBlankOrControl(word))
        code = hasTwoHalfCharacter(word) ? 5 : 4;
    return code;
}

bool WordEntry::enterWord(PuzzleDocument& g, Window& host, QString& fieldText) {
    if (g.wcnt >= 199) {
        alerts().showPlainMessage(App::kWordLimitReached());
        return false;
    }
    // The checked paste is one way in; the field's own menu, the middle button and a drop are
    // others, so the word is cleaned here, whichever way its text came.
    QString word = listAnswer(fieldText).toUpper();
    const int code = outcome(g, word);
    // The field is emptied once, as the word leaves it; focus returns to it once, from the
    // engine when a word was added, else here. A word refused for a character it holds (a
    // blank, one no square takes) stays, so the teacher takes that out instead of typing the
    // whole word again.
    if (code != 4 && code != 5) {
        fieldText.clear();
        g.observer().clearWordEntry();
    }
    bool added = false;
    switch (code) {
    case 0:
        if (!word.isEmpty()) {
            addWord(g, host, word, true);
            added = true;
        }
        break;
    case 1: {
        AlertSpec spec;
        spec.message = App::kErrorAlert5();
        spec.explanation = App::kErrorAlert6();
        spec.actionCaption = App::kManualOK();
        spec.cancelVisible = true;
        spec.cancelCaption = App::kCancel();
        if (alerts().showAlert(spec) == AlertButton::Action) {
            addWord(g, host, word, false);
            added = true;
        }
        break;
    }
    case 2:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert3());
        break;
    case 3:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert2Limit()
                                                .arg(std::max(g.xzone, g.yzone))
                                                .arg(g.xzone)
                                                .arg(g.yzone));
        break;
    case 5:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlertNoSquare());
        break;
    default:
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert4());
        break;
    }
    if (added)
        host.recordEdit("kStepAddWord", EditStep::Change);
    else
        g.observer().focusWordEntry();
    return true;
}

bool WordEntry::pasteRefused(const QString& clipboardText) {
    if (clipboardText.contains(u'\r') || clipboardText.contains(QChar(3))) {
        alerts().beep();
        return true;
    }
    return false;
}

QString WordEntry::pastedText(const QString& clipboardText) {
    // A letter and its accent pasted apart (É as E and U+0301) go in as the one letter typed.
    QString s = oneLine(clipboardText).normalized(QString::NormalizationForm_C);
    for (QChar& c : s)
        if (c == u'\t')
            c = u' ';
    s.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return s;
}

} // namespace qv
