#include "dialogs/WordSource.h"

#include "text/App.h"
#include "model/Globals.h"
#include "kinds/PuzzleKinds.h"
#include "wordlists/WordLists.h"

#include <algorithm>

namespace qv {

QString wordSourcePrompt(PuzzleKind worksheet) {
    const PuzzleKindDescriptor* kind = findPuzzleKind(worksheet);
    if (!kind)
        return QString();
    if (kind->untranslatedSourcePrompt)
        return QString::fromLatin1(kind->untranslatedSourcePrompt);
    return kind->sourcePrompt ? kind->sourcePrompt(QString()) : QString();
}

bool wordListFileAllowed(PuzzleKind pickedKind) {
    const PuzzleKindDescriptor* kind = findPuzzleKind(pickedKind);
    return !kind || kind->wordListFile;
}

namespace {

// A count read as the last entry of a word table, kept inside the table.
int lastEntry(int count) { return std::clamp(count, 0, WordTable<QString>::upper()); }

// The placed words in placement order into the second data set: the same word in the list
// and the word list, the placed word's clue as its clue.
void copyPlacedWords(PuzzleDocument& doc) {
    for (int j = 1; j <= lastEntry(doc.totalwords); ++j) {
        doc.flist(j) = doc.list(j);
        doc.fwords(j) = doc.list(j);
        doc.fclues(j) = doc.clist(j);
    }
}

void copyWordList(PuzzleDocument& doc, bool withClues) {
    for (int j = 1; j <= lastEntry(doc.wcnt); ++j) {
        doc.fwords(j) = doc.words(j);
        if (withClues)
            doc.fclues(j) = doc.clues(j);
    }
}

void call(const std::function<void()>& f) {
    if (f)
        f();
}

} // namespace

UseCurrentOutcome useCurrentWords(Globals& g, const std::function<void()>& instruct) {
    g.loadpuzzle = 0;
    g.worksheet = g.Pworksheet;
    const PuzzleKindDescriptor* kind = findPuzzleKind(g.Pworksheet);
    switch (kind ? kind->useCurrent : UseCurrentStep::None) {
    case UseCurrentStep::NewCrossword:
        g.regen = 1;
        g.resetwordsWithinShape();
        g.relnum = g.totalwords;
        g.pick = g.totalwords;
        call(instruct);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::PlacedWords:
        if (g.totalwords <= 0)
            return UseCurrentOutcome::NoCurrentPuzzle;
        g.ftotalwords = g.totalwords;
        g.fwcnt = g.totalwords;
        copyPlacedWords(g);
        call(instruct);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::CluelessFromCrossword:
        g.currentclueless = 1;
        call(instruct);
        g.fwcnt = g.wcnt;
        g.ftotalwords = g.totalwords;
        copyWordList(g, false);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::WordList:
        g.fwcnt = g.wcnt;
        copyWordList(g, false);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::WordListWithClues:
        g.fwcnt = g.wcnt;
        g.ftotalwords = g.totalwords;
        copyWordList(g, true);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::PlacedWordsAfterTexts:
        call(instruct);
        g.ftotalwords = g.totalwords;
        g.fwcnt = g.totalwords;
        copyPlacedWords(g);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::FreshPlacedWords:
        call(instruct);
        g.ftotalwords = g.totalwords;
        // Nothing of an earlier, longer list may stay behind the new one.
        g.flist.setAll(QString());
        g.fwords.setAll(QString());
        g.fclues.setAll(QString());
        copyPlacedWords(g);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::None:
        break;
    }
    return UseCurrentOutcome::Nothing;
}

OpenListOutcome openWordListFor(Globals& g, Workspace& files, Window& host, DocumentRoutines& documents,
                                const std::function<void()>& instruct) {
    const PuzzleKindDescriptor* kind = findPuzzleKind(g.worksheet);
    // A dialog the user cancels (or a file refused) leaves everything as it was.
    const int loadpuzzle = g.loadpuzzle;
    const int currentclueless = g.currentclueless;
    auto nothingLoaded = [&] {
        g.loadpuzzle = loadpuzzle;
        g.currentclueless = currentclueless;
        return OpenListOutcome{};
    };
    g.loadpuzzle = 0;
    OpenListOutcome out;
    const OpenListStep step = kind ? kind->openList : OpenListStep::None;
    if (step == OpenListStep::None)
        return nothingLoaded();
    if (step == OpenListStep::NewCrossword) {
        // The reminder about the clues only follows a list that became the new crossword.
        if (!wordlists::Loadlist(g, files, host, documents))
            return nothingLoaded();
        out.notice = kind->openListNotice ? kind->openListNotice(QString()) : QString();
        return out;
    }
    if (step == OpenListStep::PrintedCrossword) {
        // The kind's sheets print the crossword itself, so the list opened for them becomes
        // it, as the dictionary's words do; the new crossword starts as a standard one. The
        // kind's own title and instructions belong to the load's step of the edit history,
        // so Undo and Redo keep them with the words.
        const PuzzleKind printed = g.worksheet;
        if (!wordlists::Loadlist(g, files, host, documents, [&] {
                g.worksheet = printed;
                call(instruct);
            }))
            return nothingLoaded();
        out.openOptions = true;
        return out;
    }
    // A clue-less crossword drawn from the current crossword no longer is.
    if (kind->useCurrent == UseCurrentStep::CluelessFromCrossword)
        g.currentclueless = 0;
    if (wordlists::LoadFlist(g, files, wordlists::FlistCancel::KeepAll).isEmpty())
        return nothingLoaded();
    if (!kind->openListKeepsTexts)
        call(instruct);
    host.recordEdit("kStepLoadList", EditStep::Change);
    if (kind->openListNotice)
        out.notice = kind->openListNotice(QString());
    out.openOptions = true;
    return out;
}

} // namespace qv
