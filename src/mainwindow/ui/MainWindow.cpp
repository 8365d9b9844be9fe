#include "mainwindow/ui/MainWindow.h"
#include "text/FixedText.h"
#include "documents/StartState.h"

#include "mainwindow/ui/BestLayoutRun.h"

#include "model/ManualPlacement.h"
#include "text/App.h"
#include "text/Messages.h"
#include "host/OpenDocument.h"
#include "host/ui/SaveprogressWnd.h"
#include "dialogs/ui/GridLock.h"
#include "dialogs/ui/MenuWnd.h"
#include "dialogs/ui/SaveChanges.h"
#include "dialogs/ui/ShapeWnd.h"
#include "documents/ui/DocumentCommands.h"
#include "documents/ui/RecoveryKeeper.h"
#include "gridview/GridPicture.h"
#include "gridview/ui/GridCanvas.h"
#include "gridview/ui/GridDialogs.h"
#include "host/SaveStep.h"
#include "mainwindow/ui/MainWindowControls.h"
#include "host/ui/Menu.h"
#include "host/ui/WindowControls.h"
#include "mainwindow/ui/ProgramParts.h"
#include "mainwindow/ui/MainToolbar.h"
#include "model/FindAWordLayout.h"
#include "model/Globals.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/TextRoom.h"
#include "preferences/PrefsFile.h"
#include "preferences/WindowPosition.h"
#include "kinds/Instruct.h"
#include "wordlists/ui/WordListViews.h"
#include "wordlists/ui/WordListsAttach.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace qv {

namespace {
MainWindow* single = nullptr;

// Design places are given from the content area's top-left corner; a control inside a
// panel is placed relative to the panel's own design place.
void place(QWidget* w, int left, int top, int width, int height, const QPoint& parentOrigin = {}) {
    w->setGeometry(left - parentOrigin.x(), top - parentOrigin.y(), width, height);
}

// The labels' face: Arial where it is installed, otherwise the free face the application puts
// in its place, asked for by name. Asked for Arial where it is missing, the font database would
// first search the faces like it, which costs the first frame more than drawing the labels.
QString labelFamily() {
    static const QString family = [] {
        const QString arial = QStringLiteral("Arial");
        const QString substitute = QFont::substitute(arial);
        const QStringList installed = QFontDatabase::families();
        return installed.contains(arial, Qt::CaseInsensitive) || !installed.contains(substitute, Qt::CaseInsensitive)
                   ? arial
                   : substitute;
    }();
    return family;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setText(text);
    QFont f(labelFamily());
    f.setBold(true);
    l->setFont(f);
    setTextSize(l, 12);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setWordWrap(false);
    return l;
}

// The labels stand on the window's own background, which the window paints light grey or, in
// the dark appearance, dark grey (Event_Paint): black on the one, light grey on the other.
void colourLabel(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, darkAppearance() ? QColor(220, 220, 220) : QColor(0, 0, 0));
    l->setPalette(p);
}

void blackOnWhite(QLineEdit* e) {
    QPalette p = e->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 0));
    p.setColor(QPalette::Base, QColor(255, 255, 255));
    e->setPalette(p);
    e->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void setupList(QListWidget* l, const char* name, const char* helpTag) {
    l->setObjectName(QLatin1String(name));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setSortingEnabled(false);
    l->setDragDropMode(QAbstractItemView::NoDragDrop);
    l->setDropIndicatorShown(false);
    l->setFrameShape(QFrame::StyledPanel);
    l->setAttribute(Qt::WA_MacShowFocusRect, false);
    l->setToolTip(fixedText(helpTag));
    setTextSize(l, 12);
}
} // namespace

MainWindow* MainWindow::instance() {
    static ProgramParts program(globals());
    if (!single) {
        // A new window is a new session: no file or folder yet, the web page choices as
        // they start.
        program.workspace = Workspace();
        program.webPages = WebExportOptions();
    }
    return instance(program);
}

MainWindow* MainWindow::instance(ProgramParts& parts) {
    if (!single)
        single = new MainWindow(parts, globals());
    return single;
}

MainWindow* MainWindow::existingInstance() { return single; }

MainWindow::MainWindow(ProgramParts& parts, Globals& state)
    : state_(state), edits_(state), parts_(parts), files_(parts.workspace) {
    single = this;
    commandTable_ = CommandTable(commandRows());
    directionstring.setAll(QString());
    ulet.setAll(0);
    tempc.setAll(0);
    level2.setAll(0);
    Layout();
    CreateControls();
    attachDocuments();
    connectCommands();
    qApp->installEventFilter(this);

    // The word lists attach their behaviour to the controls now; a double click on the
    // placed list opens the word-list editor.
    attachWordLists(state_, files_, {*this, *this, this, efHelp_, placedList_, unusedList_, tabPanel_});
    mainWindowWordLists()->placed()->openEditor = [this] {
        parts_.showCreateWnd(this, *this, WordListEditorMode::Edit);
    };
    // Return on an unused word drops it on the grid, as a drag there does.
    mainWindowWordLists()->unused()->dropOnGrid = [this] {
        try {
            gridView_.DropObject({*this, *this, *this}, DroppedItem{}, DropSite::Canvas);
        } catch (...) {
            gridView_.reportFailure(std::current_exception());
        }
        scheduleMenuRefresh();
    };

    state_.setObserver(this);
    ListTabs_Open();
    Event_Open();
}

MainWindow::~MainWindow() {
    if (&state_.observer() == static_cast<PuzzleObserver*>(this))
        state_.setObserver(nullptr);
    if (waitCursorShown_)
        QApplication::restoreOverrideCursor();
    ResizeKit::forget(myID);
    if (single == this)
        single = nullptr;
}

// ---------------------------------------------------------------------------------------
// Building

void MainWindow::Layout() {
    setObjectName(QStringLiteral("MainWindow1"));
    menu_ = new Menu(commandTable_, this);
    setMenuBar(menu_);
    setWindowTitle(App::kQuorvaneV6());

    toolbar_ = new MainToolbar(commandTable_, this);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    content_ = new ContentArea(this);
    content_->setObjectName(QStringLiteral("ContentArea"));
    content_->onPaint = [this](QPainter& p) { Event_Paint(p); };
    content_->onResize = [this] { Event_Resized(); };
    setCentralWidget(content_);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint);
}

void MainWindow::CreateControls() {
    _CreateControls0();

    // The content area is 800 x 611 at creation and keeps to 800 x 611 .. 5120 x 2048; the
    // menu bar and the toolbar come on top of it.
    content_->setMinimumSize(kDesignWidth, kDesignHeight);
    content_->setMaximumSize(5120, 2048);
    layout()->activate();
    resize(layout()->minimumSize());
    layout()->activate();
    resize(size() + (QSize(kDesignWidth, kDesignHeight) - content_->size()));
    layout()->activate();
}

void MainWindow::_CreateControls0() {
    const QPoint inPanel(20, 60);  // RoundRectangle1's design place
    const QPoint inTabs(574, 80);  // ListTabs's design place

    roundRectangle_ = new RoundRectangle(content_);
    roundRectangle_->setObjectName(QStringLiteral("RoundRectangle1"));
    place(roundRectangle_, 20, 60, 760, 531);

    tabPanel_ = new QTabWidget(roundRectangle_);
    tabPanel_->setObjectName(QStringLiteral("TabPanel1"));
    place(tabPanel_, 574, 80, 193, 487, inPanel);
    tabPanel_->addTab(new QWidget, App::kWordList() + QStringLiteral(" (0)"));
    tabPanel_->addTab(new QWidget, App::kUnused() + QStringLiteral(" (0)"));
    tabPanel_->setCurrentIndex(0);
    tabPanel_->setDocumentMode(false);

    // Both lists share one rectangle over the tab panel's pages; the selected page's list shows.
    placedList_ = new QListWidget(tabPanel_);
    setupList(placedList_, "ListBox1", QV_FIXED_TEXT("Double-Click to Edit Word"));
    place(placedList_, 585, 118, 173, 436, inTabs);
    unusedList_ = new QListWidget(tabPanel_);
    setupList(unusedList_, "ListBox2", QV_FIXED_TEXT("Double-Click to Remove"));
    unusedList_->setDragEnabled(true);
    unusedList_->setDragDropMode(QAbstractItemView::DragOnly);
    place(unusedList_, 585, 118, 173, 436, inTabs);
    unusedList_->hide();
    // The lists lie over the tab panel, not inside its pages, so no tab names them for a
    // screen reader: each is named by its tab's caption.
    tabPanel_->setAccessibleName(App::kWordLists());
    placedList_->setAccessibleName(App::kWordList());
    unusedList_->setAccessibleName(App::kUnused());
    unusedList_->setAccessibleDescription(App::kUnusedListKeys());

    gridFrame_ = new FrameCanvas(roundRectangle_);
    gridFrame_->setObjectName(QStringLiteral("Canvas2"));
    place(gridFrame_, 38, 83, 528, 484, inPanel);

    puzzleGrid_ = new GridCanvas(gridView_, {*this, *this, *this}, roundRectangle_);
    puzzleGrid_->setObjectName(QStringLiteral("Canvas1"));
    puzzleGrid_->setAttribute(Qt::WA_MacShowFocusRect, false);
    place(puzzleGrid_, 48, 93, 508, 464, inPanel);
    puzzleGrid_->raise();

    entryLabel_ = makeLabel(content_, "StaticText2", App::kWordEntry());
    place(entryLabel_, 584, 9, 156, 18);

    efHelp_ = createWordEntryField(content_);
    efHelp_->setObjectName(QStringLiteral("EFHelp"));
    efHelp_->setText(App::kEnterWordsHere());
    efHelp_->setMaxLength(25);
    efHelp_->setAlignment(Qt::AlignCenter);
    setTextSize(efHelp_, 12);
    blackOnWhite(efHelp_);
    efHelp_->setFocusPolicy(Qt::StrongFocus);
    place(efHelp_, 584, 27, 160, 24);
    efHelp_->installEventFilter(this);

    clueLabel_ = makeLabel(content_, "StaticText1", App::kCurrentClue());
    place(clueLabel_, 44, 9, 245, 18);

    currentClue_ = new QLineEdit(content_);
    currentClue_->setObjectName(QStringLiteral("CurrentClueEF"));
    currentClue_->setReadOnly(true);
    currentClue_->setMaxLength(1000);
    setTextSize(currentClue_, 12);
    blackOnWhite(currentClue_);
    currentClue_->setFocusPolicy(Qt::ClickFocus); // the Tab key passes over it
    place(currentClue_, 44, 27, 436, 24);

    breakBtn_ = new QPushButton(App::kBreak(), content_);
    breakBtn_->setObjectName(QStringLiteral("BreakBtn"));
    place(breakBtn_, 738, 0, 62, 20);
    breakBtn_->setEnabled(false);
    breakBtn_->hide();

    sizeEF_ = new QLineEdit(content_);
    sizeEF_->setObjectName(QStringLiteral("SizeEF"));
    sizeEF_->setReadOnly(true);
    sizeEF_->setAlignment(Qt::AlignCenter);
    sizeEF_->setToolTip(App::kCurrentPuzzleSize());
    blackOnWhite(sizeEF_);
    sizeEF_->setFocusPolicy(Qt::ClickFocus);
    place(sizeEF_, 492, 27, 80, 24);

    sizeLabel_ = makeLabel(content_, "SizeLabel", App::kSize());
    place(sizeLabel_, 492, 9, 78, 18);

    for (QLabel* l : {entryLabel_, clueLabel_, sizeLabel_})
        colourLabel(l);

    // The fields have no text of their own: a screen reader names each by its label.
    entryLabel_->setBuddy(efHelp_);
    clueLabel_->setBuddy(currentClue_);
    sizeLabel_->setBuddy(sizeEF_);

    rawTA_ = new QTextEdit(content_);
    rawTA_->setObjectName(QStringLiteral("RawTA"));
    rawTA_->setAcceptRichText(true);
    rawTA_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rawTA_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(rawTA_, 812, 268, 100, 100);
    rawTA_->setEnabled(false);
    rawTA_->hide();

    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(2000);
    timer2_->setSingleShot(true);

    extraWordsBtn_ = new QPushButton(App::kExtra(), content_);
    extraWordsBtn_->setObjectName(QStringLiteral("ExtraWordsBtn"));
    place(extraWordsBtn_, 608, 588, 80, 20);
    extraWordsBtn_->setEnabled(false);
    extraWordsBtn_->hide();

    // Best Layout's strip along the bottom edge: its progress and Stop while it searches,
    // then what came of it.
    bestLayoutRun_ = new BestLayoutRun(state_, content_);
    place(bestLayoutRun_, 20, 591, 760, 20);
    bestLayoutRun_->ended = [this] {
        placedList_->repaint();
        unusedList_->repaint();
        tabPanel_->repaint();
        // A layout taken is one step; a search whose layout was refused changed nothing.
        recordEdit("kPuzzlesBestLayout", EditStep::Layout);
        scheduleMenuRefresh();
    };
    // Every recorded step reaches the recovery copy: a layout step is kept at once, since it
    // replaces much of the puzzle; any other within the copy's spacing.
    edits_.recorded = [this](EditStep step) {
        if (RecoveryKeeper* keeper = documents_ ? documents_->recovery() : nullptr)
            keeper->edited(step == EditStep::Layout);
    };

    // Focus order among the window's own fields: the entry field, the grid (where a word
    // waiting to be placed by hand goes), then the lists.
    setTabOrder(efHelp_, puzzleGrid_);
    setTabOrder(puzzleGrid_, placedList_);
    setTabOrder(placedList_, unusedList_);

    connect(tabPanel_, &QTabWidget::currentChanged, this, [this] { ListTabs_Change(); });
    connect(breakBtn_, &QPushButton::clicked, this, [this] { BreakBtn_Action(); });
    connect(timer2_, &QTimer::timeout, this, [this] { Timer2_Action(); });
    connect(extraWordsBtn_, &QPushButton::clicked, this, [this] { ExtraWordsBtn_Action(); });
    connect(efHelp_, &QLineEdit::textChanged, this, [this] { scheduleMenuRefresh(); });
    connect(efHelp_, &QLineEdit::selectionChanged, this, [this] { scheduleMenuRefresh(); });
}

// The document routines work on the window through its window interface.
void MainWindow::attachDocuments() { documents_ = new DocumentCommands(state_, files_, *this, this); }

// ---------------------------------------------------------------------------------------
// Start-up

void MainWindow::Event_Open() {
    Globals& g = state_;
    // Pictures, picture files, text, text files and the program's documents may be dropped.
    setAcceptDrops(true);
    oldx = 800;
    oldy = 540;
    if (myID != 0)
        ResizeKit::forget(myID);
    myID = ResizeKit::InitWin(content_);
    bIHaveBeenInited = true;
    initwindow();
    Init();
    LoadPrefs();
    placedList_->setSortingEnabled(false);
    setTabCaptions();
    settleGridFrames(g);
    efHelp_->setFocus();
    efHelp_->selectAll();
    setFieldTextSizes();
    gridView_.prepareCanvas();
    puzzleGrid_->update();
    if (QAction* photos = toolbar_->item(QStringLiteral("iPhoto")))
        photos->setEnabled(true);
    startEditHistory();
    Event_EnableMenuItems();
}

void MainWindow::initwindow() {
    const QRect avail = mainScreenArea();
    fitMinimumToScreen();
    if (const auto stored = readWindowPosition()) {
        // Each value is applied as it is read; the window's own limits still hold.
        resize(stored->width, height());
        resize(width(), stored->height);
        move(x(), stored->top);
        move(stored->left, y());
        if (windowPlacementFits(QRect(x(), y(), width(), height()), avail)) {
            handleSizeChange();
            state_.CustomWin = true;
            rescaleGrid();
            return;
        }
    }
    resize(defaultWindowSize(avail));
    const QRectF r = defaultWindowRect(size(), avail);
    // A window's position is that of its frame: placed by its inner area instead, a window at
    // the top of the screen would have its title bar above the screen's edge.
    move(r.toRect().topLeft());
    handleSizeChange();
}

// On a screen that cannot hold the window at its design size (a netbook's 1024 x 600 or
// 800 x 600, or any screen at 200 %), the smallest size is what the screen leaves for the
// content below the title bar, the menu bar and the toolbar, so the grid's last rows and the
// lists can all be reached; the controls then scale down with the window (Event_Resized). The
// window may be as wide as the screen, its thin side borders past the edges as a maximised
// window's are. Half the design size is the least it goes to.
void MainWindow::fitMinimumToScreen() {
    const QSize design(kDesignWidth, kDesignHeight);
    layout()->activate();
    const QSize chrome = size() - content_->size();
    const QSize room = QSize(freeScreenArea(this).width(), roomForWindow(this).height()) - chrome;
    content_->setMinimumSize(design.boundedTo(room).expandedTo(design / 2));
    layout()->activate();
}

void MainWindow::rescaleGrid() {
    GridScreen& screen = gridView_.screen();
    screen.scalex = oldx < 1 ? 1.0 : static_cast<double>(content_->width()) / oldx;
    screen.scaley = oldx < 1 ? 1.0 : static_cast<double>(content_->height()) / oldy;
}

void MainWindow::handleSizeChange() {
    // A hidden window keeps a change of its size to itself until it is shown. The start-up
    // changes it before the steps that read it (the fields' text sizes, the grid's picture),
    // so the content area is laid out and its resize handling runs now: the grid is drawn
    // once at the size the window opens at, not at the design size first and again on show.
    if (isVisible())
        return;
    const QSize before = content_->size();
    layout()->invalidate();
    layout()->activate();
    // The toolbar now has the width the window opens at: it takes the style it shows there
    // before its first layout, not after it.
    toolbar_->fitButtons();
    if (content_->size() == before || !content_->testAttribute(Qt::WA_PendingResizeEvent))
        return;
    content_->setAttribute(Qt::WA_PendingResizeEvent, false);
    QResizeEvent e(content_->size(), before);
    QCoreApplication::sendEvent(content_, &e);
}

void MainWindow::Init() {
    Globals& g = state_;
    applyStartState(g, parts_);
    sizeEF_->setText(QString::number(g.xzone) + QStringLiteral(" x ") + QString::number(g.yzone));
    directionstring(0) = QStringLiteral("2");
    directionstring(1) = QStringLiteral("4");
    directionstring(2) = QStringLiteral("8");
    setOrderCheck("RegeneratePuzzleRandomOrder");
    wordsToExport_ = false;
}

void MainWindow::LoadPrefs() {
    readPreferences(state_);
}

void MainWindow::setTabCaptions() {
    const Globals& g = state_;
    tabPanel_->setTabText(0, App::kWordList() + QStringLiteral(" (") + QString::number(g.totalwords) +
                                 QStringLiteral(")"));
    tabPanel_->setTabText(1, App::kUnused() + QStringLiteral(" (") + QString::number(g.ucnt) + QStringLiteral(")"));
    fitTabCaptions(tabPanel_);
}

void MainWindow::setFieldTextSizes() {
    // Two thirds of the entry field's height, unrounded; the height is read for each field.
    setTextSize(efHelp_, efHelp_->height() / 3.0 * 2.0);
    setTextSize(currentClue_, efHelp_->height() / 3.0 * 2.0);
    setTextSize(sizeEF_, efHelp_->height() / 3.0 * 2.0);
}

// ---------------------------------------------------------------------------------------
// Resizing and painting

void MainWindow::Event_Resizing() {
    oldx = content_->width();
    oldy = content_->height();
}

void MainWindow::setTopRowTextSizes() {
    setFieldTextSizes();
    setTextSize(clueLabel_, efHelp_->height() / 2.0);
    setTextSize(entryLabel_, efHelp_->height() / 2.0);
    setTextSize(sizeLabel_, efHelp_->height() / 2.0);
}

void MainWindow::Event_Resized() {
    Globals& g = state_;
    if (mainScreenWidth() > 800) {
        if (!bIHaveBeenInited)
            return;
        ResizeKit::ResizeWindow(myID, content_, true);
        rescaleGrid();
        setTopRowTextSizes();
        g.pad = QStringLiteral(" ");
    } else if (bIHaveBeenInited) {
        // A narrow screen keeps the controls at their design geometry, except in a window
        // smaller than its design (an 800 x 600 screen), where they scale down with it.
        ResizeKit::ResizeWindow(myID, content_->size().boundedTo(QSize(kDesignWidth, kDesignHeight)), true);
        setTopRowTextSizes();
    }
    fitTabCaptions(tabPanel_);
    // The repaint asked for below rebuilds the grid in any case; the picture is rebuilt now
    // only when the canvas changed size, so the grid's geometry is right at once for what
    // runs before that paint. The resize of the window's first showing leaves it as it is.
    // An empty grid painted straight onto the canvas needs only its geometry.
    if (gridView_.paintsEmptyGrid())
        gridView_.resetgrid();
    else if (gridView_.screen().Buffpicture.deviceIndependentSize().toSize() != puzzleGrid_->size())
        rebuildGridPicture();
    update();
    content_->update();
}

void MainWindow::Event_Paint(QPainter& p) {
    const bool dark = darkAppearance();
    p.fillRect(content_->rect(), dark ? QColor(50, 50, 50) : QColor(225, 225, 225));
    roundRectangle_->setFillColor(dark ? QColor(29, 29, 29) : QColor(255, 255, 255));
}

QWidget* MainWindow::contentArea() const { return content_; }
QWidget* MainWindow::RoundRectangle1() const { return roundRectangle_; }
QWidget* MainWindow::GridFrame() const { return gridFrame_; }

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The frame follows a change between light and dark when the window comes back.
        gridFrame_->update(QRegion(gridFrame_->rect()) - puzzleGrid_->geometry().translated(-gridFrame_->pos()));
        scheduleMenuRefresh();
    } else if (e->type() == QEvent::PaletteChange) {
        for (QLabel* l : {entryLabel_, clueLabel_, sizeLabel_})
            colourLabel(l);
        content_->update();
        gridFrame_->update();
    }
}

// ---------------------------------------------------------------------------------------
// Control events

void MainWindow::ListTabs_Open() { tabPanel_->setCurrentIndex(0); }

void MainWindow::ListTabs_Change() {
    setTabCaptions();
    // A tab changed from the keyboard within the lists (Ctrl+Tab in a list, an arrow key on the
    // tabs) leaves the focus there, on the list now shown; otherwise the word entry takes it.
    QWidget* focus = QApplication::focusWidget();
    const bool inLists = focus && (focus == placedList_ || focus == unusedList_ || focus == tabPanel_->tabBar());
    if (!inLists)
        efHelp_->setFocus();
    QListWidget* shown = tabPanel_->currentIndex() == 0 ? placedList_ : unusedList_;
    (shown == placedList_ ? unusedList_ : placedList_)->hide();
    shown->show();
    shown->repaint();
    if (inLists && focus != tabPanel_->tabBar())
        shown->setFocus(Qt::TabFocusReason);
}

bool MainWindow::EFHelp_MouseDown() {
    efHelp_->clear();
    return false;
}

void MainWindow::BreakBtn_Action() {
    SaveprogressWnd::showNotice(this);
    timer2_->start();
}

void MainWindow::Timer2_Action() {
    timer2_->stop();
    if (SaveprogressWnd::isOpen())
        SaveprogressWnd::instance()->hide();
    repaint();
}

void MainWindow::ExtraWordsBtn_Action() {
    parts_.showDictExtraWordsWnd(this, *this);
}

// ---------------------------------------------------------------------------------------
// Closing, drops and documents

void MainWindow::closeEvent(QCloseEvent* e) {
    Globals& g = state_;
    if (g.AlreadyDoneSaveCheck) {
        e->accept();
        return;
    }
    if (!SaveCheck(state_, *this, *this)) {
        e->ignore(); // the program keeps running; a later quit asks again
        return;
    }
    g.AlreadyDoneSaveCheck = true;
    // A window whose title bar cannot be reached is not kept there for the next start.
    if (titleBarReachable(frameGeometry(), mainScreenArea()))
        SaveWin(QRect(x(), y(), width(), height()));
    e->accept();
    QApplication::quit();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    if (GridCanvas::acceptsDrag(e->mimeData()))
        e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
    const DroppedItem item = GridCanvas::droppedItem(e->mimeData());
    e->acceptProposedAction();
    // Handled once the drag has ended, so the questions it may ask do not hold the drag
    // source waiting.
    QTimer::singleShot(0, this, [this, item] {
        try {
            Event_DropObject(item);
        } catch (...) {
            gridView_.reportFailure(std::current_exception());
        }
        scheduleMenuRefresh();
    });
}

// ---------------------------------------------------------------------------------------
// The window interface

QString MainWindow::PictureToString(const QImage& pic) const { return qv::PictureToString(pic); }

// The title carries Qt's placeholder for the unsaved-changes mark; the window interface sees
// the title without it.
void MainWindow::setTitle(const QString& title) {
    setWindowTitle(title + QStringLiteral("[*]"));
    showUnsavedMark();
    // The kind chooser can stay open beside the window: a puzzle made new, opened or saved
    // under another name is the one it works on, so it names that one.
    if (MenuWnd* chooser = MenuWnd::instance())
        chooser->showCurrentFile();
}

QString MainWindow::title() const {
    QString t = windowTitle();
    t.remove(QStringLiteral("[*]"));
    return t;
}

void MainWindow::showUnsavedMark() {
    // Only a document's title has the place for the mark (the bare program name has none).
    if (windowTitle().contains(QLatin1String("[*]")))
        setWindowModified(state_.gsavecrossword);
}

QString MainWindow::sizeField() const { return sizeEF_->text(); }

void MainWindow::setSizeField(const QString& text) { sizeEF_->setText(text); }

QSize MainWindow::canvasSize() const { return puzzleGrid_ ? puzzleGrid_->size() : QSize(); }
qreal MainWindow::canvasPixelRatio() const { return puzzleGrid_ ? puzzleGrid_->devicePixelRatioF() : 1.0; }

int MainWindow::windowWidth() const { return content_->width(); }

void MainWindow::repaintGridLater() {
    if (puzzleGrid_)
        puzzleGrid_->repaintLater();
}

void MainWindow::repaintGridNow() {
    if (puzzleGrid_)
        puzzleGrid_->repaintNow();
}

void MainWindow::clearCanvasTip() {
    if (puzzleGrid_)
        puzzleGrid_->setToolTip(QString());
}

void MainWindow::redrawGrid() {
    gridView_.prepareCanvas();
    repaintGridLater();
    // The shape editor stands beside the window: a puzzle made new or read brings its own mask,
    // which an open editor draws.
    if (ShapeWnd* shapeEditor = ShapeWnd::instance())
        shapeEditor->ShapeGrid()->update();
}

bool MainWindow::darkMode() const { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }

QColor MainWindow::highlightColour() const { return QGuiApplication::palette().color(QPalette::Highlight); }

QColor MainWindow::darkBevelColour() const { return QGuiApplication::palette().color(QPalette::Dark); }

int MainWindow::selectedTab() const { return tabPanel_->currentIndex(); }

void MainWindow::repaintListLater(int tab) { (tab == 0 ? placedList_ : unusedList_)->update(); }

QStringList MainWindow::placedRows() const {
    QStringList rows;
    for (int i = 0; i < placedList_->count(); ++i)
        rows << placedList_->item(i)->text();
    return rows;
}

void MainWindow::showPlacedList() { tabPanel_->setCurrentIndex(0); }

void MainWindow::repaintWindow() { repaint(); }

// Closing every window is the ordinary quit: this window's close handling asks about unsaved
// work before the program ends.
void MainWindow::quitProgram() { QApplication::closeAllWindows(); }

void MainWindow::clearPlacedSelection() {
    placedList_->setCurrentRow(-1);
    placedList_->clearSelection();
}

void MainWindow::repaintTabsLater() { tabPanel_->update(); }

void MainWindow::bringToFront() {
    show();
    // Showing lets the tab panel and the toolbar settle their layouts through posted
    // requests. Settling them now keeps the first frame from being drawn with the old
    // geometry and then drawn again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    raise();
    activateWindow();
}

void MainWindow::showSaveNotice() { SaveprogressWnd::showNotice(this); }

void MainWindow::showManualWnd() {
    parts_.showManualWnd(this, *this);
}

void MainWindow::showImportPreview(int separator) {
    parts_.showImportPreview(this, *this, *this, separator);
}

void MainWindow::setPictureInGrid(bool on) {
    pictureInGrid_ = on;
    scheduleMenuRefresh();
}

void MainWindow::setPuzzleToExport(bool on) {
    puzzleToExport_ = on;
    scheduleMenuRefresh();
}

void MainWindow::setWordsToExport(bool on) {
    wordsToExport_ = on;
    scheduleMenuRefresh();
}

void MainWindow::setoldwcnt(int count) { oldwcnt_ = count; }

QString MainWindow::choosePictureFile(const QString& startIn, const QString& title, const QString& prompt) {
    return choosePictureFileDialog(this, startIn, title, prompt);
}

bool MainWindow::exportPicture(const QImage& picture) { return exportPictureDialog(this, picture); }

SaveAnswer MainWindow::showSaveChanges(SaveMoment moment) { return SaveChanges::ask(this, moment); }

void MainWindow::closeSaveChanges() { SaveChanges::closePrompt(); }

bool MainWindow::SaveFW() {
    // A word waiting for its click is saved where it came from: unused, or not at all. A typed
    // word joins the unused list there, a step of its own, so the state marked saved is the one
    // the file holds and undoing a later step does not take the saved word out again.
    cancelManualPlacementAsStep(state_, *this);
    return parts_.SaveFW();
}

void MainWindow::newfw() {
    parts_.newfw();
    // A new document has no picture, no web page and no words to export.
    puzzleToExport_ = false;
    wordsToExport_ = false;
    pictureInGrid_ = false;
    scheduleMenuRefresh();
}
void MainWindow::OpenFW(const QString& file) {
    parts_.OpenFW(file);
    scheduleMenuRefresh();
}

void MainWindow::showShapeEditor() {
    parts_.showShapeWnd(this, *this, *this);
}

void MainWindow::Clearshape() {
    parts_.Clearshape(this, *this, *this);
}

void MainWindow::LaunchShape(const QString& file) {
    parts_.LaunchShape(this, *this, *this, file);
}

void MainWindow::ImportOpenFormat(const QString& file) { parts_.ImportOpenFormat(file); }

void MainWindow::Launchlist(const QString& file) {
    parts_.Launchlist(file);
    scheduleMenuRefresh();
}

} // namespace qv
