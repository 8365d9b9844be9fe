#pragma once

// Folder mainwindow/: The main window: its controls, menus and toolbar, implementing the
// window interface and the puzzle observer. Folders are layered; it may use platform, text,
// model, report, controls, host, gridview, render, documents, dictionary, wordlists,
// printoptions, preferences, dialogs, webexport (tests/Layering_test.cpp keeps the order).

#include "gridview/GridView.h"
#include "host/CommandTable.h"
#include "host/DocumentEdits.h"
#include "host/Window.h"
#include "model/PuzzleKind.h"
#include "model/Tables.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace qv {

class BestLayoutRun;
class DocumentCommands;
class DrawingSurface;
class GridCanvas;
class Menu;
class Parts;
class ProgramParts;
class Workspace;
class MainToolbar;
class RoundRectangle;
class FrameCanvas;
class ContentArea;

// The main window: the hub every command, list and view of the program hangs on. It owns
// the controls of the word lists and the grid view, the menu bar and the toolbar, runs the
// commands chosen from them, enables the menu items from the document's state, and reports
// the engine's list, caption, focus and grid changes on screen. It hands itself to the parts
// it opens as the window, and as the document routines and the manual placement window
// where their work needs them.
class MainWindow : public QMainWindow, public Window, public DocumentRoutines, public ManualPlacementWindow {
    Q_OBJECT
public:
    // The single instance, created as the program's default window on first use, calling
    // the program's parts, or the given ones when it is created by this call.
    static MainWindow* instance();
    static MainWindow* instance(ProgramParts& parts);
    // The instance if one exists, else nullptr.
    static MainWindow* existingInstance();
    ~MainWindow() override;

    // The design size of the content area and the grid view's reference size.
    static constexpr int kDesignWidth = 800;
    static constexpr int kDesignHeight = 611;

    // ---- Window events --------------------------------------------------------------
    // Turns the freshly built window into a working one (runs once, from the constructor).
    void Event_Open();
    // Places the window from the position file, or by default on the main screen.
    void initwindow() override;
    // Size-change handling; Qt reports only the finished size, which goes to Event_Resized.
    void Event_Resizing();
    void Event_Resized();
    // The light or dark background of the content area and the rounded panel.
    void Event_Paint(QPainter& p);
    // Enables every menu item from the document's state; runs each time a menu shows,
    // before a shortcut is handled, and soon after every change of state.
    void Event_EnableMenuItems();
    // Asks for Event_EnableMenuItems once control returns to the event loop.
    void scheduleMenuRefresh() override;

    // The start defaults, and the preferences step that follows them.
    void Init();
    void LoadPrefs();
    void SetMenus() {}

    // ---- Commands -------------------------------------------------------------------
    // Runs the command of that name as choosing its menu item does: the focused text field's
    // own handler first, then the command's handler. False when nothing handled it.
    bool runMenuCommand(const QString& name);
    // Whether the window has a handler under that name, and whether it can run now (the
    // part of the program it needs is there).
    bool hasHandler(const QString& name) const;
    bool commandReady(const QString& name) const;

    // Runs the command of the toolbar item of that name (letter case ignored) as pressing
    // the item does.
    void Toolbar12_Action(const QString& name);

    // File
    bool FileQuit();
    bool FileImportWordClue();
    bool FileExportHTML();
    bool ImportWordClueListTabSeparated();
    bool ImportWordClueListColonSeparated();
    // Edit
    // Undo and Redo step through the puzzle's edit history and show the state they reach.
    bool EditUndo();
    bool EditRedo();
    bool EditSelectAll();
    bool EditCopytoClipboard();
    bool EditSize();
    bool RegeneratePuzzleRandomOrder();
    bool RegeneratePuzzleAlphabeticalOrder();
    bool AlphabeticalOrderAZ();
    bool AlphabeticalOrderZA();
    bool WordLengthOrderBS();
    bool WordLengthOrderSB();
    bool EditRemoveWord();
    bool EditRelocateWord();
    bool EditManualMode();
    bool Preferences();
    // Options
    bool OptionsAutoCreate();
    bool OptionsCreateWordlist();
    bool OptionsEditWordlist();
    bool OptionsClearUnusedlist();
    bool OptionsAddGraphics();
    bool OptionsRemoveGraphic();
    bool OptionsAddShape();
    bool OptionsRemoveShape();
    // Puzzles
    bool PuzzleKind(qv::PuzzleKind kind);
    bool PuzzlesStandardCrossword();
    bool Puzzleswordscramble();
    // Best Layout with its default bounds, or the longer search; the layout is taken when
    // the search ends, a moment later.
    bool PuzzlesBestLayout(bool longer);
    // Help
    bool HelpManual(const QString& file);
    bool HelpSamples();
    bool HelpWebSupport();
    bool HelpVersionCheck() { return false; }
    bool AppleAbout();

    // The empty picture copy of the handler that has no menu item.
    void PrintClipboard() {}

    // The help files: the manual for a language code (the toolbar's choice) and the path a
    // help file has in the resource folder.
    static QString manualForLanguageCode(const QString& code);
    // The manual the help opens: the interface language's, else English; empty when neither
    // is installed.
    static QString manualPath();
    static QString helpFilePath(const QString& fileName);
    // Opens a help file with the system's viewer. A missing file shows the given alert; a
    // file no program could open says so.
    static void openHelpFile(const QString& path, const QString& missingTitle, const QString& missingText);

    // ---- Control events -------------------------------------------------------------
    void ListTabs_Open();
    void ListTabs_Change();
    bool EFHelp_MouseDown();
    void BreakBtn_Action();
    void Timer2_Action();
    void ExtraWordsBtn_Action();

    // ---- Controls, named as in the layout -------------------------------------------
    Menu* menu() const { return menu_; }
    QAction* menuItem(const QString& name) const;
    MainToolbar* toolbar() const { return toolbar_; }
    QWidget* contentArea() const;
    QWidget* RoundRectangle1() const;
    QTabWidget* ListTabs() const { return tabPanel_; }
    QListWidget* PlacedList() const { return placedList_; }
    QListWidget* UnusedList() const { return unusedList_; }
    QWidget* GridFrame() const;
    GridCanvas* PuzzleGrid() const { return puzzleGrid_; }
    QLabel* EntryLabel() const { return entryLabel_; }
    QLineEdit* EFHelp() const { return efHelp_; }
    QLabel* ClueLabel() const { return clueLabel_; }
    QLineEdit* CurrentClueEF() const { return currentClue_; }
    QPushButton* BreakBtn() const { return breakBtn_; }
    QLineEdit* SizeEF() const { return sizeEF_; }
    QLabel* SizeLabel() const { return sizeLabel_; }
    QTextEdit* RawTA() const { return rawTA_; }
    QTimer* Timer2() const { return timer2_; }
    QPushButton* ExtraWordsBtn() const { return extraWordsBtn_; }
    BestLayoutRun* BestLayoutStrip() const { return bestLayoutRun_; }

    // The two list tabs' captions from the current counts.
    void setTabCaptions();
    // Refills the placed-word list from the rows of another list (the placed count becomes
    // its row count), then shows the window. With no list it only shows the window.
    void Display(const QListWidget* list = nullptr);

    // ---- The grid view ----------------------------------------------------------------
    GridView& gridView() { return gridView_; }
    void rebuildGridPicture() { gridView_.rebuildGridPicture(); }
    void rebuildEmptyGridPicture() { gridView_.rebuildEmptyGridPicture(); }
    void drawScaledGrid(DrawingSurface& g) { gridView_.drawScaledGrid(g); }
    void resetgrid() override { gridView_.resetgrid(); }
    void Loadgraphic() { gridView_.Loadgraphic(); }
    void removegraphic() { gridView_.removegraphic(); }
    void ExportAsPicture() { gridView_.ExportAsPicture(); }
    QString PictureToString(const QImage& pic) const;
    // A drop on the window outside its controls.
    void Event_DropObject(const DroppedItem& item) { gridView_.DropObject({*this, *this, *this}, item, DropSite::Window); }

    // The puzzle's edit history.
    DocumentEdits& edits() { return edits_; }

    // The puzzle documents' side of the window: the document routines and what they show.
    DocumentCommands* documents() const { return documents_; }

    // The window's commands, one row each: every menu item and toolbar item with its handler.
    CommandTable& commands() { return commandTable_; }

    // ---- Window ---------------------------------------------------------------------
    QString title() const override;
    void setTitle(const QString& title) override;
    QString sizeField() const override;
    void setSizeField(const QString& text) override;
    void setPictureInGrid(bool on) override;
    void setPuzzleToExport(bool on) override;
    void setWordsToExport(bool on) override;
    void setoldwcnt(int count) override;
    QSize canvasSize() const override;
    qreal canvasPixelRatio() const override;
    int windowWidth() const override;
    void clearCanvasTip() override;
    void redrawGrid() override;
    void SetGraphicLocation() override { gridView_.SetGraphicLocation(); }
    bool darkMode() const override;
    QColor highlightColour() const override;
    QColor darkBevelColour() const override;
    int selectedTab() const override;
    void repaintListLater(int tab) override;
    QStringList placedRows() const override;
    void showPlacedList() override;
    void clearPlacedSelection() override;
    void repaintTabsLater() override;
    void repaintWindow() override;
    void bringToFront() override;
    void activate() override { activateWindow(); }
    void quitProgram() override;
    void showSaveNotice() override;
    QString choosePictureFile(const QString& startIn, const QString& title, const QString& prompt) override;
    bool exportPicture(const QImage& picture) override;
    SaveAnswer showSaveChanges(SaveMoment moment) override;
    void closeSaveChanges() override;
    bool savecancel() const override { return savecancel_; }
    void setSavecancel(bool on) override { savecancel_ = on; }
    void startEditHistory(bool saved = true) override;
    void markDocumentSaved() override;
    const DocumentState* recordedPuzzle() const override { return edits_.history().current(); }

    // ---- DocumentRoutines and ManualPlacementWindow ----------------------------------
    bool SaveFW() override;
    void newfw() override;
    void OpenFW(const QString& file) override;
    void Launchlist(const QString& file) override;
    void ImportOpenFormat(const QString& file) override;
    void showShapeEditor() override;
    void Clearshape() override;
    void LaunchShape(const QString& file) override;
    void showManualWnd() override;
    // The import preview, which takes the lines a word/clue reader left and reads them by the
    // separator the reader found.
    void showImportPreview(int separator);

    // The menu-enabling flags.
    bool pictureInGrid() const { return pictureInGrid_; }
    bool puzzleToExport() const { return puzzleToExport_; }
    bool wordsToExport() const { return wordsToExport_; }
    int oldwcnt() const override { return oldwcnt_; }

    // The print preview hook does nothing.
    void PrintPreviewPuzzle() {}

    // ---- PuzzleObserver -------------------------------------------------------------
    void setTabCaption(int tab, const QString& caption) override;
    void redrawTabs() override;
    void clearPlacedRows() override;
    void appendPlacedRow(const QString& text) override;
    void removePlacedRow(int row) override;
    void selectLastPlacedRow() override;
    void focusPlacedList() override;
    void clearUnusedRows() override;
    void appendUnusedRow(const QString& text) override;
    void insertUnusedRowAtSelection(const QString& text) override;
    int unusedRowCount() const override;
    void sortUnusedRows() override;
    void deselectUnusedRows() override;
    void clearWordEntry() override;
    void focusWordEntry() override;
    void showCurrentClue(const QString& clue) override;
    void highlightWord() override;
    void repaintGridNow() override;
    void repaintGridLater() override;
    void showWaitCursor() override;
    void showStandardCursor() override;
    void makeCursorVisible() override;
    void enableExportCommands() override;
    void recordEdit(const char* caption, EditStep step) override;

    // ---- Window properties ----------------------------------------------------------
    int myID = 0;
    bool bIHaveBeenInited = false;
    // The reference size of the grid view's scale: 800 by 540 when the window opens, then the
    // content's size when a resize begins.
    int oldx = 0;
    int oldy = 0;
    int Phototoggle = 0;
    Array1<QString, 2> directionstring;
    Array1<int, 26> ulet;
    Array1<int, 26> tempc;
    Array1<int, 26> level2;

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    MainWindow(ProgramParts& parts, Globals& state);
    // Escape in the main window: a word waiting for its click goes back to the unused list.
    void endWaitingPlacement();
    // Undo (back) or Redo (forward) and the windows redrawn from the state reached.
    void stepThroughHistory(bool forward);
    void showDocumentState();
    // The title's unsaved-changes mark from the document's state.
    void showUnsavedMark();
    void Layout();
    void handleSizeChange();
    // The content's smallest size: its design size where the screen holds it.
    void fitMinimumToScreen();
    // The grid view's scale: the content's size against the reference size (1 by 1 without
    // a reference width).
    void rescaleGrid();
    // The top row's text sizes from the entry field's height, as the controls were scaled.
    void setTopRowTextSizes();
    void CreateControls();
    void _CreateControls0();
    // The window's command table: every menu item and toolbar item with its handler.
    std::vector<CommandRow> commandRows();
    void attachDocuments();
    // Connects every menu item and tool to its command's handler.
    void connectCommands();
    // Runs a command as its menu item does, and as its tool does.
    bool runCommand(const CommandRow& row);
    void runTool(const CommandRow& row);
    // The focused text field's own handling of a command; true when fully handled.
    bool focusedFieldTakes(const QString& name);
    // The commands only the toolbar offers.
    bool autoTool();
    bool createTool();
    bool editTool();
    bool sizeTool();
    bool regenerateTool();
    bool noGraphicTool();
    bool photosTool();
    bool relocateTool();
    bool extraWordsTool();
    bool shapeTool();
    bool puzzlesTool();
    static bool helpTool();


    // Steps shared by menu items and tools.
    void importWordClue();
    void regenerate(const char* checked, int placement, const std::function<void()>& order);
    void setOrderCheck(const char* checked);
    void removeLastWord();
    bool relocateLastWord();          // false when refused
    void manualMode();
    void selectLastRow();
    void showRelocationAlert();
    void setFieldTextSizes();
    bool isProgramShortcut(const QKeyEvent* e) const;

    Menu* menu_ = nullptr;
    MainToolbar* toolbar_ = nullptr;
    ContentArea* content_ = nullptr;
    RoundRectangle* roundRectangle_ = nullptr;
    QTabWidget* tabPanel_ = nullptr;
    QListWidget* placedList_ = nullptr;
    QListWidget* unusedList_ = nullptr;
    FrameCanvas* gridFrame_ = nullptr;
    GridCanvas* puzzleGrid_ = nullptr;
    QLabel* entryLabel_ = nullptr;
    QLineEdit* efHelp_ = nullptr;
    QLabel* clueLabel_ = nullptr;
    QLineEdit* currentClue_ = nullptr;
    QPushButton* breakBtn_ = nullptr;
    QLineEdit* sizeEF_ = nullptr;
    QLabel* sizeLabel_ = nullptr;
    QTextEdit* rawTA_ = nullptr;
    QTimer* timer2_ = nullptr;
    QPushButton* extraWordsBtn_ = nullptr;
    BestLayoutRun* bestLayoutRun_ = nullptr;

    // The puzzle and the print, file and dialog state around it, owned where the program is
    // put together. Declared before the parts made from it.
    Globals& state_;
    GridView gridView_{*this, state_};
    DocumentCommands* documents_ = nullptr;
    DocumentEdits edits_;
    Parts& parts_;
    // The session's files and folders, which the window shares with its parts.
    Workspace& files_;
    CommandTable commandTable_;
    // Each command's menu item and tool, as built from its row; enabled together.
    struct CommandItems {
        const CommandRow* row;
        QAction* item; // nullptr without one; top-level menu titles are left out
        QAction* tool; // nullptr without a push button
    };
    std::vector<CommandItems> commandItems_;
    bool savecancel_ = false;        // the puzzle writer's save dialog was cancelled
    bool pictureInGrid_ = false;     // a background picture is in the grid
    bool puzzleToExport_ = false;    // a puzzle exists for the web page export
    bool wordsToExport_ = false;     // words exist for the word/clue exports
    int oldwcnt_ = 0;                // the word count kept when a word/clue import starts
    bool menuRefreshPending_ = false;
    bool waitCursorShown_ = false;
};

} // namespace qv
