/*
 * Checks how a file's ending picks its document kind, what Event_OpenDocument then asks of the
 * program, and when SaveCheck lets the program quit. RecordingHost is passed for both host
 * parameters and writes its calls into one list, so tests can compare their order across both
 * roles. The inputs are globals: gsavecrossword marks unsaved changes and totalwords counts the
 * placed words. A prompted open leaves saveaction at 2, while the quit check leaves it at 0.
 */
#include "host/OpenDocument.h"
#include "model/Globals.h"
#include "support/StubWindow.h"
#include "support/ScriptedAlerts.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::ScriptedAlerts;

namespace {
// Records what the open-document event and the quit check asked of the program.
class RecordingHost : public qv::test::StubWindow {
public:
    QString answer = "DontSave";
    bool saveWrites = true;
    QStringList calls;

    SaveAnswer showSaveChanges(SaveMoment) override {
        calls << "prompt";
        return answerFromText(answer);
    }
    void closeSaveChanges() override { calls << "closePrompt"; }
    bool SaveFW() override {
        calls << "SaveFW";
        // A save that wrote clears the unsaved mark, which PromptAnswers checks afterwards. One
        // that wrote nothing leaves the mark set and returns false, as a cancelled dialog would.
        if (saveWrites)
            globals().gsavecrossword = false;
        return saveWrites;
    }
    void newfw() override { calls << "newfw"; }
    void OpenFW(const QString& f) override { calls << "OpenFW " + f; }
    void showShapeEditor() override { calls << "showShapeEditor"; }
    void Clearshape() override { calls << "Clearshape"; }
    void LaunchShape(const QString& f) override { calls << "LaunchShape " + f; }
    void Launchlist(const QString& f) override { calls << "Launchlist " + f; }
};

class OpenDocument : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }
    RecordingHost host;
    ScriptedAlerts alerts;
};
} // namespace

// The dot belongs to the ending: .TXT is a word list although nothing stands before the dot, while
// TXT alone is unknown.
TEST(DocumentKinds, EndingsInTheirOrderAnyCase) {
    struct Case {
        const char* name;
        DocumentKind kind;
    } cases[] = {
        {"puzzle.qvxtext", DocumentKind::Puzzle}, {"p.QV6", DocumentKind::Puzzle},     {"p.Qv5", DocumentKind::Puzzle},
        {"p.qvx", DocumentKind::Puzzle},          {"player.QvYtExT", DocumentKind::Player}, {"s.sqv", DocumentKind::Shape},
        {"s.SQVTEXT", DocumentKind::Shape},       {"words.txt", DocumentKind::WordList}, {"p.qvy", DocumentKind::Player},
        {"s.qvs", DocumentKind::Shape},           {"p.jpg", DocumentKind::Unknown},      {".TXT", DocumentKind::WordList},
        {"TXT", DocumentKind::Unknown},           {"", DocumentKind::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(documentKindOf(QString::fromLatin1(c.name)), c.kind) << c.name;
}

TEST_F(OpenDocument, NoUnsavedChangesOpensAtOnce) {
    Event_OpenDocument(globals(), host, host, "/tmp/a.qvxtext");
    EXPECT_EQ(host.calls, QStringList({"OpenFW /tmp/a.qvxtext"}));
    // Without a prompt the action stays at its reset value.
    EXPECT_EQ(globals().saveaction, 0);
}

TEST_F(OpenDocument, DispatchesShapesAndWordLists) {
    Event_OpenDocument(globals(), host, host, "/tmp/s.SQV");
    Event_OpenDocument(globals(), host, host, "/tmp/w.TxT");
    // A shape takes three calls in a fixed order: the editor is shown, the old shape cleared, and
    // only then the file loaded. A word list takes one call. Both events add to the same list.
    EXPECT_EQ(host.calls, QStringList({"showShapeEditor", "Clearshape", "LaunchShape /tmp/s.SQV", "Launchlist /tmp/w.TxT"}));
}

TEST_F(OpenDocument, UnknownEndingIsRefused) {
    Event_OpenDocument(globals(), host, host, "/tmp/p.qvz");
    EXPECT_TRUE(host.calls.isEmpty());
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "File Error");
    EXPECT_EQ(alerts.shown[0].explanation, "I can't open this fileas it is not the right format?");
    // The alert only informs, so it offers no Cancel.
    EXPECT_FALSE(alerts.shown[0].cancelVisible);
}

// The prompt is closed before anything is saved or opened, whatever the answer. With "Save" and 3
// words the calls are prompt, closePrompt, SaveFW, OpenFW; if the save writes nothing, the list
// ends at SaveFW and the document stays unopened.
TEST_F(OpenDocument, PromptAnswers) {
    struct Case {
        const char* answer;
        int totalwords;
        bool saveWrites;
        QStringList calls;
        // Stays true after "DontSave" too, because OpenFW here only records its call and clears
        // nothing.
        bool stillUnsaved;
    } cases[] = {
        {"DontSave", 3, true, {"prompt", "closePrompt", "OpenFW f.qv6"}, true},
        {"Save", 3, true, {"prompt", "closePrompt", "SaveFW", "OpenFW f.qv6"}, false},
        // Unsaved changes with no words: "Save" saves nothing and the document opens.
        {"Save", 0, true, {"prompt", "closePrompt", "OpenFW f.qv6"}, true},
        // A save that wrote nothing (dialog cancelled) counts as Cancel.
        {"Save", 3, false, {"prompt", "closePrompt", "SaveFW"}, true},
        {"Cancel", 3, true, {"prompt", "closePrompt"}, true},
    };
    for (const Case& c : cases) {
        // The cases share one host and one set of globals, so both are put back each time;
        // otherwise the calls and the unsaved mark of one case would leak into the next.
        resetGlobals();
        host.calls.clear();
        host.answer = c.answer;
        host.saveWrites = c.saveWrites;
        globals().gsavecrossword = true;
        globals().totalwords = c.totalwords;
        Event_OpenDocument(globals(), host, host, "f.qv6");
        EXPECT_EQ(host.calls, c.calls) << c.answer << " " << c.totalwords;
        // Set to 2 even when the answer is "Cancel" and nothing opens.
        EXPECT_EQ(globals().saveaction, 2);
        EXPECT_EQ(globals().gsavecrossword, c.stillUnsaved) << c.answer;
    }
}

// A true result means the program may quit. Unlike opening a document, which prompts for unsaved
// changes even with no words placed, this check asks only when there are both unsaved changes and
// words. After "Save" the result is that of the save itself: true if it wrote, false if it did
// not.
TEST_F(OpenDocument, SaveCheckAnswers) {
    struct Case {
        bool unsaved;
        int totalwords;
        const char* answer;
        bool saveWrites;
        bool result;
        bool prompted;
    } cases[] = {
        {false, 3, "Cancel", true, true, false}, // nothing unsaved: no prompt
        {true, 0, "Cancel", true, true, false},  // no words placed: no prompt
        {true, 3, "DontSave", true, true, true},
        {true, 3, "Save", true, true, true},
        {true, 3, "Save", false, false, true}, // save dialog cancelled: keep running
        {true, 3, "Cancel", true, false, true},
        {true, 3, "", true, false, true},
    };
    for (const Case& c : cases) {
        resetGlobals();
        host.calls.clear();
        host.answer = c.answer;
        host.saveWrites = c.saveWrites;
        globals().gsavecrossword = c.unsaved;
        globals().totalwords = c.totalwords;
        EXPECT_EQ(SaveCheck(globals(), host, host), c.result) << c.answer;
        EXPECT_EQ(host.calls.contains("prompt"), c.prompted);
        EXPECT_EQ(globals().saveaction, 0); // the quit check leaves it alone
        // The open event closes its own prompt, but SaveCheck does not, so closing it is left to
        // the caller.
        EXPECT_FALSE(host.calls.contains("closePrompt"));
    }
}
