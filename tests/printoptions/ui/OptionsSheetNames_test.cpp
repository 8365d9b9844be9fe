// What a screen reader says for the title and instructions fields of every options window.

#include "printoptions/ui/PrintOptionsFixture.h"

#include "documents/Workspace.h"
#include "printoptions/ui/CartoonJumbleWnd.h"
#include "printoptions/ui/PrintCFWnd.h"
#include "printoptions/ui/PrintCluelessWnd.h"
#include "printoptions/ui/PrintCommWnd.h"
#include "printoptions/ui/PrintWnd.h"
#include "webexport/WebExportOptions.h"
#include "printoptions/ui/PrintNoPeekyWnd.h"
#include "printoptions/ui/PrintFWnd.h"
#include "printoptions/ui/PrintCircleWnd.h"
#include "printoptions/ui/PrintJumbleWnd.h"
#include "printoptions/ui/PrintScramWnd.h"
#include "support/SpokenName.h"
#include "text/App.h"
#include "webexport/ui/PrintHTMLWnd.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class OptionsSheetNames : public PrintOptionsFixture {};

} // namespace

// The fields have no text of their own: each is named by the prompt above it, as a sighted
// teacher reads it.
TEST_F(OptionsSheetNames, TheTitleAndInstructionsFieldsAreNamedByTheirPrompts) {
    threeWords();
    QWidget* parent = mainWindow.get();
    // The PrintHTMLWnd row captures both of these by reference, so they are declared ahead of the
    // table and outlive the calls made in the loop.
    WebExportOptions web;
    Workspace files;
    const QString title = App::kWordScrambleTitle2();
    const QString instructions = App::kWordScrambleTitle3();
    // The first eight rows expect the same pair of prompts, while the two jumble windows and
    // PrintHTMLWnd have pairs of their own. The window name only labels a failure, because one
    // loop body checks all the rows.
    const struct {
        const char* window;
        std::function<void()> show;
        QString title;
        QString instructions;
    } cases[] = {
        {"PrintWnd", [parent] { PrintWnd::showModal(parent, globals()); }, title, instructions},
        {"PrintNoPeekyWnd", [parent] { PrintNoPeekyWnd::showModal(parent, globals()); }, title, instructions},
        {"PrintCluelessWnd", [parent] { PrintCluelessWnd::showModal(parent, globals()); }, title, instructions},
        {"PrintCommWnd", [parent] { PrintCommWnd::showModal(parent, globals()); }, title, instructions},
        {"PrintFWnd", [parent] { PrintFWnd::showModal(parent, globals()); }, title, instructions},
        {"PrintCircleWnd", [parent] { PrintCircleWnd::showModal(parent, globals()); }, title, instructions},
        {"PrintCFWnd", [parent] { PrintCFWnd::showModal(parent, globals()); }, title, instructions},
        {"PrintScramWnd", [parent] { PrintScramWnd::showModal(parent, globals()); }, title, instructions},
        {"PrintJumbleWnd", [parent] { PrintJumbleWnd::showModal(parent, globals()); }, App::kPrintJumble1(), App::kPrintJumble2()},
        {"CartoonJumbleWnd", [parent] { CartoonJumbleWnd::showModal(parent, globals()); }, App::kPrintJumble1(),
         App::kPrintJumble2()},
        {"PrintHTMLWnd", [parent, &web, &files] { PrintHTMLWnd::showModal(parent, globals(), web, files); }, App::kHTML3(),
         App::kHTML4()},
    };
    for (const auto& c : cases) {
        // Set only inside the callback. If the callback never ran, the pass would otherwise end
        // quietly with nothing checked.
        bool seen = false;
        whileShown(
            [&] {
                // Taking whatever widget is modal lets one callback serve eleven unrelated
                // classes.
                QWidget* sheet = QApplication::activeModalWidget();
                ASSERT_NE(sheet, nullptr) << c.window;
                seen = true;
                // The lookup goes by object name and asks for a plain QWidget, so the two fields
                // may be of different widget types. A window added to the table needs children
                // named EditField1 and EditField2.
                auto* titleField = sheet->findChild<QWidget*>(QStringLiteral("EditField1"));
                auto* instructionsArea = sheet->findChild<QWidget*>(QStringLiteral("EditField2"));
                ASSERT_NE(titleField, nullptr) << c.window;
                ASSERT_NE(instructionsArea, nullptr) << c.window;
                EXPECT_EQ(spokenName(titleField), c.title) << c.window;
                EXPECT_EQ(spokenName(instructionsArea), c.instructions) << c.window;
                // Closing ends the modal loop, which lets the show call return and the next row
                // begin.
                sheet->close();
            },
            c.show);
        EXPECT_TRUE(seen) << c.window;
    }
}
