#include "gridview/GridView.h"
#include "model/Globals.h"
#include "support/StubWindow.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

using namespace qv;

namespace {

struct BenchHost : test::StubWindow {
    QSize size;
    int window = 800;
    QSize canvasSize() const override { return size; }
    int windowWidth() const override { return window; }
    bool darkMode() const override { return false; }
    QColor highlightColour() const override { return QColor(48, 140, 198); }
};

// A 25 x 20 grid with a letter in every cell and one across word per row, the selected
// word highlighted: the most a rebuild ever draws.
void fillGrid() {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    g.newbmp = 0;
    for (int r = 1; r <= 20; ++r) {
        QString word;
        for (int c = 1; c <= 25; ++c) {
            const QString letter(QChar(u'A' + (c * 7 + r * 3) % 26));
            g.letter(c, r) = letter;
            word += letter;
        }
        ++g.totalwords;
        g.list(g.totalwords) = word;
        g.listx(g.totalwords) = 1;
        g.listy(g.totalwords) = r;
        g.listd(g.totalwords) = 2;
    }
    g.pick = 10;
}

// Rebuilds the grid picture over and over on a canvas of the size the bench's first two
// arguments give, in a window as wide as `window`.
void rebuildRepeatedly(benchmark::State& state, int window = 800) {
    BenchHost host;
    host.size = QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    host.window = window;
    GridView view(host, globals());
    for (auto _ : state) {
        view.rebuildGridPicture();
        benchmark::DoNotOptimize(view.screen().Buffpicture.constBits());
    }
}

// Canvas sizes: the design size, the canvas of a 1600 x 1200 window (the design canvas
// scaled with the window), and a canvas of the whole 1600 x 1200.
void BM_RebuildGridPicture(benchmark::State& state) {
    fillGrid();
    rebuildRepeatedly(state, static_cast<int>(state.range(2)));
}
BENCHMARK(BM_RebuildGridPicture)
    ->Args({508, 464, 800})
    ->Args({1016, 911, 1600})
    ->Args({1600, 1200, 1600})
    ->Unit(benchmark::kMillisecond);

// The same rebuild with a background picture drawn faded over the whole canvas.
void BM_RebuildGridPictureWithPicture(benchmark::State& state) {
    fillGrid();
    Globals& g = globals();
    g.Clipart = QImage(1200, 900, QImage::Format_RGB32);
    g.Clipart.fill(QColor(120, 160, 90));
    g.newbmp = 1;
    rebuildRepeatedly(state);
}
BENCHMARK(BM_RebuildGridPictureWithPicture)->Args({508, 464})->Args({1016, 911})->Unit(benchmark::kMillisecond);

// The grid of a new puzzle, as every start shows it: every cell framed, nothing placed, under
// the faint placeholder picture, painted straight onto the canvas as the window paints it.
// Sizes: the smallest canvas and that of a first start on a 1920 x 1080 screen.
void BM_PaintEmptyGrid(benchmark::State& state) {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    g.newbmp = 2;
    BenchHost host;
    host.size = QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    GridView view(host, globals());
    QImage canvas(host.size, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&canvas);
        view.paintEmptyGrid(painter);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_PaintEmptyGrid)->Args({508, 464})->Args({1097, 645})->Unit(benchmark::kMillisecond);

} // namespace
