// What each print options window shows when it opens after another kind was made, and that
// what it shows is what prints: the instructions, the communicative grid style after a
// no-peeky print, the circle's colour box in every order of ticks; and the questions and
// notices asked before printing (missing clues, words the find-a-word left out).

#include "printoptions/ui/PrintCFWnd.h"
#include "printoptions/ui/PrintCommWnd.h"
#include "printoptions/ui/FindAWordOptionsWnd.h"
#include "printoptions/ui/PrintFWnd.h"
#include "printoptions/ui/PrintCircleWnd.h"
#include "printoptions/ui/PrintJumbleWnd.h"
#include "printoptions/ui/PrintScramWnd.h"

#include "controls/ui/SelectAllField.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintOptionsFixture.h"
#include "kinds/Instruct.h"
#include "text/App.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

using Entry = QString (*)(const QString&);

// Words with clues in both the find-a-word list and the word games' list.
const std::vector<std::pair<QString, QString>> kWords = {
    {"CAT", "A pet"}, {"ACE", "Top card"}, {"TOT", "Small child"}, {"XC", "Ninety"}, {"AX", "Chopper"}, {"BX", "Box"}};

class KindChangeStateTest : public PrintOptionsFixture {
protected:
    KindChangeStateTest() {
        setWords(kWords);
        g.direction = 0;
        g.printclues = true;
        g.printborder = false;
        g.printsolution = false;
    }
    ~KindChangeStateTest() override { closeAll(); }

    void closeAll() {
        QWidget* windows[] = {PrintFWnd::exists() ? PrintFWnd::instance(globals()) : nullptr,
                              PrintCircleWnd::exists() ? PrintCircleWnd::instance(globals()) : nullptr,
                              PrintCFWnd::exists() ? PrintCFWnd::instance(globals()) : nullptr,
                              PrintJumbleWnd::exists() ? PrintJumbleWnd::instance(globals()) : nullptr,
                              PrintScramWnd::exists() ? PrintScramWnd::instance(globals()) : nullptr,
                              PrintCommWnd::exists() ? PrintCommWnd::instance(globals()) : nullptr};
        for (QWidget* w : windows)
            if (w)
                w->close();
        flushDeletes();
    }

    void setWords(const std::vector<std::pair<QString, QString>>& words) {
        g.flist.setAll(QString());
        g.fclues.setAll(QString());
        g.fwords.setAll(QString());
        int k = 0;
        for (const auto& [w, c] : words) {
            ++k;
            g.flist(k) = w;
            g.fclues(k) = c;
            g.fwords(k) = w;
        }
        g.ftotalwords = k;
        g.fwcnt = k;
    }

    // The state a print of `kind` leaves: its word-list style, its defaults and then text
    // the user typed for it.
    void afterPrinting(int kind) {
        static const std::map<int, int> styleLeft = {{1, 3}, {2, 1}, {3, 1}, {4, 2},  {5, 2},  {6, 4},  {7, 3},
                                                     {8, 5}, {9, 5}, {10, 5}, {11, 1}, {12, 5}, {13, 1}};
        g.worksheet = kindFromCode(kind);
        g.wordlisttype = styleLeft.at(kind);
        Instruct(globals());
        g.instructions = typed(kind);
    }
    static QString typed(int kind) { return QStringLiteral("Typed for kind %1").arg(kind); }

    // The kind's window, opened as the word source opens it: the kind's defaults first.
    QWidget* openFor(int kind) {
        g.worksheet = kindFromCode(kind);
        Instruct(globals());
        switch (kind) {
        case 5: {
            auto* w = PrintFWnd::instanceOn(mainWindow.get(), globals());
            w->Event_Open();
            return w;
        }
        case 7: {
            auto* w = PrintCircleWnd::instanceOn(mainWindow.get(), globals());
            w->Event_Open();
            return w;
        }
        case 6: {
            auto* w = PrintCFWnd::instanceOn(mainWindow.get(), globals());
            w->Event_Open();
            return w;
        }
        case 8:
        case 9:
        case 12: {
            auto* w = PrintJumbleWnd::instanceOn(mainWindow.get(), globals());
            w->Event_Open();
            return w;
        }
        default: {
            auto* w = PrintScramWnd::instanceOn(mainWindow.get(), globals());
            w->Event_Open();
            return w;
        }
        }
    }
};

// The instructions the window shows: the field's text less the find-a-word's direction hint.
QString shownInstructions(QWidget* w) {
    auto* area = w->findChild<LimitedTextArea*>(QStringLiteral("EditField2"));
    QString text = area ? area->toPlainText() : QString();
    const qsizetype hint = text.indexOf(QStringLiteral("(Hint:"));
    return hint >= 0 ? text.left(hint) : text;
}

// The default the window's kind gives for the list style its buttons show.
QString expectedDefault(int kind, QWidget* w) {
    auto checked = [w](const char* name) {
        auto* b = w->findChild<QRadioButton*>(QLatin1String(name));
        return b && b->isChecked();
    };
    Entry e = nullptr;
    switch (kind) {
    case 5:
    case 7:
        e = checked("RadioButton5") ? &App::kInstruct10 : checked("RadioButton6") ? &App::kInstruct11 : &App::kInstruct9;
        break;
    case 6:
        e = checked("RadioButton5") ? &App::kInstruct10 : checked("RadioButton6") ? &App::kInstruct11 : &App::kInstruct12;
        break;
    case 8:
    case 9:
        e = &App::kInstruct13;
        break;
    case 11:
        e = &App::kInstruct14;
        break;
    case 12:
        e = &App::kInstruct15;
        break;
    case 13:
        e = &App::kInstruct16;
        break;
    default:
        break;
    }
    return e ? e(QStringLiteral("Default")) : QString();
}

TEST_F(KindChangeStateTest, EveryWindowOpensWithItsOwnInstructionsAfterAnyOtherKind) {
    for (int kind : {5, 6, 7, 8, 9, 11, 12, 13}) {
        for (int before = 1; before <= 13; ++before) {
            if (before == kind)
                continue;
            SCOPED_TRACE(QStringLiteral("kind %1 after kind %2").arg(kind).arg(before).toStdString());
            afterPrinting(before);
            QWidget* w = openFor(kind);
            const QString shown = shownInstructions(w);
            const QString expected = expectedDefault(kind, w);
            EXPECT_EQ(shown, expected);
            EXPECT_NE(shown, typed(before));
            // OK takes what the window shows; that is what the sheet's title block prints.
            printedFor.clear();
            alerts.shown.clear();
            w->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
            flushDeletes();
            EXPECT_EQ(printedFor.size(), 1u);
            EXPECT_TRUE(alerts.shown.empty()) << alerts.shown.front().explanation.toStdString();
            EXPECT_TRUE(g.instructions.startsWith(expected.trimmed())) << g.instructions.toStdString();
            closeAll();
        }
    }
}

// The grid style a no-peeky print (1) or the crossword's options (2) leave has no row here:
// the window shows "Drop Shadow" and the sheet prints it; Cancel gives the style back.
TEST_F(KindChangeStateTest, CommunicativeGridStyleShownIsTheStylePrinted) {
    threeWords();
    const struct {
        int before;
        int row;
        int whileOpen;
        int afterCancel;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {2, 0, 0, 2}, {3, 1, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        for (bool ok : {false, true}) {
            g.blackouts = c.before;
            g.worksheet = PuzzleKind::CommunicativeCrossword;
            Instruct(globals());
            PrintCommWnd* w = PrintCommWnd::instanceOn(mainWindow.get(), globals());
            w->Event_Open();
            EXPECT_EQ(w->GridStylePopup->currentIndex(), c.row);
            EXPECT_EQ(PrintCommWnd::styleOfRow(w->GridStylePopup->currentIndex()), g.blackouts);
            EXPECT_EQ(g.blackouts, c.whileOpen);
            printedFor.clear();
            (ok ? w->OKBtn : w->CancelBtn)->click();
            flushDeletes();
            EXPECT_EQ(printedFor.size(), ok ? 1u : 0u);
            EXPECT_EQ(g.blackouts, ok ? c.whileOpen : c.afterCancel);
        }
    }
}

// The circle's rings print in colour exactly when its Colour box is ticked at OK, whatever
// the preferences or an earlier window left and in whatever order the box was used.
TEST_F(KindChangeStateTest, CircleColourBoxAndRingsAgreeInEveryOrder) {
    const struct {
        bool puzzColour; // printpuzzcolour at opening
        bool ringColour; // printcolour at opening
        int clicks;      // clicks on the Colour box
    } cases[] = {{false, true, 0}, {false, true, 1}, {false, true, 2}, {false, false, 0}, {false, false, 1},
                 {true, false, 0}, {true, false, 1},  {true, false, 2},  {true, true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.puzzColour).arg(c.ringColour).arg(c.clicks).toStdString());
        g.printpuzzcolour = c.puzzColour;
        g.printcolour = c.ringColour;
        auto* w = static_cast<FindAWordOptionsWnd*>(openFor(7));
        EXPECT_EQ(w->ColourBtn->isChecked(), g.printcolour);
        for (int i = 0; i < c.clicks; ++i)
            w->ColourBtn->click();
        const bool ticked = w->ColourBtn->isChecked();
        EXPECT_EQ(ticked, c.puzzColour != (c.clicks % 2 == 1));
        w->OKBtn->click();
        flushDeletes();
        EXPECT_EQ(g.printcolour, ticked);
        EXPECT_EQ(g.printpuzzcolour, ticked);
        closeAll();
    }
}

// Word match, definitions and the clue jumble ask before printing words without a clue:
// Continue prints, Cancel goes back to the window; with every clue there, nothing is asked.
TEST_F(KindChangeStateTest, KindsThatPrintCluesAskAboutMissingOnes) {
    const struct {
        int kind;
        int missing; // how many of the printed words lose their clue
    } cases[] = {{11, 0}, {11, 2}, {11, 6}, {13, 0}, {13, 1}, {13, 6}, {9, 0}, {9, 1}, {9, 2}};
    for (const auto& c : cases) {
        for (AlertButton answer : {AlertButton::Action, AlertButton::Alternate}) {
            SCOPED_TRACE(QStringLiteral("kind %1, %2 missing, answer %3")
                             .arg(c.kind)
                             .arg(c.missing)
                             .arg(static_cast<int>(answer))
                             .toStdString());
            auto words = kWords;
            // The clue jumble's secret word CAT picks ACE (for C and A) and TOT: their clues
            // go first, each counted once.
            const std::vector<int> order = c.kind == 9 ? std::vector<int>{1, 2, 0, 3, 4, 5} : std::vector<int>{0, 1, 2, 3, 4, 5};
            for (int i = 0; i < c.missing; ++i)
                words[static_cast<size_t>(order[static_cast<size_t>(i)])].second.clear();
            setWords(words);
            QWidget* w = openFor(c.kind);
            printedFor.clear();
            alerts.shown.clear();
            alerts.script.clear();
            alerts.answer(answer);
            w->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
            flushDeletes();
            if (c.missing == 0) {
                EXPECT_TRUE(alerts.shown.empty());
                EXPECT_EQ(printedFor.size(), 1u);
            } else {
                ASSERT_EQ(alerts.shown.size(), 1u);
                EXPECT_EQ(alerts.shown[0].message, "Clue Error");
                EXPECT_EQ(alerts.shown[0].explanation,
                          QString::number(c.missing) +
                              (c.missing == 1 ? QStringLiteral(" clue is missing. Do you want to continue printing?")
                                              : QStringLiteral(" clue(s) are missing. Do you want to continue printing?")));
                const bool printed = answer == AlertButton::Action;
                EXPECT_EQ(printedFor.size(), printed ? 1u : 0u);
                // Going back leaves the window open to choose again.
                EXPECT_EQ(c.kind == 9 ? PrintJumbleWnd::exists() : PrintScramWnd::exists(), !printed);
            }
            closeAll();
        }
    }
}

// After the layout, a find-a-word that left words out says how many and which, before the
// print dialog; one that placed every word says nothing.
TEST_F(KindChangeStateTest, FindAWordSaysWhichWordsItLeftOut) {
    for (bool circle : {false, true}) {
        SCOPED_TRACE(circle);
        // Every word fits.
        setWords(kWords);
        auto* w = static_cast<FindAWordOptionsWnd*>(openFor(circle ? 7 : 5));
        alerts.shown.clear();
        printedFor.clear();
        w->OKBtn->click();
        flushDeletes();
        EXPECT_TRUE(alerts.shown.empty());
        EXPECT_EQ(printedFor.size(), 1u);

        // Two words longer than any line of the grid.
        auto words = kWords;
        words.insert(words.begin() + 1, {QString(26, u'Q'), "Too long"});
        words.push_back({QString(27, u'Z'), "Longer still"});
        setWords(words);
        w = static_cast<FindAWordOptionsWnd*>(openFor(circle ? 7 : 5));
        alerts.shown.clear();
        printedFor.clear();
        w->OKBtn->click();
        flushDeletes();
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "Words Left Out");
        EXPECT_TRUE(alerts.shown[0].explanation.startsWith(
            QStringLiteral("2 of the 8 words did not fit in the puzzle and will not be printed: %1, %2.")
                .arg(QString(26, u'Q'), QString(27, u'Z'))))
            << alerts.shown[0].explanation.toStdString();
        EXPECT_FALSE(alerts.shown[0].cancelVisible);
        EXPECT_EQ(printedFor.size(), 1u);
        EXPECT_EQ(g.ftotalwords, 6);
        // What would make room: a larger grid while the window offers one (it opens at 20 by
        // 20); fewer or shorter words alone once it is 25 by 20, or for the circle's rings.
        const QString larger = QStringLiteral(". Use a larger grid, or fewer or shorter words, to fit them all.");
        const QString fixed = QStringLiteral(". Use fewer or shorter words to fit them all.");
        EXPECT_TRUE(alerts.shown[0].explanation.endsWith(circle ? fixed : larger))
            << alerts.shown[0].explanation.toStdString();
        if (!circle) {
            auto* f = static_cast<PrintFWnd*>(openFor(5));
            f->HorzPopupMenu2->setCurrentText(QStringLiteral("25"));
            f->VertPopupMenu2->setCurrentText(QStringLiteral("20"));
            alerts.shown.clear();
            f->OKBtn->click();
            flushDeletes();
            ASSERT_EQ(alerts.shown.size(), 1u);
            EXPECT_TRUE(alerts.shown[0].explanation.endsWith(fixed)) << alerts.shown[0].explanation.toStdString();
        }
        closeAll();
    }
}

} // namespace
