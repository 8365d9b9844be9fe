/*
 * Shows what a word list file yields before it is imported, and imports it when the user accepts.
 * Lines staged in Globals::tempwc go through readPreviewLines, and takeReading gathers the rows in
 * rows_, sorts them and fills the list; this happens before the window appears. OK replaces the
 * puzzle if that was requested and passes rows_ to takeImportedRows, while Cancel, Escape and the
 * close box put the earlier word count back. The ended_ flag keeps closing from undoing a finished
 * import. Further handlers turn dictionary files and databases into staged lines and back.
 */
#include "dictionary/ui/ImportPreviewWnd.h"
#include "controls/ui/AccentRoom.h"
#include "dictionary/ui/DictionaryControls.h"

#include "text/App.h"
#include "text/Messages.h"
#include "dictionary/ADictionary.h"
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/DictionaryLoading.h"
#include "documents/ui/DocumentCommands.h"
#include "host/DocumentRoutines.h"
#include "host/Window.h"
#include "model/Globals.h"
#include "model/WordListEdits.h"
#include "platform/Alerts.h"
#include "platform/FileDialogs.h"
#include "platform/ReadFile.h"
#include "platform/RtfText.h"
#include "platform/WaitCursor.h"
#include "platform/ui/SingleWindow.h"
#include "platform/TextLines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTreeWidget>

#include <utility>

namespace qv {

namespace {

constexpr int kWidth = 766;
constexpr int kHeight = 406;

// Bit flags, joined with | in the calls to anchor and tested one by one in resizeEvent; Left |
// Right is 5.
enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

using dictui::designFont;
using dictui::label;

QFont arial(bool bold = false) { return designFont(QStringLiteral("Arial"), 12, bold); }
QFont systemFont(bool bold = false) { return designFont(QString(), 12, bold); }

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& r, const QFont& font) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    b->setFont(font);
    // In a dialog an auto-default button takes over Enter while it has the focus. With this off,
    // Enter stays with OKBtn, which is made the default explicitly.
    b->setAutoDefault(false);
    return b;
}

QTextEdit* textArea(QWidget* parent, const QString& name, const QRect& r) {
    auto* t = new QTextEdit(parent);
    t->setObjectName(name);
    t->setGeometry(r);
    t->setFont(systemFont());
    // Pasted text loses its formatting, so the area holds plain characters.
    t->setAcceptRichText(false);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The Tab key moves on to the next control: typed into the raw text it would only add a
    // character that changes nothing, and hold the focus there.
    t->setTabChangesFocus(true);
    return t;
}

QString kCannotCreate() { return App::kErrorFoundWhileCreating(); }

} // namespace

ImportPreviewWnd::ImportPreviewWnd(QWidget* mainWindow, Globals& state, Workspace& files, Window& window,
                                   DocumentRoutines& documents, int separator)
    : QDialog(mainWindow), state_(state), files_(files), window_(window), documents_(documents), separator_(separator) {
    // Closing the window also deletes it, so showPreview keeps no pointer to free. Code that runs
    // after close() must not count on the object for long.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(App::kImportTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(false);
    setMinimumSize(64, 64);
    // The frames given below are laid out for this size, and resizeEvent measures its changes
    // against the same two constants.
    resize(kWidth, kHeight);

    PreviewList = new QTreeWidget(this);
    PreviewList->setObjectName(QStringLiteral("ListBox1"));
    PreviewList->setGeometry(302, 126, 443, 228);
    PreviewList->setFont(arial());
    giveRowsAccentRoom(PreviewList);
    PreviewList->setColumnCount(2);
    // One text holds both column headings, parted by a tab.
    PreviewList->setHeaderLabels(App::kImportTitle3().split(u'\t'));
    PreviewList->setRootIsDecorated(false);
    PreviewList->setSelectionMode(QAbstractItemView::SingleSelection);
    PreviewList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PreviewList->header()->setSectionsClickable(false);
    PreviewList->header()->setStretchLastSection(true);
    // The word column gets 30 percent of the width, here 132 pixels, and the clue column stretches
    // over the rest. resizeEvent repeats the same share.
    PreviewList->setColumnWidth(0, 443 * 30 / 100);
    anchor(PreviewList, Left | Top | Right | Bottom);

    OKBtn = button(this, QStringLiteral("OKBtn"), App::kManualOK(), {665, 365, 80, 22}, arial());
    OKBtn->setDefault(true);
    anchor(OKBtn, Right | Bottom);
    CancelBtn = button(this, QStringLiteral("PushButton2"), App::kCancel(), {568, 364, 85, 22}, arial());
    anchor(CancelBtn, Right | Bottom);

    IntroText = label(this, QStringLiteral("StaticText1"), App::kImportTitle1(), {99, 22, 647, 59}, arial(true));
    IntroText->setWordWrap(true);
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    anchor(IntroText, Left | Right | Top);
    FormatExamplesText = label(this, QStringLiteral("StaticText2"), App::kImportTitle2(), {302, 76, 302, 38}, arial());
    FormatExamplesText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    anchor(FormatExamplesText, Left | Top);
    // Two lines high: a count of more words than a puzzle takes says so in a longer sentence.
    WcountST = label(this, QStringLiteral("WcountST"), QString(), {302, 357, 254, 36}, arial());
    WcountST->setAlignment(Qt::AlignCenter);
    WcountST->setWordWrap(true);
    anchor(WcountST, Left | Right | Bottom);

    ImageWell1 = dictui::pictureWell(this, {20, 20, 75, 75});
    anchor(ImageWell1, Left | Top);

    RawTA = textArea(this, QStringLiteral("RawTA"), {20, 126, 248, 228});
    anchor(RawTA, Left | Top | Bottom);
    // As wide as the raw text it names: nothing shows beside it, and its caption runs longer in
    // other languages.
    ImportFileLabel = label(this, QStringLiteral("Label1"), App::kImportFile(), {20, 104, 248, 20}, systemFont(true));
    // A screen reader names the raw text by the caption above it, and the list beside it, which
    // has no caption, as the preview it is.
    ImportFileLabel->setBuddy(RawTA);
    PreviewList->setAccessibleName(App::kPreview());
    anchor(ImportFileLabel, Left | Top);
    // Converts RTF lists to plain text; it lies beyond the right edge and is never seen.
    TextAreaHidden = textArea(this, QStringLiteral("TextAreaHidden"), {776, 40, 100, 100});
    TextAreaHidden->hide();
    // Two lines high, as the count beside it: "Windows-1252 Text, TAB delimiter detected" is
    // wider than the raw text in many a system font, and would lose its end on one line.
    FiletypeLabel = label(this, QStringLiteral("FiletypeLabel"), QString(), {20, 357, 248, 36}, systemFont());
    FiletypeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FiletypeLabel->setWordWrap(true);
    // It stays under the raw text, whose bottom follows the window's.
    anchor(FiletypeLabel, Left | Bottom);

    // The dictionary makers' buttons: created, never shown.
    ReadSQLBtn = button(this, QStringLiteral("ReadSQLBtn"), App::kReadSqlite(), {654, 94, 92, 20},
                        systemFont());
    SaveSQLBtn = button(this, QStringLiteral("SaveSQLBtn"), App::kSaveSqlite(), {654, 72, 92, 20},
                        systemFont());
    OpenButton = button(this, QStringLiteral("OpenButton"), App::kOpenDict(), {103, 92, 82, 22},
                        systemFont());
    OpenButton->setToolTip(App::kOpenDict());
    SaveDictBtn1 = button(this, QStringLiteral("SaveDictBtn1"), App::kSaveText(), {188, 93, 80, 20},
                          systemFont());
    SaveDictBtn1->setToolTip(App::kSaveTheCurrentImport());
    for (QPushButton* hidden : {ReadSQLBtn, SaveSQLBtn, OpenButton, SaveDictBtn1})
        hidden->hide();

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtn_Action(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtn_Action(); });
    connect(ReadSQLBtn, &QPushButton::clicked, this, [this] { ReadSQLEncrypted(); });
    connect(SaveSQLBtn, &QPushButton::clicked, this, [this] { SaveSQLEncrypted(); });
    connect(OpenButton, &QPushButton::clicked, this, [this] { OpenButton_Action(); });
    connect(SaveDictBtn1, &QPushButton::clicked, this, [this] { SaveDict(); });
}

// Forgotten before its controls go, not only once the object itself is gone.
ImportPreviewWnd::~ImportPreviewWnd() { SingleWindow<ImportPreviewWnd>::forget(this); }

ImportPreviewWnd* ImportPreviewWnd::existing() { return SingleWindow<ImportPreviewWnd>::existing(); }

void ImportPreviewWnd::showPreview(QWidget* mainWindow, Globals& state, Workspace& files, Window& window,
                                   DocumentRoutines& documents, int separator) {
    // A preview already open is brought to the front and keeps its own rows and separator; the
    // arguments of this call are not used.
    if (ImportPreviewWnd* open = existing()) {
        open->raise();
        open->activateWindow();
        return;
    }
    ImportPreviewWnd* w = SingleWindow<ImportPreviewWnd>::obtain(
        [&] { return new ImportPreviewWnd(mainWindow, state, files, window, documents, separator); });
    // The reading is done before show(), so the window appears with its list, count and format
    // label filled in.
    w->Event_Open();
    if (mainWindow)
        w->move(mainWindow->geometry().center() - w->rect().center());
    w->show();
}

// Records the frame the control has at this moment, so it must be called after setGeometry and
// while the window has its design size.
void ImportPreviewWnd::anchor(QWidget* w, int edges) { anchored_.push_back({w, w->geometry(), edges}); }

void ImportPreviewWnd::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The change is taken from the design size and applied to the recorded frames, not to the
    // current ones, so repeated resizing adds up no errors. At 866 by 456, dx is 100 and dy is 50:
    // OKBtn moves from (665, 365) to (765, 415), and PreviewList grows from 443 by 228 to 543 by
    // 278.
    const int dx = width() - kWidth;
    const int dy = height() - kHeight;
    for (const Anchored& a : anchored_) {
        QRect r = a.frame;
        if (a.edges & Right) {
            // Held at both sides, a control stretches; held at the right alone, it moves. Without
            // Right its horizontal place stays. Top and Bottom work the same way below.
            if (a.edges & Left)
                r.setWidth(r.width() + dx);
            else
                r.translate(dx, 0);
        }
        if (a.edges & Bottom) {
            if (a.edges & Top)
                r.setHeight(r.height() + dy);
            else
                r.translate(0, dy);
        }
        a.widget->setGeometry(r);
    }
    PreviewList->setColumnWidth(0, PreviewList->width() * 30 / 100);
}

// ---- Opening and reading ------------------------------------------------------------

void ImportPreviewWnd::Event_Open() {
    // The request is taken out of Globals, so a later preview cannot inherit it. It is kept here
    // until OK, and a cancelled preview leaves the puzzle alone.
    replaces_ = std::exchange(state_.importreplaces, Globals::ImportReplaces::Nothing);
    rows_.clear();
    showRows();
    // This order matters: for an RTF list ProcessTextfile puts the converted lines in tempwc,
    // which ProcessRawTA then splits into rows.
    ProcessTextfile();
    ProcessRawTA();
}

void ImportPreviewWnd::ProcessTextfile() {
    Globals& g = state_;
    g.importfile = 1;
    // Format 1 is RTF, whose text still has to be turned into lines; for other formats tempwc is
    // shown as it was staged.
    if (g.textformat == 1) {
        TextAreaHidden->setPlainText(RtfText::toPlainText(g.RTFtext));
        // Reading the text back from the widget gives uniform line breaks, whichever kind the
        // converted text had.
        const QString plain = TextAreaHidden->toPlainText();
        if (plain.isEmpty()) {
            g.importfile = 0;
            return;
        }
        g.tempwc = rtfPreviewLines(plain);
        // The converted lines replace the staged ones, so the count is set anew. giveCountBack
        // restores the earlier one if the import is dropped.
        countPreviewLines(g, g.tempwc.size());
    }
    RawTA->setPlainText(previewRawText(g.tempwc));
}

void ImportPreviewWnd::ProcessRawTA() {
    Globals& g = state_;
    g.importfile = 1;
    // The rows come from the staged lines in tempwc, not from the text in RawTA, so typing there
    // does not change what is imported.
    const PreviewReading reading = readPreviewLines(g, g.tempwc, separator_);
    if (reading.refused)
        g.importfile = 0;
    // Kept for OKBtn_Action, which shows this reason when the user presses OK on a refused list.
    // An accepted reading clears it.
    aborted_ = reading.refused ? importAbortedText(reading) : QString();
    // A refused reading leaves the format label as it was.
    takeReading(reading, reading.refused ? FiletypeLabel->text()
                                         : previewFormatLabel(g.textformat, separator_, g.importWindows1252));
}

void ImportPreviewWnd::ProcessRawEncrypt() {
    Globals& g = state_;
    g.importfile = 1;
    aborted_.clear();
    // takeReading appends to rows_, so the rows of the previous reading have to go first.
    rows_.clear();
    takeReading(readPreviewLines(g, g.tempwc, kColonSeparator), previewFormatLabel(0, kColonSeparator));
}

void ImportPreviewWnd::takeReading(const PreviewReading& reading, const QString& formatLabel) {
    rows_.insert(rows_.end(), reading.rows.begin(), reading.rows.end());
    FiletypeLabel->setText(formatLabel);
    // The reader hands over only the rows OK can take; the count is the whole file's.
    // A list a word refused is not imported at all: counting its rows as imported told the
    // teacher the opposite of what OK then does.
    WcountST->setText(reading.refused
                          ? App::kErrorAlert1()
                          : previewCountText(static_cast<qsizetype>(rows_.size()) + state_.importRowsLeftOut));
    if (reading.warn)
        alerts().showPlainMessage(App::kImportWordsTooLong());
    // The rows show each word once, as OK takes them: the others are named.
    if (!reading.repeated.isEmpty())
        MessageOk(App::kWordsLeftOut(), reading.repeated.explanation());
    // The rows themselves are sorted, not just their display, so OKBtn_Action hands them over in
    // the order the list shows.
    sortPreviewRows(state_, rows_);
    showRows();
}

void ImportPreviewWnd::showRows() {
    // clear() deletes the old items; the new ones belong to the list once they are added. Adding
    // them in one call spares the list an update for each row.
    PreviewList->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows_.size()));
    for (const PreviewRow& row : rows_)
        items << new QTreeWidgetItem(QStringList{row.word, row.clue});
    PreviewList->addTopLevelItems(items);
}

// ---- Ending ---------------------------------------------------------------------------

void ImportPreviewWnd::endWithoutImport() {
    // close() reaches giveCountBack again through closeEvent, where ended_ makes the second call
    // do nothing.
    giveCountBack();
    close();
}

void ImportPreviewWnd::giveCountBack() {
    // After OK the flag is already set, so the imported count is left standing. Otherwise the
    // first call restores the count the window had before and marks the preview as ended.
    if (!ended_) {
        Globals& g = state_;
        g.importfile = 0;
        countPreviewLines(g, window_.oldwcnt());
        ended_ = true;
    }
}

void ImportPreviewWnd::CancelBtn_Action() { endWithoutImport(); }

// Escape ends the preview as Cancel does.
void ImportPreviewWnd::reject() { endWithoutImport(); }

void ImportPreviewWnd::closeEvent(QCloseEvent* event) {
    // The close box ends the preview as Cancel does; after OK the import stands.
    giveCountBack();
    // Accepted here and not passed to QDialog::closeEvent, which would call reject() and through
    // it close() once more.
    event->accept();
}

void ImportPreviewWnd::OKBtn_Action() {
    Globals& g = state_;
    // Anything but 1 means there is no reading to import. The reason is shown and the preview ends
    // as if cancelled, whichever button answers the message.
    if (g.importfile != 1) {
        MessageOkCancel(App::kErrorAlert(), aborted_.isEmpty() ? App::kErrorAlert1() : aborted_);
        endWithoutImport();
        return;
    }
    // Only now, with the file read and its rows taken, does the import replace the puzzle.
    switch (std::exchange(replaces_, Globals::ImportReplaces::Nothing)) {
    case Globals::ImportReplaces::Puzzle:
        documents_.newfw();
        break;
    case Globals::ImportReplaces::PuzzleAsUntitled:
        newUntitledDocument(files_, window_, documents_);
        break;
    case Globals::ImportReplaces::Nothing:
        break;
    }
    window_.setPuzzleToExport(true);
    window_.setWordsToExport(true);
    // Follows the switch above, so the rows go into the new puzzle and not into the one being
    // replaced.
    takeImportedRows(g, rows_);
    window_.repaintGridNow();
    // Recorded once the rows are in, so the whole import counts as a single edit.
    window_.recordEdit("kStepImport", EditStep::Layout);
    // Must be set before close(): closeEvent calls giveCountBack, which would otherwise reset
    // importfile and put the old word count over the imported one.
    ended_ = true;
    close();
}

// ---- The dictionary makers ------------------------------------------------------------

void ImportPreviewWnd::OpenButton_Action() {
    // Loads a dictionary text file, looks up the definition of each of its words and previews the
    // pairs as a colon-separated list.
    Globals& g = state_;
    FileDialogRequest request;
    request.title = App::kDictionaryPrompt1();
    request.prompt = App::kDictionaryPrompt();
    request.start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    request.filter = dictui::textFiles();
    const QString path = fileDialogs().chooseOpenFile(request);
    if (path.isEmpty())
        return;
    setWindowTitle(QFileInfo(path).fileName());
    // The store is built from the lines staged in tempwc, so the file's entries go there first.
    QFile file(path);
    // A file that cannot be opened stages an empty list, and the steps below run on that.
    g.tempwc = openToRead(file) ? dictionaryFileLines(decodeTextFile(file.readAll())) : QStringList();
    // takeReading adds this number to the row count, so a value left from an earlier import would
    // inflate it.
    g.importRowsLeftOut = 0;
    g.importWindows1252 = false;
    g.myDictionary = std::make_shared<ADictionary>(g, path);
    g.dictclues.clear();
    // Cleared only after the dictionary has been built from these lines. The list is then refilled
    // with word and definition pairs: cat with the definition pet becomes "cat : pet".
    g.tempwc.clear();
    for (const QString& word : g.dictwordlist) {
        // One definition is appended per word, which keeps dictclues parallel to dictwordlist.
        g.dictclues << g.myDictionary->GetDefinition(word);
        g.tempwc << word + QStringLiteral(" : ") + g.dictclues.last();
    }
    RawTA->setPlainText(previewRawText(g.tempwc));
    // Matches the " : " written into the lines above, and stays in force for later readings in
    // this window.
    separator_ = kColonSeparator;
    ProcessRawEncrypt();
}

void ImportPreviewWnd::SaveDict() {
    FileDialogRequest request;
    request.title = App::kSaveAsDictionaryFile();
    request.prompt = App::kDictionarySavePrompt();
    request.start = documentsFolder();
    request.filter = dictui::textFiles();
    const QString path = fileDialogs().chooseSaveFile(request);
    if (path.isEmpty())
        return;
    // What is saved are the staged lines in tempwc, not the sorted rows of the preview.
    if (!writeDictionaryText(path, dictionaryTextLines(state_.tempwc)))
        MessageOkCancel(App::kFileSavingError(),
                        App::kCrosswordSavingError());
}

void ImportPreviewWnd::SaveSQLEncrypted() {
    // Builds a database in memory from the staged lines, keeps it in Globals, then exports it to a
    // file the user picks.
    Globals& g = state_;
    if (g.tempwc.isEmpty()) {
        alerts().showPlainMessage(App::kThereAreNoLines());
        return;
    }
    QString error;
    std::shared_ptr<sqlite3> built;
    {
        // The inner block ends the wait pointer before a message or the file dialog comes up.
        WaitCursor pointer;
        built = buildDictionaryInMemory(dictionaryRowsFromLines(g.tempwc), &error);
    }
    if (!built) {
        alerts().showPlainMessage(error);
        return;
    }
    // Stored before the file is chosen, so the new database stays in Globals even if the dialog is
    // cancelled.
    g.mDBSQLite = built;
    FileDialogRequest request;
    request.suggestedName = QStringLiteral("backup3.sqlite");
    const QString path = fileDialogs().chooseSaveFile(request);
    if (path.isEmpty())
        return;
    bool written = false;
    {
        WaitCursor pointer;
        // The key text comes from the same function ReadSQLEncrypted uses to open a database; the
        // two calls must stay in agreement.
        written = exportDictionaryDatabase(built.get(), path, dictionaryKeyText(), &error);
    }
    alerts().showPlainMessage(written ? App::kBackupFinished() : App::kError() + error);
}

void ImportPreviewWnd::ReadSQLEncrypted() {
    // Reads the English dictionary database back into staged lines and previews them.
    Globals& g = state_;
    const QString path = dictionaryDatabasePath(QStringLiteral("Dictionary_English_Crypto.sqlite"));
    if (!QFileInfo(path).isFile()) {
        alerts().showPlainMessage(kCannotCreate());
        return;
    }
    // Read into a local list first, so a failed read leaves tempwc untouched.
    QStringList lines;
    DictionaryProblem problem = DictionaryProblem::None;
    if (readDictionaryDatabase(g, path, dictionaryKeyText(), lines, &problem) != DictionaryReadResult::Read) {
        alerts().showPlainMessage(connectionErrorText(App::kLanguageEnglish(), problem));
        return;
    }
    g.tempwc = lines;
    g.importRowsLeftOut = 0;
    g.importWindows1252 = false;
    // Every line ends with a break, the last one too, while an empty list gives empty text and not
    // a lone blank line.
    RawTA->setPlainText(lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n');
    ProcessRawTA();
}

} // namespace qv
