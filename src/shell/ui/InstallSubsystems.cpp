#include "host/ui/PartCommands.h"

#include "documents/ui/DocumentCommands.h"
#include "printoptions/ui/PrintCommands.h"
#include "webexport/ui/WebExportInstall.h"
#include "wordlists/ui/WordListsAttach.h"

namespace qv {

PartCommands& partCommands() {
    // Filled once, on first use, with the commands every part of the program brings.
    static PartCommands commands = [] {
        PartCommands filled;
        installParts(filled);
        return filled;
    }();
    return commands;
}

void installParts(PartCommands& commands) {
    // Every part of the program with commands of its own adds them here; the main window
    // and its commands call the other parts' entry points directly.
    commands.clear();
    installWordLists(commands);
    installDocuments(commands);
    installPrintOptions(commands);
    installWebExport(commands);
}

} // namespace qv
