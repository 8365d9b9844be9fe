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
// Runs `act` on the prompt once its modal loop is running, then asks.
void askAndThen(std::function<void(SaveChanges*)> act) {
    QTimer::singleShot(0, [act] { act(SaveChanges::instance()); });
    SaveChanges::ask(nullptr);
}
void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
} // namespace

TEST(SaveChangesPrompt, LayoutAndCaptions) {
    SaveChanges* w = SaveChanges::instance();
    EXPECT_EQ(w->windowTitle(), "Save Changes");
    EXPECT_EQ(w->size(), QSize(448, 116));
    EXPECT_EQ(w->findChild<QLabel*>("StaticText1")->text(), "Save your crossword before closing?");
    EXPECT_EQ(w->dontSaveButton()->text(), "Don't Save");
    EXPECT_EQ(w->cancelButton()->text(), "Cancel");
    EXPECT_EQ(w->saveButton()->text(), "Save");
    EXPECT_TRUE(w->saveButton()->isDefault());
    SaveChanges::closePrompt();
    flushDeletes();
}

TEST(SaveChangesPrompt, KeysAndButtonsAnswer) {
    struct Case {
        std::function<void(SaveChanges*)> act;
        const char* answer;
        bool keptHidden;
    } cases[] = {
        {[](SaveChanges* w) { QTest::keyClick(w, Qt::Key_Return); }, "Save", false},
        {[](SaveChanges* w) { QTest::keyClick(w, Qt::Key_Escape); }, "Cancel", false},
        {[](SaveChanges* w) { w->saveButton()->click(); }, "Save", false},
        {[](SaveChanges* w) { w->cancelButton()->click(); }, "Cancel", false},
        {[](SaveChanges* w) { w->dontSaveButton()->click(); }, "DontSave", true},
    };
    for (const Case& c : cases) {
        globals().ButtonPressed = "left over from another window";
        askAndThen(c.act);
        flushDeletes();
        EXPECT_EQ(globals().ButtonPressed, c.answer);
        // "Don't Save" only hides the prompt; the caller's close removes it.
        EXPECT_EQ(SaveChanges::exists(), c.keptHidden) << c.answer;
        SaveChanges::closePrompt();
        flushDeletes();
        EXPECT_FALSE(SaveChanges::exists());
    }
}

TEST(SaveChangesPrompt, OtherKeysDoNotEndIt) {
    askAndThen([](SaveChanges* w) {
        QTest::keyClick(w, Qt::Key_A);
        EXPECT_TRUE(w->isVisible());
        w->close(); // no close box: the window system cannot close it unanswered
        EXPECT_TRUE(w->isVisible());
        w->cancelButton()->click();
    });
    EXPECT_EQ(globals().ButtonPressed, "Cancel");
    flushDeletes();
}

// The prompt returns its answer; ButtonPressed still carries the same answer as text.
TEST(SaveChangesPrompt, ReturnsTheAnswer) {
    struct Case {
        std::function<void(SaveChanges*)> act;
        SaveAnswer answer;
        const char* text;
    } cases[] = {
        {[](SaveChanges* w) { w->saveButton()->click(); }, SaveAnswer::Save, "Save"},
        {[](SaveChanges* w) { w->dontSaveButton()->click(); }, SaveAnswer::DontSave, "DontSave"},
        {[](SaveChanges* w) { w->cancelButton()->click(); }, SaveAnswer::Cancel, "Cancel"},
        {[](SaveChanges* w) { QTest::keyClick(w, Qt::Key_Return); }, SaveAnswer::Save, "Save"},
        {[](SaveChanges* w) { QTest::keyClick(w, Qt::Key_Escape); }, SaveAnswer::Cancel, "Cancel"},
    };
    for (const Case& c : cases) {
        QTimer::singleShot(0, [act = c.act] { act(SaveChanges::instance()); });
        EXPECT_EQ(SaveChanges::ask(nullptr), c.answer) << c.text;
        EXPECT_EQ(globals().ButtonPressed, c.text);
        SaveChanges::closePrompt();
        flushDeletes();
    }
}
