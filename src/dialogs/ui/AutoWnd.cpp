/*
 * Lays out a small sheet that offers three sources for a standard crossword or a dictionary
 * search, and passes the user's choice on. A button's handler closes the sheet first and starts
 * the list reader, import preview or dictionary window afterwards, so those windows don't open
 * over it. Reading a word/clue list is the longest path: the unsaved puzzle is dealt with, then
 * the file is read, then a preview is opened. The sheet is held through SingleWindow, which has to
 * be told when it goes away.
 */
#include "dialogs/ui/AutoWnd.h"

#include "host/Pictures.h"
#include "dialogs/ui/ModalSheet.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "dictionary/ui/DictWnd.h"
#include "dictionary/ui/ImportPreviewWnd.h"
#include "host/SaveStep.h"
#include "host/Window.h"
#include "model/Globals.h"
#include "model/KindChoice.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/WindowText.h"
#include "text/App.h"
#include "wordlists/WordLists.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace qv {

AutoWnd::AutoWnd(QWidget* mainWindow, Globals& state, Workspace& files, Window& host, DocumentRoutines& documents)
    : QDialog(mainWindow), state_(state), files_(files), host_(host), documents_(documents) {
    makeModalSheet(*this, App::kAutoCreateCrossword(), QSize(515, 281));
    CreateControls();
}

// Covers a sheet destroyed without a close event, for example together with its parent window;
// after a normal close the instance has already been forgotten in closeEvent.
AutoWnd::~AutoWnd() { SingleWindow<AutoWnd>::forget(this); }

void AutoWnd::showSheet(QWidget* mainWindow, Globals& state, Workspace& files, Window& host,
                        DocumentRoutines& documents) {
    // The arguments matter only when a sheet is created. If one is already open it is brought
    // forward with the references it was built with.
    AutoWnd* w =
        SingleWindow<AutoWnd>::obtain([&] { return new AutoWnd(mainWindow, state, files, host, documents); });
    bringForward(*w);
}

AutoWnd* AutoWnd::existing() { return SingleWindow<AutoWnd>::existing(); }

void AutoWnd::CreateControls() {
    QFont arial(QStringLiteral("Arial"));
    setPixelSize(arial, 12);
    QFont system = font();
    setPixelSize(system, 12);

    auto button = [&](const QString& caption, const char* name, int x, int y, int width, const QFont& f) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, width, 22);
        b->setFont(f);
        b->setAutoDefault(false);
        return b;
    };
    auto label = [&](const QString& text, const char* name, int x, int y, int width, int height) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, y, width, height);
        l->setFont(arial);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };

    // The source buttons share one column, 166 wide from x = 329, and Cancel is centred under it:
    // 329 + 83 and 362 + 50 both give 412. Move them together.
    wordlistBtn_ = button(App::kWordlistOnly(), "WordlistBtn", 329, 110, 166, arial);
    dictBtn_ = button(App::kDictionary(), "DictBtn", 329, 195, 166, arial);
    cancelBtn_ = button(App::kCancel(), "PushButton4", 362, 237, 100, system);
    fromListText_ = label(App::kAutoInstruct2(), "StaticText1", 29, 101, 288, 40);
    fromDictionaryText_ = label(App::kAutoInstruct4(), "StaticText3", 29, 195, 288, 22);
    introText_ = label(App::kAutoInstruct1(), "StaticText4", 134, 33, 361, 55);
    // The bold font is a copy because `arial` is still used for the controls made after this, and
    // the label helper reads it by reference.
    QFont bold = arial;
    bold.setBold(true);
    introText_->setFont(bold);
    wordlistClueBtn_ = button(App::kWordlistClues(), "WordlistClueBtn", 329, 152, 166, arial);
    fromListWithCluesText_ = label(App::kAutoInstruct3(), "Label1", 29, 143, 288, 40);

    imageWell1_ = new QLabel(this);
    imageWell1_->setObjectName(QStringLiteral("ImageWell1"));
    imageWell1_->setGeometry(29, 20, 75, 75);
    imageWell1_->setAlignment(Qt::AlignCenter);
    imageWell1_->setPixmap(QPixmap::fromImage(namedPicture(QStringLiteral("auto60"))));

    // Return reads a word list, the first way offered.
    wordlistBtn_->setDefault(true);

    // Tab reaches the word/clue button last, after Cancel, although it stands second on the
    // screen.
    setTabOrder(wordlistBtn_, dictBtn_);
    setTabOrder(dictBtn_, cancelBtn_);
    setTabOrder(cancelBtn_, wordlistClueBtn_);

    connect(wordlistBtn_, &QPushButton::clicked, this, &AutoWnd::WordlistBtn_Action);
    connect(wordlistClueBtn_, &QPushButton::clicked, this, &AutoWnd::WordlistClueBtn_Action);
    connect(dictBtn_, &QPushButton::clicked, this, &AutoWnd::DictBtn_Action);
    connect(cancelBtn_, &QPushButton::clicked, this, &AutoWnd::CancelBtn_Action);
}

// Unlike the word/clue handler, this one runs no save step of its own; `documents` goes to the
// reader, since the crossword becomes a new document there.
void AutoWnd::WordlistBtn_Action() {
    Globals& g = state_;
    Window& host = host_;
    DocumentRoutines& documents = documents_;
    close();
    makeKind(g, PuzzleKind::StandardCrossword);
    wordlists::Loadlist(g, files_, host, documents);
}

// Goes on only while each stage succeeds: a save step that doesn't go on, or a reader that returns
// no separator, ends the import quietly. The test is for the presence of a separator, so a value
// of 0 would still open the preview. The save result also decides what is replaced: NothingToSave
// gives Puzzle, any other result that goes on gives PuzzleAsUntitled.
void AutoWnd::WordlistClueBtn_Action() {
    QWidget* main = parentWidget();
    Globals& g = state_;
    Window& host = host_;
    DocumentRoutines& documents = documents_;
    close();
    makeKind(g, PuzzleKind::StandardCrossword);
    // A "Save" whose save was cancelled or failed counts as Cancel: the unsaved puzzle stays
    // and nothing is imported.
    const SaveStep step = runSaveStep(g, host, documents, SaveGuard::ChangesOnly, SaveMoment::BeforeImporting);
    if (!goesOn(step))
        return;
    // The puzzle is replaced once the file is read and its preview's OK pressed.
    if (const std::optional<int> separator = wordlists::LoadWordClue(g, files_, host))
        wordlists::openImportPreview(g, step == SaveStep::NothingToSave ? Globals::ImportReplaces::Puzzle
                                                                        : Globals::ImportReplaces::PuzzleAsUntitled,
                                        [&] { ImportPreviewWnd::showPreview(main, g, files_, host, documents, *separator); });
}

void AutoWnd::DictBtn_Action() {
    QWidget* main = parentWidget();
    Globals& g = state_;
    Window& host = host_;
    DocumentRoutines& documents = documents_;
    // The dictionary window's result is the argument of openKindOptions, so the search has to
    // return before any options window can follow.
    close();
    // The words taken may go to a kind whose print options window follows.
    openKindOptions(DictWnd::showModal(main, g, files_, host, documents), main, g);
}

void AutoWnd::CancelBtn_Action() { close(); }

// QDialog's own reject() would hide the sheet without a close event; going through the button
// reaches closeEvent and its clean-up.
void AutoWnd::reject() {
    // Escape presses Cancel.
    cancelBtn_->click();
}

// The base class handler is deliberately not called: QDialog's would call reject(), which presses
// Cancel and closes again.
void AutoWnd::closeEvent(QCloseEvent* e) {
    SingleWindow<AutoWnd>::forget(this);
    e->accept();
}

} // namespace qv
