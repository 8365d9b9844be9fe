/*
 * Passes the word lists' commands on to the program's parts, with a check of totalwords in front
 * of those that need words.
 */
#include "wordlists/ui/WordListsAttach.h"

#include "text/App.h"
#include "text/Messages.h"
#include "host/Parts.h"
#include "model/Globals.h"

namespace qv::wordListCommands {

bool clipboardImport(Parts& parts) {
    parts.ClipboardImport();
    return true;
}

// Only words can be exported.
bool exportWordClue(const PuzzleDocument& doc, Parts& parts, int separator) {
    if (doc.totalwords > 0)
        parts.ExportWordClueList(separator);
    // True with an empty list too: the command then ends quietly with nothing exported.
    return true;
}

bool exportList(Parts& parts) {
    parts.ExportList();
    return true;
}

bool exportFormattedClues(const PuzzleDocument& doc, Parts& parts) {
    if (doc.totalwords > 0)
        parts.ExportFormattedClues();
    return true;
}

bool copyClues(Parts& parts) {
    parts.PrintClipboardClues();
    return true;
}

bool enterClues(const PuzzleDocument& doc, Parts& parts) {
    // An empty list brings up a message in place of the clue window.
    if (doc.totalwords > 0)
        parts.showClueEntry();
    else
        MessageOk(App::kErrorAlert(), App::kClueToolMsg(), QString());
    return false;
}

} // namespace qv::wordListCommands
