// File > Export > Sheet and Edit > Copy Sheet, chosen through the window's menus: the pages
// asked for in the files named, the usual question before a page's file is written over, a
// write that fails named in an alert, and the clipboard holding the sheet as a picture and as
// SVG.

#include "mainwindow/ui/MainWindowFixture.h"
#include "printoptions/ui/SheetCommands.h"
#include "support/ScriptedFileDialogs.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

class SheetCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        type("CAT", "A pet that purrs");
        type("TREE", "It grows in a wood");
        ASSERT_EQ(globals().totalwords, 2);
        globals().prego = true;
    }
    ~SheetCommandsTest() override { SheetExportDialog::setRunner({}); }

    // The pages and paper the export dialog is answered with, or a cancelled dialog.
    void answerDialog(SheetPages pages, QPageSize::PageSizeId paper, bool accept = true) {
        SheetExportDialog::setRunner([=](SheetExportDialog& d) {
            d.pagesBox()->setCurrentIndex(d.pagesBox()->findData(static_cast<int>(pages)));
            d.paperBox()->setCurrentIndex(d.paperBox()->findData(static_cast<int>(paper)));
            return accept;
        });
    }

    static QByteArray bytesOf(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ScriptedFileDialogs dialogs;
    QTemporaryDir dir;
};

TEST_F(SheetCommandsTest, ExportsThePagesChosenUnderTheNameChosen) {
    const struct {
        const char* item;
        SheetPages pages;
        QStringList files; // what the folder holds after
    } rows[] = {
        {"ExportSheetPng", SheetPages::Puzzle, {"puzzle.png"}},
        {"ExportSheetSvg", SheetPages::Answers, {"answers.svg"}},
        {"ExportSheetSvg", SheetPages::All, {"all-1.svg", "all-2.svg"}},
        {"ExportSheetPdf", SheetPages::All, {"all.pdf"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.item);
        ASSERT_TRUE(item(r.item)->isEnabled());
        answerDialog(r.pages, QPageSize::A5);
        const QString chosen = dir.filePath(r.files.size() == 1 ? r.files.front()
                                                                : QString(r.files.front()).replace(QStringLiteral("-1"), QString()));
        dialogs.choose(chosen);
        choose(r.item);
        for (const QString& name : r.files)
            EXPECT_FALSE(bytesOf(dir.filePath(name)).isEmpty()) << name.toStdString();
    }
    const QImage png(dir.filePath(QStringLiteral("puzzle.png")));
    EXPECT_EQ(png.size(), QSize(1748, 2480)); // A5 at 300 dots an inch
    EXPECT_TRUE(bytesOf(dir.filePath(QStringLiteral("answers.svg"))).contains("Solution"));
    EXPECT_TRUE(bytesOf(dir.filePath(QStringLiteral("all.pdf"))).startsWith("%PDF"));
    EXPECT_TRUE(alerts.shown.empty());
}

// The file dialog asks before the name chosen is written over; a page's numbered name that
// exists is asked for here, and Cancel writes nothing at all.
TEST_F(SheetCommandsTest, AsksBeforeAPagesFileIsWrittenOver) {
    const QString second = dir.filePath(QStringLiteral("sheet-2.svg"));
    QFile old(second);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("kept");
    old.close();
    answerDialog(SheetPages::All, QPageSize::Letter);
    dialogs.choose(dir.filePath(QStringLiteral("sheet.svg")));
    alerts.answer(AlertButton::Cancel);
    choose("ExportSheetSvg");
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_TRUE(alerts.shown.front().message.contains(QStringLiteral("sheet-2.svg")));
    EXPECT_EQ(bytesOf(second), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("sheet-1.svg"))));

    dialogs.choose(dir.filePath(QStringLiteral("sheet.svg")));
    alerts.answer(AlertButton::Action);
    choose("ExportSheetSvg");
    EXPECT_TRUE(bytesOf(second).startsWith("<?xml"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("sheet-1.svg"))));
}

TEST_F(SheetCommandsTest, NamesTheFileAWriteFailedOn) {
    answerDialog(SheetPages::Puzzle, QPageSize::A5);
    const QString file = dir.filePath(QStringLiteral("missing/sheet.png"));
    dialogs.choose(file);
    choose("ExportSheetPng");
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_TRUE(alerts.shown.front().explanation.contains(file)) << alerts.shown.front().explanation.toStdString();
    // A cancelled choice of pages asks for no file.
    answerDialog(SheetPages::Puzzle, QPageSize::A5, false);
    const size_t asked = dialogs.saved.size();
    choose("ExportSheetPng");
    EXPECT_EQ(dialogs.saved.size(), asked);
}

TEST_F(SheetCommandsTest, CopiesTheSheetAsAPictureAndAsSvg) {
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(item("EditCopySheet")->isEnabled());
    choose("EditCopySheet");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // A whole page at 300 dots an inch, with the grid's dark lines on white.
    EXPECT_GT(image.width(), 1700);
    EXPECT_GT(image.height(), image.width());
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("A pet that purrs"));
    // Nothing to print, nothing to choose.
    globals().prego = false;
    w->Event_EnableMenuItems();
    EXPECT_FALSE(item("EditCopySheet")->isEnabled());
    EXPECT_FALSE(item("ExportSheetPng")->isEnabled());
}

} // namespace
