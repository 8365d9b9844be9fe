#include "dialogs/WordSource.h"

#include "text/App.h"
#include "model/Globals.h"
#include "wordlists/WordLists.h"

#include <algorithm>

namespace qv {

QString wordSourcePrompt(int worksheet) {
    switch (worksheet) {
    case 1: return App::kWorksheetMsg12();
    case 2: return App::kWorksheetMsg();
    case 3: return App::kWorksheetMsg1();
    case 4: return App::kWorksheetMsg2();
    case 5: return App::kWorksheetMsg3();
    case 6: return App::kWorksheetMsg4();
    case 7: return App::kWorksheetMsg5();
    case 8: return App::kWorksheetMsg6();
    case 9: return App::kWorksheetMsg7();
    case 10: return App::kWorksheetMsg8();
    case 11: return App::kWorksheetMsg9();
    case 12: return App::kWorksheetMsg10();
    case 13: return App::kWorksheetMsg11();
    case 15:
        return QStringLiteral("Create Word Scramble Puzzle - Use the Current wordlist, Open a New wordlist or create "
                              "a Dictionary wordlist for this Word Scramble Puzzle.");
    default: return QString();
    }
}

bool wordListFileAllowed(int pickedKind) {
    return pickedKind != 4 && pickedKind != 9 && pickedKind != 11 && pickedKind != 12;
}

namespace {

// A count read as the last entry of a word table, kept inside the table.
int lastEntry(int count) { return std::clamp(count, 0, WordTable<QString>::upper()); }

// The placed words in placement order into the second data set: the same word in the list
// and the word list, the placed word's clue as its clue.
void copyPlacedWords() {
    Globals& g = globals();
    for (int j = 1; j <= lastEntry(g.totalwords); ++j) {
        g.flist(j) = g.list(j);
        g.fwords(j) = g.list(j);
        g.fclues(j) = g.clist(j);
    }
}

void copyWordList(bool withClues) {
    Globals& g = globals();
    for (int j = 1; j <= lastEntry(g.wcnt); ++j) {
        g.fwords(j) = g.words(j);
        if (withClues)
            g.fclues(j) = g.clues(j);
    }
}

void call(const std::function<void()>& f) {
    if (f)
        f();
}

} // namespace

UseCurrentOutcome useCurrentWords(const std::function<void()>& instruct) {
    Globals& g = globals();
    g.loadpuzzle = 0;
    g.worksheet = g.Pworksheet;
    switch (g.Pworksheet) {
    case 1:
        g.regen = 1;
        g.resetwords2();
        g.relnum = g.totalwords;
        g.pick = g.totalwords;
        call(instruct);
        return UseCurrentOutcome::OpenOptions;
    case 2:
    case 4:
        if (g.totalwords <= 0)
            return UseCurrentOutcome::NoCurrentPuzzle;
        g.ftotalwords = g.totalwords;
        g.fwcnt = g.totalwords;
        copyPlacedWords();
        call(instruct);
        return UseCurrentOutcome::OpenOptions;
    case 3:
        g.currentclueless = 1;
        call(instruct);
        g.fwcnt = g.wcnt;
        g.ftotalwords = g.totalwords;
        copyWordList(false);
        return UseCurrentOutcome::OpenOptions;
    case 5:
    case 7:
        g.fwcnt = g.wcnt;
        copyWordList(false);
        return UseCurrentOutcome::OpenOptions;
    case 6:
        g.fwcnt = g.wcnt;
        g.ftotalwords = g.totalwords;
        copyWordList(true);
        return UseCurrentOutcome::OpenOptions;
    case 8:
    case 9:
    case 10:
    case 12:
        call(instruct);
        g.ftotalwords = g.totalwords;
        g.fwcnt = g.totalwords;
        copyPlacedWords();
        return UseCurrentOutcome::OpenOptions;
    case 11:
    case 13:
        call(instruct);
        g.ftotalwords = g.totalwords;
        // Nothing of an earlier, longer list may stay behind the new one.
        g.flist.setAll(QString());
        g.fwords.setAll(QString());
        g.fclues.setAll(QString());
        copyPlacedWords();
        return UseCurrentOutcome::OpenOptions;
    default:
        return UseCurrentOutcome::Nothing;
    }
}

OpenListOutcome openWordListFor(WordListHost& host, const std::function<void()>& instruct) {
    Globals& g = globals();
    const int kind = g.worksheet;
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
    switch (kind) {
    case 1:
        // The reminder about the clues only follows a list that became the new crossword.
        if (!wordlists::Loadlist(host))
            return nothingLoaded();
        out.notice = App::kErrorAlert19();
        return out;
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
    case 13:
    case 15:
        break;
    default:
        return nothingLoaded();
    }
    if (kind == 3)
        g.currentclueless = 0;
    if (wordlists::LoadFlist(host, wordlists::FlistCancel::KeepAll).isEmpty())
        return nothingLoaded();
    // The find-a-word kinds 5 and 6 keep the title and instructions the user has.
    if (kind != 5 && kind != 6)
        call(instruct);
    if (kind == 13)
        out.notice = App::kErrorAlert20();
    else if (kind == 15)
        out.notice = App::kErrorAlert21();
    out.openOptions = true;
    return out;
}

} // namespace qv
