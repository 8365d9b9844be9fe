#pragma once

#include "model/PrintSheets.h"
#include "platform/DrawingSurface.h"

#include <QImage>
#include <QPageLayout>
#include <QPainter>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;

namespace qv {

// The drawing surface of one print job, in the page's 72-units-per-inch space with its origin
// at the top-left corner of the printable area. It draws on the job's current sheet, steps to
// new sheets, knows the sheets the user chose to print, and is released when the job is
// handed to the printer. After release, and on a sheet that is thrown away, every drawing
// call does nothing; measuring still works, so a run can go on to its end.
class PrintSurface : public DrawingSurface {
public:
    // `firstSheet` and `lastSheet` are the chosen range, counted from 1; all sheets is
    // 1 to INT_MAX.
    PrintSurface(int firstSheet, int lastSheet);
    ~PrintSurface() override = default;

    // The size in the units the sheet is laid out in: the device's size over the scale.
    double width() const override { return width_ / scale_; }
    double height() const override { return height_ / scale_; }
    double stringWidth(const QString& text) const override;
    double textAscent() const override;
    double textHeight() const override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(double x, double y, double w, double h) override;
    void fillRect(double x, double y, double w, double h) override;
    void drawRoundRect(double x, double y, double w, double h, double arcW, double arcH) override;
    void fillRoundRect(double x, double y, double w, double h, double arcW, double arcH) override;
    void drawOval(double x, double y, double w, double h) override;
    void fillOval(double x, double y, double w, double h) override;
    void drawPicture(const QImage& picture, const QRectF& dest, const QRectF& source) override;
    using DrawingSurface::drawPicture;
    void drawPolygon(const QPolygonF& shape) override;
    void fillPolygon(const QPolygonF& shape) override;
    void clearRect(double x, double y, double w, double h) override;
    void setClip(const QRectF& rect) override;
    void clearClip() override;

    // Steps to the job's next sheet, keeping to the chosen range whoever turns the sheet (the
    // page, or a renderer laying out its own sheets, such as an answer sheet): a sheet before
    // the range is drawn on a throwaway, the first sheet in it goes on the device's first
    // sheet, and a step past its end hands the job to the printer. After release it does
    // nothing.
    void nextSheet();
    // The same, the report turning from here on to `sheet` of the puzzle.
    void nextSheet(PrintedSheet sheet);
    // The sheet of the puzzle the report is drawing: the puzzle sheet until it turns to another.
    PrintedSheet drawnSheet() const { return drawnSheet_; }
    int firstSheet() const { return first_; }
    int lastSheet() const { return last_; }
    // The job's sheet being drawn, counted from 1 whether it is printed or thrown away.
    int sheet() const { return sheet_; }

    // While discarding, the sheet being drawn lies before the chosen range: it is drawn on
    // a throwaway that is never printed.
    void setDiscarding(bool discarding) { discarding_ = discarding; }
    bool discarding() const { return discarding_; }

    // Hands the job to the printer. From then on nothing is drawn.
    void release();
    bool released() const { return released_; }

    // Sheets begun on the device so far (the first counts from the start).
    int sheetsBegun() const { return sheetsBegun_; }
    // True when the chosen range began past the printout's last sheet, so that no sheet of it
    // reached the device; sheet() is then the printout's last.
    bool nothingInRange() const { return discarding_; }

    // For a device that makes no copies of its own (a PDF file): every sheet printed goes
    // out `copies` times, the whole printout over again when `collate`, else each sheet
    // that many times in a row. Set before anything is drawn.
    void setCopies(int copies, bool collate);

    // For a device that does not order its sheets itself (a PDF file, or a printer, which
    // takes them as they come): the printout goes out last sheet first, the copies as
    // setCopies says. Nothing reaches the device until the job is handed over. Set before
    // anything is drawn.
    void setLastSheetFirst();

    // Shrinks everything drawn from now on by `factor` (above 0, at most 1) toward the
    // top-left corner, so a sheet laid out for larger paper fits the device whole, in its
    // own proportions. Sizes and measures stay in layout units; only the drawing shrinks.
    void setScale(double factor);
    double scale() const { return scale_; }

    // Lays what is drawn from now on out for a right-to-left reader: every place is mirrored
    // across the sheet's width, so what stood at the left edge stands at the right one, a row
    // of boxes starts from the right and a text stands flush with the right of where it would
    // have begun. Texts keep their own letters' order and pictures are not turned over.
    void setMirrored(bool on) { mirrored_ = on; }
    bool mirrored() const override { return mirrored_; }

protected:
    void drawTextLine(const QString& line, double x, double y) override;
    // The device's own size, whatever the scale.
    double deviceWidth() const { return width_; }
    double deviceHeight() const { return height_; }
    void setSize(double w, double h) {
        width_ = w;
        height_ = h;
    }

    // The device's current sheet.
    virtual DrawingSurface& device() = 0;
    // The surface text is measured on: the device while the job is open, afterwards one
    // kept for the purpose.
    virtual DrawingSurface& measurer() = 0;
    virtual void deviceNewSheet() = 0;
    virtual void deviceFinish() = 0;
    // The first sheet of the chosen range begins, after sheets before it were only counted.
    virtual void deviceRangeBegins() {}

private:
    // The drawing state a mark is made with, kept with the marks of a sheet to copy.
    struct DrawState {
        TextStyle textStyle;
        QColor colour;
        double penWidth = 1;
        double penHeight = 1;
        bool antiAlias = true;
        double transparency = 0;
        double scale = 1.0;
    };
    using Drawing = std::function<void(DrawingSurface&)>;

    bool drawing() const { return !released_ && !discarding_; }
    DrawingSurface& drawTarget();
    DrawingSurface& measureTarget() const;
    DrawState state() const;
    static void applyState(const DrawState& state, DrawingSurface& s, double factor);
    void copyStateTo(DrawingSurface& s, double factor) const;
    // Draws on the device's sheet, and keeps the mark for the further copies.
    template <typename Draw>
    void paint(Draw draw);
    void keep(Drawing draw);
    // A kept sheet's marks drawn on the device's current sheet.
    void drawKept(const std::vector<Drawing>& sheet);
    // The marks of one sheet drawn again on a new sheet of the device.
    void drawAgain(const std::vector<Drawing>& sheet);
    // The further copies due before the job goes on past its current sheet, or ends.
    void copiesOfSheet();
    void copiesOfPrintout();
    // Every sheet kept, drawn on the device last first, each copy as setCopies says.
    void sheetsLastFirst();
    bool keeping() const { return copies_ > 1 || lastFirst_; }
    double x(double v) const { return v * scale_; }
    // A place of the given width, mirrored across the sheet while mirroring.
    double mx(double v, double w = 0) const { return mirrored_ ? width() - v - w : v; }
    QRectF mirroredRect(const QRectF& r) const;
    QPolygonF mirroredShape(const QPolygonF& shape) const;
    QRectF scaled(const QRectF& r) const;

    int first_;
    int last_;
    bool discarding_ = false;
    bool released_ = false;
    int sheetsBegun_ = 1;
    int sheet_ = 1;
    PrintedSheet drawnSheet_ = PrintedSheet::Puzzle;
    double width_ = 0;
    double height_ = 0;
    double scale_ = 1.0;
    bool mirrored_ = false;
    int copies_ = 1;
    bool collate_ = true;
    bool lastFirst_ = false;
    std::optional<QRectF> clip_;
    // The marks of the sheets on the device kept for copying or for going out last first:
    // every sheet when collated or last first, else the current one.
    std::vector<std::vector<Drawing>> drawn_;
};

// A print job on a paged device (a PDF writer or a printer), drawn through a QPainter scaled
// from device dots to 72 units per inch.
class PagedDevicePrintSurface : public PrintSurface {
public:
    // With a `standIn` and a range that starts past the first sheet, the sheets before the
    // range are laid out on the stand-in and `device` is opened only when the range begins: a
    // printer sends whatever it was opened for, so a range past the printout's end must leave
    // it unopened. The stand-in is to measure as the device does (same page and resolution).
    PagedDevicePrintSurface(QPagedPaintDevice& device, int firstSheet = 1, int lastSheet = INT_MAX,
                            QPagedPaintDevice* standIn = nullptr);
    ~PagedDevicePrintSurface() override;
    // False when the device (or its stand-in, before the range) could not be opened for painting.
    bool isOpen() const { return open_; }
    // Whether the device itself has been opened for painting.
    bool deviceBegun() const { return begun_; }

protected:
    DrawingSurface& device() override;
    DrawingSurface& measurer() override;
    void deviceNewSheet() override;
    void deviceFinish() override;
    void deviceRangeBegins() override;

private:
    void begin(QPagedPaintDevice& on);
    QPagedPaintDevice& device_;
    bool waiting_ = false; // on the stand-in, the device not yet opened
    bool begun_ = false;
    QSizeF paintSize_;
    QPainter painter_;
    std::unique_ptr<PainterSurface> surface_;
    QImage measureImage_;
    std::unique_ptr<QPainter> measurePainter_;
    std::unique_ptr<PainterSurface> measureSurface_;
    bool open_ = false;
};

// A print job whose sheets are pictures: `dotsPerInch` device pixels per inch on a sheet of
// `widthUnits` by `heightUnits` (72 per inch). Used for previews and to check sheets by pixel.
class ImagePrintSurface : public PrintSurface {
public:
    ImagePrintSurface(double widthUnits, double heightUnits, int dotsPerInch, int firstSheet = 1,
                      int lastSheet = INT_MAX);
    ~ImagePrintSurface() override;
    // The sheets drawn so far; complete once the job is released.
    const std::vector<QImage>& sheets() const { return sheets_; }

protected:
    DrawingSurface& device() override;
    DrawingSurface& measurer() override;
    void deviceNewSheet() override;
    void deviceFinish() override;

private:
    void beginSheet();
    void endSheet();
    int dpi_;
    std::vector<QImage> sheets_;
    QImage spare_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterSurface> surface_;
};

// Metrics of a page setup in the 72-units-per-inch space of the printed page.
struct PageSetupMetrics {
    int pageWidth = 612;   // whole sheet
    int pageHeight = 792;
    int pageLeft = 0;      // the sheet's top-left corner relative to the printable area (0 or less)
    int pageTop = 0;
    int horizontalResolution = 72;
    int verticalResolution = 72;
};

// The metrics of a Qt page layout in printed-page units.
PageSetupMetrics metricsOf(const QPageLayout& layout);

} // namespace qv
