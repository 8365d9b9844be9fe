#include "dictionary/FoundWords.h"

#include "text/App.h"
#include "text/Messages.h"
#include "dictionary/ADictionary.h"
#include "dictionary/DictionaryLanguages.h"
#include "dictionary/DictionarySearch.h"
#include "host/DocumentRoutines.h"
#include "host/Window.h"
#include "model/BackgroundPicture.h"
#include "model/Globals.h"
#include "model/KindChoice.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"
#include "model/WordListEdits.h"
#include "model/WordOrders.h"
#include "platform/Random.h"
#include "platform/TextLines.h"
#include "platform/WaitCursor.h"
#include "kinds/Instruct.h"
#include "kinds/PuzzleKinds.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace qv {

namespace {

void problemUsingDictionary(const PuzzleDocument& doc) {
    doc.observer().showStandardCursor();
    MessageOkCancel(App::kDictionaryError(),
                    App::kDictionaryUseError());
}

// The clue mark of a meaning from another dictionary than English: " (FR)".
QString languageMark(const Globals& g) {
    const QString code = g.PrintLanguage.toUpper();
    return code == QStringLiteral("DEFAULT") ? QString() : QStringLiteral(" (") + code + u')';
}

// Rebuilds the crossword's working lists from the word list and picks its last word.
void relistWords(PuzzleDocument& doc) {
    noteSelection(doc, SelectionEvent::GridRedrawn);
    doc.resetwordsWithinShape();
    noteSelection(doc, SelectionEvent::NewestPlacedShown);
}

// Redraws the main window with the new word list and marks the puzzle as unsaved work that
// the old exports no longer match.
void showChangedPuzzle(PuzzleDocument& doc, Window& window) {
    // The grid view, both word lists and the rest of the window show the new list.
    window.redrawGrid();
    window.repaintListLater(0);
    window.repaintListLater(1);
    window.repaintWindow();
    window.setPuzzleToExport(true);
    window.setWordsToExport(true);
    noteForSaving(doc, SaveEvent::ListEdited);
}

// Lays the standard crossword out again after its word list changed.
void relayCrossword(PuzzleDocument& doc, Window& window) {
    relistWords(doc);
    doc.observer().showCurrentClue(doc.clist(doc.totalwords));
    doc.observer().showStandardCursor();
    showChangedPuzzle(doc, window);
}

void takeIntoCrossword(Globals& g, const QStringList& taken, bool wordsAndClues, Window& window,
                       DocumentRoutines& documents, const std::function<void()>& closeWindow) {
    g.observer().showStandardCursor();
    noteSelection(g, SelectionEvent::GridRedrawn);
    const QImage picture = g.Clipart;
    documents.newfw();
    if (keepPicture(g, picture)) {
        // The new document dropped the window's note of a picture; the one kept is in the grid
        // again and can be removed again.
        window.setPictureInGrid(true);
    }
    const QString mark = languageMark(g);
    std::vector<WordListEntry> entries;
    for (const QString& word : taken)
        entries.push_back({word, wordsAndClues ? g.myDictionary->GetDefinition(word) + mark : QString()});
    replaceWordList(g, entries);
    closeWindow();
    layOutFoundWords(g, isChineseCode(g.PrintLanguage));
    if (g.wordplacement == 0)
        sortWordsByLength(g, 1);
    else if (g.wordplacement == 2)
        exchangeWordsAtRandom(g);
    relayCrossword(g, window);
}

// Answers the kind whose print options window opens next.
PuzzleKind takeIntoPrintedCrossword(Globals& g, PuzzleKind kind, const QStringList& taken, bool wordsAndClues,
                                    Window& window, DocumentRoutines& documents,
                                    const std::function<void()>& closeWindow) {
    WaitCursor pointer;
    noteSelection(g, SelectionEvent::GridRedrawn);
    documents.newfw();
    startFoundWordsPuzzle(g, kind);
    std::vector<WordListEntry> entries;
    for (const QString& word : taken)
        entries.push_back({word, wordsAndClues ? g.myDictionary->GetDefinition(word) : QString()});
    replaceWordList(g, entries);
    closeWindow();
    sortWordsByLength(g, 1);
    // The placed clues start as the word list's, row by row.
    placedCluesFromWordList(g);
    relistWords(g);
    pointer.restore();
    showChangedPuzzle(g, window);
    Instruct(g);
    return kind;
}

bool needsMeanings(const PuzzleKindDescriptor& kind, bool wordsAndClues) {
    switch (kind.secondSetClues) {
    case SecondSetClues::Always:
        return true;
    case SecondSetClues::Chosen:
        return wordsAndClues;
    default:
        return false;
    }
}

// Answers the kind whose print options window opens next.
PuzzleKind takeIntoSecondSet(Globals& g, const PuzzleKindDescriptor& kind, const QStringList& taken, bool wordsAndClues,
                             Window& window, const std::function<void()>& closeWindow) {
    if (kind.textsBeforeFoundWords)
        Instruct(g);
    WaitCursor pointer;
    startFoundWordsPuzzle(g, std::nullopt);
    if (kind.showsPictureWithFoundWords)
        window.setPictureInGrid(false);
    const bool wordGame = kind.wordGame; // the games read flist and ftotalwords
    const bool meanings = needsMeanings(kind, wordsAndClues);
    std::vector<WordListEntry> found;
    for (const QString& w : taken)
        found.push_back({w, meanings ? g.myDictionary->GetDefinition(w) : QString()});
    secondSetFromFoundWords(g, found, kind.secondSetClues != SecondSetClues::Untouched, wordGame);
    closeWindow();
    if (kind.textsAfterFoundWords && !kind.pointerBeforeTexts) {
        Instruct(g);
        return kind.kind;
    }
    pointer.restore();
    if (kind.textsAfterFoundWords)
        Instruct(g);
    return kind.kind;
}

} // namespace

bool isUsableFoundWord(const QString& word) {
    if (word.size() < 2 || hasTwoHalfCharacter(word))
        return false;
    return std::none_of(word.begin(), word.end(), [](QChar c) { return c.isSpace(); });
}

FoundWordsTaken UseFoundWords(Globals& g, const QStringList& rows, bool wordsAndClues, Window& window,
                              DocumentRoutines& documents, const std::function<void()>& closeWindow) {
    const PuzzleKindDescriptor* kind = findPuzzleKind(g.worksheet);
    if (!kind || kind->foundWords == FoundWordsStep::None)
        return {};
    // Only rows a search listed count, and of those only single words of two or more
    // characters can stand in a puzzle.
    QStringList taken;
    const int listed = std::min<int>(std::max(g.MaxWords, 0), static_cast<int>(rows.size()));
    for (int r = 0; r < listed; ++r)
        if (isUsableFoundWord(rows.at(r)))
            taken << rows.at(r);
    if (taken.isEmpty()) {
        MessageOkCancel(App::kDictionaryError(), App::kDictionaryError1());
        return {};
    }
    if (needsMeanings(*kind, wordsAndClues) && !g.myDictionary) {
        problemUsingDictionary(g);
        return {};
    }
    FoundWordsTaken result{true, PuzzleKind::None};
    if (kind->foundWords == FoundWordsStep::NewCrossword)
        takeIntoCrossword(g, taken, wordsAndClues, window, documents, closeWindow);
    else if (kind->foundWords == FoundWordsStep::PrintedCrossword)
        result.printOptions =
            takeIntoPrintedCrossword(g, kind->kind, taken, wordsAndClues, window, documents, closeWindow);
    else
        result.printOptions = takeIntoSecondSet(g, *kind, taken, wordsAndClues, window, closeWindow);
    window.recordEdit("kStepAddWords", EditStep::Layout);
    return result;
}

void AddExtraWords(Globals& g, const QStringList& rows, bool wordsAndClues, Window& window,
                   const std::function<void()>& closeWindow) {
    // Extra words only ever join the crossword's own word list.
    const PuzzleKindDescriptor* kind = findPuzzleKind(g.worksheet);
    if (!kind || kind->foundWords != FoundWordsStep::NewCrossword) {
        closeWindow();
        return;
    }
    if (wordsAndClues && !g.myDictionary && !rows.isEmpty()) {
        problemUsingDictionary(g);
        return;
    }
    noteSelection(g, SelectionEvent::GridRedrawn);
    QStringList usable;
    for (const QString& row : rows)
        if (isUsableFoundWord(row))
            usable << row;
    const int room = std::max(0, kMaxFoundWords - g.wcnt);
    const int k = std::min(room, static_cast<int>(usable.size()));
    const QString mark = languageMark(g);
    std::vector<WordListEntry> extra;
    for (int i = 0; i < k; ++i)
        extra.push_back({usable.at(i), wordsAndClues ? g.myDictionary->GetDefinition(usable.at(i)) + mark : QString()});
    appendToWordList(g, extra);
    g.MaxWords = 0;
    layOutFoundWords(g, true);
    sortWordsByLength(g, 1);
    relayCrossword(g, window);
    window.recordEdit("kStepAddWords", EditStep::Layout);
    closeWindow();
}

} // namespace qv
