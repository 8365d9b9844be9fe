// The web page options window reached through the main window's menus after the teacher made
// another kind of puzzle from the crossword's words and came back to the crossword: the page
// is the crossword's, and the window opens with the crossword's own title.

#include "dialogs/ui/ChooserFixture.h"

#include "controls/ui/SelectAllField.h"
#include "printoptions/ui/PrintWnd.h"
#include "printoptions/ui/PrintFWnd.h"
#include "printoptions/ui/PrintCircleWnd.h"
#include "webexport/WebExport.h"
#include "webexport/ui/PrintHTMLWnd.h"
#include "webexport/ui/WebExportCommands.h"

#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

class WebOptionsAfterAnotherKind : public ChooserTest {
protected:
    // Types `title` into a window's title field as the user does, over what it shows.
    static void typeTitle(SelectAllField* field, const QString& title) {
        field->selectAll();
        QTest::keyClicks(field, title);
        ASSERT_EQ(field->text(), title);
    }

    // Picks `kind` in the chooser, Continue, Use Current, `inOptions` in its options window, and
    // closes the chooser: back at the crossword.
    void makeFromTheCurrentWords(PuzzleKind kind, const std::function<void()>& inOptions) {
        w->PuzzleKind(kind);
        ASSERT_TRUE(MenuWnd::exists());
        MenuWnd::instance()->CreateBtn->click();
        CurrentWnd* c = CurrentWnd::existing();
        ASSERT_TRUE(c);
        whileShown([&] { c->CurrentButton->click(); }, inOptions);
        MenuWnd::instance()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(globals().worksheet, PuzzleKind::StandardCrossword);
    }

    // The title the web page options window shows when the export command opens it; `act`
    // then closes it.
    QString webTitle(const std::function<void(PrintHTMLWnd*)>& act) {
        QString shown;
        whileShown([&] { exportWebPage(globals(), web, files, kPlayableWebPage, w); },
                   [&] {
                       if (!PrintHTMLWnd::exists()) {
                           ADD_FAILURE() << "the web page options window did not open";
                           return;
                       }
                       PrintHTMLWnd* sheet = PrintHTMLWnd::instanceOn(w, globals(), web, files);
                       shown = sheet->TitleField->text();
                       act(sheet);
                   });
        return shown;
    }
};

TEST_F(WebOptionsAfterAnotherKind, TheWindowShowsTheCrosswordsOwnTitle) {
    Globals& g = globals();
    placeWords(4);
    // The crossword, printed with a title of its own.
    whileShown([&] { choose("FilePrint"); },
               [&] {
                   ASSERT_TRUE(PrintWnd::exists());
                   typeTitle(PrintWnd::instance(globals())->TitleField, QStringLiteral("Planets Crossword"));
                   PrintWnd::instance(globals())->OKBtn->click();
               });
    ASSERT_EQ(printedKinds, std::vector<int>{1});

    struct Case {
        PuzzleKind kind;
        std::function<SelectAllField*()> title;
        std::function<void()> ok;
        const char* ownTitle; // the kind's own, whatever was made before it
    } cases[] = {
        {PuzzleKind::FindAWord, [] { return PrintFWnd::instance(globals())->TitleField; },
         [] { PrintFWnd::instance(globals())->OKBtn->click(); }, "Find-A-Word Puzzle"},
        {PuzzleKind::CircleFindAWord, [] { return PrintCircleWnd::instance(globals())->TitleField; },
         [] { PrintCircleWnd::instance(globals())->OKBtn->click(); }, "Circle Find-A-Word Puzzle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kindCode(c.kind));
        // Another kind made from the same words, with its own title.
        const QString other = QStringLiteral("Planets, kind %1").arg(kindCode(c.kind));
        makeFromTheCurrentWords(c.kind, [&] {
            EXPECT_EQ(c.title()->text(), c.ownTitle);
            typeTitle(c.title(), other);
            c.ok();
        });
        ASSERT_EQ(printedKinds.back(), kindCode(c.kind));
        ASSERT_EQ(g.Puzzletitle, other);

        // Cancel leaves the other kind's texts as they were.
        EXPECT_EQ(webTitle([](PrintHTMLWnd* web) { web->CancelBtn->click(); }), "Planets Crossword");
        EXPECT_EQ(g.Puzzletitle, other);
    }

    // A title typed here is the page's, and the window opens with it again (the export's file
    // dialog, answered from an empty script, is cancelled).
    EXPECT_EQ(webTitle([](PrintHTMLWnd* web) {
                  typeTitle(web->TitleField, QStringLiteral("Planets on the Web"));
                  web->OKBtn->click();
              }),
              "Planets Crossword");
    EXPECT_EQ(g.Puzzletitle, "Planets on the Web");
    EXPECT_EQ(webTitle([](PrintHTMLWnd* web) { web->CancelBtn->click(); }), "Planets on the Web");
}

} // namespace
