// A seeded random session through the real main window and the windows it opens, of every kind
// of edit a teacher makes, words waiting for their click and windows left with Cancel among
// them. After every action the puzzle either stands at a new step or is exactly the step before
// (nothing changed unrecorded), and the word list is the placed and the unused words. Then Undo
// all the way back and Redo all the way forward meet every step's state again, and the files
// written at either end are the start's and the end's. QV_UNDO_SOAK_ACTIONS and
// QV_UNDO_SOAK_SEED run a longer or another session.

#include "mainwindow/ui/UndoRedoFixture.h"

#include "dialogs/ui/CreateWnd.h"
#include "dialogs/ui/CurrentWnd.h"
#include "dialogs/ui/MenuWnd.h"
#include "documents/PuzzleFile.h"
#include "model/ManualPlacement.h"
#include "printoptions/ui/PrintStarter.h"
#include "wordlists/ui/ClueEntryWnd.h"

#include <QClipboard>
#include <QPlainTextEdit>

#include <random>

namespace qv::test {
namespace {

// The names of the puzzle's fields in which two states differ.
std::string differences(const DocumentState& a, const DocumentState& b) {
    std::string out;
#define QV_FIELD_DIFFERS(name)                                                                                         \
    if (!(a.name == b.name))                                                                                           \
        out += #name " ";
    QV_DOCUMENT_FIELDS(QV_FIELD_DIFFERS)
#undef QV_FIELD_DIFFERS
    return out;
}

class UndoSoak : public UndoRedo {
protected:
    UndoSoak() {
        for (const char* entry : {"showMenuWnd", "showPrintWnd", "showCreateWnd"})
            fakes.standsFor.remove(entry);
        setPrintStarter([](QWidget*, const PrintJob&) {}); // a print goes nowhere
        mainWindowWordLists()->placed()->askDelete = [] { return QStringLiteral("Continue"); };
    }
    ~UndoSoak() override {
        if (MenuWnd::exists())
            MenuWnd::instance()->close();
        setPrintStarter({});
    }

    int chance(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
    QString anyOf(const QStringList& l) { return l.value(chance(static_cast<int>(l.size()))); }

    // The word list is the placed and the unused words, but for a word waiting for its click.
    void expectListsAgreeUnlessWaiting(const std::string& where) {
        if (globals().waitingword.armed && !waitingWordLaidOut(globals()))
            return;
        expectListsAgree(where);
    }

    // Answers the next window shown with `act`, once it is up.
    void whenShown(const std::function<void(QWidget*)>& act) {
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal)
                act(modal);
        });
    }

    // One action chosen at random; its name.
    std::string act(const QStringList& vocabulary) {
        Globals& g = globals();
        switch (chance(22)) {
        case 0:
        case 1:
        case 2: {
            const QString word = anyOf(vocabulary);
            alerts.answer(chance(2) == 0 ? AlertButton::Action : AlertButton::Cancel); // a word again
            typeWord(word);
            alerts.script.clear();
            return "type " + word.toStdString();
        }
        case 3:
            choose("EditRemoveWord");
            return "remove last word";
        case 4:
            choose("EditRelocateWord");
            return "relocate";
        case 5: {
            const char* orders[] = {"RegeneratePuzzleRandomOrder", "AlphabeticalOrderAZ", "AlphabeticalOrderZA",
                                    "WordLengthOrderBS", "WordLengthOrderSB"};
            if (chance(4) == 0) {
                w->Toolbar12_Action("regeneratetool");
                return "regenerate tool";
            }
            choose(orders[chance(5)]);
            return "regenerate";
        }
        case 6: {
            if (g.totalwords == 0)
                return "no clue window";
            ClueEntryWnd* clues = ClueEntryWnd::open(w, globals(), files, *w);
            for (int k = chance(4); k > 0; --k)
                clues->NextBtn_Action();
            clues->ClueEF()->setPlainText(QStringLiteral("Clue %1").arg(chance(1000)));
            if (chance(3) == 0)
                clues->CancelBtn_Action();
            else
                clues->ContinueBtn_Action();
            settle();
            return "clue window";
        }
        case 7: {
            choose("EditSize");
            SetSizeWnd* s = sizeWnd();
            if (!s)
                return "no size window";
            s->ColumnsField()->setText(QString::number(12 + chance(14)));
            s->RowsField()->setText(QString::number(10 + chance(11)));
            if (chance(4) == 0)
                s->CancelBtn_Action();
            else
                QTest::keyClick(s->RowsField(), Qt::Key_Return);
            settle();
            return "grid size";
        }
        case 8:
        case 9: {
            choose("EditManualMode");
            ManualWnd* m = manualWnd();
            if (!m)
                return "no manual window";
            m->ManualEF()->setText(anyOf(vocabulary));
            m->DirectionPopup()->setCurrentIndex(chance(2));
            if (chance(5) == 0) {
                QTest::keyClick(m, Qt::Key_Escape);
                settle();
                return "manual mode cancelled";
            }
            m->OKBtn()->click();
            settle();
            // Placed now, tried and missed, or left waiting while the next actions run.
            for (int tries = chance(4); tries > 0 && g.waitingword.armed; --tries)
                clickCell(1 + chance(g.xzone), 1 + chance(g.yzone));
            return "manual mode";
        }
        case 10: {
            if (g.ucnt == 0)
                return "nothing to drag";
            dragToGrid(anyOf(unusedRows()));
            ManualWnd* m = manualWnd();
            if (!m)
                return "drag with no window";
            switch (chance(4)) {
            case 0:
                m->CancelBtn()->click();
                break;
            case 1:
                m->close();
                break;
            default:
                m->OKBtn()->click();
                settle();
                for (int tries = chance(4); tries > 0 && g.waitingword.armed; --tries)
                    clickCell(1 + chance(g.xzone), 1 + chance(g.yzone));
                break;
            }
            settle();
            return "drag";
        }
        case 11: {
            if (g.applyshape == 1 && chance(2) == 0) {
                choose("OptionsRemoveShape");
                return "remove shape";
            }
            choose("OptionsAddShape");
            if (!editor())
                return "no shape editor";
            if (chance(2) == 0)
                editor()->ClearBtn()->click();
            colourCells(shownGrid(), 6 + chance(10), chance(10));
            if (chance(3) == 0)
                editor()->CancelBtn()->click();
            else
                editor()->ApplyButton()->click();
            if (editor())
                editor()->close(); // too few cells
            settle();
            return "shape";
        }
        case 12:
            if (g.newbmp == 1 && chance(2) == 0) {
                choose("OptionsRemoveGraphic");
                return "remove picture";
            }
            dropFiles(w->PuzzleGrid(), {pictureFile()});
            return "picture";
        case 13:
            if (g.totalwords < 3)
                return "nothing to delete";
            w->PlacedList()->setCurrentRow(chance(g.totalwords));
            mainWindowWordLists()->placed()->PlacedList_KeyDown_Backspace();
            return "delete placed word";
        case 14:
            if (g.ucnt == 0)
                return "nothing unused";
            w->UnusedList()->setCurrentRow(chance(static_cast<int>(unusedRows().size())));
            mainWindowWordLists()->unused()->removeSelected();
            return "remove unused word";
        case 15:
            choose("OptionsClearUnusedlist");
            return "clear unused";
        case 16: {
            // A look at another kind through the chooser, printed or left.
            const PuzzleKind kinds[] = {PuzzleKind::FindAWord,  PuzzleKind::WordMatch,       PuzzleKind::ClueJumble,
                                        PuzzleKind::WordDefinitions, PuzzleKind::CluelessCrossword,
                                        PuzzleKind::NoPeekyCrossword, PuzzleKind::StandardCrossword};
            const PuzzleKind kind = kinds[chance(7)];
            if (g.totalwords == 0)
                return "no kind to look at";
            w->PuzzleKind(kind);
            if (!MenuWnd::exists())
                return "no chooser";
            MenuWnd::instance()->CreateBtn->click();
            CurrentWnd* c = CurrentWnd::existing();
            if (!c)
                return "no word source";
            const int how = chance(3);
            whenShown([how](QWidget* options) {
                if (how == 0) {
                    options->close();
                    return;
                }
                if (how == 1) {
                    for (const char* ok : {"PushButton1", "OKBtn"})
                        if (auto* button = options->findChild<QPushButton*>(QLatin1String(ok))) {
                            button->click();
                            break;
                        }
                }
                // Refused (a secret word that does not fit, say) or never meant to print.
                if (options->isVisible())
                    QTest::keyClick(options, Qt::Key_Escape);
            });
            c->CurrentButton->click();
            if (MenuWnd::exists())
                MenuWnd::instance()->close();
            settle();
            return "look at kind " + std::to_string(kindCode(kind));
        }
        case 17: {
            // File > Print with a title typed, printed or left.
            const bool ok = chance(2) == 0;
            const QString title = QStringLiteral("Week %1").arg(chance(50));
            whenShown([ok, title](QWidget* options) {
                if (auto* field = options->findChild<QLineEdit*>(QStringLiteral("EditField1")))
                    field->setText(title);
                if (ok) {
                    if (auto* button = options->findChild<QPushButton*>(QStringLiteral("OKBtn")))
                        button->click();
                } else {
                    QTest::keyClick(options, Qt::Key_Escape);
                }
            });
            choose("FilePrint");
            settle();
            return ok ? "print" : "print cancelled";
        }
        case 18: {
            QStringList words;
            for (int k = 0; k < 4; ++k)
                words << anyOf(vocabulary);
            QGuiApplication::clipboard()->setText(words.join('\n'));
            answerPrompt("DontSave");
            choose("FileImportWordListFromClipboard");
            SaveChanges::closePrompt();
            settle();
            return "clipboard import";
        }
        case 19: {
            choose("OptionsEditWordlist");
            CreateWnd* e = CreateWnd::existing();
            if (!e)
                return "no word-list editor";
            e->myEditField()->setText(anyOf(vocabulary));
            e->addBtn()->click();
            if (chance(3) == 0)
                e->CancelBtn()->click();
            else
                e->ApplyBtn()->click();
            settle();
            return "word-list editor";
        }
        case 20:
            if (chance(6) != 0)
                return "no best layout";
            choose("PuzzlesBestLayout");
            waitForBestLayout();
            return "best layout";
        default:
            if (g.totalwords == 0)
                return "nothing to save";
            save();
            closeSaveNotice();
            return "save";
        }
    }

    std::mt19937 random;
};

TEST_F(UndoSoak, EveryStepComesBackThroughUndoAndRedo) {
    const int actions = qEnvironmentVariableIsSet("QV_UNDO_SOAK_ACTIONS")
                            ? qEnvironmentVariableIntValue("QV_UNDO_SOAK_ACTIONS")
                            : 150;
    random.seed(qEnvironmentVariableIsSet("QV_UNDO_SOAK_SEED") ? qEnvironmentVariableIntValue("QV_UNDO_SOAK_SEED")
                                                                : 70);
    const QStringList vocabulary = {"HORSE", "SHORE", "EARTH", "OTHER", "STONE", "QUIZ",  "TIGER", "OTTER",
                                    "LEMON", "MELON", "OLIVE", "RAVEN", "NORTH", "SOUTH", "TREES", "GRAPE",
                                    "DESIGN", "JUJU",  "FUZZ",  "SIGN",  "ANGLE", "TEA",   "SEA",   "ORE"};
    const QByteArray start = startSession(vocabulary);
    const EditHistory& history = w->edits().history();

    // The state each step left, by step; null for a step another one followed in the same action.
    std::vector<std::unique_ptr<DocumentState>> steps;
    steps.push_back(captureSettled(globals()));
    for (int i = 0; i < actions && !HasFatalFailure(); ++i) {
        const std::size_t before = history.steps();
        const std::string what = act(vocabulary) + " (action " + std::to_string(i) + ")";
        SCOPED_TRACE(what);
        ASSERT_GE(history.steps(), before) << "the history lost steps";
        while (steps.size() < history.steps())
            steps.push_back(nullptr);
        const bool typedWordWaits = globals().waitingword.armed && !globals().waitingword.dragged &&
                                    !waitingWordLaidOut(globals());
        if (history.steps() > before && typedWordWaits) {
            // A word typed for manual placement since the step joins the puzzle with a later one.
            steps.push_back(std::make_unique<DocumentState>(*history.current()));
        } else if (history.steps() > before) {
            steps.push_back(captureSettled(globals()));
            EXPECT_EQ(differences(*steps.back(), *history.current()), "") << "a change after the step";
        } else if (!typedWordWaits) {
            // A word typed for manual placement joins the puzzle with the step that ends its
            // wait; anything else is a step of its own or no change.
            EXPECT_EQ(differences(*captureSettled(globals()), *steps.back()), "") << "a change left unrecorded";
        }
        expectListsAgreeUnlessWaiting(what);
    }
    // A word still waiting goes back before the first Undo, as a step of its own.
    choose("EditUndo");
    choose("EditRedo");
    while (steps.size() <= history.steps())
        steps.push_back(captureSettled(globals()));
    const QByteArray end = writePuzzleFile(globals());
    ASSERT_GT(history.steps(), std::size_t(40));

    for (std::size_t k = history.steps(); k-- > 0;) {
        choose("EditUndo");
        SCOPED_TRACE("undone to step " + std::to_string(k));
        if (steps[k]) {
            EXPECT_EQ(differences(*captureSettled(globals()), *steps[k]), "");
        }
        expectListsAgree("undone");
    }
    w->Event_EnableMenuItems();
    EXPECT_FALSE(item("EditUndo")->isEnabled());
    EXPECT_EQ(writePuzzleFile(globals()), start);
    for (std::size_t k = 1; k < steps.size(); ++k) {
        choose("EditRedo");
        SCOPED_TRACE("redone to step " + std::to_string(k));
        if (steps[k]) {
            EXPECT_EQ(differences(*captureSettled(globals()), *steps[k]), "");
        }
        expectListsAgree("redone");
    }
    EXPECT_EQ(writePuzzleFile(globals()), end);
}

} // namespace
} // namespace qv::test
