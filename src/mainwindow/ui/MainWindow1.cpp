/*
 * Builds the program's one main window and passes its work on to other parts. The constructor
 * registers the window, then builds the menus, then the grid canvas, and last calls Event_Open,
 * which places the window, sets the start values and draws the empty grid; that order matters
 * because Event_Open uses the canvas. Document calls go to the object made with the File menu, and
 * repaint and size requests go to the canvas. Closing asks about unsaved work before it stores the
 * window's position and quits.
 */
#include "mainwindow/ui/MainWindow1.h"

#include "app/App.h"
#include "app/Messages.h"
#include "app/ui/About.h"
#include "dialogs/ui/SaveChanges.h"
#include "gridview/GridPicture.h"
#include "gridview/ui/GridCanvas.h"
#include "gridview/ui/GridDialogs.h"
#include "documents/ui/DocumentCommands.h"
#include "model/Globals.h"
#include "preferences/WindowPosition.h"
#include "report/ui/PrintReport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTimer>

namespace qv {

namespace {
MainWindow1* single = nullptr;
}

MainWindow1* MainWindow1::instance() {
    if (!single)
        single = new MainWindow1();
    return single;
}

MainWindow1* MainWindow1::existingInstance() { return single; }

MainWindow1::MainWindow1() {
    // Registered before anything else, so code that calls instance() during construction gets this
    // window instead of building a second one.
    single = this;
    setObjectName(QStringLiteral("MainWindow1"));
    setWindowTitle(QStringLiteral("Quorvane V6"));
    setMinimumSize(800, 611);
    resize(800, 611);
    setAcceptDrops(true);
    buildMenus();
    Canvas1 = new GridCanvas(gridView_, *this, this);
    setCentralWidget(Canvas1);
    Event_Open();
}

MainWindow1::~MainWindow1() {
    if (single == this)
        single = nullptr;
}

// Must run before any document call, since documents_ is created here and SaveFW, newfw and OpenFW
// use it unchecked.
void MainWindow1::buildMenus() {
    QMenuBar* bar = menuBar();
    auto addMenu = [&](const QString& title, const char* name) {
        QMenu* m = bar->addMenu(title);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    QMenu* file = addMenu(App::kFile(), "File");
    documents_ = new DocumentCommands(this);
    documents_->addFileMenuItems(file);
    addMenu(App::kEdit(), "Edit");
    addMenu(App::kOptions(), "Options");
    addMenu(App::kExtraPuzzles(), "Puzzles");
    QMenu* help = addMenu(App::kHelp(), "HelpMenu");
    QAction* about = help->addAction(App::kHelpAbout());
    about->setObjectName(QStringLiteral("AppleAbout"));
    // On macOS this role makes Qt move the item into the application menu.
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, [] {
        About* w = About::instance();
        w->show();
        w->raise();
        w->activateWindow();
    });
}

void MainWindow1::Event_Open() {
    initwindow();
    globals().applyStartValues();
    // The empty grid, so the canvas has a picture before its first paint.
    drawgrid4();
    Canvas1->update();
}

void MainWindow1::initwindow() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (const auto stored = readWindowPosition()) {
        // Each value is applied as it is read; the window's own limits still hold.
        resize(stored->width, height());
        // Qt holds each resize to the minimum size, so a stored 700 by 500 becomes 800 by 611, and
        // the fit test below judges that real size.
        resize(width(), stored->height);
        move(x(), stored->top);
        move(stored->left, y());
        if (windowPlacementFits(QRect(x(), y(), width(), height()), avail))
            return;
    }
    // Resized first so that size() below already includes the minimum limits when the default
    // rectangle is worked out.
    resize(defaultWindowSize(avail));
    const QRectF r = defaultWindowRect(size(), avail);
    setGeometry(r.toRect());
}

void MainWindow1::closeEvent(QCloseEvent* e) {
    Globals& g = globals();
    // Once the save check has passed, a further close event is accepted without asking again or
    // storing the position twice.
    if (g.AlreadyDoneSaveCheck) {
        e->accept();
        return;
    }
    if (!SaveCheck(*this)) {
        e->ignore(); // the program keeps running; a later quit asks again
        return;
    }
    g.AlreadyDoneSaveCheck = true;
    // x() and y() include the window frame while width() and height() do not, matching what move
    // and resize expect in initwindow.
    SaveWin(QRect(x(), y(), width(), height()));
    e->accept();
    QApplication::quit();
}

void MainWindow1::dragEnterEvent(QDragEnterEvent* e) {
    if (GridCanvas::acceptsDrag(e->mimeData()))
        e->acceptProposedAction();
}

void MainWindow1::dropEvent(QDropEvent* e) {
    // Read out now and captured by value, because the drag's data may be gone when the timer
    // fires.
    const DroppedItem item = GridCanvas::droppedItem(e->mimeData());
    e->acceptProposedAction();
    // Handled once the drag has ended, so the questions it may ask do not hold the drag
    // source waiting.
    QTimer::singleShot(0, this, [this, item] {
        // Exceptions must not escape into Qt's event loop, so they are reported here.
        try {
            Event_DropObject(item);
        } catch (...) {
            HandleMyError(std::current_exception());
        }
    });
}

// The qv:: prefix selects the free function; without it the method would call itself endlessly.
QString MainWindow1::PictureToString(const QImage& pic) const { return qv::PictureToString(pic); }

// Without a canvas the result is an invalid size, -1 by -1, not 0 by 0.
QSize MainWindow1::canvasSize() const { return Canvas1 ? Canvas1->size() : QSize(); }

void MainWindow1::repaintCanvasLater() {
    if (Canvas1)
        Canvas1->repaintLater();
}

void MainWindow1::repaintCanvasNow() {
    if (Canvas1)
        Canvas1->repaintNow();
}

void MainWindow1::clearCanvasTip() {
    if (Canvas1)
        Canvas1->setToolTip(QString());
}

QString MainWindow1::choosePictureFile(const QString& startIn, const QString& title, const QString& prompt) {
    return choosePictureFileDialog(this, startIn, title, prompt);
}

bool MainWindow1::exportPicture(const QImage& picture) { return exportPictureDialog(this, picture); }

void MainWindow1::showSaveChanges() { SaveChanges::ask(this); }

void MainWindow1::closeSaveChanges() { SaveChanges::closePrompt(); }

void MainWindow1::PrintGPage() { printPuzzleWithDialog(this); }

void MainWindow1::notAvailable() {
    MessageOk(QStringLiteral("Not Available"), QStringLiteral("This version of Quorvane cannot do that yet."), QString());
}

bool MainWindow1::SaveFW() { return documents_->SaveFW(); }

void MainWindow1::newfw() { documents_->documents().newfw(); }

void MainWindow1::OpenFW(const QString& file) { documents_->documents().OpenFW(file); }

void MainWindow1::showShapeEditor() {}

void MainWindow1::Clearshape() {}

void MainWindow1::LaunchShape(const QString&) { notAvailable(); }

void MainWindow1::Launchlist(const QString&) { notAvailable(); }

} // namespace qv
