#include "shell/BatchPrint.h"

#include "shell/ConsoleLine.h"

#include "dialogs/PrintedKind.h"
#include "dictionary/ImportPreview.h"
#include "documents/Documents.h"
#include "documents/FileTypes.h"
#include "documents/OpenPuzzle.h"
#include "host/NullWindow.h"
#include "host/OpenDocument.h"
#include "documents/StartState.h"
#include "model/BestLayoutApply.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "platform/Alerts.h"
#include "platform/FileDialogs.h"
#include "platform/SaveFile.h"
#include "platform/TextLines.h"
#include "preferences/PrefsFile.h"
#include "printoptions/KindPrintSetUp.h"
#include "printoptions/MissingClues.h"
#include "kinds/PuzzleReport.h"
#include "kinds/PuzzleKinds.h"
#include "kinds/SheetPictures.h"
#include "report/PdfPrinting.h"
#include "text/App.h"
#include "text/Messages.h"
#include "webexport/WebExport.h"
#include "wordlists/WordLists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace qv {

namespace {

// The alerts of the window, written one after the other. A question is answered with its
// action button, as a user who reads on and goes ahead would (print the clues that exist,
// go on with the words that fit).
class ErrorStreamAlerts : public AlertPresenter {
public:
    explicit ErrorStreamAlerts(std::FILE* to) : to_(to) {}
    AlertButton showAlert(const AlertSpec& alert) override {
        const QString text =
            alert.explanation.isEmpty() ? alert.message : alert.message + QStringLiteral(": ") + alert.explanation;
        writeLine(to_, prefix_ + text);
        ++shown;
        return AlertButton::Action;
    }
    void showPlainMessage(const QString& text) override {
        writeLine(to_, prefix_ + text);
        ++shown;
    }
    void beep() override {}
    // Names the file the next alerts are about.
    void setFile(const QString& file) { prefix_ = file.isEmpty() ? QString() : file + QStringLiteral(": "); }
    int shown = 0;

private:
    std::FILE* to_;
    QString prefix_;
};

// Whether writing `output` would replace one of the files the run reads: the same name, or
// the same file reached by another path or a link.
bool isOneOf(const QString& output, const QStringList& inputs) {
    const std::filesystem::path out = QFileInfo(output).filesystemAbsoluteFilePath();
    for (const QString& input : inputs) {
        std::error_code error; // a file that does not exist is no input's file
        if (std::filesystem::equivalent(out, QFileInfo(input).filesystemAbsoluteFilePath(), error))
            return true;
    }
    return false;
}

// The file dialogs of the parts the batch drives: an open dialog picks the file being read,
// a save dialog the name it suggests, in the output folder. A name that is one of the files
// being read is refused, as a cancelled dialog, with the reason: an export must not replace
// its own input.
class BatchFileDialogs : public FileDialogs {
public:
    explicit BatchFileDialogs(ErrorStreamAlerts& alerts) : alerts_(alerts) {}
    QString chooseOpenFile(const FileDialogRequest&) override { return input; }
    QString chooseSaveFile(const FileDialogRequest& request) override {
        QString name = request.suggestedName.isEmpty() ? App::kUntitled() : request.suggestedName;
        // A word list has no name of its own until it is saved, so its export would be called
        // Untitled, and lists exported into one folder would write over each other: it takes
        // the list's name instead.
        const QFileInfo suggested(name);
        if (suggested.completeBaseName() == App::kUntitled())
            name = QFileInfo(input).completeBaseName() +
                   (suggested.suffix().isEmpty() ? QString() : QStringLiteral(".") + suggested.suffix());
        const QString path = QDir(outputFolder).filePath(QFileInfo(name).fileName());
        if (isOneOf(path, inputs)) {
            alerts_.showPlainMessage(App::kCommandLineOutputIsInput().arg(input, path));
            return QString();
        }
        remember(path);
        return path;
    }
    // An export writes its files one after the other (the web page, then its solution page):
    // one that fails part way puts back what stood at each name it was given, so no half of
    // an export is left behind the line that says nothing was written.
    void startExport() { before_.clear(); }
    void takeBackExport() {
        for (const Before& b : before_) {
            const QFileInfo now(b.path);
            if (b.existed)
                writeFileWhole(b.path, b.bytes);
            else if (now.isFile())
                QFile::remove(b.path);
        }
        before_.clear();
    }
    QString input;
    QStringList inputs;
    QString outputFolder;

private:
    ErrorStreamAlerts& alerts_;
    struct Before {
        QString path;
        bool existed = false;
        QByteArray bytes;
    };
    void remember(const QString& path) {
        for (const Before& b : before_) {
            if (b.path == path)
                return;
        }
        const QFileInfo info(path);
        // A folder stands where no file can be written, and is left alone; a file that
        // cannot be read could not be put back.
        if (info.exists() && !info.isFile())
            return;
        Before b{path, info.isFile(), QByteArray()};
        if (b.existed) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                return;
            b.bytes = f.readAll();
        }
        before_.push_back(std::move(b));
    }
    std::vector<Before> before_;
};

// The window the document and list routines work on, with nothing to show, and the document
// routines they start: they fill the shared state as they would for the window. The run's
// files and web page choices are its own, made fresh for each input.
class BatchWindow : public NullWindow {
public:
    explicit BatchWindow(Globals& state) : state_(state), documents_(state, files, *this) {}
    Globals& state() { return state_; }
    Documents& documents() { return documents_; }

    Workspace files;
    WebExportOptions webPages;

    void setTitle(const QString& title) override { title_ = title; }
    QString title() const override { return title_; }
    // Nothing of a batch is ever unsaved work of the user's.
    SaveAnswer showSaveChanges(SaveMoment) override { return SaveAnswer::DontSave; }
    void newfw() override { documents_.newfw(); }
    void OpenFW(const QString& file) override { documents_.OpenFW(file); }
    void Launchlist(const QString& file) override { wordlists::Launchlist(state_, files, *this, *this, file); }

private:
    Globals& state_;
    Documents documents_;
    QString title_;
};

bool refuse(const QString& message, const QString& explanation) {
    MessageOkCancel(message, explanation, QString());
    return false;
}

// Reads one input as the window opens a document; false when it was refused (the alert has
// been shown).
bool readInput(BatchWindow& window, const QString& file) {
    switch (documentKindOf(QFileInfo(file).fileName())) {
    case DocumentKind::Puzzle:
    case DocumentKind::Player:
        return window.documents().OpenFW(file);
    case DocumentKind::WordList:
        return wordlists::Launchlist(window.state(), window.files, window, window, file,
                                     wordlists::WordClueLaunch::AnyLine);
    case DocumentKind::OpenFormat:
        return window.documents().ImportOpenFormat(file);
    case DocumentKind::Shape:
    case DocumentKind::Unknown:
        break;
    }
    return refuse(App::kFormatError(), App::kFormatError1());
}

} // namespace

bool setUpPrintedKind(Globals& g, const CommandLine& line) {
    KindPrintRequest request{line.kind, line.directions, QSize()};
    if (line.gridAcross > 0)
        request.grid = QSize(line.gridAcross, line.gridDown);
    return setUpKindPrint(g, request);
}

namespace {

// The whole PDF of the job's sheets of the current puzzle, written once, whole: a failed print
// leaves nothing.
bool printTo(Globals& g, const QString& output, const PrintJob& job, QPageSize::PageSizeId paper) {
    if (!printPuzzleToPdf(g, output, job, pdfLayoutOn(paper)))
        return refuse(App::kFileSavingError(), App::kPdfSavingError1());
    return true;
}

// Every page of the current puzzle as a picture or drawing of its own in the output folder,
// named after the input, the kind and the page. A name that exists already is refused
// before anything is written: a run never writes over a file.
bool drawPagesInto(Globals& g, const CommandLine& line, const QString& input) {
    const SheetFormat format = line.mode == CommandLine::Mode::PngDir ? SheetFormat::Png : SheetFormat::Svg;
    QString kind;
    for (const auto& row : commandLineKinds())
        if (row.value == line.kind)
            kind = QLatin1String(row.name);
    const QString file = QDir(line.output).filePath(
        QStringLiteral("%1-%2.%3").arg(QFileInfo(input).completeBaseName(), kind, sheetFormatSuffix(format)));
    const auto failure = writeSheets(g, file, format, line.answers ? SheetPages::All : SheetPages::Puzzle,
                                     pdfLayoutOn(line.paper), SheetNaming::AlwaysNumbered);
    if (!failure)
        return true;
    switch (failure->reason) {
    case SheetWriteFailure::NothingPrinted:
        return refuse(App::kPrintErrorMsg(), App::kPrintErrorMsg1());
    case SheetWriteFailure::FileExists:
        alerts().showPlainMessage(App::kCommandLineSheetExists().arg(input, failure->file));
        return false;
    case SheetWriteFailure::WriteFailed:
        break;
    }
    alerts().showPlainMessage(App::kCommandLineSheetNotWritten().arg(input, failure->file));
    return false;
}

// Lays the crossword out again as Puzzles > Best Layout does, with the same bounds, so the
// same list gives the same layout here as in the window, on any machine.
void layOutBest(Globals& g) {
    const LayoutProblem problem = layoutProblemOf(g);
    applyLayout(g, findBestLayout(problem, bestLayoutLimits(problem, SearchLength::Ordinary)));
}

// Whether the crossword read from `input` is laid out again with Best Layout. A list, or another
// program's crossword, has just been laid out in its order from a random first place, which can
// leave most of its words out, differently on every run; a saved puzzle holds the layout its
// author chose, kept unless Best Layout is asked for by name.
bool laidOutWithBestLayout(CrosswordLayout layout, const QString& input) {
    switch (layout) {
    case CrosswordLayout::Best:
        return true;
    case CrosswordLayout::ListOrder:
        return false;
    case CrosswordLayout::Usual:
        break;
    }
    const DocumentKind kind = documentKindOf(QFileInfo(input).fileName());
    return kind != DocumentKind::Puzzle && kind != DocumentKind::Player;
}

// File > Export on the crossword: its web page, or its ipuz or Across Lite file, into the
// output folder. Each export tells of what it could not write with an alert, and stops there.
bool exportTo(const CommandLine& line, ErrorStreamAlerts& alerts, BatchFileDialogs& dialogs, BatchWindow& window) {
    Globals& g = window.state();
    takeUpCrosswordForExport(g, line.hasTitle ? std::optional<QString>(line.title) : std::nullopt);
    dialogs.outputFolder = line.output;
    // The window greys the open-format exports out while no word is placed: an empty
    // crossword is refused as the web page refuses it.
    if (line.exportFormat != ExportFormat::Web && !crosswordExportOffered(g)) {
        showWebExportRefusal(WebExportRefusal::NoWordPlaced);
        return false;
    }
    switch (line.exportFormat) {
    case ExportFormat::Ipuz:
        return window.documents().ExportIpuzCrossword();
    case ExportFormat::Puz:
        return window.documents().ExportPuz();
    case ExportFormat::Web:
        break;
    }
    const WebExportRefusal refusal = webExportRefusal(g);
    if (refusal != WebExportRefusal::None) {
        showWebExportRefusal(refusal);
        return false;
    }
    // No options window opens here to give the page its colours (the run's choices are
    // fresh): the page takes the ones that window starts with, white with black text, where
    // it would otherwise name no colour and show black with the text black on it.
    if (window.webPages.HTMLBkgndHexColor.isEmpty())
        window.webPages.takeDefaultColours();
    const int before = alerts.shown;
    dialogs.startExport();
    startWebExport(g, window.webPages, window.files, kStaticWebPage);
    if (alerts.shown == before)
        return true;
    dialogs.takeBackExport();
    return false;
}

// One input to one output, from a fresh start.
bool runOne(const CommandLine& line, ErrorStreamAlerts& alerts, BatchFileDialogs& dialogs, const QString& input,
            const QString& output) {
    resetGlobals();
    Globals& g = globals();
    applyStartState(g);
    if (line.defaultSettings)
        applyPreferenceDefaults(g);
    else
        readPreferences(g);
    dialogs.input = input;
    BatchWindow window(g);
    if (!readInput(window, input))
        return false;
    if (laidOutWithBestLayout(line.layout, input))
        layOutBest(g);
    // The window lists the words its layout left out beside the grid, and the crossword's
    // sheets and exports hold the placed words only: here nothing else would show a word is
    // missing. The other kinds tell of the words their own sheets leave out as their windows do.
    if (line.mode == CommandLine::Mode::Export || line.kind == PuzzleKind::StandardCrossword ||
        line.kind == PuzzleKind::CommunicativeCrossword || line.kind == PuzzleKind::NoPeekyCrossword)
        noticeCrosswordWordsLeftOut(g, line.mode == CommandLine::Mode::Export ? LeftOutOf::Export : LeftOutOf::Print);
    if (line.mode == CommandLine::Mode::Export)
        return exportTo(line, alerts, dialogs, window);
    if (!setUpPrintedKind(g, line))
        return false;
    takeCommandLineChoices(g, line.hasTitle ? std::optional<QString>(line.title) : std::nullopt, line.answers);
    if (line.mode == CommandLine::Mode::PngDir || line.mode == CommandLine::Mode::SvgDir)
        return drawPagesInto(g, line, input);
    PrintJob job = g;
    job.kind = line.kind;
    return printTo(g, output, job, line.paper);
}

// The PDF an input prints to in the output folder: its name with ".pdf" for its ending.
QString pdfNameIn(const QString& folder, const QString& input) {
    return QDir(folder).filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".pdf"));
}

} // namespace

int runBatch(const CommandLine& line, std::FILE* errors, std::FILE* progress) {
    FileTypes::_Initialize();
    ErrorStreamAlerts alerts(errors);
    BatchFileDialogs dialogs(alerts);
    dialogs.inputs = line.files;
    setAlertPresenter(&alerts);
    setFileDialogs(&dialogs);
    struct Restore {
        ~Restore() {
            setFileDialogs(nullptr);
            setAlertPresenter(nullptr);
        }
    } restore;

    const bool intoFolder = line.mode != CommandLine::Mode::Pdf;
    if (intoFolder && !QFileInfo(line.output).isDir()) {
        const bool aFile = QFileInfo::exists(line.output);
        writeLine(errors, (aFile ? App::kCommandLineNotAFolder() : App::kCommandLineNoFolder()).arg(line.output));
        return 1;
    }
    int printed = 0;
    const qsizetype total = line.files.size();
    // Two inputs of one name in different folders take the same PDF name: the later one must
    // not replace the earlier one's sheets.
    QStringList written;
    for (qsizetype i = 0; i < total; ++i) {
        const QString& input = line.files[i];
        if (progress)
            writeLine(progress, (line.mode == CommandLine::Mode::Export ? App::kCommandLineExportProgress()
                                                                        : App::kCommandLineProgress())
                                    .arg(i + 1)
                                    .arg(total)
                                    .arg(input));
        alerts.setFile(total > 1 ? input : QString());
        const QString output = line.mode == CommandLine::Mode::PdfDir ? pdfNameIn(line.output, input) : line.output;
        if (line.mode == CommandLine::Mode::PdfDir && isOneOf(output, written)) {
            writeLine(errors, App::kCommandLineSameOutput().arg(input, output));
            writeLine(errors, App::kCommandLineFileFailed().arg(input));
        } else if (isOneOf(output, line.files)) {
            writeLine(errors, App::kCommandLineOutputIsInput().arg(input, output));
            writeLine(errors, App::kCommandLineFileFailed().arg(input));
        } else if (runOne(line, alerts, dialogs, input, output)) {
            ++printed;
            written << output;
        } else {
            writeLine(errors, App::kCommandLineFileFailed().arg(input));
        }
    }
    resetGlobals();
    if (total > 1)
        writeLine(progress ? progress : errors, App::kCommandLineSummary().arg(printed).arg(total));
    return printed == total ? 0 : 1;
}

} // namespace qv
