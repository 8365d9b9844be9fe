#include "dialogs/ui/GridEditingFixture.h"

#include "host/OpenDocument.h"
#include "dialogs/ShapeFile.h"
#include "documents/PuzzleFile.h"
#include "platform/AltLetters.h"
#include "support/ScriptedFileDialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace qv::test {
namespace {

class ShapeEditor : public GridEditingTest {
protected:
    void openEditor() {
        choose("OptionsAddShape");
        ASSERT_NE(editor(), nullptr);
        alerts.shown.clear();
    }

    // HORSE and HOUSE, laid out again inside a shape of the grid's first five rows.
    void applyFirstFiveRows() {
        type("HORSE", "Steed");
        type("HOUSE", "Home");
        openEditor();
        colourCells(shownGrid(), 5, 0);
        ASSERT_EQ(shapeCellCount(globals()), 125);
        editor()->ApplyButton()->click();
        settle();
        ASSERT_EQ(globals().applyshape, 1);
    }

    // Every letter of the grid stands in a shape cell.
    static bool lettersInsideShape() {
        const Globals& g = globals();
        for (int x = 1; x <= 25; ++x)
            for (int y = 1; y <= 20; ++y)
                if (!g.letter(x, y).isEmpty() && g.grid(x, y) != 2)
                    return false;
        return true;
    }

    // Cells the editor shows selected that the mask does not hold as shape cells, or the reverse.
    static QStringList shownApartFromMask() {
        const Globals& g = globals();
        QStringList apart;
        for (int row = 1; row <= 20; ++row)
            for (int column = 1; column <= 25; ++column)
                if (g.GridSelected(row, column) != (g.shapegrid(row, column) == 2))
                    apart << QStringLiteral("%1,%2").arg(row).arg(column);
        return apart;
    }

    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }

    // A shape file whose first `cells` cells, row by row, are the shape.
    QString shapeFile(const QString& name, int cells) {
        ShapeArray<int> m;
        m.setAll(1);
        for (int k = 0; k < cells; ++k)
            m(k / 25 + 1, k % 25 + 1) = 2;
        return writeFile(name, shapeFileBytes(m));
    }

    QTemporaryDir dir;
    ScriptedFileDialogs dialogs;
};

TEST_F(ShapeEditor, OpensFromTheMenuAndTheToolAfterTheirNotice) {
    choose("OptionsAddShape");
    ASSERT_EQ(alertTexts(), QStringList{"Adding A Shape / Create or load a shape for the current wordlist, all words may not fit."});
    ShapeWnd* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(e->isModal());
    EXPECT_EQ(e->windowTitle(), "Crossword Shape Creator");
    EXPECT_EQ(e->size(), QSize(580, 604));
    EXPECT_EQ(e->minimumSize(), e->maximumSize());
    // Laid out, the controls stand at the design's places on a screen that holds the design.
    const std::pair<QWidget*, QRect> places[] = {
        {e->ShapeGrid(), {39, 17, 502, 481}},    {e->IntroText(), {38, 516, 236, 70}},
        {e->ClearBtn(), {288, 522, 79, 22}},     {e->LoadBtn(), {375, 522, 79, 22}},
        {e->SaveBtn(), {462, 522, 79, 22}},      {e->ColourButton(), {288, 558, 79, 22}},
        {e->CancelBtn(), {375, 558, 79, 22}},    {e->ApplyButton(), {462, 558, 79, 22}}};
    for (const auto& [control, design] : places)
        EXPECT_EQ(QRect(control->mapTo(e, QPoint()), control->size()), design) << control->objectName().toStdString();
    EXPECT_EQ(altletters::plain(e->ColourButton()->text()), "Blue");
    e->close();
    settle();
    EXPECT_EQ(editor(), nullptr);

    // The tool gives the notice only while no shape is applied.
    alerts.shown.clear();
    w->Toolbar12_Action("shapetool");
    EXPECT_EQ(alerts.shown.size(), 1u);
    ASSERT_NE(editor(), nullptr);
    editor()->close();
    settle();
    alerts.shown.clear();
    globals().applyshape = 1;
    globals().shapegrid(2, 3) = 2;
    w->Toolbar12_Action("shapetool");
    EXPECT_TRUE(alerts.shown.empty());
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(globals().GridSelected(2, 3)); // the applied shape is shown
    // Both are enabled, with the menu item.
    w->Event_EnableMenuItems();
    EXPECT_TRUE(item("OptionsAddShape")->isEnabled());
}

TEST_F(ShapeEditor, OkWith100CellsRefusesAndStaysOpen) {
    Globals& g = globals();
    type("HORSE");
    type("HOUSE");
    const auto letters = g.letter;
    openEditor();
    colourCells(shownGrid(), 4, 0);
    ASSERT_EQ(shapeCellCount(g), 100);
    editor()->ApplyButton()->click();
    EXPECT_EQ(alertTexts(),
              QStringList{"Error Alert / Insufficient squares coloured in. It may not be possible to generate a Shape Puzzle!"});
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(g.applyshape, 0);
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y)
            EXPECT_EQ(g.letter(x, y), letters(x, y));
    // Cancel leaves the crossword as it was and keeps nothing drawn.
    editor()->CancelBtn()->click();
    settle();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(shapeCellCount(g), 0);
    EXPECT_EQ(g.applyshape, 0);
    EXPECT_EQ(g.totalwords, 2);
}

TEST_F(ShapeEditor, OkWith101CellsAppliesTheShapeAndPlacesTheWordsInside) {
    Globals& g = globals();
    type("HORSE", "Steed");
    type("HOUSE", "Home");
    type("SHORE", "Coast");
    openEditor();
    colourCells(shownGrid(), 4, 1);
    ASSERT_EQ(shapeCellCount(g), 101);
    QTest::keyClick(editor(), Qt::Key_Return);
    settle();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(g.applyshape, 1);
    EXPECT_EQ(g.Puzzleshape, 1);
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_TRUE(g.srego);
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y)
            EXPECT_EQ(g.grid(x, y), g.shapegrid(y, x)) << x << "," << y;
    EXPECT_GT(g.totalwords, 0);
    EXPECT_TRUE(lettersInsideShape());
    EXPECT_EQ(placedRows(), placedWords());
    EXPECT_EQ(wordList().size(), 3);
}

TEST_F(ShapeEditor, OkWithNoCellRemovesTheShape) {
    Globals& g = globals();
    type("HORSE");
    g.applyshape = 1;
    g.Puzzleshape = 1;
    g.grid(4, 4) = 2;
    openEditor();
    editor()->ClearBtn()->click(); // takes the applied shape off the mask and the crossword
    EXPECT_EQ(g.applyshape, 0);
    EXPECT_EQ(g.grid(4, 4), 0);
    editor()->ApplyButton()->click();
    settle();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(g.applyshape, 0);
    EXPECT_EQ(g.Puzzleshape, 0);
    EXPECT_EQ(g.grid(4, 4), 0);
    EXPECT_EQ(g.totalwords, 1); // laid out again in the plain grid
    EXPECT_EQ(placedWords(), QStringList{"HORSE"});
}

// Clear takes an applied shape off the crossword while the editor is open; Cancel puts it back
// whole, so the words placed afterwards lie inside it: none is drawn in a blocked cell and
// every letter of them comes back from the saved file.
TEST_F(ShapeEditor, ClearThenCancelLeavesNoBlockedCellUnderLaterWords) {
    Globals& g = globals();
    ASSERT_NO_FATAL_FAILURE(applyFirstFiveRows());
    openEditor();
    editor()->ClearBtn()->click();
    EXPECT_EQ(g.applyshape, 0);
    editor()->CancelBtn()->click();
    settle();
    EXPECT_EQ(g.applyshape, 1);
    for (const char* word : {"ELEPHANT", "GIRAFFE", "KANGAROO", "PENGUIN", "DOLPHIN", "CHEETAH", "OSTRICH", "LEOPARD"})
        type(QString::fromLatin1(word));
    ASSERT_GT(g.totalwords, 2);

    const auto read = readPuzzleFile(writePuzzleFile(g));
    ASSERT_TRUE(read.ok());
    QStringList blocked; // letters in cells that a file reader drops as blocked
    for (int x = 1; x <= g.xzone; ++x)
        for (int y = 1; y <= g.yzone; ++y)
            if (!g.letter(x, y).isEmpty() && (g.grid(x, y) == 1 || read.content->grid(x, y) == 1))
                blocked << QStringLiteral("%1 at %2,%3").arg(g.letter(x, y)).arg(x).arg(y);
    EXPECT_EQ(blocked, QStringList());
}

// Undo and Redo put a mask back; the editor then shows that mask, so what it shows is what its
// OK applies and its Save writes.
TEST_F(ShapeEditor, AfterUndoAndRedoTheEditorShowsTheMaskPutBack) {
    Globals& g = globals();
    ASSERT_NO_FATAL_FAILURE(applyFirstFiveRows());

    const struct {
        const char* command;
        int applied;
        int cells;
    } steps[] = {{"EditUndo", 0, 0}, {"EditRedo", 1, 125}, {"EditUndo", 0, 0}};
    // An editor left open through the step shows it too: the first cell, coloured and not.
    openEditor();
    ASSERT_NE(shownGrid(), nullptr);
    const QPoint firstCell = cellCentre(1, 1);
    for (const auto& step : steps) {
        ASSERT_TRUE(w->runMenuCommand(QString::fromLatin1(step.command))) << step.command;
        settle();
        ASSERT_NE(editor(), nullptr);
        const GridLock* open = editor()->ShapeGrid();
        EXPECT_EQ(open->GridImage().pixelColor(firstCell), step.cells ? open->ColorOn : open->ColorOff) << step.command;
    }
    editor()->CancelBtn()->click();
    settle();
    ASSERT_TRUE(w->runMenuCommand(QStringLiteral("EditRedo"))); // back to the applied shape
    for (const auto& step : steps) {
        ASSERT_TRUE(w->runMenuCommand(QString::fromLatin1(step.command))) << step.command;
        EXPECT_EQ(g.applyshape, step.applied) << step.command;
        EXPECT_EQ(shapeCellCount(g), step.cells) << step.command;
        openEditor();
        EXPECT_EQ(shownApartFromMask(), QStringList()) << step.command;
        editor()->CancelBtn()->click();
        settle();
    }

    // OK does what the editor shows: no shape cell, so no shape.
    openEditor();
    editor()->ApplyButton()->click();
    settle();
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(g.applyshape, 0);
}

// The editor stands beside the main window: a puzzle made new or opened while it is open
// brings its mask with it, and the editor then shows that mask, not the one drawn before.
TEST_F(ShapeEditor, APuzzleMadeNewOrOpenedWhileTheEditorIsOpenShowsItsMask) {
    for (const char* entry : {"newfw", "OpenFW"})
        fakes.standsFor.remove(entry);
    Globals& g = globals();
    // A puzzle whose shape is the first five rows, kept in a file.
    ASSERT_NO_FATAL_FAILURE(applyFirstFiveRows());
    const QString file = writeFile("rows.qvxtext", writePuzzleFile(g));
    g.gsavecrossword = false;

    const QPoint topRow = cellCentre(1, 3);  // in the file's shape
    const QPoint lowRow = cellCentre(10, 3); // drawn in the editor only
    const struct {
        const char* how;
        std::function<void()> replace;
        bool topShown;
    } cases[] = {
        {"New", [&] { choose("FileNew"); }, false},
        {"Open", [&] { w->OpenFW(file); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        w->newfw();
        g.gsavecrossword = false;
        openEditor();
        const GridLock* open = shownGrid();
        ASSERT_NE(open, nullptr);
        press(editor()->ShapeGrid(), lowRow);
        settle();
        ASSERT_EQ(open->GridImage().pixelColor(lowRow), open->ColorOn);
        c.replace();
        settle();
        ASSERT_EQ(static_cast<QWidget*>(editor()), open->window()); // the same editor, left open
        EXPECT_EQ(shownApartFromMask(), QStringList());
        EXPECT_EQ(open->GridImage().pixelColor(lowRow), open->ColorOff);
        EXPECT_EQ(open->GridImage().pixelColor(topRow), c.topShown ? open->ColorOn : open->ColorOff);
        // OK does what the editor shows.
        editor()->ApplyButton()->click();
        settle();
        EXPECT_EQ(g.applyshape, c.topShown ? 1 : 0);
        EXPECT_EQ(shapeCellCount(g), c.topShown ? 125 : 0);
    }
}

TEST_F(ShapeEditor, OkOnA15By10CrosswordWithAPicture) {
    Globals& g = globals();
    g.xzone = 15;
    g.yzone = 10;
    g.worksheet = PuzzleKind::FindAWord;
    type("HORSE");
    type("HOUSE");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    g.Clipart = picture;
    g.newbmp = 1;
    g.showgrid = false;
    w->setPictureInGrid(true);
    openEditor();
    colourCells(shownGrid(), 6, 0);
    editor()->ApplyButton()->click();
    settle();
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.yzone, 20);
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_TRUE(g.Clipart.isNull());
    EXPECT_EQ(g.newbmp, 0);
    EXPECT_TRUE(g.showgrid);
    EXPECT_FALSE(w->pictureInGrid());
    w->Event_EnableMenuItems();
    EXPECT_FALSE(item("OptionsRemoveGraphic")->isEnabled());
    EXPECT_EQ(w->SizeEF()->text(), "25 x 20");
    EXPECT_TRUE(lettersInsideShape());
    EXPECT_EQ(placedWords().size(), 2);
}

TEST_F(ShapeEditor, ColourSwitchesOnlyItsCaption) {
    openEditor();
    ShapeWnd* e = editor();
    QStringList captions{e->ColourButton()->text()};
    e->ColourButton()->click();
    captions << e->ColourButton()->text();
    e->ColourButton()->click();
    captions << e->ColourButton()->text();
    // Each caption keeps an Alt letter while the window shows.
    for (const QString& caption : captions)
        EXPECT_FALSE(altletters::letterOf(caption).isNull()) << qPrintable(caption);
    for (QString& caption : captions)
        caption = altletters::plain(caption);
    EXPECT_EQ(captions, QStringList({"Blue", "Green", "Blue"}));
    e->ColourButton()->click();
    e->close();
    settle();
    choose("OptionsAddShape");
    EXPECT_EQ(altletters::plain(editor()->ColourButton()->text()), "Blue");
}

TEST_F(ShapeEditor, SaveWritesTheMaskIntoTheShapesFolder) {
    Globals& g = globals();
    openEditor();
    GridLock* grid = shownGrid();
    press(grid, cellCentre(1, 1));
    press(grid, cellCentre(20, 25));
    const QString path = dir.filePath("corners.sqvtext");
    dialogs.choose(path);
    editor()->SaveBtn()->click();
    ASSERT_EQ(dialogs.saved.size(), 1u);
    const FileDialogRequest& r = dialogs.saved.front();
    EXPECT_EQ(r.title, "Shape Save");
    EXPECT_EQ(r.prompt, "Save Your Crossword Shape");
    EXPECT_EQ(r.suggestedName, "Untitled.sqvtext");
    EXPECT_TRUE(r.start.endsWith("/Shapes"));
    EXPECT_TRUE(QFileInfo(r.start).isDir());
    EXPECT_TRUE(r.filter.matches("a.SQV"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.size(), 1006);
    EXPECT_EQ(bytes, shapeFileBytes(g.shapegrid));
    EXPECT_FALSE(g.gsavecrossword);

    // A file that cannot be written: the alert, and nothing left behind.
    dialogs.choose(dir.filePath("missing/folder/x.sqvtext"));
    editor()->SaveBtn()->click();
    EXPECT_EQ(alertTexts().value(0).section(" / ", 0, 0), "File Saving Error");
    EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
}

TEST_F(ShapeEditor, OpenReadsAShapeAndAFileThatCannotBeReadChangesNothing) {
    Globals& g = globals();
    openEditor();
    press(shownGrid(), cellCentre(7, 7));
    // Cancelled: nothing changes.
    editor()->LoadBtn()->click();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened.front().title, "Open Shape File");
    EXPECT_TRUE(g.GridSelected(7, 7));
    // Unreadable: the alert, and the mask as it was.
    dialogs.choose(dir.filePath("nothing-here.sqvtext"));
    editor()->LoadBtn()->click();
    EXPECT_EQ(alertTexts().value(0).section(" / ", 0, 0), "File Loading Error");
    EXPECT_TRUE(g.GridSelected(7, 7));
    EXPECT_EQ(g.Puzzleshape, 0);
    // Read: the mask is the file's, with a trailing empty line making no difference.
    ShapeArray<int> m;
    m.setAll(1);
    m(2, 2) = 2;
    dialogs.choose(writeFile("one.sqv", shapeFileBytes(m) + "\n"));
    editor()->LoadBtn()->click();
    EXPECT_FALSE(g.GridSelected(7, 7));
    EXPECT_TRUE(g.GridSelected(2, 2));
    EXPECT_EQ(g.shapegrid(2, 2), 2);
    EXPECT_EQ(g.shapegrid(7, 7), 1);
    EXPECT_EQ(g.Puzzleshape, 1);
    EXPECT_EQ(g.applyshape, 0);
}

TEST_F(ShapeEditor, ShapeFilesHandedOverOrDroppedOpenTheEditor) {
    Globals& g = globals();
    const QString upper = shapeFile("Heart.SQV", 120);
    Event_OpenDocument(globals(), *w, *w, upper);
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(shapeCellCount(g), 120);
    EXPECT_TRUE(g.GridSelected(5, 20));
    EXPECT_TRUE(alerts.shown.empty()); // not "Not Available"
    editor()->close();
    settle();

    // Dropped on the main window's grid.
    dropFiles(w->PuzzleGrid(), {shapeFile("small.sqvtext", 3)});
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(shapeCellCount(g), 3);

    // Dropped on the editor: a new puzzle with a history of its own, then the shape; ".qvs" is
    // not taken.
    g.Puzzletitle = QStringLiteral("Garden");
    w->recordEdit("kStepTitle", EditStep::Change);
    ASSERT_TRUE(w->edits().history().canUndo());
    g.gsavecrossword = false; // saved: nothing to ask about
    fakes.calls.clear();
    dropFiles(editor()->ShapeGrid(), {shapeFile("other.qvs", 50)});
    EXPECT_EQ(shapeCellCount(g), 3);
    EXPECT_TRUE(fakes.calls.isEmpty());
    dropFiles(editor(), {shapeFile("big.SqvText", 200)});
    EXPECT_EQ(shapeCellCount(g), 200);
    EXPECT_EQ(fakes.calls, QStringList{"newfw"});
    EXPECT_FALSE(w->edits().history().canUndo()) << "no Undo back to the puzzle replaced";
}

// A shape file dropped on the editor starts a new puzzle: unsaved work is asked about first,
// as File > New asks, and Cancel leaves the puzzle and the mask as they were.
TEST_F(ShapeEditor, AShapeDroppedOnTheEditorAsksAboutUnsavedWorkFirst) {
    const struct {
        const char* answer;
        bool saveWrites;
        bool saved;
        bool newPuzzle;
    } cases[] = {{"Cancel", true, false, false},
                 {"DontSave", true, false, true},
                 {"Save", true, true, true},
                 {"Save", false, true, false}};
    const QString file = shapeFile("star.sqvtext", 150);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.saveWrites ? "" : " (dialog cancelled)"));
        Globals& g = globals();
        type("CAT");
        type("TREE");
        ASSERT_GT(g.totalwords, 0);
        g.gsavecrossword = true;
        openEditor();
        colourCells(shownGrid(), 0, 4);
        ASSERT_EQ(shapeCellCount(g), 4);
        fakes.calls.clear();
        fakes.saveWrites = c.saveWrites;
        answerPrompt(c.answer);
        dropFiles(editor()->ShapeGrid(), {file});
        EXPECT_EQ(fakes.calls.contains("SaveFW"), c.saved);
        EXPECT_EQ(fakes.calls.contains("newfw"), c.newPuzzle);
        EXPECT_EQ(shapeCellCount(g), c.newPuzzle ? 150 : 4);
        EXPECT_FALSE(SaveChanges::exists() && SaveChanges::instance()->isVisible());
        editor()->close();
        settle();
        emptyShapeMask(g);
    }
    // With nothing unsaved the drop asks nothing.
    globals().gsavecrossword = false;
    openEditor();
    fakes.calls.clear();
    dropFiles(editor()->ShapeGrid(), {file});
    EXPECT_EQ(fakes.calls, QStringList{"newfw"});
    EXPECT_EQ(shapeCellCount(globals()), 150);
}

TEST_F(ShapeEditor, LooksRight) {
    openEditor();
    GridLock* grid = shownGrid();
    colourCells(grid, 2, 7);
    drag(grid, cellCentre(10, 3), {cellCentre(11, 3), cellCentre(12, 3), cellCentre(13, 3)});
    editor()->ColourButton()->click();
    const QImage shot = editor()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(580, 604));
    shot.save("/tmp/quorvane-shapewnd.png");
    // The hint's four lines and the buttons' captions fit their controls.
    QLabel* hint = editor()->IntroText();
    EXPECT_LE(hint->heightForWidth(hint->width()), hint->height());
    for (QPushButton* b : {editor()->ClearBtn(), editor()->LoadBtn(), editor()->SaveBtn(), editor()->ColourButton(),
                           editor()->CancelBtn(), editor()->ApplyButton()})
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << b->text().toStdString();
}

// The three commands and their tools are enabled with the window.
TEST_F(GridEditingTest, TheCommandsAndTheirToolsAreEnabled) {
    w->Event_EnableMenuItems();
    for (const char* name : {"EditSize", "EditManualMode", "OptionsAddShape"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    for (const char* tool : {"sizetool", "manualtool", "shapetool"})
        EXPECT_TRUE(w->toolbar()->item(QLatin1String(tool))->isEnabled()) << tool;
}

} // namespace
} // namespace qv::test
