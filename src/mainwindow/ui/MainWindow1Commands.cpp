// The main window's commands: the handlers behind the menu items and the toolbar, the
// enabling of the menu items, and the keyboard shortcuts.
#include "mainwindow/ui/MainWindow1.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "app/ui/About.h"
#include "app/ui/SaveprogressWnd.h"
#include "mainwindow/SaveStep.h"
#include "mainwindow/ui/Menu.h"
#include "mainwindow/ui/MenuCommandTarget.h"
#include "mainwindow/ui/Subsystems.h"
#include "mainwindow/ui/Toolbar12.h"
#include "gridview/ui/GridCanvas.h"
#include "model/Globals.h"
#include "model/RemoveRelocate.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/WaitCursor.h"
#include "report/PuzzleKinds.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

namespace qv {

namespace {

// Each function in this structure may be empty, which means that part of the program is not there.
// The can... checks below and call() both rely on that. They look the function up each time rather
// than keeping a result, so a part that is connected later counts from the next check on.
Subsystems& hooks() { return subsystems(); }

// What each command needs of the parts of the program that are not built into the window.
bool canCreateDocument() { return hooks().documents.newfw && hooks().documents.SaveFW; }
// SaveFW is required as well as LoadFW because FileOpen and the open tool start with the save
// step, which may have to save the current puzzle before another one replaces it.
bool canOpenDocument() { return hooks().documents.LoadFW && hooks().documents.SaveFW; }
bool canSave() { return bool(hooks().documents.SaveFW); }
bool canSaveAs() { return bool(hooks().documents.SaveFWAs); }
bool canSavePlayer() { return bool(hooks().documents.SavePQV2); }
bool canOpenOld() { return bool(hooks().documents.LoadQVOld); }
// Needs document creation too, since importWordClue() starts a new document before it reads the
// list, and needs the preview window besides the reader.
bool canImportWordClue() {
    return canCreateDocument() && hooks().wordLists.LoadWordClue && hooks().listImport.showImportPreview;
}
bool canImportClipboard() { return bool(hooks().wordLists.ClipboardImport); }
bool canExportWeb() { return bool(hooks().webExport.showPrintHTMLWnd); }
bool canExportWordClue() { return bool(hooks().wordLists.ExportWordClueList); }
bool canExportList() { return bool(hooks().wordLists.ExportList); }
bool canExportClues() { return bool(hooks().wordLists.ExportFormattedClues); }
bool canPrint() { return bool(hooks().printOptions.showPrintWnd); }
bool canCopyPicture() { return bool(hooks().printOptions.showPrintClipWnd); }
bool canCopyClues() { return bool(hooks().wordLists.PrintClipboardClues); }
bool canSize() { return bool(hooks().gridEditing.showSetSizeWnd); }
bool canManual() { return bool(hooks().gridEditing.showManualWnd); }
bool canShape() { return bool(hooks().gridEditing.showShapeWnd); }
bool canPreferences() { return bool(hooks().preferences.showPreferenceWnd); }
bool canAuto() { return bool(hooks().creation.showAutoWnd); }
bool canEditList() { return bool(hooks().creation.showCreateWnd); }
bool canChoosePuzzle() { return bool(hooks().creation.showMenuWnd); }
// Without a kindReady function, each kind counts as ready once the chooser window exists. With
// one, a kind is offered when kindReady(kind) says so: item 12 is enabled by kindReady(12).
bool canChooseKind(int kind) { return canChoosePuzzle() && (!hooks().creation.kindReady || hooks().creation.kindReady(kind)); }
bool canEnterClues() { return bool(hooks().wordLists.showClueEntry); }
bool canAddWords() { return bool(hooks().listImport.showDictExtraWordsWnd); }

// Calling an empty std::function throws std::bad_function_call. Going through this step turns a
// command for an absent part into one that does nothing, so handlers can be reached without
// checking the hook first.
void call(const std::function<void()>& f) {
    if (f)
        f();
}

QString titleFor(const QString& file) { return QStringLiteral("Quorvane V6 - ") + file; }

// The manual of each Help menu item.
struct ManualItem {
    const char* item;
    const char* file;
};
// registerCommands() adds one command for each row. The item text must equal the action's object
// name, because that name is the key runMenuCommand() looks up.
const ManualItem kManualItems[] = {
    {"QuorvaneHelpEnglish", "Rurodezo.pdf"},
    {"QuorvaneHelpFrench", "Rurodezo_French.pdf"},
    {"QuorvaneHelpGerman", "Rurodezo_German.pdf"},
    {"QuorvaneHelpSpanish", "Rurodezo_Spanish.pdf"},
    {"QuorvaneHelpItalian", "Rurodezo_Italian.pdf"},
    {"QuorvaneHelpDutch", "Rurodezo_Dutch.pdf"},
    {"QuorvaneHelpSwedish", "Rurodezo_SwedishBW.pdf"},
    {"QuorvaneHelpPortuguese", "Rurodezo_PortugueseBW.pdf"},
    {"QuorvaneHelpTurkish", "Rurodezo_TurkishBW.pdf"},
    {"QuorvaneHelpPolish", "Rurodezo_PolishBW.pdf"},
    {"QuorvaneHelpChinese", "Rurodezo_Chinese.pdf"},
};

// The four editing items a text field answers itself; their keys stay the field's.
bool isEditingItem(const QString& name) {
    // isProgramShortcut() skips these names, so Ctrl+C in a text field copies the field's text and
    // is not claimed for the menu.
    return name == QLatin1String("EditCut") || name == QLatin1String("EditCopy") ||
           name == QLatin1String("EditPaste") || name == QLatin1String("EditSelectAll");
}

} // namespace

// ---------------------------------------------------------------------------------------
// Registration

void MainWindow1::add(const QString& name, std::function<bool()> run, std::function<bool()> ready) {
    // An empty ready function means the command has no precondition. commandReady() and
    // runMenuCommand() both test for that before calling it.
    commands_.insert(name, Command{std::move(run), std::move(ready)});
}

// Fills the table that joins a menu item's object name to its handler and to the check that allows
// it. Items missing here are never vetoed by commandReady(), but runMenuCommand() reports them as
// unhandled. A new command needs an entry whose name matches its action exactly.
void MainWindow1::registerCommands() {
    // File
    add("FileNew", [this] { return FileNew(); }, canCreateDocument);
    add("FileOpen", [this] { return FileOpen(); }, canOpenDocument);
    add("AppkFileOpenV4Crosswords", [this] { return AppkFileOpenV4Crosswords(); }, canOpenOld);
    add("FileSave", [this] { return FileSave(); }, canSave);
    add("FileSaveAs", [this] { return FileSaveAs(); }, canSaveAs);
    add("FileSaveAsPlayerFile", [this] { return FileSaveAsPlayerFile(); }, canSavePlayer);
    add("FileImportWordClue", [this] { return FileImportWordClue(); }, canImportWordClue);
    add("FileImportWordListFromClipboard", [this] { return FileImportWordListFromClipboard(); }, canImportClipboard);
    add("FileExportHTML", [this] { return FileExportHTML(); }, canExportWeb);
    add("ExportAsHTMLStaticWebPage", [this] { return ExportAsHTMLStaticWebPage(); }, canExportWeb);
    add("ExportAsHTMLStaticGraphicWebPage", [this] { return ExportAsHTMLStaticGraphicWebPage(); }, canExportWeb);
    add("ExportWordClueListTabSeparated", [this] { return ExportWordClueListTabSeparated(); }, canExportWordClue);
    add("ExportWordClueListColonSeparated", [this] { return ExportWordClueListColonSeparated(); }, canExportWordClue);
    add("ExportWordListOnly", [this] { return ExportWordListOnly(); }, canExportList);
    add("ExportFormattedClues", [this] { return ExportFormattedClues(); }, canExportClues);
    add("ImportWordClueListTabSeparated", [this] { return ImportWordClueListTabSeparated(); }, canImportWordClue);
    add("ImportWordClueListColonSeparated", [this] { return ImportWordClueListColonSeparated(); }, canImportWordClue);
    add("FilePrint", [this] { return FilePrint(); }, canPrint);
    add("FileQuit", [this] { return FileQuit(); });
    // Edit
    add("EditSelectAll", [this] { return EditSelectAll(); });
    add("EditCopyCrossword", [this] { return EditCopyCrossword(); }, canCopyPicture);
    add("EditCopySolution", [this] { return EditCopySolution(); }, canCopyPicture);
    add("EditCopyClues", [this] { return EditCopyClues(); }, canCopyClues);
    add("EditCopytoClipboard", [this] { return EditCopytoClipboard(); });
    add("EditSize", [this] { return EditSize(); }, canSize);
    add("RegeneratePuzzleRandomOrder", [this] { return RegeneratePuzzleRandomOrder(); });
    add("RegeneratePuzzleAlphabeticalOrder", [this] { return RegeneratePuzzleAlphabeticalOrder(); });
    add("AlphabeticalOrderAZ", [this] { return AlphabeticalOrderAZ(); });
    add("AlphabeticalOrderZA", [this] { return AlphabeticalOrderZA(); });
    add("WordLengthOrderBS", [this] { return WordLengthOrderBS(); });
    add("WordLengthOrderSB", [this] { return WordLengthOrderSB(); });
    add("EditRemoveWord", [this] { return EditRemoveWord(); });
    add("EditRelocateWord", [this] { return EditRelocateWord(); });
    add("EditManualMode", [this] { return EditManualMode(); }, canManual);
    add("Preferences", [this] { return Preferences(); }, canPreferences);
    // Options
    add("OptionsAutoCreate", [this] { return OptionsAutoCreate(); }, canAuto);
    add("OptionsCreateWordlist", [this] { return OptionsCreateWordlist(); }, canEditList);
    add("OptionsEditWordlist", [this] { return OptionsEditWordlist(); }, canEditList);
    add("OptionsClearUnusedlist", [this] { return OptionsClearUnusedlist(); });
    add("OptionsAddGraphics", [this] { return OptionsAddGraphics(); });
    add("OptionsRemoveGraphic", [this] { return OptionsRemoveGraphic(); });
    add("OptionsAddShape", [this] { return OptionsAddShape(); }, canShape);
    add("OptionsRemoveShape", [this] { return OptionsRemoveShape(); });
    add("OptionsEnterClues", [this] { return OptionsEnterClues(); }, canEnterClues);
    // Puzzles: each item picks its kind for the chooser.
    static const struct {
        const char* item;
        int code;
    } kinds[] = {
        {"AppkExtraPuzzlesCommunicativeCrossword", 2}, {"PuzzlesClueless", 3}, {"ExtraPuzzlesNoPeekyCrossword", 4},
        {"PuzzlesStandard", 5}, {"PuzzlesClue", 6}, {"PuzzlesCircle", 7}, {"PuzzlesJumblewords", 8},
        {"PuzzlesJumbleClues", 9}, {"PuzzlesCartoonJumble", 10}, {"PuzzlesWordmatch", 11}, {"PuzzlesCodeWords", 12},
        {"PuzzlesWordDefinitions", 13},
    };
    // The code is copied into both lambdas, so each entry keeps its own number. "PuzzlesCodeWords"
    // carries 12: its check asks canChooseKind(12) and its handler runs PuzzleKind(12), which
    // stores 12 in Pworksheet.
    for (const auto& k : kinds) {
        const int code = k.code;
        add(QLatin1String(k.item), [this, code] { return PuzzleKind(code); }, [code] { return canChooseKind(code); });
    }
    // Kinds 1 and 15 are registered apart from the table and ask only whether the chooser window
    // exists, without the check per kind.
    add("PuzzlesStandardCrossword", [this] { return PuzzlesStandardCrossword(); }, canChoosePuzzle);
    add("Puzzleswordscramble", [this] { return Puzzleswordscramble(); }, canChoosePuzzle);
    // Help
    for (const ManualItem& m : kManualItems) {
        // The file name is turned into a QString and captured by value, since the lambda outlives
        // this loop.
        const QString file = QLatin1String(m.file);
        add(QLatin1String(m.item), [this, file] { return HelpManual(file); });
    }
    add("HelpSamples", [this] { return HelpSamples(); });
    add("HelpWebSupport", [this] { return HelpWebSupport(); });
    add("HelpVersionCheck", [this] { return HelpVersionCheck(); });
    add("AppleAbout", [this] { return AppleAbout(); });
}

// Wires the menu once it has been built. An action without a submenu goes through runMenuCommand()
// by object name, so the object name and not the visible caption decides what runs, and captions
// can be translated freely.
void MainWindow1::connectMenus() {
    for (QAction* item : menu_->allItems()) {
        if (QMenu* m = item->menu()) {
            // The refresh runs just before the submenu appears, so its items show the state of the
            // puzzle at that moment, without waiting for a scheduled refresh.
            connect(m, &QMenu::aboutToShow, this, [this] { Event_EnableMenuItems(); });
            continue; // a submenu title only opens its submenu
        }
        if (item->isSeparator())
            continue;
        connect(item, &QAction::triggered, this, [this, item] {
            const bool handled = runMenuCommand(item->objectName());
            // The quit item reports itself unhandled so that the standard quit runs: it
            // closes the main window, whose close check asks about unsaved changes.
            if (!handled && item->menuRole() == QAction::QuitRole)
                close();
        });
    }
}

QAction* MainWindow1::menuItem(const QString& name) const { return menu_->findItem(name); }

// An unknown name counts as ready. This check can only veto registered commands, so submenu titles
// such as "FileExport" keep the state set for them in Event_EnableMenuItems().
bool MainWindow1::commandReady(const QString& name) const {
    auto it = commands_.constFind(name);
    if (it == commands_.constEnd())
        return true;
    return !it->ready || it->ready();
}

// Offers the command first to the focused control and then to the window's own table. The result
// says whether somebody handled it; connectMenus() acts on false only for the quit item. The focus
// counts only inside this window, so a field in another window is not edited from here.
bool MainWindow1::runMenuCommand(const QString& name) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this) {
        // A focused control with commands of its own is asked first. If it declines, the search
        // goes straight on to the table: the line edit branch is an alternative to this one, so
        // such a control gets no Cut, Copy or Paste from it.
        if (auto* target = dynamic_cast<MenuCommandTarget*>(focus)) {
            if (target->menuCommand(name)) {
                scheduleMenuRefresh();
                // Stopping here keeps the window's handler of the same name from acting a second
                // time on a command the control has already taken.
                return true;
            }
        } else if (auto* field = qobject_cast<QLineEdit*>(focus)) {
            // Standard text editing of the focused field.
            if (name == QLatin1String("EditCut")) {
                field->cut();
                return true;
            }
            if (name == QLatin1String("EditCopy")) {
                field->copy();
                return true;
            }
            if (name == QLatin1String("EditPaste")) {
                field->paste();
                return true;
            }
            if (name == QLatin1String("EditSelectAll"))
                field->selectAll(); // and the window's own handler runs after it
        }
    }
    auto it = commands_.constFind(name);
    // The readiness check is repeated here because the enabled state of the item may be older than
    // the state of the program. A command that is not ready reports itself unhandled.
    if (it == commands_.constEnd() || (it->ready && !it->ready()))
        return false;
    // The result is kept before the refresh is scheduled. It says only that the command was dealt
    // with: FileNew() returns true even when the user cancels at the save step.
    const bool handled = it->run();
    scheduleMenuRefresh();
    return handled;
}

// ---------------------------------------------------------------------------------------
// Enabling

void MainWindow1::scheduleMenuRefresh() {
    // Several requests before the event loop runs again collapse into one refresh. Three commands
    // in a row set the flag once and start one timer.
    if (menuRefreshPending_)
        return;
    menuRefreshPending_ = true;
    // A zero timer fires after the current event has been handled, so the refresh sees the state
    // the command left behind. With the window as context object, the call is dropped if the
    // window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so that a request made while the refresh is running starts a
        // new one and is not lost.
        menuRefreshPending_ = false;
        Event_EnableMenuItems();
    });
}

// Builds the enabled state in layers, where a later one overrides an earlier one: the automatic
// default, the focused field, the rules of the window, and last the veto for commands that are not
// ready. The order matters. "FileNew" is switched on without condition in the third layer and is
// still disabled at the end when canCreateDocument() is false.
void MainWindow1::Event_EnableMenuItems() {
    const Globals& g = globals();
    const QList<QAction*> items = menu_->allItems();
    const QList<QAction*> titles = menu_->actions();

    // An auto-enabled item is enabled when the window has a handler for it; every other
    // item starts disabled. The top-level menus are always open.
    for (QAction* a : items) {
        if (titles.contains(a))
            continue;
        a->setEnabled(Menu::autoEnabled(a) && hasHandler(a->objectName()));
    }

    // The focused text field enables the editing items for its own text: the standard
    // editing of a line edit first, then what a field with commands of its own says.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this) {
        if (auto* field = qobject_cast<QLineEdit*>(focus)) {
            // Selected text in a field with hidden input, such as a password field, cannot be
            // copied, so Cut and Copy stay off there. Cut also needs a field that can be changed.
            const bool selected = field->hasSelectedText() && field->echoMode() == QLineEdit::Normal;
            menuItem(QStringLiteral("EditCut"))->setEnabled(selected && !field->isReadOnly());
            menuItem(QStringLiteral("EditCopy"))->setEnabled(selected);
            const QClipboard* clip = QGuiApplication::clipboard();
            menuItem(QStringLiteral("EditPaste"))
                ->setEnabled(!field->isReadOnly() && clip && !clip->text().isEmpty());
            // These four lookups use the result directly, so the Edit menu must contain items with
            // exactly these object names.
            menuItem(QStringLiteral("EditSelectAll"))->setEnabled(!field->text().isEmpty());
        }
        // Asked after the standard line edit rules, so a line edit that also has commands of its
        // own can correct what was just set.
        if (auto* target = dynamic_cast<MenuCommandTarget*>(focus))
            target->enableMenuItems(*menu_);
    }

    // Names the menu does not contain are skipped, so a list below may mention an item that was
    // not built.
    auto set = [this](const char* name, bool on) {
        if (QAction* a = menuItem(QLatin1String(name)))
            a->setEnabled(on);
    };
    set("AppleAbout", true);
    // File
    set("FileNew", true);
    set("FileOpen", true);
    set("FileSave", g.srego);
    set("FileSaveAs", g.sarego);
    set("FileSaveAsPlayerFile", g.sarego);
    set("FilePrint", g.prego);
    set("FileImportWordClue", true);
    set("FileImportWordListFromClipboard", true);
    set("FileExport", true);
    set("FileExport2", true);
    set("FileExportHTML", nohtmlselected);
    set("ExportAsHTMLStaticWebPage", nohtmlselected);
    set("ExportWordClueListColonSeparated", noexportselected);
    set("ExportWordClueListTabSeparated", noexportselected);
    set("ExportFormattedClues", noexportselected);
    set("ExportWordListOnly", noexportselected);
    // Edit
    for (const char* name : {"EditCopySolution", "EditCopyCrossword", "EditManualMode", "EditSize", "EditRegenerate",
                             "RegeneratePuzzleAlphabeticalOrder", "RegeneratePuzzleRandomOrder",
                             "RegeneratePuzzleWordLengthOrder", "EditRemoveWord", "EditRelocateWord", "Preferences"})
        set(name, true);
    // Options
    for (const char* name : {"OptionsAutoCreate", "OptionsAddGraphics", "OptionsCreateWordlist", "OptionsEditWordlist"})
        set(name, true);
    set("OptionsRemoveGraphic", nographicselected);
    set("OptionsEnterClues", true);
    // Puzzles
    for (const char* name : {"PuzzlesStandard", "PuzzlesClue", "PuzzlesClueless", "PuzzlesWordmatch", "PuzzlesCodeWords",
                             "PuzzlesWordDefinitions", "PuzzlesJumblewords", "PuzzlesJumbleClues",
                             "PuzzlesCartoonJumble"})
        set(name, true);
    // The manuals' submenu opens whenever its items can be chosen.
    set("HelpCrossword", true);

    // The old-layout import is shown once its reader exists.
    menuItem(QStringLiteral("AppkFileOpenV4Crosswords"))->setVisible(canOpenOld());
    set("AppkFileOpenV4Crosswords", true);

    // A command whose part of the program is not there yet stays disabled.
    for (QAction* a : items)
        if (!commandReady(a->objectName()))
            a->setEnabled(false);
    // The toolbar follows the same readiness checks, so buttons and menu items change together in
    // one refresh.
    refreshToolbar();
}

// Tells whether the parts a tool needs are there; it does not look at the puzzle. A print button
// is therefore enabled with no words placed, and printCrossword() shows the message instead. Names
// are compared in lower case, so "PrintTool" and "printtool" are the same tool.
bool MainWindow1::toolReady(const QString& name) const {
    const QString n = name.toLower();
    if (n == QLatin1String("prefstool"))
        return canPreferences();
    if (n == QLatin1String("newtool"))
        return canCreateDocument();
    if (n == QLatin1String("opentool"))
        return canOpenDocument();
    if (n == QLatin1String("savetool"))
        return canSave();
    if (n == QLatin1String("printtool"))
        return canPrint();
    if (n == QLatin1String("autotool"))
        return canAuto();
    if (n == QLatin1String("createtool") || n == QLatin1String("edittool"))
        return canEditList();
    if (n == QLatin1String("sizetool"))
        return canSize();
    if (n == QLatin1String("cluetool"))
        return canEnterClues();
    if (n == QLatin1String("manualtool"))
        return canManual();
    if (n == QLatin1String("extrawords"))
        return canAddWords();
    if (n == QLatin1String("shapetool"))
        return canShape();
    if (n == QLatin1String("extrapuzzlestool"))
        return canChoosePuzzle();
    return true; // the graphic tools, regenerate, photos, relocate, remove, help: the window's own work
}

void MainWindow1::refreshToolbar() {
    // Entries that are not buttons are left as they are. toolReady() would answer true for an
    // unknown name and so enable them.
    for (QAction* a : toolbar_->items())
        if (Toolbar12::isButton(a))
            a->setEnabled(toolReady(a->objectName()));
}

// Menu shortcuts act while any control of the window has the focus. A text field claims
// the keys of its own editing first; the program's menu shortcuts take precedence over
// those, except Cut, Copy, Paste and Select All, which the Edit menu hands to the field.
bool MainWindow1::isProgramShortcut(const QKeyEvent* e) const {
    // Keys without Ctrl stay with the focused control, so ordinary typing never searches the menu.
    if (!(e->modifiers() & Qt::ControlModifier))
        return false;
    // The mask drops other modifier bits, such as the one for the numeric keypad, which would
    // otherwise keep the key from comparing equal to a menu shortcut.
    const int mods = static_cast<int>(e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier |
                                                        Qt::MetaModifier));
    const QKeySequence pressed(e->key() | mods);
    // The second form matches a shortcut that was pressed with Shift held as well. Ctrl+Shift+S
    // finds an item on Ctrl+Shift+S, and also one on plain Ctrl+S.
    const QKeySequence unshifted(e->key() | (mods & ~static_cast<int>(Qt::ShiftModifier)));
    for (QAction* a : menu_->allItems()) {
        if (a->shortcut().isEmpty() || isEditingItem(a->objectName()))
            continue;
        if (a->shortcut() == pressed || a->shortcut() == unshifted)
            return true;
    }
    return false;
}

// Sees events before the watched control does. It handles two cases: a mouse press on the help
// field, and the moment Qt asks the focused control whether it wants a key for itself instead of
// for a shortcut.
bool MainWindow1::eventFilter(QObject* watched, QEvent* e) {
    if (watched == efHelp_ && e->type() == QEvent::MouseButtonPress) {
        EFHelp_MouseDown();
        // The press is passed on, so the field still reacts to the click in its usual way.
        return false;
    }
    // Only the focused widget's own event is examined, not the same key when it is offered to a
    // parent. The comparison also makes the cast to QWidget below valid.
    if (e->type() == QEvent::ShortcutOverride && watched == QApplication::focusWidget()) {
        auto* w = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(e);
        if (w->window() == this && (key->modifiers() & Qt::ControlModifier)) {
            // Items are enabled from the current state before the shortcut is looked up.
            Event_EnableMenuItems();
            if (isProgramShortcut(key)) {
                // An ignored override tells Qt to look the key up as a shortcut, and returning
                // true keeps the field from seeing the event and accepting it. Both are needed: a
                // text field that accepted it would receive the key as typing, and the menu
                // command would not run.
                key->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------------------
// Shared steps

void MainWindow1::newDocument() {
    // Name and title are set after newfw(), so they are what the new document ends up with. The
    // title takes the prefix of titleFor() followed by the untitled name and its extension.
    // Callers run the save step first, because nothing here asks about unsaved changes.
    Globals& g = globals();
    newfw();
    g.currentfile = App::kUntitled() + QStringLiteral(".qvxtext");
    setWindowTitle(titleFor(g.currentfile));
}

void MainWindow1::saveWithNotice() {
    // The cancel flag is read and cleared whether or not the save worked. Left standing, it would
    // suppress the notice of the next successful save.
    const bool saved = SaveFW();
    // A cancelled save dialog shows no notice; the flag lives until this step reads it.
    const bool cancelled = std::exchange(savecancel, false);
    if (saved && !cancelled)
        SaveprogressWnd::showNotice();
}

// Shared by the menu item and the print tool. The word count is checked before any state changes,
// so a refused print leaves worksheet as it was.
void MainWindow1::printCrossword() {
    Globals& g = globals();
    if (g.totalwords <= 0) {
        MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        return;
    }
    g.worksheet = 1;
    // The Instruct step runs before the print window opens, and is skipped when loadpuzzle is not
    // 0.
    if (g.loadpuzzle == 0)
        call(hooks().report.Instruct);
    call(hooks().printOptions.showPrintWnd);
}

// A negative separator keeps the one in use: FileImportWordClue() passes -1, the tab item 0 and
// the colon item 1.
void MainWindow1::importWordClue(int separator) {
    Globals& g = globals();
    const SaveStep step = runSaveStep(*this, SaveGuard::ChangesOnly);
    if (!goesOn(step))
        return;
    // "Save" with no placed word saves nothing and keeps the current puzzle for the import.
    if (step != SaveStep::NothingToSave)
        newDocument();
    // Set after newDocument() and before the reader starts, so the choice holds whatever newfw()
    // resets, and the reader finds it in place.
    if (separator >= 0)
        g.sseparator = separator;
    call(hooks().wordLists.LoadWordClue);
}

// Ticks exactly one of the three order items. Both alphabetical directions tick the same item, and
// so do both word length directions.
void MainWindow1::setOrderCheck(const char* checked) {
    for (const char* name :
         {"RegeneratePuzzleAlphabeticalOrder", "RegeneratePuzzleRandomOrder", "RegeneratePuzzleWordLengthOrder"}) {
        if (QAction* a = menuItem(QLatin1String(name))) {
            // setChecked() shows a tick only on a checkable action. Qt also flips a checkable item
            // when it is clicked, so choosing the ticked item again would clear its tick if the
            // state were not set here afterwards.
            a->setCheckable(true);
            a->setChecked(qstrcmp(name, checked) == 0);
        }
    }
}

// The placement codes passed in are 0 for random, 1 for word length and 2 for alphabetical order.
// The code is stored before the order function runs, so that function already sees the new value.
void MainWindow1::regenerate(const char* checked, int placement, const std::function<void()>& order) {
    setOrderCheck(checked);
    globals().wordplacement = placement;
    order();
}

// With an empty list the row becomes -1, which leaves no current row, so removing the last
// remaining word needs no special case.
void MainWindow1::selectLastRow() { listBox1_->setCurrentRow(listBox1_->count() - 1); }

void MainWindow1::removeLastWord() {
    // The qv:: prefix is required: inside the class the plain name means this method, which hides
    // the function working on the puzzle data. The data changes first, so that the selection and
    // the repaints below show the result.
    currentClue_->setText(qv::removeLastWord(globals()).currentClue);
    selectLastRow();
    canvas1_->repaintNow();
    listBox1_->repaint();
    efHelp_->setFocus();
}

void MainWindow1::showRelocationAlert() {
    AlertSpec spec;
    spec.message = App::kRelocateError();
    spec.explanation = App::kRelocateError1();
    spec.actionCaption = App::kManualOK();
    alerts().showAlert(spec);
}

// Returns false when the move was refused, after the alert has been shown and with selection and
// focus untouched. The relocate tool uses the result to beep on success; the menu command ignores
// it.
bool MainWindow1::relocateLastWord() {
    if (qv::relocateLastWord(globals()) == Relocation::Refused) {
        showRelocationAlert();
        return false;
    }
    selectLastRow();
    efHelp_->setFocus();
    return true;
}

// The message for an empty puzzle is only a suggestion, and the manual window opens afterwards in
// either case. enterClues(), in contrast, refuses to go on without words.
void MainWindow1::manualMode() {
    if (globals().totalwords == 0)
        MessageOkCancel(App::kDesignSuggestion(), App::kDesignSuggestion1(), QString());
    call(hooks().gridEditing.showManualWnd);
}

void MainWindow1::enterClues() {
    if (globals().totalwords > 0)
        call(hooks().wordLists.showClueEntry);
    else
        MessageOk(App::kErrorAlert(), App::kClueToolMsg(), QString());
}

void MainWindow1::PrintClipboardCrossword() { call(hooks().printOptions.showPrintClipWnd); }

void MainWindow1::copyPicture(int solution) {
    Globals& g = globals();
    // The picture's clue numbers are drawn at 10; the user's size comes back however the
    // copy window ends.
    struct KeepNumberSize {
        // The size is copied when this object is created, which must stay above the assignment of
        // 10 below. The destructor puts it back on each way out, an exception included.
        int kept = globals().numbersize;
        ~KeepNumberSize() { globals().numbersize = kept; }
    } keep;
    g.numbersize = 10;
    // solution is 0 for the empty puzzle and 1 for the solved one, and must be set before the copy
    // window opens.
    g.solution = solution;
    if (solution == 1)
        g.exporttype = 1;
    PrintClipboardCrossword();
}

// ---------------------------------------------------------------------------------------
// File menu

bool MainWindow1::FileNew() {
    // The save step may save, discard or stop. The puzzle is replaced only when it says to go on,
    // so a cancelled question leaves the current document alone. ChangesAndWords is the guard used
    // here, where the list imports use ChangesOnly.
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
    // Without placed words or without changes nothing happens and no message appears. The save
    // tool differs in one point: it explains itself when there are no words.
    const Globals& g = globals();
    if (g.totalwords > 0 && g.gsavecrossword)
        saveWithNotice();
    return true;
}

bool MainWindow1::FileSaveAs() {
    Globals& g = globals();
    if (g.totalwords <= 0)
        return true;
    // The current path is kept before SaveFWAs() runs, since the writer may put a new one in
    // savevolfile.
    g.savevolfileold = g.savevolfile;
    if (hooks().documents.SaveFWAs)
        hooks().documents.SaveFWAs();
    return true;
}

bool MainWindow1::FileSaveAsPlayerFile() {
    Globals& g = globals();
    // A grid 18 wide passes without a question and one 19 wide asks first. Only answer 1, the OK
    // button, goes on.
    if (g.xzone > 18 && g.totalwords > 0) {
        const int answer =
            MessageSelect(QStringLiteral("Player File Message"),
                          QStringLiteral("If you are saving for a Mobile device dimensions of 18x18 or less view best."),
                          QString(), QStringLiteral("OK"), QString(), QStringLiteral("Cancel"));
        if (answer != 1)
            return true;
    }
    // Checked before anything is copied or cleared, so an empty puzzle or an absent writer leaves
    // the document's state untouched.
    if (g.totalwords < 1 || !hooks().documents.SavePQV2)
        return true;
    // A player file is an export: the puzzle keeps its own file, name, title and unsaved
    // changes whatever the player file writer leaves behind.
    const QString savevolfile = g.savevolfile;
    // These copies must be taken before savevolfile is cleared below. A field the player file
    // writer may change needs a copy here and a matching line after the call.
    const QString savevolfileold = g.savevolfileold;
    const QString currentfile = g.currentfile;
    const bool gsavecrossword = g.gsavecrossword;
    const bool srego = g.srego;
    const bool sarego = g.sarego;
    const QString title = windowTitle();
    g.savevolfile.clear(); // so that the writer always asks where the player file goes
    hooks().documents.SavePQV2();
    // Restored whatever the writer reports, so the next plain Save goes to the puzzle's own file
    // and still knows whether there are unsaved changes.
    g.savevolfile = savevolfile;
    g.savevolfileold = savevolfileold;
    g.currentfile = currentfile;
    g.gsavecrossword = gsavecrossword;
    g.srego = srego;
    g.sarego = sarego;
    setWindowTitle(title);
    return true;
}

bool MainWindow1::FilePrint() {
    printCrossword();
    return true;
}

// The false result is what makes quitting work: connectMenus() closes the window only when the
// quit item comes back unhandled.
bool MainWindow1::FileQuit() { return false; }

bool MainWindow1::FileImportWordClue() {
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

bool MainWindow1::FileImportWordListFromClipboard() {
    call(hooks().wordLists.ClipboardImport);
    return true;
}

bool MainWindow1::FileExportHTML() { return true; }

bool MainWindow1::ExportAsHTMLStaticWebPage() {
    Globals& g = globals();
    if (g.totalwords > 0) {
        // The page type is set just before the window opens: 0 here and 2 for the graphic page. It
        // stays as it was when there are no words and only the message is shown.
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

bool MainWindow1::ExportWordClueListTabSeparated() {
    Globals& g = globals();
    if (g.totalwords > 0) {
        // The export reads the same separator setting as the imports, 0 for tabs and 1 for colons,
        // so an export also decides what a later FileImportWordClue() starts from.
        g.sseparator = 0;
        call(hooks().wordLists.ExportWordClueList);
    }
    return true;
}

bool MainWindow1::ExportWordClueListColonSeparated() {
    Globals& g = globals();
    if (g.totalwords > 0) {
        g.sseparator = 1;
        call(hooks().wordLists.ExportWordClueList);
    }
    return true;
}

bool MainWindow1::ExportWordListOnly() {
    // No word count is checked here, so ExportList is also called when no words are placed.
    call(hooks().wordLists.ExportList);
    return true;
}

bool MainWindow1::ExportFormattedClues() {
    if (globals().totalwords > 0)
        call(hooks().wordLists.ExportFormattedClues);
    return true;
}

bool MainWindow1::AppkFileOpenV4Crosswords() {
    // The import replaces the puzzle, so unsaved changes are offered to be saved first.
    if (goesOn(runSaveStep(*this, SaveGuard::ChangesAndWords)))
        call(hooks().documents.LoadQVOld);
    return true;
}

// ---------------------------------------------------------------------------------------
// Edit menu

bool MainWindow1::EditSelectAll() { return true; }

bool MainWindow1::EditCopyCrossword() {
    copyPicture(0);
    return true;
}

bool MainWindow1::EditCopySolution() {
    copyPicture(1);
    return true;
}

bool MainWindow1::EditCopyClues() {
    call(hooks().wordLists.PrintClipboardClues);
    return true;
}

bool MainWindow1::EditCopytoClipboard() {
    Globals& g = globals();
    const int kept = g.numbersize;
    // solution is set explicitly because an earlier EditCopySolution() leaves it at 1.
    g.solution = 0;
    g.numbersize = 10;
    PrintClipboard();
    g.numbersize = kept;
    return true;
}

bool MainWindow1::EditSize() {
    call(hooks().gridEditing.showSetSizeWnd);
    return true;
}

bool MainWindow1::RegeneratePuzzleRandomOrder() {
    // The order function is passed as a lambda, so that regenerate() can set the tick and the
    // placement code before it runs.
    regenerate("RegeneratePuzzleRandomOrder", 0, [] { globals().wordrandom(); });
    return true;
}

bool MainWindow1::RegeneratePuzzleAlphabeticalOrder() { return AlphabeticalOrderAZ(); }

// The argument of wordalpha() gives the direction, 1 here and 2 for the reverse, while the
// placement code is 2 for both.
bool MainWindow1::AlphabeticalOrderAZ() {
    regenerate("RegeneratePuzzleAlphabeticalOrder", 2, [] { globals().wordalpha(1); });
    return true;
}

bool MainWindow1::AlphabeticalOrderZA() {
    regenerate("RegeneratePuzzleAlphabeticalOrder", 2, [] { globals().wordalpha(2); });
    return true;
}

bool MainWindow1::WordLengthOrderBS() {
    // Here too the argument selects the direction, 1 or 2, under the shared placement code 1.
    regenerate("RegeneratePuzzleWordLengthOrder", 1, [] { globals().wordlength(1); });
    return true;
}

bool MainWindow1::WordLengthOrderSB() {
    regenerate("RegeneratePuzzleWordLengthOrder", 1, [] { globals().wordlength(2); });
    return true;
}

bool MainWindow1::EditRemoveWord() {
    removeLastWord();
    return true;
}

bool MainWindow1::EditRelocateWord() {
    relocateLastWord();
    return true;
}

bool MainWindow1::EditManualMode() {
    manualMode();
    return true;
}

bool MainWindow1::Preferences() {
    call(hooks().preferences.showPreferenceWnd);
    return true;
}

// ---------------------------------------------------------------------------------------
// Options menu

bool MainWindow1::OptionsAutoCreate() {
    call(hooks().creation.showAutoWnd);
    return false;
}

bool MainWindow1::OptionsCreateWordlist() {
    // The new list replaces the current one, so the save step comes first. OptionsEditWordlist()
    // opens the same window without it.
    if (goesOn(runSaveStep(*this, SaveGuard::ChangesOnly)))
        call(hooks().creation.showCreateWnd);
    return false;
}

bool MainWindow1::OptionsEditWordlist() {
    call(hooks().creation.showCreateWnd);
    return false;
}

bool MainWindow1::OptionsClearUnusedlist() {
    globals().deleteunused();
    efHelp_->setFocus();
    return false;
}

bool MainWindow1::OptionsAddGraphics() {
    Loadgraphic();
    return true;
}

bool MainWindow1::OptionsRemoveGraphic() {
    removegraphic();
    return false;
}

bool MainWindow1::OptionsAddShape() {
    // The message appears each time from the menu; the shape tool shows it only while no shape is
    // applied.
    MessageOkCancel(App::kAddShapeMsg(), App::kAddShapeMsg1(), QString());
    call(hooks().gridEditing.showShapeWnd);
    return false;
}

bool MainWindow1::OptionsRemoveShape() {
    Globals& g = globals();
    // Both conditions must hold. With no shape applied the grids are left alone, so the command
    // cannot wipe an ordinary puzzle.
    if (!(g.wcnt > 0 && g.applyshape == 1))
        return false;
    // The flag and both grids are cleared before resetwords2() is called, so it finds an empty
    // grid and no shape.
    g.applyshape = 0;
    // Both bounds are included, which makes 21 rows by 26 columns, or 546 cells. Mind the order of
    // the indexes: grid takes the column first, shapegrid the row first.
    for (int row = 0; row <= 20; ++row) {
        for (int column = 0; column <= 25; ++column) {
            g.grid(column, row) = 0;
            g.shapegrid(row, column) = 0;
        }
    }
    // The wait cursor lasts until the method returns and so covers the repaint as well.
    WaitCursor wait;
    g.regen = 1;
    g.resetwords2();
    // Set after resetwords2(), so that both take the word count it leaves behind.
    g.relnum = g.totalwords;
    g.pick = g.totalwords;
    canvas1_->repaintNow();
    return false;
}

bool MainWindow1::OptionsEnterClues() {
    enterClues();
    return false;
}

// ---------------------------------------------------------------------------------------
// Puzzles menu

bool MainWindow1::PuzzleKind(int code) {
    Globals& g = globals();
    // The kind must be stored before the chooser opens. Puzzleshape returns to 0, so that a choice
    // made for an earlier kind does not carry over.
    g.Pworksheet = code;
    g.Puzzleshape = 0;
    call(hooks().creation.showMenuWnd);
    return true;
}

bool MainWindow1::PuzzlesStandardCrossword() {
    Globals& g = globals();
    // Kind 1 also sets the word list type and refreshes the menus, which PuzzleKind() does not do
    // for the other kinds.
    g.Pworksheet = 1;
    g.wordlisttype = 1;
    g.Puzzleshape = 0;
    SetMenus();
    call(hooks().creation.showMenuWnd);
    return true;
}

bool MainWindow1::Puzzleswordscramble() { return PuzzleKind(15); }

// ---------------------------------------------------------------------------------------
// Help menu

QString MainWindow1::helpFilePath(const QString& fileName) {
    // An empty result means there is no such file, and callers show a message in that case. A
    // folder of the same name also gives an empty result.
    const QFileInfo f(resourceDir() + QLatin1Char('/') + fileName);
    return f.isFile() ? f.absoluteFilePath() : QString();
}

// Codes are compared exactly, in upper case, so the caller has to convert first: "de" would miss
// the German manual, while "DE" finds it. A code without a row, such as "EN", gets the general
// manual.
QString MainWindow1::manualForLanguageCode(const QString& code) {
    static const struct {
        const char* code;
        const char* file;
    } table[] = {
        {"ES", "Rurodezo_Spanish.pdf"}, {"FR", "Rurodezo_French.pdf"},      {"DE", "Rurodezo_German.pdf"},
        {"IT", "Rurodezo_Italian.pdf"}, {"NL", "Rurodezo_Dutch.pdf"},       {"CN", "Rurodezo_Chinese.pdf"},
        {"TR", "Rurodezo_TurkishBW.pdf"}, {"PT", "Rurodezo_PortugueseBW.pdf"}, {"SV", "Rurodezo_SwedishBW.pdf"},
        {"PL", "Rurodezo_PolishBW.pdf"},
    };
    for (const auto& row : table)
        if (code == QLatin1String(row.code))
            return QLatin1String(row.file);
    return QStringLiteral("Rurodezo.pdf");
}

bool MainWindow1::HelpManual(const QString& file) {
    (void)FindLocale(); // its notes about the system's language come first
    const QString path = helpFilePath(file);
    if (path.isEmpty())
        MessageOkCancel(App::kHelpMsg(), App::kHelpMsg1(), QString());
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return true;
}

bool MainWindow1::HelpSamples() {
    const QString path = helpFilePath(QStringLiteral("QVXSamples.pdf"));
    if (path.isEmpty())
        MessageOkCancel(App::kHelpMsg2(), App::kHelpMsg3(), QString());
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return true;
}

bool MainWindow1::HelpWebSupport() {
    QDesktopServices::openUrl(QUrl(About::supportAddress()));
    return false;
}

bool MainWindow1::AppleAbout() {
    About* w = About::instance();
    // show() does not bring an already open window forward, so it is raised and activated as well.
    // Choosing the item twice brings back the same window.
    w->show();
    w->raise();
    w->activateWindow();
    return false;
}

// ---------------------------------------------------------------------------------------
// Toolbar

void MainWindow1::Toolbar12_Action(QAction* item) {
    // A null action is ignored. Otherwise only the object name counts, so the work below can also
    // be started by name without an action.
    if (item)
        Toolbar12_Action(item->objectName());
}

void MainWindow1::Toolbar12_Action(const QString& itemName) {
    Globals& g = globals();
    const QString name = itemName.toLower();
    // Checked again here because this method can be called with a name, past the disabled state of
    // the button.
    if (!toolReady(name))
        return;
    auto is = [&name](const char* n) { return name == QLatin1String(n); };

    if (is("prefstool")) {
        call(hooks().preferences.showPreferenceWnd);
    } else if (is("newtool")) {
        if (goesOn(runSaveStep(*this, SaveGuard::ChangesAndWords)))
            newDocument();
    } else if (is("opentool")) {
        if (goesOn(runSaveStep(*this, SaveGuard::ChangesAndWords)))
            call(hooks().documents.LoadFW);
    } else if (is("savetool")) {
        // There are three outcomes: words with changes are saved, no words gives a message, and
        // words without changes do nothing.
        if (g.totalwords > 0 && g.gsavecrossword)
            saveWithNotice();
        else if (g.totalwords == 0)
            MessageOkCancel(App::kSaveMsg(), App::kSaveMsg1(), QString());
    } else if (is("printtool")) {
        printCrossword();
    } else if (is("autotool")) {
        if (goesOn(runSaveStep(*this, SaveGuard::ChangesAndWords)))
            call(hooks().creation.showAutoWnd);
    } else if (is("createtool")) {
        if (goesOn(runSaveStep(*this, SaveGuard::ChangesAndWords)))
            call(hooks().creation.showCreateWnd);
    } else if (is("edittool")) {
        // The flag must be set before the window opens, since the create tool opens the same
        // window without setting it.
        g.editlistbox = true;
        call(hooks().creation.showCreateWnd);
    } else if (is("sizetool")) {
        // Code 14 names no kind, yet the tool has always let it change the grid.
        const PuzzleKindDescriptor* kind = puzzleKindDescriptor(g.worksheet);
        // The descriptor can be null for a number that names no kind, so it is tested before its
        // field is read.
        if ((kind && kind->gridSizeChangeable) || g.worksheet == 14)
            call(hooks().gridEditing.showSetSizeWnd);
        else
            MessageOk(App::kErrorAlert(), App::kSetsizeMsg(), QString());
    } else if (is("regeneratetool")) {
        const int a = rng().upTo(2);
        // A draw of 1 gives 0 and orders by length, a draw of 2 gives 1 and orders alphabetically,
        // and any other draw orders at random. The first draw supplies the direction and goes
        // unused in the random case.
        const int b = rng().upTo(3) - 1;
        if (b == 0)
            g.wordlength(a);
        else if (b == 1)
            g.wordalpha(a);
        else
            g.wordrandom();
        // Marks the puzzle as changed, so that the save commands accept it again.
        g.gsavecrossword = true;
        listBox2_->repaint();
        listBox1_->repaint();
        tabPanel_->repaint();
    } else if (is("graphictool")) {
        Loadgraphic();
    } else if (is("nographictool")) {
        removegraphic();
    } else if (is("iphoto")) {
        // This platform has no shared media-browser panel.
        MessageOk(App::kErrorAlert(), App::kErrorAlert10(), QString());
    } else if (is("cluetool")) {
        enterClues();
    } else if (is("relocatetool")) {
        if (relocateLastWord())
            alerts().beep();
    } else if (is("removewtool")) {
        removeLastWord();
    } else if (is("manualtool")) {
        manualMode();
    } else if (is("extrawords")) {
        const int answer = MessageSelect(App::kDictionary(), App::kDictionaryPrompt3(), QString(), App::kContinue(),
                                         QString(), App::kCancel());
        if (answer == 1)
            call(hooks().listImport.showDictExtraWordsWnd);
    } else if (is("shapetool")) {
        if (g.applyshape == 0)
            MessageOkCancel(App::kAddShapeMsg(), App::kAddShapeMsg1(), QString());
        call(hooks().gridEditing.showShapeWnd);
    } else if (is("extrapuzzlestool")) {
        call(hooks().creation.showMenuWnd);
    } else if (is("helptool")) {
        // The locale code is converted to upper case because the manual table holds upper case
        // codes.
        const QString path = helpFilePath(manualForLanguageCode(FindLocale().toUpper()));
        if (path.isEmpty())
            MessageOkCancel(App::kHelpMsg(), App::kHelpMsg1(), QString());
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    // Reached after each tool that was ready, even if its save question was cancelled. The refresh
    // is deferred, so it sees the final state.
    scheduleMenuRefresh();
}

} // namespace qv
