#include "host/DocumentEdits.h"

#include "model/DocumentState.h"
#include "model/PuzzleDocument.h"
#include "model/ManualPlacement.h"
#include "model/SaveMarks.h"
#include "text/App.h"

namespace qv {

namespace {
// The bare command while there is no step, else the command naming the step.
QString withStep(const QString& command, const QString& named, const QString& caption) {
    return caption.isEmpty() ? command : named.arg(App::entry(caption));
}
} // namespace

// A word waiting for its click is kept as gone back: no step holds it half added.
void DocumentEdits::start(bool saved) { history_.reset(captureSettled(doc_), saved); }

bool DocumentEdits::record(const char* caption, EditStep step) {
    const bool stepped = history_.record(QLatin1String(caption), captureSettled(doc_));
    // An edit that came to nothing (a window opened and left, a drag let go) leaves the
    // unsaved mark where the history stands, whatever the edit set on its way.
    markFromHistory();
    if (!stepped)
        return false;
    if (recorded)
        recorded(step);
    return true;
}

bool DocumentEdits::undo() {
    const DocumentState* state = history_.undo();
    restore(state);
    return state != nullptr;
}

bool DocumentEdits::redo() {
    const DocumentState* state = history_.redo();
    restore(state);
    return state != nullptr;
}

void DocumentEdits::restore(const DocumentState* state) {
    if (!state)
        return;
    state->restoreInto(doc_);
    markFromHistory();
}

QString DocumentEdits::undoText() const {
    return withStep(App::kEditUndo(), App::kEditUndoStep(), history_.undoCaption());
}

QString DocumentEdits::redoText() const {
    return withStep(App::kEditRedo(), App::kEditRedoStep(), history_.redoCaption());
}

void DocumentEdits::markSaved() {
    history_.markSaved();
    markFromHistory();
}

void DocumentEdits::markFromHistory() {
    noteForSaving(doc_, history_.unsaved() ? SaveEvent::AtUnsavedStep : SaveEvent::AtSavedStep);
}

} // namespace qv
