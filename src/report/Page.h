#pragma once

// Folder report/: The print primitives: the page and its columns, the print surface, the
// printer, PDF output, the report template, sheet titles and flowing clue text. What a puzzle
// kind draws is above, in render/ and kinds/. Folders are layered; it may use platform, text,
// model (tests/Layering_test.cpp keeps the order).

#include "report/PrintHandoff.h"
#include "report/PrintSurface.h"

#include <QRect>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace qv {

class Globals;
struct PrintJob;
class Printer;

// The settings of one band of a page (header or footer).
struct HeaderFooter {
    QString TextCenter;
    QString TextRight;
    QString TextLeft;
    int FontSize = 0;
    double Height = 0.0; // inches
    QString FontName;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
};

// One named column of a page, laid side by side from the print area's left edge (from its
// right edge on a right-to-left sheet).
struct Column {
    Column() = default;
    Column(const QString& name, int width, int pad) : Name(name), Width(width), Pad(pad) {}
    QString Name;
    int Width = 0;     // units, pads included
    int Pad = 0;       // inset on both sides
    int Alignment = 0; // 0 left, 1 centred, 2 right
};

// The page every printed sheet is drawn through: the paper and printer geometry, the print
// area with its header, body and footer bands, a line cursor that turns the sheet at the foot
// of the body, named columns, and the border and footer of every sheet. Positions are whole
// units (72 per inch) in the coordinates of the job's surface; margins and band heights are
// inches. Every geometry value is computed afresh on each read.
class Page {
public:
    // `puzzle` is the puzzle whose print settings the page's border, footer, clue columns and
    // picture follow; it must outlive the page.
    Page(std::unique_ptr<PrintSurface> g, int pageHeight, int pageWidth, Printer* printer, const Globals& puzzle);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // The puzzle whose print settings the page follows.
    const Globals& puzzle() const { return mPuzzle; }
    // The print options of the sheet being drawn, which its frame and footer follow: the
    // puzzle's own, unless the report has handed in a job of the sheet's own (an answer sheet
    // printed after its puzzle has no footer). A job handed in must outlive its time here;
    // nullptr goes back to the puzzle's.
    const PrintJob& sheetJob() const;
    void setSheetJob(const PrintJob* job) { mSheetJob = job; }

    // The job's drawing surface. It lives as long as the page; once the chosen sheets are
    // done it is released and draws nothing more.
    PrintSurface& g() { return *g_; }
    bool hasSurface() const { return !g_->released(); }
    // The job goes on and the page can still draw: every open-ended loop over a page stops
    // when this turns false.
    bool isRunning();

    // A sheet of a right-to-left list: its lines are laid out from the right (the surface's
    // text style says so from now on), its named columns stand side by side from the print
    // area's right edge with their alignments mirrored, and a wrapped column text stands flush
    // with the column's right side. Set before the sheet's text is drawn.
    void setRightToLeft(bool on);
    bool rightToLeft() const { return mRightToLeft; }
    // The columns stand from the right: a right-to-left sheet whose surface does not already
    // mirror everything drawn.
    bool columnsFromRight() const { return mRightToLeft && !g_->mirrored(); }

    // Geometry
    int PrintAreaLeft() const;
    int PrintAreaTop() const;
    int PrintAreaWidth() const;
    int PrintAreaHeight() const;
    int PrintAreaRight() const { return PrintAreaLeft() + PrintAreaWidth(); }
    int PrintAreaBottom() const { return PrintAreaTop() + PrintAreaHeight(); }
    int HeaderTop() const { return PrintAreaTop(); }
    int HeaderBottom() const;
    int BodyTop() const { return HeaderBottom() + 1; }
    int BodyBottom() const;
    int FooterTop() const { return BodyBottom() + 1; }
    int FooterBottom() const { return PrintAreaTop() + PrintAreaHeight() - 1; }
    // Height of one line in the surface's current font.
    int LineHeight() const;
    int BodyFirstLine() const { return BodyTop() + LineHeight(); }
    int BodyLastLine() const { return BodyBottom() - 3; }
    // How far what is drawn so far (instructions the teacher typed, of any number of lines)
    // reaches below `top`, a place a sheet usually draws at: the line the page stands on, less
    // the gap left under the last line, past `top`; 0 when it stays above.
    int ReachBelow(int top) const { return std::max(0, CurrentLine - LineHeight() - top); }
    int Number() const { return mPageNum; }
    // How much the sheet is shrunk to fit its paper: 1 on paper as large as the sheets are
    // laid out for (A4 wide and US Letter high), less on smaller paper.
    double Scale() const { return g_->scale(); }
    // The line at which the cursors of a new sheet start.
    int SheetFirstLine() const { return BodyFirstLine() + 20; }
    // Keeps the margins within the device's reach, once they are set and before anything is
    // drawn: where the device cannot reach as far as a margin (margins chosen wide in the print
    // dialog), the sheet stands within the device's edge as within a printer's usual one and
    // is drawn smaller, so that it lies within the margins chosen and keeps its layout.
    void KeepMarginsInReach();

    // Fonts: windows onto the surface's text settings.
    bool FontBold() const { return g_->textStyle.bold; }
    void setFontBold(bool on) { g_->textStyle.bold = on; }
    QString FontName() const { return g_->textStyle.font; }
    void setFontName(const QString& name) { g_->textStyle.font = name; }
    int FontSize() const;
    void setFontSize(int size) { g_->textStyle.size = static_cast<float>(size); }
    bool FontItalic() const { return g_->textStyle.italic; }
    void setFontItalic(bool on) { g_->textStyle.italic = on; }
    bool FontUnderline() const { return g_->textStyle.underline; }
    void setFontUnderline(bool on) { g_->textStyle.underline = on; }

    // Cursor and sheets
    void NextLine(double n);
    void Print();
    void NextPage();
    void Erase();
    // Starts the next sheet as the next page for a renderer that lays its own sheets out: the
    // page number grows by one, so a footer drawn on the new sheet shows its own number, and
    // a sheet past the chosen range ends the job. Cursors, border and footer are the caller's.
    void NextSheet();

    // Text on the current line. Condensed keeps the text on one line, shortened to fit.
    void Draw(const QString& s, int x, int width, bool condensed);
    void DrawLeft(const QString& s);
    void DrawCenter(const QString& s);
    void DrawRight(const QString& s);
    // A sheet's title, centred in the current style, on one line as large as the print area's
    // width allows, down to `smallest` points: in capitals or on small paper such as A5 a
    // title can be wider than the page. A title too long for one line at that size (the
    // command line takes longer titles than the options windows) wraps at it, each line
    // centred, on up to kTitleLines lines; the current line ends on its last. Only past those
    // lines is it shortened.
    void DrawCenterTitle(const QString& s, int smallest = kSmallestFittedTitle);
    static constexpr int kSmallestFittedTitle = 10;
    static constexpr int kTitleLines = 3;
    static constexpr double kTitleShare = 0.94;
    // A text centred on the current line in the current style and no wider than `room`: the
    // font steps down a point at a time, to `smallest` points at the least, and a text still
    // too wide is shortened to the room, ending in "…". Titles and the footer are typed by the
    // teacher, and wide letters or another script can make one wider than its place.
    void DrawCenterFitted(const QString& s, double room, int smallest);

    // Border and footer of the current sheet.
    void DrawHeaderAndFooter();
    void DrawBorder(int unused = 2);
    // The framed white box at the foot of a sheet with a footer, in which the footer's text stands.
    QRect FooterBox() const;
    // That box, filled white and framed in `lineColour`, in the pen the surface has.
    void DrawFooterBox(const QColor& lineColour);
    // The footer's texts in the current style: the centre one kept inside the footer's box, at
    // down to kSmallestFittedFooter points and shortened below that.
    void DrawFooterTexts();
    static constexpr int kSmallestFittedFooter = 6;
    QString ReplaceConstants(const QString& text) const;

    // Columns
    void AddColumn(const QString& name, double width, double pad);
    void RemoveColumn(int n);
    bool ColumnExists(int n) const;
    int ColumnLeft(int n) const;
    void DrawColumn(int n, const QString& text);
    void DrawColumnLine(int n, int unused = 1, const QString& unusedText = QString());
    int GetCluePosition(const QString& text) const;
    // How much taller than one line `text` stands in column `n`, in the current font, where it
    // wraps within the column's width inside its padding (0 for a text that fits on a line).
    double ColumnTextOverhang(int n, const QString& text) const;
    void NextLineAColumn(const QString& text = QString());
    void NextLineDColumn(const QString& text = QString());
    void NextLineColumn(const QString& direction, const QString& text);

    // Centred blocks
    void DrawCenterInstruct(const QString& text);
    void DrawCenterPic(int width, int height);
    void DrawPuzzle(int columns, int rows);
    void DEBUGDrawHeaderMarginBorder(int unused = 0);
    void DEBUGDrawBodyMarginBorder(int unused = 0);
    void DEBUGDrawFooterMarginBorder(int unused = 0);


    // Stored state
    int CurrentLine = 0;
    double Spacing = 1.0;
    HeaderFooter Header;
    HeaderFooter Footer;
    double LeftMargin = 1.0;
    double BottomMargin = 1.0;
    double TopMargin = 1.0;
    double RightMargin = 1.0;
    // The named columns; entry 0 is an empty placeholder, columns count from 1.
    std::vector<qv::Column> Column{qv::Column()};
    int CurrentLineAcross = 0;
    int CurrentLineDown = 0;
    bool downcomplete = false;
    bool acrosscomplete = false;
    bool heading = false;
    bool PrintAcross = false;
    bool PrintDown = false;
    int ColumnWidthPixels = 0;
    // What the job's sheets work out for the parts of the job that follow them.
    PrintHandoff handoff;

private:
    void Draw1(const QString& text, int x, int width, bool condensed, int n);
    void outline(int top, int bottom);
    void startCursors();
    int hRes() const;
    int vRes() const;

    std::unique_ptr<PrintSurface> g_;
    const Globals& mPuzzle;
    const PrintJob* mSheetJob = nullptr;
    Printer* mPrinter;
    bool mRightToLeft = false;
    int mPageNum = 1;
    // The paper in layout units: the paper itself, or on small paper the larger sheet the
    // layout is drawn on before it is shrunk.
    double mHeight;
    double mWidth;
    // The distances in layout units from the paper's left and top edges to the device's
    // printable area: the printer's offsets, or less where the margins are kept in reach.
    double mLeftOffset;
    double mTopOffset;
};

// Shortens a text to one line no wider than `width` on the surface, ending in "…" when cut.
QString fitToWidth(const DrawingSurface& g, const QString& text, double width);
// Shortens a text wrapped at `wrapWidth` to no more than `height` on the surface, ending in "…"
// when cut: the text as it is when it fits.
QString fitToHeight(const DrawingSurface& g, const QString& text, double wrapWidth, double height);

} // namespace qv
