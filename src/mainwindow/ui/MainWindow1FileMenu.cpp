// The File menu: its command rows and handlers, and the steps its tools share.
#include "mainwindow/ui/MainWindow1.h"

#include "app/App.h"
#include "app/Catalogue.h"
#include "app/Messages.h"
#include "mainwindow/SaveStep.h"
#include "mainwindow/ui/CommandHooks.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "app/ui/SaveprogressWnd.h"

namespace qv {

using namespace commandhooks;

namespace {
// Binds the File menu's command names to handlers and enabling conditions, and carries those
// handlers out on the shared Globals. Commands that replace the puzzle first pass through
// runSaveStep and continue only if goesOn accepts its result. The file work itself is done by
// functions reached through hooks(), so the handlers mostly check preconditions and set the flags
// those functions run with.
QString titleFor(const QString& file) { return QStringLiteral("Quorvane V6 - ") + file; }
} // namespace

void MainWindow1::addFileCommands() {
    CommandTable& t = commandTable_;
    t.add({"FileNew", "Newtool", [this] { return FileNew(); }, always(), canCreateDocument});
    t.add({"FileOpen", "opentool", [this] { return FileOpen(); }, always(), canOpenDocument});
    t.add({"AppkFileOpenV4Crosswords", {}, [this] { return AppkFileOpenV4Crosswords(); }, always(), canOpenOld});
    // The condition is a lambda, so srego is read whenever the table asks, not once when the row
    // is added.
    t.add({"FileSave", {}, [this] { return FileSave(); }, [] { return globals().srego; }, canSave});
    t.add({"FileSaveAs", {}, [this] { return FileSaveAs(); }, [] { return globals().sarego; }, canSaveAs});
    t.add({"FileSaveAsPlayerFile", {}, [this] { return FileSaveAsPlayerFile(); }, [] { return globals().sarego; },
           canSavePlayer});
    t.add({"FileImportWordClue", {}, [this] { return FileImportWordClue(); }, always(), canImportWordClue});
    t.add({"ImportWordClueListTabSeparated", {}, [this] { return ImportWordClueListTabSeparated(); }, always(),
           canImportWordClue});
    t.add({"ImportWordClueListColonSeparated", {}, [this] { return ImportWordClueListColonSeparated(); }, always(),
           canImportWordClue});
    // One condition serves the two rows below and reads nohtmlselected_ at each call; the static
    // graphic page uses always() instead.
    auto web = [this] { return nohtmlselected_; };
    t.add({"FileExportHTML", {}, [this] { return FileExportHTML(); }, web, canExportWeb});
    t.add({"ExportAsHTMLStaticWebPage", {}, [this] { return ExportAsHTMLStaticWebPage(); }, web, canExportWeb});
    t.add({"ExportAsHTMLStaticGraphicWebPage", {}, [this] { return ExportAsHTMLStaticGraphicWebPage(); }, always(),
           canExportWeb});
    // These two rows carry no handler, only a name and a condition.
    t.add({"FileExport", {}, {}, always(), {}});
    t.add({"FileExport2", {}, {}, always(), {}});
    t.add({"FileQuit", {}, [this] { return FileQuit(); }, always(), {}});
}

bool MainWindow1::FileNew() {
    // When the save step does not go on, the current puzzle stays as it is; the handler returns
    // true in both cases.
    if (goesOn(runSaveStep(*this, SaveGuard::ChangesAndWords)))
        newDocument();
    return true;
}

bool MainWindow1::FileOpen() {
    if (goesOn(runSaveStep(*this, SaveGuard::ChangesAndWords)))
        call(hooks().documents.LoadFW);
    return true;
}

bool MainWindow1::FileSave() {
    const Globals& g = globals();
    // Saving needs at least one placed word and gsavecrossword set; otherwise the command ends
    // without a notice.
    if (g.totalwords > 0 && g.gsavecrossword)
        saveWithNotice();
    return true;
}

bool MainWindow1::FileSaveAs() {
    Globals& g = globals();
    if (g.totalwords <= 0)
        return true;
    // The present file is noted in savevolfileold before SaveFWAs runs, since savevolfile may be
    // different afterwards.
    g.savevolfileold = g.savevolfile;
    if (hooks().documents.SaveFWAs)
        hooks().documents.SaveFWAs();
    return true;
}

bool MainWindow1::FileSaveAsPlayerFile() {
    Globals& g = globals();
    // Only xzone is tested: 18 goes straight on, 19 brings the question, and without words nothing
    // is asked.
    if (g.xzone > 18 && g.totalwords > 0) {
        const int answer =
            MessageSelect(QStringLiteral("Player File Message"),
                          QStringLiteral("If you are saving for a Mobile device dimensions of 18x18 or less view best."),
                          QString(), QStringLiteral("OK"), QString(), QStringLiteral("Cancel"));
        // Only answer 1 continues; any other leaves before a single global has been changed.
        if (answer != 1)
            return true;
    }
    // Checked ahead of the clearing below, so an unset hook cannot leave savevolfile empty.
    if (g.totalwords < 1 || !hooks().documents.SavePQV2)
        return true;
    // A player file is an export: the puzzle keeps its own file, name, title and unsaved
    // changes whatever the player file writer leaves behind.
    const QString savevolfile = g.savevolfile;
    const QString savevolfileold = g.savevolfileold;
    const QString currentfile = g.currentfile;
    const bool gsavecrossword = g.gsavecrossword;
    const bool srego = g.srego;
    const bool sarego = g.sarego;
    const QString title = windowTitle();
    g.savevolfile.clear(); // so that the writer always asks where the player file goes
    hooks().documents.SavePQV2();
    // Everything noted before the call is put back once SavePQV2 returns, so this relies on the
    // writer having finished by then. A new global that the writer changes needs its own copy and
    // restore here.
    g.savevolfile = savevolfile;
    g.savevolfileold = savevolfileold;
    g.currentfile = currentfile;
    g.gsavecrossword = gsavecrossword;
    g.srego = srego;
    g.sarego = sarego;
    setWindowTitle(title);
    return true;
}

bool MainWindow1::FileQuit() { return false; }

bool MainWindow1::FileImportWordClue() {
    // -1 keeps the separator already in sseparator; the tab command passes 0 and the colon command
    // 1.
    importWordClue(-1);
    return true;
}

bool MainWindow1::ImportWordClueListTabSeparated() {
    importWordClue(0);
    return true;
}

bool MainWindow1::ImportWordClueListColonSeparated() {
    importWordClue(1);
    return true;
}

bool MainWindow1::FileExportHTML() { return true; }

bool MainWindow1::ExportAsHTMLStaticWebPage() {
    Globals& g = globals();
    if (g.totalwords > 0) {
        // htmltype is set before the window is shown, so the window can find the choice: 0 here, 2
        // for the static graphic page.
        g.htmltype = 0;
        call(hooks().webExport.showPrintHTMLWnd);
    } else {
        MessageOkCancel(App::kHTMLExportErrorMsg(), App::kHTMLExportErrorMsg1(), QString());
    }
    return true;
}

bool MainWindow1::ExportAsHTMLStaticGraphicWebPage() {
    Globals& g = globals();
    if (g.totalwords > 0) {
        g.htmltype = 2;
        call(hooks().webExport.showPrintHTMLWnd);
    } else {
        MessageOkCancel(App::kHTMLExportErrorMsg(), App::kHTMLExportErrorMsg1(), QString());
    }
    return true;
}

bool MainWindow1::AppkFileOpenV4Crosswords() {
    // The import replaces the puzzle, so unsaved changes are offered to be saved first.
    if (goesOn(runSaveStep(*this, SaveGuard::ChangesAndWords)))
        call(hooks().documents.LoadQVOld);
    return true;
}

// ---------------------------------------------------------------------------------------
// Steps shared with the toolbar

void MainWindow1::newDocument() {
    Globals& g = globals();
    // newfw runs first, so the name and title set after it stand whatever it leaves behind. If
    // kUntitled gives "Untitled", the title becomes "Quorvane V6 - Untitled.qvxtext".
    newfw();
    g.currentfile = App::kUntitled() + QStringLiteral(".qvxtext");
    setWindowTitle(titleFor(g.currentfile));
}

void MainWindow1::saveWithNotice() {
    // The cancel flag is read and cleared after every save, even a failed one, so an old
    // cancellation cannot suppress the notice of a later successful save.
    const bool saved = SaveFW();
    // A cancelled save dialog shows no notice; the flag lives until this step reads it.
    const bool cancelled = std::exchange(savecancel, false);
    if (saved && !cancelled)
        showSaveNotice();
}

void MainWindow1::importWordClue(int separator) {
    Globals& g = globals();
    // The order matters: save step, then new document, then separator, then load. Stopping at the
    // save step leaves both the puzzle and sseparator untouched.
    const SaveStep step = runSaveStep(*this, SaveGuard::ChangesOnly);
    if (!goesOn(step))
        return;
    // "Save" with no placed word saves nothing and keeps the current puzzle for the import.
    if (step != SaveStep::NothingToSave)
        newDocument();
    // Set after newDocument so that resetting the puzzle cannot overwrite it; a negative value
    // means no choice was made.
    if (separator >= 0)
        g.sseparator = separator;
    call(hooks().wordLists.LoadWordClue);
}

} // namespace qv
