#include "dialogs/ShapeFile.h"

#include "documents/Documents.h"
#include "model/Globals.h"
#include "support/RecordingDocumentView.h"
#include "support/RecordingObserver.h"
#include "support/ScriptedAlerts.h"
#include "webexport/StaticPage.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

ShapeArray<int> emptyMask() {
    ShapeArray<int> m;
    m.setAll(0);
    for (int r = 1; r <= kShapeRows; ++r)
        for (int c = 1; c <= kShapeColumns; ++c)
            m(r, c) = 1;
    return m;
}

// The cell lines of a file, row by row, with the given header lines before them.
QByteArray fileWith(const QByteArray& header, const QByteArray& cell, int cells = 500) {
    QByteArray out = header;
    for (int k = 0; k < cells; ++k)
        out += cell + '\n';
    return out;
}

TEST(ShapeFile, TwoCornerCellsSaveAsTheExact1006Bytes) {
    ShapeArray<int> mask = emptyMask();
    mask(1, 1) = 2;
    mask(20, 25) = 2;
    mask(5, 5) = 7; // anything but 2 is outside the shape
    QByteArray expected = "25\n20\n2\n";
    for (int k = 0; k < 498; ++k)
        expected += "1\n";
    expected += "2\n";
    const QByteArray bytes = shapeFileBytes(mask);
    EXPECT_EQ(bytes.size(), 1006);
    EXPECT_EQ(bytes, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("corners.sqvtext");
    ASSERT_TRUE(writeShapeFile(path, mask));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), expected);
    f.close();

    // Read back: the two corners are the shape, every other cell outside it.
    const auto read = readShapeFile(path);
    ASSERT_TRUE(read.has_value());
    for (int r = 1; r <= kShapeRows; ++r)
        for (int c = 1; c <= kShapeColumns; ++c)
            EXPECT_EQ((*read)(r, c), (r == 1 && c == 1) || (r == 20 && c == 25) ? 2 : 1) << r << "," << c;
}

struct ReadCase {
    const char* name;
    QByteArray bytes;
    int firstCell;  // row 1, column 1
    int lastCell;   // row 20, column 25
};

TEST(ShapeFile, ReaderTable) {
    const QByteArray full = fileWith("25\n20\n", "2");
    const ReadCase cases[] = {
        {"counts 10 and 12 are not used", fileWith("10\n12\n", "2"), 2, 2},
        {"2.9 reads 2", fileWith("25\n20\n", "2.9"), 2, 2},
        {"a letter reads 0", fileWith("25\n20\n", "X"), 0, 0},
        {"a 7 is outside the shape", fileWith("25\n20\n", "7"), 1, 1},
        {"a short file: the missing cells read 0", fileWith("25\n20\n", "2", 10), 2, 0},
        {"an empty file leaves every cell outside", QByteArray(), 1, 1},
        {"a trailing empty line changes nothing", full + "\n", 2, 2},
        {"CR line ends", QByteArray(full).replace('\n', '\r'), 2, 2},
        {"CR LF line ends", QByteArray(full).replace("\n", "\r\n"), 2, 2},
    };
    for (const ReadCase& c : cases) {
        const ShapeArray<int> m = shapeFromBytes(c.bytes);
        EXPECT_EQ(m(1, 1), c.firstCell) << c.name;
        EXPECT_EQ(m(20, 25), c.lastCell) << c.name;
        for (int r = 1; r <= kShapeRows; ++r)
            for (int col = 1; col <= kShapeColumns; ++col)
                EXPECT_TRUE(m(r, col) >= 0 && m(r, col) <= 2) << c.name;
    }
    // The short file: cells 1..10 of row 1 are the shape, the eleventh reads 0.
    const ShapeArray<int> shortFile = shapeFromBytes(fileWith("25\n20\n", "2", 10));
    EXPECT_EQ(shortFile(1, 10), 2);
    EXPECT_EQ(shortFile(1, 11), 0);
}

TEST(ShapeFile, AFileThatCannotBeReadOrWrittenChangesNothing) {
    QTemporaryDir dir;
    EXPECT_FALSE(readShapeFile(dir.filePath("missing.sqvtext")).has_value());
    EXPECT_FALSE(readShapeFile(dir.path()).has_value()); // a folder

    // A target that cannot be written leaves nothing behind: not a folder it would need,
    // nor a half-written file beside a folder standing in its place.
    QDir(dir.path()).mkdir("taken.sqvtext");
    EXPECT_FALSE(writeShapeFile(dir.filePath("taken.sqvtext"), emptyMask()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(writeShapeFile(dir.filePath("no/such/folder/x.sqvtext"), emptyMask()));
    EXPECT_FALSE(QFile::exists(dir.filePath("no")));
}

TEST(ShapeFile, TheMaskRoutinesKeepBothArraysInStep) {
    resetGlobals();
    Globals& g = globals();
    ShapeArray<int> read = emptyMask();
    read(3, 4) = 2;
    read(3, 5) = 0;
    g.GridSelected(9, 9) = true;
    takeShapeMask(g, read);
    EXPECT_EQ(g.Puzzleshape, 1);
    EXPECT_TRUE(g.GridSelected(3, 4));
    EXPECT_FALSE(g.GridSelected(9, 9));
    EXPECT_EQ(g.shapegrid(3, 5), 1); // any number but 2 is outside
    EXPECT_EQ(shapeCellCount(g), 1);

    // SHOWSHAPE adds an applied shape's cells to the selection, and only then.
    g.GridSelected(3, 4) = false;
    g.GridSelected(1, 1) = true;
    g.applyshape = 0;
    SHOWSHAPE(g);
    EXPECT_FALSE(g.GridSelected(3, 4));
    g.applyshape = 1;
    SHOWSHAPE(g);
    EXPECT_TRUE(g.GridSelected(3, 4));
    EXPECT_TRUE(g.GridSelected(1, 1));

    emptyShapeMask(g);
    EXPECT_EQ(shapeCellCount(g), 0);
    EXPECT_FALSE(g.GridSelected(1, 1));
    EXPECT_EQ(g.shapegrid(3, 5), 1);
    EXPECT_EQ(g.applyshape, 1); // emptying the mask leaves an applied shape to the caller
    resetGlobals();
}

// A shape coloured in the editor and applied, however the mask was started, gives a static
// page whose every grid row has all 25 cells, grey outside the shape.
TEST(ShapeFile, AnAppliedShapeKnowsEveryCellOutsideIt) {
    // The editor colours a block of rows 3..12, columns 3..22 (200 cells).
    auto colourBlock = [](Globals& g) {
        for (int r = 3; r <= 12; ++r)
            for (int c = 3; c <= 22; ++c)
                g.shapegrid(r, c) = 2;
    };
    auto block = [](int row, int column) { return row >= 3 && row <= 12 && column >= 3 && column <= 22; };
    const struct {
        const char* start;
        std::function<void(Globals&)> prepare;
    } cases[] = {
        {"program start", [](Globals&) {}},
        {"new document",
         [](Globals&) {
             RecordingDocumentView view;
             Workspace files;
             Documents(globals(), files, view).newfw();
         }},
        {"shape file with no data outside",
         [](Globals& g) {
             ShapeArray<int> read;
             read.setAll(0);
             takeShapeMask(g, read);
         }},
        {"mask of no data, then the editor opens",
         [](Globals& g) {
             g.shapegrid.setAll(0);
             SHOWSHAPE(g);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        resetGlobals();
        Globals& g = globals();
        g.applyStartValues();
        RecordingObserver observer;
        ScriptedAlerts alerts;
        c.prepare(g);
        colourBlock(g);
        ASSERT_EQ(applyShapeMask(g), ShapeApply::Applied);
        for (int y = 1; y <= 20; ++y)
            for (int x = 1; x <= 25; ++x)
                ASSERT_EQ(g.grid(x, y), block(y, x) ? 2 : 1) << x << "," << y;
        g.wcnt = 2;
        g.words(1) = "SHAPE";
        g.words(2) = "PAGES";
        g.resetwordsWithinShape();
        g.cluenum();
        const WordTable<QString> texts;
        const WebExportOptions web;
        const QStringList lines = staticPuzzlePage(g, web, QStringLiteral("p.html"), texts).lines();
        const qsizetype first = lines.indexOf(QStringLiteral("<TR ALIGN=TOP>"));
        ASSERT_GE(first, 0);
        int row = 1, cells = 0;
        for (qsizetype i = first + 1; i < lines.size() && row <= 20; ++i) {
            const QString& l = lines[i];
            if (l == QStringLiteral("</TR>")) {
                EXPECT_EQ(cells, 25) << "row " << row;
                ++row;
                cells = 0;
                continue;
            }
            ASSERT_TRUE(l.startsWith(QStringLiteral("<TD"))) << qPrintable(l);
            const int column = cells + 1;
            EXPECT_EQ(l.contains(QStringLiteral("#CCCCCC")), !block(row, column)) << row << "," << column;
            ++cells;
        }
        EXPECT_EQ(row, 21);
    }
    resetGlobals();
}

} // namespace
} // namespace qv::test
