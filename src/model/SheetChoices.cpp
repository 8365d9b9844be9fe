/*
 * Writes print and export choices straight into the document, or into the print job for the
 * language, without checking the values. Most routines are plain assignments. The clue-less layout
 * is the exception: it borrows the crossword's grid size, so a call to it has to be followed by
 * restoreCrosswordGridSize once the sheet is done.
 */
#include "model/SheetChoices.h"

#include "model/PrintJob.h"
#include "model/PuzzleDocument.h"

namespace qv {

void retitle(PuzzleDocument& doc, const QString& title, const QString& instructions) {
    doc.Puzzletitle = title;
    doc.instructions = instructions;
}

void chooseSecretWord(PuzzleDocument& doc, int entry, SecretClue clue) {
    doc.Jumbleword = doc.flist(entry);
    if (clue == SecretClue::Taken)
        doc.JumbleClue = doc.fclues(entry);
}

void takeJumbleTexts(PuzzleDocument& doc, const QString& secretClue, const std::optional<QString>& caption) {
    doc.JumbleClue = secretClue;
    if (caption)
        doc.Caption = *caption;
}

void choosePrintLanguage(PrintJob& job, const std::optional<QString>& code) {
    job.PrintLanguage = code.value_or(QStringLiteral("Default"));
}

void takeUpCrosswordForPrint(PuzzleDocument& doc) {
    doc.worksheet = PuzzleKind::StandardCrossword;
    // Recording the kind in instructionsKind makes a second call skip this block, so a title
    // changed in between survives.
    if (doc.loadpuzzle != 0 && doc.instructionsKind != PuzzleKind::StandardCrossword) {
        doc.Puzzletitle = doc.savepuzzletitle;
        doc.instructions = doc.saveinstructions;
        doc.instructionsKind = PuzzleKind::StandardCrossword;
    }
}

void takeUpCrosswordForExport(PuzzleDocument& doc, const std::optional<QString>& title) {
    doc.worksheet = PuzzleKind::StandardCrossword;
    if (title)
        doc.Puzzletitle = *title;
}

void showWordsInCase(PuzzleDocument& doc, int letterCase, CaseOf of) {
    // Each test rules out the one choice that excludes its field, so SheetAndCrossword passes
    // both.
    if (of != CaseOf::Crossword)
        doc.flettercase = letterCase;
    if (of != CaseOf::Sheet)
        doc.lettercase = letterCase;
}

void chooseFindAWordGrid(PuzzleDocument& doc, int across, int down) {
    doc.fxzone = across;
    doc.fyzone = down;
}

void chooseDirections(PuzzleDocument& doc, int direction) { doc.direction = direction; }

void layOutCluelessSheet(PuzzleDocument& doc, bool fromCrossword) {
    // This has to come before xzone and yzone are overwritten: a 20 by 12 crossword would
    // otherwise be restored as 15 by 15.
    keepCrosswordGridSize(doc);
    if (fromCrossword) {
        doc.fxzone = doc.xzone;
        doc.fyzone = doc.yzone;
        return;
    }
    constexpr int kCluelessSide = 15;
    doc.xzone = doc.yzone = doc.fxzone = doc.fyzone = kCluelessSide;
    doc.SetCWords();
}

void keepCrosswordGridSize(PuzzleDocument& doc) {
    // There is one slot for the kept size, so a second call before the restore replaces it with
    // whatever size is current then.
    doc.oldxzone = doc.xzone;
    doc.oldyzone = doc.yzone;
}

void restoreCrosswordGridSize(PuzzleDocument& doc) {
    doc.xzone = doc.oldxzone;
    doc.yzone = doc.oldyzone;
}

} // namespace qv
