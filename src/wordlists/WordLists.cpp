#include "wordlists/WordLists.h"

#include "documents/FileTypes.h"
#include "documents/Workspace.h"

#include "dictionary/ImportPreview.h"
#include "host/DocumentRoutines.h"
#include "host/SaveStep.h"
#include "model/Globals.h"
#include "model/GridShape.h"
#include "model/ReadingWay.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"
#include "model/WordListEdits.h"
#include "platform/ClipboardText.h"
#include "platform/FileDialogs.h"
#include "platform/Progress.h"
#include "platform/ReadFile.h"
#include "platform/RtfText.h"
#include "platform/TextLines.h"
#include "platform/WaitCursor.h"
#include "render/crossword/ClueLists.h"
#include "kinds/PuzzleKinds.h"
#include "text/App.h"
#include "text/Messages.h"
#include "text/PrintOrder.h"
#include "wordlists/ListCipher.h"
#include "wordlists/ListText.h"
#include "platform/SaveFile.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace qv::wordlists {

namespace {

// Opens a list file; alerts when it cannot be read.
bool openList(QFile& f) {
    if (openToRead(f))
        return true;
    showListReadError();
    return false;
}

// The whole of a list file that is read at once (RTF, enciphered lists); alerts when it
// cannot be read, or when it is neither RTF nor text.
std::optional<QByteArray> readWhole(const QString& path) {
    QFile f(path);
    if (!openList(f))
        return std::nullopt;
    QByteArray data = f.read(RtfText::kMaxInput);
    if (!RtfText::looksLikeRtf(data) && !looksLikeText(data)) {
        showNotTextError();
        return std::nullopt;
    }
    return data;
}

QString lastThreeUpper(const QString& path) { return QFileInfo(path).fileName().right(3).toUpper(); }

// Puts `words` into the word list of a new document and lays it out, as the crossword list
// readers finish.
void newCrossword(PuzzleDocument& g, DocumentRoutines& documents, const QStringList& words) {
    documents.newfw();
    std::vector<WordListEntry> entries;
    for (const QString& word : words)
        entries.push_back({word, QString()});
    replaceWordList(g, entries);
}

void finishCrosswordLoad(PuzzleDocument& g, Window& host, const std::function<void()>& beforeRecord = {}) {
    g.resetwordsWithinShape();
    tellWordsAgainstLayout(g);
    noteSelection(g, SelectionEvent::RebuiltFromNewest);
    noteForSaving(g, SaveEvent::WordsReplaced);
    host.setWordsToExport(true);
    host.redrawGrid();
    if (beforeRecord)
        beforeRecord();
    host.recordEdit("kStepLoadList", EditStep::Layout);
}

// Hands lines to the import preview as the word/clue readers do.
void handOver(Globals& g, QStringList lines) {
    // The count is a word count: it never exceeds the word tables, whatever the file holds
    // (the preview takes at most 199 entries anyway).
    countPreviewLines(g, lines.size());
    if (lines.size() > 1)
        sortForPrint(lines, g.PrintLanguage);
    g.tempwc = lines;
}

// Names what a reader left out of a list, or took once: without it those words would simply be
// missing from the puzzle made of the rest.
void tellLeftOut(const ListLeftOut& leftOut) {
    const QString explanation = leftOut.explanation();
    if (!explanation.isEmpty())
        MessageOk(App::kWordsLeftOut(), explanation);
}

void formatError() {
    MessageOk(App::kFileFormatError(),
              App::kNoDelimiterFound());
}

// The list files' dialog filters: plain text ("txt;text"), and plain text or RTF.
FileFilter textFilter() { return textFilesFilter(); }
FileFilter textOrRtfFilter() { return textOrRtfFilesFilter(); }

QString desktop() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

void writeRows(Workspace& files, Window& host, const FileDialogRequest& spec, bool rememberFileFirst) {
    const QString file = fileDialogs().chooseSaveFile(spec);
    if (file.isEmpty())
        return;
    if (rememberFileFirst)
        files.rememberFolderOf(file);
    QStringList lines;
    for (const QString& row : host.placedRows())
        lines << oneLine(row);
    if (!writeListFile(file, lines))
        return;
    if (!rememberFileFirst)
        files.rememberFolderOf(QFileInfo(file).absolutePath());
}

QString clueLine(const PuzzleDocument& g, int number, int placed) {
    return QString::number(number) + QStringLiteral(". ") + QStringLiteral(" ") + oneLine(g.clist(placed)) +
           QStringLiteral(" (") + characterLengthText(g.list(placed)) + QStringLiteral(")");
}

} // namespace

QString titleFor(const QString& currentfile) { return QStringLiteral("Quorvane V6 - ") + currentfile; }

void showListReadError() {
    MessageOk(App::kFileLoadingError(), App::kListNotRead());
}

void showNotTextError() {
    MessageOk(App::kFileFormatError(),
              App::kListNotText());
}

// ---- Crossword list readers -----------------------------------------------------------

// Passes a file's lines on, showing every few thousand lines how far the file is read.
class ShownReading final : public LineSource {
public:
    ShownReading(TextLineReader& reader, Progress& progress) : reader_(reader), progress_(progress) {}
    bool next(QString& line) override {
        if (!reader_.next(line))
            return false;
        if (++lines_ % 4096 == 0)
            progress_.advance(reader_.bytesRead());
        return true;
    }

private:
    TextLineReader& reader_;
    Progress& progress_;
    qint64 lines_ = 0;
};

// Reads the list file's lines through `read`; false, after its alert, when the file cannot be
// opened or is not text. A list opened straight from a file is read to its end, so a long one
// shows how far it has come and holds the other windows meanwhile.
bool readListLines(const QString& file, const std::function<void(LineSource&)>& read) {
    QFile f(file);
    if (!openList(f))
        return false;
    TextLineReader reader(f);
    {
        WaitCursor pointer;
        Progress progress(App::kReadingTheList(), f.size());
        ShownReading shown(reader, progress);
        read(shown);
    }
    if (reader.notText()) {
        showNotTextError();
        return false;
    }
    return true;
}

bool Loadlist(Globals& g, Workspace& files, Window& host, DocumentRoutines& documents, const std::function<void()>& beforeRecord) {
    g.textformat = 0;
    const QString file = fileDialogs().chooseOpenFile(
        {App::kWordListPrompt1(), App::kWordListPrompt(), files.currentdir, QString(), textOrRtfFilter()});
    if (file.isEmpty())
        return false;
    files.rememberFolderOf(file);
    QStringList words;
    ListLeftOut leftOut;
    const QString ending = lastThreeUpper(file);
    if (ending == QStringLiteral("RTF")) {
        const auto data = readWhole(file);
        if (!data)
            return false;
        g.RTFtext = decodeText(*data);
        g.textformat = 1;
        const QStringList plain = splitLines(RtfText::toPlainText(*data));
        StringLines lines(plain);
        words = loadlistWords(g.PrintLanguage, lines, g.worksheet, &leftOut);
    } else if (ending == QStringLiteral("TXT") || QFileInfo(file).suffix().toUpper() == QStringLiteral("TEXT")) {
        // The dialog offers ".text" beside ".txt": such a file is the same plain list. Lines
        // no crossword takes (phrases, single letters) are read past until the words are found,
        // so a long file of them is read to its end, showing how far it has come.
        if (!readListLines(file, [&](LineSource& lines) {
                // Nothing reads a plain list's text again, so it is not kept: the file is read
                // only as far as its first 200 words.
                g.RTFtext.clear();
                g.textformat = 0;
                words = loadlistWords(g.PrintLanguage, lines, g.worksheet, &leftOut);
            }))
            return false;
    } else {
        QFile f(file);
        if (!openList(f))
            return false;
        g.RTFtext.clear();
    }
    tellLeftOut(leftOut);
    if (words.isEmpty()) {
        MessageOk(App::kErrorAlert(), App::kErrorAlert1());
        return false;
    }
    newCrossword(g, documents, words);
    host.setPuzzleToExport(g.worksheet == PuzzleKind::StandardCrossword);
    host.setWordsToExport(true);
    finishCrosswordLoad(g, host, beforeRecord);
    return true;
}

namespace {
// Counts the lines with text as they pass on.
class CountedTextLines final : public LineSource {
public:
    explicit CountedTextLines(LineSource& lines) : lines_(lines) {}
    bool next(QString& line) override {
        if (!lines_.next(line))
            return false;
        if (!line.trimmed().isEmpty())
            ++withText;
        return true;
    }
    qsizetype withText = 0;

private:
    LineSource& lines_;
};

// A launched word/clue list, read by the import preview's rules and taken as its OK takes it.
// Read word by word as a plain list, its clues would become words and its words be lost: a
// word and its clue stand in one field there, which no word may hold.
void launchRows(Globals& g, Window& host, DocumentRoutines& documents, const std::vector<PreviewRow>& rows,
                ListLeftOut* leftOut = nullptr) {
    documents.newfw();
    host.setPuzzleToExport(g.worksheet == PuzzleKind::StandardCrossword);
    host.setWordsToExport(true);
    takeImportedRows(g, rows, leftOut);
    host.redrawGrid();
    host.recordEdit("kStepLoadList", EditStep::Layout);
}

bool launchWordClueList(Globals& g, Window& host, DocumentRoutines& documents, const WordClueSelection& found) {
    const PreviewReading reading = readPreviewLines(g, found.lines, found.separator);
    if (reading.refused) {
        MessageOk(App::kErrorAlert(), importAbortedText(reading));
        return false;
    }
    ListLeftOut leftOut = found.leftOut;
    leftOut.repeated = reading.repeated;
    // The words past the limit are known once the rows are taken.
    launchRows(g, host, documents, reading.rows, &leftOut);
    tellLeftOut(leftOut);
    return true;
}

} // namespace

bool Launchlist(Globals& g, Workspace& files, Window& host, DocumentRoutines& documents, const QString& file, WordClueLaunch rule) {
    if (file.isEmpty()) {
        MessageOkCancel(App::kFormatError(), App::kFormatError1());
        return false;
    }
    files.startUntitled(file);
    host.setTitle(titleFor(files.currentfile));
    WordClueSelection found;
    qsizetype withText = 0;
    if (!readListLines(file, [&](LineSource& lines) {
            CountedTextLines counted(lines);
            found = selectWordClueLines(g, counted);
            withText = counted.withText;
        }))
        return false;
    if (found.linesFound > 0 && found.linesFound == withText)
        return launchWordClueList(g, host, documents, found);
    bool wrongFormat = false;
    if (rule == WordClueLaunch::AnyLine && found.separator != -1) {
        std::vector<PreviewRow> rows;
        ListLeftOut leftOut(kMaxImportedRows, printCollator(g.PrintLanguage));
        if (!readListLines(file, [&](LineSource& lines) { rows = mixedWordClueRows(g, lines, found.separator, &leftOut); }))
            return false;
        tellLeftOut(leftOut);
        if (!rows.empty())
            launchRows(g, host, documents, rows);
        return true;
    }
    QStringList words;
    ListLeftOut leftOut(kLoadlistMost, printCollator(g.PrintLanguage));
    if (!readListLines(file, [&](LineSource& lines) {
            words = launchlistWords(g.PrintLanguage, lines, &wrongFormat, &leftOut);
        }))
        return false;
    if (wrongFormat)
        MessageOk(App::kErrorAlert(), App::kErrorAlert13());
    tellLeftOut(leftOut);
    if (words.isEmpty())
        return true;
    newCrossword(g, documents, words);
    host.setPuzzleToExport(g.worksheet == PuzzleKind::StandardCrossword);
    host.setWordsToExport(true);
    finishCrosswordLoad(g, host);
    return true;
}

QString LoadFlist(Globals& g, Workspace& files, FlistCancel onCancel) {
    const QString file = fileDialogs().chooseOpenFile({App::kOpenWordlistFile(),
                                                 App::kOpenWordlistPrompt(),
                                                 files.currentdir,
                                                 QString(),
                                                 textFilter()});
    if (!file.isEmpty()) {
        QFile f(file);
        if (!openList(f))
            return {}; // the second data set stays as it was
        TextLineReader reader(f);
        QStringList words;
        ListLeftOut leftOut;
        {
            // The first words in sorted order can be anywhere: the whole file is read.
            WaitCursor pointer;
            Progress progress(App::kReadingTheList(), f.size());
            words = loadFlistWords(g.PrintLanguage, reader, [&] { progress.advance(reader.bytesRead()); }, &leftOut);
        }
        if (reader.notText()) {
            showNotTextError();
            return {};
        }
        tellLeftOut(leftOut);
        files.rememberFolderOf(file);
        secondSetFromFile(g, words);
    } else if (onCancel == FlistCancel::KeepAll) {
        return {};
    }

    const PuzzleKindDescriptor* kind = findPuzzleKind(g.worksheet);
    switch (kind ? kind->secondSetLayout : SecondSetLayout::None) {
    case SecondSetLayout::CluelessWords:
    case SecondSetLayout::ClueFindAWordWords:
        layOutSecondSetOn20By20(g, kind->secondSetLayout == SecondSetLayout::CluelessWords);
        break;
    case SecondSetLayout::FindAWordWords:
        g.SetFwords();
        break;
    case SecondSetLayout::CopyToList:
        listSecondSetWords(g);
        break;
    case SecondSetLayout::None:
        break;
    }
    return file;
}

// ---- Word/clue lists ------------------------------------------------------------------

namespace {
// Import Word/Clue List parts a line's word from its clue at the first separator, so a clue
// that holds one comes back whole; but a colon list's word that holds a colon comes back cut at
// it, and the import refuses a whole TAB list for one word too long or with a blank. The
// export writes every word as it stands, so such a word would be lost on the way back unseen:
// the user is told which words, while there is still time to export the list the other way.
void tellWordsNotReadBack(const QStringList& words, const QStringList& lines, bool colon) {
    // The import takes a list as TAB separated only when one of its lines has its TAB before
    // any colon: in a TAB list whose every word holds a colon, none has, and each word would
    // come back cut at its colon, with the rest of it in its clue.
    if (!colon && collectWordClueLines(lines).separator == kColonSeparator) {
        MessageOk(App::kWordClueExportLoses(), App::kWordClueExportLoses3().arg(words.join(QStringLiteral(", "))));
        return;
    }
    QStringList lost;
    WordsOnce once;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        PreviewRow row;
        if (readPreviewLine(wordClueLine(lines[i]), colon ? kColonSeparator : kTabSeparator, row) != PreviewLine::Row ||
            listAnswer(row.word).toUpper() != listAnswer(words[i]).toUpper())
            lost << words[i];
        else
            once.take(listAnswer(words[i]));
    }
    // The import takes a word once, as the word entry does: a word the crossword holds twice
    // comes back with its first clue only.
    QStringList parts;
    if (!lost.isEmpty())
        parts << (colon ? App::kWordClueExportLoses1() : App::kWordClueExportLoses2()).arg(lost.join(QStringLiteral(", ")));
    if (!once.repeated.isEmpty())
        parts << App::kWordClueExportLoses4().arg(once.repeated.named().join(QStringLiteral(", ")));
    if (!parts.isEmpty())
        MessageOk(App::kWordClueExportLoses(), parts.join(QStringLiteral("\n\n")));
}
} // namespace

void ExportWordClueList(Globals& g, Workspace& files, Window& host, int separator) {
    const bool colon = separator == kColonSeparator;
    FileDialogRequest spec;
    spec.title = App::kFileExportWordClueList();
    spec.prompt = colon ? App::kFileExportWordClueList1() : App::kFileExportWordClueList2();
    spec.suggestedName = App::kUntitled() + (colon ? QStringLiteral("_Colon.txt") : QStringLiteral("_Tab.txt"));
    spec.filter = textFilter();
    const QString file = fileDialogs().chooseSaveFile(spec);
    if (!file.isEmpty()) {
        QStringList words;
        QStringList lines;
        for (int k = 1; k <= g.totalwords; ++k) {
            words << oneLine(g.list(k));
            lines << wordClueExportLine(g.list(k), g.clist(k), colon);
        }
        if (writeListFile(file, lines)) {
            files.rememberFolderOf(QFileInfo(file).absolutePath());
            tellWordsNotReadBack(words, lines, colon);
        }
    }
    host.bringToFront();
}

namespace {
// An RTF word/clue list goes to the import preview, which converts and splits the text
// itself. The separator is decided from the document's own lines, not from the RTF markup.
// The separator the preview reads the lines by, when it is to open.
std::optional<int> previewRtfWordClue(Globals& g, const QByteArray& data) {
    g.textformat = 1;
    g.RTFtext = decodeText(data, &g.importWindows1252);
    const QStringList lines = splitLines(RtfText::toPlainText(data));
    StringLines source(lines);
    const WordClueSelection found = selectWordClueLines(g, source);
    if (found.separator == -1) {
        formatError();
        return std::nullopt;
    }
    tellLeftOut(found.leftOut);
    return found.separator;
}

// Lines with no separator make the file unusable; otherwise they go to the import preview.
// The separator the preview reads them by, when it is to open.
std::optional<int> handOverWordClue(Globals& g, const WordClueSelection& found) {
    if (found.separator == -1) {
        formatError();
        return std::nullopt;
    }
    g.importRowsLeftOut = found.rowsLeftOut;
    tellLeftOut(found.leftOut);
    handOver(g, found.lines);
    return found.separator;
}

// What the import readers set before they read: nothing learned of a file yet.
void startWordClueImport(Globals& g) {
    g.tempwc.clear();
    g.importWindows1252 = false;
    g.importRowsLeftOut = 0;
}

// Reads a plain word/clue list as far as the preview needs it; nullopt (after an alert) when
// the file is not text.
std::optional<WordClueSelection> selectFromFile(Globals& g, QFile& f) {
    TextLineReader reader(f);
    WordClueSelection found;
    {
        // The whole file is read (the preview orders every line), so a long one shows how
        // far it has come.
        WaitCursor pointer;
        Progress progress(App::kReadingTheList(), f.size());
        found = selectWordClueLines(g, reader, [&] { progress.advance(reader.bytesRead()); });
    }
    if (reader.notText()) {
        showNotTextError();
        return std::nullopt;
    }
    g.importWindows1252 = reader.readWindows1252();
    return found;
}
} // namespace

std::optional<int> LoadWordClue(Globals& g, Workspace& files, Window& host) {
    g.textformat = 0;
    startWordClueImport(g);
    const QString file = fileDialogs().chooseOpenFile(
        {App::kWordListPrompt1(), App::kWordListPrompt(), files.currentdir, QString(), textOrRtfFilter()});
    host.setoldwcnt(g.wcnt);
    if (file.isEmpty())
        return std::nullopt;
    files.rememberFolderOf(file);
    // The puzzle stays as it is while the file is read and previewed: the preview's OK
    // replaces it, so a file that cannot be read, is not text or has no separator, and a
    // cancelled preview, leave the puzzle as it was.
    if (lastThreeUpper(file) == QStringLiteral("RTF")) {
        const auto data = readWhole(file);
        if (!data)
            return std::nullopt;
        return previewRtfWordClue(g, *data);
    }
    QFile f(file);
    if (!openList(f))
        return std::nullopt;
    const auto found = selectFromFile(g, f);
    if (!found)
        return std::nullopt;
    return handOverWordClue(g, *found);
}

std::optional<int> LoadWordClueEncrypted(Globals& g, Workspace& files, Window& host) {
    g.textformat = 0;
    startWordClueImport(g);
    const QString file =
        fileDialogs().chooseOpenFile({App::kWordListPrompt1(), App::kWordListPrompt(),
                                files.currentdir.isEmpty() ? desktop() : files.currentdir, QString(), textOrRtfFilter()});
    host.setoldwcnt(g.wcnt);
    if (file.isEmpty())
        return std::nullopt;
    files.rememberFolderOf(file);
    const auto data = readWhole(file);
    if (!data)
        return std::nullopt;
    countPreviewLines(g, 0);
    if (lastThreeUpper(file) == QStringLiteral("RTF"))
        return previewRtfWordClue(g, *data);
    const ListCipher cipher(Bans());
    const QStringList lines = cipher.decipherText(*data);
    StringLines source(lines);
    return handOverWordClue(g, selectWordClueLines(g, source));
}

std::optional<int> LoadWordClue1(Globals& g) {
    startWordClueImport(g);
    const QString file = fileDialogs().chooseOpenFile({QString(), QString(), desktop(), QString(), FileFilter{}});
    if (file.isEmpty())
        return std::nullopt;
    QFile f(file);
    if (!openList(f))
        return std::nullopt;
    TextLineReader reader(f);
    QStringList lines;
    QString raw;
    while (reader.next(raw)) {
        const QString line = raw.trimmed();
        if (line.contains(u':'))
            lines << line;
    }
    if (reader.notText()) {
        showNotTextError();
        return std::nullopt;
    }
    g.importWindows1252 = reader.readWindows1252();
    // Only colon lines count here; the preview is shown even when none was found, and then
    // reads nothing.
    const int separator = lines.isEmpty() ? -1 : kColonSeparator;
    handOver(g, lines);
    return separator;
}

void openImportPreview(Globals& g, Globals::ImportReplaces replaces, const std::function<void()>& open) {
    g.importreplaces = replaces;
    open();
    g.importreplaces = Globals::ImportReplaces::Nothing;
}

// ---- Clipboard import -----------------------------------------------------------------

void ClipboardImport(Globals& g, Workspace& files, Window& host, DocumentRoutines& documents) {
    const QString text = QGuiApplication::clipboard()->text();
    if (g.gsavecrossword && !text.isEmpty() &&
        !goesOn(runSaveStep(g, host, documents, SaveGuard::ChangesOnly, SaveMoment::BeforeImporting)))
        return;
    if (text.isEmpty())
        return;
    files.startUntitled();
    host.setTitle(titleFor(files.currentfile));
    ListLeftOut leftOut;
    QStringList words = clipboardWords(text, &leftOut.tooLong);
    tellLeftOut(leftOut);
    if (words.size() < 2) {
        MessageOkCancel(App::kImportErrorMsg(), App::kImportErrorMsg1());
        return;
    }
    WaitCursor pointer;
    sortForPrint(words, g.PrintLanguage);
    newCrossword(g, documents, words);
    g.resetwordsWithinShape();
    tellWordsAgainstLayout(g);
    noteSelection(g, SelectionEvent::GridRedrawn);
    noteSelection(g, SelectionEvent::RebuiltFromNewestShown);
    g.observer().showCurrentClue(QString());
    pointer.restore();
    host.redrawGrid();
    host.setPuzzleToExport(true);
    host.setWordsToExport(true);
    noteForSaving(g, SaveEvent::ListEdited);
    host.recordEdit("kStepImport", EditStep::Layout);
}

// ---- Word list files written ----------------------------------------------------------

void ExportList(Workspace& files, Window& host) {
    writeRows(files, host,
              {App::kFileExportList1(), App::kFileExportList(), QString(), App::kUntitled() + QStringLiteral(".txt"),
               textFilter()},
              false);
}

void Savelist(Workspace& files, Window& host) {
    writeRows(files, host,
              {App::kSaveMsg5(), App::kSaveMsg4(), files.currentdir, App::kUntitled() + QStringLiteral(".txt"),
               textFilter()},
              true);
}

void SaveDictList(Workspace& files, Window& host) { Savelist(files, host); }

// ---- Formatted clue lists -------------------------------------------------------------

QStringList formattedClueLines(const PuzzleDocument& g, bool forClipboard, const QString& language) {
    QStringList out;
    out << (forClipboard ? App::kAcrossClues() : App::kAcrossAnswers(language)) << QString();
    for (int k = 1; k <= g.ac; ++k)
        out << clueLine(g, g.aq(k), g.acl(k));
    out << QString() << QStringLiteral("========================") << QString();
    out << (forClipboard ? App::kDownClues() : App::kDownAnswers1(language)) << QString();
    for (int k = 1; k <= g.dc; ++k)
        out << clueLine(g, g.dq(k), g.dcl(k));
    return out;
}

void ExportFormattedClues(Globals& g, Workspace& files, Window& /*host*/) {
    const QString file = fileDialogs().chooseSaveFile(
        {App::kFileExport1(), App::kFileExport2(), QString(), App::kUntitled() + QStringLiteral(".txt"), textFilter()});
    if (file.isEmpty())
        return;
    g.cluenum();
    files.rememberFolderOf(file);
    writeListFile(file, formattedClueLines(g, false, g.PrintLanguage));
}

void PrintClipboardClues(PuzzleDocument& g) {
    if (g.totalwords <= 0)
        return;
    g.cluenum();
    QGuiApplication::clipboard()->setText(clipboardText(formattedClueLines(g, true, QString())));
}

} // namespace qv::wordlists
