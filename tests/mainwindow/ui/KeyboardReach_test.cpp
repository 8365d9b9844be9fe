// A teacher without a mouse: every menu item, button, check box and named field of every
// window has an Alt letter of its own, every dialog answers Return with a button, and the texts
// read as the catalogue gives them.

#include "mainwindow/ui/EveryWindow.h"

#include "platform/AltLetters.h"
#include "text/App.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace qv::test {
namespace {

using KeyboardReach = EveryWindowTest;

// The captions of `top` that Alt reaches, as "text" per control shown, where two share a letter
// or one has none.
QStringList lettersMissingOrShared(QWidget* top) {
    QStringList faults;
    QHash<QChar, QString> owner;
    const auto check = [&](const QString& caption) {
        const QChar letter = altletters::letterOf(caption);
        if (letter.isNull())
            faults << "no letter: " + caption;
        else if (owner.contains(letter))
            faults << "shared " + QString(letter) + ": " + owner[letter] + " / " + caption;
        else
            owner.insert(letter, caption);
    };
    if (auto* main = qobject_cast<QMainWindow*>(top))
        for (QAction* a : main->menuBar()->actions())
            check(a->text());
    for (QWidget* c : top->findChildren<QWidget*>()) {
        if (c->window() != top || !c->isVisibleTo(top))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && !qobject_cast<QToolButton*>(b) && !b->text().isEmpty())
            check(b->text());
        else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy() && !l->text().isEmpty())
            check(l->text());
    }
    return faults;
}

TEST_F(KeyboardReach, EveryWindowHasAltLettersAndReturnPressesAButton) {
    for (const WindowOpener& c : programWindows()) {
        SCOPED_TRACE(c.name.toStdString());
        const QStringList checked = checkWindowsOpenedBy(
            [&](QWidget* top) {
                EXPECT_EQ(lettersMissingOrShared(top), QStringList());
                // A dialog with buttons answers Return with one of them; a notice with none
                // (the save notice) has nothing for Return to press.
                if (qobject_cast<QDialog*>(top)) {
                    bool hasButtons = false, answersReturn = false;
                    for (QPushButton* b : top->findChildren<QPushButton*>()) {
                        hasButtons |= b->isVisibleTo(top);
                        answersReturn |= b->isDefault() && b->isVisibleTo(top);
                    }
                    EXPECT_TRUE(answersReturn || !hasButtons) << "no default button";
                }
            },
            c.open);
        EXPECT_FALSE(checked.isEmpty()) << "no window opened";
    }
}

TEST_F(KeyboardReach, TheMainWindowAndItsMenusHaveAltLetters) {
    EXPECT_EQ(lettersMissingOrShared(w), QStringList());
    QList<QMenu*> menus;
    for (QAction* a : w->menu()->allItems())
        if (a->menu())
            menus << a->menu();
    ASSERT_GE(menus.size(), 5);
    for (QMenu* m : menus) {
        m->popup(QPoint(0, 0));
        QHash<QChar, QString> owner;
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QChar letter = altletters::letterOf(a->text());
            EXPECT_FALSE(letter.isNull()) << qPrintable(a->text());
            EXPECT_FALSE(owner.contains(letter)) << qPrintable(owner.value(letter) + " / " + a->text());
            owner.insert(letter, a->text());
        }
        m->hide();
    }
    // The letters leave the texts as the catalogue gives them.
    EXPECT_EQ(altletters::plain(item("File")->text()), App::kFile());
    EXPECT_EQ(altletters::plain(item("FileSaveAs")->text()), App::kFileSaveAs());
    EXPECT_EQ(altletters::plain(item("PuzzlesBestLayout")->text()), App::kPuzzlesBestLayout());
}

// Alt and a letter opens a menu, and the letter of an item chooses it.
TEST_F(KeyboardReach, AltLettersOpenMenusAndChooseItems) {
    QMenu* edit = item("Edit")->menu();
    ASSERT_NE(edit, nullptr);
    QApplication::clipboard()->clear();
    w->EFHelp()->setFocus();
    QTest::keyClick(w->EFHelp(), Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }, 2000));
    const QChar letter = altletters::letterOf(item("EditCopyClues")->text());
    ASSERT_FALSE(letter.isNull());
    QTest::keyClick(edit, Qt::Key(letter.unicode()));
    QApplication::processEvents();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_TRUE(QApplication::clipboard()->text().contains("A clue for PLANET"))
        << qPrintable(QApplication::clipboard()->text());
}

} // namespace
} // namespace qv::test
