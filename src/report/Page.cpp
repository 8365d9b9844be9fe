#include "report/Page.h"

#include "model/Globals.h"
#include "platform/TextLines.h"
#include "report/Printer.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
// Geometry is combined in double precision and cut toward zero once, at the end.
int cut(double v) { return static_cast<int>(std::trunc(v)); }

const QString kPageNumberMarker = QStringLiteral("*PageNumber*");

// The smallest paper every sheet is laid out for: as wide as A4 and as high as US Letter.
constexpr double kLayoutPaperWidth = 595;
constexpr double kLayoutPaperHeight = 792;
// The quarter inch round the paper that a printer commonly cannot reach, which the sheets'
// margins leave room for.
constexpr double kCommonPrinterEdge = 18;

// The longest start of `text` that still fits its place: a start is cut between whole
// characters, never between the two halves of one; `shown`(start) is what it shows (the start
// with the "…" mark), and `fits` says whether that fits.
template <class Shown, class Fits>
QString longestFittingStart(const QString& text, Shown shown, Fits fits) {
    auto at = [&](qsizetype n) { return shown(text.left(wholeCharacterCut(text, n))); };
    qsizetype lo = 0;
    qsizetype hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fits(at(mid)))
            lo = mid;
        else
            hi = mid - 1;
    }
    return at(lo);
}

const QString kEllipsis = QString(QChar(0x2026));

// A line break in a text drawn as one line stands as a blank.
QString asOneLine(const QString& text) {
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}
} // namespace

QString fitToWidth(const DrawingSurface& g, const QString& text, double width) {
    const QString line = asOneLine(text);
    if (width <= 0 || g.stringWidth(line) <= width)
        return line;
    return longestFittingStart(
        line, [](const QString& start) { return start + kEllipsis; },
        [&](const QString& s) { return g.stringWidth(s) <= width; });
}

QString fitToHeight(const DrawingSurface& g, const QString& text, double wrapWidth, double height) {
    if (g.stringHeight(text, wrapWidth) <= height)
        return text;
    auto shown = [](QString start) {
        // The start ends on a letter: blanks and line ends before the mark would only push it
        // onto a line of its own.
        while (!start.isEmpty() && start.back().isSpace())
            start.chop(1);
        return start + kEllipsis;
    };
    return longestFittingStart(text, shown, [&](const QString& s) { return g.stringHeight(s, wrapWidth) <= height; });
}

Page::Page(std::unique_ptr<PrintSurface> g, int pageHeight, int pageWidth, Printer* printer, const Globals& puzzle)
    : g_(std::move(g)), mPuzzle(puzzle), mPrinter(printer), mHeight(pageHeight), mWidth(pageWidth),
      mLeftOffset(printer->LeftOffset()), mTopOffset(printer->TopOffset()) {
    // On smaller paper the sheet is laid out on the smallest paper it is made for and drawn
    // shrunk by one factor, so nothing falls off the edge and the design keeps its shape.
    // The unreachable edges of the device stay as they are in layout units.
    const double surfaceWidth = g_->width();
    const double surfaceHeight = g_->height();
    const double edgesX = pageWidth - surfaceWidth;
    const double edgesY = pageHeight - surfaceHeight;
    double factor = 1.0;
    if (pageWidth < kLayoutPaperWidth && kLayoutPaperWidth > edgesX)
        factor = std::min(factor, surfaceWidth / (kLayoutPaperWidth - edgesX));
    if (pageHeight < kLayoutPaperHeight && kLayoutPaperHeight > edgesY)
        factor = std::min(factor, surfaceHeight / (kLayoutPaperHeight - edgesY));
    if (factor > 0 && factor < 1) {
        g_->setScale(factor);
        mWidth = g_->width() + edgesX;
        mHeight = g_->height() + edgesY;
    }
    // Sheets before the chosen range are drawn on a throwaway.
    g_->setDiscarding(mPageNum < g_->firstSheet());
}

Page::~Page() { g_->release(); }

void Page::KeepMarginsInReach() {
    // The device's edges in layout units, each side on its own.
    const double left = mLeftOffset;
    const double top = mTopOffset;
    const double right = std::max(0.0, mWidth - g_->width() - left);
    const double bottom = std::max(0.0, mHeight - g_->height() - top);
    const double leftMargin = hRes() * LeftMargin;
    const double topMargin = vRes() * TopMargin;
    const double rightMargin = hRes() * RightMargin;
    const double bottomMargin = vRes() * BottomMargin;
    if (left <= leftMargin && top <= topMargin && right <= rightMargin && bottom <= bottomMargin)
        return;
    // An edge wider than its margin counts as the quarter inch a printer commonly cannot reach
    // (or the margin, if narrower), so the sheet stands within the device's edge as it does on
    // such a printer, the name line above the frame included. The layout paper keeps its size,
    // and the sheet shrinks by one factor until what lies within the edges so counted fits.
    auto counted = [](double edge, double margin) {
        return edge <= margin ? edge : std::min(margin, kCommonPrinterEdge);
    };
    const double edgeLeft = counted(left, leftMargin);
    const double edgeTop = counted(top, topMargin);
    const double edgesX = edgeLeft + counted(right, rightMargin);
    const double edgesY = edgeTop + counted(bottom, bottomMargin);
    const double deviceWidth = g_->width() * g_->scale();
    const double deviceHeight = g_->height() * g_->scale();
    const double factor = std::min(deviceWidth / (mWidth - edgesX), deviceHeight / (mHeight - edgesY));
    if (factor > 0 && factor <= 1)
        g_->setScale(factor);
    mWidth = g_->width() + edgesX;
    mHeight = g_->height() + edgesY;
    mLeftOffset = edgeLeft;
    mTopOffset = edgeTop;
}

bool Page::isRunning() { return hasSurface() && mPrinter->isPrinting(); }

int Page::hRes() const { return mPrinter->HorizontalResolution(); }
int Page::vRes() const { return mPrinter->VerticalResolution(); }

int Page::PrintAreaLeft() const { return cut(hRes() * LeftMargin - mLeftOffset); }
int Page::PrintAreaTop() const { return cut(vRes() * TopMargin - mTopOffset); }
int Page::PrintAreaWidth() const {
    return cut(mWidth - hRes() * LeftMargin - hRes() * RightMargin);
}
int Page::PrintAreaHeight() const {
    return cut(mHeight - vRes() * TopMargin - vRes() * BottomMargin);
}
int Page::HeaderBottom() const { return cut(vRes() * Header.Height + PrintAreaTop()); }
int Page::BodyBottom() const {
    return cut(static_cast<double>(PrintAreaTop() + PrintAreaHeight()) - vRes() * Footer.Height - 1);
}

int Page::LineHeight() const {
    // The one rounded value of the page: halves away from zero.
    return static_cast<int>(std::round((g_->textAscent() + 3.0) * Spacing));
}

int Page::FontSize() const { return cut(static_cast<float>(g_->textStyle.size)); }

// --- Cursor and sheets ---------------------------------------------------------------------

void Page::startCursors() {
    const int line = SheetFirstLine();
    CurrentLine = line;
    CurrentLineAcross = line;
    CurrentLineDown = line;
}

void Page::NextLine(double n) {
    const int next = cut(CurrentLine + LineHeight() * n);
    if (next <= BodyLastLine()) {
        CurrentLine = next;
        return;
    }
    Print();
    NextPage();
}

// The range is kept by the job's own count of sheets, which also counts the sheets renderers
// turn themselves (an answer sheet, a second puzzle sheet) without changing the page number.
void Page::Print() {
    if (!mPrinter->isPrinting())
        return;
    if (g_->sheet() >= g_->lastSheet()) {
        g_->release();
        return;
    }
    if (g_->discarding()) {
        // Before the range the sheet is not sent; the job only counts it.
        g_->nextSheet();
        return;
    }
    DrawHeaderAndFooter();
    g_->nextSheet();
    startCursors();
}

void Page::NextPage() {
    if (!mPrinter->isPrinting() || !hasSurface())
        return;
    Erase();
    ++mPageNum;
    DrawHeaderAndFooter();
    startCursors();
}

void Page::NextSheet() {
    if (!mPrinter->isPrinting() || !hasSurface())
        return;
    if (g_->sheet() >= g_->lastSheet()) {
        g_->release();
        return;
    }
    g_->nextSheet();
    ++mPageNum;
}

void Page::Erase() { g_->clearRect(0, 0, g_->width(), g_->height()); }

// --- Text on the current line --------------------------------------------------------------

void Page::Draw(const QString& s, int x, int width, bool condensed) {
    if (!hasSurface())
        return;
    if (CurrentLine == 0)
        CurrentLine = BodyFirstLine();
    if (condensed)
        g_->drawString(fitToWidth(*g_, s, width), x, CurrentLine, 0);
    else
        g_->drawString(s, x, CurrentLine, width);
}

void Page::DrawLeft(const QString& s) { Draw(s, PrintAreaLeft(), PrintAreaWidth(), true); }

void Page::DrawCenter(const QString& s) {
    const double sw = g_->stringWidth(s);
    const int x = cut(PrintAreaWidth() / 2.0 + PrintAreaLeft() - sw / 2);
    Draw(s, x, PrintAreaRight() - x, true);
}

void Page::DrawCenterTitle(const QString& s, int smallest) {
    // Clear of the border, which runs along the print area's edges, with room for the few per
    // cent by which a printer's rounding of the letters' widths at its own size may draw them
    // wider than they measure here.
    const double room = PrintAreaWidth() * kTitleShare;
    if (!hasSurface())
        return;
    for (int size = FontSize(); size > smallest && g_->stringWidth(s) > room;)
        setFontSize(--size);
    QStringList lines = g_->wrapLines(asOneLine(s), room);
    if (lines.size() > kTitleLines) {
        lines.resize(kTitleLines);
        lines.back() = fitToWidth(*g_, lines.back() + QStringLiteral(" ") + kEllipsis, room);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            CurrentLine = cut(CurrentLine + g_->textHeight());
        DrawCenter(lines[i]);
    }
}

void Page::DrawCenterFitted(const QString& s, double room, int smallest) {
    if (!hasSurface())
        return;
    for (int size = FontSize(); size > smallest && g_->stringWidth(s) > room;)
        setFontSize(--size);
    // Shortened before it is centred: centred first, a text wider than the print area would
    // start left of it and keep the width it reaches to the right edge, off the paper.
    DrawCenter(fitToWidth(*g_, s, room));
}

void Page::DrawRight(const QString& s) {
    const double sw = g_->stringWidth(s);
    const int x = cut(PrintAreaRight() - sw - 2);
    Draw(s, x, PrintAreaRight() - x, true);
}


// --- Border and footer ---------------------------------------------------------------------

const PrintJob& Page::sheetJob() const { return mSheetJob ? *mSheetJob : mPuzzle; }

void Page::DrawHeaderAndFooter() {
    if (!hasSurface() || !sheetJob().printborder)
        return;
    const int line = CurrentLine;
    const TextStyle style = g_->textStyle;
    const int size = FontSize();
    // The frame and footer stand where the sheet's first had them, whichever way its body is laid.
    const bool mirrored = g_->mirrored();
    g_->setMirrored(false);
    DrawBorder(2);
    g_->textStyle.font = Footer.FontName;
    g_->textStyle.size = Footer.FontSize;
    g_->textStyle.bold = Footer.FontBold;
    g_->textStyle.italic = Footer.FontItalic;
    g_->textStyle.underline = Footer.FontUnderline;
    DrawFooterTexts();
    CurrentLine = line;
    g_->textStyle = style;
    g_->textStyle.size = size; // the size comes back as a whole number
    g_->setMirrored(mirrored);
}

void Page::DrawBorder(int) {
    const PrintJob& job = sheetJob();
    const QColor lineColour = job.printpuzzcolour ? job.BorderColour : QColor(0, 0, 0);
    if (job.printborder) {
        g_->penWidth = 2;
        g_->penHeight = 2;
        g_->colour = lineColour;
        const int h = PrintAreaHeight() - (job.printfooter ? 11 : 4);
        g_->drawRoundRect(PrintAreaLeft(), HeaderTop(), PrintAreaWidth(), h, 20, 20);
        g_->penWidth = 1;
        g_->penHeight = 1;
    }
    if (job.printfooter) {
        g_->penWidth = 1;
        g_->penHeight = 1;
        DrawFooterBox(lineColour);
    }
}

QRect Page::FooterBox() const { return QRect(PrintAreaLeft() + 100, FooterTop() + 15, PrintAreaRight() - 200, 15); }

void Page::DrawFooterBox(const QColor& lineColour) {
    const QRect box = FooterBox();
    g_->colour = QColor(255, 255, 255);
    g_->fillRect(box.x(), box.y(), box.width(), box.height());
    g_->colour = lineColour;
    g_->drawRect(box.x(), box.y(), box.width(), box.height());
}

void Page::DrawFooterTexts() {
    CurrentLine = FooterBottom() - 9;
    DrawLeft(ReplaceConstants(Footer.TextLeft));
    // The centre text is centred on the print area, which the box is not quite (its width
    // leaves out the print area's left edge), so it fits within the nearer of the box's sides,
    // with the share a printer's rounding may widen letters by.
    const QRect box = FooterBox();
    const double centre = PrintAreaLeft() + PrintAreaWidth() / 2.0;
    const double half = std::min(centre - box.left(), box.left() + box.width() - centre);
    DrawCenterFitted(ReplaceConstants(Footer.TextCenter), 2 * half * kTitleShare, kSmallestFittedFooter);
    DrawRight(ReplaceConstants(Footer.TextRight));
}

QString Page::ReplaceConstants(const QString& text) const {
    QString out = text;
    out.replace(kPageNumberMarker, QString::number(mPageNum));
    return out;
}

// --- Columns -----------------------------------------------------------------------------------

void Page::AddColumn(const QString& name, double width, double pad) {
    const int res = hRes();
    Column.emplace_back(name, cut(res * width), cut(res * pad));
}

void Page::RemoveColumn(int n) {
    if (ColumnExists(n))
        Column.erase(Column.begin() + n);
}

bool Page::ColumnExists(int n) const { return n >= 1 && n < static_cast<int>(Column.size()); }

int Page::ColumnLeft(int n) const {
    int left = PrintAreaLeft();
    for (int i = 1; i < n && i < static_cast<int>(Column.size()); ++i)
        left += Column[i].Width;
    if (columnsFromRight() && ColumnExists(n))
        return PrintAreaLeft() + PrintAreaRight() - left - Column[n].Width;
    return left;
}

void Page::setRightToLeft(bool on) {
    mRightToLeft = on;
    g_->textStyle.rightToLeft = on;
}

void Page::DrawColumn(int n, const QString& text) {
    if (!ColumnExists(n))
        return;
    const qv::Column& c = Column[n];
    const int left = ColumnLeft(n) + c.Pad;
    const int right = ColumnLeft(n) + c.Width - c.Pad;
    ColumnWidthPixels = right - left;
    const double sw = g_->stringWidth(text);
    if (columnsFromRight()) {
        // Flush right is where a right-to-left column begins, and its texts wrap flush right
        // (a heading in a left-to-right script too, on one line); a column set flush right in a
        // left-to-right sheet (the clue numbers, against their clues) stands flush left,
        // against its clues on this side.
        if (sw <= right - left) {
            const int x = c.Alignment == 1 ? left + (right - left) / 2 - cut(sw) / 2 : c.Alignment == 2 ? left + 2 : cut(right - sw);
            Draw1(text, x, 0, false, n);
        } else {
            Draw1(text, left, right - left, false, n);
        }
        return;
    }
    int x = 0;
    switch (c.Alignment) {
    case 0:
        x = left;
        break;
    case 1:
        x = left + (right - left) / 2 - cut(sw) / 2;
        break;
    case 2:
        x = cut(right - sw - 2);
        break;
    default:
        x = 0;
        break;
    }
    Draw1(text, x, right - left, false, n);
}

void Page::Draw1(const QString& text, int x, int width, bool condensed, int n) {
    if (!hasSurface())
        return;
    if (CurrentLine == 0)
        CurrentLine = BodyFirstLine();
    const int y = (n == 1 || n == 2) ? CurrentLineAcross : (n == 3 || n == 4) ? CurrentLineDown : CurrentLine;
    if (condensed)
        g_->drawString(fitToWidth(*g_, text, width), x, y, 0);
    else
        g_->drawString(text, x, y, width);
    if (puzzle().cluecolumns == 2)
        DrawColumnLine(2, 1, text);
}

void Page::DrawColumnLine(int n, int, const QString&) {
    if (!puzzle().printclues || !ColumnExists(n))
        return;
    // The rule between the Across and the Down lists, on the side of column n they share.
    const int x = columnsFromRight() ? ColumnLeft(n) : ColumnLeft(n) + Column[n].Width;
    g_->penWidth = 1;
    g_->penHeight = 1;
    const int m = std::max(CurrentLineAcross, CurrentLineDown);
    if (n == 2 && Number() == 1 && !heading)
        g_->drawLine(x, CurrentLine - 10, x, m - 10);
    if (n == 2 && Number() > 1)
        g_->drawLine(x, BodyTop() + 20, x, m);
}

int Page::GetCluePosition(const QString& text) const { return cut(g_->stringHeight(text, ColumnWidthPixels)); }

double Page::ColumnTextOverhang(int n, const QString& text) const {
    const qv::Column& c = Column[static_cast<size_t>(n)];
    const int width = c.Width - 2 * c.Pad;
    return std::max(0.0, g_->stringHeight(text, width) - g_->stringHeight(QStringLiteral("Test"), width));
}

void Page::NextLineAColumn(const QString&) {
    const int columns = puzzle().cluecolumns;
    if (columns == 1) {
        NextLine(1);
    } else if (columns == 2) {
        PrintAcross = false;
        if (downcomplete || !PrintDown) {
            NextLine(1);
            PrintAcross = true;
            PrintDown = true;
        }
    }
}

void Page::NextLineDColumn(const QString&) {
    PrintDown = false;
    if (acrosscomplete || !PrintAcross) {
        NextLine(1);
        PrintAcross = true;
        PrintDown = true;
    }
}

void Page::NextLineColumn(const QString& direction, const QString& text) {
    const int columns = puzzle().cluecolumns;
    if (columns == 1) {
        CurrentLineAcross += cut(g_->stringHeight(text, ColumnWidthPixels));
    } else if (columns == 2) {
        if (direction == QLatin1String("Across") && PrintAcross)
            CurrentLineAcross += cut(g_->stringHeight(text, ColumnWidthPixels));
        if (direction == QLatin1String("Down") && PrintDown)
            CurrentLineDown += cut(g_->stringHeight(text, ColumnWidthPixels));
    }
}

// --- Centred blocks ------------------------------------------------------------------------

void Page::DrawCenterInstruct(const QString& text) {
    const double sw = g_->stringWidth(text);
    int width = 0;
    if (sw < PrintAreaWidth() - 20) {
        const int x = cut(PrintAreaWidth() / 2.0 + PrintAreaLeft() - sw / 2);
        width = PrintAreaRight() - x;
        Draw(text, x, width, true);
    } else {
        const int x = PrintAreaLeft() + 10;
        width = PrintAreaRight() - x - 20;
        Draw(text, x, width, false);
    }
    CurrentLine = cut(CurrentLine + g_->stringHeight(text, width) + 2);
}

void Page::DrawCenterPic(int width, int height) {
    const QImage& picture = puzzle().Clipart;
    if (!hasSurface() || picture.isNull())
        return;
    const int w = 20 * width;
    const int h = 20 * height;
    const int x = cut(g_->width()) / 2 - w / 2;
    const int y = CurrentLine + 10;
    g_->drawPicture(picture, QRectF(x, y, w, h), QRectF(0, 0, picture.width(), picture.height()));
}

void Page::DrawPuzzle(int columns, int rows) {
    const int w = 20 * columns;
    const int left = cut((g_->width() - w) / 2);
    const int top = CurrentLine + 10;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            g_->drawRect(left + 20 * c, top + 20 * r, 21, 21);
}

void Page::outline(int top, int bottom) {
    const int l = PrintAreaLeft();
    const int r = PrintAreaRight();
    g_->drawLine(l, top, r, top);
    g_->drawLine(l, top, l, bottom);
    g_->drawLine(r, top, r, bottom);
    g_->drawLine(l, bottom, r, bottom);
}

void Page::DEBUGDrawHeaderMarginBorder(int) { outline(HeaderTop(), HeaderBottom()); }
void Page::DEBUGDrawBodyMarginBorder(int) { outline(BodyTop(), BodyBottom()); }
void Page::DEBUGDrawFooterMarginBorder(int) { outline(FooterTop(), FooterBottom()); }

} // namespace qv
