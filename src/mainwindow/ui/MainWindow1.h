#pragma once

#include "app/DocumentHost.h"
#include "gridview/GridHost.h"
#include "gridview/GridView.h"

#include <QMainWindow>

namespace qv {

class DrawingSurface;
class GridCanvas;
class DocumentCommands;

// The main window: the hub every command, list and view of the program hangs on.
class MainWindow1 : public QMainWindow, public DocumentHost, public GridHost {
    Q_OBJECT
public:
    // The single instance, created as the program's default window on first use.
    static MainWindow1* instance();
    // The instance if one exists, else nullptr.
    static MainWindow1* existingInstance();
    ~MainWindow1() override;

    // Places the window from the position file, or by default on the main screen.
    void initwindow();

    // DocumentHost
    void showSaveChanges() override;
    void closeSaveChanges() override;
    bool SaveFW() override;
    void newfw() override;
    void OpenFW(const QString& file) override;
    void showShapeEditor() override;
    void Clearshape() override;
    void LaunchShape(const QString& file) override;
    void Launchlist(const QString& file) override;

    // The print command of the print options windows: prints the current puzzle through the
    // system print dialog. The preview hook does nothing.
    void PrintGPage();
    void PrintPreviewPuzzle() {}

    bool savecancel = false;

    // The document commands of the File menu and the document routines.
    DocumentCommands* documents() const { return documents_; }

    // The grid view: its canvas, and the routines other parts of the program call on it.
    GridCanvas* Canvas1 = nullptr;
    GridView& gridView() { return gridView_; }
    void drawgrid4() { gridView_.drawgrid4(); }
    void drawgrid1() { gridView_.drawgrid1(); }
    void highlightword() { gridView_.highlightword(); }
    void drawgrid3(DrawingSurface& g) { gridView_.drawgrid3(g); }
    void resetgrid() { gridView_.resetgrid(); }
    void Loadgraphic() { gridView_.Loadgraphic(); }
    void SetGraphicLocation() { gridView_.SetGraphicLocation(); }
    void removegraphic() { gridView_.removegraphic(); }
    void ExportAsPicture() { gridView_.ExportAsPicture(); }
    QString PictureToString(const QImage& pic) const;
    // A drop on the window outside its controls.
    void Event_DropObject(const DroppedItem& item) { gridView_.DropObject(*this, item, DropSite::Window); }

    // Menu-enabling flags: "Remove Graphic", the web page exports, the four list exports.
    bool nographicselected = false;
    bool nohtmlselected = false;
    bool noexportselected = false;

    // GridHost
    QSize canvasSize() const override;
    int windowWidth() const override { return width(); }
    void repaintCanvasLater() override;
    void repaintCanvasNow() override;
    void clearCanvasTip() override;
    void setNographicselected(bool on) override { nographicselected = on; }
    void setNohtmlselected(bool on) override { nohtmlselected = on; }
    void setNoexportselected(bool on) override { noexportselected = on; }
    QString choosePictureFile(const QString& startIn, const QString& title, const QString& prompt) override;
    bool exportPicture(const QImage& picture) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    MainWindow1();
    void buildMenus();
    void Event_Open();
    // Tells the user that a document kind has no reader in this build.
    void notAvailable();

    GridView gridView_{*this};
    DocumentCommands* documents_ = nullptr;
};

} // namespace qv
