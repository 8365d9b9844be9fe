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

// Orders word-list entries 1..count longest first; entries of equal length keep their order,
// and the clue tables given move with their words.
void sortLongestFirst(PuzzleDocument& doc, int count, std::initializer_list<WordTable<QString>*> clueTables) {
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return doc.words(a).size() > doc.words(b).size(); });
    auto permute = [&](WordTable<QString>& table) {
        std::vector<QString> moved;
        moved.reserve(order.size());
        for (int from : order)
            moved.push_back(table(from));
        for (int i = 0; i < count; ++i)
            table(i + 1) = std::move(moved[static_cast<size_t>(i)]);
    };
    permute(doc.words);
    for (WordTable<QString>* t : clueTables)
        permute(*t);
}

// A random arrangement of entries 1..wcnt, exchanging each entry j with the entry the
// arrangement gives it.
void shuffleWordList(PuzzleDocument& doc) {
    const int n = doc.wcnt;
    doc.ranlist.assign(static_cast<size_t>(n) + 1, 0);
    for (int k = 1; k <= n; ++k)
        doc.ranlist[static_cast<size_t>(k)] = k;
    for (int i = n; i > 0; --i) {
        const int j = std::min(i, static_cast<int>(rng().next() * (i + 1)));
        std::swap(doc.ranlist[static_cast<size_t>(i)], doc.ranlist[static_cast<size_t>(j)]);
    }
    for (int k = 1; k <= n; ++k) {
        if (doc.ranlist[static_cast<size_t>(k)] == 0) {
            doc.ranlist[static_cast<size_t>(k)] = doc.ranlist[0];
            doc.ranlist[0] = 0;
        }
    }
    for (int j = 1; j <= n; ++j) {
        const int p = doc.ranlist[static_cast<size_t>(j)];
        std::swap(doc.words(j), doc.words(p));
        std::swap(doc.clues(j), doc.clues(p));
    }
}

// The clue mark of a meaning from another dictionary than English: " (FR)".
QString languageMark(const Globals& g) {
    const QString code = g.PrintLanguage.toUpper();
    return code == QStringLiteral("DEFAULT") ? QString() : QStringLiteral(" (") + code + u')';
}

// Rebuilds the crossword's working lists from the word list and picks its last word.
void relistWords(PuzzleDocument& doc) {
    doc.regen = 1;
    doc.resetwordsWithinShape();
    doc.oldpick = doc.pick = doc.totalwords;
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
    doc.gsavecrossword = true;
    doc.srego = true;
    doc.saveaction = 2;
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
    g.regen = 1;
    const QImage picture = g.Clipart;
    documents.newfw();
    if (keepPicture(g, picture)) {
        // The new document dropped the window's note of a picture; the one kept is in the grid
        // again and can be removed again.
        window.setPictureInGrid(true);
    }
    const QString mark = languageMark(g);
    const int n = static_cast<int>(taken.size());
    for (int r = 0; r < n; ++r) {
        g.words(r + 1) = taken.at(r);
        g.clues(r + 1) = wordsAndClues ? g.myDictionary->GetDefinition(taken.at(r)) + mark : QString();
    }
    g.wcnt = n;
    closeWindow();
    layOutFoundWords(g, isChineseCode(g.PrintLanguage));
    if (g.wordplacement == 0)
        sortLongestFirst(g, g.wcnt, {&g.clues});
    else if (g.wordplacement == 2)
        shuffleWordList(g);
    relayCrossword(g, window);
}

// Answers the kind whose print options window opens next.
PuzzleKind takeIntoPrintedCrossword(Globals& g, PuzzleKind kind, const QStringList& taken, bool wordsAndClues,
                                    Window& window, DocumentRoutines& documents,
                                    const std::function<void()>& closeWindow) {
    WaitCursor pointer;
    g.regen = 1;
    documents.newfw();
    startFoundWordsPuzzle(g, kind);
    const int n = static_cast<int>(taken.size());
    for (int r = 0; r < n; ++r) {
        g.words(r + 1) = taken.at(r);
        g.clues(r + 1) = wordsAndClues ? g.myDictionary->GetDefinition(taken.at(r)) : QString();
        g.clist(r + 1) = g.clues(r + 1);
    }
    g.wcnt = n;
    closeWindow();
    sortLongestFirst(g, g.wcnt, {&g.clues, &g.clist});
    relistWords(g);
    pointer.restore();
    showChangedPuzzle(g, window);
    Instruct(g);
    return kind;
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
    const int n = static_cast<int>(taken.size());
    for (int r = 0; r < n; ++r) {
        const QString& w = taken.at(r);
        g.fwords(r + 1) = w;
        if (wordGame)
            g.flist(r + 1) = w;
        switch (kind.secondSetClues) {
        case SecondSetClues::Empty:
            g.fclues(r + 1).clear();
            break;
        case SecondSetClues::Untouched:
            break;
        case SecondSetClues::Always:
            g.fclues(r + 1) = g.myDictionary->GetDefinition(w);
            break;
        case SecondSetClues::Chosen:
            g.fclues(r + 1) = wordsAndClues ? g.myDictionary->GetDefinition(w) : QString();
            break;
        }
    }
    g.fwcnt = n;
    if (wordGame)
        g.ftotalwords = n;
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
    g.regen = 1;
    QStringList usable;
    for (const QString& row : rows)
        if (isUsableFoundWord(row))
            usable << row;
    const int room = std::max(0, kMaxFoundWords - g.wcnt);
    const int k = std::min(room, static_cast<int>(usable.size()));
    const QString mark = languageMark(g);
    for (int i = 0; i < k; ++i) {
        const int p = g.wcnt + 1 + i;
        g.words(p) = usable.at(i);
        g.clues(p) = wordsAndClues ? g.myDictionary->GetDefinition(usable.at(i)) + mark : QString();
    }
    g.wcnt += k;
    g.MaxWords = 0;
    layOutFoundWords(g, true);
    sortLongestFirst(g, g.wcnt, {&g.clues});
    relayCrossword(g, window);
    window.recordEdit("kStepAddWords", EditStep::Layout);
    closeWindow();
}

} // namespace qv
