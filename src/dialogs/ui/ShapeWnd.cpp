/*
 * Runs the shape editor, a grid of 20 rows and 25 columns over the shape mask held in the shared
 * state, with buttons to clear, open, save and apply it. The mask is worked on in place, so
 * closing the window without applying puts the recorded puzzle's shape back. The Open button and a
 * dropped file both end in LaunchShape, but a drop first asks about unsaved work and starts a new
 * puzzle. Applying counts the cells, refuses a shape that is too small, and otherwise fits the
 * puzzle to the mask and updates the main window. The flag applied_ links the two endings and has
 * to be set before the window closes.
 */
#include "dialogs/ui/ShapeWnd.h"

#include "dialogs/GridSize.h"
#include "dialogs/ShapeFile.h"
#include "dialogs/ui/GridLock.h"
#include "documents/FileTypes.h"
#include "documents/Workspace.h"
#include "documents/ui/DocumentCommands.h"
#include "host/DocumentRoutines.h"
#include "host/SaveStep.h"
#include "host/Window.h"
#include "model/Globals.h"
#include "platform/FileDialogs.h"
#include "platform/WaitCursor.h"
#include "platform/ui/AltLetterWindows.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/WindowText.h"
#include "text/App.h"
#include "text/Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace qv {

namespace {


// The white, framed rectangle around the grid.
class FramedRectangle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The pen is 2 wide and centred on its path, so the path is inset by 1 to keep the whole line
    // inside the widget. At a width of 503 it runs from 1 to 502 and the line covers 0 to 2 and
    // 501 to 503.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// The file types are initialised before each lookup, because the pointer from Shape() is
// dereferenced without a test.
const FileType& shapeType() {
    FileTypes::_Initialize();
    return *FileTypes::Shape();
}

// The editor takes dropped files named as shape files: ".sqv" or ".sqvtext", any case.
bool isShapeFileName(const QString& name) {
    const QString upper = name.toUpper();
    return upper.endsWith(QLatin1String(".SQV")) || upper.endsWith(QLatin1String(".SQVTEXT"));
}

// Looks at the first address alone: of two dropped files the second is ignored, and a web address
// in first place gives an empty name even if a local file follows it. Missing data gives an empty
// name too.
QString firstDroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() || !urls.first().isLocalFile() ? QString() : urls.first().toLocalFile();
}

// The design's buttons are 79 by 22; a longer caption makes its button wider.
QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(79);
    b->setFixedHeight(22);
    b->setAutoDefault(false);
    return b;
}

} // namespace

ShapeWnd::ShapeWnd(QWidget* parent, Globals& state, Workspace& files, Window& host, DocumentRoutines& documents)
    : QWidget(parent, Qt::Window), state_(state), files_(files), host_(host), documents_(documents) {
    setWindowTitle(App::kShapeTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    CreateControls();
    // The design's 580 x 604; on a screen with less room the grid's cells are smaller, so the
    // buttons below it stay on the screen.
    setFixedSize(QSize(580, 604).boundedTo(roomForWindow(this)));
    // The grid's Open handler, set in CreateControls, must be in place before the grid's own
    // opening step. The window's opening step comes after it and shows the current shape.
    shapeGrid_->Event_Open();
    Event_Open();
}

ShapeWnd* ShapeWnd::instance() { return SingleWindow<ShapeWnd>::existing(); }

// As long as an editor is open it is returned as it is, and the arguments go unused.
ShapeWnd* ShapeWnd::instance(QWidget* parent, Globals& state, Workspace& files, Window& host,
                             DocumentRoutines& documents) {
    return SingleWindow<ShapeWnd>::obtain(
        [parent, &state, &files, &host, &documents] { return new ShapeWnd(parent, state, files, host, documents); });
}

bool ShapeWnd::exists() { return SingleWindow<ShapeWnd>::exists(); }

void ShapeWnd::showEditor(QWidget* parent, Globals& state, Workspace& files, Window& host,
                          DocumentRoutines& documents) {
    ShapeWnd* w = instance(parent, state, files, host, documents);
    w->show();
    w->raise();
    w->activateWindow();
}

void ShapeWnd::CreateControls() {
    QFont text = font();
    text.setFamily(QStringLiteral("Arial"));
    setPixelSize(text, 12);
    setFont(text);

    // The framed grid fills the upper part; the hint and two rows of three buttons stand below
    // it. The layout keeps the design's places at the design size and gives the grid whatever
    // height the window has less.
    rectangle1_ = new FramedRectangle(this);
    rectangle1_->setObjectName(QStringLiteral("Rectangle1"));
    // Room for cells of 8 by 8 plus the layout margins below: 25 * 8 + 1 = 201 wide and 20 * 8 + 2
    // = 162 high.
    rectangle1_->setMinimumSize(25 * 8 + 1, 20 * 8 + 2);

    shapeGrid_ = new GridLock(state_, rectangle1_);
    shapeGrid_->setObjectName(QStringLiteral("Canvas1"));
    shapeGrid_->setAcceptDrops(true);
    // Drags over the grid are delivered to the grid and not to this window, so the filter passes
    // them to the window's own drop handlers.
    shapeGrid_->installEventFilter(this);
    // The grid carries out its own click handling.
    shapeGrid_->CellClicked = [](int, int) { return false; };
    shapeGrid_->Open = [this] {
        shapeGrid_->DefineGrid(20, 25);
        shapeGrid_->AllowDragging = true;
    };
    // 503 x 483 round 502 x 481 cells of 20 x 24: the grid lies inside the frame's border.
    auto* inFrame = new QHBoxLayout(rectangle1_);
    inFrame->setContentsMargins(1, 1, 0, 1);
    inFrame->addWidget(shapeGrid_);

    clearBtn_ = button(this, "ClearBtn", App::kClear());
    loadBtn_ = button(this, "LoadBtn", App::kFileOpen());
    saveBtn_ = button(this, "SaveBtn", App::kSave());
    colourButton_ = button(this, "ColourButton", App::kBlue());
    cancelBtn_ = button(this, "CancelBtn", App::kCancel());
    applyButton_ = button(this, "ApplyButton", App::kApply());
    applyButton_->setDefault(true);
    applyButton_->setAutoDefault(true);

    introText_ = new QLabel(App::kShapeTitle1(), this);
    introText_->setObjectName(QStringLiteral("StaticText2"));
    introText_->setMinimumSize(236, 70);
    introText_->setWordWrap(true);
    introText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    introText_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QGridLayout;
    buttons->setContentsMargins(0, 6, 0, 0);
    buttons->setHorizontalSpacing(8);
    buttons->setVerticalSpacing(14);
    buttons->addWidget(clearBtn_, 0, 0);
    buttons->addWidget(loadBtn_, 0, 1);
    buttons->addWidget(saveBtn_, 0, 2);
    buttons->addWidget(colourButton_, 1, 0);
    buttons->addWidget(cancelBtn_, 1, 1);
    buttons->addWidget(applyButton_, 1, 2);
    auto* below = new QHBoxLayout;
    below->setSpacing(14);
    below->addWidget(introText_, 1);
    below->addLayout(buttons);
    below->setAlignment(buttons, Qt::AlignTop);

    auto* window = new QVBoxLayout(this);
    // At 580 x 604 these margins leave the frame 580 - 38 - 39 = 503 wide. With the lower part at
    // its minimum of 70, the height left is 604 - 16 - 18 - 17 - 70 = 483. The frame alone has a
    // stretch, so a lower window takes the height from the grid and not from the buttons.
    window->setContentsMargins(38, 16, 39, 18);
    window->setSpacing(17);
    window->addWidget(rectangle1_, 1);
    window->addLayout(below);

    // The order starts at Apply, which has the focus when the window opens, runs back along the
    // lower row and then goes through the upper one.
    setTabOrder(applyButton_, cancelBtn_);
    setTabOrder(cancelBtn_, colourButton_);
    setTabOrder(colourButton_, clearBtn_);
    setTabOrder(clearBtn_, loadBtn_);
    setTabOrder(loadBtn_, saveBtn_);

    connect(applyButton_, &QPushButton::clicked, this, &ShapeWnd::ApplyButton_Action);
    connect(cancelBtn_, &QPushButton::clicked, this, &ShapeWnd::CancelBtn_Action);
    connect(colourButton_, &QPushButton::clicked, this, &ShapeWnd::ColourButton_Action);
    connect(clearBtn_, &QPushButton::clicked, this, &ShapeWnd::ClearBtn_Action);
    connect(loadBtn_, &QPushButton::clicked, this, &ShapeWnd::LoadBtn_Action);
    connect(saveBtn_, &QPushButton::clicked, this, &ShapeWnd::SaveBtn_Action);
}

// Accepting drops on the window itself covers the area around the grid, where the event filter
// plays no part.
void ShapeWnd::Event_Open() {
    setAcceptDrops(true);
    SHOWSHAPE(state_);
    applyButton_->setFocus();
}

// This is a plain widget and not a QDialog, so Escape and Return have to be tied to Cancel and
// Apply by hand. Return counts only without a modifier key, Escape with or without one.
void ShapeWnd::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        CancelBtn_Action();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        ApplyButton_Action();
        return;
    }
    QWidget::keyPressEvent(e);
}

// ---- The mask ----------------------------------------------------------------------------

void ShapeWnd::redefineGrid() {
    // Both counts are read before the grid is cut down to one cell, or its real size would be
    // lost.
    const int rows = shapeGrid_->RowCount();
    const int columns = shapeGrid_->ColumnCount();
    // Going through a single cell makes the next call a real change of size, even though the grid
    // ends with the rows and columns it had.
    shapeGrid_->DefineGrid(1, 1);
    shapeGrid_->DefineGrid(rows, columns);
}

// Empties the mask and redraws the editor only; the main window's grid is not repainted, unlike
// with the Clear button.
void ShapeWnd::Clearshape() {
    redefineGrid();
    emptyShapeMask(state_);
    shapeGrid_->update();
}

// The main window is repainted only when clearShape reports true. The clearing is still
// provisional: closing without Apply brings the recorded shape back.
void ShapeWnd::ClearBtn_Action() {
    redefineGrid();
    PuzzleDocument& g = state_;
    if (clearShape(g))
        host_.repaintGridNow();
    shapeGrid_->update();
}

// Takes a shape file into the mask. The file is read completely before the state is touched, so
// one that cannot be read leaves the present mask alone and brings up the error message. An empty
// name only redraws the grid.
void ShapeWnd::LaunchShape(const QString& file) {
    if (file.isEmpty()) {
        shapeGrid_->update();
        return;
    }
    const std::optional<ShapeArray<int>> mask = readShapeFile(file);
    if (!mask) {
        shapeGrid_->update();
        showShapeLoadingError();
        return;
    }
    takeShapeMask(state_, *mask);
    shapeGrid_->repaint();
}

// The dialog starts in the workspace's current folder, or in the documents folder while none is
// set. A cancelled dialog returns an empty name and leaves the mask as it was.
void ShapeWnd::Loadshape() {
    FileDialogRequest request;
    request.title = App::kOpenShape();
    request.start = files_.currentdir.isEmpty() ? documentsFolder() : files_.currentdir;
    request.filter = shapeType().filter();
    const QString file = fileDialogs().chooseOpenFile(request);
    if (file.isEmpty()) {
        shapeGrid_->repaint();
        return;
    }
    LaunchShape(file);
}

void ShapeWnd::LoadBtn_Action() {
    // The grid gets its full 20 rows and 25 columns before the file is asked for, so this happens
    // even if the dialog is then cancelled.
    shapeGrid_->DefineGrid(20, 25);
    Loadshape();
}

// Gives the folder the save dialog starts in, creating it and any missing parents on the way; a
// folder already there is left as it is. Without a writable data location the result is empty and
// the dialog gets no starting folder.
QString ShapeWnd::shapesFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return QString();
    const QString folder = QDir(base).filePath(QStringLiteral("Shapes"));
    QDir().mkpath(folder);
    return folder;
}

// Writes the mask as it stands in the editor, whether or not it has been applied. Saving does not
// count as applying, so Cancel afterwards still puts the puzzle's recorded shape back while the
// file remains.
void ShapeWnd::SaveBtn_Action() {
    FileDialogRequest request;
    request.title = App::kShapeTitle4();
    request.prompt = App::kShapeTitle3();
    request.start = shapesFolder();
    request.suggestedName = App::kUntitled() + shapeType().firstExtension();
    request.filter = shapeType().filter();
    const QString file = fileDialogs().chooseSaveFile(request);
    if (file.isEmpty())
        return;
    if (!writeShapeFile(file, state_.shapegrid))
        showShapeSavingError();
}

// ---- Drops -------------------------------------------------------------------------------

bool ShapeWnd::eventFilter(QObject* watched, QEvent* e) {
    // Returning true keeps the grid from handling the two events itself. Everything else, mouse
    // events included, goes on to the grid.
    if (watched == shapeGrid_) {
        if (e->type() == QEvent::DragEnter) {
            dragEnterEvent(static_cast<QDragEnterEvent*>(e));
            return true;
        }
        if (e->type() == QEvent::Drop) {
            dropEvent(static_cast<QDropEvent*>(e));
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Reached directly for drags over the window and through eventFilter for those over the grid. The
// first file decides; ignoring the event refuses the drag.
void ShapeWnd::dragEnterEvent(QDragEnterEvent* e) {
    if (shapeType().matches(firstDroppedFile(e->mimeData())))
        e->acceptProposedAction();
    else
        e->ignore();
}

void ShapeWnd::dropEvent(QDropEvent* e) {
    // The name is copied out now because the mime data belongs to the drag and may be gone when
    // the timer fires. The window is the timer's context object, so nothing runs if it has been
    // destroyed by then.
    const QString file = firstDroppedFile(e->mimeData());
    e->acceptProposedAction();
    // Taken once the drag has ended, so the question about unsaved work it may ask does not
    // hold the drag source waiting.
    QTimer::singleShot(0, this, [this, file] { takeDroppedFile(file); });
}

void ShapeWnd::takeDroppedFile(const QString& file) {
    // Other names, ".qvs" files included, are not taken by a drop.
    if (file.isEmpty() || !isShapeFileName(QFileInfo(file).fileName()))
        return;
    // The drop replaces the puzzle, as File > New does: unsaved work is asked about first.
    if (!goesOn(runSaveStep(state_, host_, documents_, SaveGuard::ChangesAndWords)))
        return;
    // A new puzzle, as File > New makes it, with a history of its own.
    newUntitledDocument(files_, host_, documents_);
    // The new history begins before the shape is taken, so the puzzle it starts from is the one
    // without the dropped shape. If the file then cannot be read, the new puzzle stays and the
    // error is shown.
    host_.startEditHistory();
    LaunchShape(file);
}

// ---- The buttons -------------------------------------------------------------------------

void ShapeWnd::ColourButton_Action() {
    // The flag and the caption change together. CreateControls starts with the kBlue caption, the
    // one that goes with erase being false.
    if (erase) {
        erase = false;
        colourButton_->setText(App::kBlue());
    } else {
        colourButton_->setText(App::kBlue1());
        erase = true;
    }
    // The new caption keeps an Alt letter, so the colour is switched from the keyboard again.
    giveAltLetters(this);
}

void ShapeWnd::CancelBtn_Action() { close(); }

// Cancel, Escape and the close box all end here, as does the close() call in ApplyButton_Action.
void ShapeWnd::closeEvent(QCloseEvent* e) {
    // What was coloured, cleared or opened here reaches the puzzle only through OK.
    if (!applied_) {
        // Without a recorded puzzle there is nothing to go back to, and the mask stays as edited.
        // The main grid is repainted because the Clear button may already have shown it without
        // its shape.
        if (const DocumentState* recorded = host_.recordedPuzzle()) {
            putBackShape(state_, *recorded);
            host_.repaintGridNow();
        }
    }
    QWidget::closeEvent(e);
}

// The number of coloured cells picks one of three courses: none removes the shape, fewer than
// kShapeCellsNeeded is refused, and that number or more is applied.
void ShapeWnd::ApplyButton_Action() {
    PuzzleDocument& g = state_;
    Window& w = host_;
    const int cells = shapeCellCount(g);
    // A refusal leaves applied_ unset and the editor open, so the shape can be extended or still
    // be cancelled.
    if (cells > 0 && cells < kShapeCellsNeeded) {
        MessageOkCancel(App::kErrorAlert(), App::kErrorAlert7(), QString());
        return;
    }
    // Must come before close(), which runs closeEvent at once: with the flag unset, the recorded
    // shape would be put back over the new one.
    applied_ = true;
    if (cells == 0) {
        applyShapeMask(g);
        w.setPictureInGrid(false);
        // The size text is made after the mask has been applied, so it gives the size the grid
        // then has.
        w.setSizeField(gridSizeText(g));
        // Closing only schedules the deletion of this window, and what follows uses the locals g
        // and w, not members.
        close();
        w.repaintGridNow();
        // With no words in the puzzle there is nothing to lay out again, but the step is recorded
        // all the same.
        if (g.totalwords > 0)
            g.resetwordsWithinShape();
        w.recordEdit("kStepRemoveShape", EditStep::Layout);
        return;
    }

    WaitCursor pointer;
    applyShapeMask(g);
    w.setPictureInGrid(false);
    w.setSizeField(gridSizeText(g));
    // The editor goes away before the main window is repainted and the words are laid out again,
    // while the wait cursor stays on.
    close();
    w.repaintGridNow();
    w.repaintListLater(1);
    w.repaintListLater(0);
    w.repaintTabsLater();
    if (g.totalwords > 0)
        g.resetwordsWithinShape();
    w.highlightWord();
    // The pointer is put back by hand once the layout is finished, ahead of recording the step,
    // instead of at the end of the scope.
    pointer.restore();
    w.recordEdit("kStepApplyShape", EditStep::Layout);
}

} // namespace qv
