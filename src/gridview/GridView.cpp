#include "gridview/GridView.h"

#include "host/OpenDocument.h"
#include "model/ManualPlacement.h"
#include "gridview/GridGeometry.h"
#include "gridview/GridPicture.h"
#include "model/ErrorReport.h"
#include "model/Globals.h"
#include "model/ReadingWay.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"
#include "platform/DrawingSurface.h"
#include "platform/WaitCursor.h"
#include "text/App.h"
#include "text/Errors.h"
#include "text/Messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <new>

namespace qv {

namespace {

// A painter surface over a picture that holds its own painter for its lifetime.
struct PainterHolder {
    explicit PainterHolder(QImage& picture) : painter(&picture) {}
    QPainter painter;
};
class PictureSurface : private PainterHolder, public PainterSurface {
public:
    explicit PictureSurface(QImage& picture)
        : PainterHolder(picture), PainterSurface(PainterHolder::painter, picture.deviceIndependentSize().width(),
                                                 picture.deviceIndependentSize().height()) {}
};

// Colours of the on-screen grid.
const QColor kBackgroundLight(209, 234, 255);
const QColor kBackgroundDark(42, 75, 129);
const QColor kLetterCellLight(255, 255, 255);
const QColor kLetterCellDark(220, 220, 220);
const QColor kBlankLetterCell(204, 226, 255);
const QColor kBlockedLight(220, 220, 220);
const QColor kBlockedDark(180, 180, 180);
const QColor kShapeCell(89, 141, 217);
const QColor kFrame(90, 90, 90);
const QColor kLetter(0, 0, 255);
const QColor kShadow(0, 0, 0);

// Colours of the grid drawn onto a given surface.
const QColor kSurfaceCellLight(255, 255, 255);
const QColor kSurfaceCellDark(220, 220, 220);
const QColor kSurfaceShapeCell(209, 234, 255);
const QColor kSurfaceLetterFrame(200, 200, 200);
const QColor kSurfaceEmptyFrame(190, 190, 190);
const QColor kSurfaceShadow(50, 50, 50);

const QColor kEraseFrame(255, 255, 255);

// The grid view's picture in device pixels: the canvas's size, at least one pixel, times the
// screen's scale.
QSize pictureSize(const QSize& canvas, qreal ratio) {
    return QSize(static_cast<int>(std::ceil(std::max(1, canvas.width()) * ratio)),
                 static_cast<int>(std::ceil(std::max(1, canvas.height()) * ratio)));
}

void setPen(DrawingSurface& s, double size) {
    s.penWidth = size;
    s.penHeight = size;
}

} // namespace

GridView::GridView(Window& host, Globals& state) : host_(host), state_(state) {}

void GridView::setSurfaceFactory(SurfaceFactory factory) { factory_ = std::move(factory); }

std::unique_ptr<DrawingSurface> GridView::openSurface(QImage& picture) {
    if (factory_)
        return factory_(picture);
    return std::make_unique<PictureSurface>(picture);
}

QImage GridView::newPicture() const {
    // A canvas squeezed to nothing still gets a picture, so the view keeps painting. It is
    // left unfilled: the rebuild covers every pixel with the background first.
    const QSize c = host_.canvasSize();
    // On a scaled screen the picture has the screen's own pixels, so the letters and lines
    // are drawn sharp there instead of being enlarged from a picture of the canvas's size.
    // It is drawn in the canvas's pixels all the same: the geometry is the same on any screen.
    const qreal ratio = std::max<qreal>(1.0, host_.canvasPixelRatio());
    QImage picture(pictureSize(c, ratio), QImage::Format_RGB32);
    if (picture.isNull())
        throw std::bad_alloc();
    picture.setDevicePixelRatio(ratio);
    return picture;
}

bool acceptedDropFile(const QString& fileName) {
    static const char* const endings[] = {
        ".jpg",  ".jpeg", ".jpe",   ".jfif",    ".png",  ".txt",  // pictures and plain text
        ".qvxtext", ".qv5", ".qvx", ".qv6",                        // puzzle files
        ".qvytext", ".qvy",                                        // player files
        ".sqvtext", ".qvs", ".sqv",                                // shape files
        ".dicttext", ".html", ".htm",                              // dictionaries and web pages
        ".ipuz", ".puz",                                           // other crossword programs' files
    };
    for (const char* e : endings)
        if (fileName.endsWith(QLatin1String(e), Qt::CaseInsensitive))
            return true;
    return false;
}

QString GridView::manualPlacementTip() { return App::kManualPlacementTip(); }

// --- Rendering ---------------------------------------------------------------------------

GridGeometry GridView::beginRebuild(std::unique_ptr<DrawingSurface>& s) {
    // A fresh picture of the canvas's size on the background colour; the module name is set
    // once the picture exists, so a failure before it reports no module.
    // A picture of the right size that nothing else shares is painted over as it stands: the
    // background fill below covers all of it, and a fresh one would cost a new allocation
    // at every paint.
    const QSize c = host_.canvasSize();
    const qreal ratio = std::max<qreal>(1.0, host_.canvasPixelRatio());
    if (screen_.Buffpicture.size() != pictureSize(c, ratio) || screen_.Buffpicture.devicePixelRatio() != ratio ||
        screen_.Buffpicture.format() != QImage::Format_RGB32 || !screen_.Buffpicture.isDetached()) {
        screen_.Buffpicture = QImage();
        screen_.Buffpicture = newPicture();
    }
    s = openSurface(screen_.Buffpicture);
    return beginDrawing(*s, std::max(1, c.width()), std::max(1, c.height()));
}

GridGeometry GridView::beginDrawing(DrawingSurface& s, int W, int H) {
    Globals& g = state_;
    drawingModule_ = QStringLiteral("drawgrid");
    setPen(s, 1);
    const GridGeometry geo = gridGeometry(W, H, g.xzone, g.yzone);
    screen_.xbox = geo.xbox;
    screen_.ybox = geo.ybox;
    s.colour = host_.darkMode() ? kBackgroundDark : kBackgroundLight;
    s.fillRect(0, 0, W, H);
    return geo;
}

void GridView::drawPlaceholder(DrawingSurface& s, int W, int H) {
    // The picture goes over the middle third across and half down. It is scaled to exactly the
    // pixels the painter would fill scaling it into that rectangle and drawn there unscaled:
    // the painter then blends it row by row instead of working out a source pixel for each
    // pixel it blends.
    const QRect pixels = pixelsCovered(QRectF(W / 3.0, H / 4.0, W / 3.0, H / 2.0));
    const QImage hat = placeholderPicture(pixels.size());
    if (hat.isNull())
        throw NilObjectError("The placeholder picture could not be loaded.");
    if (pixels.isEmpty())
        return;
    s.setTransparency(80);
    s.drawPicture(hat, QRectF(pixels.topLeft(), hat.size()));
    s.setTransparency(0);
}

void GridView::reportFailure(std::exception_ptr failure) const { HandleMyError(failure, drawingModule_); }

void GridView::reportOnce(std::exception_ptr failure) {
    // Every paint rebuilds the picture, and the report's own window uncovers the canvas:
    // a failure that the next rebuilds meet again is reported once, not in an endless
    // succession of message boxes.
    const QString report = errorReportText(failure, drawingModule_);
    if (report != lastFailure_) {
        lastFailure_ = report;
        HandleMyError(failure, drawingModule_);
    }
}

bool GridView::paintsEmptyGrid() const { return emptyGridSize().has_value(); }

void GridView::paintEmptyGrid(QPainter& painter) {
    Globals& g = state_;
    try {
        const std::optional<QSize> size = emptyGridSize();
        if (!size)
            return;
        const int W = size->width();
        const int H = size->height();
        PainterSurface s(painter, W, H);
        const GridGeometry geo = beginDrawing(s, W, H);
        // What the rebuild draws for a grid with nothing placed and no picture of its own.
        if (g.newbmp == 2)
            drawPlaceholder(s, W, H);
        frameEveryCell(s, geo);
        qv::resetgrid(screen_, state_, W, H);
        lastFailure_.clear();
    } catch (...) {
        reportOnce(std::current_exception());
    }
}

void GridView::prepareCanvas() {
    if (paintsEmptyGrid()) {
        // Nothing to build: the canvas paints the empty grid itself; clicks need the geometry.
        resetgrid();
        return;
    }
    rebuildGridPicture();
}

std::optional<QSize> GridView::emptyGridSize() const {
    const Globals& g = state_;
    if (factory_ || g.totalwords >= 1 || !g.Clipart.isNull())
        return std::nullopt;
    const QSize c = host_.canvasSize();
    return QSize(std::max(1, c.width()), std::max(1, c.height()));
}

void GridView::rebuildGridPicture() {
    Globals& g = state_;
    // Every paint rebuilds the grid, so that it always shows the puzzle as it stands.
    try {
        std::unique_ptr<DrawingSurface> s;
        const GridGeometry geo = beginRebuild(s);
        const int W = std::max(1, host_.canvasSize().width());
        const int H = std::max(1, host_.canvasSize().height());
        const bool dark = host_.darkMode();

        if (!g.Clipart.isNull() && g.newbmp == 1) {
            s->setTransparency(60);
            s->drawPicture(g.Clipart, QRectF(0, 0, W, H));
            s->setTransparency(0);
        } else if (g.Clipart.isNull() && g.newbmp == 2) {
            // The empty grid of a new puzzle under a faint placeholder picture. The frames go
            // onto the background just drawn, as rebuildEmptyGridPicture would draw them on a picture of its own.
            // With nothing placed, the cell pass below frames every cell again over the picture,
            // in the same colour on the same pixels, so these would never be seen.
            if (g.totalwords >= 1)
                frameEveryCell(*s, geo);
            drawPlaceholder(*s, W, H);
        }

        const int xbox = screen_.xbox;
        const int ybox = screen_.ybox;
        TextStyle letterStyle;
        letterStyle.font = g.puzzlefont;
        letterStyle.size = 0.6f * static_cast<float>(std::min(xbox, ybox));
        const QColor letterFill = dark ? kLetterCellDark : kLetterCellLight;
        const QColor blockedFill = dark ? kBlockedDark : kBlockedLight;
        auto frame = [&](int x, int y) {
            s->colour = kFrame;
            s->drawRect(x, y, xbox + 1, ybox + 1);
        };
        // Every letter has the same font and line height, and the few different letters
        // repeat: each is measured once per rebuild.
        QHash<QString, double> widths;
        double lineHeight = -1;

        const int rows = std::min(g.yzone, 20);
        const int columns = std::min(g.xzone, 25);
        const ColumnOrder order = columnOrder(g);
        for (int r = 1; r <= rows; ++r) {
            const int y = geo.top + (r - 1) * ybox;
            for (int c = 1; c <= columns; ++c) {
                const int x = geo.left + (order.shown(c) - 1) * xbox;
                screen_.gridx(c, r) = x;
                screen_.gridy(c, r) = y;
                if (g.totalwords < 1)
                    continue; // every cell is framed at once below
                const QString& L = g.letter(c, r);
                if (!L.isEmpty()) {
                    if (g.newbmp == 1) {
                        s->colour = kShadow;
                        s->fillRect(x + 4, y + 4, xbox, ybox);
                    }
                    s->colour = L == QLatin1String(" ") ? kBlankLetterCell : letterFill;
                    s->fillRect(x, y, xbox, ybox);
                    if (g.newbmp == 0 && g.grid(c, r) == 1) {
                        s->colour = blockedFill;
                        s->fillRect(x, y, xbox, ybox);
                    }
                    frame(x, y);
                    const QString text = g.lettercase == 1 ? L : L.toLower();
                    s->textStyle = letterStyle;
                    s->colour = kLetter;
                    auto known = widths.constFind(text);
                    if (known == widths.constEnd())
                        known = widths.insert(text, s->stringWidth(text));
                    const double w = known.value();
                    if (lineHeight < 0)
                        lineHeight = s->textHeight();
                    const double h = lineHeight;
                    s->drawString(text, x + (xbox - w) / 2 - 1, y + ybox - ((ybox - h) / 2 + 2));
                } else {
                    if (g.applyshape == 1) {
                        if (g.grid(c, r) == 2) {
                            s->colour = kShapeCell;
                            s->fillRect(x, y, xbox, ybox);
                        }
                        frame(x, y);
                    }
                    if (g.newbmp == 0)
                        frame(x, y);
                }
            }
        }
        if (g.totalwords < 1)
            frameEveryCell(*s, geo);
        s.reset();
        highlightword();
        lastFailure_.clear();
    } catch (...) {
        reportOnce(std::current_exception());
    }
}

void GridView::rebuildEmptyGridPicture() {
    std::unique_ptr<DrawingSurface> s;
    const GridGeometry geo = beginRebuild(s);
    frameEveryCell(*s, geo);
}

void GridView::frameEveryCell(DrawingSurface& s, const GridGeometry& geo) {
    const Globals& g = state_;
    s.colour = kFrame;
    const int rows = std::min(g.yzone, 20);
    const int columns = std::min(g.xzone, 25);
    if (rows < 1 || columns < 1)
        return;
    // Each cell's frame is a pixel wide and shares its edges with its neighbours', so together
    // the frames are the grid's lines. Filled as strips they colour the same pixels at a tenth
    // of the cost of a frame per cell, and every paint of a new puzzle's grid draws them.
    const int width = columns * geo.xbox + 1;
    const int height = rows * geo.ybox + 1;
    for (int c = 0; c <= columns; ++c)
        s.fillRect(geo.left + c * geo.xbox, geo.top, 1, height);
    for (int r = 0; r <= rows; ++r)
        s.fillRect(geo.left, geo.top + r * geo.ybox, width, 1);
}

void GridView::frameWordCells(DrawingSurface& s, int column, int row, int direction, int letters) {
    if (direction != 1 && direction != 2)
        return;
    const Globals& g = state_;
    const int x0 = screen_.gridx(column, row);
    const int y0 = screen_.gridy(column, row);
    // A right-to-left Across word runs leftwards from its first square.
    const int across = columnOrder(g).mirrored ? -screen_.xbox : screen_.xbox;
    for (int i = 0; i < letters; ++i) {
        const int x = direction == 2 ? x0 + i * across : x0;
        const int y = direction == 1 ? y0 + i * screen_.ybox : y0;
        s.drawRect(x + 1, y + 1, screen_.xbox - 1, screen_.ybox - 1);
    }
}

void GridView::highlightword() {
    Globals& g = state_;
    if (g.stophighlight)
        return;
    if (g.totalwords <= 0)
        return;
    if (screen_.Buffpicture.isNull()) {
        // The grid was empty and painted straight onto the canvas: the first word placed
        // needs the picture, which ends with this highlight.
        rebuildGridPicture();
        return;
    }
    auto penSize = [this] { return host_.windowWidth() > 900 ? 3 : 2; };

    auto s = openSurface(screen_.Buffpicture);
    s->setAntiAlias(false);
    if (g.regen == 0) {
        s->colour = kEraseFrame;
        setPen(*s, penSize());
        if (g.Oldir == 1 || g.Oldir == 2)
            frameWordCells(*s, g.listx(g.oldpick), g.listy(g.oldpick), g.Oldir, g.OldL);
    }
    const int L = static_cast<int>(g.list(g.pick).size());
    const QColor system = host_.highlightColour().toHsv();
    s->colour = QColor::fromHsvF(system.hsvHueF(), 1.0f, system.valueF(), 1.0f);
    setPen(*s, penSize());
    frameWordCells(*s, g.listx(g.pick), g.listy(g.pick), g.listd(g.pick), L);
    setPen(*s, 2);
    noteFramedWord(g, L);
    s->setAntiAlias(true);
    s.reset();

    host_.repaintListLater(host_.selectedTab() == 0 ? 0 : 1);
    host_.repaintGridLater();
}

void GridView::drawScaledGrid(DrawingSurface& g) {
    Globals& st = state_;
    CalculateRows(screen_, st);
    if (screen_.scalex <= 1.0) {
        screen_.scalex = 1.0;
        screen_.scaley = 1.0;
    }
    const double sx = screen_.scalex;
    const double sy = screen_.scaley;
    const QSize canvas = host_.canvasSize();
    const int W = static_cast<int>(g.width());
    const int H = canvas.height();

    screen_.xs = static_cast<int>((W - 500 * sx) / 2 + (25 - st.xzone) * 20 * sx / 2);
    const int xs = screen_.xs;
    const int ys = static_cast<int>((H - st.yzone * 20 * sy) / 2);
    const int xend = xs + static_cast<int>((st.xzone - 1) * 20 * sx);
    const int yend = ys + static_cast<int>((st.yzone * 20 - 15) * sy);
    const int columnStep = static_cast<int>(20 * sx);
    // A vanishing vertical scale would give a step of 0 and a row loop that never ends.
    const int rowStep = std::max(1, static_cast<int>(20 * sy));
    const double dx = 20 * sx;
    const double dy = 20 * sy;

    if (!st.Clipart.isNull() && st.newbmp == 1) {
        int bw;
        int bh;
        const bool belowMaximum = st.xzone < 25 && st.yzone < 20;
        if (belowMaximum) {
            bw = static_cast<int>((st.xzone + 1) * 20 * sx);
            bh = static_cast<int>((st.yzone + 1) * 20 * sy);
        } else {
            bw = static_cast<int>(st.xzone * 20 * sx + 5 * sx);
            bh = static_cast<int>(st.yzone * 20 * sy);
        }
        if (st.stretch) {
            g.drawPicture(st.Clipart, QRectF(0, 0, canvas.width(), canvas.height() - 5));
        } else {
            const QImage fitted = resizepicture(st.Clipart, bw, bh);
            if (fitted.isNull())
                throw NilObjectError("The background picture could not be fitted into its frame.");
            const QColor bevel = host_.darkBevelColour();
            if (belowMaximum) {
                const double left = xs - 10 * sx;
                const double top = ys - 10 * sy;
                g.drawPicture(fitted, QRectF(left, top, fitted.width(), fitted.height()));
                setPen(g, 2);
                g.colour = bevel;
                g.drawRect(left, top, bw, bh);
            } else {
                g.drawPicture(fitted, QRectF(xs, ys, fitted.width(), fitted.height()));
                setPen(g, 2);
                g.colour = bevel;
                g.drawRect(xs - 1, ys, bw - 2, bh);
            }
        }
    }
    if (!st.Clipart.isNull())
        setPen(g, 1);

    const QColor cellFill = host_.darkMode() ? kSurfaceCellDark : kSurfaceCellLight;
    auto fill = [&](const QColor& c, int x, int y, double w, double h) {
        g.colour = c;
        g.fillRect(x, y, w, h);
    };
    auto frame = [&](const QColor& c, int x, int y) {
        g.colour = c;
        g.drawRect(x, y, dx, dy);
    };
    auto drawLetter = [&](int column, int row, int x, int y) {
        const int state = st.grid(column, row);
        if (state != 0 && state != 2)
            return;
        const QString& text = st.letter(column, row);
        g.colour = st.CopyToClip ? QColor(0, 0, 0) : QColor(0, 0, 255);
        g.textStyle = TextStyle();
        g.textStyle.size = static_cast<float>(12 * sx);
        g.textStyle.font = st.puzzlefont;
        const double w = g.stringWidth(text);
        g.drawString(text, x + std::trunc((dx - w) / 2), y + 16 * sy);
    };

    // Squares are visited left to right on the surface; a right-to-left crossword's first
    // column is its rightmost.
    const ColumnOrder order = columnOrder(st);
    int row = 0;
    for (int y = ys; y <= yend; y += rowStep) {
        ++row;
        int shownColumn = 0;
        for (int x = xs; x <= xend; x += columnStep) {
            if (!(shownColumn < 25 && row <= 20))
                continue;
            ++shownColumn;
            const int column = order.shown(shownColumn);
            if (column < 1)
                continue;
            screen_.gridx(column, row) = x;
            screen_.gridy(column, row) = y;
            const int state = st.grid(column, row);
            if (st.totalwords <= 0) {
                if (st.newbmp != 0)
                    continue;
                if (state != 2) {
                    fill(cellFill, x, y, dx, dy);
                } else {
                    fill(kSurfaceShapeCell, x, y, dx + 1, dy + 1);
                }
                frame(kSurfaceEmptyFrame, x, y);
                continue;
            }
            if (!st.letter(column, row).isEmpty()) {
                if (st.newbmp == 1) {
                    fill(kSurfaceShadow, x + 4, y + 4, dx, dy);
                    fill(cellFill, x, y, dx, dy);
                } else if (st.newbmp == 0) {
                    fill(cellFill, x, y, dx + 1, dy + 1);
                }
                frame(kSurfaceLetterFrame, x, y);
                drawLetter(column, row, x, y);
                continue;
            }
            if (!st.showgrid || st.newbmp != 0)
                continue;
            fill(state == 2 ? kSurfaceShapeCell : cellFill, x, y, dx + 1, dy + 1);
            frame(kSurfaceEmptyFrame, x, y);
        }
    }
    if (st.search == 0)
        highlightword();
}

void GridView::resetgrid() {
    const QSize c = host_.canvasSize();
    qv::resetgrid(screen_, state_, std::max(1, c.width()), std::max(1, c.height()));
}

// --- Background picture ------------------------------------------------------------------

void GridView::Loadgraphic() {
    Globals& g = state_;
    if (g.applyshape == 1)
        MessageOkCancel(App::kShapeCrosswordError(), App::kShapeCrosswordError1(), QString());
    const QString startIn = g.currentgdir.isEmpty()
                                ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                : g.currentgdir;
    const QString file = host_.choosePictureFile(startIn, App::kOptionsAddGraphic(), App::kOptionsAddGraphic1());
    if (file.isEmpty())
        return;
    // A file that gives no picture is refused before anything changes: the shape stays,
    // the old picture stays and the puzzle is not marked changed.
    const PictureFile read = readPictureFile(file);
    if (read.result != PictureRead::Picture) {
        MessageOkCancel(App::kFormatError(), App::kFormatError1(), QString());
        return;
    }
    pictureChosen(g, file, read.picture);

    WaitCursor wait;
    const int answer = MessageSelect(App::kGraphicMsg(), App::kGraphicMsg2(), QString(), App::kGraphicMsg3(),
                                     App::kCancel(), App::kGraphicMsg4());
    putPictureInGrid(g, read.picture, answer == 3);
    host_.repaintGridLater();
    host_.setPictureInGrid(true);
    noteForSaving(g, SaveEvent::PuzzleEdited);
    host_.repaintGridNow();
    host_.recordEdit("kStepAddPicture", EditStep::Change);
}

void GridView::SetGraphicLocation() {
    placePictureBlock(state_);
    host_.repaintGridLater();
}

void GridView::removegraphic() {
    Globals& g = state_;
    if (g.newbmp != 1) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert17(), QString());
        return;
    }
    WaitCursor wait;
    removePicture(g);
    host_.setPictureInGrid(false);
    noteForSaving(g, SaveEvent::PuzzleEdited);
    host_.repaintGridNow();
    host_.recordEdit("kStepRemovePicture", EditStep::Change);
}

void GridView::ExportAsPicture() {
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/IconView");
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert15(), QString());
        return;
    }
    const bool saved = host_.exportPicture(picture);
    MessageOk(App::kErrorAlert(), saved ? App::kErrorAlert14() : App::kErrorAlert15(), QString());
}

// --- Canvas events -----------------------------------------------------------------------

bool GridView::PuzzleGrid_MouseDown(int x, int y) {
    Globals& g = state_;
    screen_.xs = screen_.gridx(1, 1);
    switch (countManualClick(g)) {
    case ManualClick::NotWaiting:
    case ManualClick::Ended:
        return true;
    case ManualClick::GivenUp:
        MessageOk(App::kErrorAlert(), App::kErrorAlert11(), QString());
        host_.recordEdit("kStepPlaceWord", EditStep::Change);
        return false;
    case ManualClick::Try:
        break;
    }
    // The cell under the pointer, by the geometry the view was last drawn with.
    const CellIndex cell = cellAtPoint(screen_, state_, x, y);
    const QString& L = g.letter(cell.column, cell.row);
    bool acceptable = L.isEmpty() || L.compare(g.currword.left(1), Qt::CaseInsensitive) == 0;
    if (g.applyshape != 0 && g.grid(cell.column, cell.row) != 2)
        acceptable = false;
    if (!acceptable) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert22(), QString());
        return false;
    }
    // A click from which the word would leave the grid still counts as a try, so it says why;
    // Tryword then refuses it.
    if (const Globals::RunPlace where = g.runPlace(cell.column, cell.row); where != Globals::RunPlace::Inside) {
        const QString text = where == Globals::RunPlace::OffGrid ? App::kManualOffGrid() : App::kManualOffShape();
        const QString direction = g.pdir == 1 ? App::kVertical() : App::kHorizontal();
        MessageOk(App::kWordEntryError(), text.arg(g.currword).arg(g.currword.size()).arg(direction), QString());
    }
    g.Tryword(cell.column, cell.row);
    if (g.manualmode == 0)
        forgetManualPlacement(g);
    showPictureAgain(g);
    host_.clearCanvasTip();
    g.observer().clearWordEntry();
    g.tryunusedwords();
    noteSelection(g, SelectionEvent::NewestPlaced);
    highlightword();
    host_.repaintGridNow();
    // The placement is one step once the word has landed; a click that missed changed nothing.
    if (!g.waitingword.armed)
        host_.recordEdit("kStepPlaceWord", EditStep::Change);
    return false;
}

void GridView::DropObject(const DropTargets& to, const DroppedItem& item, DropSite site) {
    Globals& g = state_;
    // A word dragged out of the unused list waits for manual placement.
    if (!g.manualtext.isEmpty() && g.manualmode == 1)
        to.manual.showManualWnd();

    if (!item.hasFile) {
        if (site == DropSite::Window || g.manualmode == 0)
            MessageOkCancel(App::kFormatError(), App::kFormatError1(), QString());
        return;
    }

    bool done = false;
    const PictureFile read = readPictureFile(item.file);
    if (read.result == PictureRead::Unreadable) {
        // Named or made as a picture, yet it gives none: refused before anything changes.
        MessageOkCancel(App::kFormatError(), App::kFormatError1(), QString());
        return;
    }
    if (read.result == PictureRead::Picture) {
        const int answer = MessageSelect(App::kGraphicMsg(), App::kGraphicMsg2(), QString(), App::kGraphicMsg3(),
                                         App::kCancel(), App::kGraphicMsg4());
        putPictureInGrid(g, read.picture, answer == 3);
        host_.setPictureInGrid(true);
        host_.repaintGridLater();
        host_.repaintGridNow();
        done = true;
        host_.setPuzzleToExport(true);
        host_.setWordsToExport(true);
        noteForSaving(g, SaveEvent::WordsAdded);
        host_.recordEdit("kStepAddPicture", EditStep::Change);
    }

    if (done)
        return;
    if (!offerToSaveChanges(state_, to.window, to.documents))
        return;
    openDocumentByKind(to.documents, item.file);
    // Anything else is passed over without a word.
}

} // namespace qv
