#include "render/PrintPreparation.h"

#include "model/Globals.h"
#include "render/findaword/CircleFindAWord.h"
#include "render/games/JumblePicker.h"
#include "render/games/WordForms.h"

#include <algorithm>

namespace qv {

namespace {

// The list is saved as the print leaves it: in the game's letter case.
void caseGameList(Globals& gl) {
    for (int j = 1; j <= std::clamp(gl.ftotalwords, 0, WordTable<QString>::upper()); ++j)
        gl.flist(j) = inGameLetterCase(gl.flist(j), gl.flettercase);
}

// The clue-less layout and its options window give the grid back the size kept here; a
// crossword or clue find-a-word print has always kept the grid's size in it.
void keepGridSize(Globals& gl) {
    gl.oldxzone = gl.xzone;
    gl.oldyzone = gl.yzone;
}

} // namespace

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

void prepareCircleFindAWordPrint(Globals&) {
    // Every circle print draws new filler letters into the puzzle's grid, which the window,
    // Save and the exports go on showing, and puts the placed letters into the sheet's case.
    Setcircle();
}

void prepareJumblePrint(Globals& gl) {
    // The options window, Save and the preferences read the word-list style a jumble print
    // leaves; the list is saved in the game's letter case; the options window's missing-clue
    // check reads the entries picked for the secret word.
    gl.wordlisttype = 5;
    caseListAndSecretWord();
    Jumble();
}

void prepareWordMatchPrint(Globals& gl) {
    caseGameList(gl);
    // The options window, Save and the preferences read the word-list style the print leaves:
    // the puzzle sheet has always left 2, its answer sheet 1.
    gl.wordlisttype = gl.printsolution ? 1 : 2;
}

void prepareDefinitionsPrint(Globals& gl) {
    caseGameList(gl);
    // As for the word match: the style the print leaves is read after it.
    gl.wordlisttype = 1;
}

} // namespace qv
