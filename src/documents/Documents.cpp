#include "documents/Documents.h"

#include "documents/FileTypes.h"
#include "documents/IpuzFile.h"
#include "documents/OpenPuzzle.h"
#include "documents/PuzFile.h"
#include "documents/PuzzleFile.h"
#include "documents/Workspace.h"
#include "model/DocumentLife.h"
#include "model/ManualPlacement.h"
#include "model/SaveMarks.h"
#include "model/Globals.h"
#include "model/ReadingWay.h"
#include "kinds/Instruct.h"
#include "platform/Alerts.h"
#include "platform/SaveFile.h"
#include "platform/FileDialogs.h"
#include "platform/WaitCursor.h"
#include "text/App.h"
#include "text/Messages.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QIODevice>

namespace qv {

namespace {


const FileType& crosswordsType() {
    FileTypes::_Initialize();
    return *FileTypes::Crosswords();
}

const FileType& playerType() {
    FileTypes::_Initialize();
    return *FileTypes::QuorvanePlayerFile();
}

QString sizeText(const Globals& g) { return QString::number(g.xzone) + QStringLiteral(" x ") + QString::number(g.yzone); }

bool endsWithAnyCase(const QString& name, const char* ending) {
    return name.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
}

QByteArray digestOf(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

// What the user chose for a file that changed on the disk after it was opened here.
enum class ChangedFileChoice { SaveAs, Replace, Cancel };

ChangedFileChoice askAboutChangedFile(const QString& path) {
    // Save As, the choice that loses nothing, is the one Return presses.
    switch (MessageSelect(App::kFileChangedOnDisk().arg(QFileInfo(path).fileName()), App::kFileChangedOnDisk1(),
                          App::kCancel(), App::kFileSaveAs(), App::kCancel(), App::kReplace())) {
    case 1:
        return ChangedFileChoice::SaveAs;
    case 3:
        return ChangedFileChoice::Replace;
    default:
        return ChangedFileChoice::Cancel;
    }
}

// The document takes a puzzle read and checked. The texts typed for the kinds of the puzzle
// shown before belong to it, not to the one read. The texts a puzzle was saved with are its
// own, as if typed for it: they come back when it is printed again after another kind was made
// from it, instead of the defaults.
void takeRead(Globals& g, Workspace& files, const PuzzleFileContent& c, PuzzleArrival how,
              std::optional<bool> nameSays = std::nullopt) {
    typedKindTexts().clear();
    if (how != PuzzleArrival::OldImport)
        typedKindTexts()[c.worksheet] = KindTypedTexts{c.Puzzletitle, c.instructions};
    takeReadPuzzle(g, c, how);
    if (nameSays)
        files.oldpuzzle = *nameSays;
}

// What a file's name says of the puzzle in it: true a player file, false a puzzle file of this
// program's own endings (".qvx" counting only for a file handed over), none neither.
std::optional<bool> whatTheNameSays(const QString& name, bool qvxToo) {
    if (Documents::isPlayerFileName(name))
        return true;
    if (endsWithAnyCase(name, "QV5") || (qvxToo && endsWithAnyCase(name, "QVX")) || endsWithAnyCase(name, ".QVXTEXT"))
        return false;
    return std::nullopt;
}

// Shows the picture the puzzle brought, or the plain grid.
void showPicture(const PuzzleDocument& doc, Window& view) {
    if (doc.newbmp == 1) {
        view.setPictureInGrid(true);
        view.SetGraphicLocation();
    } else {
        view.setPictureInGrid(false);
    }
}

} // namespace

Documents::Documents(Globals& state, Workspace& files, Window& view) : state_(state), files_(files), view_(view) {}

QString Documents::suggestedName(const QString& name, const QString& ending) {
    if (name.isEmpty())
        return App::kUntitled() + ending;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.left(dot)) + ending;
}

QString Documents::windowTitle(const QString& currentfile) { return QStringLiteral("Quorvane V6 - ") + currentfile; }

bool Documents::isPlayerFileName(const QString& name) {
    return endsWithAnyCase(name, "QVY") || endsWithAnyCase(name, ".QVYTEXT");
}

void Documents::reportReadFailure(const PuzzleReadResult& read, bool version5HasOwnMessage) {
    if (read.status == ReadStatus::KindRefused && version5HasOwnMessage && read.layout == PuzzleLayout::Version5)
        MessageOkCancel(App::kInvalidFileError(), App::kInvalidFileError1(), QString());
    else if (read.status == ReadStatus::KindRefused)
        MessageOkCancel(App::kWordEntryError(), App::kWordEntryError1(), QString());
    else
        loadingError();
}

void Documents::loadingError() {
    MessageOkCancel(App::kFileLoadingError(), App::kCrosswordLoadingError(), QString());
}

// ------------------------------------------------------------------------------------
// New document

void Documents::newfw() { startNew(state_.regen == 0); }

void Documents::startNew(bool dropPicture) {
    Globals& g = state_;
    if (startNewPuzzle(g, dropPicture))
        view_.setPictureInGrid(false);
    files_.currentfile.clear();
    view_.setSizeField(sizeText(g));
    typedKindTexts().clear();
    view_.setPuzzleToExport(false);
    view_.setWordsToExport(false);
    files_.savevolfile.clear();
    view_.redrawGrid();
    g.observer().repaintGridNow();
}

// ------------------------------------------------------------------------------------
// Saving

SaveResult Documents::SaveFW() { return save(false); }

SaveResult Documents::SaveFWAs() { return save(true); }

SaveResult Documents::save(bool always) {
    Globals& g = state_;
    SaveUnderway saving(g);
    QString target = files_.savevolfile;
    // A player file is never rewritten as a puzzle file: Save asks for a puzzle file then.
    if (always || target.isEmpty() || isPlayerFileName(target)) {
        FileDialogRequest request;
        request.start = always && !files_.savevolfile.isEmpty() ? files_.savevolfile : documentsFolder();
        request.prompt = App::kFileSaveMsg();
        const QString ending = crosswordsType().firstExtension();
        if (!files_.currentfile.isEmpty())
            files_.currentfile = suggestedName(files_.currentfile, ending);
        request.suggestedName = suggestedName(files_.currentfile, ending);
        request.filter = crosswordsType().filter();
        request.title = App::kFileSaveAs();
        target = fileDialogs().chooseSaveFile(request);
        if (target.isEmpty())
            return SaveResult::Cancelled; // the document keeps its file
    } else if (changedSinceKnown(target)) {
        // Another window or program saved the same file after this one read it: writing
        // over it without a word would lose what was saved there.
        switch (askAboutChangedFile(target)) {
        case ChangedFileChoice::SaveAs:
            return save(true);
        case ChangedFileChoice::Cancel:
            return SaveResult::Cancelled;
        case ChangedFileChoice::Replace:
            break;
        }
    }
    bool written = false;
    QByteArray bytes;
    try {
        bytes = writePuzzleFile(g);
        written = writeFileWhole(target, bytes);
    } catch (const std::exception&) {
        written = false;
    }
    if (!written) {
        MessageOkCancel(App::kFileSavingError(), App::kCrosswordSavingError(), QString());
        return SaveResult::Failed;
    }
    knowFile(target, bytes);
    files_.savevolfile = target;
    files_.currentdir = target;
    files_.currentfile = QFileInfo(target).fileName();
    view_.setTitle(windowTitle(files_.currentfile));
    noteForSaving(g, SaveEvent::AtSavedStep);
    view_.markDocumentSaved();
    return SaveResult::Saved;
}

void Documents::knowFile(const QString& path, const QByteArray& bytes) {
    knownFile_ = KnownFile{QFileInfo(path).absoluteFilePath(), digestOf(bytes)};
}

bool Documents::changedSinceKnown(const QString& path) const {
    if (!knownFile_ || knownFile_->path != QFileInfo(path).absoluteFilePath())
        return false;
    QByteArray now;
    return readPuzzleBytes(path, now) && digestOf(now) != knownFile_->digest;
}

SaveResult Documents::SavePQV2() {
    Globals& g = state_;
    FileDialogRequest request;
    request.start = files_.currentdir.isEmpty() ? documentsFolder() : files_.currentdir;
    request.prompt = App::kDialogSave();
    request.suggestedName = suggestedName(files_.currentfile, playerType().firstExtension());
    request.filter = playerType().filter();
    request.title = App::kFileSaveAsPlayer();
    const QString target = fileDialogs().chooseSaveFile(request);
    // The player file is a copy handed out: the document keeps its own file either way.
    files_.savevolfile = files_.savevolfileold;
    if (target.isEmpty()) {
        g.observer().repaintGridNow();
        return SaveResult::Cancelled;
    }
    WaitCursor wait;
    files_.currentdir = target;
    bool written = false;
    try {
        written = writeFileWhole(target, writePuzzleFile(g, PuzzleFileKind::Player));
    } catch (const std::exception&) {
        written = false;
    }
    if (!written) {
        wait.restore();
        MessageOkCancel(App::kFileSavingError(), App::kCrosswordSavingError(), QString());
        return SaveResult::Failed;
    }
    view_.showSaveNotice();
    g.observer().repaintGridNow();
    return SaveResult::Saved;
}

// ------------------------------------------------------------------------------------
// Reading

bool Documents::LoadFW() {
    Globals& g = state_;
    FileDialogRequest request;
    request.start = files_.currentdir.isEmpty() ? documentsFolder() : files_.currentdir;
    request.prompt = App::kFileOpen2();
    request.title = App::kFileOpen3();
    // The open crossword formats are opened from here too; they are imported, not opened.
    request.filter = crosswordsType().filter();
    request.filter.name = App::kOpenFormatOpenFiles();
    request.filter.extensions << QStringLiteral(".ipuz") << QStringLiteral(".puz");
    const QString file = fileDialogs().chooseOpenFile(request);
    if (file.isEmpty())
        return false; // nothing read, nothing changed
    if (isOpenFormatFileName(QFileInfo(file).fileName()))
        return ImportOpenFormat(file);

    WaitCursor wait;
    QByteArray data;
    PuzzleReadResult read;
    // The dialog lists puzzle files only, yet takes any file whose name is typed into it: a
    // player file read without skipping its answer slots lost its password and picture.
    if (readPuzzleBytes(file, data))
        read = readPuzzleFile(data, isPlayerFileName(QFileInfo(file).fileName()));
    if (!read.ok()) {
        wait.restore();
        reportReadFailure(read, false);
        return false;
    }

    takeRead(g, files_, *read.content, PuzzleArrival::Opened, whatTheNameSays(QFileInfo(file).fileName(), false));
    knowFile(file, data);
    files_.savevolfile = file;
    files_.currentfile = QFileInfo(file).fileName();
    view_.setTitle(windowTitle(files_.currentfile));
    if (read.layout == PuzzleLayout::Legacy)
        files_.currentdir = QFileInfo(file).absolutePath();

    showPicture(g, view_);
    view_.setPuzzleToExport(true);
    view_.setWordsToExport(true);
    view_.startEditHistory();
    view_.setSizeField(sizeText(g));
    g.observer().selectLastPlacedRow();
    // Selecting shows the last word's clue; with no placed word nothing is selected, and the
    // clue of the puzzle shown before must not stay.
    if (g.totalwords == 0)
        g.observer().showCurrentClue(QString());
    view_.redrawGrid();
    view_.repaintWindow();
    return true;
}

bool Documents::OpenFW(const QString& file) {
    Globals& g = state_;
    if (file.isEmpty())
        return false;
    WaitCursor wait;
    const bool player = isPlayerFileName(QFileInfo(file).fileName());
    QByteArray data;
    PuzzleReadResult read;
    if (readPuzzleBytes(file, data))
        read = readPuzzleFile(data, player);
    if (!read.ok()) {
        wait.restore();
        reportReadFailure(read, true);
        return false;
    }

    newfw();
    takeRead(g, files_, *read.content, PuzzleArrival::HandedOver, whatTheNameSays(QFileInfo(file).fileName(), true));
    knowFile(file, data);
    files_.currentdir = file;
    files_.savevolfile = file;
    files_.currentfile = QFileInfo(file).fileName();
    view_.setTitle(windowTitle(files_.currentfile));

    showPicture(g, view_);
    view_.setWordsToExport(true);
    if (g.worksheet == PuzzleKind::StandardCrossword)
        view_.setPuzzleToExport(true);
    view_.showPlacedList();
    view_.startEditHistory();
    view_.setSizeField(sizeText(g));
    g.observer().showCurrentClue(g.clist(g.pick));
    view_.redrawGrid();
    g.observer().repaintGridNow();
    return true;
}

bool Documents::OpenRecovered(const QString& copy, const QString& originalFile) {
    QByteArray data;
    if (!readPuzzleBytes(copy, data) || !readPuzzleFile(data).ok())
        return false;
    Globals& g = state_;
    const QString currentdir = files_.currentdir;
    if (!OpenFW(copy))
        return false;
    // Nothing of the copy's own name or folder stays: the puzzle is the original file's.
    files_.savevolfile = originalFile;
    files_.currentdir = originalFile.isEmpty() ? currentdir : originalFile;
    files_.currentfile = originalFile.isEmpty() ? App::kUntitled() + QStringLiteral(".qvxtext")
                                           : QFileInfo(originalFile).fileName();
    view_.setTitle(windowTitle(files_.currentfile));
    noteForSaving(g, SaveEvent::RecoveredFromCopy);
    view_.startEditHistory(false);
    view_.scheduleMenuRefresh();
    return true;
}

bool Documents::LoadFW4(QIODevice* stream) {
    Globals& g = state_;
    WaitCursor wait;
    PuzzleReadResult read;
    if (stream && stream->isReadable()) {
        QByteArray data;
        if (readPuzzleBytes(*stream, data))
            read = readLegacyBody(data, g.xzone);
        stream->close();
    }
    if (!read.ok()) {
        wait.restore();
        reportReadFailure(read, false);
        return false;
    }

    takeRead(g, files_, *read.content, PuzzleArrival::Body);
    showPicture(g, view_);
    view_.setWordsToExport(true);
    view_.setPuzzleToExport(true);
    view_.startEditHistory();
    view_.setSizeField(sizeText(g));
    g.observer().selectLastPlacedRow();
    g.observer().showCurrentClue(g.clist(g.pick));
    view_.repaintWindow();
    return true;
}

bool Documents::LoadQVOld() {
    Globals& g = state_;
    FileDialogRequest request;
    request.start = files_.currentdir.isEmpty() ? documentsFolder() : files_.currentdir;
    request.prompt = App::kOpenV34Quorvane();
    request.title = App::kFileOpen();
    const QString file = fileDialogs().chooseOpenFile(request);
    if (file.isEmpty())
        return false;

    WaitCursor wait;
    QByteArray data;
    if (!readPuzzleBytes(file, data)) {
        wait.restore();
        alerts().showPlainMessage(App::kInvalidOldFile());
        return false;
    }
    const PuzzleReadResult read = readOldPuzzleFile(data);
    if (!read.ok()) {
        wait.restore();
        if (read.status == ReadStatus::NotOldLayout)
            MessageOk(App::kErrorAlert(), App::kErrorAlert18(), QString());
        else
            loadingError();
        return false;
    }

    newfw();
    files_.currentdir = file;
    files_.currentfile = QFileInfo(file).fileName();
    view_.setTitle(windowTitle(files_.currentfile));
    takeRead(g, files_, *read.content, PuzzleArrival::OldImport);
    view_.setPictureInGrid(false);
    view_.setPuzzleToExport(true);
    view_.setWordsToExport(true);
    view_.setSizeField(sizeText(g));
    g.observer().repaintGridNow();
    // The crossword read replaces the puzzle as an opened file does: a history of its own, which
    // no Undo leaves for the puzzle it replaced. Nothing is unsaved: the old file still holds it.
    view_.startEditHistory();
    return true;
}

bool Documents::ImportOpenFormat(const QString& file) {
    WaitCursor wait;
    const ImportRead read = readOpenFormatFile(file);
    if (!read.ok()) {
        wait.restore();
        MessageOk(App::kFileFormatError(), openFormatFaultText(read.fault, read.detail));
        return false;
    }
    const ImportedPuzzle& puzzle = *read.puzzle;
    Globals& g = state_;
    // A new crossword: nothing of the puzzle shown before stays, its picture included.
    startNew(true);
    takeImportedCrossword(g, puzzle);
    view_.setPictureInGrid(false);
    // The file is not the document's file: saving asks where the puzzle goes.
    files_.savevolfile.clear();
    files_.currentdir = file;
    files_.currentfile = App::kUntitled() + QStringLiteral(".qvxtext");
    view_.setTitle(windowTitle(files_.currentfile));

    view_.setWordsToExport(true);
    view_.setPuzzleToExport(true);
    view_.setSizeField(sizeText(g));
    g.observer().selectLastPlacedRow();
    view_.redrawGrid();
    view_.repaintWindow();
    // What the file held that the word list could not take, named once the puzzle shows.
    if (const QString leftOut = puzzle.leftOut.explanation(); !leftOut.isEmpty()) {
        wait.restore();
        MessageOk(App::kWordsLeftOut(), leftOut);
    }
    // Opened like any puzzle file, it starts a history of its own: an Undo must not bring back
    // the puzzle it replaced, whose changes the user may just have chosen not to keep. Nothing
    // of it is saved yet, so undoing back to it still leaves it to save.
    view_.startEditHistory(false);
    return true;
}

bool Documents::writeExport(const FileDialogRequest& request, const QByteArray& bytes) {
    const QString file = fileDialogs().chooseSaveFile(request);
    if (file.isEmpty())
        return false;
    if (!writeFileWhole(file, bytes)) {
        MessageOkCancel(App::kFileSavingError(), App::kCrosswordSavingError(), QString());
        return false;
    }
    files_.currentdir = QFileInfo(file).absolutePath();
    return true;
}

namespace {
FileDialogRequest exportRequest(const Workspace& files, const QString& title, const QString& prompt,
                                const QString& filterName, const QString& ending) {
    FileDialogRequest request;
    request.title = title;
    request.prompt = prompt;
    request.start = files.currentdir.isEmpty() ? documentsFolder() : files.currentdir;
    request.suggestedName = Documents::suggestedName(files.currentfile, ending);
    request.filter = FileFilter{filterName, {ending}};
    return request;
}
} // namespace

namespace {
// Tells, before the file is asked for, that its grid is not the printed one, and which words
// it could not hold.
void tellLaidOutAgain(const OpenCrossword& crossword) {
    if (!crossword.laidOutAgain)
        return;
    QString explanation = App::kOpenFormatLaidOutAgain1();
    if (!crossword.leftOut.isEmpty())
        explanation += App::kOpenFormatLaidOutAgain2().arg(crossword.leftOut.join(QStringLiteral(", ")));
    MessageOk(App::kOpenFormatLaidOutAgain(), explanation);
}

// Crossword files read every Across answer left to right and have no way to say otherwise:
// a right-to-left crossword is refused, before the file is asked for, rather than written
// with its answers backwards. True when it was.
bool refusedAsRightToLeft(const PuzzleDocument& doc, const QString& format) {
    if (!readsRightToLeft(doc))
        return false;
    MessageOk(App::kOpenFormatRightToLeft(), App::kOpenFormatRightToLeft1().arg(format));
    return true;
}

// The crossword as the files carry it: laying a grid out again for answers of several words
// takes a moment, which the pointer shows.
OpenCrossword crosswordForFile(Globals& g) {
    WaitCursor wait;
    return openCrosswordFromState(g);
}
} // namespace

bool Documents::ExportIpuzCrossword() {
    if (refusedAsRightToLeft(state_, QStringLiteral("ipuz")))
        return false;
    const OpenCrossword crossword = crosswordForFile(state_);
    const QByteArray bytes = ipuzCrosswordBytes(crossword);
    tellLaidOutAgain(crossword);
    return writeExport(exportRequest(files_, App::kOpenFormatExportTitle(), App::kOpenFormatIpuzPrompt(),
                                     App::kOpenFormatIpuzFiles(), QStringLiteral(".ipuz")),
                       bytes);
}

bool Documents::ExportPuz() {
    // Checked before the dialog: a crossword the format cannot carry asks for no file.
    if (refusedAsRightToLeft(state_, QStringLiteral("Across Lite")))
        return false;
    const OpenCrossword crossword = crosswordForFile(state_);
    const PuzWrite written = puzBytes(crossword);
    if (!written.ok()) {
        // The sentence that names them ends with its own full stop, which a clue or title
        // ending with one would double.
        QString named = written.unwritable.join(QStringLiteral(", "));
        if (named.endsWith(u'.'))
            named.chop(1);
        MessageOk(App::kPuzUnwritable(), App::kPuzUnwritable1().arg(named));
        return false;
    }
    tellLaidOutAgain(crossword);
    return writeExport(exportRequest(files_, App::kOpenFormatExportTitle(), App::kOpenFormatPuzPrompt(),
                                     App::kOpenFormatPuzFiles(), QStringLiteral(".puz")),
                       written.bytes);
}

bool Documents::ExportIpuzWordSearch() {
    const QByteArray bytes = ipuzWordSearchBytes(openWordSearchFromState(state_));
    return writeExport(exportRequest(files_, App::kOpenFormatWordSearchTitle(), App::kOpenFormatWordSearchPrompt(),
                                     App::kOpenFormatIpuzFiles(), QStringLiteral(".ipuz")),
                       bytes);
}

} // namespace qv
