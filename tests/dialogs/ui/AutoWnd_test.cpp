// The auto-create window, opened from the main window as the user opens it.

#include "dialogs/ui/CreationFixture.h"
#include "support/RecordingProgress.h"

#include "dialogs/ui/SaveChanges.h"
#include "dictionary/ui/DictWnd.h"
#include "dictionary/ui/ImportPreviewWnd.h"
#include "kinds/PuzzleReport.h"
#include "platform/AltLetters.h"
#include "report/PdfPrinting.h"
#include "text/App.h"

#include <QLabel>
#include <QRegularExpression>

namespace qv::test {
namespace {

// Drives the window through the real menu, tool and buttons, with helpers for an unsaved puzzle
// and for answering the save prompt.
class AutoWndTest : public CreationTest {
protected:
    // Gives null when the window did not open, so callers check the pointer before using it.
    AutoWnd* openFromMenu() {
        choose("OptionsAutoCreate");
        return AutoWnd::existing();
    }
    // Places three crossing words and marks the puzzle changed.
    void unsavedPuzzle() {
        place({"CAT", "TEA", "ACE"});
        ASSERT_EQ(globals().totalwords, 3);
        globals().gsavecrossword = true;
    }
    bool promptShown = false;
    // Call this before the action that asks. That action does not return until the prompt is
    // answered, so the click has to come from a timer running meanwhile. Any text other than Save
    // or DontSave presses Cancel.
    void answer(const QString& a) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [this, poll, a] {
            // The prompt may not be up yet at the first ticks; the timer simply tries again.
            if (!SaveChanges::exists() || !SaveChanges::instance()->isVisible())
                return;
            promptShown = true;
            // Stopped before the click, so events handled during the click cannot answer twice. It
            // is deleted later because this code runs inside the timer's own signal.
            poll->stop();
            poll->deleteLater();
            SaveChanges* p = SaveChanges::instance();
            (a == "Save" ? p->saveButton() : a == "DontSave" ? p->dontSaveButton() : p->cancelButton())->click();
        });
        poll->start(0);
    }
};

TEST_F(AutoWndTest, OpensFromTheMenuAndFromTheToolAfterTheSaveStep) {
    AutoWnd* a = openFromMenu();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->windowModality(), Qt::WindowModal);
    EXPECT_EQ(a->windowTitle(), "Auto-Create Crossword");
    EXPECT_EQ(a->size(), QSize(515, 281));
    EXPECT_EQ(altletters::plain(a->WordlistBtn()->text()), "Wordlist Only");
    EXPECT_EQ(altletters::plain(a->WordlistClueBtn()->text()), "Wordlist + Clues");
    EXPECT_EQ(altletters::plain(a->DictBtn()->text()), "Dictionary");
    a->grab().save("/tmp/quorvane-autownd.png");
    for (QLabel* l : a->findChildren<QLabel*>()) {
        if (!l->text().isEmpty()) {
            // A text that needs more height at its label's width than the label has would be cut
            // off.
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
        }
    }
    QTest::keyClick(a, Qt::Key_Escape);
    settle();
    EXPECT_EQ(AutoWnd::existing(), nullptr);

    const struct {
        const char* answer;
        bool opens;
    } tool[] = {{"Cancel", false}, {"DontSave", true}};
    for (const auto& t : tool) {
        SCOPED_TRACE(t.answer);
        fresh();
        unsavedPuzzle();
        answer(t.answer);
        w->Toolbar12_Action("autotool");
        // Checked straight after the call: the save step and the opening both happen inside it.
        EXPECT_EQ(AutoWnd::existing() != nullptr, t.opens);
        if (AutoWnd* open = AutoWnd::existing())
            open->CancelBtn()->click();
        settle();
    }
}

// The prompt depends on gsavecrossword and not on placed words. In the last row it appears for an
// empty puzzle; Save then calls no SaveFW, the import goes on, and the preview is to replace a
// plain Puzzle instead of PuzzleAsUntitled.
TEST_F(AutoWndTest, WordlistAndCluesRunsTheSaveStepOnTheUnsavedFlagAlone) {
    const struct {
        const char* name;
        bool unsaved;
        bool placed;
        const char* answer; // "" when no prompt is due
        // False makes the faked save end without writing, which must stop the import just as
        // Cancel does.
        bool saveWrites;
        QStringList calls;
        bool imported; // the import preview opened
        // What the preview's OK is to do to the puzzle: nothing is replaced before it.
        Globals::ImportReplaces replaces;
    } cases[] = {
        {"nothing unsaved", false, true, "", true, {}, true, Globals::ImportReplaces::PuzzleAsUntitled},
        {"Don't Save", true, true, "DontSave", true, {}, true, Globals::ImportReplaces::PuzzleAsUntitled},
        {"Save, saved", true, true, "Save", true, {"SaveFW"}, true, Globals::ImportReplaces::PuzzleAsUntitled},
        {"Save, save cancelled", true, true, "Save", false, {"SaveFW"}, false, Globals::ImportReplaces::Nothing},
        {"Cancel", true, true, "Cancel", true, {}, false, Globals::ImportReplaces::Nothing},
        {"Save with no placed word", true, false, "Save", true, {}, true, Globals::ImportReplaces::Puzzle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        if (c.placed)
            place({"CAT", "TEA", "ACE"});
        Globals& g = globals();
        g.gsavecrossword = c.unsaved;
        g.worksheet = PuzzleKind::FindAWord;
        files.currentfile = "Old.qvxtext";
        w->setTitle("Quorvane V6 - Old.qvxtext");
        fakes.saveWrites = c.saveWrites;
        fakes.calls.clear();
        dialogs.opened.clear();
        promptShown = false;
        dialogs.choose(write("clues.txt", "CAT : a pet\nTEA : a drink\n"));
        AutoWnd* a = openFromMenu();
        ASSERT_NE(a, nullptr);
        if (*c.answer)
            answer(QString::fromLatin1(c.answer));
        a->WordlistClueBtn()->click();
        settle();
        // Where the import was stopped the chosen file was never asked for; left in the script, it
        // would answer a dialog of the next case.
        dialogs.script.clear();
        EXPECT_EQ(AutoWnd::existing(), nullptr);
        EXPECT_EQ(promptShown, *c.answer != 0);
        EXPECT_EQ(fakes.calls, c.calls);
        // The kind changes even in the cases that stop before the import.
        EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
        const bool imported = c.imported;
        EXPECT_EQ(dialogs.opened.size(), imported ? 1u : 0u);
        ImportPreviewWnd* preview = ImportPreviewWnd::existing();
        EXPECT_EQ(preview != nullptr, imported);
        if (imported) {
            // The lines wait here unsplit, word and clue together, while the preview is open.
            EXPECT_EQ(g.tempwc, QStringList({"CAT : a pet", "TEA : a drink"}));
        }
        const Globals::ImportReplaces handed = preview ? preview->replaces() : Globals::ImportReplaces::Nothing;
        EXPECT_EQ(handed, c.replaces);
        // The instruction has been handed to the preview and the shared field is back to Nothing,
        // so it cannot affect a later import.
        EXPECT_EQ(globals().importreplaces, Globals::ImportReplaces::Nothing);
        // Until the preview's OK the puzzle, its name and the title stay.
        EXPECT_EQ(w->title(), "Quorvane V6 - Old.qvxtext");
        EXPECT_EQ(files.currentfile, "Old.qvxtext");
        EXPECT_EQ(g.totalwords, c.placed ? 3 : 0);
        if (preview) {
            preview->CancelBtn_Action();
            settle();
        }
        // A prompt left open by a failed case would otherwise still be there for the next one.
        SaveChanges::closePrompt();
    }
}

TEST_F(AutoWndTest, WordlistOnlyMakesACrosswordWithoutAskingAndItPrints) {
    // An unsaved puzzle would bring up the prompt on the clues route; here the new crossword
    // replaces it with no question.
    unsavedPuzzle();
    Globals& g = globals();
    g.worksheet = PuzzleKind::FindAWord;
    dialogs.choose(write("words.txt", "HOUSE\nMOUSE\nHORSE\nSHOE\nROSE\n"));
    AutoWnd* a = openFromMenu();
    ASSERT_NE(a, nullptr);
    a->WordlistBtn()->click();
    settle();
    EXPECT_EQ(AutoWnd::existing(), nullptr);
    EXPECT_FALSE(SaveChanges::exists() && SaveChanges::instance()->isVisible());
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_EQ(g.wcnt, 5);
    EXPECT_GT(g.totalwords, 1);
    EXPECT_TRUE(placedWords().contains("HOUSE") || placedWords().contains("house"));

    g.printpuzzle = true;
    g.printclues = true;
    g.printsolution = true;
    const QString pdf = dir.filePath("auto.pdf");
    ASSERT_TRUE(printPuzzleToPdf(globals(), pdf));
    const QByteArray bytes = read(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The lookahead keeps the page tree's /Type /Pages from being counted as a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    EXPECT_GE(QString::fromLatin1(bytes).count(page), 1);
}

// A long file of lines no crossword takes (here phrases) is read to its end for the few words
// in it. The reading shows its progress once the Auto-Create window has gone, up to the end
// of the file, and the crossword is made of the words.
TEST_F(AutoWndTest, WordlistOnlyShowsHowFarALongFileIsRead) {
    QByteArray text;
    // Each line is 48 bytes, so the loop ends after 87,382 lines with 4,194,336 bytes, just past 4
    // MiB.
    while (text.size() < 4 * 1024 * 1024)
        text += "a line of several words that no crossword takes\n";
    text += "HOUSE\nMOUSE\nHORSE\n";
    dialogs.choose(write("long.txt", text));
    RecordingProgress progress;
    // Starts as true so that the check below also fails if the progress never begins.
    bool autoWindowShown = true;
    progress.onBegin = [&] { autoWindowShown = AutoWnd::existing() && AutoWnd::existing()->isVisible(); };
    setProgressPresenter(&progress);
    AutoWnd* a = openFromMenu();
    ASSERT_NE(a, nullptr);
    a->WordlistBtn()->click();
    settle();
    // The presenter points at a local object, so it is taken back before that object goes out of
    // scope.
    setProgressPresenter(nullptr);
    EXPECT_EQ(progress.begun, 1);
    EXPECT_EQ(progress.text, App::kReadingTheList());
    progress.check(text.size());
    EXPECT_FALSE(autoWindowShown);
    EXPECT_EQ(globals().wcnt, 3);
    EXPECT_TRUE(placedWords().contains("HOUSE") || placedWords().contains("house"));
}

TEST_F(AutoWndTest, DictionaryOpensTheSearchWindowOverTheMainWindowAndKeepsTheKind) {
    unsavedPuzzle();
    globals().worksheet = PuzzleKind::FindAWord;
    AutoWnd* a = openFromMenu();
    ASSERT_NE(a, nullptr);
    bool shown = false;
    // Set up before the click because the dictionary window is modal and is looked at and closed
    // while the click is still being handled.
    QTimer::singleShot(0, [&] {
        DictWnd* d = DictWnd::existing();
        ASSERT_NE(d, nullptr);
        // A failed assertion above leaves only this lambda, so the flag is what tells the test
        // that the window was really seen.
        shown = true;
        // The main window is the parent because the auto-create window is already gone by now.
        EXPECT_EQ(d->parentWidget(), w);
        EXPECT_TRUE(d->isModal());
        EXPECT_EQ(AutoWnd::existing(), nullptr);
        d->reject();
    });
    a->DictBtn()->click();
    settle();
    EXPECT_TRUE(shown);
    EXPECT_EQ(DictWnd::existing(), nullptr);
    // Both word list buttons switch to the standard crossword at once; the dictionary button
    // leaves the kind, the placed words and the unsaved state without a prompt.
    EXPECT_EQ(globals().worksheet, PuzzleKind::FindAWord);
    EXPECT_EQ(globals().totalwords, 3);
    EXPECT_FALSE(SaveChanges::exists() && SaveChanges::instance()->isVisible());
}

} // namespace
} // namespace qv::test
