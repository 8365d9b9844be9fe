#include "platform/ui/ModalKeyboard.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace qv {
namespace {

// A window a modal window blocks that is made active anyway (an activation asked for before
// the modal window opened, arriving after it) hands the keyboard back to the modal window;
// the keys typed then reach it.
TEST(ModalKeyboard, AWindowTheModalOneBlocksGivesTheKeysBack) {
    keepKeyboardOnModalWindows(*qApp);
    for (const Qt::WindowModality modality : {Qt::WindowModal, Qt::ApplicationModal}) {
        QMainWindow main;
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        QDialog sheet(&main);
        auto* field = new QLineEdit(&sheet);
        sheet.setWindowModality(modality);
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
        field->setFocus();

        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &sheet; }, 2000)) << modality;
        QTest::keyClicks(QApplication::focusWidget(), "ok");
        EXPECT_EQ(field->text(), "ok") << modality;

        // A window the modal one opened itself keeps the keyboard, as a pop-up list of its own.
        QDialog asked(&sheet);
        asked.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&asked));
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeWindow(), &asked) << modality;
        asked.hide();

        // A window the modal one does not block keeps the keyboard it is given.
        sheet.hide();
        QMainWindow other;
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main)) << modality;
    }
}

} // namespace
} // namespace qv
