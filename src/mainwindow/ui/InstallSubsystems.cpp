#include "mainwindow/ui/Subsystems.h"

#include "documents/ui/DocumentCommands.h"
#include "printoptions/ui/PrintCommands.h"
#include "report/Instruct.h"
#include "wordlists/ui/WordListsAttach.h"

namespace qv {

Subsystems& subsystems() {
    // Filled once, on first use, with the entry points of every part that has landed.
    static Subsystems s = [] {
        Subsystems filled;
        installSubsystems(filled);
        return filled;
    }();
    return s;
}

void installSubsystems(Subsystems& s) {
    // Each part of the program sets its entry points here as it lands, for example
    //     s.documents.SaveFW = [] { return saveCurrentPuzzle(); };
    s.addCommands.clear();
    installWordLists(s);
    installDocuments(s);
    s.report.Instruct = [] { Instruct(); };
    installPrintOptions(s);
}

} // namespace qv
