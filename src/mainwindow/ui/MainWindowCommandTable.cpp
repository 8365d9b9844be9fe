// The main window's command table: one row per command, in menu order, then the commands only
// the toolbar offers and those run by name alone. Each row holds the menu item (caption,
// shortcut, menu and place), the toolbar item (slot and look), the handler and the enabling
// rule; the menu bar and the toolbar are built from it and their items run the row's handler.
// The Extra Puzzles menu's kind items come from the kinds' records, so a new kind needs no row
// here.
#include "mainwindow/ui/MainWindow.h"

#include "dialogs/ui/PuzzleKindWindows.h"
#include "documents/OpenPuzzle.h"
#include "documents/ui/DocumentCommands.h"
#include "host/Parts.h"
#include "kinds/PuzzleKinds.h"
#include "mainwindow/ui/BestLayoutRun.h"
#include "model/Globals.h"
#include "printoptions/ui/PrintCommands.h"
#include "printoptions/ui/SheetCommands.h"
#include "webexport/WebExport.h"
#include "webexport/ui/WebExportCommands.h"
#include "webexport/ui/WebExportInstall.h"
#include "wordlists/ui/WordListsAttach.h"

namespace qv {

namespace {

using K = qv::PuzzleKind;
using Rule = std::function<bool()>;

// Title rows head a menu or submenu and Item rows are entries within one. In the table each title
// stands before the rows that name it in their menu path: File comes first, then FileExportHTML,
// then the rows under File/FileExportHTML.
constexpr MenuKind Title = MenuKind::Menu;
constexpr MenuKind Item = MenuKind::Item;

// The editing items are enabled by the focused text field alone.
Rule never() {
    // The enabled column holds a function, so even a fixed answer has to be wrapped in one.
    return [] { return false; };
}

// Fills the toolbar columns of a row that has a button. The tool name need not be the row's name:
// the FileNew row carries the button Newtool, so a search by tool name and a search by command
// name use different keys for the same row.
ToolColumns button(const char* name, int slot, const char* caption, const char* tip, const char* icon) {
    ToolColumns t;
    t.name = name;
    // The slot gives the place on the bar, whatever the row's place in the table. The savetool row
    // comes after all the menus, yet its slot 3 puts it between opentool at 2 and printtool at 4.
    // A button that moves on the bar therefore needs a new slot, not a new row position.
    t.slot = slot;
    t.kind = ToolKind::Button;
    t.caption = caption;
    // The tip may be null: the Preferences button passes nullptr and so has no tip key of its own.
    t.tip = tip;
    t.icon = icon;
    return t;
}

// Sets just the name, slot and kind, so the caption, tip and icon keep their defaults. The kind
// can be overridden for the flexible gap at slot 23; the other calls take the plain one.
ToolColumns gap(const char* name, int slot, ToolKind kind = ToolKind::Gap) {
    ToolColumns t;
    t.name = name;
    t.slot = slot;
    t.kind = kind;
    return t;
}

// A separator has a name and a menu path like any other row, but no caption, handler or rule. It
// is placed by its position in the table, so it must stand between the rows it parts.
CommandRow separator(const char* name, const char* menu, bool autoEnabled = false) {
    CommandRow r;
    r.name = QLatin1String(name);
    r.kind = MenuKind::Separator;
    // Takes the same path strings as the item rows, so a separator can stand in a submenu too:
    // ExportOpenFormatsSeparator goes into File/FileExport2.
    r.menu = menu;
    // False unless the caller asks for it. The separators that come from the kinds' records pass
    // true, as do a few of the fixed ones.
    r.autoEnabled = autoEnabled;
    return r;
}

// A toolbar gap: a row of its own, with no command.
CommandRow toolGap(const char* name, int slot, ToolKind kind = ToolKind::Gap) {
    // Only the name and the tool columns are filled in. With no menu path the row has no place in
    // any menu, and with no handler there is nothing for it to run.
    CommandRow r;
    r.name = QLatin1String(name);
    // The same name goes into the row and its tool columns, so a gap is found under one name
    // either way.
    r.tool = gap(name, slot, kind);
    return r;
}

} // namespace

// Builds the table in three steps: the fixed rows down to the Extra Puzzles title, one row for
// each kind that has a menu item, then everything after the kinds. The steps must keep this order
// because the row order is the menu order. The handlers and most of the rules hold a pointer to
// this window, so the rows must not be used after it is gone.
std::vector<CommandRow> MainWindow::commandRows() {
    // The closures that capture this by reference are bound to the member parts_ itself, not to
    // the local name, so they stay valid after this method has returned.
    Parts& parts = parts_;
    // The rules named here are shared by several rows. They read the window when they are asked,
    // so a change to wordsToExport_ after the table is built still counts. A plain bool copied at
    // this point would freeze the answer for good.
    auto words = [this] { return wordsToExport_; };
    // Shared by print, print preview, the three sheet exports and the sheet copy, so all of these
    // become available under one and the same condition.
    auto printable = [this] { return printCommands::canPrint(state_); };
    // Save As and the player file share this rule, while plain Save asks canSave instead. The two
    // conditions can therefore differ, and changing one does not change the other.
    auto savableAs = [this] { return documentCommands::canSaveAs(state_); };
    // Guards the web export submenu's title as well as its five items, so the title and the
    // entries under it follow the same flag.
    auto webPage = [this] { return puzzleToExport_; };
    // A function that makes handlers. It is called while the table is being built, once for each
    // page kind, and only hands back a closure; the export itself starts when that closure is run.
    // Writing webExport(kStaticWebPage) in a row therefore exports nothing yet.
    auto webExport = [this, &parts](int htmltype) {
        // The page kind is captured by value because the outer call's parameter is gone by the
        // time the item is chosen. The result of startWebExport becomes the handler's own result.
        return [this, &parts, htmltype] { return startWebExport(state_, parts, htmltype, this); };
    };
    // Makes the readiness rule for one page kind. It is kept apart from the enabling rule: webPage
    // asks whether there is a puzzle to export, the same for all five items, while this asks
    // whether that one kind of page is available. An item can thus be enabled and still not be
    // ready.
    auto webReady = [](int htmltype) {
        // Needs nothing from the window, so only the page kind is kept. The availability is looked
        // up again at each call and not remembered here.
        return [htmltype] { return webPageKindAvailable(htmltype); };
    };
    // Each kind's item picks its kind for the chooser.
    auto kind = [this](K k) {
        // Each closure keeps its own kind, so all the kind items can share one handler and differ
        // only in the value they pass to it.
        return [this, k] { return PuzzleKind(k); };
    };
    // The counterpart of webReady for puzzle kinds. It must be given the same kind as the row's
    // handler, or the item would test one kind and open another; the loop below passes d.kind to
    // both.
    auto kindReady = [](K k) {
        return [k] { return kindAvailable(k); };
    };
    // One search at a time; like the regenerate orders, an empty list leaves it nothing to do. Undo
    // and Redo wait for it too: the search takes its layout when it ends.
    auto canSearch = [this] { return !bestLayoutRun_->running(); };
    // Makes the handler for one manual. The closure keeps the bare pointer and not a copy of the
    // text, so the argument must live as long as the table. The calls below pass string literals,
    // which last for the whole run of the program.
    auto manual = [this](const char* file) {
        // The file name is wrapped for Qt only when the item is chosen. QLatin1String does not
        // copy the characters either, and it reads them as Latin-1, so a file name given here must
        // keep to that character set.
        return [this, file] { return HelpManual(QLatin1String(file)); };
    };
    // Menu paths are made of row names joined by slashes, from the top title down. This one means
    // the title row FileExportHTML inside File. A title that is renamed needs the same change in
    // its path here, or its entries would name a menu that has no row.
    const char* exportHtml = "File/FileExportHTML";
    const char* exportWords = "File/FileExport";
    const char* exportMore = "File/FileExport2";
    // The title row EditRegenerate names Edit as its menu, and its entries use this longer path.
    // The two constants below go one level deeper, so their entries sit in the third level of the
    // Edit menu.
    const char* regenerate = "Edit/EditRegenerate";
    const char* alphabetical = "Edit/EditRegenerate/RegeneratePuzzleAlphabeticalOrder";
    const char* wordLength = "Edit/EditRegenerate/RegeneratePuzzleWordLengthOrder";
    // Paths use the row's name, not its caption: the Help title is named HelpMenu although its
    // caption key is kHelp.
    const char* manuals = "HelpMenu/HelpCrossword";

    // The designated initialisers must follow the order in which CommandRow declares its fields,
    // so a new column has to be written in its declared place in each row that uses it. Columns
    // left out keep their defaults. The list stops right after the Puzzles title so that the kind
    // rows can be appended directly beneath it.
    std::vector<CommandRow> rows = {
        // ---- File
        {.name = "File", .caption = "kFile", .kind = Title},
        {.name = "FileNew", .caption = "kFileNew", .shortcut = "Cmd+N", .kind = Item, .menu = "File",
         .tool = button("Newtool", 1, "kFileNew", "kFileNew", "Newicon"),
         .run = [this] { return documentCommands::fileNew(state_, files_, *this, *this); }},
        {.name = "FileOpen", .caption = "kFileOpen", .shortcut = "Cmd+O", .kind = Item, .menu = "File",
         .tool = button("opentool", 2, "kFileOpenTool", "kFileOpen", "OpenIcon"),
         .run = [this] { return documentCommands::fileOpen(state_, *this, *this, parts_); }},
        {.name = "AppkFileOpenV4Crosswords", .caption = "kMenuOpenOldCrosswords", .kind = Item, .menu = "File",
         .autoEnabled = true, .visible = false, .run = [this] { return documentCommands::fileOpenOld(state_, *this, *this, parts_); }},
        {.name = "FileSave", .caption = "kFileSave", .shortcut = "Cmd+S", .kind = Item, .menu = "File",
         .run = [this] { return documentCommands::fileSave(state_, *this, *this); },
         .enabled = [this] { return documentCommands::canSave(state_); }},
        {.name = "FileSaveAs", .caption = "kFileSaveAs", .shortcut = "Cmd+Shift+S", .kind = Item, .menu = "File",
         .run = [this] { return documentCommands::fileSaveAs(state_, files_, parts_); },
         .enabled = savableAs},
        {.name = "FileSaveAsPlayerFile", .caption = "kFileSaveAsPlayer", .kind = Item, .menu = "File",
         .autoEnabled = true, .run = [this] { return documentCommands::fileSaveAsPlayerFile(state_, files_, *this, parts_); },
         .enabled = savableAs},
        separator("UntitledMenu17", "File"),
        {.name = "FileImportWordClue", .caption = "kFileImportWCList", .shortcut = "Cmd+I", .kind = Item,
         .menu = "File", .run = [this] { return FileImportWordClue(); }},
        {.name = "FileImportWordListFromClipboard", .caption = "kFileImportListClipboard", .shortcut = "Cmd+Shift+I",
         .kind = Item, .menu = "File", .autoEnabled = true,
         .run = [this] { return wordListCommands::clipboardImport(parts_); }},
        separator("UntitledMenu16", "File"),
        {.name = "FileExportHTML", .caption = "kFileExporthtml", .kind = Title, .menu = "File",
         .run = [this] { return FileExportHTML(); }, .enabled = webPage},
        {.name = "ExportAsHTMLStaticWebPage", .caption = "kFileStaticWebPage", .kind = Item, .menu = exportHtml,
         .run = webExport(kStaticWebPage), .enabled = webPage, .ready = webReady(kStaticWebPage)},
        {.name = "ExportAsHTMLPlayableWebPageSet", .caption = "kPlayableWebPageSet", .kind = Item, .menu = exportHtml,
         .run = webExport(kPlayableWebPageSet), .enabled = webPage, .ready = webReady(kPlayableWebPageSet)},
        {.name = "ExportAsHTMLStaticGraphicWebPage", .caption = "kInteractiveWebPage", .kind = Item, .menu = exportHtml,
         .run = webExport(kInteractiveWebPage), .enabled = webPage, .ready = webReady(kInteractiveWebPage)},
        {.name = "ExportAsHTMLPlayableWebPage", .caption = "kPlayableWebPage", .kind = Item, .menu = exportHtml,
         .run = webExport(kPlayableWebPage), .enabled = webPage, .ready = webReady(kPlayableWebPage)},
        {.name = "ExportAsHTMLPlayableWebPageTemplate", .caption = "kPlayableWebPageTemplate", .kind = Item,
         .menu = exportHtml, .run = webExport(kPlayableWebPageTemplate), .enabled = webPage,
         .ready = webReady(kPlayableWebPageTemplate)},
        {.name = "FileExport", .caption = "kFileExportWordClueList", .kind = Title, .menu = "File"},
        {.name = "ExportWordClueListTabSeparated", .caption = "kFileExportTabSeparated", .kind = Item,
         .menu = exportWords, .autoEnabled = true,
         .run = [this] { return wordListCommands::exportWordClue(state_, parts_, 0); }, .enabled = words},
        {.name = "ExportWordClueListColonSeparated", .caption = "kFileExportColonSeparated", .kind = Item,
         .menu = exportWords, .autoEnabled = true,
         .run = [this] { return wordListCommands::exportWordClue(state_, parts_, 1); }, .enabled = words},
        {.name = "FileExport2", .caption = "kFileExport", .kind = Title, .menu = "File", .autoEnabled = true},
        {.name = "ExportWordListOnly", .caption = "kFileExportWordListOnly", .kind = Item, .menu = exportMore,
         .autoEnabled = true, .run = [this] { return wordListCommands::exportList(parts_); }, .enabled = words},
        {.name = "ExportFormattedClues", .caption = "kFileExportFormatClues", .kind = Item, .menu = exportMore,
         .autoEnabled = true, .run = [this] { return wordListCommands::exportFormattedClues(state_, parts_); },
         .enabled = words},
        separator("ExportOpenFormatsSeparator", exportMore),
        {.name = "ExportIpuzCrossword", .caption = "kFileExportIpuzCrossword", .kind = Item, .menu = exportMore,
         .run = [this] { return documentCommands::exportIpuzCrossword(state_); },
         .enabled = [this] { return crosswordExportOffered(state_); }},
        {.name = "ExportAcrossLite", .caption = "kFileExportPuz", .kind = Item, .menu = exportMore,
         .run = [this] { return documentCommands::exportAcrossLite(state_); },
         .enabled = [this] { return crosswordExportOffered(state_); }},
        {.name = "ExportIpuzWordSearch", .caption = "kFileExportIpuzWordSearch", .kind = Item, .menu = exportMore,
         .run = [this] { return documentCommands::exportIpuzWordSearch(state_); },
         .enabled = [this] { return wordSearchExportOffered(state_); }},
        separator("ExportSheetsSeparator", exportMore),
        {.name = "ExportSheetPng", .caption = "kFileExportSheetPng", .kind = Item, .menu = exportMore,
         .run = [this] { return sheetCommands::exportSheet(state_, this, SheetFormat::Png); },
         .enabled = printable},
        {.name = "ExportSheetSvg", .caption = "kFileExportSheetSvg", .kind = Item, .menu = exportMore,
         .run = [this] { return sheetCommands::exportSheet(state_, this, SheetFormat::Svg); },
         .enabled = printable},
        {.name = "ExportSheetPdf", .caption = "kFileExportSheetPdf", .kind = Item, .menu = exportMore,
         .run = [this] { return sheetCommands::exportSheet(state_, this, SheetFormat::Pdf); },
         .enabled = printable},
        separator("UntitledMenu18", "File"),
        {.name = "FilePrint", .caption = "kFilePrint", .shortcut = "Cmd+P", .kind = Item, .menu = "File",
         .tool = button("printtool", 4, "kFilePrintTool", "kFilePrint", "Printicon"),
         .run = [this] { return printCommands::printPuzzle(state_, this, parts_); }, .enabled = printable},
        {.name = "FilePrintPreview", .caption = "kFilePrintPreview", .shortcut = "Cmd+Shift+P", .kind = Item,
         .menu = "File", .tool = button("previewtool", 4, "kFilePrintPreviewTool", "kFilePrintPreview", "PreviewIcon"),
         .run = [this] { return printCommands::printPreview(state_, this, parts_); }, .enabled = printable},
        separator("UntitledMenu15", "File"),
        {.name = "FileQuit", .caption = "kFileQuit", .shortcut = "Cmd+Q", .kind = MenuKind::Quit, .menu = "File",
         .autoEnabled = true, .run = [this] { return FileQuit(); }},

        // ---- Edit
        {.name = "Edit", .caption = "kEdit", .kind = Title},
        // The captions name the step they take back or make again.
        {.name = "EditUndo", .caption = "kEditUndo", .standardKey = QKeySequence::Undo, .kind = Item, .menu = "Edit",
         .run = [this] { return EditUndo(); }, .enabled = [this, canSearch] { return edits_.canUndo() && canSearch(); },
         .text = [this] { return edits_.undoText(); }},
        {.name = "EditRedo", .caption = "kEditRedo", .standardKey = QKeySequence::Redo, .kind = Item, .menu = "Edit",
         .run = [this] { return EditRedo(); }, .enabled = [this, canSearch] { return edits_.canRedo() && canSearch(); },
         .text = [this] { return edits_.redoText(); }},
        separator("UndoSeparator", "Edit"),
        {.name = "EditCut", .caption = "kEditCut", .shortcut = "Cmd+X", .kind = Item, .menu = "Edit",
         .enabled = never()},
        {.name = "EditCopy", .caption = "kEditCopy", .shortcut = "Cmd+C", .kind = Item, .menu = "Edit",
         .enabled = never()},
        {.name = "EditPaste", .caption = "kEditPaste", .shortcut = "Cmd+V", .kind = Item, .menu = "Edit",
         .enabled = never()},
        {.name = "EditSelectAll", .caption = "kEditSelectAll", .shortcut = "Cmd+A", .kind = Item, .menu = "Edit",
         .run = [this] { return EditSelectAll(); }, .enabled = never()},
        separator("UntitledMenu14", "Edit"),
        {.name = "EditCopyCrossword", .caption = "kEditCopyCrossword", .shortcut = "Cmd+Shift+C", .kind = Item,
         .menu = "Edit", .autoEnabled = true,
         .run = [this] { return printCommands::copyPicture(state_, this, parts_, 0); }},
        {.name = "EditCopySolution", .caption = "kEditCopySolution", .shortcut = "Cmd+Shift+V", .kind = Item,
         .menu = "Edit", .run = [this] { return printCommands::copyPicture(state_, this, parts_, 1); }},
        {.name = "EditCopyClues", .caption = "kEditCopyClues", .shortcut = "Cmd+Shift+T", .kind = Item, .menu = "Edit",
         .autoEnabled = true, .run = [this] { return wordListCommands::copyClues(parts_); }},
        {.name = "EditCopySheet", .caption = "kEditCopySheet", .kind = Item, .menu = "Edit",
         .run = [this] { return sheetCommands::copySheet(state_); }, .enabled = printable},
        separator("UntitledMenu13", "Edit"),
        {.name = "EditSize", .caption = "kEditPuzzleSize", .shortcut = "Cmd+Shift+G", .kind = Item, .menu = "Edit",
         .run = [this] { return EditSize(); }},
        separator("UntitledMenu12", "Edit"),
        {.name = "EditRegenerate", .caption = "kEditRegeneratePuzzle", .kind = Title, .menu = "Edit"},
        {.name = "RegeneratePuzzleRandomOrder", .caption = "kEditRegenRandomOrder", .shortcut = "Cmd+Shift+R",
         .kind = Item, .menu = regenerate, .autoEnabled = true, .run = [this] { return RegeneratePuzzleRandomOrder(); }},
        {.name = "RegeneratePuzzleAlphabeticalOrder", .caption = "kEditRegenAlphaOrder", .kind = Title,
         .menu = regenerate, .autoEnabled = true, .run = [this] { return RegeneratePuzzleAlphabeticalOrder(); }},
        {.name = "AlphabeticalOrderAZ", .caption = "kEditRegenAlphaOrderAZ", .shortcut = "Cmd+Shift+A", .kind = Item,
         .menu = alphabetical, .autoEnabled = true, .run = [this] { return AlphabeticalOrderAZ(); }},
        {.name = "AlphabeticalOrderZA", .caption = "kEditRegenAlphaOrderZA", .shortcut = "Cmd+Shift+D", .kind = Item,
         .menu = alphabetical, .autoEnabled = true, .run = [this] { return AlphabeticalOrderZA(); }},
        {.name = "RegeneratePuzzleWordLengthOrder", .caption = "kEditRegenWordLenOrder", .kind = Title,
         .menu = regenerate, .autoEnabled = true},
        {.name = "WordLengthOrderBS", .caption = "kEditRegenWordLen90", .shortcut = "Cmd+Shift+B", .kind = Item,
         .menu = wordLength, .autoEnabled = true, .run = [this] { return WordLengthOrderBS(); }},
        {.name = "WordLengthOrderSB", .caption = "kEditRegenWordLen09", .shortcut = "Cmd+Shift+L", .kind = Item,
         .menu = wordLength, .autoEnabled = true, .run = [this] { return WordLengthOrderSB(); }},
        separator("UntitledMenu11", "Edit"),
        {.name = "EditRemoveWord", .caption = "kEditRemoveWord", .shortcut = "Cmd+L", .kind = Item, .menu = "Edit",
         .tool = button("removewtool", 18, "kEditRemoveWordToolbar", "kEditRemoveWord", "Removeicon"),
         .run = [this] { return EditRemoveWord(); }},
        {.name = "EditRelocateWord", .caption = "kEditRelocateWord", .shortcut = "Cmd+D", .kind = Item, .menu = "Edit",
         .run = [this] { return EditRelocateWord(); }},
        separator("UntitledMenu10", "Edit"),
        {.name = "EditManualMode", .caption = "kEditManualMode", .shortcut = "Cmd+M", .kind = Item, .menu = "Edit",
         .tool = button("manualtool", 19, "kEditManualModeToolbar", "kEditManualMode", "Manualicon"),
         .run = [this] { return EditManualMode(); }},
        separator("UntitledMenu9", "Edit"),
        {.name = "Preferences", .caption = "kEditPreferences", .shortcut = "Cmd+,", .kind = MenuKind::Preferences,
         .menu = "Edit", .tool = button("PrefsTool", 24, "kEditPreferencesTool", nullptr, "settings32"),
         .run = [this] { return Preferences(); }},

        // ---- Options
        {.name = "Options", .caption = "kOptions", .kind = Title},
        {.name = "OptionsAutoCreate", .caption = "kOptionsAutoCreate", .shortcut = "Cmd+U", .kind = Item,
         .menu = "Options", .run = [this] { return OptionsAutoCreate(); }},
        separator("UntitledMenu8", "Options"),
        {.name = "OptionsCreateWordlist", .caption = "kOptionsCreateWordlist", .shortcut = "Cmd+B", .kind = Item,
         .menu = "Options", .run = [this] { return OptionsCreateWordlist(); }},
        {.name = "OptionsEditWordlist", .caption = "kOptionsEditWordlist", .shortcut = "Cmd+E", .kind = Item,
         .menu = "Options", .run = [this] { return OptionsEditWordlist(); }},
        {.name = "OptionsClearUnusedlist", .caption = "kOptionsClearUnusedlist", .kind = Item, .menu = "Options",
         .autoEnabled = true, .run = [this] { return OptionsClearUnusedlist(); }},
        separator("UntitledMenu7", "Options"),
        {.name = "OptionsAddGraphics", .caption = "kOptionsAddGraphic", .shortcut = "Cmd+G", .kind = Item,
         .menu = "Options", .tool = button("graphictool", 12, "kOptionsAddGraphicToolbar", "kOptionsAddGraphic",
                                           "Graphicicon"),
         .run = [this] { return OptionsAddGraphics(); }},
        {.name = "OptionsRemoveGraphic", .caption = "kOptionsRemoveGraphic", .shortcut = "Cmd+Y", .kind = Item,
         .menu = "Options", .run = [this] { return OptionsRemoveGraphic(); },
         .enabled = [this] { return pictureInGrid_; }},
        separator("UntitledSeparator", "Options", true),
        {.name = "OptionsAddShape", .caption = "kOptionsAddShape", .kind = Item, .menu = "Options",
         .autoEnabled = true, .run = [this] { return OptionsAddShape(); }},
        {.name = "OptionsRemoveShape", .caption = "kOptionsRemoveShape", .shortcut = "Cmd+Shift+W", .kind = Item,
         .menu = "Options", .autoEnabled = true, .run = [this] { return OptionsRemoveShape(); }},
        separator("UntitledMenu6", "Options"),
        {.name = "OptionsEnterClues", .caption = "kOptionsEditClues", .shortcut = "Cmd+Shift+E", .kind = Item,
         .menu = "Options", .tool = button("cluetool", 10, "kOptionsEditCluesToolbar", "kOptionsEditClues", "ClueIcon"),
         .run = [this] { return wordListCommands::enterClues(state_, parts_); }},

        // ---- Extra Puzzles
        {.name = "Puzzles", .caption = "kExtraPuzzles", .kind = Title},
    };
    // Each kind's item, and the separator after a group of kinds, from the kinds' records.
    for (const PuzzleKindDescriptor& d : puzzleKindDescriptors()) {
        // The whole item is described by the kind's record: name, caption, shortcut, enabling flag
        // and the separator that may follow. The order of the records is therefore the order of
        // the items in this menu.
        const KindMenuItem& m = d.menuItem;
        // A kind with no item name is left out altogether. The test comes before the separator
        // step, so a separatorAfter in such a record has no effect either.
        if (!m.name)
            continue;
        // The menu path is fixed and the handler and readiness rule are both made from the same
        // kind. No enabling rule is given, only the flag from the record, so what depends on the
        // kind is its readiness.
        rows.push_back({.name = QLatin1String(m.name), .caption = m.caption, .shortcut = m.shortcut, .kind = Item,
                        .menu = "Puzzles", .autoEnabled = m.autoEnabled, .run = kind(d.kind),
                        .ready = kindReady(d.kind)});
        // One field serves as both the switch and the name: null means no separator, anything else
        // names the separator row. It has to be added after the item. With two kinds of which the
        // first has a separator, the rows run title, first item, separator, second item.
        if (m.separatorAfter)
            rows.push_back(separator(m.separatorAfter, "Puzzles", true));
    }
    // These rows must be added after the loop, or the best-layout items would stand above the
    // kinds in the menu. The rows for the toolbar alone have no menu path; some, such as savetool,
    // cover work that a menu item also offers but run a handler of their own, which is why they
    // are not tool columns of the menu's row. The last rows have neither a menu nor a tool, so
    // their name is the only way to reach them.
    rows.insert(rows.end(), {
        separator("UntitledSeparator4", "Puzzles", true),
        {.name = "PuzzlesBestLayout", .caption = "kPuzzlesBestLayout", .shortcut = "Cmd+J", .kind = Item,
         .menu = "Puzzles", .autoEnabled = true, .run = [this] { return PuzzlesBestLayout(false); },
         .enabled = canSearch},
        {.name = "PuzzlesBestLayoutLonger", .caption = "kPuzzlesBestLayoutLonger", .kind = Item, .menu = "Puzzles",
         .autoEnabled = true, .run = [this] { return PuzzlesBestLayout(true); }, .enabled = canSearch},

        // ---- Help
        {.name = "HelpMenu", .caption = "kHelp", .kind = Title},
        {.name = "HelpCrossword", .caption = "kMenuHelpCrossword", .kind = Title, .menu = "HelpMenu",
         .autoEnabled = true},
        {.name = "QuorvaneHelpEnglish", .caption = "kLanguageEnglish", .kind = Item, .menu = manuals,
         .autoEnabled = true, .run = manual("Rurodezo.pdf")},
        {.name = "QuorvaneHelpFrench", .caption = "kLanguageFrench", .kind = Item, .menu = manuals,
         .autoEnabled = true, .run = manual("Rurodezo_French.pdf")},
        {.name = "QuorvaneHelpGerman", .caption = "kLanguageGerman", .kind = Item, .menu = manuals,
         .autoEnabled = true, .run = manual("Rurodezo_German.pdf")},
        {.name = "QuorvaneHelpSpanish", .caption = "kLanguageSpanish", .kind = Item, .menu = manuals,
         .autoEnabled = true, .run = manual("Rurodezo_Spanish.pdf")},
        {.name = "QuorvaneHelpItalian", .caption = "kLanguageItalian", .kind = Item, .menu = manuals,
         .autoEnabled = true, .run = manual("Rurodezo_Italian.pdf")},
        {.name = "QuorvaneHelpDutch", .caption = "kLanguageDutch", .kind = Item, .menu = manuals,
         .autoEnabled = true, .run = manual("Rurodezo_Dutch.pdf")},
        {.name = "QuorvaneHelpSwedish", .caption = "kLanguageSwedish", .kind = Item, .menu = manuals,
         .autoEnabled = true, .run = manual("Rurodezo_SwedishBW.pdf")},
        {.name = "QuorvaneHelpPortuguese", .caption = "kLanguagePortuguese", .kind = Item, .menu = manuals,
         .autoEnabled = true, .run = manual("Rurodezo_PortugueseBW.pdf")},
        {.name = "QuorvaneHelpTurkish", .caption = "kLanguageTurkish", .kind = Item, .menu = manuals,
         .autoEnabled = true, .run = manual("Rurodezo_TurkishBW.pdf")},
        {.name = "QuorvaneHelpPolish", .caption = "kLanguagePolish", .kind = Item, .menu = manuals,
         .autoEnabled = true, .run = manual("Rurodezo_PolishBW.pdf")},
        {.name = "QuorvaneHelpChinese", .caption = "kLanguageChinese", .kind = Item, .menu = manuals,
         .autoEnabled = true, .run = manual("Rurodezo_Chinese.pdf")},
        {.name = "HelpSamples", .caption = "kMenuHelpSamples", .kind = Item, .menu = "HelpMenu", .autoEnabled = true,
         .run = [this] { return HelpSamples(); }},
        {.name = "HelpWebSupport", .caption = "kHelpWebSupport", .shortcut = "Cmd+?", .kind = Item, .menu = "HelpMenu",
         .autoEnabled = true, .run = [this] { return HelpWebSupport(); }},
        separator("UntitledSeparator3", "HelpMenu", true),
        separator("UntitledMenu1", "HelpMenu", true),
        {.name = "AppleAbout", .caption = "kHelpAbout", .kind = MenuKind::About, .menu = "HelpMenu",
         .run = [this] { return AppleAbout(); }},

        // ---- The toolbar alone
        {.name = "savetool", .tool = button("savetool", 3, "kFileSave", "kFileSave", "SaveIcon"),
         .run = [this] { return documentCommands::saveTool(state_, *this, *this); }},
        toolGap("ToolItem6", 5),
        {.name = "autotool",
         .tool = button("autotool", 6, "kOptionsAutoCreateToolbar", "kOptionsAutoCreate", "AutoIcon"),
         .run = [this] { return autoTool(); }},
        // The word-list editor after the save step; the bar carries no item of this name.
        {.name = "createtool", .tool = {.name = "createtool"}, .run = [this] { return createTool(); }},
        {.name = "edittool",
         .tool = button("edittool", 7, "kOptionsEditWordlistToolbar", "kOptionsEditWordlist", "Editicon"),
         .run = [this] { return editTool(); }},
        {.name = "sizetool", .tool = button("sizetool", 8, "kEditPuzzleSizeToolbar", "kEditPuzzleSize", "Sizeicon"),
         .run = [this] { return sizeTool(); }},
        {.name = "regeneratetool",
         .tool = button("regeneratetool", 9, "kEditRegeneratePuzzleToolbar", "kEditRegeneratePuzzle", "RegenIcon"),
         .run = [this] { return regenerateTool(); }},
        toolGap("ToolItem1", 11),
        {.name = "nographictool",
         .tool = button("nographictool", 13, "kOptionsRemoveGraphicToolbar", "kOptionsRemoveGraphic", "NoGraphicicon"),
         .run = [this] { return noGraphicTool(); }},
        {.name = "iPhoto", .tool = button("iPhoto", 14, "kLoadGraphic1", "kLoadGraphic3", "Photos"),
         .run = [this] { return photosTool(); }},
        {.name = "shapetool",
         .tool = button("shapetool", 15, "kOptionsAddShapeToolbar", "kOptionsAddShape", "Shapeicon"),
         .run = [this] { return shapeTool(); }},
        toolGap("ToolItem4", 16),
        {.name = "relocatetool",
         .tool = button("relocatetool", 17, "kEditRelocateWordToolbar", "kEditRelocateWord", "Relocateicon"),
         .run = [this] { return relocateTool(); }},
        {.name = "extrawords",
         .tool = button("extrawords", 20, "kAddExtraWordsToolbar", "kAddExtraWordsTool", "AddExtraWords_64x64"),
         .run = [this] { return extraWordsTool(); }},
        toolGap("ToolItem3", 21),
        {.name = "ExtraPuzzlesTool",
         .tool = button("ExtraPuzzlesTool", 22, "kExtraPuzzles2", "kExtraPuzzles", "Puzzlesicon"),
         .run = [this] { return puzzlesTool(); }},
        toolGap("ToolItem2", 23, ToolKind::FlexibleGap),
        // The help item is built as a disabled gap: the bar shows no Help button.
        {.name = "helptool",
         .tool = {.name = "helptool", .slot = 25, .kind = ToolKind::Gap, .caption = "kHelp", .tip = "kHelp",
                  .icon = "Zorvethicon", .enabled = false},
         .run = helpTool},

        // ---- Run by name alone
        {.name = "EditCopytoClipboard", .run = [this] { return EditCopytoClipboard(); }},
        {.name = "ImportWordClueListTabSeparated", .run = [this] { return ImportWordClueListTabSeparated(); }},
        {.name = "ImportWordClueListColonSeparated", .run = [this] { return ImportWordClueListColonSeparated(); }},
        {.name = "PuzzlesStandardCrossword", .run = [this] { return PuzzlesStandardCrossword(); }},
        {.name = "Puzzleswordscramble", .run = [this] { return Puzzleswordscramble(); }},
        {.name = "HelpVersionCheck", .run = [this] { return HelpVersionCheck(); }},
    });
    // Building the rows changes nothing in the window. The caller gets a vector of its own, and
    // another call would build a fresh set with new closures over the same window.
    return rows;
}

} // namespace qv
