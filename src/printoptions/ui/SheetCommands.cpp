/*
 * Exports the crossword's sheets as PNG, SVG or PDF files, or copies the puzzle sheet to the
 * clipboard. Both commands set the sheets up as printing does, draw them into memory, and only
 * then touch a file or the clipboard. Export first asks for pages and paper in SheetExportDialog
 * and then for a file name. Both commands return true on every path, also when the user gives up
 * or an alert was shown, so the result does not tell whether a sheet was made.
 */
#include "printoptions/ui/SheetCommands.h"

#include "model/Globals.h"
#include "platform/Alerts.h"
#include "platform/FileDialogs.h"
#include "printoptions/PrintOptions.h"
#include "report/PdfPrinting.h"
#include "text/App.h"
#include "text/Messages.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QVBoxLayout>

namespace qv {

namespace {

// One runner serves every dialog. While it is empty, SheetExportDialog::run() opens the real
// dialog, so setting an empty function brings that back.
SheetExportDialog::Runner& runner() {
    static SheetExportDialog::Runner r;
    return r;
}

// The papers offered, as the command line names them.
struct PaperRow {
    const char* name;
    QPageSize::PageSizeId id;
};
// The order counts: it is the order of the rows in the dialog, and the first paper is the one
// usualPaper() falls back on.
constexpr PaperRow kPapers[] = {
    {"Letter", QPageSize::Letter}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5}, {"Legal", QPageSize::Legal}};

// The paper the printer starts on, where it is one of those offered; else the first.
QPageSize::PageSizeId usualPaper() {
    // A QPrinter made without arguments stands for the system's default printer. If that is set to
    // A3, which is not offered, the loop finds no match and Letter is returned.
    const QPageSize::PageSizeId printer = QPrinter().pageLayout().pageSize().id();
    for (const PaperRow& row : kPapers)
        if (row.id == printer)
            return printer;
    return kPapers[0].id;
}

// The window's sheets are the crossword's, set up as File > Print sets them up; false (the
// alert shown) when there is nothing to print.
bool setUpCrosswordSheets(Globals& g) {
    return startCrosswordPrint(g);
}

FileFilter filterOf(SheetFormat format) {
    switch (format) {
    case SheetFormat::Png:
        return {App::kSheetPngFiles(), {QStringLiteral(".png")}};
    case SheetFormat::Svg:
        return {App::kSheetSvgFiles(), {QStringLiteral(".svg")}};
    // PDF leaves the switch for the return below, which also gives the function a value for a
    // format without a case of its own.
    case SheetFormat::Pdf:
        break;
    }
    return {App::kSheetPdfFiles(), {QStringLiteral(".pdf")}};
}

// Asks before a page's file, other than the one chosen in the file dialog (which asked
// already), is written over.
bool mayReplace(const QString& file) {
    AlertSpec alert;
    alert.message = App::kSheetExistsTitle().arg(QFileInfo(file).fileName());
    alert.explanation = App::kSheetExistsExplanation();
    alert.actionCaption = App::kReplace();
    alert.cancelVisible = true;
    alert.cancelCaption = App::kCancel();
    // Only the Replace button counts as consent; any other answer keeps the file.
    return alerts().showAlert(alert) == AlertButton::Action;
}

} // namespace

SheetExportDialog::SheetExportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SheetExportDialog"));
    setWindowTitle(App::kSheetExportTitle());
    pages_ = new QComboBox(this);
    pages_->setObjectName(QStringLiteral("SheetPages"));
    // The enum value travels with the row as its data, so pages() does not depend on the row order
    // or on the caption's wording. The paper rows work the same way.
    pages_->addItem(App::kSheetExportPuzzle(), static_cast<int>(SheetPages::Puzzle));
    pages_->addItem(App::kSheetExportAnswers(), static_cast<int>(SheetPages::Answers));
    pages_->addItem(App::kSheetExportAll(), static_cast<int>(SheetPages::All));
    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("SheetPaper"));
    const QPageSize::PageSizeId usual = usualPaper();
    for (const PaperRow& row : kPapers) {
        paper_->addItem(QLatin1String(row.name), static_cast<int>(row.id));
        // The row just added is the last one, count() - 1. With A4 as the usual paper, two rows
        // exist at that moment and row 1 is chosen.
        if (row.id == usual)
            paper_->setCurrentIndex(paper_->count() - 1);
    }
    auto* form = new QFormLayout;
    form->addRow(App::kSheetExportPages(), pages_);
    form->addRow(App::kSheetExportPaper(), paper_);
    auto* note = new QLabel(App::kSheetExportSeveral(), this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(note);
    column->addWidget(buttons);
    // Holds the dialog at the size its contents need, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

SheetPages SheetExportDialog::pages() const { return static_cast<SheetPages>(pages_->currentData().toInt()); }

QPageSize::PageSizeId SheetExportDialog::paper() const {
    return static_cast<QPageSize::PageSizeId>(paper_->currentData().toInt());
}

void SheetExportDialog::setRunner(Runner r) { runner() = std::move(r); }

bool SheetExportDialog::run(SheetExportDialog& dialog) {
    if (runner())
        return runner()(dialog);
    return dialog.exec() == QDialog::Accepted;
}

namespace sheetCommands {

bool exportSheet(Globals& g, QWidget* window, SheetFormat format) {
    if (!setUpCrosswordSheets(g))
        return true;
    SheetExportDialog choice(window);
    if (!SheetExportDialog::run(choice))
        return true;
    FileDialogRequest request;
    request.title = App::kSheetExportTitle();
    request.suggestedName = App::kUntitled() + QStringLiteral(".") + sheetFormatSuffix(format);
    request.filter = filterOf(format);
    const QString file = fileDialogs().chooseSaveFile(request);
    // An empty name ends the command quietly, before anything is drawn or written.
    if (file.isEmpty())
        return true;
    const QPageLayout layout = pdfLayoutOn(choice.paper());
    // The file dialog asked before the name chosen is written over; the numbered names of
    // several pages are asked for here, one by one, before anything is written.
    const std::vector<QByteArray> files = drawSheets(g, format, choice.pages(), layout);
    if (files.empty()) {
        MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        return true;
    }
    const QStringList names = sheetFileNames(file, static_cast<int>(files.size()));
    // A single page needs no question here. With several, refusing one name ends the whole export
    // before the first page is written, even if other names were already agreed to.
    if (names.size() > 1)
        for (const QString& name : names)
            if (QFileInfo::exists(name) && !mayReplace(name))
                return true;
    // A value here means that writing failed, and it goes into the text of the alert.
    if (const auto failure = writeDrawnSheets(names, files))
        MessageOk(App::kFileSavingError(), App::kSheetNotWritten().arg(*failure));
    return true;
}

bool copySheet(Globals& g) {
    if (!setUpCrosswordSheets(g))
        return true;
    // Copying asks nothing, so it takes the paper that the export dialog would start on.
    const QPageLayout layout = pdfLayoutOn(usualPaper());
    const std::vector<QByteArray> png = drawSheets(g, SheetFormat::Png, SheetPages::Puzzle, layout);
    const std::vector<QByteArray> svg = drawSheets(g, SheetFormat::Svg, SheetPages::Puzzle, layout);
    // Both lists must hold a page, because front() is called on each of them below.
    if (png.empty() || svg.empty()) {
        MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        return true;
    }
    // The puzzle goes out in two forms under one clipboard entry, so the program pasting it can
    // take the picture or the SVG. The clipboard takes ownership of the object in setMimeData(),
    // so it is not deleted here.
    auto* data = new QMimeData;
    data->setImageData(QImage::fromData(png.front(), "PNG"));
    data->setData(QStringLiteral("image/svg+xml"), svg.front());
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

} // namespace sheetCommands

} // namespace qv
