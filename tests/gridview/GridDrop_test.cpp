/*
 * Feeds made-up dropped items to the view's DropObject and judges the outcome by what the fakes
 * recorded: docs logs document calls, host logs window and repaint requests, and alerts keeps the
 * messages shown. The fixture writes a readable JPEG and a damaged one to a temporary directory,
 * so the picture paths run on real files. Tests set fields of the shared state g before a drop and
 * read them back afterwards. The logs grow from drop to drop, so a test that drops repeatedly must
 * clear those it compares again.
 */
#include "gridview/GridTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qv;
using qv::test::FakeDocuments;
using qv::test::GridViewFixture;

namespace {

class GridDrop : public GridViewFixture {
protected:
    GridDrop() {
        // EXPECT rather than ASSERT, because ASSERT returns from the enclosing function and does
        // not compile in a constructor.
        EXPECT_TRUE(dir.isValid());
        QImage img(60, 40, QImage::Format_RGB32);
        img.fill(Qt::magenta);
        jpeg = dir.filePath("photo.jpg");
        img.save(jpeg, "JPEG", 100);
        broken = dir.filePath("damaged.jpg");
        QFile f(broken);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Begins as a JPEG does but holds no image data, so the file fails on decoding, not on its
        // name. Closing happens when f goes out of scope, before any test drops the file.
        f.write("\xff\xd8\xff\xe0 and then nothing useful");
    }

    // An empty name yields an item without a file. The same docs object fills the first two
    // places, so calls made through either land in one log in the order they happened.
    void drop(const QString& file, DropSite site = DropSite::Canvas) {
        DroppedItem item;
        item.hasFile = !file.isEmpty();
        item.file = file;
        view.DropObject({docs, docs, host}, item, site);
    }
    void dropText(DropSite site) { view.DropObject({docs, docs, host}, DroppedItem{}, site); }

    // Texts in the order shown, so comparing with a list also checks how many alerts there were.
    QStringList messages() const {
        QStringList out;
        for (const auto& a : alerts.shown)
            out << a.message;
        return out;
    }

    QTemporaryDir dir;
    QString jpeg;
    QString broken;
    FakeDocuments docs;
};

} // namespace

// What makes a drop without a file a word is manualtext together with manualmode; the next test
// makes the same Canvas drop without setting them and gets an error.
TEST_F(GridDrop, AWordFromTheUnusedListGoesToManualPlacement) {
    g.manualtext = "LLAMA";
    g.manualmode = 1;
    dropText(DropSite::Canvas);
    EXPECT_EQ(host.log, QStringList{"manualWnd"});
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_TRUE(docs.log.isEmpty());

    // Beside the grid view the window says it cannot open it, after opening the window.
    host.log.clear();
    dropText(DropSite::Window);
    EXPECT_EQ(host.log, QStringList{"manualWnd"});
    EXPECT_EQ(messages(), QStringList{"File Error"});
    // Index 0 is this drop's alert, since the first drop showed none.
    EXPECT_EQ(alerts.shown[0].explanation, "I can't open this fileas it is not the right format?");
}

TEST_F(GridDrop, DataWithoutAFileIsRefused) {
    dropText(DropSite::Canvas);
    EXPECT_EQ(messages(), QStringList{"File Error"});
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_EQ(g.newbmp, 0);
    EXPECT_TRUE(docs.log.isEmpty());
}

TEST_F(GridDrop, APictureBecomesTheBackgroundWithoutTheSavePrompt) {
    put("CAT", 3, 3, 2);
    g.gsavecrossword = true;
    g.manualtext = "EMU";
    g.manualmode = 1;
    // The second pass runs on the state the first one left, so the checks after the loop see a
    // picture replacing a picture, with Alternate (stretch) as the last answer. docs.log is not
    // cleared here, so its emptiness covers both drops.
    for (AlertButton answer : {AlertButton::Action, AlertButton::Alternate}) {
        alerts.shown.clear();
        host.log.clear();
        alerts.answer(answer);
        drop(jpeg);
        EXPECT_EQ(messages(), QStringList{"Keep the background graphic proportional?"});
        EXPECT_EQ(alerts.shown[0].actionCaption, "Proportional");
        EXPECT_EQ(alerts.shown[0].alternateCaption, "Stretch");
        EXPECT_FALSE(alerts.shown[0].cancelVisible);
        EXPECT_EQ(g.stretch, answer == AlertButton::Alternate);
    }
    EXPECT_TRUE(docs.log.isEmpty()); // no save prompt, nothing opened
    EXPECT_EQ(host.log, QStringList({"manualWnd", "repaintLater", "repaintNow"}));
    // The picture keeps its own 60 x 40 pixels even though the last answer was to stretch it.
    EXPECT_EQ(g.Clipart.size(), QSize(60, 40));
    EXPECT_EQ(g.newbmp, 1);
    EXPECT_EQ(g.gposition, 0);
    EXPECT_FALSE(g.showgrid);
    // The word put at column 3, row 3 is still there and still counted: a background leaves the
    // puzzle in place.
    EXPECT_EQ(run(3, 3, 2, 3), "CAT");
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_TRUE(host.pictureInGrid);
    EXPECT_TRUE(host.puzzleToExport);
    EXPECT_TRUE(host.wordsToExport);
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_EQ(g.saveaction, 2);
    EXPECT_TRUE(g.srego);
    EXPECT_TRUE(g.sarego);
}

TEST_F(GridDrop, APictureTakesAnAppliedShapeOffWithoutAWord) {
    g.applyshape = 1;
    g.grid.setAll(2);
    g.letter(0, 0) = "~";
    // With a 10 x 10 grid in use, (25, 20) lies outside it and (0, 0) on the unused border, so
    // clearing just the cells in use would fail the loop below.
    g.letter(25, 20) = "~";
    g.letter(4, 4) = "~";
    g.shapegrid(4, 4) = 2;
    g.xzone = 10;
    g.yzone = 10;
    drop(jpeg);
    EXPECT_EQ(messages(), QStringList{"Keep the background graphic proportional?"});
    EXPECT_EQ(g.applyshape, 0);
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r) {
            // ASSERT stops at the first wrong cell; EXPECT could report all 26 x 21 = 546 of them.
            ASSERT_EQ(g.grid(c, r), 0) << c << "," << r;
            ASSERT_TRUE(g.letter(c, r).isEmpty()) << c << "," << r;
        }
    // Only grid and letter are reset; the shape held in shapegrid survives.
    EXPECT_EQ(g.shapegrid(4, 4), 2);
}

// The picture has to be decoded before anything is altered: the shape stays applied, and
// saveaction stays 0 where a successful drop sets 2. Unsaved changes raise no prompt here either.
TEST_F(GridDrop, APictureThatGivesNoPictureIsRefusedAndChangesNothing) {
    g.applyshape = 1;
    g.grid.setAll(2);
    g.gsavecrossword = true;
    drop(broken);
    EXPECT_EQ(messages(), QStringList{"File Error"});
    EXPECT_TRUE(docs.log.isEmpty());
    EXPECT_EQ(g.applyshape, 1);
    EXPECT_EQ(g.grid(5, 5), 2);
    EXPECT_TRUE(g.Clipart.isNull());
    EXPECT_EQ(g.newbmp, 0);
    EXPECT_EQ(g.saveaction, 0);
}

// No files with these names are written, so the ending alone decides the route. A shape file needs
// three calls in the listed order, with LaunchShape last.
TEST_F(GridDrop, FilesAreDispatchedOnTheirEndingWithoutRegardToCase) {
    struct Case {
        const char* name;
        QStringList calls; // after the name is substituted
    };
    const Case cases[] = {
        {"a.qv6", {"OpenFW %1"}},
        {"b.QV6", {"OpenFW %1"}},
        {"c.Qv5", {"OpenFW %1"}},
        {"d.qvx", {"OpenFW %1"}},
        {"e.QvXtext", {"OpenFW %1"}},
        {"f.qvytext", {"OpenFW %1"}},
        {"g.sqv", {"shapeEditor", "Clearshape", "LaunchShape %1"}},
        {"h.SQVTEXT", {"shapeEditor", "Clearshape", "LaunchShape %1"}},
        {"i.TXT", {"Launchlist %1"}},
        // The short endings of the same two formats.
        {"j.qvy", {"OpenFW %1"}},
        {"k.qvs", {"shapeEditor", "Clearshape", "LaunchShape %1"}},
        // Accepted by the drop but opened by nothing, without a message.
        {"l.dicttext", {}},
        {"m.html", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        docs.log.clear();
        alerts.shown.clear();
        const QString file = dir.filePath(QString::fromLatin1(k.name));
        drop(file);
        QStringList expected;
        // Entries without %1, such as "Clearshape", come out of arg() unchanged; Qt merely prints
        // a warning about them.
        for (const QString& c : k.calls)
            expected << c.arg(file);
        EXPECT_EQ(docs.log, expected);
        EXPECT_TRUE(alerts.shown.empty());
    }
}

// The answer decides whether the file is opened. Save with 0 words goes straight on to the list
// without a save call, while with 2 words the list opens only if the save wrote something.
TEST_F(GridDrop, TheSavePromptComesFirstWithUnsavedChanges) {
    struct Case {
        const char* answer;
        int words;
        bool saveWrites;
        QStringList calls;
    };
    const QString list = "/tmp/words.txt";
    const Case cases[] = {
        {"Cancel", 2, true, {"prompt", "closePrompt"}},
        {"DontSave", 2, true, {"prompt", "closePrompt", "Launchlist " + list}},
        {"Save", 0, true, {"prompt", "closePrompt", "Launchlist " + list}},
        {"Save", 2, true, {"prompt", "closePrompt", "save", "Launchlist " + list}},
        // A save that wrote nothing (its dialog cancelled) counts as Cancel.
        {"Save", 2, false, {"prompt", "closePrompt", "save"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.answer << " words " << k.words << " writes " << k.saveWrites);
        docs.log.clear();
        docs.answer = QString::fromLatin1(k.answer);
        docs.saveWrites = k.saveWrites;
        g.totalwords = k.words;
        g.gsavecrossword = true;
        // Reset so that the 2 expected below comes from this drop; it is set even when the answer
        // is Cancel.
        g.saveaction = 0;
        drop(list);
        EXPECT_EQ(docs.log, k.calls);
        EXPECT_EQ(g.saveaction, 2);
        if (QString::fromLatin1(k.answer) == "Cancel") {
            EXPECT_TRUE(g.gsavecrossword);
        }
    }

    // A file passed over still raises the prompt; with no unsaved changes there is none.
    docs.log.clear();
    docs.answer = "DontSave";
    // Relies on gsavecrossword still being true after the last case, whose save wrote nothing.
    drop("/tmp/page.html");
    EXPECT_EQ(docs.log, QStringList({"prompt", "closePrompt"}));
    g.gsavecrossword = false;
    docs.log.clear();
    drop("/tmp/puzzle.qv6");
    EXPECT_EQ(docs.log, QStringList({"OpenFW /tmp/puzzle.qv6"}));
}
