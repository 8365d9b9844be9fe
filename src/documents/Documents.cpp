#include "documents/Documents.h"

#include "documents/FileTypes.h"
#include "documents/IpuzFile.h"
#include "documents/OpenPuzzle.h"
#include "documents/PuzFile.h"
#include "documents/PuzzleFile.h"
#include "documents/Workspace.h"
#include "model/ManualPlacement.h"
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


// Which reader commits the file: each keeps or resets a few things its own way.
enum class Road {
    Open,     // File > Open: the document shown before, not reset first
    HandOver, // a file handed over or dropped: a new document first
    Body,     // a legacy body from a stream
    Import,   // a version 3/4 file: a new document first
};

const FileType& crosswordsType() {
    FileTypes::_Initialize();
    return *FileTypes::Crosswords();
}

const FileType& playerType() {
    FileTypes::_Initialize();
    return *FileTypes::QuorvanePlayerFile();
}

QString caption(const QString& title, int count) {
    return title + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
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

// True while a save runs: the grid view draws no highlight meanwhile.
class StopHighlight {
public:
    explicit StopHighlight(Globals& g) : g_(g) { g_.stophighlight = true; }
    ~StopHighlight() { g_.stophighlight = false; }
    StopHighlight(const StopHighlight&) = delete;
    StopHighlight& operator=(const StopHighlight&) = delete;

private:
    Globals& g_;
};

// Puts a puzzle that has been read and checked into the document.
void commit(Globals& g, const PuzzleFileContent& c, Road road) {
    const bool import = road == Road::Import;
    if (!import) {
        g.ClearWords();
        for (int k = 1; k <= WordTable<QString>::upper(); ++k) {
            g.words(k).clear();
            g.clues(k).clear();
        }
    }
    // The picture belongs to the file read: nothing of an earlier picture stays.
    g.newbmp = 2;
    g.stretch = false;
    g.Clipart = QImage();

    g.xzone = c.xzone;
    g.yzone = c.yzone;
    g.worksheet = c.worksheet;
    g.direction = c.direction;
    g.totalwords = c.totalwords;
    if (!import)
        g.author = c.author;
    g.Puzzletitle = c.Puzzletitle;
    g.instructions = c.instructions;
    g.instructionsKind = g.worksheet;
    // Texts typed for the puzzle before belong to it, not to the one read.
    typedKindTexts().clear();
    // The texts a puzzle was saved with are its own, as if typed for it: they come back when
    // it is printed again after another kind was made from it, instead of the defaults.
    if (!import)
        typedKindTexts()[g.worksheet] = KindTypedTexts{c.Puzzletitle, c.instructions};
    // The crossword's own pair, so that a later save writes back what was read.
    g.savepuzzletitle = c.Puzzletitle;
    g.saveinstructions = c.instructions;
    g.applyshape = c.applyshape;

    if (import) {
        for (int x = 1; x <= 25; ++x) {
            for (int y = 1; y <= 20; ++y)
                g.letter(x, y) = c.letter(x, y);
        }
    } else {
        // A blocked cell loses its letter, except in the legacy layout, which kept it.
        const bool clearBlocked = c.layout == PuzzleLayout::Version6 || c.layout == PuzzleLayout::Version5;
        for (int y = 1; y <= c.yzone; ++y) {
            for (int x = 1; x <= c.xzone; ++x) {
                const int state = c.grid(x, y);
                g.letter(x, y) = state == 1 && clearBlocked ? QString() : c.letter(x, y);
                g.pletter(x, y) = c.pletter(x, y);
                // Under an applied shape every cell is in it (2) or outside it (1); a file
                // with no shape data for a cell leaves it outside.
                const int shaped = c.applyshape == 1 && state != 2 ? 1 : state;
                g.grid(x, y) = shaped;
                // The shape editor shows the mask through its selected cells: they follow it.
                if (shaped == 1 || shaped == 2) {
                    g.shapegrid(y, x) = shaped;
                    g.GridSelected(y, x) = shaped == 2;
                }
            }
        }
    }
    for (int k = 1; k <= WordTable<QString>::upper(); ++k) {
        g.list(k) = c.list(k);
        g.listd(k) = c.listd(k);
        g.listx(k) = c.listx(k);
        g.listy(k) = c.listy(k);
        g.clist(k) = c.clist(k);
        g.words(k) = c.words(k);
        g.clues(k) = c.clues(k);
        if (!import)
            g.ulist(k) = c.ulist(k);
    }
    if (import) {
        g.wcnt = c.totalwords;
    } else {
        g.ucnt = c.ucnt;
        // The word list is the placed and the unused words, whatever count the file gave.
        g.wcnt = g.totalwords + g.ucnt;
        g.docPlayerpassword = c.Playerpassword;
        g.gposition = c.gposition;
        g.newbmp = c.newbmp;
        g.stretch = c.stretch;
        g.Clipart = c.Clipart;
    }
    // Only a handed-over file keeps the second letters it carries.
    if (road == Road::Open || road == Road::Body) {
        for (int x = 1; x <= 25; ++x) {
            for (int y = 1; y <= 20; ++y)
                g.pletter(x, y).clear();
        }
    }
    g.wordlisttype = 1;
    g.level = 1;
    g.loadpuzzle = import ? 0 : 1;
}

// Shows the picture the file brought, or the plain grid.
void showPicture(Globals& g, Window& view) {
    if (g.newbmp == 1) {
        view.setPictureInGrid(true);
        view.SetGraphicLocation();
        g.showgrid = false;
    } else {
        g.showgrid = true;
        view.setPictureInGrid(false);
    }
}

void fillLists(const Globals& g, bool unused) {
    PuzzleObserver& o = g.observer();
    o.clearPlacedRows();
    for (int k = 1; k <= g.totalwords; ++k)
        o.appendPlacedRow(g.list(k));
    if (unused) {
        o.clearUnusedRows();
        for (int k = 1; k <= g.ucnt; ++k)
            o.appendUnusedRow(g.ulist(k));
    }
}

void markRead(Globals& g) {
    g.reolet = 1;
    g.renlet = 0;
    g.relnum = 1;
    g.gsavecrossword = false;
    g.srego = false;
    g.sarego = true;
    g.pick = g.totalwords;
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

void Documents::refreshCaptions() {
    const Globals& g = state_;
    g.observer().setTabCaption(0, caption(App::kWordList(), g.totalwords));
    g.observer().setTabCaption(1, caption(App::kUnused(), g.ucnt));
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

void Documents::newfw() {
    Globals& g = state_;
    PuzzleObserver& o = g.observer();
    o.clearPlacedRows();
    o.clearUnusedRows();
    // A new document has no word waiting for its click and no dragged word of the old
    // one (whatever ended the old document put a waiting word back first).
    forgetManualPlacement(g);
    g.manualmode = 0;
    g.manualtext.clear();
    g.loadpuzzle = 0;
    g.totalwords = 0;
    g.applyshape = 0;
    g.ucnt = 0;
    g.usearch = 0;
    g.wcnt = 0;
    for (int k = 0; k <= WordTable<QString>::upper(); ++k) {
        g.list(k).clear();
        g.words(k).clear();
        g.ulist(k).clear();
        g.clues(k).clear();
        g.clist(k).clear();
        g.clisttemp(k).clear();
        g.listd(k) = 0;
        g.listx(k) = 0;
        g.listy(k) = 0;
    }
    for (int row = 0; row <= 20; ++row) {
        for (int column = 0; column <= 25; ++column) {
            g.letter(column, row).clear();
            g.mletter(column, row).clear();
            g.grid(column, row) = 0;
        }
    }
    g.clearShapeMask();
    g.xzone = 25;
    g.yzone = 20;
    g.direction = 0;
    g.lettercase = 1;
    g.worksheet = PuzzleKind::StandardCrossword;
    g.Puzzleshape = 0;
    g.showgrid = true;
    if (g.newbmp == 1 && g.regen == 0) {
        g.showgrid = true;
        g.gposition = 0;
        view_.setPictureInGrid(false);
        g.Clipart = QImage();
    }
    g.newbmp = 2;
    g.regen = 1;
    o.setTabCaption(1, caption(App::kUnused(), g.ucnt));
    o.setTabCaption(0, caption(App::kWordList(), g.totalwords));
    o.showCurrentClue(QString());
    files_.currentfile.clear();
    view_.setSizeField(sizeText(g));
    g.Puzzletitle = QStringLiteral("Crossword Puzzle");
    g.savepuzzletitle = g.Puzzletitle;
    g.instructions = App::kInstruct();
    g.instructionsKind = PuzzleKind::StandardCrossword;
    g.saveinstructions = g.instructions;
    typedKindTexts().clear();
    // A new document's player password is the preference again.
    g.docPlayerpassword.reset();
    g.srego = false;
    g.sarego = false;
    view_.setPuzzleToExport(false);
    view_.setWordsToExport(false);
    files_.savevolfile.clear();
    g.gsavecrossword = false;
    view_.redrawGrid();
    o.repaintGridNow();
}

// ------------------------------------------------------------------------------------
// Saving

SaveResult Documents::SaveFW() { return save(false); }

SaveResult Documents::SaveFWAs() { return save(true); }

SaveResult Documents::save(bool always) {
    Globals& g = state_;
    StopHighlight highlight(g);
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
    g.srego = false;
    g.gsavecrossword = false;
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

    commit(g, *read.content, Road::Open);
    knowFile(file, data);
    files_.savevolfile = file;
    files_.currentfile = QFileInfo(file).fileName();
    const QString name = files_.currentfile;
    if (endsWithAnyCase(name, "QV5") || endsWithAnyCase(name, ".QVXTEXT"))
        files_.oldpuzzle = false;
    if (isPlayerFileName(name))
        files_.oldpuzzle = true;
    view_.setTitle(windowTitle(files_.currentfile));
    if (read.layout == PuzzleLayout::Legacy)
        files_.currentdir = QFileInfo(file).absolutePath();

    showPicture(g, view_);
    fillLists(g, true);
    view_.setPuzzleToExport(true);
    view_.setWordsToExport(true);
    refreshCaptions();
    markRead(g);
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
    commit(g, *read.content, Road::HandOver);
    knowFile(file, data);
    files_.currentdir = file;
    files_.savevolfile = file;
    files_.currentfile = QFileInfo(file).fileName();
    const QString name = files_.currentfile;
    if (endsWithAnyCase(name, "QV5") || endsWithAnyCase(name, "QVX") || endsWithAnyCase(name, ".QVXTEXT"))
        files_.oldpuzzle = false;
    if (player)
        files_.oldpuzzle = true;
    view_.setTitle(windowTitle(files_.currentfile));

    showPicture(g, view_);
    fillLists(g, true);
    view_.setWordsToExport(true);
    if (g.worksheet == PuzzleKind::StandardCrossword)
        view_.setPuzzleToExport(true);
    refreshCaptions();
    view_.showPlacedList();
    markRead(g);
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
    g.gsavecrossword = true;
    g.srego = true;
    g.sarego = true;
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

    commit(g, *read.content, Road::Body);
    showPicture(g, view_);
    fillLists(g, false);
    view_.setWordsToExport(true);
    view_.setPuzzleToExport(true);
    refreshCaptions();
    markRead(g);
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
    commit(g, *read.content, Road::Import);
    g.showgrid = true;
    view_.setPictureInGrid(false);
    fillLists(g, false);
    g.srego = true;
    g.sarego = true;
    view_.setPuzzleToExport(true);
    view_.setWordsToExport(true);
    g.observer().setTabCaption(0, caption(App::kWordList(), g.totalwords));
    g.pick = g.totalwords;
    view_.setSizeField(sizeText(g));
    g.observer().repaintGridNow();
    // The crossword read replaces the puzzle as an opened file does: a history of its own, which
    // no Undo leaves for the puzzle it replaced. Nothing is unsaved: the old file still holds it.
    g.gsavecrossword = false;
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
    g.regen = 0;
    newfw();
    // The file's author, or none: the author of the puzzle shown before is not this one's, and
    // kept, it would go out with this crossword's exports and into its file.
    g.author = puzzle.author;
    g.newbmp = 2;
    g.stretch = false;
    g.Clipart = QImage();
    showPicture(g, view_);
    g.worksheet = PuzzleKind::StandardCrossword;
    g.wcnt = static_cast<int>(puzzle.words.size());
    for (int i = 0; i < g.wcnt; ++i) {
        g.words(i + 1) = puzzle.words[i];
        g.clues(i + 1) = puzzle.clues.value(i);
    }
    if (!puzzle.title.isEmpty())
        g.Puzzletitle = g.savepuzzletitle = puzzle.title;
    if (!puzzle.intro.isEmpty()) {
        g.instructions = g.saveinstructions = puzzle.intro;
        g.instructionsKind = g.worksheet;
    }
    // The file is not the document's file: saving asks where the puzzle goes.
    files_.savevolfile.clear();
    files_.currentdir = file;
    files_.currentfile = App::kUntitled() + QStringLiteral(".qvxtext");
    view_.setTitle(windowTitle(files_.currentfile));

    g.resetwordsWithinShape();
    tellWordsAgainstLayout(g);
    g.relnum = g.totalwords;
    g.pick = g.totalwords;
    fillLists(g, true);
    refreshCaptions();
    g.gsavecrossword = true;
    g.srego = true;
    g.sarego = true;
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
