#include "report/ui/QtPrintPlatform.h"

#include "platform/SaveFile.h"
#include "report/PdfPrinting.h"

#include <QBuffer>
#include <QFile>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QTemporaryDir>

namespace qv {

namespace {

QtPrintPlatform::DialogRunner& dialogRunner() {
    static QtPrintPlatform::DialogRunner runner;
    return runner;
}

bool runThroughRunner(QDialog& dialog) {
    if (dialogRunner())
        return dialogRunner()(dialog);
    return dialog.exec() == QDialog::Accepted;
}

// Whether the PDF file at `path` is whole: its last lines point to its cross-reference table,
// which must stand where they say, and the closing mark follows them.
bool pdfFileWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pdf = file.readAll();
    if (!pdf.trimmed().endsWith("%%EOF"))
        return false;
    const qsizetype mark = pdf.lastIndexOf("startxref");
    if (mark < 0)
        return false;
    bool ok = false;
    const qsizetype table = pdf.mid(mark + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    return ok && table >= 0 && table < mark && pdf.mid(table, 4) == "xref";
}

// Where a print to a PDF file is written first. The printer truncates its file as it opens it,
// so a print that then fails (a full disk, a size limit) would take the earlier file of that
// name with it: the sheets go to a file of their own in the temporary folder, and only a whole
// one takes the chosen file's place, through the program's one way of writing a file. Set up
// before the printer opens its file, and so a base of the job below.
class StagedPdfFile {
protected:
    explicit StagedPdfFile(QPrinter& printer) : printer_(printer), target_(printer.outputFileName()) {
        // With no temporary folder to write in, the printer writes the chosen file itself.
        if (staging_.isValid())
            printer_.setOutputFileName(staging_.filePath(QStringLiteral("sheets.pdf")));
    }

    // Leaves the chosen file as it was: nothing of the job is to go there.
    void leaveInPlace() { printer_.setOutputFileName(target_); }

    // Whether the sheets printed reached the chosen file whole; the printer is given its
    // chosen file back either way.
    bool putInPlace() {
        const QString written = printer_.outputFileName();
        printer_.setOutputFileName(target_);
        if (!pdfFileWhole(written))
            return false;
        if (written == target_)
            return true;
        QFile sheets(written);
        return sheets.open(QIODevice::ReadOnly) && writeFileWhole(target_, sheets.readAll());
    }

private:
    QPrinter& printer_;
    QString target_;
    QTemporaryDir staging_;
};

// A print job whose sheets go to a PDF file, as the print dialog's "Print to File" writes it.
// The PDF writer does not report a write that failed (a full disk, a size limit) and leaves a
// short file, so the file is read back once the job is handed over, and `whole` says whether
// all of it reached the chosen file.
class PdfFileJob : private StagedPdfFile, public PagedDevicePrintSurface {
public:
    PdfFileJob(QPrinter& printer, int first, int last, bool& whole)
        : StagedPdfFile(printer), PagedDevicePrintSurface(printer, first, last), whole_(whole) {}
    ~PdfFileJob() override { release(); }

protected:
    void deviceFinish() override {
        PagedDevicePrintSurface::deviceFinish();
        // A range past the printout's end leaves a blank sheet in the file, which is not to
        // take the place of the earlier file of that name.
        if (nothingInRange()) {
            leaveInPlace();
            whole_ = true;
            return;
        }
        // A file the printer could not open was not written at all.
        whole_ = putInPlace() && isOpen();
    }

private:
    bool& whole_;
};

// What the sheets before a chosen range are laid out on in a printer's place: a PDF writer in
// memory with the printer's page and resolution, so they measure as on the printer.
class PrinterStandIn {
protected:
    explicit PrinterStandIn(const QPrinter& printer) : writer_(&buffer_) {
        buffer_.open(QIODevice::WriteOnly);
        writer_.setResolution(printer.resolution());
        writer_.setPageLayout(printer.pageLayout());
    }
    QPdfWriter& standIn() { return writer_; }

private:
    QBuffer buffer_;
    QPdfWriter writer_;
};

// A print job on a printer. A printer sends whatever it was opened for, its job called off or
// not, so it is opened only when the first sheet of the chosen range begins: a range past the
// printout's end sends nothing. A printer that will not open then is said as one that would
// not begin the job.
class PrinterJob : private PrinterStandIn, public PagedDevicePrintSurface {
public:
    PrinterJob(QPrinter& printer, int first, int last, bool& refused)
        : PrinterStandIn(printer), PagedDevicePrintSurface(printer, first, last, &standIn()), refused_(refused) {}
    ~PrinterJob() override { release(); }

protected:
    void deviceFinish() override {
        PagedDevicePrintSurface::deviceFinish();
        refused_ = !nothingInRange() && !isOpen();
    }

private:
    bool& refused_;
};

} // namespace

void QtPrintPlatform::setDialogRunner(DialogRunner runner) { dialogRunner() = std::move(runner); }

bool QtPrintPlatform::runDialog(QDialog& dialog) { return runThroughRunner(dialog); }

QtPrintPlatform::QtPrintPlatform()
    : ownPrinter_(std::make_unique<QPrinter>(QPrinter::HighResolution)), printer_(ownPrinter_.get()) {}

QtPrintPlatform::QtPrintPlatform(QPrinter& printer) : printer_(&printer) {}

QString QtPrintPlatform::setupString() const { return pageLayoutToSetupText(printer_->pageLayout()); }

void QtPrintPlatform::setSetupString(const QString& text) {
    if (const auto layout = pageLayoutFromSetupText(text))
        printer_->setPageLayout(*layout);
}

PageSetupMetrics QtPrintPlatform::metrics() const { return metricsOf(printer_->pageLayout()); }

void QtPrintPlatform::showPageSetup(QObject* window) {
    QPageSetupDialog dialog(printer_, qobject_cast<QWidget*>(window));
    runDialog(dialog);
}

std::unique_ptr<PrintSurface> QtPrintPlatform::openJob(bool withDialog) {
    if (withDialog) {
        // The dialog stands free, with no parent window.
        QPrintDialog dialog(printer_, nullptr);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (!runDialog(dialog))
            return nullptr;
    }
    // A range of 0 to 0 is every sheet.
    const int first = printer_->printRange() == QPrinter::PageRange && printer_->fromPage() > 0 ? printer_->fromPage() : 1;
    const int last = printer_->printRange() == QPrinter::PageRange && printer_->toPage() > 0 ? printer_->toPage() : INT_MAX;
    std::unique_ptr<PagedDevicePrintSurface> job;
    const bool toFile = printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty();
    if (toFile)
        job = std::make_unique<PdfFileJob>(*printer_, first, last, fileWhole_);
    else
        job = std::make_unique<PrinterJob>(*printer_, first, last, jobRefused_);
    if (!job->isOpen()) {
        // A file that could not be opened says so through fileWhole() once the job is gone.
        jobRefused_ = !toFile;
        return nullptr;
    }
    // A printer makes the copies asked for in the dialog itself; a PDF file is written once,
    // so the sheets go into it as many times.
    if (!printer_->supportsMultipleCopies())
        job->setCopies(printer_->copyCount(), printer_->collateCopies());
    // The dialog's Reverse only records the choice: neither a PDF file nor a printer
    // reorders the sheets it is sent, so they are sent last first.
    if (printer_->pageOrder() == QPrinter::LastPageFirst)
        job->setLastSheetFirst();
    return job;
}

bool QtPrintPlatform::cancelRequested() const { return printer_->printerState() == QPrinter::Aborted; }

} // namespace qv
