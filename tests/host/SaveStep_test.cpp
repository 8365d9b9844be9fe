/*
 * Runs runSaveStep through a table of guards, document states and scripted answers, and checks the
 * step it returns, the host calls it makes and their order. One ScriptedHost is passed for both
 * host arguments, so the prompt calls and the save call land in one list. The state under test
 * lives in the shared globals: each case resets them before setting its own values, and each test
 * resets them again when it ends.
 */
#include "support/StubWindow.h"
#include "host/SaveStep.h"
#include "model/Globals.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {
// Answers the prompt from a script and records what was asked.
class ScriptedHost : public test::StubWindow {
public:
    QString answer;
    // When false, SaveFW is still recorded as called but reports that nothing was written, which
    // must turn the expected Saved into Cancel.
    bool saveWrites = true;
    QStringList calls;

    SaveAnswer showSaveChanges(SaveMoment) override {
        calls << "prompt";
        return answerFromText(answer);
    }
    void closeSaveChanges() override { calls << "close"; }
    bool SaveFW() override {
        calls << "SaveFW";
        return saveWrites;
    }
};
} // namespace

// Every guard, state and answer: whether the prompt shows, what it leads to, and that a
// save which wrote nothing stops the caller.
TEST(SaveStep, GuardStateAndAnswer) {
    struct Case {
        SaveGuard guard;
        bool changes;
        int words;
        const char* answer;
        bool saveWrites;
        SaveStep expected;
        QStringList calls;
    } cases[] = {
        {SaveGuard::ChangesAndWords, false, 3, "Save", true, SaveStep::NoPrompt, {}},
        {SaveGuard::ChangesAndWords, true, 0, "Save", true, SaveStep::NoPrompt, {}},
        {SaveGuard::ChangesAndWords, true, 3, "Save", true, SaveStep::Saved, {"prompt", "close", "SaveFW"}},
        {SaveGuard::ChangesAndWords, true, 3, "Save", false, SaveStep::Cancel, {"prompt", "close", "SaveFW"}},
        {SaveGuard::ChangesAndWords, true, 3, "DontSave", true, SaveStep::DontSave, {"prompt", "close"}},
        {SaveGuard::ChangesAndWords, true, 3, "Cancel", true, SaveStep::Cancel, {"prompt", "close"}},
        {SaveGuard::ChangesOnly, false, 0, "Save", true, SaveStep::NoPrompt, {}},
        {SaveGuard::ChangesOnly, true, 0, "Save", true, SaveStep::NothingToSave, {"prompt", "close"}},
        {SaveGuard::ChangesOnly, true, 0, "DontSave", true, SaveStep::DontSave, {"prompt", "close"}},
        {SaveGuard::ChangesOnly, true, 0, "Cancel", true, SaveStep::Cancel, {"prompt", "close"}},
        {SaveGuard::ChangesOnly, true, 2, "Save", false, SaveStep::Cancel, {"prompt", "close", "SaveFW"}},
    };
    for (const Case& c : cases) {
        resetGlobals();
        // Taken after the reset, since a reference from before resetGlobals must not be used
        // again.
        Globals& g = globals();
        g.gsavecrossword = c.changes;
        g.totalwords = c.words;
        ScriptedHost host;
        host.answer = QString::fromLatin1(c.answer);
        host.saveWrites = c.saveWrites;
        const SaveStep got = runSaveStep(globals(), host, host, c.guard);
        const std::string label = QStringLiteral("changes %1 words %2 answer %3 writes %4")
                                  .arg(c.changes)
                                  .arg(c.words)
                                  .arg(c.answer)
                                  .arg(c.saveWrites)
                                  .toStdString();
        EXPECT_EQ(got, c.expected) << label;
        EXPECT_EQ(host.calls, c.calls) << label;
        // A shown prompt leaves 2 here whatever the answer, Cancel included; a skipped one leaves
        // the 0 from the reset.
        EXPECT_EQ(g.saveaction, c.calls.isEmpty() ? 0 : 2) << label;
        // A failed save must stop the caller just as a pressed Cancel does, so both share
        // SaveStep::Cancel and goesOn is false for that step alone.
        EXPECT_EQ(goesOn(got), c.expected != SaveStep::Cancel) << label;
    }
    resetGlobals();
}

TEST(SaveStep, QuitLeavesSaveActionAlone) {
    resetGlobals();
    globals().gsavecrossword = true;
    globals().totalwords = 1;
    ScriptedHost host;
    host.answer = "DontSave";
    // The same state and answer without AtQuit give the same step in the table above, but there
    // saveaction becomes 2.
    EXPECT_EQ(runSaveStep(globals(), host, host, SaveGuard::ChangesAndWords, SaveMoment::AtQuit), SaveStep::DontSave);
    EXPECT_EQ(globals().saveaction, 0);
    resetGlobals();
}
