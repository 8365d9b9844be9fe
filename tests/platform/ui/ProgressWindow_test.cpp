#include "platform/ui/ProgressWindow.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTest>
#include <gtest/gtest.h>

using namespace qv;

namespace {

QProgressDialog* shownProgressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// A long task's window has no Stop: closed from its title bar or with Escape it must stay,
// holding the other windows, until the task ends. Hidden, it would leave the main window
// answering clicks while the task still runs and lets events through.
TEST(ProgressWindow, TheTaskWindowStaysAndHoldsTheOtherWindowsUntilTheTaskEnds) {
    enum class Dismiss { Escape, CloseRequest };
    for (Dismiss way : {Dismiss::Escape, Dismiss::CloseRequest}) {
        SCOPED_TRACE(static_cast<int>(way));
        QWidget main;
        main.show();
        ProgressWindow window;
        setProgressPresenter(&window);
        {
            Progress task(QStringLiteral("Reading the list"), 1000);
            int done = 0;
            // The task goes on until its window shows, as a long read does.
            QProgressDialog* shown = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                task.advance(done++ % 999 + 1);
                shown = shownProgressWindow();
                return shown != nullptr;
            }));
            EXPECT_FALSE(shown->windowFlags() & Qt::WindowCloseButtonHint);
            if (way == Dismiss::Escape)
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close();
            task.advance(done++ % 999 + 1);
            QCoreApplication::processEvents();
            EXPECT_TRUE(shown->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), shown);
        }
        EXPECT_EQ(shownProgressWindow(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        setProgressPresenter(nullptr);
    }
}

} // namespace
