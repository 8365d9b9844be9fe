/*
 * Runs whole puzzle reports on recording surfaces and checks what was drawn: margins, clue
 * columns, title block, frame, footer, the order of the body's blocks and the answer sheet. A test
 * fills the shared globals, builds a ReportHarness from a table of kind descriptors, runs it, and
 * then reads the page, the recorded operations or a log of calls. StubCrossword and recordingKinds
 * put simple bodies into the table, and leaveCrop hands the grid's blank rows to the report
 * through the page. Globals and table have to be ready before the run, and the stub must live
 * until it ends.
 */
#include "kinds/PuzzleReport.h"

#include "model/Globals.h"
#include "report/ClueFlow.h"
#include "support/ReportHarness.h"
#include "text/Catalogue.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// The blank rows above and below the used part of the stub's grid.
struct BlankRows {
    int above = 0;
    int below = 0;
};
// Kept at file level because the sheet bodies that use it through leaveCrop capture nothing.
BlankRows stubBlankRows;

class CrosswordReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        // The blank rows lie outside the globals, so resetGlobals does not clear what
        // standardCrossword set in an earlier test.
        stubBlankRows = {};
        Catalogue::setInterfaceLanguage(QString());
    }
    void TearDown() override { resetGlobals(); }
};

// A puzzle report whose title block starts from a given surface style.
class TitleOnly : public PuzzleReport {
public:
    using PuzzleReport::PuzzleReport;
    bool startBold = false;
    bool startUnderline = false;

protected:
    void DrawTitle() override {
        // Set right before the base class draws, so nothing earlier in the run can change the
        // style the title block starts from.
        myPage->g().textStyle.bold = startBold;
        myPage->g().textStyle.underline = startUnderline;
        PuzzleReport::DrawTitle();
    }
};

TEST_F(CrosswordReportTest, MarginsFooterAndHeaderOfThePuzzleSheet) {
    Globals& g = globals();
    g.worksheet = PuzzleKind::StandardCrossword;
    g.printfooter = true;
    g.footer = QStringLiteral("Class 3B");
    // With no bodies in the table the run still lays out the page and draws title, frame and
    // footer, which is all this test reads.
    ReportHarness<> h(kindsWithoutBodies());
    h.run();
    Page& p = h.page();
    EXPECT_DOUBLE_EQ(p.TopMargin, 0.4);
    EXPECT_DOUBLE_EQ(p.BottomMargin, 0.5);
    EXPECT_DOUBLE_EQ(p.LeftMargin, 0.3);
    EXPECT_DOUBLE_EQ(p.RightMargin, 0.3);
    EXPECT_DOUBLE_EQ(p.Header.Height, 0);
    EXPECT_DOUBLE_EQ(p.Footer.Height, 0.5);
    EXPECT_EQ(p.Footer.TextCenter, "Class 3B");
    EXPECT_EQ(p.Footer.FontSize, 9);
    EXPECT_TRUE(p.Footer.FontName.isEmpty());

    // No footer band with the switch off, or when the run starts on an answer sheet.
    for (auto [footer, solution] : {std::pair{false, 0}, std::pair{true, 1}}) {
        resetGlobals();
        globals().printfooter = footer;
        globals().solution = solution;
        ReportHarness<> k(kindsWithoutBodies());
        k.run();
        EXPECT_DOUBLE_EQ(k.page().Footer.Height, 0);
        // Without a band the body reaches down to one unit above the bottom of the print area.
        EXPECT_EQ(k.page().BodyBottom(), k.page().PrintAreaBottom() - 1);
    }
}

TEST_F(CrosswordReportTest, ClueColumnsByColumnCount) {
    struct Case {
        int columns;
        std::vector<int> widths, pads, alignments;
        QStringList names;
    };
    // One column uses the across title alone; two and three give the same four columns, a narrow
    // one before each wide one. Counts of 0 and 4 define none.
    const Case cases[] = {
        {1, {36, 468}, {0, 7}, {2, 0}, {"", "ACROSS"}},
        {2, {36, 237, 32, 237}, {0, 7, 0, 7}, {2, 0, 2, 0}, {"", "ACROSS", "", "DOWN"}},
        {3, {36, 237, 32, 237}, {0, 7, 0, 7}, {2, 0, 2, 0}, {"", "ACROSS", "", "DOWN"}},
        {0, {}, {}, {}, {}},
        {4, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        resetGlobals();
        Globals& g = globals();
        g.cluecolumns = c.columns;
        g.acrosstitle = QStringLiteral("ACROSS");
        g.downtitle = QStringLiteral("DOWN");
        ReportHarness<> h(kindsWithoutBodies());
        h.run();
        const Page& p = h.page();
        // Element 0 is not one of the defined columns, so the vector is one longer than the list
        // and reading starts at 1. The assertion also keeps the loop below within bounds.
        ASSERT_EQ(p.Column.size(), c.widths.size() + 1) << c.columns;
        for (size_t i = 0; i < c.widths.size(); ++i) {
            EXPECT_EQ(p.Column[i + 1].Width, c.widths[i]);
            EXPECT_EQ(p.Column[i + 1].Pad, c.pads[i]);
            EXPECT_EQ(p.Column[i + 1].Alignment, c.alignments[i]);
            EXPECT_EQ(p.Column[i + 1].Name, c.names[i]);
        }
        EXPECT_EQ(p.CurrentLineAcross, 0);
        EXPECT_EQ(p.CurrentLineDown, 0);
    }
}

TEST_F(CrosswordReportTest, TitleBlockStylesColoursAndSpacing) {
    struct Case {
        int headingType;
        bool startBold, startUnderline;
        bool bold, underline;
    };
    // Type 0 turns both styles on, 1 gives bold alone and 2 underline alone. Type 3 starts with
    // both on, to show that it clears them. Types 5 and -1 change neither: 5 starts bold and stays
    // bold, -1 starts underlined and stays underlined.
    const Case cases[] = {
        {0, false, false, true, true},  {1, false, false, true, false}, {2, false, false, false, true},
        {3, true, true, false, false},  {5, true, false, true, false},  {-1, false, true, false, true},
    };
    for (const Case& c : cases) {
        resetGlobals();
        Globals& g = globals();
        g.Puzzletitle = QStringLiteral("My Title");
        g.titlefont = QStringLiteral("Times");
        g.titlesize = 20;
        g.headingtype = c.headingType;
        g.instructions = QStringLiteral("Do it");
        g.printpuzzcolour = true;
        g.HeaderColour = QColor(1, 1, 200);
        g.InstructionColour = QColor(1, 200, 1);
        ReportHarness<TitleOnly> h(kindsWithoutBodies());
        // The harness has already made the report, but DrawTitle reads these flags only during the
        // run, so they must be set in between.
        h.report->startBold = c.startBold;
        h.report->startUnderline = c.startUnderline;
        h.run();
        const auto texts = h.texts(0);
        ASSERT_EQ(texts.size(), 2u);
        const auto& title = texts[0];
        EXPECT_EQ(title.text, "My Title");
        EXPECT_EQ(title.style.bold, c.bold) << c.headingType;
        EXPECT_EQ(title.style.underline, c.underline) << c.headingType;
        EXPECT_EQ(title.style.font, "Times");
        EXPECT_EQ(title.style.size, 20);
        EXPECT_EQ(title.colour, QColor(1, 1, 200));
        // On the first body line, measured in the title font: body top 11, ascent 16 + 3.
        EXPECT_DOUBLE_EQ(title.rect.y(), 30);
        EXPECT_DOUBLE_EQ(title.rect.x(), 239); // trunc(284 + 3 - 48)
        // Half a line and one line in the title font at 12 (13 each), then the
        // instructions, in Arial italic 12 in their colour.
        const auto& instr = texts[1];
        EXPECT_EQ(instr.text, "Do it");
        // Half of 13 is cut to 6, so the line stands at 30 + 6 + 13 = 49.
        EXPECT_DOUBLE_EQ(instr.rect.y(), 30 + 6 + 13);
        EXPECT_EQ(instr.style.font, "Arial");
        EXPECT_TRUE(instr.style.italic);
        // The heading's bold and underline must not carry over into the instructions, whichever
        // heading type came before.
        EXPECT_FALSE(instr.style.bold);
        EXPECT_FALSE(instr.style.underline);
        EXPECT_EQ(instr.style.size, 12);
        EXPECT_EQ(instr.colour, QColor(1, 200, 1));
        // The block's height plus two, then one more line: the body starts at 78.
        EXPECT_EQ(h.page().CurrentLine, 78);
        // The page's italic switch is off again, so what is drawn next does not come out slanted.
        EXPECT_FALSE(h.page().FontItalic());
    }
}

TEST_F(CrosswordReportTest, TitleBlockWithoutInstructionsAndOnAnAnswerSheet) {
    Globals& g = globals();
    g.Puzzletitle = QString();
    g.titlefont = QStringLiteral("Times");
    g.titlesize = 32;
    g.printpuzzcolour = true;
    g.HeaderColour = QColor(1, 1, 200);
    // Colour printing is on and a header colour is set, so only the solution switch can account
    // for the black text.
    g.solution = 1;
    ReportHarness<> h(kindsWithoutBodies());
    h.run();
    // One and a half lines below the (empty) title line, measured at 12.
    const Page& p = h.page();
    // The sum is 65. The cursor moves past the title line even when the title has no text.
    EXPECT_EQ(p.CurrentLine, 11 + 29 + 6 + 19);
    ASSERT_EQ(h.texts(0).size(), 1u);
    EXPECT_EQ(h.texts(0)[0].colour, QColor(0, 0, 0)); // a solution sheet is black
}

TEST_F(CrosswordReportTest, FrameNameLineAndFooterBox) {
    Globals& g = globals();
    g.worksheet = PuzzleKind::StandardCrossword;
    g.printborder = true;
    g.PrintDate = true;
    g.printfooter = true;
    g.printpuzzcolour = true;
    g.BorderColour = QColor(9, 9, 90);
    g.FooterColour = QColor(90, 9, 9);
    g.footer = QStringLiteral("Sheet *PageNumber*");
    g.Puzzletitle = QStringLiteral("T");
    ReportHarness<> h(kindsWithoutBodies());
    h.run();
    const auto& rec = *h.job().sheets[0];
    const Page& p = h.page();
    // Footer band of half an inch: body to 700, footer 701 to 736.
    ASSERT_EQ(p.FooterTop(), 701);

    const auto frames = rec.opsOf("roundrect");
    ASSERT_EQ(frames.size(), 1u);
    // With border, name line and footer on, the frame is 716 high; the switch test below expects
    // 723 for a border alone.
    EXPECT_EQ(frames[0].rect, QRectF(3, 10, 568, 727 - 11));
    EXPECT_EQ(frames[0].penWidth, 2);
    EXPECT_EQ(frames[0].colour, QColor(9, 9, 90));

    const auto* name = h.text(0, "    Name:");
    // The lookup gives null when no such text was drawn, so the pointer is checked before use.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->rect.topLeft(), QPointF(3, 7)); // 3 above the frame
    EXPECT_EQ(name->colour, QColor(90, 9, 9));

    // The box spans 716 to 731, and the frame's lower edge at 10 + 716 = 726 runs through it; the
    // white fill keeps the footer text clear of that line.
    const QRectF box(103, 716, 371, 15);
    ASSERT_EQ(rec.opsOf("fillrect").size(), 1u);
    EXPECT_EQ(rec.opsOf("fillrect")[0].rect, box);
    EXPECT_EQ(rec.opsOf("fillrect")[0].colour, QColor(255, 255, 255));
    ASSERT_EQ(rec.opsOf("rect").size(), 1u);
    EXPECT_EQ(rec.opsOf("rect")[0].rect, box);
    EXPECT_EQ(rec.opsOf("rect")[0].penWidth, 1);

    // The mark *PageNumber* in the footer text is replaced by the sheet's number, so "Sheet
    // *PageNumber*" is drawn as "Sheet 1".
    const auto* footer = h.text(0, "Sheet 1");
    ASSERT_NE(footer, nullptr);
    EXPECT_DOUBLE_EQ(footer->rect.y(), 736 - 9);
    EXPECT_EQ(footer->style.size, 9);
    EXPECT_EQ(footer->colour, QColor(90, 9, 9));

    // The cursor came back untouched: the title stands on the first body line.
    const auto* title = h.text(0, "T");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->rect.y(), 11 + 13);
}

TEST_F(CrosswordReportTest, FrameSwitchesAndColourPrintingOff) {
    struct Case {
        int kind;
        bool border, date, footer;
        size_t frames, names, boxes;
        double frameHeight;
    };
    // Each of the first three rows turns on one switch and expects its mark alone. The last row
    // has all three on but a kind code of 0, and then nothing is drawn.
    const Case cases[] = {
        {1, true, false, false, 1, 0, 0, 727 - 4},
        {1, false, true, false, 0, 1, 0, 0},
        {1, false, false, true, 0, 0, 1, 0},
        {1, false, false, false, 0, 0, 0, 0},
        {0, true, true, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        resetGlobals();
        Globals& g = globals();
        g.worksheet = kindFromCode(c.kind);
        g.printborder = c.border;
        g.PrintDate = c.date;
        g.printfooter = c.footer;
        // The colour is set while colour printing is not turned on, so a frame has to come out
        // black.
        g.BorderColour = QColor(9, 9, 90);
        ReportHarness<> h(kindsWithoutBodies());
        h.run();
        const auto& rec = *h.job().sheets[0];
        ASSERT_EQ(rec.opsOf("roundrect").size(), c.frames);
        // The height is read only where a frame is expected; the assertion above makes sure that
        // it exists.
        if (c.frames) {
            EXPECT_EQ(rec.opsOf("roundrect")[0].rect.height(), c.frameHeight);
            EXPECT_EQ(rec.opsOf("roundrect")[0].colour, QColor(0, 0, 0));
        }
        EXPECT_EQ(h.text(0, "    Name:") ? 1u : 0u, c.names);
        EXPECT_EQ(rec.opsOf("fillrect").size(), c.boxes);
    }
}

// A crossword sheet through the whole framework, with a simple grid in place of the
// crossword renderers.
// What a cropped grid sheet leaves for the line below it: the crop the puzzle's blank row
// counts describe.
void leaveCrop(Page& page) {
    // For the standard crossword the report takes these rows off the grid's height: 1 above and 2
    // below, at 20 each, move the next block up by 60.
    page.handoff.blankRowsAbove = stubBlankRows.above;
    page.handoff.blankRowsBelow = stubBlankRows.below;
}

// A table whose standard crossword entry has bodies that log their names and note the positions
// they were given. Those bodies capture nothing and find their stub through current(), so with two
// stubs alive both tables log into the one made last.
struct StubCrossword {
    QStringList calls;
    // The value -1 means that the body was not reached, which no real position can be mistaken
    // for.
    int lineAtGrid = -1;
    int lineAtWordList = -1;
    int gridX = -1;
    int answerX = -1;
    bool throwInAnswer = false;
    std::vector<PuzzleKindDescriptor> table = kindsWithoutBodies();

    // The stub the bodies note into: the one made last.
    static StubCrossword*& current() {
        // Returned by reference, so the constructor and destructor can assign to it.
        static StubCrossword* stub = nullptr;
        return stub;
    }
    // Refers to the entry inside this stub's table; a test that replaces a body does so before it
    // passes the table to a harness.
    PuzzleKindDescriptor& crossword() { return recordOf(table, PuzzleKind::StandardCrossword); }

    StubCrossword() {
        current() = this;
        PuzzleKindDescriptor& k = crossword();
        k.sheet = [](Page& page, PrintSurface& g, const Globals& gl, int x) {
            StubCrossword& s = *current();
            s.calls << "sheet";
            s.lineAtGrid = page.CurrentLine;
            s.gridX = x;
            leaveCrop(page);
            // Squares of 21 at steps of 20 overlap by one unit, so neighbours share a line. With
            // 15 rows the last one starts 10 + 280 = 290 below the cursor and ends at 311.
            for (int r = 0; r < gl.yzone; ++r)
                for (int c = 0; c < gl.xzone; ++c)
                    g.drawRect(x + 20 * c, page.CurrentLine + 10 + 20 * r, 21, 21);
        };
        k.listBodies.twoClueColumns = [](Page& page, Printer&, const Globals&) {
            current()->calls << "printcrossclues21";
            std::vector<ClueLine> across, down;
            // Across clues are numbered 1 to 3 and down clues 4 to 6, so "down clue 3" carries the
            // number 6.
            for (int i = 1; i <= 3; ++i) {
                across.push_back({QStringLiteral("%1)").arg(i), QStringLiteral("across clue %1").arg(i)});
                down.push_back({QStringLiteral("%1)").arg(i + 3), QStringLiteral("down clue %1").arg(i)});
            }
            // The clues go through flowClueLists itself, so the fonts and texts the tests read are
            // those it sets.
            flowClueLists(page, across, down, ClueColours{});
        };
        k.listBodies.oneClueColumn = [](Page&, Printer&, const Globals&) { current()->calls << "printcrossclues1"; };
        k.listBodies.wordListBlock = [](Page& page, Printer&, const Globals&) {
            current()->calls << "WordlistPuzzle1";
            // Notes where the report put the cursor, which shows how far it moved past the grid
            // and the clues.
            current()->lineAtWordList = page.CurrentLine;
        };
        k.answer = [](Page& page, PrintSurface& g, const Globals&, int x) {
            StubCrossword& s = *current();
            s.calls << "answer";
            s.answerX = x;
            // Checked here because the state exists only while the answer sheet is drawn: the
            // solution switch is on and the footer off, and both are put back afterwards.
            EXPECT_EQ(page.sheetJob().solution, 1);
            EXPECT_FALSE(page.sheetJob().printfooter);
            if (s.throwInAnswer)
                throw std::runtime_error("answer failed");
            // A fixed text at a fixed height, which the tests find as the last text on the answer
            // sheet.
            g.drawString("answers", x, 300);
        };
    }
    ~StubCrossword() {
        // Clears the pointer only if it is still this stub's own, so an older stub cannot wipe out
        // a newer one. The older one is not put back when the newer ends, so its table must not be
        // run after that.
        if (current() == this)
            current() = nullptr;
    }
    // A copy would skip the constructor and not become current, and its bodies would log into
    // another stub.
    StubCrossword(const StubCrossword&) = delete;
    StubCrossword& operator=(const StubCrossword&) = delete;
};

// Expects freshly reset globals, since it sets only the values it needs. Tests change single
// switches after calling it, as a later call would overwrite them.
void standardCrossword() {
    Globals& g = globals();
    g.worksheet = PuzzleKind::StandardCrossword;
    g.xzone = 10;
    g.yzone = 15;
    // Of the 15 rows, 1 above and 2 below are blank, which leaves 12 in the cropped grid.
    stubBlankRows = {1, 2};
    g.scalecrossy = 1.0;
    g.Puzzletitle = QStringLiteral("Animals");
    g.titlefont = QStringLiteral("Arial");
    g.titlesize = 24;
    g.instructions = QStringLiteral("Instructions: Fill in each answer.");
    g.cluefont = QStringLiteral("Arial");
    g.cluesize = 10;
    g.acrosstitle = QStringLiteral("Across");
    g.downtitle = QStringLiteral("Down");
    g.printborder = true;
    g.printfooter = true;
    g.footer = QStringLiteral("Page *PageNumber*");
    g.printclues = true;
    g.cluecolumns = 2;
    g.printwordlist = true;
    g.printsolution = true;
    g.solutiontype = 1;
}

TEST_F(CrosswordReportTest, AStandardCrosswordSheetAndItsAnswerSheet) {
    standardCrossword();
    StubCrossword stub;
    ReportHarness<> h(stub.table);
    h.run();
    // The order is part of the check: grid, clue lists, word list, then the answers on a sheet of
    // their own.
    EXPECT_EQ(stub.calls,
              QStringList({"sheet", "printcrossclues21", "WordlistPuzzle1", "answer"}));
    ASSERT_EQ(h.job().sheets.size(), 2u);
    // The band of 500 on a 576-wide surface starts at 38, on both sheets.
    EXPECT_EQ(stub.gridX, 38);
    // The 76 left over from 576 - 500 is split evenly, 38 on each side.
    EXPECT_EQ(stub.answerX, 38);

    // Headings in the clue font two points up, bold and underlined; then the clues.
    const auto* across = h.text(0, "Across");
    ASSERT_NE(across, nullptr);
    EXPECT_EQ(across->style.size, 12);
    EXPECT_TRUE(across->style.bold);
    EXPECT_TRUE(across->style.underline);
    const auto* firstClue = h.text(0, "across clue 1");
    ASSERT_NE(firstClue, nullptr);
    EXPECT_FALSE(firstClue->style.bold);
    EXPECT_EQ(firstClue->style.size, 10);
    EXPECT_NE(h.text(0, "down clue 3"), nullptr);
    EXPECT_NE(h.text(0, "Page 1"), nullptr);

    // The answer sheet: its own title, "Solution", the answers; no frame or footer on it.
    const auto answerTexts = h.texts(1);
    // The count shows what is left out as well: the instructions and footer set in
    // standardCrossword do not appear on this sheet.
    ASSERT_EQ(answerTexts.size(), 3u);
    EXPECT_EQ(answerTexts[0].text, "Animals");
    EXPECT_EQ(answerTexts[0].style.size, 24);
    EXPECT_TRUE(answerTexts[0].style.bold);
    EXPECT_TRUE(answerTexts[0].style.underline);
    EXPECT_EQ(answerTexts[0].colour, QColor(0, 0, 0));
    EXPECT_EQ(answerTexts[1].text, "Solution");
    EXPECT_TRUE(answerTexts[1].style.bold);
    EXPECT_FALSE(answerTexts[1].style.underline);
    EXPECT_EQ(answerTexts[2].text, "answers");
    EXPECT_TRUE(h.job().sheets[1]->opsOf("roundrect").empty());
    // Two sheets were drawn, but the page number stays at 1, so the answer sheet does not count as
    // a further page.
    EXPECT_EQ(h.page().Number(), 1);

    // The switches are the user's again.
    EXPECT_EQ(globals().solution, 0);
    EXPECT_TRUE(globals().printfooter);
    EXPECT_TRUE(globals().printborder);
}

TEST_F(CrosswordReportTest, TheCursorMovesBelowTheCroppedGrid) {
    standardCrossword();
    Globals& g = globals();
    // The clue lists and their headings would move the cursor too; without them the distance
    // measured is the grid's alone.
    g.printclues = false;
    g.printsolution = false;
    StubCrossword stub;
    ReportHarness<> h(stub.table);
    h.run();
    // 20 × 15 + 15 − 20 × 3 = 255; with clues off the word list follows right there.
    EXPECT_EQ(stub.lineAtWordList - stub.lineAtGrid, 255);
    EXPECT_EQ(stub.calls, QStringList({"sheet", "WordlistPuzzle1"}));

    // A background picture moves the puzzle band 3 to the left.
    resetGlobals();
    // Set up from the start again, because the switches changed for the first half must not carry
    // over.
    standardCrossword();
    globals().newbmp = 1;
    globals().printclues = false;
    StubCrossword withPicture;
    ReportHarness<> k(withPicture.table);
    k.run();
    EXPECT_EQ(withPicture.gridX, 35);
    // The shift belongs to the puzzle sheet only; the answers stay in the centred band.
    EXPECT_EQ(withPicture.answerX, 38);
}

TEST_F(CrosswordReportTest, ListsByKindAndColumnCount) {
    struct Case {
        int kind, columns, style;
        bool clues;
        QStringList calls;
    };
    // Kinds 1 and 4 print clues in columns, and for kind 1 a count of 3 has no list body. Kind 6
    // goes by word-list style instead: none for 1, WordlistCF for 2 and 3, PrintFclueClues for 4.
    // With clues off, kinds 1 and 5 draw the sheet alone.
    const Case cases[] = {
        {1, 1, 1, true, {"sheet:1", "printcrossclues1"}},
        {1, 2, 1, true, {"sheet:1", "printcrossclues21"}},
        {1, 3, 1, true, {"sheet:1"}},
        {1, 2, 1, false, {"sheet:1"}},
        {4, 2, 1, true, {"sheet:4", "printcrossclues21"}},
        {5, 2, 1, true, {"sheet:5", "WordlistF"}},
        {5, 2, 1, false, {"sheet:5"}},
        {6, 2, 1, true, {"sheet:6"}},
        {6, 2, 2, true, {"sheet:6", "WordlistCF"}},
        {6, 2, 3, true, {"sheet:6", "WordlistCF"}},
        {6, 2, 4, true, {"sheet:6", "PrintFclueClues"}},
        {8, 2, 1, true, {"sheet:8"}},
    };
    for (const Case& c : cases) {
        resetGlobals();
        Globals& g = globals();
        g.worksheet = kindFromCode(c.kind);
        g.cluecolumns = c.columns;
        g.wordlisttype = c.style;
        g.printclues = c.clues;
        g.acrosstitle = QStringLiteral("A");
        g.downtitle = QStringLiteral("D");
        // Declared before the harness, because the bodies write to it during the run and it has to
        // outlive them.
        QStringList calls;
        ReportHarness<> h(recordingKinds(calls));
        h.run();
        EXPECT_EQ(calls, c.calls) << c.kind << " " << c.columns << " " << c.style;
        if (c.kind == 1 && c.columns == 3) { // the headings laid out for two columns are drawn
            EXPECT_NE(h.text(0, "D"), nullptr);
        }
    }
}

// Where the body's next block starts, by kind: the line at the sheet body and at what follows.
TEST_F(CrosswordReportTest, TheBodyMovesBelowEachKindsGrid) {
    struct Lines {
        int atBody = -1;
        int after = -1;
    };
    // Runs one kind and returns two cursor lines, at the sheet body and at the list that follows.
    // The difference is what the report added for the grid and any headings.
    auto run = [](int kind, int fyzone) {
        resetGlobals();
        standardCrossword(); // 15 rows, 3 of them cropped, at scale 1
        Globals& g = globals();
        // Comes after standardCrossword, which would otherwise set the kind back to the standard
        // crossword.
        g.worksheet = kindFromCode(kind);
        g.fyzone = fyzone;
        g.printclues = true;
        g.printsolution = false;
        // Static because the bodies below capture nothing. It is returned by value, so a later run
        // does not change results already taken.
        static Lines lines;
        // A static keeps its values from one call to the next, so old lines could hide a body that
        // was not reached.
        lines = {};
        QStringList calls;
        auto r = recordingKinds(calls);
        const SheetBody body = [](Page& page, PrintSurface&, const Globals&, int) {
            lines.atBody = page.CurrentLine;
            // Every kind reports the same crop; whether it counts is up to the report, and that is
            // what the comparison shows.
            leaveCrop(page);
        };
        const ListBody after = [](Page& page, Printer&, const Globals&) { lines.after = page.CurrentLine; };
        for (const PuzzleKind k : {PuzzleKind::StandardCrossword, PuzzleKind::NoPeekyCrossword,
                                   PuzzleKind::FindAWord, PuzzleKind::ClueFindAWord})
            recordOf(r, k).sheet = body;
        // Only bodies that a kind already has are replaced, so the table still decides which list
        // each kind prints.
        for (PuzzleKindDescriptor& k : r) {
            if (k.listBodies.wordListBlock)
                k.listBodies.wordListBlock = after;
            // An empty body leaves the cursor where the lists would have begun, so clue lengths do
            // not enter the distance.
            if (k.listBodies.twoClueColumns)
                k.listBodies.twoClueColumns = [](Page&, Printer&, const Globals&) {};
            if (k.listBodies.wordList)
                k.listBodies.wordList = after;
            if (k.listBodies.clueWords)
                k.listBodies.clueWords = after;
        }
        // Style 2 makes kind 6 print its clue words, a body replaced above; with style 1 it would
        // print no list and the second line would stay -1.
        g.wordlisttype = 2;
        ReportHarness<> h(r);
        h.run();
        return lines;
    };
    // The word list block of the crosswords follows the clue lists; with the lists drawn
    // by a stub it starts where they started, after their headings.
    const Lines standard = run(1, 8);
    // Both runs draw the same headings, which cancel out in the difference: 315 for the full grid
    // less 255 for the cropped one leaves 60.
    const Lines noPeeky = run(4, 8);
    // A line still at -1 means that the sheet body did not run, and the subtraction would say
    // nothing.
    ASSERT_GE(standard.atBody, 0);
    ASSERT_GE(noPeeky.atBody, 0);
    // 20 × 15 + 15, less 20 × 3 cropped rows for the standard crossword only.
    EXPECT_EQ((noPeeky.after - noPeeky.atBody) - (standard.after - standard.atBody), 60);
    // The find-a-word kinds go below their own grid, fyzone rows, and half a line more.
    for (int kind : {5, 6}) {
        const Lines eight = run(kind, 8);
        // One row more must add exactly 20; the half line and anything else fixed cancels out
        // between the two runs.
        const Lines nine = run(kind, 9);
        ASSERT_GE(eight.atBody, 0) << kind;
        EXPECT_GT(eight.after - eight.atBody, 20 * 8) << kind;
        EXPECT_EQ((nine.after - nine.atBody) - (eight.after - eight.atBody), 20) << kind;
    }
}

TEST_F(CrosswordReportTest, TheSwitchesComeBackWhenTheAnswerSheetFails) {
    standardCrossword();
    StubCrossword stub;
    stub.throwInAnswer = true;
    ReportHarness<> h(stub.table);
    // The error rises while the answer sheet's switches are in force, so they have to be restored
    // on the way out and not only after a normal return. The run must also pass the error on.
    EXPECT_THROW(h.run(), std::runtime_error);
    EXPECT_EQ(globals().solution, 0);
    EXPECT_TRUE(globals().printfooter);
    EXPECT_TRUE(globals().printborder);
    // The page draws the user's footer again.
    EXPECT_TRUE(h.page().sheetJob().printfooter);
}

TEST_F(CrosswordReportTest, NothingIsDrawnAfterThePageRangeEnds) {
    standardCrossword();
    // With one column the report calls the oneClueColumn body, which is the one replaced below.
    globals().cluecolumns = 1;
    StubCrossword stub;
    // A one-list clue printer that runs off the first sheet.
    stub.crossword().listBodies.oneClueColumn = [](Page& page, Printer&, const Globals&) {
        StubCrossword::current()->calls << "printcrossclues1";
        // Two hundred clues do not fit on one sheet, so the list has to ask for a second one, past
        // the end of the range.
        std::vector<ClueLine> many;
        for (int i = 1; i <= 200; ++i)
            many.push_back({QString::number(i), QStringLiteral("clue %1").arg(i)});
        flowClueList(page, many, ClueColours{});
    };
    ReportHarness<> h(stub.table);
    // Limits the job to its first sheet; like the other harness settings it must be set before the
    // run.
    h.last = 1;
    h.run();
    // The word list and the answer sheet are not reached; the job has the first sheet only.
    EXPECT_EQ(stub.calls, QStringList({"sheet", "printcrossclues1"}));
    EXPECT_EQ(h.job().sheets.size(), 1u);
    // The job is closed in the normal way although the range cut it short, and no error reaches
    // the caller.
    EXPECT_TRUE(h.job().finished);
    EXPECT_EQ(globals().solution, 0);
}

TEST_F(CrosswordReportTest, ACancelBeforeTheBodyDrawsNoBody) {
    standardCrossword();
    StubCrossword stub;
    ReportHarness<> h(stub.table);
    // The request is pending before the run starts, so the body finds the job already ended and
    // calls neither the grid, the lists nor the answers.
    h.cancel = true;
    h.run();
    EXPECT_TRUE(stub.calls.isEmpty());
    EXPECT_NE(h.text(0, "Animals"), nullptr); // the events before the body draw as usual
}

} // namespace
