// The words of the dictionary search window taken into the puzzle of the real main window, as
// Options > Auto Create > Dictionary takes them.

#include "dialogs/ui/CreationFixture.h"

#include "dictionary/ui/DictWnd.h"
#include "dictionary/ui/SearchWindowScript.h"
#include "text/Catalogue.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace qv::test {
namespace {

// The real main window and its parts, over a resource folder without dictionaries: the words
// are taken alone, so the search window needs none.
class FoundWordsInTheMainWindow : public CreationTest {
protected:
    FoundWordsInTheMainWindow() {
        fakes.standsFor.remove("newfw");
        QDir(resources.path()).mkpath(QStringLiteral("dictionaries"));
        qputenv("QUORVANE_RESOURCES", resources.path().toUtf8());
    }
    ~FoundWordsInTheMainWindow() override {
        qunsetenv("QUORVANE_RESOURCES");
        Catalogue::reload();
    }

    // Options > Auto Create, Dictionary, and OK on `words` found.
    void takeFromTheDictionary(const QStringList& words) {
        choose("OptionsAutoCreate");
        AutoWnd* a = AutoWnd::existing();
        ASSERT_NE(a, nullptr);
        bool used = false;
        useWordsInTheSearchWindow(words, false, used);
        a->DictBtn()->click();
        settle();
        ASSERT_TRUE(used);
        ASSERT_EQ(DictWnd::existing(), nullptr);
    }
    bool removeGraphicEnabled() const {
        w->Event_EnableMenuItems();
        return w->menuItem(QStringLiteral("OptionsRemoveGraphic"))->isEnabled();
    }

    QTemporaryDir resources;
};

// A picture in the grid stays in the crossword made of the found words; Remove Graphic is at
// hand for it as for any picture in the grid, and takes it away. Without a picture it stays off.
TEST_F(FoundWordsInTheMainWindow, AKeptPictureCanStillBeRemoved) {
    for (const bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "with a picture" : "without a picture");
        Globals& g = globals();
        place({"CAT", "TEA", "ACE"});
        if (picture) {
            QImage hat(64, 64, QImage::Format_RGB32);
            hat.fill(Qt::darkBlue);
            g.Clipart = hat;
            g.newbmp = 1;
            w->setPictureInGrid(true);
            ASSERT_TRUE(removeGraphicEnabled());
        }
        takeFromTheDictionary({QStringLiteral("COMET"), QStringLiteral("MOON"), QStringLiteral("ORBIT")});
        EXPECT_EQ(g.wcnt, 3);
        EXPECT_GT(g.totalwords, 0);
        EXPECT_EQ(!g.Clipart.isNull(), picture);
        EXPECT_EQ(g.newbmp == 1, picture);
        EXPECT_EQ(w->pictureInGrid(), picture);
        EXPECT_EQ(removeGraphicEnabled(), picture);
        if (picture) {
            choose("OptionsRemoveGraphic");
            EXPECT_TRUE(g.Clipart.isNull());
            EXPECT_NE(g.newbmp, 1);
            EXPECT_FALSE(removeGraphicEnabled());
        }
    }
}

} // namespace
} // namespace qv::test
