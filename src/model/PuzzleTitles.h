#pragma once

#include "model/PuzzleKind.h"

#include <QString>

#include <optional>

namespace qv {

class Globals;
class PuzzleDocument;
struct PrintJob;

// The title and instructions a puzzle kind starts with, as its record and the texts the user
// typed for it give them.
struct KindStartingTexts {
    PuzzleKind kind = PuzzleKind::None;
    QString title;
    std::optional<QString> instructions; // none: the instructions stay as they are
    bool keepsOwnCopies = false;         // the kind keeps copies of its own, saved with it
};
// Gives the puzzle its kind's starting title and instructions, which are from now on that
// kind's; a kind that keeps its own copies gets them too.
void giveKindStartingTexts(PuzzleDocument& doc, const KindStartingTexts& texts);

// The clue style and answer lengths a web page of the crossword shows: 1 the clues, 2 the
// anagrams, 3 the mystery clues.
struct WebClueChoice {
    int style = 1;
    bool answerLengths = false;
};
void chooseWebClues(PrintJob& job, const WebClueChoice& choice);

// The web page options window opens on the crossword's texts: the clues, and the page's own
// instructions (`pageInstructions`) in place of the puzzle's, which it returns so that leaving
// the window without OK gives them back. A puzzle without a title of its own takes
// `defaultTitle` unless its title was another kind's.
QString openWebPageTexts(Globals& g, const QString& pageInstructions, const QString& defaultTitle,
                         bool titleOfAnotherKind);

// What OK in the web page options window confirms: the crossword's title and instructions for
// the page, and its clues.
struct WebPageTexts {
    QString title;
    QString instructions;
    WebClueChoice clues;
};
// The web page options window closes: with OK the texts it confirms become the crossword's;
// without, the puzzle has back the instructions it had when the window opened.
void closeWebPageTexts(Globals& g, const std::optional<WebPageTexts>& confirmed, const QString& ownInstructions);

} // namespace qv
