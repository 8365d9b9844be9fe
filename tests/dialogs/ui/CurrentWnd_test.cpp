// The word source window between the chooser's Continue and the kind's print options window.

#include "dialogs/ui/ChooserFixture.h"

#include "text/App.h"
#include "controls/ui/SelectAllField.h"
#include "controls/ui/BevelButton.h"
#include "dialogs/ui/SetSizeWnd.h"
#include "dialogs/WordSource.h"
#include "dictionary/ui/DictWnd.h"
#include "dictionary/ui/SearchWindowScript.h"
#include "printoptions/ui/PrintCluelessWnd.h"
#include "printoptions/ui/PrintCommWnd.h"
#include "printoptions/ui/PrintWnd.h"
#include "printoptions/ui/PrintNoPeekyWnd.h"
#include "printoptions/ui/PrintFWnd.h"
#include "kinds/PuzzleReport.h"
#include "model/DocumentState.h"
#include "report/PdfPrinting.h"
#include "wordlists/WordEntry.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace qv;
using namespace qv::test;

namespace {

class CurrentWndTest : public ChooserTest {
protected:
    // The word source window for `kind`, as the chooser's Continue opens it.
    CurrentWnd* openFor(int kind) {
        Globals& g = globals();
        g.Pworksheet = kindFromCode(kind);
        g.worksheet = kindFromCode(kind);
        CurrentWnd::showFor(w, globals(), files, *w, *w);
        return CurrentWnd::existing();
    }
    QString write(const QString& name, const QByteArray& data) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    // A kind and what its options window's OK needs done first.
    struct KindAndOk {
        PuzzleKind kind;
        std::function<void()> ok;
    };
    // A new puzzle of six placed words, its edit history starting there.
    void freshWordsWithHistory() {
        w->newfw();
        placeWords(6);
        w->startEditHistory();
    }
    // Picks `kind` in the chooser, Continue, Use Current, `ok` in the options window, and
    // closes the chooser.
    void useCurrentFor(PuzzleKind kind, const std::function<void()>& ok) {
        w->PuzzleKind(kind);
        ASSERT_TRUE(MenuWnd::exists());
        MenuWnd::instance()->CreateBtn->click();
        CurrentWnd* c = CurrentWnd::existing();
        ASSERT_TRUE(c);
        whileShown([&] { c->CurrentButton->click(); }, ok);
        MenuWnd::instance()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(globals().worksheet, PuzzleKind::StandardCrossword);
    }
    bool canUndo() {
        w->Event_EnableMenuItems();
        return w->menuItem(QStringLiteral("EditUndo"))->isEnabled();
    }
    bool canRedo() {
        w->Event_EnableMenuItems();
        return w->menuItem(QStringLiteral("EditRedo"))->isEnabled();
    }
    QTemporaryDir dir;
};

TEST_F(CurrentWndTest, OpeningEnablesTheSourcesThatApply) {
    const struct {
        int kind;
        int placed;
        bool useCurrent, open;
    } rows[] = {
        {4, 0, false, false}, {13, 0, false, true}, {4, 3, true, false},  {1, 3, true, true},
        {5, 3, true, true},   {9, 3, true, false},  {11, 3, true, false}, {12, 3, true, false},
    };
    for (const auto& r : rows) {
        if (globals().totalwords < r.placed)
            placeWords(r.placed);
        CurrentWnd* c = openFor(r.kind);
        ASSERT_TRUE(c) << r.kind;
        EXPECT_EQ(c->windowTitle(), "Puzzle Request");
        EXPECT_EQ(c->size(), QSize(485, 151));
        EXPECT_EQ(c->CurrentButton->isEnabled(), r.useCurrent) << r.kind;
        EXPECT_EQ(c->OpenButton->isEnabled(), r.open) << r.kind;
        EXPECT_TRUE(c->DictionaryButton->isEnabled());
        EXPECT_TRUE(c->CancelButton->isEnabled());
        EXPECT_EQ(c->PromptText->text(), wordSourcePrompt(kindFromCode(r.kind))) << r.kind;
        const QString keep = qEnvironmentVariable("QV_KEEP_CURRENTWND_PNG");
        if (!keep.isEmpty())
            c->grab().save(keep + QStringLiteral("-%1-%2.png").arg(r.kind).arg(r.placed));
        c->close();
    }
}

// The chooser stays open beside the word source window: Continue with another kind there
// shows the open window for that kind, its prompt and its sources, not those of the kind
// it first opened for.
TEST_F(CurrentWndTest, ContinueWithAnotherKindShowsTheOpenWindowForThatKind) {
    const struct {
        int first, placedFirst, then, placedThen;
    } rows[] = {{8, 3, 11, 3}, {11, 3, 5, 3}, {5, 0, 4, 3}, {4, 3, 13, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.first) + " then " + std::to_string(r.then));
        w->newfw();
        placeWords(r.placedFirst);
        w->PuzzleKind(kindFromCode(r.first));
        ASSERT_TRUE(MenuWnd::exists());
        MenuWnd::instance()->CreateBtn->click();
        CurrentWnd* c = CurrentWnd::existing();
        ASSERT_TRUE(c);
        // The main window stays usable: its words change while the window is open.
        w->newfw();
        placeWords(r.placedThen);
        QTest::mouseClick(MenuWnd::instance()->kindButton(kindFromCode(r.then)), Qt::LeftButton, {}, QPoint(20, 20));
        ASSERT_EQ(globals().Pworksheet, kindFromCode(r.then));
        MenuWnd::instance()->CreateBtn->click();
        ASSERT_EQ(CurrentWnd::existing(), c); // still the one window
        EXPECT_EQ(c->PromptText->text(), wordSourcePrompt(kindFromCode(r.then)));
        EXPECT_EQ(c->CurrentButton->isEnabled(), r.placedThen > 0);
        EXPECT_EQ(c->OpenButton->isEnabled(), wordListFileAllowed(kindFromCode(r.then)));
        c->close();
        MenuWnd::instance()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Dictionary closes the window and opens the dictionary search on the main window, with the
// words to come from the search rather than a file or the current crossword.
TEST_F(CurrentWndTest, DictionaryOpensTheSearchWindowOnTheMainWindow) {
    Globals& g = globals();
    g.loadpuzzle = 1;
    g.currentclueless = 1;
    CurrentWnd* c = openFor(5);
    ASSERT_TRUE(c);
    bool shown = false;
    QWidget* parent = nullptr;
    whileShown([&] { c->DictionaryButton->click(); },
               [&] {
                   DictWnd* d = DictWnd::existing();
                   shown = d && d->isVisible();
                   if (d) {
                       parent = d->parentWidget();
                       d->CancelButton->click();
                   }
               });
    EXPECT_TRUE(shown);
    EXPECT_EQ(parent, static_cast<QWidget*>(w));
    EXPECT_FALSE(CurrentWnd::existing());
    EXPECT_EQ(g.loadpuzzle, 0);
    EXPECT_EQ(g.currentclueless, 0);
}

// The words the search takes for a find-a-word go to its second data set; once the search
// window has closed, the find-a-word's options window opens on the main window. A crossword
// made of them opens nothing further.
TEST_F(CurrentWndTest, WordsTakenFromTheSearchLeadToTheKindsOptionsWindow) {
    const QStringList found{QStringLiteral("COMET"), QStringLiteral("MOON"), QStringLiteral("ORBIT")};
    for (const bool findAWord : {true, false}) {
        SCOPED_TRACE(findAWord ? "find-a-word" : "crossword");
        Globals& g = globals();
        g.MaxWords = static_cast<int>(found.size());
        CurrentWnd* c = openFor(findAWord ? 5 : 1);
        ASSERT_TRUE(c);
        bool used = false;
        useWordsInTheSearchWindow(found, false, used); // words alone: no dictionary meanings needed
        bool optionsShown = false;
        bool searchGone = false;
        QWidget* parent = nullptr;
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            if (!PrintFWnd::exists() || !PrintFWnd::instance(globals())->isVisible())
                return;
            poll->stop();
            optionsShown = true;
            searchGone = !DictWnd::existing();
            parent = PrintFWnd::instance(globals())->parentWidget();
            static_cast<QDialog*>(PrintFWnd::instance(globals()))->reject();
        });
        poll->start(0);
        c->DictionaryButton->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete poll;
        EXPECT_TRUE(used);
        EXPECT_EQ(optionsShown, findAWord);
        if (findAWord) {
            EXPECT_TRUE(searchGone);
            EXPECT_EQ(parent, static_cast<QWidget*>(w));
            EXPECT_EQ(g.fwcnt, 3);
        } else {
            EXPECT_EQ(g.wcnt, 3);
        }
    }
}

TEST_F(CurrentWndTest, CancelReturnsToTheStandardCrosswordTheCloseBoxDoesNot) {
    Globals& g = globals();
    CurrentWnd* c = openFor(4);
    ASSERT_TRUE(c);
    c->close();
    EXPECT_EQ(g.worksheet, PuzzleKind::NoPeekyCrossword);
    EXPECT_FALSE(CurrentWnd::existing());
    c = openFor(4);
    QTest::keyClick(c, Qt::Key_Escape);
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_FALSE(CurrentWnd::existing());
}

// Use Current opens the print options window of the kind it was chosen for.
TEST_F(CurrentWndTest, UseCurrentOpensTheKindsOptionsWindow) {
    Globals& g = globals();
    placeWords(4);
    const struct {
        int kind;
        std::function<bool()> shown;
        QString title;
        std::function<void()> ok;
    } rows[] = {
        {4, [] { return PrintNoPeekyWnd::exists() && PrintNoPeekyWnd::instance(globals())->isVisible(); },
         "No Peeky Crossword Puzzle", [] { PrintNoPeekyWnd::instance(globals())->OKBtn->click(); }},
        {1, [] { return PrintWnd::exists() && PrintWnd::instance(globals())->isVisible(); }, "Crossword Puzzle",
         [] { PrintWnd::instance(globals())->OKBtn->click(); }},
        {2, [] { return PrintCommWnd::exists() && PrintCommWnd::instance(globals())->isVisible(); },
         "Communicative Crossword Puzzle", [] { PrintCommWnd::instance(globals())->OKBtn->click(); }},
        {3, [] { return PrintCluelessWnd::exists() && PrintCluelessWnd::instance(globals())->isVisible(); },
         "Clueless Crossword", [] { PrintCluelessWnd::instance(globals())->OKBtn->click(); }},
    };
    for (const auto& r : rows) {
        g.loadpuzzle = 1;
        g.Puzzletitle = "From a file";
        CurrentWnd* c = openFor(r.kind);
        ASSERT_TRUE(c);
        bool shown = false;
        QString title;
        whileShown([&] { c->CurrentButton->click(); },
                   [&] {
                       shown = r.shown();
                       EXPECT_FALSE(CurrentWnd::existing()) << r.kind; // closed first
                       title = g.Puzzletitle;
                       r.ok();
                   });
        EXPECT_TRUE(shown) << r.kind;
        EXPECT_EQ(title, r.title) << r.kind;
        EXPECT_EQ(g.loadpuzzle, 0);
    }
    EXPECT_EQ(printedKinds, std::vector<int>({4, 1, 2, 3}));
    EXPECT_EQ(g.pick, g.totalwords);
}

// Use Current through the chooser, as the user goes: the puzzle it leaves is one step of the
// history, which Undo takes back on its own, after the word typed since.
TEST_F(CurrentWndTest, UseCurrentIsOneStepOfTheHistory) {
    const KindAndOk rows[] = {
        {PuzzleKind::StandardCrossword, [] { PrintWnd::instance(globals())->OKBtn->click(); }},
        {PuzzleKind::FindAWord, [] { PrintFWnd::instance(globals())->OKBtn->click(); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(kindCode(r.kind));
        Globals& g = globals();
        freshWordsWithHistory();
        const auto start = DocumentState::capture(g);
        useCurrentFor(r.kind, r.ok);
        const auto used = DocumentState::capture(g);
        ASSERT_FALSE(*used == *start) << "Use Current changed nothing";
        EXPECT_TRUE(g.gsavecrossword) << "the puzzle differs from its file";
        EXPECT_TRUE(canUndo());

        QString typed = QStringLiteral("GALAXY");
        WordEntry::enterWord(globals(), *w, typed);
        ASSERT_TRUE(w->runMenuCommand(QStringLiteral("EditUndo")));
        EXPECT_TRUE(*DocumentState::capture(g) == *used) << "one Undo takes back the word typed, no more";
        while (canUndo())
            w->runMenuCommand(QStringLiteral("EditUndo"));
        EXPECT_TRUE(*DocumentState::capture(g) == *start);
        EXPECT_FALSE(g.gsavecrossword);
        g.gsavecrossword = false;
    }
}

// A teacher looks through the Puzzles menu: each kind picked, Use Current, and its options
// window left with Cancel (Escape) or its close box, nothing printed. The puzzle is as it was
// before: no step to undo, no unsaved mark, and Undo still takes back the word typed before;
// a letter case changed in a window and kept there is the one step such a visit makes.
TEST_F(CurrentWndTest, BrowsingKindsWithoutPrintingRecordsNothing) {
    Globals& g = globals();
    freshWordsWithHistory();
    const auto start = DocumentState::capture(g);
    QString typed = QStringLiteral("GALAXY");
    WordEntry::enterWord(globals(), *w, typed);
    w->markDocumentSaved();
    const auto saved = DocumentState::capture(g);
    const PuzzleKind kinds[] = {PuzzleKind::FindAWord,   PuzzleKind::ClueFindAWord, PuzzleKind::CircleFindAWord,
                                PuzzleKind::WordJumble,  PuzzleKind::ClueJumble,    PuzzleKind::CartoonJumble,
                                PuzzleKind::WordMatch,   PuzzleKind::CodeWords,     PuzzleKind::WordDefinitions,
                                PuzzleKind::CluelessCrossword, PuzzleKind::NoPeekyCrossword,
                                PuzzleKind::CommunicativeCrossword};
    for (const bool closeBox : {false, true})
        for (const PuzzleKind kind : kinds) {
            SCOPED_TRACE(std::to_string(kindCode(kind)) + (closeBox ? " close box" : " Escape"));
            w->PuzzleKind(kind);
            ASSERT_TRUE(MenuWnd::exists());
            MenuWnd::instance()->CreateBtn->click();
            CurrentWnd* c = CurrentWnd::existing();
            ASSERT_TRUE(c);
            bool shown = false;
            whileShown([&] { c->CurrentButton->click(); },
                       [&] {
                           QWidget* options = QApplication::activeModalWidget();
                           shown = options && options != c;
                           if (!shown)
                               return;
                           if (closeBox)
                               options->close();
                           else
                               QTest::keyClick(options, Qt::Key_Escape);
                       });
            if (MenuWnd::exists())
                MenuWnd::instance()->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(shown);
            EXPECT_TRUE(printedKinds.empty());
            EXPECT_TRUE(*DocumentState::capture(g) == *saved);
            EXPECT_FALSE(g.gsavecrossword);
            EXPECT_FALSE(w->isWindowModified());
            EXPECT_EQ(w->edits().undoText(), "Undo Add Word");
        }
    ASSERT_TRUE(w->runMenuCommand(QStringLiteral("EditUndo")));
    EXPECT_TRUE(*DocumentState::capture(g) == *start);
    EXPECT_FALSE(canUndo());

    // A letter case changed in a window stays on Cancel, as the window's switches do: it is
    // the visit's one step.
    w->runMenuCommand(QStringLiteral("EditRedo"));
    const int lettercase = g.flettercase;
    useCurrentFor(PuzzleKind::FindAWord, [] {
        QComboBox* popup = PrintFWnd::instance(globals())->LetterCasePopup;
        popup->setCurrentIndex(1 - popup->currentIndex());
        PrintFWnd::instance(globals())->CancelBtn->click();
    });
    EXPECT_NE(g.flettercase, lettercase);
    EXPECT_EQ(w->edits().undoText(), "Undo Letter Case");
    w->runMenuCommand(QStringLiteral("EditUndo"));
    EXPECT_TRUE(*DocumentState::capture(g) == *saved);
    EXPECT_FALSE(g.gsavecrossword);
}

// A mixed session through the real windows: a find-a-word made from the words with a title of
// its own typed in its options window, the crossword regenerated A-Z, a word typed. Each Undo
// gives back exactly the state before its step, down to the title the options window's OK
// changed, and Redo exactly the states after them.
TEST_F(CurrentWndTest, AMixedSessionStepsBackAndForthExactly) {
    Globals& g = globals();
    freshWordsWithHistory();
    std::vector<std::unique_ptr<DocumentState>> after;
    after.push_back(DocumentState::capture(g));
    useCurrentFor(PuzzleKind::FindAWord, [] {
        PrintFWnd::instance(globals())->TitleField->setText("Space words");
        PrintFWnd::instance(globals())->OKBtn->click();
    });
    ASSERT_EQ(g.Puzzletitle, "Space words");
    after.push_back(DocumentState::capture(g));
    ASSERT_TRUE(w->runMenuCommand(QStringLiteral("AlphabeticalOrderAZ")));
    after.push_back(DocumentState::capture(g));
    QString typed = QStringLiteral("GALAXY");
    WordEntry::enterWord(globals(), *w, typed);
    after.push_back(DocumentState::capture(g));

    // Type, A-Z, then the title: three steps back.
    for (int k = 2; k >= 1; --k) {
        ASSERT_TRUE(canUndo());
        w->runMenuCommand(QStringLiteral("EditUndo"));
        EXPECT_TRUE(*DocumentState::capture(g) == *after[static_cast<std::size_t>(k)]) << "undo to " << k;
    }
    ASSERT_TRUE(canUndo());
    w->runMenuCommand(QStringLiteral("EditUndo"));
    EXPECT_NE(g.Puzzletitle, "Space words") << "the options window's title is its own step";
    EXPECT_EQ(g.totalwords, after[0]->totalwords);
    for (int k = 1; k <= 2; ++k) {
        ASSERT_TRUE(canRedo());
        w->runMenuCommand(QStringLiteral("EditRedo"));
        EXPECT_TRUE(*DocumentState::capture(g) == *after[static_cast<std::size_t>(k)]) << "redo to " << k;
    }
    EXPECT_TRUE(canRedo());
    EXPECT_TRUE(g.gsavecrossword);
    g.gsavecrossword = false;
}

// Undo and Redo never bring back the kind last printed once the chooser has closed: the main
// window would take the crossword for that kind (the Size tool refusing it, among others).
TEST_F(CurrentWndTest, UndoAndRedoKeepTheStandardCrossword) {
    const KindAndOk rows[] = {
        {PuzzleKind::FindAWord,
         [] {
             PrintFWnd::instance(globals())->TitleField->setText("Space words");
             PrintFWnd::instance(globals())->OKBtn->click();
         }},
        {PuzzleKind::CommunicativeCrossword, [] { PrintCommWnd::instance(globals())->OKBtn->click(); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(kindCode(r.kind));
        Globals& g = globals();
        freshWordsWithHistory();
        useCurrentFor(r.kind, r.ok);
        QString typed = QStringLiteral("GALAXY");
        WordEntry::enterWord(globals(), *w, typed);
        int steps = 0;
        while (canUndo()) {
            w->runMenuCommand(QStringLiteral("EditUndo"));
            EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword) << "undo " << ++steps;
        }
        while (canRedo()) {
            w->runMenuCommand(QStringLiteral("EditRedo"));
            EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword) << "redo " << steps--;
        }
        alerts.shown.clear();
        w->Toolbar12_Action(QStringLiteral("sizetool"));
        EXPECT_TRUE(alerts.shown.empty());
        EXPECT_TRUE(SetSizeWnd::exists());
        if (SetSizeWnd::exists())
            SetSizeWnd::instance()->reject();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g.gsavecrossword = false;
    }
}

// Open... for the standard crossword: the file becomes a new crossword, and only then does the
// reminder about the clues follow; a cancelled dialog changes nothing and opens nothing.
TEST_F(CurrentWndTest, OpeningAListForTheStandardCrossword) {
    Globals& g = globals();
    placeWords(3);
    const QString list = write("planets.txt", "mercury\nvenus\nearth\nmars\n");
    for (const QString& chosen : {QString(), list}) {
        alerts.shown.clear();
        dialogs.choose(chosen);
        CurrentWnd* c = openFor(1);
        ASSERT_TRUE(c);
        c->OpenButton->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(CurrentWnd::existing());
        EXPECT_FALSE(PrintWnd::exists());
        if (chosen.isEmpty()) {
            EXPECT_TRUE(alerts.shown.empty());
            EXPECT_EQ(g.words(1), "PLANET");
        } else {
            ASSERT_EQ(alerts.shown.size(), 1u);
            EXPECT_EQ(alerts.shown[0].message, App::kErrorAlert());
            EXPECT_EQ(alerts.shown[0].explanation, App::kErrorAlert19());
            EXPECT_EQ(g.words(1), "MERCURY");
            EXPECT_EQ(g.totalwords, 4);
        }
    }
}

// Open... for a find-a-word puzzle reads the list into the second data set and then opens the
// kind's options window; a cancelled dialog changes nothing and opens nothing.
TEST_F(CurrentWndTest, OpeningAListForAFindAWord) {
    Globals& g = globals();
    const QString list = write("fruit.txt", "banana\napple\ncherry\n");
    g.Puzzletitle = "Mine";
    for (const QString& chosen : {QString(), list}) {
        dialogs.choose(chosen);
        CurrentWnd* c = openFor(5);
        ASSERT_TRUE(c);
        bool optionsShown = false;
        if (chosen.isEmpty()) {
            c->OpenButton->click();
        } else {
            whileShown([&] { c->OpenButton->click(); },
                       [&] {
                           optionsShown = PrintFWnd::exists() && PrintFWnd::instance(globals())->isVisible();
                           if (optionsShown)
                               PrintFWnd::instance(globals())->CancelBtn->click();
                       });
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(CurrentWnd::existing());
        EXPECT_EQ(optionsShown, !chosen.isEmpty());
        EXPECT_TRUE(alerts.shown.empty());
        EXPECT_EQ(g.fwcnt, chosen.isEmpty() ? 0 : 3);
    }
    EXPECT_EQ(dialogs.opened.back().title, "Open Wordlist File");
}

// Open... for the communicative crossword: the partners' sheets are made from the list just
// opened, as the dictionary's words make them, not from the crossword that was there before;
// with no crossword before, the sheets are not left empty.
TEST_F(CurrentWndTest, OpeningAListForTheCommunicativeCrosswordPrintsThatList) {
    Globals& g = globals();
    const QString list = write("planets.txt", "mercury\nvenus\nearth\nmars\n");
    for (const int before : {3, 0}) {
        w->newfw();
        if (before > 0)
            placeWords(before);
        dialogs.choose(list);
        CurrentWnd* c = openFor(2);
        ASSERT_TRUE(c);
        QStringList printedWords;
        int printedKind = 0;
        QString printedTitle;
        setPrintStarter([&](QWidget*, const PrintJob&) {
            printedKind = kindCode(g.worksheet);
            printedTitle = g.Puzzletitle;
            for (int k = 1; k <= g.totalwords; ++k)
                printedWords << g.list(k);
        });
        bool optionsShown = false;
        whileShown([&] { c->OpenButton->click(); },
                   [&] {
                       optionsShown = PrintCommWnd::exists() && PrintCommWnd::instance(globals())->isVisible();
                       if (optionsShown)
                           PrintCommWnd::instance(globals())->OKBtn->click();
                   });
        setPrintStarter({});
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(optionsShown) << before;
        EXPECT_EQ(printedKind, 2) << before;
        EXPECT_EQ(printedTitle, "Communicative Crossword Puzzle") << before;
        // The words the layout could place, every one of them from the list.
        EXPECT_GE(printedWords.size(), 3) << before;
        for (const QString& word : printedWords)
            EXPECT_TRUE(QStringList({"MERCURY", "VENUS", "EARTH", "MARS"}).contains(word)) << before << " " << word.toStdString();
    }
}

// Open... for a kind is one step of the edit history with everything it changed, the title
// and instructions the kind's options window sets as it opens included, whether that window
// is left by OK or by Cancel: Redo after Undo gives the puzzle back exactly as the list left
// it, and undoing a word typed later takes back only that word. For the communicative
// crossword the list becomes the crossword itself; for the find-a-word it goes to the word
// puzzle's own list.
TEST_F(CurrentWndTest, OpeningAListForAKindIsOneStepOfTheHistoryWithItsTexts) {
    const struct Case {
        int kind;
        const char* list;
        QString title;
        std::function<void()> cancel, ok;
    } cases[] = {
        {2, "mercury\nvenus\nearth\nmars\n", QStringLiteral("Communicative Crossword Puzzle"),
         [] { PrintCommWnd::instance(globals())->CancelBtn->click(); }, [] { PrintCommWnd::instance(globals())->OKBtn->click(); }},
        {5, "banana\napple\ncherry\n", QStringLiteral("Find-A-Word Puzzle"),
         [] { PrintFWnd::instance(globals())->CancelBtn->click(); }, [] { PrintFWnd::instance(globals())->OKBtn->click(); }},
    };
    for (const Case& k : cases) {
        const QString list = write(QStringLiteral("list%1.txt").arg(k.kind), k.list);
        for (const auto* close : {&k.cancel, &k.ok}) {
            SCOPED_TRACE(QStringLiteral("kind %1, %2").arg(k.kind).arg(close == &k.ok ? "OK" : "Cancel").toStdString());
            Globals& g = globals();
            freshWordsWithHistory();
            dialogs.choose(list);
            CurrentWnd* c = openFor(k.kind);
            ASSERT_TRUE(c);
            whileShown([&] { c->OpenButton->click(); }, *close);
            alerts.shown.clear();
            const auto opened = DocumentState::capture(g);
            ASSERT_EQ(g.Puzzletitle, k.title);
            ASSERT_TRUE(canUndo());

            ASSERT_TRUE(w->runMenuCommand(QStringLiteral("EditUndo")));
            ASSERT_TRUE(w->runMenuCommand(QStringLiteral("EditRedo")));
            EXPECT_EQ(g.Puzzletitle, k.title) << "Redo gives back what Undo took";
            EXPECT_TRUE(*DocumentState::capture(g) == *opened) << "Redo gives back what Undo took";

            QString typed = QStringLiteral("GALAXY");
            WordEntry::enterWord(globals(), *w, typed);
            ASSERT_TRUE(w->runMenuCommand(QStringLiteral("EditUndo")));
            EXPECT_EQ(g.Puzzletitle, k.title) << "one Undo takes back the word typed, no more";
            EXPECT_TRUE(*DocumentState::capture(g) == *opened) << "one Undo takes back the word typed, no more";
            g.gsavecrossword = false;
        }
    }
}

// The whole way from the Puzzles menu to a printed no-peeky sheet, through the real windows;
// the chooser closed behind the options window does not change what prints.
TEST_F(CurrentWndTest, NoPeekyCrosswordPrintsFromThePuzzlesMenu) {
    Globals& g = globals();
    placeWords(8);
    g.printpuzzle = true;
    g.printclues = true;
    g.printsolution = true;
    QTemporaryDir out;
    const QString file = out.filePath("nopeeky.pdf");
    bool printed = false;
    int printedKind = 0;
    setPrintStarter([&](QWidget*, const PrintJob&) {
        printedKind = kindCode(g.worksheet);
        printed = printPuzzleToPdf(globals(), file);
    });

    choose("ExtraPuzzlesNoPeekyCrossword");
    ASSERT_TRUE(MenuWnd::exists());
    MenuWnd::instance()->CreateBtn->click();
    CurrentWnd* c = CurrentWnd::existing();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->PromptText->text(), App::kWorksheetMsg2());
    whileShown([&] { c->CurrentButton->click(); },
               [&] {
                   ASSERT_TRUE(PrintNoPeekyWnd::exists());
                   PrintNoPeekyWnd* p = PrintNoPeekyWnd::instance(globals());
                   EXPECT_EQ(p->TitleField->text(), "No Peeky Crossword Puzzle");
                   // The user closes the chooser behind it: back to the standard crossword.
                   MenuWnd::instance()->close();
                   EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
                   p->OKBtn->click();
               });
    ASSERT_TRUE(printed);
    EXPECT_EQ(printedKind, 4);
    EXPECT_FALSE(MenuWnd::exists());
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    EXPECT_EQ(QString::fromLatin1(bytes).count(page), 2); // the puzzle and its answers
    const QString keep = qEnvironmentVariable("QV_KEEP_NOPEEKY_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(file, keep);
    }
}

} // namespace
