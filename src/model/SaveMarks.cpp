/*
 * Turns each document event into writes to the save flags, where a case assigns just the flags it
 * decides and the rest keep what earlier events left, so marks add up over a run of edits.
 */
#include "model/SaveMarks.h"

#include "model/PuzzleDocument.h"

namespace qv {

void noteForSaving(PuzzleDocument& doc, SaveEvent event) {
    switch (event) {
    case SaveEvent::Started:
        doc.srego = false;
        doc.sarego = false;
        doc.prego = true;
        return;
    case SaveEvent::WordsLaidOut:
        doc.srego = true;
        doc.sarego = true;
        return;
    // In relocateLastWord, removeold has already noted PuzzleEdited, so srego is true by now
    // although this case leaves it alone.
    case SaveEvent::LayoutRedone:
        doc.gsavecrossword = true;
        return;
    case SaveEvent::PuzzleEdited:
        doc.gsavecrossword = true;
        doc.srego = true;
        return;
    case SaveEvent::WordsReplaced:
    case SaveEvent::RecoveredFromCopy:
        doc.gsavecrossword = true;
        doc.srego = true;
        doc.sarego = true;
        return;
    case SaveEvent::ListEdited:
        doc.gsavecrossword = true;
        doc.srego = true;
        doc.saveaction = 2;
        return;
    case SaveEvent::WordsAdded:
        doc.gsavecrossword = true;
        doc.srego = true;
        doc.sarego = true;
        doc.saveaction = 2;
        return;
    case SaveEvent::SavePromptDue:
        doc.saveaction = 2;
        return;
    case SaveEvent::AtSavedStep:
    case SaveEvent::AtUnsavedStep:
        // AtSavedStep makes the comparison false, which clears both gsavecrossword and srego;
        // sarego keeps its value.
        doc.gsavecrossword = event == SaveEvent::AtUnsavedStep;
        doc.srego = doc.gsavecrossword;
        return;
    case SaveEvent::WordsFromList:
        doc.loadpuzzle = 0;
        return;
    case SaveEvent::WordsFromPuzzleFile:
        doc.loadpuzzle = 1;
        return;
    }
}

SaveMarks saveMarksOf(const PuzzleDocument& doc) { return SaveMarks{doc.gsavecrossword, doc.srego, doc.sarego}; }

// Covers just the three flags in SaveMarks: a saveaction of 2 or a loadpuzzle set since
// saveMarksOf stays.
void restoreSaveMarks(PuzzleDocument& doc, const SaveMarks& marks) {
    doc.gsavecrossword = marks.gsavecrossword;
    doc.srego = marks.srego;
    doc.sarego = marks.sarego;
}

} // namespace qv
