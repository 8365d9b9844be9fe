#include "dialogs/WordSource.h"

#include "text/App.h"
#include "model/Globals.h"
#include "model/KindChoice.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"
#include "model/WordListEdits.h"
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

void call(const std::function<void()>& f) {
    if (f)
        f();
}

} // namespace

UseCurrentOutcome useCurrentWords(Globals& g, const std::function<void()>& instruct) {
    noteForSaving(g, SaveEvent::WordsFromList);
    makeKind(g, g.Pworksheet);
    const PuzzleKindDescriptor* kind = findPuzzleKind(g.Pworksheet);
    switch (kind ? kind->useCurrent : UseCurrentStep::None) {
    case UseCurrentStep::NewCrossword:
        relayOutWords(g);
        call(instruct);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::PlacedWords:
        if (g.totalwords <= 0)
            return UseCurrentOutcome::NoCurrentPuzzle;
        secondSetFromPlacedWords(g, FromPlacedWords::Counted);
        call(instruct);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::CluelessFromCrossword:
        g.currentclueless = 1;
        call(instruct);
        secondSetFromWordList(g, FromWordList::WordsCountingPlaced);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::WordList:
        secondSetFromWordList(g, FromWordList::WordsOnly);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::WordListWithClues:
        secondSetFromWordList(g, FromWordList::WordsAndClues);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::PlacedWordsAfterTexts:
        call(instruct);
        secondSetFromPlacedWords(g, FromPlacedWords::Counted);
        return UseCurrentOutcome::OpenOptions;
    case UseCurrentStep::FreshPlacedWords:
        call(instruct);
        secondSetFromPlacedWords(g, FromPlacedWords::Fresh);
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
        noteForSaving(g, loadpuzzle == 1 ? SaveEvent::WordsFromPuzzleFile : SaveEvent::WordsFromList);
        g.currentclueless = currentclueless;
        return OpenListOutcome{};
    };
    noteForSaving(g, SaveEvent::WordsFromList);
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
                makeKind(g, printed);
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
