#include "wordlists/ui/WordListsAttach.h"

#include "text/App.h"
#include "text/Messages.h"
#include "host/CommandTable.h"
#include "host/Window.h"
#include "model/Globals.h"

namespace qv {

namespace {

// Runs a list routine as a command that was handled.
bool run(void (*routine)()) {
    routine();
    return true;
}

// A word/clue export with its separator (0 TAB, 1 colon); only words can be exported.
bool exportWordClue(int separator) {
    Globals& g = globals();
    if (g.totalwords > 0) {
        g.sseparator = separator;
        wordListEntry::ExportWordClueList();
    }
    return true;
}

bool enterClues() {
    if (globals().totalwords > 0)
        wordListEntry::showClueEntry();
    else
        MessageOk(App::kErrorAlert(), App::kClueToolMsg(), QString());
    return false;
}

} // namespace

void addWordListCommands(Window& window) {
    CommandTable& t = window.commands();
    auto words = [&window] { return window.noexportselected(); };
    t.add({"FileImportWordListFromClipboard", {}, [] { return run(wordListEntry::ClipboardImport); }, {}, {}});
    t.add({"ExportWordClueListTabSeparated", {}, [] { return exportWordClue(0); }, words, {}});
    t.add({"ExportWordClueListColonSeparated", {}, [] { return exportWordClue(1); }, words, {}});
    t.add({"ExportWordListOnly", {}, [] { return run(wordListEntry::ExportList); }, words, {}});
    t.add({"ExportFormattedClues", {},
           [] {
               if (globals().totalwords > 0)
                   wordListEntry::ExportFormattedClues();
               return true;
           },
           words, {}});
    t.add({"EditCopyClues", {}, [] { return run(wordListEntry::PrintClipboardClues); }, {}, {}});
    t.add({"OptionsEnterClues", "cluetool", enterClues, {}, {}});
}

} // namespace qv
