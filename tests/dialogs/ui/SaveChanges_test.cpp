#include "dialogs/ui/SaveChanges.h"
#include "model/Globals.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace qv;

namespace {
// Runs `act` on the prompt once its modal loop is running, then asks; the prompt's answer.
SaveAnswer askAndThen(std::function<void(SaveChanges*)> act) {
    QTimer::singleShot(0, [act] { act(SaveChanges::instance()); });
    return SaveChanges::ask(nullptr);
}
SaveAnswer answerNamed(const char* name) {
    return QLatin1String(name) == QLatin1String("Save")       ? SaveAnswer::Save
           : QLatin1String(name) == QLatin1String("DontSave") ? SaveAnswer::DontSave
                                                              : SaveAnswer::Cancel;
}
void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
// Presses a key in the active prompt; a key that answers nothing ends the prompt unanswered
// rather than leaving it waiting.
std::function<void(SaveChanges*)> pressing(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [key, modifiers](SaveChanges* w) {
        // The prompt is the window the keyboard's keys go to, as it is on a desktop.
        w->activateWindow();
        (void)QTest::qWaitFor([w] { return QGuiApplication::focusWindow() == w->windowHandle(); });
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, key, modifiers);
        // A button's Alt letter presses it as a click does, a moment later.
        if (!QTest::qWaitFor([w] { return !w->isVisible(); }, 2000))
            w->done(0);
    };
}
} // namespace

TEST(SaveChangesPrompt, LayoutAndCaptions) {
    SaveChanges* w = SaveChanges::obtain();
    EXPECT_EQ(w->windowTitle(), "Save Changes");
    EXPECT_EQ(w->size(), QSize(448, 116));
    EXPECT_EQ(w->findChild<QLabel*>("StaticText1")->text(), "Save your crossword before closing?");
    EXPECT_EQ(w->dontSaveButton()->text(), "Don't Save");
    EXPECT_EQ(w->cancelButton()->text(), "Cancel");
    EXPECT_EQ(w->saveButton()->text(), "Save");
    // Return takes the answer that loses nothing.
    EXPECT_TRUE(w->cancelButton()->isDefault());
    EXPECT_FALSE(w->saveButton()->isDefault());
    SaveChanges::closePrompt();
    flushDeletes();
}

TEST(SaveChangesPrompt, KeysAndButtonsAnswer) {
    struct Case {
        std::function<void(SaveChanges*)> act;
        const char* answer;
        bool keptHidden;
    } cases[] = {
        {pressing(Qt::Key_Return), "Cancel", false},
        {pressing(Qt::Key_Enter), "Cancel", false},
        {pressing(Qt::Key_Escape), "Cancel", false},
        // The focus starts on Cancel: the space bar discards nothing either.
        {pressing(Qt::Key_Space), "Cancel", false},
        // Save and Don't Save are chosen on purpose, with their Alt letters.
        {pressing(Qt::Key_S, Qt::AltModifier), "Save", false},
        {pressing(Qt::Key_D, Qt::AltModifier), "DontSave", true},
        {pressing(Qt::Key_C, Qt::AltModifier), "Cancel", false},
        {[](SaveChanges* w) { w->saveButton()->click(); }, "Save", false},
        {[](SaveChanges* w) { w->cancelButton()->click(); }, "Cancel", false},
        {[](SaveChanges* w) { w->dontSaveButton()->click(); }, "DontSave", true},
    };
    for (const Case& c : cases) {
        const SaveAnswer answer = askAndThen(c.act);
        flushDeletes();
        EXPECT_EQ(answer, answerNamed(c.answer)) << c.answer;
        // "Don't Save" only hides the prompt; the caller's close removes it.
        EXPECT_EQ(SaveChanges::exists(), c.keptHidden) << c.answer;
        SaveChanges::closePrompt();
        flushDeletes();
        EXPECT_FALSE(SaveChanges::exists());
    }
}

TEST(SaveChangesPrompt, OtherKeysDoNotEndIt) {
    const SaveAnswer answer = askAndThen([](SaveChanges* w) {
        QTest::keyClick(w, Qt::Key_A);
        EXPECT_TRUE(w->isVisible());
        w->close(); // no close box: the window system cannot close it unanswered
        EXPECT_TRUE(w->isVisible());
        w->cancelButton()->click();
    });
    EXPECT_EQ(answer, SaveAnswer::Cancel);
    flushDeletes();
}

// A prompt removed while it is shown, before any button was pressed, cancels: the answer of
// an earlier prompt ("Don't Save") must not be taken for it.
TEST(SaveChangesPrompt, APromptRemovedUnansweredCancels) {
    EXPECT_EQ(askAndThen([](SaveChanges* w) { w->dontSaveButton()->click(); }), SaveAnswer::DontSave);
    SaveChanges::closePrompt();
    flushDeletes();
    EXPECT_EQ(askAndThen([](SaveChanges*) {
                  SaveChanges::closePrompt();
                  flushDeletes();
              }),
              SaveAnswer::Cancel);
    flushDeletes();
    EXPECT_FALSE(SaveChanges::exists());
}

// The prompt returns its answer.
TEST(SaveChangesPrompt, ReturnsTheAnswer) {
    struct Case {
        std::function<void(SaveChanges*)> act;
        SaveAnswer answer;
        const char* text;
    } cases[] = {
        {[](SaveChanges* w) { w->saveButton()->click(); }, SaveAnswer::Save, "Save"},
        {[](SaveChanges* w) { w->dontSaveButton()->click(); }, SaveAnswer::DontSave, "DontSave"},
        {[](SaveChanges* w) { w->cancelButton()->click(); }, SaveAnswer::Cancel, "Cancel"},
        {pressing(Qt::Key_Return), SaveAnswer::Cancel, "Cancel"},
        {[](SaveChanges* w) { QTest::keyClick(w, Qt::Key_Escape); }, SaveAnswer::Cancel, "Cancel"},
    };
    for (const Case& c : cases) {
        QTimer::singleShot(0, [act = c.act] { act(SaveChanges::instance()); });
        EXPECT_EQ(SaveChanges::ask(nullptr), c.answer) << c.text;
        SaveChanges::closePrompt();
        flushDeletes();
    }
}
