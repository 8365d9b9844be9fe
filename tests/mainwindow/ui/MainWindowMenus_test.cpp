/*
 * These tests compare the main window's menu bar with literal tables of captions, object names,
 * shortcuts and enabled states. They look actions up by object name through the fixture's item(),
 * so a renamed action fails here even when its caption is unchanged. The enabling tests set flags
 * in the shared globals and on the window, call Event_EnableMenuItems(), and only then read
 * isEnabled(), because writing a flag does not by itself update an action. The last test covers
 * the two indirect ways to that refresh: a menu about to show and a scheduled request.
 */
#include "mainwindow/ui/MainWindowFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QSet>

using namespace qv;
using namespace qv::test;

namespace {
class MenuBar : public MainWindowTest {};

// Lists one level of a menu in display order, with "-" for each separator. A submenu adds only its
// own caption, so its contents need a separate call. QMenu::actions() also returns hidden actions,
// which is why "Open V3-V4 Crosswords" is in the expected File list although that item is never
// visible.
QStringList captions(const QMenu* m) {
    QStringList out;
    for (const QAction* a : m->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}
} // namespace

TEST_F(MenuBar, MenusItemsCaptionsAndShortcuts) {
    QStringList titles;
    // Name and caption are joined because they can differ: "Puzzles=Extra Puzzles" shows that the
    // menu is looked up as "Puzzles" whatever the user reads. The lookups below depend on these
    // names.
    for (QAction* a : w->menu()->actions())
        titles << a->objectName() + "=" + a->text();
    EXPECT_EQ(titles, QStringList({"File=File", "Edit=Edit", "Options=Options", "Puzzles=Extra Puzzles",
                                   "HelpMenu=Help"}));

    // The list comparisons check order and length as well as text, so an item added, moved or
    // removed in a menu must be matched in its list here, separators included.
    EXPECT_EQ(captions(item("File")->menu()),
              QStringList({"New", "Open...", "Open V3-V4 Crosswords", "Save", "Save As...", "Save As Player File...",
                           "-", "Import Word/Clue List", "Import List From Clipboard", "-", "Export As HTML",
                           "Export Word/Clue List", "Export", "-", "Print...", "Print Preview...", "-", "Quit"}));
    EXPECT_EQ(captions(item("Edit")->menu()),
              QStringList({"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Select All", "-", "Copy Crossword", "Copy Solution", "Copy Clues",
                           "Copy Sheet", "-", "Puzzle Size...", "-", "Regenerate Puzzle", "-", "Remove Last Word",
                           "Relocate Last Word", "-", "Manual Mode...", "-", "Preferences..."}));
    EXPECT_EQ(captions(item("Options")->menu()),
              QStringList({"Auto Create...", "-", "Create Wordlist", "Edit Wordlist", "Clear Unused Words", "-",
                           "Add Graphic", "Remove Graphic", "-", "Add Shape", "Remove Shape", "-", "Edit Clues..."}));
    EXPECT_EQ(captions(item("Puzzles")->menu()),
              QStringList({"Communicative Crossword", "Clueless Crossword", "No Peeky Crossword", "-",
                           "Standard Find-A-Word", "Clue Find-A-Word", "Circle Find-A-Word", "-", "Word Jumble",
                           "Clue Jumble", "Cartoon Jumble", "-", "Word Match", "Code Words", "Word Definitions", "-",
                           "Best Layout", "Best Layout, Longer Search"}));
    EXPECT_EQ(captions(item("HelpMenu")->menu()),
              QStringList({"Quorvane Help", "Crossword Samples", "Web Support...", "-", "-", "About Quorvane"}));
    EXPECT_EQ(captions(item("HelpCrossword")->menu()),
              QStringList({"English", "French", "German", "Spanish", "Italian", "Dutch", "Swedish", "Portuguese",
                           "Turkish", "Polish", "Chinese"}));
    EXPECT_EQ(captions(item("EditRegenerate")->menu()),
              QStringList({"Random Order", "Alphabetical Order", "Word Length Order"}));
    EXPECT_EQ(captions(item("RegeneratePuzzleAlphabeticalOrder")->menu()), QStringList({"A-Z", "Z-A"}));
    EXPECT_EQ(captions(item("RegeneratePuzzleWordLengthOrder")->menu()), QStringList({"Big-Small", "Small-Big"}));
    EXPECT_EQ(captions(item("FileExportHTML")->menu()),
              QStringList({"Static Web Page...", "Playable Web Page Set...", "Interactive Web Page...",
                           "Playable Web Page...", "Playable Web Page Template..."}));
    EXPECT_EQ(captions(item("FileExport")->menu()), QStringList({"Tab Separated...", "Colon Separated..."}));
    EXPECT_EQ(captions(item("FileExport2")->menu()),
              QStringList({"Word List Only...", "Formatted Clues...", "-", "ipuz Crossword...",
                           "Across Lite Crossword (.puz)...", "ipuz Word Search...", "-", "Sheet as PNG...",
                           "Sheet as SVG...", "Sheet as PDF..."}));

    ASSERT_NE(item("AppkFileOpenV4Crosswords"), nullptr);

    // An empty keys string builds an empty QKeySequence, so a row such as FileSaveAsPlayerFile
    // passes only if the item has no shortcut at all. shortcut() gives the primary key sequence;
    // further sequences of an action are seen only through shortcuts().
    const struct {
        const char* name;
        const char* keys;
    } shortcuts[] = {
        {"FileNew", "Ctrl+N"},          {"FileSaveAs", "Ctrl+Shift+S"},   {"FileImportWordListFromClipboard", "Ctrl+Shift+I"},
        {"FileQuit", "Ctrl+Q"},         {"EditSize", "Ctrl+Shift+G"},     {"AlphabeticalOrderZA", "Ctrl+Shift+D"},
        {"EditUndo", "Ctrl+Z"},         {"EditRedo", "Ctrl+Shift+Z"},
        {"EditCopySolution", "Ctrl+Shift+V"}, {"EditCopyClues", "Ctrl+Shift+T"}, {"WordLengthOrderSB", "Ctrl+Shift+L"},
        {"Preferences", "Ctrl+,"},      {"OptionsRemoveShape", "Ctrl+Shift+W"}, {"OptionsEnterClues", "Ctrl+Shift+E"},
        {"PuzzlesCartoonJumble", "Ctrl+9"}, {"PuzzlesWordDefinitions", "Ctrl+Shift+7"}, {"HelpWebSupport", "Ctrl+?"},
        {"PuzzlesBestLayout", "Ctrl+J"},   {"FilePrintPreview", "Ctrl+Shift+P"},
        {"FileSaveAsPlayerFile", ""},   {"OptionsAddShape", ""},
    };
    for (const auto& s : shortcuts)
        EXPECT_EQ(item(s.name)->shortcut(), QKeySequence(QLatin1String(s.keys))) << s.name;
    // Undo and Redo have every standard key of the platform that no other item has (Remove
    // Graphic keeps Ctrl+Y).
    for (const char* name : {"EditUndo", "EditRedo"}) {
        // The list of standard keys differs between platforms, so it is asked for at run time
        // instead of being written out.
        const QList<QKeySequence> keys = QKeySequence::keyBindings(
            QLatin1String(name) == QLatin1String("EditUndo") ? QKeySequence::Undo : QKeySequence::Redo);
        // The second argument is the expected answer, worked out per key: Ctrl+Shift+Z gives true
        // and must be among the item's shortcuts, while Ctrl+Y gives false and must be absent. On
        // a platform whose list lacks Ctrl+Y, that case does not come up.
        for (const QKeySequence& k : keys)
            EXPECT_EQ(item(name)->shortcuts().contains(k), k != QKeySequence(QStringLiteral("Ctrl+Y")))
                << name << " " << k.toString().toStdString();
    }

    // Every name is found exactly once through all levels, and no two items share a shortcut.
    QSet<QString> names;
    QSet<QString> keys;
    for (QAction* a : w->menu()->allItems()) {
        EXPECT_FALSE(names.contains(a->objectName())) << a->objectName().toStdString();
        names.insert(a->objectName());
        // Items without a shortcut are left out, since their empty strings would otherwise count
        // as duplicates of one another from the second one on.
        if (!a->shortcut().isEmpty()) {
            EXPECT_FALSE(keys.contains(a->shortcut().toString())) << a->shortcut().toString().toStdString();
            keys.insert(a->shortcut().toString());
        }
    }
    EXPECT_TRUE(names.contains("UntitledMenu17"));
    EXPECT_TRUE(names.contains("UntitledSeparator3"));
    // This switch is separate from the present enabled state: FileSaveAsPlayerFile has it on, yet
    // is disabled in the start-up row of the state test below.
    EXPECT_TRUE(Menu::autoEnabled(item("FileSaveAsPlayerFile")));
    EXPECT_FALSE(Menu::autoEnabled(item("FileSave")));
}

// The Extra Puzzles menu item by item, separators included: the object names the handlers and
// the translation files find, the shortcuts and the automatic-enabling switches.
TEST_F(MenuBar, ExtraPuzzlesItemsNamesShortcutsAndEnabling) {
    const struct {
        const char* name;
        const char* keys;
        bool autoEnabled;
    } expect[] = {
        {"AppkExtraPuzzlesCommunicativeCrossword", "Ctrl+1", true},
        {"PuzzlesClueless", "Ctrl+2", false},
        {"ExtraPuzzlesNoPeekyCrossword", "Ctrl+3", true},
        {"UntitledSeparator0", "", true},
        {"PuzzlesStandard", "Ctrl+4", false},
        {"PuzzlesClue", "Ctrl+5", false},
        {"PuzzlesCircle", "Ctrl+6", true},
        {"UntitledSeparator1", "", true},
        {"PuzzlesJumblewords", "Ctrl+7", false},
        {"PuzzlesJumbleClues", "Ctrl+8", false},
        {"PuzzlesCartoonJumble", "Ctrl+9", false},
        {"UntitledSeparator2", "", true},
        {"PuzzlesWordmatch", "Ctrl+Shift+1", false},
        {"PuzzlesCodeWords", "Ctrl+Shift+2", false},
        {"PuzzlesWordDefinitions", "Ctrl+Shift+7", false},
        {"UntitledSeparator4", "", true},
        {"PuzzlesBestLayout", "Ctrl+J", true},
        {"PuzzlesBestLayoutLonger", "", true},
    };
    const QList<QAction*> actions = item("Puzzles")->menu()->actions();
    // The loop indexes the table by the menu's action count, so a mismatch has to end the test
    // here; a longer menu would otherwise read past the 18 rows. The cast makes both sides signed.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(expect)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const auto& e = expect[i];
        // Rows are matched by position, so order is checked too. The index is printed instead of
        // the name because the name is what may be wrong.
        EXPECT_EQ(actions[i]->objectName(), QLatin1String(e.name)) << i;
        EXPECT_EQ(actions[i]->shortcut(), QKeySequence(QLatin1String(e.keys))) << e.name;
        EXPECT_EQ(Menu::autoEnabled(actions[i]), e.autoEnabled) << e.name;
    }
}

// Each row sets the document's flags and lists the items that follow them.
TEST_F(MenuBar, EnablingFollowsTheDocumentState) {
    // Neighbouring rows isolate single flags. "just saved" differs from "words placed" only in
    // srego, so FileSave goes off while FileSaveAs stays on; "background picture" differs from
    // "words placed" only in graphic, which turns on OptionsRemoveGraphic.
    struct State {
        const char* label;
        bool srego, sarego, prego, html, exports, graphic;
    } states[] = {
        {"start-up", false, false, true, false, false, false},
        {"words placed", true, true, true, true, true, false},
        {"just saved", false, true, true, true, true, false},
        {"background picture", true, true, true, true, true, true},
        {"no printing", false, false, false, false, false, false},
    };
    for (const State& s : states) {
        // Every row writes all six flags, so no row depends on what the one before it left behind.
        Globals& g = globals();
        g.srego = s.srego;
        g.sarego = s.sarego;
        g.prego = s.prego;
        w->setPuzzleToExport(s.html);
        w->setWordsToExport(s.exports);
        w->setPictureInGrid(s.graphic);
        w->Event_EnableMenuItems();
        // The table is built anew for each state because its "on" column copies that row's flags.
        // The expectations thus come from the row and not from the window being tested. FileExport
        // and FileExport2 stay enabled even while items inside them are off, whereas
        // FileExportHTML follows the same flag as its contents.
        const struct {
            const char* name;
            bool on;
        } expect[] = {
            {"FileSave", s.srego},
            {"FileSaveAs", s.sarego},
            {"FileSaveAsPlayerFile", s.sarego},
            {"FilePrint", s.prego},
            {"FilePrintPreview", s.prego},
            {"ExportSheetPng", s.prego},
            {"ExportSheetSvg", s.prego},
            {"ExportSheetPdf", s.prego},
            {"EditCopySheet", s.prego},
            {"FileExportHTML", s.html},
            {"ExportAsHTMLStaticWebPage", s.html},
            {"ExportAsHTMLPlayableWebPageSet", s.html},
            {"ExportAsHTMLStaticGraphicWebPage", s.html},
            {"ExportAsHTMLPlayableWebPage", s.html},
            {"ExportAsHTMLPlayableWebPageTemplate", s.html},
            {"ExportWordClueListTabSeparated", s.exports},
            {"ExportWordClueListColonSeparated", s.exports},
            {"ExportWordListOnly", s.exports},
            {"ExportFormattedClues", s.exports},
            {"OptionsRemoveGraphic", s.graphic},
            // Always usable, whatever the state.
            {"FileNew", true},
            {"FileOpen", true},
            {"FileImportWordClue", true},
            {"FileImportWordListFromClipboard", true},
            {"FileExport", true},
            {"FileExport2", true},
            {"FileQuit", true},
            {"EditCopyCrossword", true},
            {"EditCopySolution", true},
            {"EditCopyClues", true},
            {"EditSize", true},
            {"EditRegenerate", true},
            {"RegeneratePuzzleRandomOrder", true},
            {"AlphabeticalOrderZA", true},
            {"WordLengthOrderBS", true},
            {"EditRemoveWord", true},
            {"EditRelocateWord", true},
            {"EditManualMode", true},
            {"Preferences", true},
            {"OptionsAutoCreate", true},
            {"OptionsCreateWordlist", true},
            {"OptionsEditWordlist", true},
            {"OptionsClearUnusedlist", true},
            {"OptionsAddGraphics", true},
            {"OptionsAddShape", true},
            {"OptionsRemoveShape", true},
            {"OptionsEnterClues", true},
            {"AppkExtraPuzzlesCommunicativeCrossword", true},
            {"PuzzlesClueless", true},
            {"PuzzlesWordDefinitions", true},
            {"HelpCrossword", true},
            {"QuorvaneHelpChinese", true},
            {"HelpSamples", true},
            {"HelpWebSupport", true},
            {"AppleAbout", true},
            // Never: the hidden item and, outside a text field, the editing items.
            {"EditCut", false},
            {"EditCopy", false},
            {"EditPaste", false},
            {"EditSelectAll", false},
            {"UntitledMenu17", false},
        };
        for (const auto& e : expect)
            EXPECT_EQ(item(e.name)->isEnabled(), e.on) << s.label << ": " << e.name;
    }
}

// The open formats' exports follow the kind's record: the crossword items for the crosswords
// with a grid once a word is placed, the word search item for a laid-out find-a-word.
TEST_F(MenuBar, OpenFormatExportsFollowTheKindAndThePuzzle) {
    // The cases show that kind and count are both needed. CluelessCrossword with 3 placed words
    // enables neither export, and FindAWord with 3 placed but 0 search words has nothing to export
    // either; CircleFindAWord with 0 placed and 5 search words does, because its count is
    // ftotalwords.
    const struct {
        PuzzleKind kind;
        int placed;
        int searchWords;
        bool crossword;
        bool wordSearch;
    } cases[] = {
        {PuzzleKind::StandardCrossword, 0, 0, false, false},  {PuzzleKind::StandardCrossword, 3, 0, true, false},
        {PuzzleKind::NoPeekyCrossword, 3, 0, true, false},    {PuzzleKind::CommunicativeCrossword, 3, 0, true, false},
        {PuzzleKind::CluelessCrossword, 3, 5, false, false},  {PuzzleKind::FindAWord, 3, 0, false, false},
        {PuzzleKind::FindAWord, 3, 5, false, true},           {PuzzleKind::CircleFindAWord, 0, 5, false, true},
        {PuzzleKind::WordJumble, 3, 5, false, false},
    };
    for (const auto& c : cases) {
        Globals& g = globals();
        g.worksheet = c.kind;
        g.totalwords = c.placed;
        g.ftotalwords = c.searchWords;
        // Both values are the same in every case, so only the kind and the two word counts vary.
        g.fxzone = g.fyzone = 12;
        w->Event_EnableMenuItems();
        // Packs the case into one number for the failure message: 3 placed and 5 search words add
        // 35 to a hundred times the kind's code. This stays readable while both counts are single
        // digits.
        SCOPED_TRACE(kindCode(c.kind) * 100 + c.placed * 10 + c.searchWords);
        EXPECT_EQ(item("ExportIpuzCrossword")->isEnabled(), c.crossword);
        EXPECT_EQ(item("ExportAcrossLite")->isEnabled(), c.crossword);
        EXPECT_EQ(item("ExportIpuzWordSearch")->isEnabled(), c.wordSearch);
    }
    // The counts were set by hand with no words behind them, so they go back to zero once the loop
    // is done.
    globals().totalwords = 0;
    globals().ftotalwords = 0;
}

// The old-layout import is built hidden and stays hidden; its command still reaches the reader.
TEST_F(MenuBar, OldLayoutItemStaysHidden) {
    w->Event_EnableMenuItems();
    EXPECT_FALSE(item("AppkFileOpenV4Crosswords")->isVisible());
    // The command is run by object name, so it needs no visible item. The refreshes before and
    // after it check that neither enabling nor running the command brings the item into view.
    EXPECT_TRUE(w->runMenuCommand("AppkFileOpenV4Crosswords"));
    EXPECT_EQ(fakes.calls.last(), "LoadQVOld");
    w->Event_EnableMenuItems();
    EXPECT_FALSE(item("AppkFileOpenV4Crosswords")->isVisible());
}

// A separator is a plain line: it carries no text the menu could show.
TEST_F(MenuBar, SeparatorsShowNoText) {
    int separators = 0;
    for (QAction* a : w->menu()->allItems()) {
        if (!a->isSeparator())
            continue;
        ++separators;
        EXPECT_TRUE(a->text().isEmpty()) << a->objectName().toStdString();
    }
    // The total covers submenus as well: File 4, Edit 7, Options 4, Extra Puzzles 4, Help 2 and
    // the FileExport2 submenu 2 make 23. Adding or removing a separator at any level changes it.
    EXPECT_EQ(separators, 23);
}

TEST_F(MenuBar, EditingItemsFollowTheFocusedField) {
    // Keyboard focus takes effect only in an active window, and the editing items depend on which
    // field has it.
    showActive();
    QLineEdit* f = w->EFHelp();
    f->setFocus();
    f->clear();
    w->Event_EnableMenuItems();
    EXPECT_FALSE(item("EditSelectAll")->isEnabled());
    EXPECT_FALSE(item("EditCopy")->isEnabled());
    // setText() leaves nothing selected, so Select All becomes usable while Cut stays off until
    // selectAll().
    f->setText("WORD");
    w->Event_EnableMenuItems();
    EXPECT_TRUE(item("EditSelectAll")->isEnabled());
    EXPECT_FALSE(item("EditCut")->isEnabled());
    f->selectAll();
    w->Event_EnableMenuItems();
    EXPECT_TRUE(item("EditCut")->isEnabled());
    EXPECT_TRUE(item("EditCopy")->isEnabled());
    // The clipboard is shared with other programs, so Paste is checked only after known text has
    // been put there.
    QApplication::clipboard()->setText("PASTE");
    w->Event_EnableMenuItems();
    EXPECT_TRUE(item("EditPaste")->isEnabled());
    // The current clue can be copied but not cut or pasted into.
    w->CurrentClueEF()->setText("a clue");
    // The clipboard still holds "PASTE" here, so Paste is off because of this read-only field and
    // not for lack of text.
    w->CurrentClueEF()->setFocus();
    w->CurrentClueEF()->selectAll();
    w->Event_EnableMenuItems();
    EXPECT_TRUE(item("EditCopy")->isEnabled());
    EXPECT_FALSE(item("EditCut")->isEnabled());
    EXPECT_FALSE(item("EditPaste")->isEnabled());
}

// The items are enabled again each time a menu shows, and soon after a change of state.
TEST_F(MenuBar, RefreshedWhenShownAndAfterChanges) {
    showActive();
    EXPECT_FALSE(item("FileSave")->isEnabled());
    globals().srego = true;
    // Emitting the signal runs the connected refresh without opening a popup. The next check
    // follows with no event processing, so the refresh has to happen within the signal itself.
    emit item("File")->menu()->aboutToShow();
    EXPECT_TRUE(item("FileSave")->isEnabled());

    type("CAT");
    type("TAME");
    globals().srego = false;
    EXPECT_TRUE(item("FileSave")->isEnabled()); // not yet refreshed
    // The request alone is not enough: the refresh is carried out when events are processed.
    // FileSave then follows the srego value set by hand, while the export item follows the
    // window's own flag, which typing the words had set.
    w->scheduleMenuRefresh();
    QApplication::processEvents();
    EXPECT_FALSE(item("FileSave")->isEnabled());
    EXPECT_TRUE(item("ExportWordListOnly")->isEnabled()); // the placement enabled the exports
}
