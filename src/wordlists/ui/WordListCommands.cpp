#include "wordlists/ui/WordListsAttach.h"

#include "text/App.h"
#include "text/Messages.h"
#include "host/CommandTable.h"
#include "host/Window.h"
#include "host/ui/Subsystems.h"
#include "model/Globals.h"

namespace qv {

namespace {

// The commands run the word lists' entry points, so whatever fills them is what they reach.
Subsystems::WordLists& entry() { return subsystems().wordLists; }

bool run(const std::function<void()>& f) {
    if (f)
        f();
    return true;
}

// A word/clue export with its separator (0 TAB, 1 colon); only words can be exported.
bool exportWordClue(int separator) {
    Globals& g = globals();
    if (g.totalwords > 0) {
        g.sseparator = separator;
        run(entry().ExportWordClueList);
    }
    return true;
}

bool enterClues() {
    if (globals().totalwords > 0)
        run(entry().showClueEntry);
    else
        MessageOk(App::kErrorAlert(), App::kClueToolMsg(), QString());
    return false;
}

} // namespace

void addWordListCommands(Window& window) {
    CommandTable& t = window.commands();
    auto words = [&window] { return window.noexportselected(); };
    t.add({"FileImportWordListFromClipboard", {}, [] { return run(entry().ClipboardImport); }, {}, {}});
    t.add({"ExportWordClueListTabSeparated", {}, [] { return exportWordClue(0); }, words, {}});
    t.add({"ExportWordClueListColonSeparated", {}, [] { return exportWordClue(1); }, words, {}});
    t.add({"ExportWordListOnly", {}, [] { return run(entry().ExportList); }, words, {}});
    t.add({"ExportFormattedClues", {},
           [] {
               if (globals().totalwords > 0)
                   run(entry().ExportFormattedClues);
               return true;
           },
           words, {}});
    t.add({"EditCopyClues", {}, [] { return run(entry().PrintClipboardClues); }, {}, {}});
    t.add({"OptionsEnterClues", "cluetool", enterClues, {}, {}});
}

} // namespace qv
