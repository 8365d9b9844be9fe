#pragma once

#include "support/StubWindow.h"
#include "gridview/GridView.h"
#include "model/Globals.h"
#include "support/PuzzleFixture.h"
#include "support/RecordingSurface.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace qv::test {

// Stands in for the main window around the grid view: a canvas of a chosen size, the
// window width, the colours, scripted dialogs, and a log of what was asked.
class FakeGridHost : public StubWindow {
public:
    QSize canvas{508, 464};
    qreal pixelRatio = 1.0; // device pixels to a canvas pixel
    int window = 800;
    bool dark = false;
    QColor highlight{48, 140, 198};
    QColor bevel{100, 100, 100};
    int tab = 0;
    QString chosenFile;     // what the open dialog answers ("" = cancelled)
    QString dialogStart;    // where it was asked to start
    bool exportAnswer = false;
    int exports = 0;
    bool pictureInGrid = false;
    bool puzzleToExport = false;
    bool wordsToExport = false;
    QStringList log;

    QSize canvasSize() const override { return canvas; }
    qreal canvasPixelRatio() const override { return pixelRatio; }
    int windowWidth() const override { return window; }
    bool darkMode() const override { return dark; }
    QColor highlightColour() const override { return highlight; }
    QColor darkBevelColour() const override { return bevel; }
    int selectedTab() const override { return tab; }
    void repaintGridLater() override { log << QStringLiteral("repaintLater"); }
    void repaintGridNow() override { log << QStringLiteral("repaintNow"); }
    void clearCanvasTip() override { log << QStringLiteral("clearTip"); }
    void repaintListLater(int t) override { log << QStringLiteral("repaintList%1").arg(t); }
    void showManualWnd() override { log << QStringLiteral("manualWnd"); }
    void setPictureInGrid(bool on) override { pictureInGrid = on; }
    void setPuzzleToExport(bool on) override { puzzleToExport = on; }
    void setWordsToExport(bool on) override { wordsToExport = on; }
    QString choosePictureFile(const QString& startIn, const QString&, const QString&) override {
        dialogStart = startIn;
        log << QStringLiteral("openDialog");
        return chosenFile;
    }
    bool exportPicture(const QImage&) override {
        ++exports;
        return exportAnswer;
    }
};

// The document side of a drop: records each call; the save prompt answers `answer`.
class FakeDocuments : public StubWindow {
public:
    QString answer = QStringLiteral("DontSave");
    bool saveWrites = true;
    QStringList log;

    SaveAnswer showSaveChanges(SaveMoment) override {
        log << QStringLiteral("prompt");
        return answerFromText(answer);
    }
    void closeSaveChanges() override { log << QStringLiteral("closePrompt"); }
    bool SaveFW() override {
        log << QStringLiteral("save");
        return saveWrites;
    }
    void newfw() override { log << QStringLiteral("newfw"); }
    void OpenFW(const QString& f) override { log << QStringLiteral("OpenFW ") + f; }
    void showShapeEditor() override { log << QStringLiteral("shapeEditor"); }
    void Clearshape() override { log << QStringLiteral("Clearshape"); }
    void LaunchShape(const QString& f) override { log << QStringLiteral("LaunchShape ") + f; }
    void Launchlist(const QString& f) override { log << QStringLiteral("Launchlist ") + f; }
};

// Every surface the grid view opens, recorded: its operations and the pen it ended with.
struct SurfaceLog {
    struct Surface {
        std::vector<RecordingSurface::Op> ops;
        double finalPen = 0;
        std::vector<RecordingSurface::Op> of(const QString& kind) const {
            std::vector<RecordingSurface::Op> out;
            for (const auto& op : ops)
                if (op.kind == kind)
                    out.push_back(op);
            return out;
        }
    };
    std::vector<Surface> surfaces;
};

class LoggingSurface : public RecordingSurface {
public:
    LoggingSurface(SurfaceLog& log, double w, double h) : RecordingSurface(w, h), log_(log) {}
    ~LoggingSurface() override { log_.surfaces.push_back({ops, penWidth}); }

private:
    SurfaceLog& log_;
};

// A fresh puzzle state, a fake window and a grid view over them.
class GridViewFixture : public PuzzleFixture {
protected:
    GridViewFixture() { g.newbmp = 0; }

    // Records instead of drawing from now on.
    void record() {
        view.setSurfaceFactory([this](QImage& picture) -> std::unique_ptr<DrawingSurface> {
            return std::make_unique<LoggingSurface>(surfaces, picture.width(), picture.height());
        });
    }

    QColor pixel(int x, int y) const { return QColor(view.screen().Buffpicture.pixel(x, y)); }

    FakeGridHost host;
    GridView view{host, globals()};
    SurfaceLog surfaces;
};

} // namespace qv::test
