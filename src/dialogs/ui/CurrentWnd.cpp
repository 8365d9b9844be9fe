#include "dialogs/ui/CurrentWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "host/Pictures.h"
#include "dialogs/WordSource.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "dictionary/ui/DictWnd.h"
#include "host/Window.h"
#include "model/DocumentState.h"
#include "model/Globals.h"
#include "model/KindChoice.h"
#include "model/SaveMarks.h"
#include "kinds/PuzzleKinds.h"
#include "platform/ui/SingleWindow.h"
#include "kinds/Instruct.h"
#include "wordlists/ui/WordListsAttach.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {

QFont arial(int pixels, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

CurrentWnd::CurrentWnd(QWidget* parent, Globals& state, Workspace& files, Window& host, DocumentRoutines& documents)
    : QDialog(parent), state_(state), files_(files), host_(host), documents_(documents) {
    setWindowTitle(App::kCurrentTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(485, 151);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    CreateControls();
    Event_Open();
}

void CurrentWnd::showFor(QWidget* parent, Globals& state, Workspace& files, Window& host,
                         DocumentRoutines& documents) {
    if (CurrentWnd* open = SingleWindow<CurrentWnd>::existing()) {
        // The chooser beside it may have picked another kind, and the main window changed the
        // words, since it opened: it offers what applies now.
        open->Event_Open();
        open->raise();
        open->activateWindow();
        return;
    }
    CurrentWnd* w =
        SingleWindow<CurrentWnd>::obtain([parent, &state, &files, &host, &documents] {
            return new CurrentWnd(parent, state, files, host, documents);
        });
    w->show();
    w->raise();
    w->activateWindow();
}

CurrentWnd* CurrentWnd::existing() { return SingleWindow<CurrentWnd>::existing(); }

void CurrentWnd::CreateControls() {
    PromptText = new QLabel(this);
    PromptText->setObjectName(QStringLiteral("StaticText1"));
    PromptText->setGeometry(107, 21, 358, 64);
    PromptText->setWordWrap(true);
    PromptText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PromptText->setFont(arial(12, true));
    PromptText->setTextInteractionFlags(Qt::NoTextInteraction);

    auto button = [this](const QString& caption, const char* name, int left, int width) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(left, 107, width, 22);
        b->setFont(arial(12));
        b->setAutoDefault(false);
        return b;
    };
    DictionaryButton = button(App::kDictionary(), "DictionaryButton", 122, 100);
    OpenButton = button(App::kFileOpen(), "OpenButton", 244, 100);
    OpenButton->setToolTip(App::kOpenBtn());
    CurrentButton = button(App::kUseCurrent(), "CurrentButton", 365, 100);
    CurrentButton->setToolTip(App::kUseCurrentHelp());
    CurrentButton->setDefault(true);

    HatPicture = new QLabel(this);
    HatPicture->setObjectName(QStringLiteral("Canvas1"));
    HatPicture->setGeometry(20, 20, 75, 75);
    HatPicture->setPixmap(QPixmap::fromImage(namedPicture(QStringLiteral("hat60"))));
    HatPicture->setScaledContents(true);
    HatPicture->setFocusPolicy(Qt::NoFocus);

    CancelButton = button(App::kCancel(), "CancelButton", 20, 80);

    setTabOrder(DictionaryButton, OpenButton);
    setTabOrder(OpenButton, CurrentButton);
    setTabOrder(CurrentButton, CancelButton);

    connect(CurrentButton, &QPushButton::clicked, this, &CurrentWnd::CurrentButton_Action);
    connect(OpenButton, &QPushButton::clicked, this, &CurrentWnd::OpenButton_Action);
    connect(DictionaryButton, &QPushButton::clicked, this, &CurrentWnd::DictionaryButton_Action);
    connect(CancelButton, &QPushButton::clicked, this, &CurrentWnd::CancelButton_Action);
}

void CurrentWnd::Event_Open() {
    const Globals& g = state_;
    CurrentButton->setEnabled(g.totalwords != 0);
    OpenButton->setEnabled(wordListFileAllowed(g.Pworksheet));
    PromptText->setText(wordSourcePrompt(g.worksheet));
    // Enabled once the dictionary search window exists.
    DictionaryButton->setEnabled(true);
}

void CurrentWnd::CurrentButton_Action() {
    QWidget* mainWindow = parentWidget();
    Globals& g = state_;
    Window& host = host_;
    close();
    const PuzzleKindDescriptor* kind = findPuzzleKind(g.Pworksheet);
    const bool laidOutAnew = kind && kind->useCurrent == UseCurrentStep::NewCrossword;
    const std::unique_ptr<DocumentState> before = DocumentState::capture(g);
    switch (useCurrentWords(g, [&g] { Instruct(g); })) {
    case UseCurrentOutcome::OpenOptions:
        // A crossword laid out anew is one step of its own, before whatever the options window
        // changes. Another kind's words and default texts are the puzzle's only once its window
        // prints: left without a print, the window gives the puzzle back as it was.
        if (laidOutAnew) {
            host.recordEdit("kStepRegenerate", EditStep::Layout);
            openKindOptions(g.worksheet, mainWindow, g);
        } else {
            openKindOptions(g.worksheet, mainWindow, g, before.get());
        }
        break;
    case UseCurrentOutcome::NoCurrentPuzzle:
        MessageOkCancel(App::kCurrentEntryError(), App::kCurrentEntryError1(), QString());
        break;
    case UseCurrentOutcome::Nothing:
        break;
    }
}

void CurrentWnd::OpenButton_Action() {
    QWidget* mainWindow = parentWidget();
    // The window this one stands beside, as the word list readers see it.
    Globals& g = state_;
    Window& host = host_;
    DocumentRoutines& documents = documents_;
    close();
    // The kind the file is opened for: loading a crossword list starts a new standard one.
    const PuzzleKind kind = g.worksheet;
    const OpenListOutcome out = openWordListFor(g, files_, host, documents, [&g] { Instruct(g); });
    if (!out.notice.isEmpty())
        MessageOk(App::kErrorAlert(), out.notice, QString());
    if (out.openOptions)
        openKindOptions(kind, mainWindow, g);
}

void CurrentWnd::DictionaryButton_Action() {
    QWidget* mainWindow = parentWidget();
    Globals& g = state_;
    Window& host = host_;
    DocumentRoutines& documents = documents_;
    close();
    noteForSaving(g, SaveEvent::WordsFromList);
    g.currentclueless = 0;
    // The words taken may go to a kind whose print options window follows.
    openKindOptions(DictWnd::showModal(mainWindow, g, files_, host, documents), mainWindow, g);
}

void CurrentWnd::CancelButton_Action() {
    PuzzleDocument& doc = state_;
    close();
    makeKind(doc, PuzzleKind::StandardCrossword);
}

void CurrentWnd::reject() {
    // Escape presses Cancel.
    CancelButton->click();
}

void CurrentWnd::closeEvent(QCloseEvent* e) {
    // The close box changes nothing; QDialog's own close step would run reject(), which here
    // is the Cancel button.
    SingleWindow<CurrentWnd>::forget(this);
    e->accept();
}

} // namespace qv
