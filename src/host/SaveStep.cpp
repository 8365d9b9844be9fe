#include "host/SaveStep.h"

#include "host/DocumentRoutines.h"
#include "model/ManualPlacement.h"
#include "host/Window.h"
#include "model/PuzzleDocument.h"
#include "model/SaveMarks.h"

namespace qv {

SaveStep runSaveStep(PuzzleDocument& g, Window& window, DocumentRoutines& documents, SaveGuard guard, SaveMoment moment) {
    // Whatever follows (a save, a new or opened document, the end of the program), a word
    // waiting for its click goes back where it came from first; a typed one joins the unused
    // list as a step of its own, so that nothing cancelled after it loses the word to an Undo.
    cancelManualPlacementAsStep(g, window);
    const bool due = g.gsavecrossword && (guard == SaveGuard::ChangesOnly || g.totalwords > 0);
    if (!due)
        return SaveStep::NoPrompt;
    const bool quitting = moment == SaveMoment::AtQuit;
    if (!quitting)
        noteForSaving(g, SaveEvent::SavePromptDue);
    const SaveAnswer answer = window.showSaveChanges(moment);
    if (!quitting)
        window.closeSaveChanges();
    switch (answer) {
    case SaveAnswer::DontSave:
        return SaveStep::DontSave;
    case SaveAnswer::Save:
        if (g.totalwords <= 0)
            return SaveStep::NothingToSave;
        return documents.SaveFW() ? SaveStep::Saved : SaveStep::Cancel;
    case SaveAnswer::Cancel:
        break;
    }
    return SaveStep::Cancel;
}

} // namespace qv
