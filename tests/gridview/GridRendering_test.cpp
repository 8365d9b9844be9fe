#include "gridview/GridGeometry.h"
#include "gridview/GridTestSupport.h"

#include "platform/DrawingSurface.h"

#include <QPainter>
#include <QRectF>

#include <cmath>
#include <functional>
#include <stdexcept>

using namespace qv;
using qv::test::GridViewFixture;

namespace {

const QColor kBackground(209, 234, 255);
const QColor kFrame(90, 90, 90);

class GridRendering : public GridViewFixture {
protected:
    // A placed word without any test, as a placement leaves it.
    void place(const QString& word, int x, int y, int d) { put(word, x, y, d); }

    // Frames the cell pass drew at exactly this rectangle on the last surface: those after
    // the placeholder picture, when there is one, since the empty grid under it comes first.
    int framesAt(const QRectF& r) const {
        int n = 0;
        for (const auto& op : surfaces.surfaces.back().ops) {
            if (op.kind == "picture" && op.transparency == 80)
                n = 0;
            else if (op.kind == "rect")
                n += op.rect == r ? 1 : 0;
        }
        return n;
    }
};

// The grid's lines an empty grid is framed with: the strips filled in the frame colour, in the
// order drawn (the columns' lines from the left, then the rows' lines from the top).
std::vector<QRectF> gridLines(const std::vector<RecordingSurface::Op>& ops) {
    std::vector<QRectF> lines;
    for (const auto& op : ops)
        if (op.kind == "fillrect" && op.colour == kFrame)
            lines.push_back(op.rect);
    return lines;
}

struct GeometryCase {
    int columns, rows;
    int left, top;
};

} // namespace

// At the design size of the canvas every grid size keeps cells of 19 by 23 and is centred.
TEST_F(GridRendering, CellRectanglesAreCentredWithTheSameCellSize) {
    const GeometryCase cases[] = {{25, 20, 16, 2}, {15, 15, 111, 59}, {10, 10, 159, 117}};
    for (const GeometryCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.columns << "x" << k.rows);
        g.xzone = k.columns;
        g.yzone = k.rows;
        view.screen().gridx(k.columns == 25 ? 1 : k.columns + 1, 1) = 777;

        surfaces.surfaces.clear();
        record();
        view.rebuildGridPicture();
        EXPECT_EQ(view.screen().xbox, 19);
        EXPECT_EQ(view.screen().ybox, 23);
        // Every cell framed 20 by 24, its edges shared with its neighbours: the grid's lines.
        EXPECT_TRUE(surfaces.surfaces.back().of("rect").empty());
        const auto lines = gridLines(surfaces.surfaces.back().ops);
        ASSERT_EQ(lines.size(), size_t(k.columns + 1 + k.rows + 1));
        const double width = k.columns * 19 + 1, height = k.rows * 23 + 1;
        EXPECT_EQ(lines.front(), QRectF(k.left, k.top, 1, height));
        EXPECT_EQ(lines[k.columns], QRectF(k.left + k.columns * 19, k.top, 1, height));
        EXPECT_EQ(lines[k.columns + 1], QRectF(k.left, k.top, width, 1));
        EXPECT_EQ(lines.back(), QRectF(k.left, k.top + k.rows * 23, width, 1));
        EXPECT_EQ(view.screen().gridx(1, 1), k.left);
        EXPECT_EQ(view.screen().gridy(1, 1), k.top);
        EXPECT_EQ(view.screen().gridx(k.columns, k.rows), k.left + (k.columns - 1) * 19);
        EXPECT_EQ(view.screen().gridy(k.columns, k.rows), k.top + (k.rows - 1) * 23);
        if (k.columns < 25) {
            EXPECT_EQ(view.screen().gridx(k.columns + 1, 1), 777); // beyond the grid: left alone
        }

        // The same grid drawn for real: frames where the rectangles say, background around.
        view.setSurfaceFactory(nullptr);
        view.rebuildGridPicture();
        ASSERT_EQ(view.screen().Buffpicture.size(), QSize(508, 464));
        const int right = k.left + k.columns * 19;
        const int bottom = k.top + k.rows * 23;
        EXPECT_EQ(pixel(k.left, k.top), kFrame);
        EXPECT_EQ(pixel(right, bottom), kFrame);
        EXPECT_EQ(pixel(k.left + 19, k.top + 10), kFrame);
        EXPECT_EQ(pixel(k.left + 10, k.top + 23), kFrame);
        EXPECT_EQ(pixel(k.left + 10, k.top + 10), kBackground);
        EXPECT_EQ(pixel(k.left - 1, k.top + 10), kBackground);
        EXPECT_EQ(pixel(right + 1, k.top + 10), kBackground);
        EXPECT_EQ(pixel(k.left + 10, bottom + 1), kBackground);

        // The lines colour exactly the pixels a frame drawn round each cell would.
        QImage cells(view.screen().Buffpicture.size(), view.screen().Buffpicture.format());
        {
            QPainter painter(&cells);
            PainterSurface frames(painter, cells.width(), cells.height());
            frames.colour = kBackground;
            frames.fillRect(0, 0, cells.width(), cells.height());
            frames.colour = kFrame;
            for (int r = 0; r < k.rows; ++r)
                for (int c = 0; c < k.columns; ++c)
                    frames.drawRect(k.left + c * 19, k.top + r * 23, 20, 24);
        }
        EXPECT_TRUE(cells == view.screen().Buffpicture);
    }
}

TEST_F(GridRendering, ResetgridGivesTheGeometryOfTheNextPaint) {
    g.xzone = 12;
    g.yzone = 9;
    host.canvas = QSize(700, 520);
    view.resetgrid();
    const int xbox = view.screen().xbox, ybox = view.screen().ybox;
    const int x11 = view.screen().gridx(1, 1), y11 = view.screen().gridy(1, 1), x129 = view.screen().gridx(12, 9), y129 = view.screen().gridy(12, 9);
    EXPECT_EQ(xbox, 27);
    EXPECT_EQ(ybox, 26);
    EXPECT_EQ(x11, (700 - 12 * 27) / 2);
    EXPECT_EQ(y11, (520 - 9 * 26) / 2);
    view.screen().gridx.setAll(0);
    view.screen().gridy.setAll(0);
    view.rebuildGridPicture();
    EXPECT_EQ(view.screen().xbox, xbox);
    EXPECT_EQ(view.screen().ybox, ybox);
    EXPECT_EQ(view.screen().gridx(1, 1), x11);
    EXPECT_EQ(view.screen().gridy(1, 1), y11);
    EXPECT_EQ(view.screen().gridx(12, 9), x129);
    EXPECT_EQ(view.screen().gridy(12, 9), y129);
}

TEST_F(GridRendering, NewPuzzleShowsTheEmptyGridUnderTheFaintPlaceholder) {
    g.newbmp = 2;
    record();
    view.rebuildGridPicture();
    // One picture: the background, the faint placeholder, and over it the frames of every
    // cell, since nothing is placed: the grid's 26 column lines and 21 row lines, opaque.
    ASSERT_EQ(surfaces.surfaces.size(), 1u);
    const auto& ops = surfaces.surfaces[0].ops;
    ASSERT_EQ(ops.size(), 1u + 1u + 26u + 21u);
    EXPECT_EQ(ops[0].kind, "fillrect");
    EXPECT_EQ(ops[0].rect, QRectF(0, 0, 508, 464));
    EXPECT_EQ(ops[0].colour, kBackground);
    const auto& hat = ops[1];
    EXPECT_EQ(hat.kind, "picture");
    EXPECT_DOUBLE_EQ(hat.transparency, 80);
    // The pixels the painter fills scaling a picture into (508 / 3, 116, 508 / 3, 232), each edge
    // rounded to the nearest boundary, and the picture drawn there at their size.
    EXPECT_EQ(hat.rect, QRectF(169, 116, 170, 232));
    EXPECT_EQ(hat.picture.size(), QSize(170, 232));
    for (size_t i = 2; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].kind, "fillrect") << i;
        EXPECT_EQ(ops[i].colour, kFrame) << i;
        EXPECT_DOUBLE_EQ(ops[i].transparency, 0) << i;
    }
    EXPECT_EQ(ops[2].rect, QRectF(16, 2, 1, 20 * 23 + 1));
    EXPECT_EQ(ops.back().rect, QRectF(16, 2 + 20 * 23, 25 * 19 + 1, 1));

    // Drawn for real: the frames lie over everything, the placeholder tints the cells inside
    // its rectangle and no cell outside it.
    view.setSurfaceFactory(nullptr);
    view.rebuildGridPicture();
    ASSERT_EQ(view.screen().Buffpicture.size(), QSize(508, 464));
    const QRectF hatRect(508 / 3.0, 116, 508 / 3.0, 232);
    int tintedInside = 0, cellsInside = 0, tintedOutside = 0;
    for (int c = 1; c <= 25; ++c) {
        for (int r = 1; r <= 20; ++r) {
            const int x = 16 + (c - 1) * 19, y = 2 + (r - 1) * 23;
            EXPECT_EQ(pixel(x, y), kFrame);
            const QPoint middle(x + 10, y + 12);
            const bool tinted = pixel(middle.x(), middle.y()) != kBackground;
            if (hatRect.contains(middle)) {
                ++cellsInside;
                tintedInside += tinted ? 1 : 0;
            } else if (!hatRect.adjusted(-1, -1, 1, 1).contains(middle)) {
                tintedOutside += tinted ? 1 : 0;
            }
        }
    }
    EXPECT_GT(cellsInside, 40);
    EXPECT_GT(tintedInside, cellsInside / 2);
    EXPECT_EQ(tintedOutside, 0);
}

// A rebuild paints over the picture it made last when nothing else holds it; a copy taken
// before keeps what it showed, and a new canvas size gets a picture of its own size.
TEST_F(GridRendering, ARebuildLeavesACopyOfTheLastPictureAsItWas) {
    const QColor kDarkBackground(42, 75, 129);
    view.rebuildGridPicture();
    ASSERT_EQ(pixel(3, 300), kBackground);
    const QImage copy = view.screen().Buffpicture;
    host.dark = true;
    view.rebuildGridPicture();
    EXPECT_EQ(pixel(3, 300), kDarkBackground);
    EXPECT_EQ(QColor(copy.pixel(3, 300)), kBackground);

    host.dark = false;
    view.rebuildGridPicture();
    EXPECT_EQ(pixel(3, 300), kBackground);
    host.canvas = QSize(600, 500);
    view.rebuildGridPicture();
    EXPECT_EQ(view.screen().Buffpicture.size(), QSize(600, 500));
    EXPECT_EQ(pixel(599, 499), kBackground);
}

// A rebuild paints over the picture it made last: after any change to an empty grid, or to the
// picture itself, it must show what a view building from nothing gives.
TEST_F(GridRendering, ARebuildOfAnEmptyGridAfterAnyChangeIsBuiltFromNothing) {
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"the grid size", [this] { g.xzone = 15; }},
        {"the canvas size", [this] { host.canvas = QSize(600, 500); }},
        {"the appearance", [this] { host.dark = true; }},
        {"the placeholder", [this] { g.newbmp = 0; }},
        {"a placed word", [this] { place("OWL", 3, 4, 2); }},
        {"a background picture",
         [this] {
             g.Clipart = QImage(10, 10, QImage::Format_RGB32);
             g.Clipart.fill(Qt::red);
             g.newbmp = 1;
         }},
        {"the picture painted on", [this] { view.screen().Buffpicture.fill(Qt::green); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        g.xzone = 25;
        g.totalwords = 0;
        g.Clipart = QImage();
        g.newbmp = 2;
        host.canvas = QSize(508, 464);
        host.dark = false;
        view.rebuildGridPicture();
        k.apply();
        view.rebuildGridPicture();
        const QImage shown = view.screen().Buffpicture.copy();

        // A view of its own starts from no picture at all.
        GridView fresh{host, globals()};
        fresh.rebuildGridPicture();
        EXPECT_TRUE(shown == fresh.screen().Buffpicture);
    }
}

// On the screen a new puzzle's empty grid is painted straight onto the canvas, never built
// off it: it must be the very picture a rebuild makes, in every state it is drawn from, with
// the geometry the rebuild works out. A grid with anything of the puzzle in it is not.
TEST_F(GridRendering, TheEmptyGridPaintedStraightIsThePictureARebuildMakes) {
    struct Case {
        const char* name;
        QSize canvas;
        int columns, rows;
        bool dark;
        int newbmp;
    };
    const Case cases[] = {
        {"placeholder", {508, 464}, 25, 20, false, 2},
        {"placeholder, dark", {508, 464}, 25, 20, true, 2},
        {"no placeholder", {508, 464}, 15, 15, false, 0},
        {"small grid, odd canvas", {333, 251}, 7, 5, false, 2},
        {"large canvas", {1100, 760}, 25, 20, true, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        host.canvas = k.canvas;
        host.dark = k.dark;
        g.xzone = k.columns;
        g.yzone = k.rows;
        g.newbmp = k.newbmp;
        ASSERT_TRUE(view.paintsEmptyGrid());
        view.screen().Buffpicture = QImage();
        view.rebuildGridPicture();
        const QImage built = view.screen().Buffpicture.copy();
        ASSERT_EQ(built.size(), k.canvas);

        view.screen().Buffpicture = QImage();
        view.screen().xbox = view.screen().ybox = 0;
        view.screen().gridx.setAll(0);
        QImage canvas(k.canvas, QImage::Format_RGB32);
        canvas.fill(Qt::magenta);
        {
            QPainter p(&canvas);
            view.paintEmptyGrid(p);
        }
        EXPECT_TRUE(canvas == built);
        EXPECT_TRUE(view.screen().Buffpicture.isNull());
        const GridGeometry geo = gridGeometry(k.canvas.width(), k.canvas.height(), k.columns, k.rows);
        EXPECT_EQ(view.screen().xbox, geo.xbox);
        EXPECT_EQ(view.screen().gridx(k.columns, 1), geo.left + (k.columns - 1) * geo.xbox);
    }

    place("OWL", 3, 4, 2);
    EXPECT_FALSE(view.paintsEmptyGrid());
    g.totalwords = 0;
    g.Clipart = QImage(10, 10, QImage::Format_RGB32);
    EXPECT_FALSE(view.paintsEmptyGrid());
}

// What is drawn behind the cells for each picture state, and whether the cell pass frames
// the empty cells of a puzzle with words.
TEST_F(GridRendering, BackgroundStates) {
    struct Case {
        bool clipart;
        int newbmp;
        bool picture, placeholder, emptyFramed;
    };
    const Case cases[] = {
        {true, 1, true, false, false},  {true, 0, false, false, true},  {true, 2, false, false, false},
        {false, 2, false, true, false}, {false, 0, false, false, true}, {false, 1, false, false, false},
    };
    place("CAT", 5, 5, 2);
    g.stophighlight = true;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "clipart " << k.clipart << " newbmp " << k.newbmp);
        g.Clipart = k.clipart ? QImage(40, 30, QImage::Format_RGB32) : QImage();
        g.newbmp = k.newbmp;
        surfaces.surfaces.clear();
        record();
        view.rebuildGridPicture();
        bool picture = false, placeholder = false;
        for (const auto& s : surfaces.surfaces)
            for (const auto& op : s.of("picture")) {
                if (op.rect == QRectF(0, 0, 508, 464) && op.transparency == 60)
                    picture = true;
                if (op.transparency == 80)
                    placeholder = true;
            }
        EXPECT_EQ(picture, k.picture);
        EXPECT_EQ(placeholder, k.placeholder);
        EXPECT_EQ(framesAt(QRectF(16, 2, 20, 24)) > 0, k.emptyFramed);
    }
}

TEST_F(GridRendering, LetterCellWithShadowFillFrameAndCentredLetter) {
    place("CAT", 1, 1, 2);
    g.Clipart = QImage(40, 30, QImage::Format_RGB32);
    g.newbmp = 1;
    g.stophighlight = true;
    record();
    view.rebuildGridPicture();
    const auto& ops = surfaces.surfaces.back().ops;
    // The first letter cell's operations, in order, after the background and the picture.
    ASSERT_GE(ops.size(), 6u);
    EXPECT_EQ(ops[2].kind, "fillrect");
    EXPECT_EQ(ops[2].rect, QRectF(20, 6, 19, 23));
    EXPECT_EQ(ops[2].colour, QColor(0, 0, 0));
    EXPECT_EQ(ops[3].rect, QRectF(16, 2, 19, 23));
    EXPECT_EQ(ops[3].colour, QColor(255, 255, 255));
    EXPECT_EQ(ops[4].kind, "rect");
    EXPECT_EQ(ops[4].rect, QRectF(16, 2, 20, 24));
    EXPECT_EQ(ops[4].colour, kFrame);
    EXPECT_EQ(ops[4].penWidth, 1);
    const auto& text = ops[5];
    EXPECT_EQ(text.kind, "text");
    EXPECT_EQ(text.text, "C");
    EXPECT_EQ(text.colour, QColor(0, 0, 255));
    EXPECT_EQ(text.style.font, "Arial");
    EXPECT_FLOAT_EQ(float(text.style.size), 11.4f);
    // Fixed metrics: 0.6 x size wide, 1.2 x size high.
    const double w = 0.6 * text.style.size, h = 1.2 * text.style.size;
    EXPECT_DOUBLE_EQ(text.rect.x(), 16 + (19 - w) / 2 - 1);
    EXPECT_DOUBLE_EQ(text.rect.y(), 2 + 23 - ((23 - h) / 2 + 2));
    // With the picture in use the empty cells are not drawn at all.
    EXPECT_EQ(framesAt(QRectF(16 + 5 * 19, 2, 20, 24)), 0);
}

TEST_F(GridRendering, CellFillsInLightAndDarkAppearance) {
    struct Case {
        bool dark;
        QColor background, letterFill, blocked;
    };
    const Case cases[] = {
        {false, QColor(209, 234, 255), QColor(255, 255, 255), QColor(220, 220, 220)},
        {true, QColor(42, 75, 129), QColor(220, 220, 220), QColor(180, 180, 180)},
    };
    place("CAT", 1, 1, 2);
    g.letter(5, 5) = " ";
    g.grid(3, 1) = 1; // the T lies in a blocked cell
    g.stophighlight = true;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dark ? "dark" : "light");
        host.dark = k.dark;
        view.rebuildGridPicture();
        EXPECT_EQ(pixel(2, 200), k.background);
        EXPECT_EQ(pixel(16 + 3, 2 + 20), k.letterFill);            // C, away from its letter
        EXPECT_EQ(pixel(16 + 2 * 19 + 3, 2 + 20), k.blocked);      // T in the blocked cell
        EXPECT_EQ(pixel(16 + 4 * 19 + 3, 2 + 4 * 23 + 20), QColor(204, 226, 255)); // a blank
        EXPECT_EQ(pixel(16, 2), kFrame);
    }
}

TEST_F(GridRendering, LowerCaseAndNothingPlaced) {
    place("CAT", 1, 1, 2);
    g.lettercase = 0;
    g.stophighlight = true;
    record();
    view.rebuildGridPicture();
    auto texts = surfaces.surfaces.back().of("text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "c");

    // With no word placed only the frames are drawn, whatever the letters hold.
    g.totalwords = 0;
    g.applyshape = 1;
    g.grid(9, 9) = 2;
    surfaces.surfaces.clear();
    view.rebuildGridPicture();
    EXPECT_TRUE(surfaces.surfaces.back().of("text").empty());
    // The background, then every cell framed at once as the grid's 26 + 21 lines.
    EXPECT_EQ(surfaces.surfaces.back().of("fillrect").size(), 1u + 47u);
    EXPECT_EQ(gridLines(surfaces.surfaces.back().ops).size(), 47u);
    EXPECT_TRUE(surfaces.surfaces.back().of("rect").empty());
}

TEST_F(GridRendering, ShapeCellsAreFilledAndFramed) {
    place("CAT", 1, 1, 2);
    g.applyshape = 1;
    g.grid(5, 5) = 2;
    g.grid(6, 5) = 1;
    g.stophighlight = true;
    const QRectF inShape(16 + 4 * 19, 2 + 4 * 23, 20, 24), outside(16 + 5 * 19, 2 + 4 * 23, 20, 24);
    for (int newbmp : {1, 0}) {
        SCOPED_TRACE(newbmp);
        g.newbmp = newbmp;
        g.Clipart = newbmp == 1 ? QImage(10, 10, QImage::Format_RGB32) : QImage();
        surfaces.surfaces.clear();
        record();
        view.rebuildGridPicture();
        bool filled = false;
        for (const auto& op : surfaces.surfaces.back().of("fillrect"))
            filled |= op.rect == QRectF(inShape.x(), inShape.y(), 19, 23) && op.colour == QColor(89, 141, 217);
        EXPECT_TRUE(filled);
        // Framed by the shape step, and once more when no picture is in use.
        EXPECT_EQ(framesAt(inShape), newbmp == 0 ? 2 : 1);
        EXPECT_EQ(framesAt(outside), newbmp == 0 ? 2 : 1);
    }
}

TEST_F(GridRendering, AFailureWhileDrawingIsReportedAndKeepsThePicture) {
    place("CAT", 1, 1, 2);
    g.pick = 300; // outside the word tables: the highlight fails
    view.rebuildGridPicture();
    ASSERT_EQ(alerts.plain.size(), 1u);
    EXPECT_TRUE(alerts.plain[0].contains("Out Of Bounds Exception"));
    EXPECT_TRUE(alerts.plain[0].contains("Module: drawgrid"));
    EXPECT_FALSE(view.screen().Buffpicture.isNull());
    EXPECT_EQ(pixel(16, 2), kFrame);

    // The paints that follow meet the same failure: it is not reported again until a
    // rebuild has succeeded.
    view.rebuildGridPicture();
    EXPECT_EQ(alerts.plain.size(), 1u);
    g.pick = 1;
    view.rebuildGridPicture();
    g.pick = 300;
    view.rebuildGridPicture();
    EXPECT_EQ(alerts.plain.size(), 2u);
}

TEST_F(GridRendering, AClickFailureNamesTheDrawingOnlyOnceTheGridWasDrawn) {
    GridView fresh{host, globals()};
    fresh.reportFailure(std::make_exception_ptr(std::out_of_range("x")));
    fresh.rebuildGridPicture();
    fresh.reportFailure(std::make_exception_ptr(std::out_of_range("y")));
    ASSERT_EQ(alerts.plain.size(), 2u);
    EXPECT_TRUE(alerts.plain[0].contains("Module: \r"));
    EXPECT_TRUE(alerts.plain[1].contains("Module: drawgrid\r"));
}

// --- The selected word's highlight ---------------------------------------------------------

TEST_F(GridRendering, HighlightFramesEachCellInsideItsOutline) {
    struct Case {
        int window;
        double pen;
    };
    place("CAT", 1, 1, 2);
    place("CODE", 1, 1, 1);
    for (const Case& k : {Case{900, 2}, Case{901, 3}}) {
        SCOPED_TRACE(k.window);
        host.window = k.window;
        g.pick = 1;
        view.rebuildGridPicture(); // geometry of the design size
        g.regen = 1;
        surfaces.surfaces.clear();
        record();
        view.highlightword();
        ASSERT_EQ(surfaces.surfaces.size(), 1u);
        const auto& s = surfaces.surfaces[0];
        auto frames = s.of("rect");
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[0].rect, QRectF(17, 3, 18, 22));
        EXPECT_EQ(frames[1].rect, QRectF(36, 3, 18, 22));
        EXPECT_EQ(frames[2].rect, QRectF(55, 3, 18, 22));
        for (const auto& f : frames) {
            EXPECT_EQ(f.penWidth, k.pen);
            EXPECT_EQ(f.penHeight, k.pen);
            EXPECT_FALSE(f.antiAlias);
        }
        const QColor system = host.highlight.toHsv();
        EXPECT_EQ(frames[0].colour, QColor::fromHsvF(system.hsvHueF(), 1.0f, system.valueF(), 1.0f));
        EXPECT_EQ(s.finalPen, 2);

        // A Down word steps by the cell height.
        surfaces.surfaces.clear();
        g.pick = 2;
        g.regen = 1;
        view.highlightword();
        frames = surfaces.surfaces[0].of("rect");
        ASSERT_EQ(frames.size(), 4u);
        EXPECT_EQ(frames[3].rect, QRectF(17, 3 + 3 * 23, 18, 22));
        view.setSurfaceFactory(nullptr);
    }
}

// Pixel probes: the mark lies just inside the cell's grey outline, as thick as the pen.
TEST_F(GridRendering, HighlightPenSizeInTheRenderedPicture) {
    place("CAT", 1, 1, 2);
    g.pick = 1;
    const QColor system = host.highlight.toHsv();
    const QColor mark(QColor::fromHsvF(system.hsvHueF(), 1.0f, system.valueF(), 1.0f).rgb());
    for (int pen : {2, 3}) {
        SCOPED_TRACE(pen);
        host.window = pen == 2 ? 800 : 1200;
        g.regen = 1;
        view.rebuildGridPicture();
        // Left edge of the first cell at x = 16: outline, then `pen` columns of the mark.
        EXPECT_EQ(pixel(16, 12), kFrame);
        for (int i = 1; i <= pen; ++i)
            EXPECT_EQ(pixel(16 + i, 12), mark) << i;
        EXPECT_EQ(pixel(16 + pen + 1, 12), QColor(255, 255, 255));
        // Top edge and the inner side of the right edge (the next cell's outline at 35).
        EXPECT_EQ(pixel(24, 2 + pen), mark);
        EXPECT_EQ(pixel(34, 12), mark);
        EXPECT_EQ(pixel(35, 12), kFrame);
    }
}

// On a scaled screen the picture has the screen's pixels: each canvas pixel of the grid is
// drawn as a block of them, sharp, while the geometry (and so the cell a click lands in) stays
// that of the canvas.
TEST_F(GridRendering, AScaledScreenGetsAPictureOfItsOwnPixelsWithTheSameGeometry) {
    place("CAT", 1, 1, 2);
    g.pick = 1;
    host.window = 800; // a highlight pen of 2
    const QColor system = host.highlight.toHsv();
    const QColor mark(QColor::fromHsvF(system.hsvHueF(), 1.0f, system.valueF(), 1.0f).rgb());
    struct Case {
        qreal ratio;
        QSize pixels;
    } cases[] = {{1, QSize(508, 464)}, {1.5, QSize(762, 696)}, {2, QSize(1016, 928)}, {3, QSize(1524, 1392)}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ratio);
        host.pixelRatio = k.ratio;
        g.regen = 1;
        view.rebuildGridPicture();
        EXPECT_EQ(view.screen().Buffpicture.size(), k.pixels);
        EXPECT_EQ(view.screen().Buffpicture.devicePixelRatio(), k.ratio);
        EXPECT_EQ(view.screen().Buffpicture.deviceIndependentSize(), QSizeF(508, 464));
        EXPECT_EQ(view.screen().xbox, 19);
        EXPECT_EQ(view.screen().ybox, 23);
        EXPECT_EQ(view.screen().gridx(1, 1), 16);
        EXPECT_EQ(view.screen().gridy(1, 1), 2);
        EXPECT_EQ(view.screen().gridx(3, 1), 54);
        const CellIndex cell = cellAtPoint(view.screen(), globals(), 60, 12);
        EXPECT_EQ(cell.column, 3);
        EXPECT_EQ(cell.row, 1);
        if (k.ratio != std::floor(k.ratio))
            continue;
        // Probes of the first cell's left edge (outline, mark, white) and of an empty cell,
        // every device pixel of each canvas pixel.
        const int r = int(k.ratio);
        auto at = [&](int x, int y, int dx, int dy) { return QColor(view.screen().Buffpicture.pixel(x * r + dx, y * r + dy)); };
        for (int dx = 0; dx < r; ++dx) {
            for (int dy = 0; dy < r; ++dy) {
                EXPECT_EQ(at(16, 12, dx, dy), kFrame);
                EXPECT_EQ(at(17, 12, dx, dy), mark);
                EXPECT_EQ(at(18, 12, dx, dy), mark);
                EXPECT_EQ(at(19, 12, dx, dy), QColor(255, 255, 255));
                EXPECT_EQ(at(35, 12, dx, dy), kFrame);
                EXPECT_EQ(at(16 + 19 * 10 + 5, 2 + 23 * 10 + 5, dx, dy), kBackground);
            }
        }
    }
}

TEST_F(GridRendering, HighlightEraseRulesAndRepaintRequests) {
    place("CAT", 1, 1, 2);
    place("CODE", 1, 1, 1);
    view.rebuildGridPicture();
    record();

    // Just rebuilt: no erasing frames, and regen is cleared.
    g.pick = 1;
    g.regen = 1;
    host.log.clear();
    view.highlightword();
    EXPECT_EQ(g.regen, 0);
    for (const auto& f : surfaces.surfaces.back().of("rect"))
        EXPECT_NE(f.colour, QColor(255, 255, 255));
    EXPECT_EQ(g.oldpick, 1);
    EXPECT_EQ(g.Oldir, 2);
    EXPECT_EQ(g.OldL, 3);
    EXPECT_EQ(host.log, QStringList({"repaintList0", "repaintLater"}));

    // Next selection: the old word's frames are painted over in white first.
    g.pick = 2;
    host.tab = 1;
    host.log.clear();
    view.highlightword();
    auto frames = surfaces.surfaces.back().of("rect");
    ASSERT_EQ(frames.size(), 7u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[i].colour, QColor(255, 255, 255));
        EXPECT_EQ(frames[i].rect, QRectF(17 + i * 19, 3, 18, 22));
    }
    EXPECT_EQ(frames[3].rect, QRectF(17, 3, 18, 22));
    EXPECT_EQ(frames[6].rect, QRectF(17, 3 + 3 * 23, 18, 22));
    EXPECT_EQ(host.log, QStringList({"repaintList1", "repaintLater"}));

    // An empty word: the old mark is erased, nothing new is drawn, OldL becomes 0.
    g.list(2).clear();
    view.highlightword();
    frames = surfaces.surfaces.back().of("rect");
    EXPECT_EQ(frames.size(), 4u);
    EXPECT_EQ(g.OldL, 0);

    // Suppressed, or nothing placed: nothing drawn, nothing asked, regen kept.
    const size_t opened = surfaces.surfaces.size();
    host.log.clear();
    g.regen = 1;
    g.stophighlight = true;
    view.highlightword();
    g.stophighlight = false;
    g.totalwords = 0;
    view.highlightword();
    EXPECT_EQ(surfaces.surfaces.size(), opened);
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_EQ(g.regen, 1);
}

// --- Drawing onto a given surface ------------------------------------------------------------

TEST_F(GridRendering, SurfaceGridScaleClampAndCellSize) {
    struct Case {
        double sx, sy;
        double expectX, expectY;
    };
    const Case cases[] = {{0.9, 1.3, 1.0, 1.0}, {1.25, 0.8, 1.25, 0.8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sx);
        view.screen().scalex = k.sx;
        view.screen().scaley = k.sy;
        RecordingSurface s(700, 600);
        view.drawScaledGrid(s);
        EXPECT_DOUBLE_EQ(view.screen().scalex, k.expectX);
        EXPECT_DOUBLE_EQ(view.screen().scaley, k.expectY);
        const auto frames = s.opsOf("rect");
        ASSERT_EQ(frames.size(), 500u);
        EXPECT_DOUBLE_EQ(frames[0].rect.width(), 20 * k.expectX);
        EXPECT_DOUBLE_EQ(frames[0].rect.height(), 20 * k.expectY);
        const int xs = int((700 - 500 * k.expectX) / 2);
        const int ys = int((464 - 20 * 20 * k.expectY) / 2);
        EXPECT_EQ(view.screen().xs, xs);
        EXPECT_EQ(view.screen().gridx(1, 1), xs);
        EXPECT_EQ(view.screen().gridy(1, 1), ys);
        EXPECT_EQ(view.screen().gridx(2, 1), xs + int(20 * k.expectX));
        EXPECT_EQ(view.screen().gridy(1, 2), ys + int(20 * k.expectY));
    }
}

TEST_F(GridRendering, SurfaceGridDrawsNothingForANewPuzzleButStoresPositions) {
    g.newbmp = 2;
    g.xzone = 10;
    g.yzone = 8;
    RecordingSurface s(508, 464);
    view.drawScaledGrid(s);
    EXPECT_TRUE(s.ops.empty());
    EXPECT_EQ(view.screen().xs, 4 + 15 * 20 / 2);
    EXPECT_EQ(view.screen().gridx(10, 8), view.screen().xs + 9 * 20);
    EXPECT_EQ(view.screen().gridy(10, 8), (464 - 160) / 2 + 7 * 20);
}

TEST_F(GridRendering, SurfaceGridPictureFrames) {
    struct Case {
        int columns, rows;
        bool stretch;
        QRectF picture, frame;
    };
    // 508 wide surface, canvas 508 x 464, scale 1.
    const Case cases[] = {
        {24, 19, false, QRectF(14 - 10, 42 - 10, 500, 400), QRectF(4, 32, 500, 400)},
        {24, 20, false, QRectF(14, 32, 485, 400), QRectF(13, 32, 483, 400)},
        {25, 20, false, QRectF(4, 32, 505, 400), QRectF(3, 32, 503, 400)},
        {24, 19, true, QRectF(0, 0, 508, 459), QRectF()},
    };
    g.Clipart = QImage(300, 200, QImage::Format_RGB32);
    g.Clipart.fill(Qt::red);
    g.newbmp = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.columns << "x" << k.rows << " stretch " << k.stretch);
        g.xzone = k.columns;
        g.yzone = k.rows;
        g.stretch = k.stretch;
        RecordingSurface s(508, 464);
        view.drawScaledGrid(s);
        const auto pictures = s.opsOf("picture");
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].rect, k.picture);
        const auto rects = s.opsOf("rect");
        std::vector<RecordingSurface::Op> thick;
        for (const auto& r : rects)
            if (r.penWidth == 2)
                thick.push_back(r);
        if (k.frame.isNull()) {
            EXPECT_TRUE(thick.empty());
        } else {
            ASSERT_EQ(thick.size(), 1u);
            EXPECT_EQ(thick[0].rect, k.frame);
            EXPECT_EQ(thick[0].colour, host.bevel);
        }
    }
}

TEST_F(GridRendering, SurfaceGridCellsLettersAndHighlight) {
    place("CAT", 1, 1, 2);
    g.grid(3, 1) = 1; // T lies in a blocked cell: tile and frame, no letter
    g.pick = 1;
    g.showgrid = true;
    g.CopyToClip = true;
    view.rebuildGridPicture(); // the back buffer the closing highlight marks
    host.log.clear();
    RecordingSurface s(508, 464);
    view.drawScaledGrid(s);
    const auto texts = s.opsOf("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "C");
    EXPECT_EQ(texts[0].colour, QColor(0, 0, 0));
    EXPECT_FLOAT_EQ(float(texts[0].style.size), 12.0f);
    const double w = 0.6 * 12;
    EXPECT_DOUBLE_EQ(texts[0].rect.x(), view.screen().xs + std::trunc((20 - w) / 2));
    EXPECT_DOUBLE_EQ(texts[0].rect.y(), view.screen().gridy(1, 1) + 16);
    EXPECT_TRUE(host.log.contains("repaintLater")); // the highlight ran

    // While the relocation searches, no highlight.
    g.search = 1;
    host.log.clear();
    RecordingSurface s2(508, 464);
    view.drawScaledGrid(s2);
    EXPECT_FALSE(host.log.contains("repaintLater"));
}

TEST_F(GridRendering, SurfaceGridFractionalScaleGivesAnExtraColumn) {
    g.xzone = 24;
    view.screen().scalex = 1.0495;
    view.screen().scaley = 1.0;
    view.screen().gridx(25, 1) = -5;
    RecordingSurface s(700, 464);
    view.drawScaledGrid(s);
    EXPECT_NE(view.screen().gridx(25, 1), -5);
    EXPECT_EQ(view.screen().gridx(25, 1), view.screen().xs + 24 * 20);
}
