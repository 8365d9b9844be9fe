#include "model/PrintEffects.h"

#include "model/FindAWordLayout.h"
#include "model/Globals.h"
#include "platform/TextLines.h"
#include "text/App.h"

#include <algorithm>

namespace qv {

namespace {

int gameListCount(const PuzzleDocument& doc) { return std::clamp(doc.ftotalwords, 0, WordTable<QString>::upper()); }

// The list is saved as the print leaves it: in the game's letter case.
void caseGameList(PuzzleDocument& doc) {
    for (int j = 1; j <= gameListCount(doc); ++j)
        doc.flist(j) = inGameLetterCase(doc.flist(j), doc.flettercase);
}

// The clue-less layout and its options window give the grid back the size kept here; a
// crossword or clue find-a-word print has always kept the grid's size in it.
void keepGridSize(PuzzleDocument& doc) {
    doc.oldxzone = doc.xzone;
    doc.oldyzone = doc.yzone;
}

// The code cracker made from the current crossword prints the crossword's grid and placed
// words as its second data set, which the clue-less options window, Save and the next
// clue-less print go on reading.
void copyCrosswordToSecondSet(PuzzleDocument& doc, const QString& blockMarker) {
    for (int c = 1; c <= CellArray<QString>::upper1(); ++c)
        for (int r = 1; r <= CellArray<QString>::upper2(); ++r)
            doc.fletter(c, r) = doc.letter(c, r) == blockMarker ? QString() : doc.letter(c, r);
    const int words = std::clamp(doc.ftotalwords, 0, WordTable<int>::upper());
    for (int k = 1; k <= words; ++k) {
        doc.flist(k) = doc.list(k);
        doc.flistd(k) = doc.listd(k);
        doc.flistx(k) = doc.listx(k);
        doc.flisty(k) = doc.listy(k);
    }
}

} // namespace

QString inGameLetterCase(const QString& word, int flettercase) {
    if (flettercase == 1)
        return word.toUpper();
    if (flettercase != 0)
        return word;
    return wordInLowerCase(word);
}

void prepareCrosswordPrint(Globals& gl) {
    keepGridSize(gl);
    // The numbering tables are shared with the grid window, the clue lists and the web page
    // export, and the code cracker numbers its own grid into them: a crossword print numbers
    // them afresh from the grid before its sheets read them.
    gl.cluenum();
}

void prepareNoPeekyPrint(Globals& gl) {
    prepareCrosswordPrint(gl);
    // The no-peeky sheet is printed in grid style 1, and the style stays for the options
    // windows, the preferences file and the prints that follow.
    gl.blackouts = 1;
}

void prepareClueFindAWordPrint(Globals& gl) { keepGridSize(gl); }

void prepareJumblePrint(Globals& gl) {
    // The options window, Save and the preferences read the word-list style a jumble print
    // leaves; the list is saved in the game's letter case; the options window's missing-clue
    // check reads the entries picked for the secret word.
    gl.wordlisttype = 5;
    caseListAndSecretWord(gl);
    Jumble(gl);
}

void prepareWordMatchPrint(Globals& gl, bool withAnswers) {
    caseGameList(gl);
    // The options window, Save and the preferences read the word-list style the print leaves:
    // the puzzle sheet has always left 2, its answer sheet 1.
    gl.wordlisttype = withAnswers ? 1 : 2;
}

void prepareDefinitionsPrint(Globals& gl) {
    caseGameList(gl);
    // As for the word match: the style the print leaves is read after it.
    gl.wordlisttype = 1;
}

bool prepareCodeCrackerGrid(Globals& gl, const QString& blockMarker, PrintedSheet first) {
    // A job whose body starts with the answer sheet draws no code of its own.
    if (first != PrintedSheet::Puzzle)
        return false;
    // The crossword's clue lists place themselves by this scale, which a code cracker print
    // has always left at 1 for the prints that follow.
    gl.scalecrossx = 1.0;
    gl.scalecrossy = 1.0;
    if (gl.currentclueless != 0)
        copyCrosswordToSecondSet(gl, blockMarker);
    // The sheets' hints read the numbers of the second data set's grid, which go into the
    // numbering tables the grid window and the web page export share until a crossword print
    // or export numbers the crossword again.
    gl.cluefnum();
    return true;
}

bool pickCodeWordsForPrint(Globals& gl, PrintedSheet first) {
    // As for the jumbles: the word-list style, the letter case of the list and the secret
    // word, and the picked entries are read after the print.
    gl.wordlisttype = 5;
    caseListAndSecretWord(gl);
    if (first != PrintedSheet::Puzzle)
        return false; // the answer sheet alone picks nothing
    Jumble(gl);
    return true;
}

void buildCircleRings(PuzzleDocument& doc, int positions, int rings) {
    doc.fxzone = positions;
    doc.fyzone = rings;
    fillletters(doc);
    for (int r = 1; r <= rings; ++r)
        doc.circlet(r).clear();
    const bool upper = doc.flettercase != 0;
    for (int r = 1; r <= rings; ++r) {
        for (int j = 1; j <= positions; ++j) {
            QString& placed = doc.fletter(j, r);
            if (!placed.isEmpty()) {
                placed = upper ? placed.toUpper() : placed.toLower();
                doc.circlet(r) += placed;
            } else {
                const QString& filler = doc.fill(j, r);
                doc.circlet(r) += upper ? filler.toUpper() : filler.toLower();
            }
        }
    }
}

void caseListAndSecretWord(PuzzleDocument& doc) {
    caseGameList(doc);
    doc.Jumbleword = inGameLetterCase(doc.Jumbleword, doc.flettercase);
}

int pickJumbleEntries(Globals& g, bool withClues) {
    const QString secret = g.Jumbleword;
    const int n = std::min(static_cast<int>(secret.size()), g.Jword.upper());
    for (int i = 1; i <= n; ++i) {
        g.Jword(i).clear();
        g.jpos(i) = 0;
    }
    const int last = std::clamp(g.ftotalwords, 0, g.flist.upper());
    int k = 0;
    for (int j = 1; j <= n; ++j) {
        const QChar c = secret.at(j - 1);
        // The scan starts at the entry count, which spreads the letters over the list; when
        // nothing from there on carries the letter, it goes round to the words before, since a
        // letter that some other word carries is no reason to refuse the secret word.
        const int start = k >= 1 && k <= last ? k : 1;
        for (int step = 0; step < last; ++step) {
            const int l = (start - 1 + step) % last + 1;
            const QString& word = g.flist(l);
            if (word.compare(secret, Qt::CaseInsensitive) == 0)
                continue;
            const int p = static_cast<int>(word.indexOf(c, 0, Qt::CaseInsensitive)) + 1;
            if (p <= 0)
                continue;
            bool blocked = false;
            for (int e = 1; e <= k && !blocked; ++e)
                blocked = g.jpos(e) == p && g.Jword(e).compare(word, Qt::CaseInsensitive) == 0;
            if (blocked)
                continue;
            ++k;
            g.Jword(k) = word;
            g.jpos(k) = p;
            if (withClues)
                g.jclues(k) = g.fclues(l).isEmpty() ? App::kNoClueAvailable2(g.PrintLanguage) : g.fclues(l);
            break;
        }
    }
    return k;
}

void Jumble(Globals& g) { pickJumbleEntries(g, true); }

} // namespace qv
