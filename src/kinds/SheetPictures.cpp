/*
 * Draws the sheets of a puzzle into memory as PNG, SVG or PDF and writes the results to disk. A
 * PuzzleReport runs over a sink that is asked for a paint device as a sheet begins and may refuse
 * it with null; when a sheet ends, the sink adds the encoded bytes to `files`. Those bytes are
 * taken only after the report is destroyed. Writing comes last: names are derived from the number
 * of results, a name already taken stops the export, and a failed write rolls back the files
 * written before it.
 */
#include "kinds/SheetPictures.h"

#include "kinds/PuzzleReport.h"
#include "model/Globals.h"
#include "platform/SaveFile.h"
#include "report/SheetPictureSurface.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>
#include <memory>

namespace qv {

namespace {

// The sheets of one report run, each kept or left out as it begins: the puzzle sheet's pages
// while the report draws the puzzle, the answer sheet's once it has turned to the answers.
class ChosenSheets : public SheetSink {
public:
    ChosenSheets(SheetPages pages, const QPageLayout& layout) : pages_(pages), layout_(layout) {}

    QPaintDevice* sheetBegins(PrintedSheet sheet) override {
        const bool answers = sheet == PrintedSheet::Answers;
        // Unless all pages are wanted, the two sides must agree: for Puzzle, a puzzle sheet gives
        // false == false and is kept, while the answer sheet gives false == true and is refused.
        const bool wanted = pages_ == SheetPages::All || (pages_ == SheetPages::Answers) == answers;
        return wanted ? device() : nullptr;
    }

    std::vector<QByteArray> files;

protected:
    virtual QPaintDevice* device() = 0;
    const QPageLayout& layout() const { return layout_; }
    // The paper's full size in pixels at `dpi`: from its size in millimetres, as the paper
    // is cut (the page setup's points are whole, an A5 sheet's 419.5 points wide counted 420).
    QSizeF paperDots(double dpi) const {
        // The page size is held upright whatever the orientation, so a landscape sheet needs its
        // sides swapped here. Margins are not taken off.
        QSizeF mm = layout_.pageSize().size(QPageSize::Millimeter);
        if (layout_.orientation() == QPageLayout::Landscape)
            mm.transpose();
        // There are 25.4 mm to the inch: 210 x 297 mm at 96 dpi gives about 793.7 x 1122.5, which
        // paperPixels rounds to 794 x 1123.
        return mm * (dpi / 25.4);
    }
    QSize paperPixels(double dpi) const {
        const QSizeF dots = paperDots(dpi);
        return QSize(static_cast<int>(std::lround(dots.width())), static_cast<int>(std::lround(dots.height())));
    }

private:
    SheetPages pages_;
    QPageLayout layout_;
};

class PngSheets : public ChosenSheets {
public:
    using ChosenSheets::ChosenSheets;

protected:
    QPaintDevice* device() override {
        image_ = QImage(paperPixels(kSheetPictureDotsPerInch), QImage::Format_RGB32);
        // An inch is 0.0254 m, so 300 dots per inch, for instance, would be stored as 11811 per
        // metre. This sets the picture's printed size, not its pixel count.
        const int dotsPerMetre = static_cast<int>(std::lround(kSheetPictureDotsPerInch / 0.0254));
        image_.setDotsPerMeterX(dotsPerMetre);
        image_.setDotsPerMeterY(dotsPerMetre);
        // A new QImage holds uninitialised pixels, so the paper has to be painted before anything
        // is drawn on it.
        image_.fill(Qt::white);
        return &image_;
    }
    void sheetEnds(QPaintDevice&) override {
        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        image_.save(&out, "PNG");
        files.push_back(png);
        image_ = QImage();
    }

private:
    QImage image_;
};

// Each kept sheet gets a generator and buffer of its own, because a QSvgGenerator produces one
// document per painting.
class SvgSheets : public ChosenSheets {
public:
    SvgSheets(SheetPages pages, const QPageLayout& layout, const QString& title)
        : ChosenSheets(pages, layout), title_(title) {}

protected:
    QPaintDevice* device() override {
        svg_.clear();
        buffer_ = std::make_unique<QBuffer>(&svg_);
        generator_ = std::make_unique<QSvgGenerator>();
        generator_->setOutputDevice(buffer_.get());
        // Laid out in the units of the PDF page, so the drawing is the printed one's, and
        // sized on paper as the paper is.
        generator_->setResolution(kPdfDotsPerInch);
        generator_->setSize(paperPixels(kPdfDotsPerInch));
        // The size above is in whole pixels; the view box keeps the fractions, so the drawing's
        // coordinates are not rounded with it.
        generator_->setViewBox(QRectF(QPointF(0, 0), paperDots(kPdfDotsPerInch)));
        generator_->setTitle(title_);
        return generator_.get();
    }
    void sheetEnds(QPaintDevice&) override {
        // The generator writes its document out when painting on it ends, so the painter must have
        // finished before this copy is taken.
        files.push_back(svg_);
        // The generator holds a plain pointer to the buffer and therefore goes first; the member
        // order gives the same sequence on destruction.
        generator_.reset();
        buffer_.reset();
    }

private:
    QString title_;
    QByteArray svg_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QSvgGenerator> generator_;
};

// Every page chosen, one after the other in one PDF, as the PDF print makes it.
class PdfSheets : public ChosenSheets {
public:
    PdfSheets(SheetPages pages, const QPageLayout& layout, const QString& title)
        : ChosenSheets(pages, layout), buffer_(&pdf_), writer_(&buffer_) {
        buffer_.open(QIODevice::WriteOnly);
        writer_.setResolution(kPdfDotsPerInch);
        writer_.setCreator(QStringLiteral("Quorvane"));
        writer_.setTitle(title);
        // If the writer rejects the layout, device() returns null for every sheet and `files`
        // stays empty.
        ready_ = writer_.setPageLayout(layout);
    }

protected:
    QPaintDevice* device() override { return ready_ ? &writer_ : nullptr; }
    // The entry is the whole document, not a single page, since all kept pages are drawn on the
    // one writer.
    void sheetEnds(QPaintDevice&) override { files.push_back(pdf_); }

private:
    // The order of these three matters: the buffer points at the bytes and the writer at the
    // buffer, so each must be built before, and outlive, the one that uses it.
    QByteArray pdf_;
    QBuffer buffer_;
    QPdfWriter writer_;
    bool ready_ = false;
};

std::unique_ptr<ChosenSheets> sinkFor(const Globals& state, SheetFormat format, SheetPages pages,
                                      const QPageLayout& layout) {
    const QString title = state.Puzzletitle;
    switch (format) {
    case SheetFormat::Png:
        return std::make_unique<PngSheets>(pages, layout);
    case SheetFormat::Svg:
        return std::make_unique<SvgSheets>(pages, layout, title);
    case SheetFormat::Pdf:
        break;
    }
    // PDF leaves the switch to end here, so every path returns a sink.
    return std::make_unique<PdfSheets>(pages, layout, title);
}

} // namespace

QString sheetFormatSuffix(SheetFormat format) {
    switch (format) {
    case SheetFormat::Png:
        return QStringLiteral("png");
    case SheetFormat::Svg:
        return QStringLiteral("svg");
    case SheetFormat::Pdf:
        break;
    }
    return QStringLiteral("pdf");
}

std::vector<QByteArray> drawSheets(Globals& g, SheetFormat format, SheetPages pages, const QPageLayout& layout,
                                   PuzzleKindTable kinds) {
    // A job of the export's own: the puzzle sheet first, and the answer sheet when asked for,
    // whatever the user's print options say.
    PrintJob pictures = currentPrintJob(g);
    pictures.solution = 0;
    // For Answers the report still runs through the puzzle sheet, as the answer sheet is drawn at
    // the end of the same body; the sink just gives the puzzle's pages no device.
    pictures.printsolution = pages != SheetPages::Puzzle;
    std::unique_ptr<ChosenSheets> sink = sinkFor(g, format, pages, layout);
    {
        PuzzleReport report([&] { return std::make_unique<SheetSinkPrintPlatform>(*sink, layout); }, g,
                            pictures, kinds);
        report.Run(false);
        if (!report.page())
            return {};
    } // the job is handed over as the report goes: every sheet is complete
    return std::move(sink->files);
}

// Only the last suffix is split off: "grid.v2.png" with a count of 2 gives "grid.v2-1.png" and
// "grid.v2-2.png" in the same directory. A name without a suffix gets just the number.
QStringList sheetFileNames(const QString& file, int count, SheetNaming naming) {
    if (count == 1 && naming == SheetNaming::NumberedWhenSeveral)
        return {file};
    const QFileInfo info(file);
    const QString ending = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    QStringList names;
    for (int page = 1; page <= count; ++page)
        names << info.dir().filePath(QStringLiteral("%1-%2%3").arg(info.completeBaseName()).arg(page).arg(ending));
    return names;
}

// Returns the name that could not be written, or nothing on success. Old contents are read before
// each write, so that on a failure the earlier names can be restored, or removed if they were new.
std::optional<QString> writeDrawnSheets(const QStringList& names, const std::vector<QByteArray>& files) {
    struct Before {
        QString name;
        bool existed;
        QByteArray bytes;
    };
    std::vector<Before> written;
    // Names and files are paired by position, and the shorter list ends the loop.
    for (qsizetype i = 0; i < names.size() && i < static_cast<qsizetype>(files.size()); ++i) {
        Before before{names[i], QFileInfo(names[i]).isFile(), QByteArray()};
        if (before.existed) {
            QFile old(names[i]);
            if (old.open(QIODevice::ReadOnly))
                before.bytes = old.readAll();
        }
        if (!writeFileWhole(names[i], files[static_cast<size_t>(i)])) {
            for (const Before& b : written) {
                if (b.existed)
                    writeFileWhole(b.name, b.bytes);
                else
                    QFile::remove(b.name);
            }
            return names[i];
        }
        written.push_back(std::move(before));
    }
    return std::nullopt;
}

std::optional<SheetWriteFailure> writeSheets(Globals& g, const QString& file, SheetFormat format, SheetPages pages,
                                             const QPageLayout& layout, SheetNaming naming,
                                             PuzzleKindTable kinds) {
    const std::vector<QByteArray> files = drawSheets(g, format, pages, layout, kinds);
    if (files.empty())
        return SheetWriteFailure{SheetWriteFailure::NothingPrinted, file};
    const QStringList names = sheetFileNames(file, static_cast<int>(files.size()), naming);
    // Every name is checked before the first write, so a clash on a later sheet leaves no earlier
    // ones behind.
    for (const QString& name : names)
        if (QFileInfo::exists(name))
            return SheetWriteFailure{SheetWriteFailure::FileExists, name};
    if (const auto failed = writeDrawnSheets(names, files))
        return SheetWriteFailure{SheetWriteFailure::WriteFailed, *failed};
    return std::nullopt;
}

} // namespace qv
