#pragma once

#include "model/EditHistory.h"
#include "model/PuzzleObserver.h"

#include <QString>

#include <functional>

namespace qv {

class PuzzleDocument;

// The undo history of the document it is given: every edit of the puzzle is recorded here,
// once it is done, as one step that Edit > Undo takes back and Edit > Redo makes again, and
// the unsaved-changes mark follows whether the document stands where its file does.
class DocumentEdits {
public:
    explicit DocumentEdits(PuzzleDocument& document) : doc_(document) {}

    // Starts again from the document as it stands (New, Open, the program's start), with
    // nothing to undo or redo; `saved` when there is nothing in it to lose.
    void start(bool saved);

    // The one place every edit of the puzzle goes through: records the document as it now
    // stands as the step `caption` (a catalogue entry naming the edit, "kStepRegenerate").
    // An edit that changed nothing records nothing: false. Either way the unsaved mark then
    // follows where the document stands in the history. After a recorded step `recorded` is
    // told of it.
    bool record(const char* caption, EditStep step);

    // Puts the state before the last step, or after the next one, back into the document.
    // False when there is nothing to step to. The caller redraws the windows.
    bool undo();
    bool redo();

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    // The menu items' texts: "Undo Regenerate", "Redo Add Word", or the bare command.
    QString undoText() const;
    QString redoText() const;

    // The document's file now holds it as it stands (a save).
    void markSaved();
    // Whether the document differs from what its file holds.
    bool unsaved() const { return history_.unsaved(); }

    const EditHistory& history() const { return history_; }

    // Told of each recorded step, after the unsaved mark was set.
    std::function<void(EditStep)> recorded;

private:
    // The unsaved mark and the Save command follow where the user stands.
    void markFromHistory();
    void restore(const DocumentState* state);

    PuzzleDocument& doc_;
    EditHistory history_;
};

} // namespace qv
