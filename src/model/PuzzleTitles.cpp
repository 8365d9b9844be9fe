/*
 * Writes titles, instructions and clue settings into the puzzle or a print job. The web page
 * window borrows the puzzle's own instructions field: openWebPageTexts puts the page's text there
 * and returns the previous one, which the caller must keep and hand to closeWebPageTexts.
 */
#include "model/PuzzleTitles.h"

#include "model/Globals.h"

namespace qv {

void giveKindStartingTexts(PuzzleDocument& doc, const KindStartingTexts& texts) {
    doc.Puzzletitle = texts.title;
    if (texts.instructions)
        doc.instructions = *texts.instructions;
    doc.instructionsKind = texts.kind;
    // Copied last, so the copies hold the new title and, when the kind brings no instructions, the
    // ones the puzzle already had.
    if (texts.keepsOwnCopies) {
        doc.saveinstructions = doc.instructions;
        doc.savepuzzletitle = doc.Puzzletitle;
    }
}

void chooseWebClues(PrintJob& job, const WebClueChoice& choice) {
    job.wordlisttype = choice.style;
    job.answerlength = choice.answerLengths;
}

QString openWebPageTexts(Globals& g, const QString& pageInstructions, const QString& defaultTitle,
                         bool titleOfAnotherKind) {
    QString own = g.instructions;
    g.wordlisttype = 1;
    g.instructions = pageInstructions;
    if (!titleOfAnotherKind && g.Puzzletitle.isEmpty())
        g.Puzzletitle = defaultTitle;
    return own;
}

void closeWebPageTexts(Globals& g, const std::optional<WebPageTexts>& confirmed, const QString& ownInstructions) {
    if (!confirmed) {
        // instructionsKind needs no restoring here, since opening the window leaves it alone.
        g.instructions = ownInstructions;
        return;
    }
    g.wordlisttype = confirmed->clues.style;
    g.Puzzletitle = confirmed->title;
    g.instructions = confirmed->instructions;
    // Both are the crossword's now: the window opens with them again.
    g.instructionsKind = PuzzleKind::StandardCrossword;
    g.answerlength = confirmed->clues.answerLengths;
}

} // namespace qv
