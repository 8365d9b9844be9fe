#include "kinds/ui/PrintPreview.h"

#include "kinds/PuzzleReport.h"
#include "kinds/ui/PrintReport.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "report/ui/QtPrintPlatform.h"
#include "support/SheetSetups.h"
#include "text/Catalogue.h"

#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace qv;
using namespace qv::test;

namespace {

constexpr int kDpi = 150;

// The papers the command line and the print dialog offer.
struct PaperChoice {
    const char* name;
    QPageSize::PageSizeId id;
};
constexpr PaperChoice kPaperChoices[] = {
    {"A4", QPageSize::A4}, {"A5", QPageSize::A5}, {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}};

// The pages a print preview shows, each drawn as the preview draws it (the page items of its
// view, from the pictures its printer recorded) at `dpi`.
std::vector<QImage> shownPages(QPrintPreviewWidget& preview, const QPrinter& printer, int dpi = kDpi) {
    auto* view = preview.findChild<QGraphicsView*>();
    if (!view || !view->scene())
        return {};
    QList<QGraphicsItem*> items = view->scene()->items();
    std::sort(items.begin(), items.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->pos().y() != b->pos().y() ? a->pos().y() < b->pos().y() : a->pos().x() < b->pos().x();
    });
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
    const QSize size(qRound(paper.width() * dpi / 72.0), qRound(paper.height() * dpi / 72.0));
    std::vector<QImage> pages;
    for (QGraphicsItem* item : items) {
        // A page item reaches past its paper by the same border on every side for its shadow.
        const QRectF around = item->boundingRect();
        const QRectF sheet(0, 0, around.width() + 2 * around.left(), around.height() + 2 * around.top());
        QImage page(size, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        view->scene()->render(&painter, QRectF(page.rect()), item->mapRectToScene(sheet), Qt::IgnoreAspectRatio);
        pages.push_back(page);
    }
    return pages;
}

// The pages of a PDF file as poppler's pdftoppm draws them at `dpi`.
std::vector<QImage> pdfPages(const QString& pdf, int dpi = kDpi) {
    QTemporaryDir dir;
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("p"))});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return {};
    std::vector<QImage> pages;
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        pages.emplace_back(dir.filePath(f));
    return pages;
}

// Ink: a pixel darker than a quarter of the scale below white.
bool ink(int grey) { return grey < 192; }

// Whether there is ink within one pixel of (c, r) on `page`.
bool inkNearby(const QImage& page, int c, int r) {
    for (int y = std::max(r - 1, 0); y <= std::min(r + 1, page.height() - 1); ++y)
        for (int x = std::max(c - 1, 0); x <= std::min(c + 1, page.width() - 1); ++x)
            if (ink(page.constScanLine(y)[x]))
                return true;
    return false;
}

// The share of pixels that differ between two pictures of a page: a pixel differs when it is
// ink on one page and the other has no ink within one pixel of its place. Two renderers place
// the edges of letters and lines a fraction of a pixel apart and draw a hairline lighter or
// darker; a mark on one page only, or a line or word moved, differs.
// Pages whose sizes differ by a pixel's rounding are compared over the part they share.
double differingShare(const QImage& a, const QImage& b) {
    if (std::abs(a.width() - b.width()) > 1 || std::abs(a.height() - b.height()) > 1)
        return 1.0;
    const QRect shared(0, 0, std::min(a.width(), b.width()), std::min(a.height(), b.height()));
    const QImage x = a.copy(shared).convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.copy(shared).convertToFormat(QImage::Format_Grayscale8);
    qint64 differing = 0;
    for (int r = 0; r < x.height(); ++r) {
        const uchar* p = x.constScanLine(r);
        const uchar* q = y.constScanLine(r);
        for (int c = 0; c < x.width(); ++c)
            if ((ink(p[c]) && !inkNearby(y, c, r)) || (ink(q[c]) && !inkNearby(x, c, r)))
                ++differing;
    }
    return static_cast<double>(differing) / (static_cast<qint64>(x.width()) * x.height());
}

// With QV_KEEP_PREVIEW_PAGES naming a folder, the two pictures of a page that differ by more
// than the goal are kept there for looking at.
void keepOnFailure(const QString& name, int page, const QImage& shown, const QImage& printed) {
    const QString keep = qEnvironmentVariable("QV_KEEP_PREVIEW_PAGES");
    if (keep.isEmpty() || differingShare(shown, printed) <= 0.01)
        return;
    QDir().mkpath(keep);
    shown.save(keep + QStringLiteral("/%1-shown-%2.png").arg(name).arg(page));
    printed.save(keep + QStringLiteral("/%1-printed-%2.png").arg(name).arg(page));
}

// The share of dark pixels in a part of a page.
double darkShare(const QImage& page, const QRect& part) {
    const QImage grey = page.copy(part).convertToFormat(QImage::Format_Grayscale8);
    qint64 dark = 0;
    for (int r = 0; r < grey.height(); ++r)
        for (int c = 0; c < grey.width(); ++c)
            dark += grey.constScanLine(r)[c] < 96 ? 1 : 0;
    return static_cast<double>(dark) / (static_cast<qint64>(grey.width()) * grey.height());
}

class PrintPreviewTest : public ::testing::Test {
protected:
    PrintPreviewTest() { Catalogue::setInterfaceLanguage(QString()); }
    ~PrintPreviewTest() override {
        QtPrintPlatform::setDialogRunner(nullptr);
        setRandomSource(nullptr);
        resetGlobals();
    }

    // File > Print Preview on `paper`, handing its preview and printer to `look` while it is
    // open. The window does not wait for a user: the runner answers in its place.
    void preview(QPageSize::PageSizeId paper, const std::function<void(QPrintPreviewWidget&, QPrinter&)>& look,
                 PuzzleKindTable kinds = puzzleKindDescriptors()) {
        bool shown = false;
        QtPrintPlatform::setDialogRunner([&](QDialog& d) {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(&d);
            auto* widget = d.findChild<QPrintPreviewWidget*>();
            EXPECT_NE(dialog, nullptr);
            if (!dialog || !widget)
                return false;
            shown = true;
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Print Preview"));
            dialog->printer()->setPageSize(QPageSize(paper));
            widget->updatePreview();
            look(*widget, *dialog->printer());
            return false;
        });
        showPrintPreview(globals(), nullptr, currentPrintJob(globals()), kinds);
        EXPECT_TRUE(shown);
    }

    // File > Print on `paper` into the PDF file `pdf`, through the print dialog.
    void print(QPageSize::PageSizeId paper, const QString& pdf, PuzzleKindTable kinds = puzzleKindDescriptors()) {
        QtPrintPlatform::setDialogRunner([&](QDialog& d) {
            auto* dialog = qobject_cast<QPrintDialog*>(&d);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return false;
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->printer()->setPageSize(QPageSize(paper));
            return true;
        });
        printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), kinds);
    }

    // A puzzle of the kind set to print, with its answer sheet or without, drawing from the
    // same random values every time.
    static void setUp(SheetKind sheet, bool answers, WordSet words = WordSet::Ordinary) {
        setUpSheet(sheet, words);
        globals().printsolution = answers;
        setRandomSource(std::make_unique<SystemRandom>(2024));
    }
};

// The preview shows the pages File > Print prints, page for page: every kind (one test each,
// so that each stays short), on every paper, with and without its answer sheet.
class PreviewOfEveryKind : public PrintPreviewTest, public ::testing::WithParamInterface<SheetKind> {};

TEST_P(PreviewOfEveryKind, ShowsThePagesThePrintPrintsOnEveryPaperWithAndWithoutAnswers) {
    QTemporaryDir dir;
    const SheetKind sheet = GetParam();
    for (const PaperChoice& paper : kPaperChoices) {
        for (const bool answers : {false, true}) {
            const std::string name = "kind " + std::to_string(kindCode(sheet.kind)) +
                                     (sheet.codeCracker ? " code cracker" : "") + " on " + paper.name +
                                     (answers ? " with answers" : "");
            setUp(sheet, answers);
            std::vector<QImage> shown;
            preview(paper.id, [&](QPrintPreviewWidget& widget, QPrinter& printer) {
                shown = shownPages(widget, printer);
                EXPECT_EQ(static_cast<int>(shown.size()), widget.pageCount()) << name;
            });
            setUp(sheet, answers);
            const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
            QFile::remove(pdf);
            print(paper.id, pdf);
            const std::vector<QImage> printed = pdfPages(pdf);
            ASSERT_FALSE(printed.empty()) << name;
            ASSERT_EQ(shown.size(), printed.size()) << name;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const double share = differingShare(shown[i], printed[i]);
                EXPECT_LE(share, 0.01) << name << ", page " << i + 1 << ": " << share * 100 << " % differ";
                keepOnFailure(QString::fromStdString(name), int(i + 1), shown[i], printed[i]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PreviewOfEveryKind, ::testing::ValuesIn(everySheetKind()),
                         [](const ::testing::TestParamInfo<SheetKind>& info) {
                             return "Kind" + std::to_string(kindCode(info.param.kind)) +
                                    (info.param.codeCracker ? "CodeCracker" : "");
                         });

// A fault put into a kind's drawing shows in the preview and in the print alike: the two draw
// through the one report, not a drawing of the preview's own.
TEST_F(PrintPreviewTest, ThePreviewAndThePrintDrawThroughOnePath) {
    // The fault: a black square of two inches, an inch from the printable area's corner. Its
    // middle lies 1.5 to 2.7 inches from the page's corner whatever the printer's margins
    // (up to half an inch), where the sheet itself never makes a solid black.
    static SheetBody sheet = nullptr;
    static std::vector<PuzzleKindDescriptor> faulty;
    const PuzzleKindTable program = puzzleKindDescriptors();
    faulty.assign(program.begin(), program.end());
    for (PuzzleKindDescriptor& kind : faulty) {
        if (kind.kind != PuzzleKind::StandardCrossword)
            continue;
        sheet = kind.sheet;
        kind.sheet = [](Page& page, PrintSurface& g, const Globals& gl, int x) {
            sheet(page, g, gl, x);
            g.fillRect(60, 60, 144, 144);
        };
    }
    const QRect block(106 * kDpi / 72, 106 * kDpi / 72, 88 * kDpi / 72, 88 * kDpi / 72);
    QTemporaryDir dir;
    for (const bool withFault : {false, true}) {
        const PuzzleKindTable kinds = withFault ? PuzzleKindTable(faulty) : puzzleKindDescriptors();
        setUp({PuzzleKind::StandardCrossword}, false);
        std::vector<QImage> shown;
        preview(QPageSize::Letter, [&](QPrintPreviewWidget& widget, QPrinter& printer) { shown = shownPages(widget, printer); },
                kinds);
        setUp({PuzzleKind::StandardCrossword}, false);
        const QString pdf = dir.filePath(QStringLiteral("fault%1.pdf").arg(withFault));
        print(QPageSize::Letter, pdf, kinds);
        const std::vector<QImage> printed = pdfPages(pdf);
        ASSERT_FALSE(shown.empty());
        ASSERT_FALSE(printed.empty());
        const double inPreview = darkShare(shown[0], block);
        const double inPrint = darkShare(printed[0], block);
        EXPECT_EQ(inPreview > 0.9, withFault) << inPreview;
        EXPECT_EQ(inPrint > 0.9, withFault) << inPrint;
    }
}

// Another paper or the other orientation lays the sheets out again for the new page, with
// a 25-letter word and a 300-character clue kept whole on it; printing from the preview
// prints the pages it shows, drawn at random once (a jumble's letters, a code) for both.
TEST_F(PrintPreviewTest, PaperAndOrientationLayTheSheetsOutAgainAndThePrintIsThePreview) {
    QTemporaryDir dir;
    for (const SheetKind sheet : {SheetKind{PuzzleKind::StandardCrossword}, SheetKind{PuzzleKind::WordJumble},
                                  SheetKind{PuzzleKind::CodeWords}}) {
        setUp(sheet, true, WordSet::Long);
        const QString pdf = dir.filePath(QStringLiteral("fromPreview%1.pdf").arg(kindCode(sheet.kind)));
        std::vector<QImage> last;
        preview(QPageSize::Letter, [&](QPrintPreviewWidget& widget, QPrinter& printer) {
            const std::vector<QImage> letter = shownPages(widget, printer);
            ASSERT_FALSE(letter.empty());
            for (const auto& [id, landscape] : {std::pair{QPageSize::A5, false}, {QPageSize::A5, true},
                                                {QPageSize::Legal, false}}) {
                printer.setPageSize(QPageSize(id));
                if (landscape)
                    widget.setLandscapeOrientation();
                else
                    widget.setPortraitOrientation();
                widget.updatePreview();
                const std::vector<QImage> pages = shownPages(widget, printer);
                ASSERT_FALSE(pages.empty());
                const QSizeF paper = QPageSize(id).size(QPageSize::Point);
                const QSize expected = landscape ? QSize(qRound(paper.height() * kDpi / 72), qRound(paper.width() * kDpi / 72))
                                                 : QSize(qRound(paper.width() * kDpi / 72), qRound(paper.height() * kDpi / 72));
                // The area the printer can print on, at the preview's resolution.
                const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
                const QRect printable(qRound(paint.left() * kDpi / 72), qRound(paint.top() * kDpi / 72),
                                      qRound(paint.width() * kDpi / 72), qRound(paint.height() * kDpi / 72));
                for (const QImage& page : pages) {
                    EXPECT_EQ(page.size(), expected);
                    // Nothing reaches past the area the printer can print on (the preview's own
                    // outline of the paper aside, on its outermost pixels).
                    const QRect inside = page.rect().adjusted(3, 3, -3, -3);
                    const QRect within = printable.adjusted(-2, -2, 2, 2);
                    for (const QRect& margin : {QRect(inside.topLeft(), QPoint(inside.right(), within.top())),
                                                QRect(QPoint(inside.left(), within.bottom()), inside.bottomRight()),
                                                QRect(inside.topLeft(), QPoint(within.left(), inside.bottom())),
                                                QRect(QPoint(within.right(), inside.top()), inside.bottomRight())})
                        EXPECT_LT(darkShare(page, margin), 0.001) << kindCode(sheet.kind) << " " << id << " " << landscape;
                }
                last = pages;
            }
            // Print: the preview's printer into a PDF file, as its print button does once its
            // dialog is confirmed.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            widget.print();
        });
        const std::vector<QImage> printed = pdfPages(pdf);
        ASSERT_EQ(printed.size(), last.size()) << kindCode(sheet.kind);
        for (std::size_t i = 0; i < printed.size(); ++i) {
            EXPECT_LE(differingShare(last[i], printed[i]), 0.01) << kindCode(sheet.kind) << ", page " << i + 1;
            keepOnFailure(QStringLiteral("from-preview-%1").arg(kindCode(sheet.kind)), int(i + 1), last[i], printed[i]);
        }
    }
}

// Every drawing of a preview's sheets is the same, down to what a print draws at random (a
// jumble's letters, a code): a new paper, and the print made from the preview, show the
// sheets first shown.
TEST_F(PrintPreviewTest, EveryDrawingOfThePreviewDrawsTheSameSheets) {
    QTemporaryDir dir;
    for (const PuzzleKind kind : {PuzzleKind::WordJumble, PuzzleKind::CodeWords}) {
        setUp({kind}, true);
        setRandomSource(nullptr); // drawn afresh, as in the program
        SheetPreview sheets(globals(), currentPrintJob(globals()));
        QStringList texts;
        for (int drawing = 0; drawing < 2; ++drawing) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            const QString pdf = dir.filePath(QStringLiteral("drawing%1.pdf").arg(drawing));
            printer.setOutputFileName(pdf);
            sheets.paint(printer);
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            ASSERT_TRUE(text.waitForFinished(60000));
            texts << QString::fromUtf8(text.readAllStandardOutput());
        }
        EXPECT_FALSE(texts[0].trimmed().isEmpty()) << kindCode(kind);
        EXPECT_EQ(texts[0], texts[1]) << kindCode(kind);
    }
}

} // namespace
