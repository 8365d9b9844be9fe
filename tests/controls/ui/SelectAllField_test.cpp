#include "controls/ui/SelectAllField.h"

#include <QDialog>
#include <QKeyEvent>

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// A window with an Edit menu whose Select All item is enabled only by explicit calls, and
// a select-all field beside an ordinary field.
struct Fixture {
    QMainWindow window;
    QAction* selectAll;
    SelectAllField* field;
    QLineEdit* other;

    Fixture() {
        QMenu* edit = window.menuBar()->addMenu("Edit");
        selectAll = edit->addAction("Select All");
        selectAll->setObjectName("EditSelectAll");
        selectAll->setEnabled(false);
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        field = new SelectAllField;
        other = new QLineEdit;
        layout->addWidget(field);
        layout->addWidget(other);
        window.setCentralWidget(central);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
};

TEST(SelectAllField, TheItemIsEnabledWhileTheFocusedFieldHoldsText) {
    Fixture f;
    f.focus(f.field);
    ASSERT_TRUE(f.field->hasFocus());
    EXPECT_FALSE(f.selectAll->isEnabled()); // empty field
    QTest::keyClicks(f.field, "a");
    EXPECT_TRUE(f.selectAll->isEnabled());
    QTest::keyClick(f.field, Qt::Key_Backspace);
    EXPECT_FALSE(f.selectAll->isEnabled());
    QTest::keyClicks(f.field, "abc");
    // Opening the Edit menu takes the focus from the field, which stays the one its Select
    // All works for.
    QMenu* edit = f.selectAll->associatedObjects().isEmpty() ? nullptr : qobject_cast<QMenu*>(f.selectAll->associatedObjects().first());
    ASSERT_NE(edit, nullptr);
    edit->popup(f.window.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }));
    EXPECT_TRUE(f.selectAll->isEnabled()) << "the menu opened from the field";
    f.selectAll->trigger();
    EXPECT_EQ(f.field->selectedText(), "abc");
    edit->close();
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    f.focus(f.other);
    EXPECT_FALSE(f.selectAll->isEnabled()); // not the field's to enable any more
    f.focus(f.field);
    EXPECT_TRUE(f.selectAll->isEnabled());
}

// Another window's Select All item, built before or after, is never the field's: the field
// works the item of its own window, or of the window its own hangs on.
TEST(SelectAllField, WorksTheItemOfItsOwnWindow) {
    QMainWindow before;
    QAction* beforeItem = before.menuBar()->addMenu("Edit")->addAction("Select All");
    beforeItem->setObjectName("EditSelectAll");
    beforeItem->setEnabled(false);
    Fixture f;
    QMainWindow after;
    QAction* afterItem = after.menuBar()->addMenu("Edit")->addAction("Select All");
    afterItem->setObjectName("EditSelectAll");
    afterItem->setEnabled(false);
    EXPECT_EQ(f.field->editSelectAll(), f.selectAll);
    f.focus(f.field);
    QTest::keyClicks(f.field, "abc");
    EXPECT_TRUE(f.selectAll->isEnabled());
    EXPECT_FALSE(beforeItem->isEnabled());
    EXPECT_FALSE(afterItem->isEnabled());

    // A sheet hanging on the window finds the window's item.
    QDialog sheet(&f.window);
    auto* inSheet = new SelectAllField(&sheet);
    EXPECT_EQ(inSheet->editSelectAll(), f.selectAll);
    // A window of its own, with no item, finds none.
    SelectAllField alone;
    EXPECT_EQ(alone.editSelectAll(), nullptr);
}

TEST(SelectAllField, SelectAllTakesTheWholeTextEveryTime) {
    Fixture f;
    const QString text = QString::fromUtf8("Grüße 漢字 \xF0\x9F\x98\x80 end");
    f.field->setText(text);
    f.focus(f.field);
    f.field->setCursorPosition(3);
    f.selectAll->trigger();
    EXPECT_EQ(f.field->selectionStart(), 0);
    EXPECT_EQ(f.field->selectedText(), text); // every character, the one outside the BMP too
    f.field->setSelection(2, 4);
    f.selectAll->trigger();
    EXPECT_EQ(f.field->selectionStart(), 0);
    EXPECT_EQ(f.field->selectedText(), text);
    EXPECT_EQ(f.field->text(), text);
    EXPECT_FALSE(f.field->_EditSelectAll_Action()); // not marked as handled

    // The item does nothing to the field once another control has the focus.
    f.focus(f.other);
    f.field->deselect();
    f.selectAll->setEnabled(true);
    f.selectAll->trigger();
    EXPECT_FALSE(f.field->hasSelectedText());
}

TEST(SelectAllField, AFullFieldNeverKeepsHalfACharacter) {
    // An emoji is two units of text: where the field fills up it comes in whole or not at all.
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        const char* before;
        QString typed; // one key press, as a keyboard or an input method sends it
        QString stays;
    } cases[] = {
        {"abcd", grin, "abcd"},
        {"abc", grin, "abc" + grin},
        {"ab", "xy" + grin, "abxy"},
        {"a", "xy" + grin, "axy" + grin},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.field->setMaxLength(5);
        f.focus(f.field);
        QTest::keyClicks(f.field, c.before);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c.typed);
        QCoreApplication::sendEvent(f.field, &press);
        EXPECT_EQ(f.field->text(), c.stays) << c.before;
        EXPECT_TRUE(f.field->text().isValidUtf16()) << c.before;
        EXPECT_EQ(f.field->cursorPosition(), c.stays.size()) << c.before;
        EXPECT_TRUE(f.field->isModified()) << c.before;
    }
}

TEST(SelectAllField, AFieldTheProgramFillsNeverKeepsHalfACharacter) {
    // A text longer than the field takes is cut at the limit, whether it is put in or the limit
    // is lowered under it: an emoji across the limit goes whole, one within it stays.
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        QString put;
        int limit;
        QString stays;
    } cases[] = {
        {"abcd" + grin + "e", 5, "abcd"},
        {"abc" + grin + "e", 5, "abc" + grin},
        {grin + grin + grin, 5, grin + grin},
        {"abcd", 5, "abcd"},
    };
    for (const auto& c : cases) {
        for (const bool lowered : {false, true}) {
            Fixture f;
            if (lowered) {
                f.field->setText(c.put);
                f.field->setMaxLength(c.limit);
            } else {
                f.field->setMaxLength(c.limit);
                f.field->setText(c.put);
            }
            EXPECT_EQ(f.field->text(), c.stays) << c.put.toStdString() << (lowered ? " lowered" : " put");
            EXPECT_TRUE(f.field->text().isValidUtf16()) << c.put.toStdString();
            EXPECT_FALSE(f.field->isModified()) << c.put.toStdString();
        }
    }
}

} // namespace
