/*
 * Drives a Documents object through New, Save, Open, import and hand-over, and checks what is left
 * in the global puzzle state, in the window calls recorded by the view and the observer, and in
 * the bytes on disk. Scripted dialogs and alerts play the user: a test queues a path or an answer
 * first, then runs the command that takes it. Sample files are copied into a scratch folder, so no
 * test writes to the originals. Many checks compare the output of writePuzzleFile with expected
 * bytes, so that one equality covers everything the file format carries.
 */
#include "documents/Documents.h"
#include "documents/PuzzleFile.h"
#include "support/PuzzleFixtures.h"
#include "support/RecordingDocumentView.h"
#include "support/RecordingObserver.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedFileDialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// Gives each test its own globals, scratch folder, window recorders and Documents object.
// GoogleTest builds a new fixture for each test, so queued dialog choices, recorded alerts and the
// current file never carry over from one test to the next.
class DocumentsTest : public ::testing::Test {
protected:
    // The body runs after all the members are built, so the start values are applied once
    // FreshGlobals has been constructed.
    DocumentsTest() { g.applyStartValues(); }

    // A copy of a file of tests/data/documents/ under another name, in a scratch folder.
    QString copy(const QString& golden, const QString& as) {
        const QString path = dir.filePath(as);
        // QFile::copy refuses to overwrite an existing file, and some tests copy to the same name
        // in a loop, so an earlier copy has to go first.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(documentsData(golden), path)) << golden.toStdString();
        return path;
    }
    // WriteOnly truncates, so the new bytes replace the old contents completely even when they are
    // shorter. The file is closed by its destructor on return, which flushes it before the caller
    // opens the path.
    QString write(const QString& as, const QByteArray& bytes) {
        const QString path = dir.filePath(as);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Reads a file through File > Open.
    bool open(const QString& path) {
        // A queued path serves one dialog only. A dialog that finds nothing queued acts as if the
        // user had cancelled, which is how the tests below reach their cancelled cases.
        dialogs.choose(path);
        return docs.LoadFW();
    }
    // The index counts from zero over the alerts shown since the list was last cleared. The ASSERT
    // guards the accesses after it: on failure it leaves this helper but not the calling test. An
    // error alert offers no choice, hence no Cancel button.
    void expectAlert(std::size_t index, const QString& message, const QString& explanation) {
        ASSERT_GT(alerts.shown.size(), index);
        EXPECT_EQ(alerts.shown[index].message, message);
        EXPECT_EQ(alerts.shown[index].explanation, explanation);
        EXPECT_FALSE(alerts.shown[index].cancelVisible);
    }

    // Members are built in this order and destroyed in reverse. FreshGlobals comes first so that
    // it outlives everything that uses the globals, and docs has to come after files and view,
    // because it is constructed from them.
    FreshGlobals fresh;
    Globals& g = globals();
    RecordingObserver observer;
    RecordingDocumentView view;
    ScriptedFileDialogs dialogs;
    ScriptedAlerts alerts;
    Workspace files;
    Documents docs{globals(), files, view};
    QTemporaryDir dir;
};

const QString kLoading = QStringLiteral("File Loading Error");
const QString kLoadingText = QStringLiteral("Problem loading crossword. The file may be corrupt or an old version.");
const QString kSaving = QStringLiteral("File Saving Error");
const QString kSavingText =
    QStringLiteral("Problem saving crossword. The crossword may be corrupt or permissions may be incorrect.");

} // namespace

// ------------------------------------------------------------------------------------
// New document

TEST_F(DocumentsTest, NewDocumentResetsTheDocumentAndKeepsTheRest) {
    // Gives the fields values that differ from those expected after New, so that a field New
    // forgets shows up. letter, mletter and grid take column then row, while shapegrid and
    // GridSelected take row then column: letter(25, 20) and shapegrid(20, 25) are the same corner
    // cell.
    makeSmallPuzzle(g);
    g.mletter(0, 0) = "m";
    g.letter(25, 20) = "Z";
    g.grid(0, 0) = 2;
    g.shapegrid(20, 25) = 2;
    g.GridSelected(3, 4) = true;
    g.clisttemp(200) = "t";
    g.words(0) = "zero";
    g.worksheet = PuzzleKind::FindAWord;
    g.direction = 2;
    g.lettercase = 0;
    g.Puzzleshape = 1;
    g.applyshape = 1;
    g.loadpuzzle = 1;
    g.usearch = 1;
    files.savevolfile = "/tmp/x.qvxtext";
    files.currentfile = "x.qvxtext";
    g.gsavecrossword = g.srego = g.sarego = true;
    g.docPlayerpassword = "from a file";
    g.fwords(1) = "KEPT";
    g.fwcnt = 1;
    g.stretch = true;
    g.wordlisttype = 3;
    g.Pworksheet = PuzzleKind::CircleFindAWord;
    g.pletter(1, 1) = "p";

    docs.newfw();

    // One sum covers six counters, so a failure tells that something was kept but not which
    // counter kept it.
    EXPECT_EQ(g.totalwords + g.wcnt + g.ucnt + g.applyshape + g.loadpuzzle + g.usearch, 0);
    // Slot 0 and slot 200 are both included. The values put into words(0) and clisttemp(200) above
    // sit at these two ends, so a reset loop that starts at 1 or stops at 199 would fail.
    for (int k = 0; k <= 200; ++k) {
        EXPECT_TRUE(g.list(k).isEmpty() && g.words(k).isEmpty() && g.ulist(k).isEmpty() && g.clues(k).isEmpty() &&
                    g.clist(k).isEmpty() && g.clisttemp(k).isEmpty())
            << k;
        EXPECT_EQ(g.listd(k) + g.listx(k) + g.listy(k), 0) << k;
    }
    for (int row = 0; row <= 20; ++row) {
        for (int column = 0; column <= 25; ++column) {
            EXPECT_TRUE(g.letter(column, row).isEmpty() && g.mletter(column, row).isEmpty());
            EXPECT_EQ(g.grid(column, row), 0);
            // The mask says outside in every cell it uses, never no data.
            EXPECT_EQ(g.shapegrid(row, column), row >= 1 && column >= 1 ? 1 : 0);
            EXPECT_FALSE(g.GridSelected(row, column));
        }
    }
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.yzone, 20);
    EXPECT_EQ(g.direction, 0);
    EXPECT_EQ(g.lettercase, 1);
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_EQ(g.Puzzleshape, 0);
    EXPECT_EQ(g.Puzzletitle, "Crossword Puzzle");
    EXPECT_EQ(g.savepuzzletitle, "Crossword Puzzle");
    EXPECT_EQ(g.instructions, "Instructions: Fill in each answer by using the clues below.");
    EXPECT_EQ(g.saveinstructions, g.instructions);
    EXPECT_TRUE(files.currentfile.isEmpty());
    EXPECT_TRUE(files.savevolfile.isEmpty());
    EXPECT_FALSE(g.gsavecrossword || g.srego || g.sarego);
    EXPECT_FALSE(g.docPlayerpassword.has_value());
    EXPECT_EQ(g.newbmp, 2);
    EXPECT_EQ(g.regen, 1);
    EXPECT_TRUE(g.showgrid);
    // Left alone.
    EXPECT_EQ(g.fwords(1), "KEPT");
    EXPECT_EQ(g.fwcnt, 1);
    EXPECT_TRUE(g.stretch);
    EXPECT_EQ(g.wordlisttype, 3);
    EXPECT_EQ(g.Pworksheet, PuzzleKind::CircleFindAWord);
    EXPECT_EQ(g.pletter(1, 1), "p");
    // The window.
    EXPECT_TRUE(observer.placed.isEmpty());
    EXPECT_TRUE(observer.unused.isEmpty());
    EXPECT_EQ(observer.placedCaption, "Wordlist (0)");
    EXPECT_EQ(observer.unusedCaption, "Unused (0)");
    EXPECT_TRUE(observer.currentClue.isEmpty());
    EXPECT_EQ(view.sizeText, "25 x 20");
    EXPECT_FALSE(view.html);
    EXPECT_FALSE(view.exports);
    EXPECT_TRUE(view.log.contains("rebuildGridPicture"));
    EXPECT_GE(observer.first("repaintNow"), 0);
}

// Of the four pairs only newbmp 1 with regen 0 drops the picture: Clipart becomes null, gposition
// goes from 4 to 0 and the view's graphic flag goes off. The other three pairs keep all of these.
TEST_F(DocumentsTest, NewDocumentKeepsThePictureOnlyWhenAsked) {
    const struct {
        int newbmp;
        int regen;
        bool dropped;
    } cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}, {2, 0, false}};
    for (const auto& c : cases) {
        // newfw leaves newbmp at 2 and regen at 1 whatever they were, so each pass has to set both
        // again, or the later rows would all run with the pair 2 and 1.
        g.newbmp = c.newbmp;
        g.regen = c.regen;
        g.gposition = 4;
        g.Clipart = testPicture(4, 4);
        view.graphic = true;
        docs.newfw();
        EXPECT_EQ(g.Clipart.isNull(), c.dropped) << c.newbmp << c.regen;
        EXPECT_EQ(g.gposition, c.dropped ? 0 : 4);
        EXPECT_EQ(view.graphic, !c.dropped);
        EXPECT_EQ(g.newbmp, 2);
        EXPECT_EQ(g.regen, 1);
    }
}

// ------------------------------------------------------------------------------------
// Saving

TEST_F(DocumentsTest, FirstSaveAsksThenLaterSavesRewriteSilently) {
    makeSmallPuzzle(g);
    g.gsavecrossword = g.srego = true;
    const QString path = dir.filePath("small.qvxtext");
    dialogs.choose(path);
    EXPECT_EQ(docs.SaveFW(), SaveResult::Saved);
    ASSERT_EQ(dialogs.saved.size(), 1u);
    // Refers into the list of recorded requests, so it is read before another dialog can add to
    // that list.
    const FileDialogRequest& r = dialogs.saved[0];
    EXPECT_EQ(r.title, "Save As...");
    EXPECT_EQ(r.prompt, "Choose a location to save your file");
    EXPECT_EQ(r.suggestedName, "Untitled.qvxtext");
    EXPECT_EQ(r.start, documentsFolder());
    EXPECT_EQ(r.filter.name, "Quorvane File");
    EXPECT_EQ(fileBytes(path), fileBytes(documentsData("small.qvxtext")));
    EXPECT_EQ(files.savevolfile, path);
    EXPECT_EQ(files.currentdir, path);
    EXPECT_EQ(files.currentfile, "small.qvxtext");
    EXPECT_EQ(view.title, "Quorvane V6 - small.qvxtext");
    EXPECT_FALSE(g.gsavecrossword || g.srego || g.stophighlight);

    g.clist(1) = "Changed clue";
    g.gsavecrossword = true;
    // The first Save stored the chosen path in savevolfile. With that set, Save writes to it
    // directly, and nothing needs to be queued here.
    EXPECT_EQ(docs.SaveFW(), SaveResult::Saved);
    EXPECT_EQ(dialogs.saved.size(), 1u); // no second dialog
    EXPECT_TRUE(fileBytes(path).contains("\nChanged clue\n"));
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(DocumentsTest, CancelledOrFailedSaveLeavesTheDocumentUnsaved) {
    makeSmallPuzzle(g);
    g.gsavecrossword = g.srego = true;
    // No path is queued, so the dialog is cancelled. This must differ from a failure: no alert
    // appears, and the document still counts as unsaved.
    EXPECT_EQ(docs.SaveFW(), SaveResult::Cancelled);
    EXPECT_TRUE(files.savevolfile.isEmpty());
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_TRUE(alerts.shown.empty());

    // The parent folder does not exist, so the file cannot be created. The path must not be taken
    // over as the document's file, or the next Save would go there without asking.
    dialogs.choose(dir.filePath("no such folder/a.qvxtext"));
    EXPECT_EQ(docs.SaveFW(), SaveResult::Failed);
    expectAlert(0, kSaving, kSavingText);
    EXPECT_TRUE(files.savevolfile.isEmpty());
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_TRUE(g.srego);
    EXPECT_TRUE(view.title.isEmpty());
    EXPECT_FALSE(g.stophighlight);

    // A document with a file that can no longer be written keeps its file and its old
    // contents, and stays unsaved.
    const QString path = copy("small.qvxtext", "keep.qvxtext");
    files.savevolfile = path;
    // The grid is at most 25 columns wide, and the writer refuses 26. Comparing the bytes on disk
    // afterwards proves that the refusal does not truncate or half overwrite the good file.
    g.xzone = 26; // cannot be written
    EXPECT_EQ(docs.SaveFW(), SaveResult::Failed);
    EXPECT_EQ(fileBytes(path), fileBytes(documentsData("small.qvxtext")));
    EXPECT_EQ(files.savevolfile, path);
    EXPECT_TRUE(g.gsavecrossword);
}

// The same puzzle open in two windows (or two copies of the program): when the other one
// saved the file after this one read it, Save asks before writing over it.
TEST_F(DocumentsTest, SaveAsksWhenTheFileWasChangedSinceItWasOpened) {
    // This is no puzzle at all, which is enough here: the contents are only compared as bytes, to
    // see whether the other window's version survived.
    const QString theirs = QStringLiteral("saved by the other window");
    struct Case {
        const char* name;
        std::optional<AlertButton> answer; // none: the file is not changed, nothing is asked
        bool touchedOnly = false;          // written again with the very bytes it held
        SaveResult result;
        bool overwritten;
        bool savedAs = false;
    } cases[] = {
        {"unchanged", std::nullopt, false, SaveResult::Saved, true},
        {"rewritten with the same bytes", std::nullopt, true, SaveResult::Saved, true},
        {"Cancel", AlertButton::Cancel, false, SaveResult::Cancelled, false},
        {"Replace", AlertButton::Alternate, false, SaveResult::Saved, true},
        {"Save As", AlertButton::Action, false, SaveResult::Saved, false, true},
    };
    // Each row starts again from an untouched copy that is opened afresh, because the previous row
    // may have overwritten the shared file or moved the document to another one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.shown.clear();
        dialogs.saved.clear();
        const QString path = copy("small.qvxtext", "shared.qvxtext");
        const QString other = dir.filePath("mine.qvxtext");
        QFile::remove(other);
        ASSERT_TRUE(open(path));
        g.clist(1) = QStringLiteral("Edited here");
        g.gsavecrossword = true;
        // The rewrite has to come after the open, since Save compares the file with what was read.
        // Writing the same bytes again must raise no question, so being written to is not in
        // itself a change: the contents have to differ.
        if (c.answer)
            write("shared.qvxtext", theirs.toUtf8());
        else if (c.touchedOnly)
            write("shared.qvxtext", fileBytes(documentsData("small.qvxtext")));
        if (c.answer)
            alerts.answer(*c.answer);
        // Only the Save As answer leads on to a file dialog. The other rows queue nothing, and the
        // count of saved requests below shows that no dialog came up for them.
        if (c.savedAs)
            dialogs.choose(other);
        EXPECT_EQ(docs.SaveFW(), c.result);
        if (!c.answer) {
            EXPECT_TRUE(alerts.shown.empty());
        } else {
            ASSERT_EQ(alerts.shown.size(), 1u);
            const AlertSpec& asked = alerts.shown[0];
            EXPECT_EQ(asked.message, "\"shared.qvxtext\" has been changed since you opened it.");
            EXPECT_EQ(asked.actionCaption, "Save As...");
            EXPECT_EQ(asked.alternateCaption, "Replace");
            EXPECT_TRUE(asked.cancelVisible);
        }
        // The edited clue reaches the shared file only when Save wrote over it. After Cancel and
        // after Save As the other window's bytes must still be there, unchanged.
        EXPECT_EQ(fileBytes(path).contains("\nEdited here\n"), c.overwritten);
        if (c.answer && !c.overwritten) {
            EXPECT_EQ(fileBytes(path), theirs.toUtf8());
        }
        EXPECT_EQ(dialogs.saved.size(), c.savedAs ? 1u : 0u);
        EXPECT_EQ(QFile::exists(other), c.savedAs);
        // gsavecrossword means unsaved changes. In this table it stays set for the Cancel row
        // alone; writing to another file through Save As clears it too.
        EXPECT_EQ(g.gsavecrossword, c.result != SaveResult::Saved);
    }
    // Once saved here, the file is this document's again: the next Save asks nothing.
    alerts.shown.clear();
    g.gsavecrossword = true;
    EXPECT_EQ(docs.SaveFW(), SaveResult::Saved);
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(DocumentsTest, SaveAsSuggestsTheNameBeforeTheFirstPoint) {
    const struct {
        const char* currentfile;
        const char* suggestion;
        const char* after;
    } cases[] = {
        {"Week 3.qv5", "Week 3.qvxtext", "Week 3.qvxtext"},
        {"Unit.4.final.qvxtext", "Unit.qvxtext", "Unit.qvxtext"},
        {".hidden", ".qvxtext", ".qvxtext"},
        {"Quiz", "Quiz.qvxtext", "Quiz.qvxtext"},
        {"", "Untitled.qvxtext", ""},
    };
    makeSmallPuzzle(g);
    files.savevolfile = dir.filePath("Week 3.qv5");
    // No path is queued, so each call is cancelled, yet currentfile has already taken the
    // suggested name while savevolfile stays. The name is cut at the first point, not the last:
    // "Unit.4.final.qvxtext" gives "Unit", and ".hidden" has nothing before the point, which
    // leaves the bare ending. An empty name suggests "Untitled" but stays empty itself.
    for (const auto& c : cases) {
        files.currentfile = c.currentfile;
        EXPECT_EQ(docs.SaveFWAs(), SaveResult::Cancelled);
        EXPECT_EQ(dialogs.saved.back().suggestedName, c.suggestion) << c.currentfile;
        EXPECT_EQ(dialogs.saved.back().start, files.savevolfile); // opens at the current file
        EXPECT_EQ(files.currentfile, c.after);
        EXPECT_EQ(files.savevolfile, dir.filePath("Week 3.qv5"));
    }
    // An older-layout file is written back as version 6 under its own name by Save.
    const QString v5 = copy("small.qv5", "Week 3.qv5");
    ASSERT_TRUE(open(v5));
    g.gsavecrossword = true;
    EXPECT_EQ(docs.SaveFW(), SaveResult::Saved);
    EXPECT_EQ(fileBytes(v5), fileBytes(documentsData("small.qvxtext")));
}

TEST_F(DocumentsTest, PlayerSaveWritesSlotsAndLeavesTheDocumentsOwnFile) {
    const QString own = copy("small.qvxtext", "Spring.test.qvxtext");
    ASSERT_TRUE(open(own));
    g.gsavecrossword = true;
    g.srego = true;
    const QString title = view.title;
    // What the command does before the call.
    files.savevolfileold = files.savevolfile;
    // SavePQV2 puts savevolfileold back into savevolfile, after a save and after a cancel alike.
    // The caller must therefore store the path before clearing it, or the document would lose its
    // file.
    files.savevolfile.clear();
    const QString player = dir.filePath("Spring.qvytext");
    dialogs.choose(player);
    EXPECT_EQ(docs.SavePQV2(), SaveResult::Saved);
    const FileDialogRequest& r = dialogs.saved.back();
    EXPECT_EQ(r.suggestedName, "Spring.qvytext");
    EXPECT_EQ(r.prompt, "Select a location to Save your Quorvane Player File.");
    EXPECT_EQ(r.title, "Save As Player File...");
    EXPECT_EQ(r.filter.name, "Quorvane Player File");
    EXPECT_EQ(r.start, documentsFolder()); // File > Open of a version 6 file sets no folder
    EXPECT_EQ(fileBytes(player), fileBytes(documentsData("small.qvytext")));
    EXPECT_EQ(view.notices, 1);
    EXPECT_EQ(files.savevolfile, own);
    EXPECT_EQ(files.currentfile, "Spring.test.qvxtext");
    EXPECT_EQ(view.title, title);
    // A player file is an export, so writing one does not count as saving the puzzle: both flags
    // stay set, and the title and the current file stay as they were.
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_TRUE(g.srego);
    EXPECT_EQ(files.currentdir, player);

    // A later Save writes the puzzle file, never into the player file.
    EXPECT_EQ(docs.SaveFW(), SaveResult::Saved);
    EXPECT_EQ(fileBytes(own), fileBytes(documentsData("small.qvxtext")));
    EXPECT_EQ(fileBytes(player), fileBytes(documentsData("small.qvytext")));

    // Cancelled: nothing written, no notice.
    files.savevolfileold = files.savevolfile;
    files.savevolfile.clear();
    files.currentfile = "Quiz";
    EXPECT_EQ(docs.SavePQV2(), SaveResult::Cancelled);
    EXPECT_EQ(dialogs.saved.back().suggestedName, "Quiz.qvytext");
    EXPECT_EQ(view.notices, 1);
    EXPECT_EQ(files.savevolfile, own);
    files.currentfile.clear();
    EXPECT_EQ(docs.SavePQV2(), SaveResult::Cancelled);
    EXPECT_EQ(dialogs.saved.back().suggestedName, "Untitled.qvytext");
}

// ------------------------------------------------------------------------------------
// Reading

TEST_F(DocumentsTest, ReadingThenWritingGivesTheSameFile) {
    // Version 6 files must come back byte for byte. The two older layouts are expected to match a
    // version 6 file instead, because writing produces the current layout whatever was read.
    const struct {
        const char* file;
        const char* asV6;
    } cases[] = {
        {"small.qvxtext", "small.qvxtext"},
        {"picture.qvxtext", "picture.qvxtext"},
        {"shape.qvxtext", "shape.qvxtext"},
        {"small.qv5", "small.qvxtext"},
        {"oldpuzzle.qvx", "oldpuzzle-as-v6.qvxtext"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(open(copy(c.file, c.file))) << c.file;
        EXPECT_EQ(writePuzzleFile(g), fileBytes(documentsData(c.asV6))) << c.file;
        // The hand-over reader gives the same document.
        ASSERT_TRUE(docs.OpenFW(dir.filePath(c.file))) << c.file;
        EXPECT_EQ(writePuzzleFile(g), fileBytes(documentsData(c.asV6))) << c.file;
    }
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(DocumentsTest, FileOpenBringsTheWindowUpToDate) {
    // These flags start out opposite to what is expected after the load, so that each check below
    // proves a change: the first two must be cleared and sarego must be set.
    g.gsavecrossword = g.srego = true;
    g.sarego = false;
    g.newbmp = 1; // the document before had a picture
    g.Clipart = testPicture(3, 3);
    const QString path = copy("small.qvxtext", "small.qvxtext");
    ASSERT_TRUE(open(path));
    const FileDialogRequest& r = dialogs.opened.back();
    EXPECT_EQ(r.title, "Open Crossword");
    EXPECT_EQ(r.prompt, "Open Quorvane Puzzle");
    // The puzzle files, and the crossword files of other programs, which are imported.
    EXPECT_EQ(r.filter.name, "Quorvane, ipuz or Across Lite Puzzle");
    EXPECT_EQ(r.filter.extensions,
              QStringList({".qvxtext", ".qv5", ".qvx", ".qv6", ".ipuz", ".puz"}));
    EXPECT_EQ(files.savevolfile, path);
    EXPECT_EQ(files.currentfile, "small.qvxtext");
    EXPECT_EQ(view.title, "Quorvane V6 - small.qvxtext");
    // wcnt counts all four words, totalwords only the three placed in the grid. The difference is
    // QUIZ, which sits in slot 4 and shows up in the unused list.
    EXPECT_EQ(g.wcnt, 4);
    EXPECT_EQ(g.totalwords, 3);
    EXPECT_EQ(g.words(4), "QUIZ");
    EXPECT_EQ(g.savepuzzletitle, "Small Crossword");
    EXPECT_EQ(g.saveinstructions, "Fill in each answer.");
    EXPECT_EQ(g.loadpuzzle, 1);
    EXPECT_EQ(g.pick, 3);
    // newbmp reads 2 after a file without a picture and 1 after one with a picture, as the second
    // load below shows.
    EXPECT_EQ(g.newbmp, 2);
    EXPECT_TRUE(g.Clipart.isNull()); // nothing of the earlier picture stays
    EXPECT_TRUE(g.showgrid);
    EXPECT_FALSE(g.gsavecrossword || g.srego);
    EXPECT_TRUE(g.sarego);
    EXPECT_EQ(observer.placed, QStringList({"CAT", "ANT", "TOP"}));
    EXPECT_EQ(observer.unused, QStringList({"QUIZ"}));
    EXPECT_EQ(observer.placedCaption, "Wordlist (3)");
    EXPECT_EQ(observer.unusedCaption, "Unused (1)");
    // pick counts from 1 and the list's rows from 0, so pick 3 is row 2: the last placed word is
    // the selected one.
    EXPECT_EQ(observer.selectedPlaced, 2);
    EXPECT_TRUE(view.html && view.exports);
    EXPECT_FALSE(view.graphic);
    EXPECT_EQ(view.sizeText, "15 x 10");
    EXPECT_TRUE(view.log.contains("rebuildGridPicture"));
    EXPECT_TRUE(view.log.contains("repaintWindow"));

    ASSERT_TRUE(open(copy("picture.qvxtext", "picture.qvxtext")));
    EXPECT_EQ(g.newbmp, 1);
    EXPECT_TRUE(g.stretch);
    EXPECT_FALSE(g.showgrid);
    EXPECT_TRUE(view.graphic);
    EXPECT_TRUE(view.log.contains("SetGraphicLocation"));
    EXPECT_EQ(g.Clipart.size(), QSize(16, 12));
}

TEST_F(DocumentsTest, OpeningAPuzzleWithNoPlacedWordEmptiesTheCurrentClue) {
    ASSERT_TRUE(open(copy("small.qvxtext", "small.qvxtext")));
    // Puts a clue on show first. Without it the final check could pass simply because no clue had
    // ever been set.
    observer.showCurrentClue(g.clist(g.pick)); // the window shows the selected word's clue
    ASSERT_EQ(observer.currentClue, "Spinning toy");
    // The same puzzle with no placed word: only QUIZ, waiting on the unused list.
    QList<QByteArray> lines = fileBytes(documentsData("small.qvxtext")).split('\n');
    // The count and the word lines must change together. The reader relies on the count to know
    // where the placed words end; the next statement takes out 3 * 5 = 15 lines, indexes 460 to
    // 474, and the lines that follow move up into their place.
    lines[5] = "0";              // the placed-word count
    lines.remove(460, 3 * 5);    // the three placed words, five lines each
    ASSERT_TRUE(open(write("empty.qvxtext", lines.join('\n'))));
    EXPECT_EQ(g.totalwords, 0);
    EXPECT_EQ(observer.unused, QStringList({"QUIZ"}));
    EXPECT_EQ(observer.currentClue, "");
}

TEST_F(DocumentsTest, FileOpenReadsAFileSavedWithAByteOrderMark) {
    const QByteArray small = fileBytes(documentsData("small.qvxtext"));
    // The mark is three bytes in front of the version number on the first line, so it has to be
    // skipped before that number is read.
    ASSERT_TRUE(open(write("marked.qvxtext", "\xEF\xBB\xBF" + small)));
    EXPECT_EQ(g.totalwords, 3);
    EXPECT_EQ(observer.placed, QStringList({"CAT", "ANT", "TOP"}));
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(DocumentsTest, AWordWithAControlCharacterIsALoadingError) {
    // A different puzzle is loaded first, so that the comparison at the end can tell a kept
    // document from one partly replaced by the broken file.
    ASSERT_TRUE(open(copy("shape.qvxtext", "good.qvxtext")));
    const QByteArray before = writePuzzleFile(g);
    QByteArray broken = fileBytes(documentsData("small.qvxtext"));
    // The length has to be given because the text contains a zero byte: built from the bare
    // literal, the array would stop after the "T". Both byte strings are 7 long, so nothing after
    // the word shifts.
    broken.replace("\nTOP\n2\n", QByteArray("\nT\0P\n2\n", 7));
    EXPECT_FALSE(open(write("nul.qvxtext", broken)));
    expectAlert(0, kLoading, kLoadingText);
    EXPECT_EQ(writePuzzleFile(g), before);
}

TEST_F(DocumentsTest, CancellingOpenChangesNothing) {
    makeSmallPuzzle(g);
    g.gsavecrossword = g.srego = true;
    EXPECT_FALSE(docs.LoadFW());
    EXPECT_TRUE(g.gsavecrossword && g.srego);
    EXPECT_EQ(g.totalwords, 3);
    // Empty logs show that a cancelled Open returns before it touches the window at all, not even
    // for a repaint.
    EXPECT_TRUE(observer.log.isEmpty());
    EXPECT_TRUE(view.log.isEmpty());
}

TEST_F(DocumentsTest, RefusedFileLeavesThePuzzleOpenBeforeAsItWas) {
    const QString good = copy("shape.qvxtext", "good.qvxtext");
    ASSERT_TRUE(open(good));
    // The edit makes the open puzzle differ from good.qvxtext on disk. The later comparisons
    // therefore hold only if the puzzle was never replaced, and would fail if it were read again
    // from its file.
    g.clist(1) = "Edited";
    g.gsavecrossword = true;
    const QByteArray before = writePuzzleFile(g);
    const QString title = view.title;
    observer.log.clear();

    QByteArray small = fileBytes(documentsData("small.qvxtext"));
    // Each row is refused for a different reason: no data, a width of 26 instead of 15, a text
    // that ends halfway, and kind 12 in a version 5 header. The copy in QByteArray(small) is
    // needed because replace changes the array it is called on.
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty.qvxtext", QByteArray()},
        {"wide.qvxtext", QByteArray(small).replace(0, 5, "6\n26\n")},
        {"cut.qvxtext", small.left(small.size() / 2)},
        {"kind12.qv5", QByteArray(small).replace(0, 9, "5\n15\n10\n12")},
    };
    for (const auto& c : cases) {
        alerts.shown.clear();
        EXPECT_FALSE(open(write(c.name, c.data))) << c.name;
        EXPECT_EQ(writePuzzleFile(g), before) << c.name;
        EXPECT_EQ(files.savevolfile, good);
        EXPECT_EQ(files.currentfile, "good.qvxtext");
        EXPECT_EQ(view.title, title);
        EXPECT_TRUE(g.gsavecrossword);
        ASSERT_EQ(alerts.shown.size(), 1u) << c.name;
    }
    // The list is cleared at the start of each pass, so alert 0 here belongs to the last row, the
    // version 5 file of kind 12.
    expectAlert(0, "Word Entry Error", "The Word will not fit in the chosen location! Try again.");
    alerts.shown.clear();
    open(write("empty.qvxtext", QByteArray()));
    expectAlert(0, kLoading, kLoadingText);
    EXPECT_TRUE(observer.log.isEmpty());

    // A file larger than any puzzle is refused unread.
    alerts.shown.clear();
    // The file begins with a complete puzzle and exceeds the limit by exactly the size of that
    // puzzle.
    EXPECT_FALSE(open(write("huge.qvxtext", small + QByteArray(kMaxPuzzleFileSize, 'x'))));
    expectAlert(0, kLoading, kLoadingText);
    EXPECT_EQ(writePuzzleFile(g), before);
}

// A picture well within the size the program keeps makes a file far larger than any puzzle's
// text: the file is written, so it must open again, as a puzzle file and as a player file.
TEST_F(DocumentsTest, APuzzleWithALargePictureOpensBack) {
    const QString path = copy("small.qvxtext", "photo.qvxtext");
    ASSERT_TRUE(open(path));
    // Noise costs a JPEG the most bytes a pixel.
    QImage photo(4096, 4608, QImage::Format_RGB32);
    // The fixed seed gives the same noise, and so the same picture, on each run.
    QRandomGenerator random(7);
    for (int y = 0; y < photo.height(); ++y) {
        // Format_RGB32 stores a pixel in 32 bits, so a scan line can be filled as quint32 values.
        // The top byte is set to 0xff, as the format expects.
        auto* line = reinterpret_cast<quint32*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = 0xff000000u | random.generate();
    }
    g.Clipart = photo;
    g.newbmp = 1;
    g.stretch = true;
    g.gsavecrossword = true;
    ASSERT_EQ(docs.SaveFW(), SaveResult::Saved);
    const QByteArray saved = fileBytes(path);
    // Guards the point of the test: if the noise compressed to less than 32 MiB, opening the file
    // again would say nothing about large files.
    ASSERT_GT(saved.size(), 32 * 1024 * 1024);
    const QString player = dir.filePath("photo.qvytext");
    files.savevolfileold = files.savevolfile;
    files.savevolfile.clear();
    dialogs.choose(player);
    ASSERT_EQ(docs.SavePQV2(), SaveResult::Saved);

    docs.newfw();
    ASSERT_TRUE(open(path));
    EXPECT_EQ(g.Clipart.size(), photo.size());
    // Equal bytes mean that reading a puzzle and writing it again leaves the stored picture as it
    // was, so repeated saves do not degrade it.
    EXPECT_EQ(writePuzzleFile(g), saved);
    docs.newfw();
    ASSERT_TRUE(docs.OpenFW(player));
    EXPECT_EQ(g.Clipart.size(), photo.size());
    EXPECT_EQ(writePuzzleFile(g), saved);
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(DocumentsTest, CellStatesAndBlockedLetters) {
    // A letter in a blocked cell: dropped from version 6, kept from the legacy layout.
    QByteArray v6 = fileBytes(documentsData("shape.qvxtext"));
    // Cell (1,1) is blocked; its letter is line 11.
    QList<QByteArray> lines = v6.split('\n');
    lines[10] = "Q";
    ASSERT_TRUE(open(write("blocked.qvxtext", lines.join('\n'))));
    EXPECT_EQ(g.letter(1, 1), "");
    EXPECT_EQ(g.shapegrid(1, 1), 1);
    // The indexes are row then column, so this is the cell to the right of the blocked one. It
    // reads 2 where the blocked cell reads 1.
    EXPECT_EQ(g.shapegrid(1, 2), 2);
    EXPECT_EQ(g.applyshape, 1);

    QByteArray legacy = fileBytes(documentsData("oldpuzzle.qvx"));
    lines = legacy.split('\n');
    // 7 by 5: cell (6,4) is blocked; its letter is line 9 + 2 * (3 * 7 + 6) - 1.
    lines[9 + 2 * (3 * 7 + 6) - 2] = "Q";
    ASSERT_TRUE(open(write("blocked.qvx", lines.join('\n'))));
    EXPECT_EQ(g.letter(6, 4), "Q");
    EXPECT_EQ(g.grid(6, 4), 1);
    // The same cell as in the two checks above, with row and column swapped for shapegrid.
    EXPECT_EQ(g.shapegrid(4, 6), 1);
    EXPECT_EQ(files.currentdir, dir.path()); // the legacy layout sets the folder
}

TEST_F(DocumentsTest, PlayerPasswordBelongsToTheDocument) {
    // The writer uses docPlayerpassword when the document has one and falls back on the preference
    // otherwise. Opening a file fills the first and leaves the second alone; New empties the
    // first, so the preference is written again.
    g.Playerpassword = "preference";
    ASSERT_TRUE(open(copy("shape.qvxtext", "shape.qvxtext")));
    EXPECT_EQ(g.docPlayerpassword, QString("teacher1"));
    EXPECT_EQ(g.Playerpassword, "preference");
    EXPECT_TRUE(writePuzzleFile(g).contains("\nteacher1\n"));
    docs.newfw();
    EXPECT_TRUE(writePuzzleFile(g).contains("\npreference\n"));
    for (const AlertSpec& a : alerts.shown)
        EXPECT_FALSE(a.explanation.contains("teacher1"));
}

TEST_F(DocumentsTest, NameEndingsDecideOldPuzzle) {
    const struct {
        const char* name;
        bool before;
        bool fileOpen;
        bool handOver;
    } cases[] = {
        {"a.qv5", true, false, false},     {"a.QVXTEXT", true, false, false}, {"a.qvx", true, true, false},
        {"a.qv6", true, true, true},       {"a.qv6", false, false, false},
    };
    for (const auto& c : cases) {
        const QString path = copy("small.qvxtext", c.name);
        files.oldpuzzle = c.before;
        ASSERT_TRUE(open(path));
        EXPECT_EQ(files.oldpuzzle, c.fileOpen) << c.name;
        // The first read may have changed the flag, so it is set back before the second reader is
        // tried.
        files.oldpuzzle = c.before;
        ASSERT_TRUE(docs.OpenFW(path));
        EXPECT_EQ(files.oldpuzzle, c.handOver) << c.name;
    }
    // A player file by its name: slots skipped, the puzzle file's document.
    files.oldpuzzle = false;
    const QString player = copy("small.qvytext", "Spring.QVYTEXT");
    ASSERT_TRUE(docs.OpenFW(player));
    EXPECT_TRUE(files.oldpuzzle);
    EXPECT_EQ(writePuzzleFile(g), fileBytes(documentsData("small.qvxtext")));
    // Save never writes the puzzle layout into the player file: it asks for a puzzle file.
    g.gsavecrossword = true;
    // Nothing is queued, so this Save is cancelled. That a dialog came up at all is the point,
    // since savevolfile alone would otherwise have led it straight to the player file.
    EXPECT_EQ(docs.SaveFW(), SaveResult::Cancelled);
    EXPECT_EQ(dialogs.saved.back().suggestedName, "Spring.qvxtext");
    EXPECT_EQ(fileBytes(player), fileBytes(documentsData("small.qvytext")));
}

// A player file typed into File > Open's name field is taken whatever the dialog lists: its
// answer slots are skipped, so the password and the picture after them come back.
TEST_F(DocumentsTest, FileOpenReadsAPlayerFileNamedInItsDialog) {
    ASSERT_TRUE(open(copy("picture.qvxtext", "picture.qvxtext")));
    g.docPlayerpassword = QStringLiteral("teacher1");
    // Both forms are written from one state. Reading the player bytes and writing them as a puzzle
    // must therefore give exactly the puzzle bytes.
    const QByteArray puzzle = writePuzzleFile(g);
    const QByteArray player = writePuzzleFile(g, PuzzleFileKind::Player);
    ASSERT_GT(g.wcnt, 0);
    for (const char* name : {"Spring.qvytext", "Spring.QVYTEXT", "Spring.qvy"}) {
        // New removes the password, so the value checked after the open can only have come from
        // the file.
        docs.newfw();
        ASSERT_TRUE(open(write(name, player))) << name;
        EXPECT_EQ(g.docPlayerpassword, QString("teacher1")) << name;
        EXPECT_EQ(g.newbmp, 1) << name;
        EXPECT_FALSE(g.Clipart.isNull()) << name;
        EXPECT_EQ(writePuzzleFile(g), puzzle) << name;
        EXPECT_TRUE(files.oldpuzzle) << name;
    }
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(DocumentsTest, HandOverReadsIntoANewDocument) {
    // The document before has a shape and an author. The hand-over starts from a new document, so
    // neither may remain: the author ends up empty and applyshape 0.
    makeShapePuzzle(g);
    g.author = "Someone";
    g.direction = 2;
    QByteArray small = fileBytes(documentsData("small.qvxtext"));
    QList<QByteArray> lines = small.split('\n');
    // Cells take two lines each from lines[10] on, so cell (2,1) has lines[12] and lines[13].
    lines[13] = "s"; // second letter of cell (2,1)
    const QString path = write("small.qvxtext", lines.join('\n'));
    ASSERT_TRUE(docs.OpenFW(path));
    EXPECT_EQ(g.pletter(2, 1), "s"); // kept as read
    EXPECT_EQ(g.author, "");
    EXPECT_EQ(files.currentdir, path);
    EXPECT_EQ(files.savevolfile, path);
    EXPECT_EQ(g.applyshape, 0);
    EXPECT_EQ(g.shapegrid(1, 1), 1); // from the new document: outside, as no shape is applied
    EXPECT_EQ(observer.currentClue, "Spinning toy");
    // File > Open reports row 2 as selected for this same puzzle. The hand-over reports no row,
    // although it does show the last placed word's clue.
    EXPECT_EQ(observer.selectedPlaced, -1);
    EXPECT_TRUE(view.log.contains("showPlacedList"));
    EXPECT_EQ(view.sizeText, "15 x 10");
    EXPECT_TRUE(view.html);
    EXPECT_EQ(g.savepuzzletitle, "Small Crossword");

    // The web-page export follows the kind: a version 5 file of kind 5.
    view.html = false;
    // The nine bytes replaced hold the version, the width, the height and a one-digit kind, so the
    // body after them keeps its place.
    const QString kind5 = write("kind5.qv5", QByteArray(fileBytes(documentsData("small.qv5"))).replace(0, 9, "5\n15\n10\n5"));
    ASSERT_TRUE(docs.OpenFW(kind5));
    EXPECT_EQ(g.worksheet, PuzzleKind::FindAWord);
    EXPECT_FALSE(view.html);
    EXPECT_TRUE(view.exports);

    // Refusals keep the document and show the reader's own texts.
    const QByteArray before = writePuzzleFile(g);
    // The alerts are not cleared between the three refusals, hence the indexes 0, 1 and 2. A
    // version 5 file of kind 12 gets a different text here than from File > Open, which reports it
    // as a word entry error.
    EXPECT_FALSE(docs.OpenFW(write("k.qv5", QByteArray(fileBytes(documentsData("small.qv5"))).replace(0, 9, "5\n15\n10\n12"))));
    expectAlert(0, "Invalid File Error", "Try Importing Old QV Files from the File menu option.");
    EXPECT_FALSE(docs.OpenFW(write("k.qvx", "7\n5\n12\n0\n")));
    expectAlert(1, "Word Entry Error", "The Word will not fit in the chosen location! Try again.");
    EXPECT_FALSE(docs.OpenFW(dir.filePath("missing.qvxtext")));
    expectAlert(2, kLoading, kLoadingText);
    EXPECT_EQ(writePuzzleFile(g), before);
    EXPECT_EQ(files.savevolfile, kind5);
}

TEST_F(DocumentsTest, LegacyBodyFromAStream) {
    QByteArray legacy = fileBytes(documentsData("oldpuzzle.qvx"));
    QBuffer stream;
    // The legacy layout starts with the width. LoadFW4 expects the stream to stand after that line
    // and takes the width from g.xzone, so the caller has to supply both. setData has to come
    // before open, because QBuffer ignores it on an open buffer.
    stream.setData(legacy.mid(legacy.indexOf('\n') + 1));
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    g.xzone = 7;
    files.currentfile = "kept";
    ASSERT_TRUE(docs.LoadFW4(&stream));
    // LoadFW4 closes the stream it is given, so a caller cannot go on reading from it.
    EXPECT_FALSE(stream.isOpen());
    EXPECT_EQ(writePuzzleFile(g), fileBytes(documentsData("oldpuzzle-as-v6.qvxtext")));
    EXPECT_EQ(files.currentfile, "kept");
    EXPECT_EQ(observer.placed, QStringList({"RAIN", "RED"}));
    EXPECT_EQ(observer.currentClue, "Sky at night");
    EXPECT_TRUE(view.graphic && view.html && view.exports);

    const QByteArray before = writePuzzleFile(g);
    EXPECT_FALSE(docs.LoadFW4(nullptr));
    expectAlert(0, kLoading, kLoadingText);
    EXPECT_EQ(writePuzzleFile(g), before);
    EXPECT_EQ(g.totalwords, 2);
}

TEST_F(DocumentsTest, VersionFourImport) {
    // Unlike the hand-over, this import does not blank the author: the value already in the
    // globals is still there afterwards.
    g.author = "Kept author";
    const QString path = copy("crossword.v4", "crossword.v4");
    dialogs.choose(path);
    ASSERT_TRUE(docs.LoadQVOld());
    const FileDialogRequest& r = dialogs.opened.back();
    EXPECT_EQ(r.title, "Open...");
    EXPECT_EQ(r.prompt, "Open V3/4 Quorvane Puzzle");
    EXPECT_TRUE(r.filter.isEmpty());
    EXPECT_EQ(g.xzone, 15);
    EXPECT_EQ(g.yzone, 12);
    EXPECT_EQ(g.wcnt, 3);
    EXPECT_EQ(g.totalwords, 3);
    // All three imported words are placed, so the word list and the placed list agree slot by slot
    // and the unused count is 0.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(g.words(k), g.list(k));
        EXPECT_EQ(g.clues(k), g.clist(k));
    }
    EXPECT_EQ(g.list(1), "CAFE");
    EXPECT_EQ(g.Puzzletitle, QString::fromUtf8("Café Quiz"));
    EXPECT_EQ(g.clues(1), QString::fromUtf8("Café au lait spot"));
    EXPECT_EQ(g.letter(4, 2), "E");
    // Column 20 lies outside the 15 columns in use. The letter is read all the same, so the import
    // is not limited to the visible grid.
    EXPECT_EQ(g.letter(20, 1), "Z");
    EXPECT_EQ(g.ucnt, 0);
    EXPECT_EQ(g.author, "Kept author");
    EXPECT_EQ(g.loadpuzzle, 0);
    EXPECT_TRUE(g.srego && g.sarego);
    EXPECT_FALSE(g.gsavecrossword);
    // The import leaves no path to save to, so that Save cannot write the version 6 layout over
    // the old file. Only the name is kept, to build the suggestion.
    EXPECT_TRUE(files.savevolfile.isEmpty());
    EXPECT_EQ(files.currentfile, "crossword.v4");
    EXPECT_EQ(files.currentdir, path);
    EXPECT_EQ(g.pick, 3);
    EXPECT_EQ(view.title, "Quorvane V6 - crossword.v4");
    EXPECT_EQ(observer.placed, QStringList({"CAFE", "ARC", "CUE"}));
    EXPECT_EQ(observer.placedCaption, "Wordlist (3)");
    EXPECT_TRUE(view.html && view.exports);
    EXPECT_FALSE(view.graphic);

    // The imported puzzle has no file: Save asks, suggesting a name from the import's.
    EXPECT_EQ(docs.SaveFW(), SaveResult::Cancelled);
    EXPECT_EQ(dialogs.saved.back().suggestedName, "crossword.qvxtext");

    // A version 6 file is not imported, and the document stays.
    const QByteArray before = writePuzzleFile(g);
    dialogs.choose(copy("small.qvxtext", "small.qvxtext"));
    EXPECT_FALSE(docs.LoadQVOld());
    expectAlert(0, "Error Alert", "This is not a Version 3 or Version 4 Crossword File.");
    EXPECT_EQ(writePuzzleFile(g), before);
    dialogs.choose(dir.filePath("missing"));
    EXPECT_FALSE(docs.LoadQVOld());
    // A file that cannot be opened is reported through the plain alerts, which are recorded in a
    // list of their own, so the count here is 1 although another alert was shown just before.
    ASSERT_EQ(alerts.plain.size(), 1u);
    EXPECT_EQ(alerts.plain[0], "Invalid File. Contact Morvell Software with the details.");
    EXPECT_FALSE(docs.LoadQVOld()); // cancelled
    EXPECT_EQ(writePuzzleFile(g), before);
}
