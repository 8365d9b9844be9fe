#include "mainwindow/ui/MainWindowFixture.h"

#include "host/ui/SaveprogressWnd.h"

#include <QLabel>
#include <QMenu>

using namespace qv;
using namespace qv::test;

namespace {
class Commands : public MainWindowTest {
protected:
    // Two crossing words with unsaved changes.
    void puzzleWithWords() {
        type("CAT", "a pet");
        type("TREE", "it grows");
        ASSERT_EQ(globals().totalwords, 2);
        globals().gsavecrossword = true;
        fakes.calls.clear();
    }
};
} // namespace

// Choosing each item reaches the work it names, through the real menu action.
TEST_F(Commands, MenuItemsReachTheirWork) {
    struct Row {
        const char* item;
        bool words; // with placed words
        QStringList calls;
    } rows[] = {
        {"FileNew", false, {"newfw"}},
        {"FileOpen", false, {"LoadFW"}},
        {"FileSave", true, {"SaveFW"}},
        {"FileSaveAs", true, {"SaveFWAs"}},
        {"FileSaveAsPlayerFile", true, {"SavePQV2"}},
        {"FileImportWordClue", false, {"LoadWordClue"}}, // the preview's OK replaces the puzzle
        {"FileImportWordListFromClipboard", false, {"ClipboardImport"}},
        {"ExportAsHTMLStaticWebPage", true, {"showPrintHTMLWnd"}},
        {"ExportWordClueListTabSeparated", true, {"ExportWordClueList"}},
        {"ExportWordClueListColonSeparated", true, {"ExportWordClueList"}},
        {"ExportWordListOnly", false, {"ExportList"}},
        {"ExportFormattedClues", true, {"ExportFormattedClues"}},
        {"FilePrint", true, {"Instruct", "showPrintWnd"}},
        {"EditCopyCrossword", false, {"showPrintClipWnd"}},
        {"EditCopySolution", false, {"showPrintClipWnd"}},
        {"EditCopyClues", false, {"PrintClipboardClues"}},
        {"EditSize", false, {"showSetSizeWnd"}},
        {"EditManualMode", true, {"showManualWnd"}},
        {"Preferences", false, {"showPreferenceWnd"}},
        {"OptionsAutoCreate", true, {"showAutoWnd"}},
        {"OptionsCreateWordlist", false, {"showCreateWnd"}},
        {"OptionsEditWordlist", true, {"showCreateWnd"}},
        {"OptionsAddShape", false, {"showShapeWnd"}},
        {"OptionsEnterClues", true, {"showClueEntry"}},
    };
    for (const Row& r : rows) {
        resetGlobals();
        w->Init();
        globals().setObserver(w);
        w->setPictureInGrid(true);
        w->setPuzzleToExport(true);
        w->setWordsToExport(true);
        if (r.words) {
            type("CAT");
            type("TREE");
            globals().xzone = 18; // no player-file warning
        }
        globals().gsavecrossword = r.words;
        globals().srego = globals().sarego = true;
        w->Event_EnableMenuItems();
        fakes.calls.clear();
        ASSERT_TRUE(item(r.item)->isEnabled()) << r.item;
        choose(r.item);
        EXPECT_EQ(fakes.calls, r.calls) << r.item;
    }
}

TEST_F(Commands, PuzzleItemsPickTheirKindForTheChooser) {
    const struct {
        const char* item;
        int code;
    } rows[] = {
        {"AppkExtraPuzzlesCommunicativeCrossword", 2}, {"PuzzlesClueless", 3}, {"ExtraPuzzlesNoPeekyCrossword", 4},
        {"PuzzlesStandard", 5},  {"PuzzlesClue", 6},      {"PuzzlesCircle", 7},    {"PuzzlesJumblewords", 8},
        {"PuzzlesJumbleClues", 9}, {"PuzzlesCartoonJumble", 10}, {"PuzzlesWordmatch", 11}, {"PuzzlesCodeWords", 12},
        {"PuzzlesWordDefinitions", 13},
    };
    Globals& g = globals();
    for (const auto& r : rows) {
        g.Puzzleshape = 1;
        g.worksheet = PuzzleKind::StandardCrossword;
        g.gsavecrossword = false;
        fakes.calls.clear();
        choose(r.item);
        EXPECT_EQ(kindCode(g.Pworksheet), r.code) << r.item;
        EXPECT_EQ(g.Puzzleshape, 0) << r.item;
        EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword) << r.item; // the chooser's Create makes it current
        EXPECT_FALSE(g.gsavecrossword) << r.item;
        EXPECT_EQ(fakes.calls, QStringList{"showMenuWnd"}) << r.item;
    }
    // The two handlers that no item carries.
    g.wordlisttype = 3;
    EXPECT_TRUE(w->runMenuCommand("PuzzlesStandardCrossword"));
    EXPECT_EQ(g.Pworksheet, PuzzleKind::StandardCrossword);
    EXPECT_EQ(g.wordlisttype, 1);
    EXPECT_TRUE(w->runMenuCommand("Puzzleswordscramble"));
    EXPECT_EQ(g.Pworksheet, PuzzleKind::ClueWordScramble);
}

// Each toolbar item reaches its work; names match whatever their letter case.
TEST_F(Commands, ToolsReachTheirWork) {
    struct Row {
        const char* tool;
        QStringList calls;
    } rows[] = {
        {"Newtool", {"newfw"}},
        {"opentool", {"LoadFW"}},
        {"savetool", {"SaveFW"}},
        {"printtool", {"Instruct", "showPrintWnd"}},
        {"autotool", {"showAutoWnd"}},
        {"edittool", {"showCreateWnd"}},
        {"sizetool", {"showSetSizeWnd"}},
        {"cluetool", {"showClueEntry"}},
        {"shapetool", {"showShapeWnd"}},
        {"manualtool", {"showManualWnd"}},
        {"ExtraPuzzlesTool", {"showMenuWnd"}},
        {"PrefsTool", {"showPreferenceWnd"}},
    };
    for (const Row& r : rows) {
        resetGlobals();
        w->Init();
        globals().setObserver(w);
        type("CAT");
        type("TREE");
        globals().gsavecrossword = false;
        globals().applyshape = 1;
        w->Event_EnableMenuItems();
        fakes.calls.clear();
        QAction* tool = w->toolbar()->item(r.tool);
        ASSERT_NE(tool, nullptr) << r.tool;
        ASSERT_TRUE(tool->isEnabled()) << r.tool;
        if (QLatin1String(r.tool) == QLatin1String("savetool"))
            globals().gsavecrossword = true;
        tool->trigger();
        EXPECT_EQ(fakes.calls, r.calls) << r.tool;
        EXPECT_TRUE(alerts.shown.empty()) << r.tool;
    }
    // Dispatch ignores letter case and unknown names do nothing.
    fakes.calls.clear();
    w->Toolbar12_Action(QStringLiteral("prefstool"));
    w->Toolbar12_Action(QStringLiteral("EXTRAPUZZLESTOOL"));
    w->Toolbar12_Action(QStringLiteral("ToolItem6"));
    w->Toolbar12_Action(QStringLiteral("nosuchtool"));
    EXPECT_EQ(fakes.calls, QStringList({"showPreferenceWnd", "showMenuWnd"}));
    // Edit opens the word-list editor on the current list.
    fakes.editorMode.reset();
    w->Toolbar12_Action(QStringLiteral("edittool"));
    EXPECT_EQ(fakes.editorMode, WordListEditorMode::Edit);
}

TEST_F(Commands, ToolbarItems) {
    QStringList names;
    for (QAction* a : w->toolbar()->items())
        names << a->objectName();
    EXPECT_EQ(names, QStringList({"Newtool", "opentool", "savetool", "printtool", "previewtool", "ToolItem6", "autotool", "edittool",
                                  "sizetool", "regeneratetool", "cluetool", "ToolItem1", "graphictool",
                                  "nographictool", "iPhoto", "shapetool", "ToolItem4", "relocatetool", "removewtool",
                                  "manualtool", "extrawords", "ToolItem3", "ExtraPuzzlesTool", "ToolItem2",
                                  "PrefsTool", "helptool"}));
    int buttons = 0;
    for (QAction* a : w->toolbar()->items()) {
        if (MainToolbar::isButton(a)) {
            ++buttons;
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        }
    }
    EXPECT_EQ(buttons, 20);
    EXPECT_EQ(w->toolbar()->item("PrefsTool")->text(), "Prefs");
    EXPECT_EQ(w->toolbar()->item("opentool")->text(), "Open");
    EXPECT_EQ(w->toolbar()->item("opentool")->toolTip(), "Open...");
    EXPECT_EQ(w->toolbar()->item("printtool")->toolTip(), "Print...");
    EXPECT_EQ(w->toolbar()->item("iPhoto")->toolTip(), "Drag and Drop Background");
    // The help item is a disabled gap: no Help button can be pressed.
    QAction* help = w->toolbar()->item("helptool");
    EXPECT_FALSE(MainToolbar::isButton(help));
    EXPECT_FALSE(help->isEnabled());
    EXPECT_EQ(help->text(), "Help");
}

// The guards of the commands answer with the alerts of their own, and nothing else happens.
TEST_F(Commands, GuardsAndTheirAlerts) {
    struct Row {
        std::function<void()> run;
        const char* message;
        const char* explanation;
    } rows[] = {
        {[&] { choose("FilePrint"); }, "Printing Error", "There is no puzzle to print yet."},
        {[&] { w->Toolbar12_Action("printtool"); }, "Printing Error", "There is no puzzle to print yet."},
        {[&] { w->Toolbar12_Action("savetool"); }, "Save Message",
         "You have not created a puzzle to SAVE, start adding a few words."},
        {[&] { w->Toolbar12_Action("cluetool"); }, "Error Alert", "You haven't entered any clues yet!\n"},
        {[&] { choose("OptionsEnterClues"); }, "Error Alert", "You haven't entered any clues yet!\n"},
        {[&] { choose("ExportAsHTMLStaticWebPage"); }, "Quorvane Error",
         "There is no crossword puzzle to export."},
        {[&] {
             globals().worksheet = PuzzleKind::CluelessCrossword;
             w->Toolbar12_Action("sizetool");
         },
         "Error Alert", "Relocation Error"},
    };
    w->setPuzzleToExport(true);
    for (const Row& r : rows) {
        alerts.shown.clear();
        fakes.calls.clear();
        r.run();
        ASSERT_EQ(alerts.shown.size(), 1u) << r.message;
        EXPECT_EQ(alerts.shown[0].message, r.message);
        EXPECT_EQ(alerts.shown[0].explanation, r.explanation);
        EXPECT_FALSE(alerts.shown[0].cancelVisible);
        EXPECT_TRUE(fakes.calls.isEmpty()) << r.message;
    }
    // Save from the menu with nothing to save shows nothing at all.
    alerts.shown.clear();
    choose("FileSave");
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_TRUE(fakes.calls.isEmpty());
    // A kind whose grid size may change gets the size window.
    globals().worksheet = PuzzleKind::StandardCrossword;
    w->Toolbar12_Action("sizetool");
    EXPECT_EQ(fakes.calls, QStringList{"showSetSizeWnd"});
}

// Notes that come first and windows that open all the same.
TEST_F(Commands, NotesBeforeTheirWindows) {
    choose("EditManualMode"); // no words yet
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Design Suggestion");
    EXPECT_EQ(fakes.calls.last(), "showManualWnd");

    globals().applyshape = 1;
    choose("OptionsAddShape"); // every time
    EXPECT_EQ(alerts.shown.back().message, "Adding A Shape");
    EXPECT_EQ(fakes.calls.last(), "showShapeWnd");
    const size_t shown = alerts.shown.size();
    w->Toolbar12_Action("shapetool"); // the tool only without a shape
    EXPECT_EQ(alerts.shown.size(), shown);

    // Add Words asks first; Cancel opens nothing.
    fakes.calls.clear();
    alerts.answer(AlertButton::Alternate);
    w->Toolbar12_Action("extrawords");
    EXPECT_EQ(alerts.shown.back().message, "Dictionary");
    EXPECT_EQ(alerts.shown.back().actionCaption, "Continue");
    EXPECT_EQ(alerts.shown.back().alternateCaption, "Cancel");
    EXPECT_TRUE(fakes.calls.isEmpty());
    alerts.answer(AlertButton::Action);
    w->Toolbar12_Action("extrawords");
    EXPECT_EQ(fakes.calls, QStringList{"showDictExtraWordsWnd"});
}

// The graphic commands are the grid view's own: adding asks for a picture file, removing
// with no picture says there is none.
TEST_F(Commands, GraphicCommands) {
    showActive();
    QString dialogTitle;
    QTimer::singleShot(0, [&] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            dialogTitle = d->metaObject()->className();
            d->close();
        }
    });
    choose("OptionsAddGraphics");
    EXPECT_EQ(dialogTitle, "QFileDialog");
    EXPECT_TRUE(globals().Clipart.isNull());
    EXPECT_FALSE(w->pictureInGrid());

    w->setPictureInGrid(true); // as if a picture were there
    choose("OptionsRemoveGraphic");
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].explanation, "There is no graphic to remove.");
}

TEST_F(Commands, PrintSetsTheStandardKindAndKeepsAFilesTexts) {
    puzzleWithWords();
    Globals& g = globals();
    g.worksheet = PuzzleKind::WordMatch;
    g.loadpuzzle = 1;
    choose("FilePrint");
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_EQ(fakes.calls, QStringList{"showPrintWnd"});
}

// The save-changes handshake of every caller, for every answer. "Save" whose save dialog
// is cancelled counts as Cancel: nothing is replaced and the program keeps running.
TEST_F(Commands, SaveHandshakeOfEveryCaller) {
    struct Caller {
        const char* name;
        std::function<void(MainWindowTest&, MainWindow*)> run;
        const char* work;   // the entry point of the caller's work
        bool setsSaveaction;
    } callers[] = {
        {"File > New", [](auto&, MainWindow* w) { w->Event_EnableMenuItems(); w->menuItem("FileNew")->trigger(); }, "newfw", true},
        {"File > Open", [](auto&, MainWindow* w) { w->Event_EnableMenuItems(); w->menuItem("FileOpen")->trigger(); }, "LoadFW", true},
        {"New tool", [](auto&, MainWindow* w) { w->Toolbar12_Action("Newtool"); }, "newfw", true},
        {"Open tool", [](auto&, MainWindow* w) { w->Toolbar12_Action("opentool"); }, "LoadFW", true},
        {"Auto tool", [](auto&, MainWindow* w) { w->Toolbar12_Action("autotool"); }, "showAutoWnd", true},
        {"Create tool", [](auto&, MainWindow* w) { w->Toolbar12_Action("createtool"); }, "showCreateWnd", true},
        {"Create Wordlist", [](auto&, MainWindow* w) { w->Event_EnableMenuItems(); w->menuItem("OptionsCreateWordlist")->trigger(); },
         "showCreateWnd", true},
        {"Import Word/Clue", [](auto&, MainWindow* w) { w->Event_EnableMenuItems(); w->menuItem("FileImportWordClue")->trigger(); },
         "LoadWordClue", true},
        {"Import tab-separated", [](auto&, MainWindow* w) { w->runMenuCommand("ImportWordClueListTabSeparated"); },
         "LoadWordClue", true},
        {"Quit", [](auto&, MainWindow* w) { w->close(); }, nullptr, false},
    };
    struct Answer {
        const char* button;
        bool saveWrites;
        bool goesOn;
    } answers[] = {{"Save", true, true}, {"Save", false, false}, {"DontSave", true, true}, {"Cancel", true, false}};

    for (const Caller& c : callers) {
        for (const Answer& a : answers) {
            const std::string label = std::string(c.name) + " / " + a.button + (a.saveWrites ? "" : " (dialog cancelled)");
            resetGlobals();
            w->Init();
            globals().setObserver(w);
            w->show();
            type("CAT");
            type("TREE");
            Globals& g = globals();
            const int placed = g.totalwords;
            ASSERT_GT(placed, 0);
            g.gsavecrossword = true;
            fakes.calls.clear();
            fakes.saveWrites = a.saveWrites;
            answerPrompt(a.button);
            c.run(*this, w);
            QApplication::processEvents();

            const bool saved = fakes.calls.contains("SaveFW");
            EXPECT_EQ(saved, QLatin1String(a.button) == QLatin1String("Save")) << label;
            if (c.work) {
                EXPECT_EQ(fakes.calls.contains(c.work), a.goesOn) << label;
            } else {
                EXPECT_EQ(g.AlreadyDoneSaveCheck, a.goesOn) << label;
            }
            if (!a.goesOn) {
                EXPECT_EQ(g.totalwords, placed) << label;
                EXPECT_FALSE(fakes.calls.contains("newfw")) << label;
            }
            EXPECT_EQ(g.saveaction, c.setsSaveaction ? 2 : 0) << label;
            EXPECT_FALSE(SaveChanges::exists() && SaveChanges::instance()->isVisible()) << label;
        }
    }
}

// The save-changes prompt asks about what is about to happen: nothing closes when a file is
// opened or a list imported in the puzzle's place.
TEST_F(Commands, TheSaveQuestionSaysWhatIsAboutToHappen) {
    const QString starting = "Save your crossword before starting a new one?";
    const QString opening = "Save your crossword before opening another file?";
    const QString importing = "Save your crossword before the import replaces it?";
    const struct {
        const char* name;
        std::function<void(MainWindow*)> run;
        QString question;
    } callers[] = {
        {"File > New", [](MainWindow* w) { w->runMenuCommand("FileNew"); }, starting},
        {"Auto tool", [](MainWindow* w) { w->Toolbar12_Action("autotool"); }, starting},
        {"Create Wordlist", [](MainWindow* w) { w->runMenuCommand("OptionsCreateWordlist"); }, starting},
        {"File > Open", [](MainWindow* w) { w->runMenuCommand("FileOpen"); }, opening},
        {"Open tool", [](MainWindow* w) { w->Toolbar12_Action("opentool"); }, opening},
        {"Open V3-V4 Crosswords", [](MainWindow* w) { w->runMenuCommand("AppkFileOpenV4Crosswords"); }, opening},
        {"Import Word/Clue", [](MainWindow* w) { w->runMenuCommand("FileImportWordClue"); }, importing},
        {"Import colon-separated", [](MainWindow* w) { w->runMenuCommand("ImportWordClueListColonSeparated"); },
         importing},
        {"Quit", [](MainWindow* w) { w->close(); }, "Save your crossword before closing?"},
    };
    for (const auto& c : callers) {
        SCOPED_TRACE(c.name);
        type("CAT");
        globals().gsavecrossword = true;
        QString asked;
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, &asked] {
            if (!SaveChanges::exists() || !SaveChanges::instance()->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            asked = SaveChanges::instance()->findChild<QLabel*>("StaticText1")->text();
            SaveChanges::instance()->cancelButton()->click();
        });
        poll->start(0);
        c.run(w);
        QApplication::processEvents();
        EXPECT_EQ(asked, c.question);
        EXPECT_TRUE(globals().gsavecrossword); // Cancel: nothing saved, nothing replaced
        w->show();
    }
}

// Without placed words New and Open ask nothing; Create Wordlist and the import ask on the
// unsaved-changes flag alone, and "Save" then saves nothing and goes on.
TEST_F(Commands, SaveHandshakeWithoutPlacedWords) {
    Globals& g = globals();
    g.gsavecrossword = true;
    choose("FileNew");
    EXPECT_EQ(fakes.calls, QStringList{"newfw"});
    EXPECT_EQ(w->title(), "Quorvane V6 - Untitled.qvxtext");
    EXPECT_EQ(files.currentfile, "Untitled.qvxtext");

    g.gsavecrossword = true;
    fakes.calls.clear();
    answerPrompt("Save");
    choose("OptionsCreateWordlist");
    EXPECT_EQ(fakes.calls, QStringList{"showCreateWnd"});

    // The import keeps the current puzzle, name and title after "Save" with no words.
    g.gsavecrossword = true;
    w->setWindowTitle("Quorvane V6 - old.qvxtext");
    fakes.calls.clear();
    answerPrompt("Save");
    choose("FileImportWordClue");
    EXPECT_EQ(fakes.calls, QStringList{"LoadWordClue"});
    EXPECT_EQ(w->title(), "Quorvane V6 - old.qvxtext");

    // The colon-separated import runs the reader as the plain import does: the reader takes
    // the separator from the file's own lines and hands it to the preview.
    g.gsavecrossword = false;
    fakes.calls.clear();
    w->runMenuCommand("ImportWordClueListColonSeparated");
    EXPECT_EQ(fakes.calls, QStringList{"LoadWordClue"});
}

// A new document drops the three availability flags of the window.
TEST_F(Commands, NewDocumentClearsTheWindowFlags) {
    w->setPuzzleToExport(true);
    w->setWordsToExport(true);
    w->setPictureInGrid(true);
    choose("FileNew");
    EXPECT_FALSE(w->puzzleToExport());
    EXPECT_FALSE(w->wordsToExport());
    EXPECT_FALSE(w->pictureInGrid());
    QApplication::processEvents();
    EXPECT_FALSE(item("OptionsRemoveGraphic")->isEnabled());
}

// Save shows its notice only after a save that happened; a cancelled dialog clears the flag.
TEST_F(Commands, SaveNoticeOnlyAfterASave) {
    puzzleWithWords();
    fakes.saveWrites = false;
    choose("FileSave");
    EXPECT_FALSE(w->savecancel());
    EXPECT_FALSE(SaveprogressWnd::isOpen());

    fakes.saveWrites = true;
    globals().gsavecrossword = true;
    w->Toolbar12_Action("savetool");
    EXPECT_TRUE(SaveprogressWnd::isOpen());
    SaveprogressWnd::instance()->close();

    // Placed words but nothing unsaved: nothing happens.
    fakes.calls.clear();
    w->Toolbar12_Action("savetool");
    EXPECT_TRUE(fakes.calls.isEmpty());
    EXPECT_TRUE(alerts.shown.empty());
}

// A player file is an export: the puzzle keeps its file, name, title and unsaved changes.
TEST_F(Commands, PlayerFileLeavesThePuzzlesOwnFileAlone) {
    puzzleWithWords();
    Globals& g = globals();
    g.xzone = 18;
    files.savevolfile = "/docs/puzzle.qvxtext";
    files.currentfile = "puzzle.qvxtext";
    g.srego = true;
    w->setWindowTitle("Quorvane V6 - puzzle.qvxtext");
    QString fileDuringWrite = "unset";
    fakes.during = [&](const QString& name) {
        if (name != "SavePQV2")
            return;
        // What a player-file writer leaves behind: its own file as the document's.
        fileDuringWrite = files.savevolfile;
        files.savevolfile = "/docs/puzzle.qvytext";
        files.currentfile = "puzzle.qvytext";
        globals().gsavecrossword = false;
        globals().srego = false;
        w->setWindowTitle("Quorvane V6 - puzzle.qvytext");
    };
    choose("FileSaveAsPlayerFile");
    EXPECT_EQ(fileDuringWrite, ""); // the writer asks where the player file goes
    EXPECT_EQ(files.savevolfile, "/docs/puzzle.qvxtext");
    EXPECT_EQ(files.currentfile, "puzzle.qvxtext");
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_TRUE(g.srego);
    EXPECT_EQ(w->title(), "Quorvane V6 - puzzle.qvxtext");
}

TEST_F(Commands, PlayerFileWarnsAboutWideGrids) {
    puzzleWithWords();
    Globals& g = globals();
    g.xzone = 19;
    alerts.answer(AlertButton::Alternate);
    choose("FileSaveAsPlayerFile");
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Player File Message");
    EXPECT_EQ(alerts.shown[0].explanation,
              "If you are saving for a Mobile device dimensions of 18x18 or less view best.");
    EXPECT_EQ(alerts.shown[0].actionCaption, "OK");
    EXPECT_EQ(alerts.shown[0].alternateCaption, "Cancel");
    EXPECT_FALSE(alerts.shown[0].cancelVisible);
    EXPECT_TRUE(fakes.calls.isEmpty());

    alerts.answer(AlertButton::Action);
    choose("FileSaveAsPlayerFile");
    EXPECT_EQ(fakes.calls, QStringList{"SavePQV2"});

    g.xzone = 18;
    g.yzone = 20;
    alerts.shown.clear();
    choose("FileSaveAsPlayerFile");
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(Commands, SaveAsKeepsTheRememberedFile) {
    puzzleWithWords();
    files.savevolfile = "/docs/a.qvxtext";
    choose("FileSaveAs");
    EXPECT_EQ(files.savevolfileold, "/docs/a.qvxtext");
    EXPECT_EQ(fakes.calls, QStringList{"SaveFWAs"});
}

// The regenerate orders from the menu: the check mark, the remembered order, the new word
// order and the lists rebuilt with bare rows.
TEST_F(Commands, RegenerateOrdersFromTheMenu) {
    showActive();
    for (const char* word : {"HOUSE", "CAT", "TREE", "DOG"})
        type(word);
    Globals& g = globals();
    struct Row {
        const char* item;
        const char* checked;
        int placement;
        QStringList order;
    } rows[] = {
        {"WordLengthOrderSB", "RegeneratePuzzleWordLengthOrder", 1, {"CAT", "DOG", "TREE", "HOUSE"}},
        {"WordLengthOrderBS", "RegeneratePuzzleWordLengthOrder", 1, {"HOUSE", "TREE", "CAT", "DOG"}},
        {"AlphabeticalOrderAZ", "RegeneratePuzzleAlphabeticalOrder", 2, {"CAT", "DOG", "HOUSE", "TREE"}},
        {"AlphabeticalOrderZA", "RegeneratePuzzleAlphabeticalOrder", 2, {"TREE", "HOUSE", "DOG", "CAT"}},
    };
    for (const Row& r : rows) {
        g.gsavecrossword = false;
        choose(r.item);
        EXPECT_EQ(wordList(), r.order) << r.item;
        EXPECT_EQ(g.wordplacement, r.placement) << r.item;
        for (const char* order :
             {"RegeneratePuzzleRandomOrder", "RegeneratePuzzleAlphabeticalOrder", "RegeneratePuzzleWordLengthOrder"})
            EXPECT_EQ(item(order)->isChecked(), QLatin1String(order) == QLatin1String(r.checked)) << r.item;
        EXPECT_TRUE(g.gsavecrossword) << r.item;
        EXPECT_EQ(placedRows(), placedWords()) << r.item;
        EXPECT_EQ(placedRows().size() + unusedRows().size(), 4) << r.item;
        EXPECT_EQ(w->ListTabs()->tabText(0), QString("Wordlist (%1)").arg(g.totalwords)) << r.item;
        EXPECT_EQ(w->CurrentClueEF()->text(), g.clist(g.totalwords)) << r.item;
    }
    choose("RegeneratePuzzleRandomOrder");
    EXPECT_EQ(g.wordplacement, 0);
    EXPECT_TRUE(item("RegeneratePuzzleRandomOrder")->isChecked());
    EXPECT_FALSE(item("RegeneratePuzzleAlphabeticalOrder")->isChecked());
    QStringList sorted = wordList();
    sorted.sort();
    EXPECT_EQ(sorted, QStringList({"CAT", "DOG", "HOUSE", "TREE"}));

    // The tool leaves the remembered order and the check marks alone.
    g.wordplacement = 2;
    choose("AlphabeticalOrderAZ");
    g.gsavecrossword = false;
    for (int i = 0; i < 5; ++i)
        w->Toolbar12_Action("regeneratetool");
    EXPECT_EQ(g.wordplacement, 2);
    EXPECT_TRUE(item("RegeneratePuzzleAlphabeticalOrder")->isChecked());
    EXPECT_TRUE(g.gsavecrossword);

    // With an empty list the order only moves the check mark.
    resetGlobals();
    w->Init();
    globals().setObserver(w);
    w->startEditHistory();
    choose("AlphabeticalOrderZA");
    EXPECT_EQ(globals().wordplacement, 2);
    EXPECT_FALSE(globals().gsavecrossword);
}

TEST_F(Commands, RemoveLastWordFromTheMenu) {
    showActive();
    type("CAT", "a pet");
    type("TREE", "it grows");
    type("ACT", "a deed");
    Globals& g = globals();
    ASSERT_EQ(g.totalwords, 3);
    w->PlacedList()->setFocus();
    choose("EditRemoveWord");
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(placedRows(), placedWords());
    EXPECT_EQ(w->ListTabs()->tabText(0), "Wordlist (2)");
    EXPECT_EQ(w->PlacedList()->currentRow(), 1);
    EXPECT_EQ(g.pick, 2);
    EXPECT_EQ(w->CurrentClueEF()->text(), g.clist(2));
    EXPECT_EQ(QApplication::focusWidget(), w->EFHelp());
    EXPECT_FALSE(wordList().contains("ACT"));

    // Down to one word: the removal is refused, the word stays and is still shown.
    choose("EditRemoveWord");
    ASSERT_EQ(g.totalwords, 1);
    alerts.shown.clear();
    w->Toolbar12_Action("removewtool");
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Deletion Error");
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_EQ(w->PlacedList()->currentRow(), 0);
    EXPECT_EQ(w->CurrentClueEF()->text(), g.clist(1));
}

TEST_F(Commands, RelocateLastWordFromTheMenu) {
    showActive();
    type("CAT");
    Globals& g = globals();
    choose("EditRelocateWord");
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Relocation Error");
    EXPECT_EQ(alerts.shown[0].explanation, "There has been a Relocation Error");
    EXPECT_EQ(alerts.shown[0].actionCaption, "OK");
    EXPECT_EQ(g.totalwords, 1);

    type("TACT");
    ASSERT_EQ(g.totalwords, 2);
    alerts.shown.clear();
    const int beeps = alerts.beeps;
    w->PlacedList()->setFocus();
    choose("EditRelocateWord");
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.list(2), "TACT");
    EXPECT_EQ(placedRows(), placedWords());
    EXPECT_EQ(w->PlacedList()->currentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w->EFHelp());
    EXPECT_EQ(alerts.beeps, beeps); // the menu item does not beep
    w->Toolbar12_Action("relocatetool");
    EXPECT_EQ(alerts.beeps, beeps + 1); // the tool does
    EXPECT_EQ(g.list(2), "TACT");
}

// A hand-placed word that crosses nothing finds no other place; it goes back where it stood.
TEST_F(Commands, RelocatingAHandPlacedWordThatFitsNowhere) {
    showActive();
    type("CAT");
    Globals& g = globals();
    // Placed by hand, far from CAT and sharing no letter with it.
    const QString word = "BOX";
    const int x = 20, y = 15;
    for (int i = 0; i < word.size(); ++i)
        g.letter(x, y + i) = word.mid(i, 1);
    ++g.totalwords;
    g.list(g.totalwords) = word;
    g.listx(g.totalwords) = x;
    g.listy(g.totalwords) = y;
    g.listd(g.totalwords) = 1;
    w->appendPlacedRow(word);
    ++g.wcnt;
    g.words(g.wcnt) = word;

    choose("EditRelocateWord");
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.list(2), "BOX");
    EXPECT_EQ(g.listx(2), x);
    EXPECT_EQ(g.listy(2), y);
    EXPECT_EQ(g.listd(2), 1);
    EXPECT_EQ(g.letter(x, y), "B");
    EXPECT_EQ(g.letter(x, y + 2), "X");
    EXPECT_EQ(placedRows(), QStringList({"CAT", "BOX"}));
}

TEST_F(Commands, TheUnusedListIsInThePrintLanguagesOrder) {
    // CAT crosses neither word, and they cross nothing: both go to the Unused list, which a
    // rebuild sorts the way the printed lists are sorted, Ö with O.
    showActive();
    globals().PrintLanguage = QStringLiteral("de");
    type("CAT", "c1");
    type("ZUG", "c2");
    type(QString::fromUtf8("ÖLE"), "c3");
    choose("AlphabeticalOrderAZ");
    EXPECT_EQ(placedRows(), QStringList{"CAT"});
    EXPECT_EQ(unusedRows(), QStringList({QString::fromUtf8("ÖLE"), "ZUG"}));
}

TEST_F(Commands, ClearUnusedWords) {
    showActive();
    type("CAT", "c1");
    type("QQQ", "c2"); // crosses nothing
    type("TACT", "c3");
    type("ACT", "c4");
    Globals& g = globals();
    ASSERT_EQ(unusedRows(), QStringList{"QQQ"});
    w->PlacedList()->setFocus();
    choose("OptionsClearUnusedlist");
    EXPECT_EQ(wordList(), QStringList({"CAT", "TACT", "ACT"}));
    EXPECT_EQ(g.clues(2), "c3");
    EXPECT_TRUE(unusedRows().isEmpty());
    EXPECT_EQ(w->ListTabs()->tabText(1), "Unused (0)");
    EXPECT_EQ(QApplication::focusWidget(), w->EFHelp());
}

TEST_F(Commands, RemoveShapeLaysTheWordsOutOnTheFullGrid) {
    Globals& g = globals();
    type("CAT");
    type("TREE");
    g.applyshape = 1;
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r) {
            g.grid(c, r) = 2;
            g.shapegrid(r, c) = 2;
        }
    choose("OptionsRemoveShape");
    EXPECT_EQ(g.applyshape, 0);
    EXPECT_EQ(g.grid(25, 20), 0);
    EXPECT_EQ(g.shapegrid(20, 25), 1); // outside the shape, never no data
    EXPECT_EQ(g.pick, g.totalwords);
    EXPECT_EQ(g.relnum, g.totalwords);
    EXPECT_EQ(placedRows(), placedWords());

    // With an empty word list the shape stays.
    resetGlobals();
    w->Init();
    globals().setObserver(w);
    globals().applyshape = 1;
    choose("OptionsRemoveShape");
    EXPECT_EQ(globals().applyshape, 1);
}

// The picture copies keep the clue-number size, use 10 while the window is open and put
// the kept size back; the field's own copy, cut and paste go through the clipboard.
TEST_F(Commands, CopyCommandsAndTheClipboard) {
    Globals& g = globals();
    g.numbersize = 8;
    QStringList seen;
    fakes.during = [&](const QString& name) {
        if (name == "showPrintClipWnd")
            seen << QString("%1 %2 %3").arg(globals().numbersize).arg(globals().solution).arg(globals().exporttype);
    };
    choose("EditCopyCrossword");
    choose("EditCopySolution");
    EXPECT_EQ(seen, QStringList({"10 0 0", "10 1 1"}));
    EXPECT_EQ(g.numbersize, 8);
    fakes.during = nullptr;

    // The handler without an item copies nothing and changes no size.
    fakes.calls.clear();
    EXPECT_TRUE(w->runMenuCommand("EditCopytoClipboard"));
    EXPECT_EQ(g.numbersize, 8);
    EXPECT_TRUE(fakes.calls.isEmpty());

    showActive();
    QClipboard* clip = QApplication::clipboard();
    clip->setText("before");
    QLineEdit* f = w->EFHelp();
    f->setFocus();
    f->setText("HELLO");
    f->selectAll();
    w->Event_EnableMenuItems();
    choose("EditCopy");
    EXPECT_EQ(clip->text(), "HELLO");
    f->setSelection(0, 2);
    w->Event_EnableMenuItems();
    choose("EditCut");
    EXPECT_EQ(clip->text(), "HE");
    EXPECT_EQ(f->text(), "LLO");
    f->setCursorPosition(3);
    w->Event_EnableMenuItems();
    choose("EditPaste");
    EXPECT_EQ(f->text(), "LLOHE");
    w->Event_EnableMenuItems();
    choose("EditSelectAll");
    EXPECT_EQ(f->selectedText(), "LLOHE");
}
