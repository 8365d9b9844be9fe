#include "dialogs/KindChooser.h"
#include "dialogs/WordSource.h"
#include "kinds/Instruct.h"
#include "platform/Random.h"
#include "printoptions/ui/FindAWordOptionsWnd.h"
#include "printoptions/ui/PrintFWnd.h"
#include "printoptions/ui/PrintOptionsFixture.h"
#include "shell/BatchPrint.h"
#include "shell/CommandLine.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// What a find-a-word's print is laid out from: the grid, the word directions and the letters
// placed in the grid.
struct LaidOut {
    int across = 0;
    int down = 0;
    int direction = -1;
    int placed = 0;
    QStringList rows;
    bool operator==(const LaidOut&) const = default;
};

LaidOut laidOut() {
    const Globals& g = globals();
    LaidOut out{g.fxzone, g.fyzone, g.direction, g.ftotalwords, {}};
    for (int r = 1; r <= g.fletter.upper2(); ++r) {
        QString row;
        for (int c = 1; c <= g.fletter.upper1(); ++c)
            row += g.fletter(c, r).isEmpty() ? QStringLiteral(".") : g.fletter(c, r);
        out.rows << row;
    }
    return out;
}

class WordSearchChoicesTest : public PrintOptionsFixture {
protected:
    WordSearchChoicesTest() {
        g.xzone = 15;
        g.yzone = 10;
        put("ELEPHANT", 1, 1, 2);
        put("GIRAFFE", 1, 3, 2);
        put("PENGUIN", 1, 5, 2);
        put("DOLPHIN", 1, 7, 2);
        put("KANGAROO", 1, 9, 2);
        // The word list the crossword was made from: the find-a-word takes its words.
        for (int k = 1; k <= g.totalwords; ++k)
            g.words(k) = g.list(k);
        g.wcnt = g.totalwords;
        setPrintStarter([this](QWidget*, const PrintJob&) { printed = laidOut(); });
    }
    ~WordSearchChoicesTest() override {
        if (PrintFWnd::exists())
            PrintFWnd::instance(globals())->close();
    }
    // The crossword as the window shows it, with the same settings and random draws for each
    // way of printing.
    void startFromTheCrossword() {
        g.worksheet = PuzzleKind::StandardCrossword;
        g.direction = 0;
        g.wordlisttype = 1;
        setRandomSource(std::make_unique<SystemRandom>(4242));
    }
    // Picks the find-a-word in the kind chooser and takes the crossword's words (Use Current),
    // as the window's user does before its options window opens.
    void pickFindAWord() {
        g.Pworksheet = PuzzleKind::FindAWord;
        confirmPickedKind(globals());
        ASSERT_EQ(useCurrentWords(globals(), [] { Instruct(globals()); }), UseCurrentOutcome::OpenOptions);
    }
    LaidOut printed;
};

// --size and --directions make the grid the find-a-word's window makes with the same choices:
// the same size, directions and letters, from the same random draws.
TEST_F(WordSearchChoicesTest, CommandLineLaysOutTheGridTheWindowLaysOut) {
    struct Case {
        const char* size;
        const char* directions;
        QRadioButton* FindAWordOptionsWnd::*button;
        int across;
        int down;
    };
    const Case cases[] = {
        {"15", "8", &FindAWordOptionsWnd::EightDirectionsBtn, 15, 15},
        {"25x20", "2", &FindAWordOptionsWnd::TwoDirectionsBtn, 25, 20},
        {"9x12", "4", &FindAWordOptionsWnd::FourDirectionsBtn, 9, 12},
    };
    for (const Case& c : cases) {
        startFromTheCrossword();
        pickFindAWord();
        PrintFWnd* w = PrintFWnd::instanceOn(mainWindow.get(), globals());
        w->Event_Open();
        w->HorzPopupMenu2->setCurrentText(QString::number(c.across));
        w->VertPopupMenu2->setCurrentText(QString::number(c.down));
        (w->*c.button)->click();
        printed = LaidOut();
        w->OKBtn->click();
        flushDeletes();
        const LaidOut byWindow = printed;

        startFromTheCrossword();
        const CommandLine line = parseCommandLine({QStringLiteral("--pdf"), QStringLiteral("o.pdf"), QStringLiteral("--kind"),
                                                   QStringLiteral("find-a-word"), QStringLiteral("--size"),
                                                   QLatin1String(c.size), QStringLiteral("--directions"),
                                                   QLatin1String(c.directions), QStringLiteral("in.txt")});
        ASSERT_EQ(line.mode, CommandLine::Mode::Pdf) << qPrintable(line.error);
        ASSERT_TRUE(setUpPrintedKind(globals(), line)) << (alerts.shown.empty() ? std::string() : alerts.shown.back().message.toStdString() + ": " + alerts.shown.back().explanation.toStdString());
        const LaidOut byLine = laidOut();

        EXPECT_EQ(byWindow.across, c.across) << c.size;
        EXPECT_EQ(byWindow.down, c.down) << c.size;
        EXPECT_GT(byWindow.placed, 0) << c.size;
        EXPECT_EQ(byLine, byWindow) << c.size << " " << c.directions << "\n"
                                    << qPrintable(byLine.rows.join(u'\n')) << "\n\n"
                                    << qPrintable(byWindow.rows.join(u'\n'));
    }
}

} // namespace
