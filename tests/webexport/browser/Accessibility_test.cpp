// Every exported page kind checked from outside as its users meet it: axe-core's rules in
// headless Chromium, the names Chromium's accessibility tree gives the letter boxes, a solve
// through real key presses only, and the layout on a phone and a tablet.

#include "model/ReadingWay.h"
#include "webexport/PlayableSet.h"
#include "webexport/StaticPage.h"
#include "webexport/WebExport.h"
#include "webexport/WebExportFixture.h"
#include "webexport/browser/BrowserFixture.h"
#include "webexport/browser/BrowserSession.h"
#include "webexport/interactive/InteractivePage.h"
#include "webexport/interactive/SolutionPage.h"
#include "webexport/twoframe/TwoFramePage.h"

#include <QJsonArray>
#include <QDir>
#include <QJsonDocument>
#include <QPoint>
#include <QRegularExpression>

#include <iostream>
#include <map>

using namespace qv;
using namespace qv::test;

namespace {

// Every page kind, by the file a reader opens first.
struct PageKind {
    const char* name;
    const char* file;
};
const PageKind kPageKinds[] = {
    {"StaticPage", "static.html"},         {"StaticSolution", "staticSol.html"}, {"PlayableSet", "setmain.htm"},
    {"PlayableSetSolution", "setSol.htm"}, {"Interactive", "interactive.html"},  {"InteractiveSolution", "interactiveSol.html"},
    {"TwoFrame", "twoframe.html"},         {"TwoFrameTemplate", "template.html"},
};

class AccessibilityTest : public BrowserFixture {
protected:
    static QJsonObject request(const QString& file, std::initializer_list<std::pair<const char*, QJsonValue>> fields) {
        QJsonObject o{{QStringLiteral("url"), fileAddress(file)}, {QStringLiteral("waitMs"), 400}};
        for (const auto& [k, v] : fields)
            o[QString::fromLatin1(k)] = v;
        return o;
    }

    // The result of the last of `steps` played in the kept page `page`.
    QJsonValue run(int page, const QJsonArray& steps) {
        const QJsonObject reply = BrowserSession::shared().open(
            QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("steps"), steps}, {QStringLiteral("noDom"), true}});
        EXPECT_FALSE(reply.contains(QStringLiteral("error"))) << reply.value(QStringLiteral("error")).toString().toStdString();
        return reply.value(QStringLiteral("results")).toArray().last();
    }
    static QJsonObject key(const QString& name) { return QJsonObject{{QStringLiteral("key"), name}}; }
    static QJsonObject eval(const QString& expression, const char* frame = "") {
        return QJsonObject{{QStringLiteral("eval"), expression}, {QStringLiteral("frame"), QString::fromLatin1(frame)}};
    }
    // Waits until `expression` is true in `frame`: what a key press set off in another frame
    // shows there only once that frame has handled its message, later on a busy machine.
    static QJsonObject until(const QString& expression, const char* frame) {
        return QJsonObject{{QStringLiteral("until"), expression}, {QStringLiteral("frame"), QString::fromLatin1(frame)}};
    }
    // `text` as a string in a script.
    static QString scriptString(const QString& text) {
        const QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    }
    static QJsonObject tabUntil(const char* expression) {
        return QJsonObject{{QStringLiteral("tabUntil"), QString::fromLatin1(expression)}, {QStringLiteral("max"), 120}};
    }
    // Checks a page with axe: no fault of any impact. What it found is printed for the record
    // as well, one line per rule and page.
    void expectNoViolations(const char* kind, const QJsonObject& reply) {
        ASSERT_FALSE(reply.contains(QStringLiteral("error"))) << kind << ": " << reply.value(QStringLiteral("error")).toString().toStdString();
        EXPECT_TRUE(reply.value(QStringLiteral("dialogs")).toArray().isEmpty()) << kind;
        EXPECT_TRUE(reply.value(QStringLiteral("requests")).toArray().isEmpty()) << kind;
        for (const QJsonValue& v : reply.value(QStringLiteral("axe")).toArray()) {
            const QJsonObject o = v.toObject();
            const QString impact = o.value(QStringLiteral("impact")).toString();
            QString where;
            for (const QJsonValue& n : o.value(QStringLiteral("nodes")).toArray())
                where += QStringLiteral("\n    ") + n.toObject().value(QStringLiteral("target")).toString() + QStringLiteral(": ") +
                         n.toObject().value(QStringLiteral("summary")).toString().left(300);
            const std::string line = std::string(kind) + " [" + o.value(QStringLiteral("frame")).toString().toStdString() + "] " +
                                     o.value(QStringLiteral("id")).toString().toStdString() + " (" + impact.toStdString() +
                                     "): " + o.value(QStringLiteral("help")).toString().toStdString();
            ADD_FAILURE() << line << where.left(1500).toStdString();
        }
    }
};

// The texts of the puzzle, and the colours as the options window leaves them: its first
// opening's, or a teacher's dark page with white text under a dark title bar.
enum class AxeTexts { Ordinary, Hostile, ChosenColours };

const char* axeTextsName(AxeTexts texts) {
    switch (texts) {
    case AxeTexts::Hostile:
        return "Hostile";
    case AxeTexts::ChosenColours:
        return "ChosenColours";
    case AxeTexts::Ordinary:
        break;
    }
    return "Ordinary";
}

class AxeTest : public AccessibilityTest, public ::testing::WithParamInterface<AxeTexts> {};

// axe-core finds nothing on any page kind, with ordinary texts, with texts that try to become
// markup and with dark colours of the teacher's own (too little contrast is serious); no page
// shows a dialog, asks the network or grows a picture. The puzzle is written once and every
// kind of page it makes is checked.
TEST_P(AxeTest, NoViolationsOnAnyPage) {
    const AxeTexts texts = GetParam();
    if (texts == AxeTexts::Hostile) {
        makeHostileWebPuzzle(g);
        g.savepuzzletitle = hostileText();
    } else {
        makePlainWebPuzzle(g);
    }
    if (texts == AxeTexts::ChosenColours) {
        web.HTMLTitleHexColor = QStringLiteral("004000");
        web.HTMLBkgndHexColor = QStringLiteral("000080");
        web.HTMLTextHexColor = QStringLiteral("FFFFFF");
    }
    writeAllKinds();
    for (const PageKind& kind : kPageKinds) {
        const QJsonObject reply = BrowserSession::shared().open(request(path(QString::fromLatin1(kind.file)), {{"axe", true}}));
        expectNoViolations(kind.name, reply);
        EXPECT_FALSE(reply.value(QStringLiteral("dom")).toString().contains(QStringLiteral("<img"), Qt::CaseInsensitive)) << kind.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, AxeTest, ::testing::Values(AxeTexts::Ordinary, AxeTexts::Hostile, AxeTexts::ChosenColours),
                         [](const auto& info) { return std::string(axeTextsName(info.param)); });

// A playable page solved through real key presses: where its focused letter box stands
// (an expression answering "column,row" from 1, empty when no box has the focus), in which
// frame, and how its Check control is found.
struct KeyboardPage {
    const char* name;
    const char* file;
    const char* boxFrame;
    const char* positionFrame;
    const char* position;
    const char* isBox;
    bool throughClue; // isBox finds the first clue, which Enter follows to its first box
    const char* isCheck;
    const char* resultFrame;
    const char* result;
    const char* solved;
};

void PrintTo(const KeyboardPage& p, std::ostream* os) { *os << p.name; }

const KeyboardPage kKeyboardPages[] = {
    {"PlayableSet", "setmain.htm", "CodeFrame", "CodeFrame",
     "(function(){var a=document.activeElement;return a&&a.getAttribute('data-x')?a.getAttribute('data-x')+','+a.getAttribute('data-y'):'';})()",
     "document.activeElement.id=='CA1'", true, "document.activeElement.value=='Check'", "FeedbackFrame", "document.body.innerText",
     "All words are Correct. Great Work!"},
    {"Interactive", "interactive.html", "", "",
     "(SqRow>-1&&document.activeElement&&document.activeElement.className=='SquareBox')?(SqCol+1)+','+(SqRow+1):''",
     "document.activeElement.className=='ClueLink'&&document.activeElement.getAttribute('aria-label')=='1 Across'", true,
     "document.activeElement.id=='CheckButton2'", "", "document.getElementById('FeedbackContent').innerText",
     "Your Crossword score is 100%."},
    {"TwoFrame", "twoframe.html", "BottomFrame", "",
     "(SqX>-1&&BottomFrame.document.hasFocus())?(SqY+1)+','+(SqX+1):''", "document.activeElement.className=='SquareBox'", false,
     "document.activeElement.value=='Check'", "TopFrame", "document.body.innerText", "Your Crossword score is 100%."},
    {"TwoFrameTemplate", "template.html", "BottomFrame", "",
     "(SqX>-1&&BottomFrame.document.hasFocus())?(SqY+1)+','+(SqX+1):''", "document.activeElement.className=='SquareBox'", false,
     "document.activeElement.value=='Check'", "TopFrame", "document.body.innerText", "Your score is 100%."},
};

class KeyboardSolveTest : public AccessibilityTest, public ::testing::WithParamInterface<KeyboardPage> {
protected:
    // The letter box an arrow key moves to from (x, y): the next one along that line.
    QPoint arrowTarget(QPoint from, QPoint step) const {
        for (QPoint p = from + step; p.x() >= 1 && p.y() >= 1 && p.x() <= g.xzone && p.y() <= g.yzone; p += step) {
            if (!g.letter(p.x(), p.y()).isEmpty())
                return p;
        }
        return from;
    }
    // The arrow keys that lead from one box to another, found breadth first.
    QStringList arrowsBetween(QPoint from, QPoint to) const {
        const std::pair<const char*, QPoint> arrows[] = {
            {"ArrowRight", {1, 0}}, {"ArrowLeft", {-1, 0}}, {"ArrowDown", {0, 1}}, {"ArrowUp", {0, -1}}};
        QMap<std::pair<int, int>, QStringList> paths{{{from.x(), from.y()}, {}}};
        QList<QPoint> queue{from};
        while (!queue.isEmpty()) {
            const QPoint at = queue.takeFirst();
            const QStringList path = paths.value({at.x(), at.y()});
            if (at == to)
                return path;
            for (const auto& [key, step] : arrows) {
                const QPoint next = arrowTarget(at, step);
                if (!paths.contains({next.x(), next.y()})) {
                    paths.insert({next.x(), next.y()}, path + QStringList{QString::fromLatin1(key)});
                    queue << next;
                }
            }
        }
        ADD_FAILURE() << "no arrow path";
        return {};
    }
    // Opens `kind`'s page of a plain puzzle and brings the focus to a letter box as a keyboard
    // user does: Tab, then Enter on the first clue where the page lists its clues. Sets `page`
    // and `at`, where the focused box stands; false, the failure told, when no box has it.
    bool openAtFirstBox(const KeyboardPage& kind, int& page, QString& at, void (*makePuzzle)(Globals&) = makePlainWebPuzzle) {
        makePuzzle(g);
        writeAllKinds();
        const QJsonObject opened =
            BrowserSession::shared().open(request(path(QString::fromLatin1(kind.file)), {{"keep", true}, {"waitMs", 300}}));
        if (opened.contains(QStringLiteral("error"))) {
            ADD_FAILURE() << opened.value(QStringLiteral("error")).toString().toStdString();
            return false;
        }
        page = opened.value(QStringLiteral("page")).toInt();
        if (run(page, {tabUntil(kind.isBox)}).toInt() < 0) {
            ADD_FAILURE() << kind.name << ": Tab never reached " << kind.isBox;
            return false;
        }
        if (kind.throughClue)
            run(page, {key(QStringLiteral("Enter"))});
        at = run(page, {QJsonObject{{QStringLiteral("sleep"), 100}}, eval(kind.position, kind.positionFrame)}).toString();
        if (at.isEmpty()) {
            ADD_FAILURE() << kind.name << ": no letter box has the focus";
            return false;
        }
        return true;
    }
    // How the letters go into the squares.
    enum class Typing {
        Keys,        // a key pressed for each
        TextAlone,   // as text with no key pressed, as a phone's keyboard hands it over
        Composed,    // composed by an input method: a letter's base letter, then the letter
    };
    // Solves the puzzle `makePuzzle` makes from the keyboard alone, the letters going in as
    // `typing` says, and presses Check, which must find it solved. A blank between the words
    // of an answer is left empty, as on paper.
    void solveWithTheKeyboardAlone(void (*makePuzzle)(Globals&), Typing typing = Typing::Keys);
    // Types the first Across word of three letters or more of `makePuzzle`'s puzzle key by key
    // from its first square, checking where the focus goes after each letter and Backspace.
    void typeRightToLeftWord(void (*makePuzzle)(Globals&));
};

// The small crossword with HOT DOG across below it, its blank in a square of its own.
void makeSeveralWordsPuzzle(Globals& g) {
    makePlainWebPuzzle(g);
    g.totalwords = 4;
    place(g, 4, QStringLiteral("HOT DOG"), 2, 1, 6, QStringLiteral("A sausage in a bun"));
    wordListFromPlaced(g);
}

TEST_P(KeyboardSolveTest, SolvedWithTheKeyboardAloneScoresFull) { solveWithTheKeyboardAlone(makePlainWebPuzzle); }

// Accented words across and down, none of them ASCII.
void makeAccentedWordsPuzzle(Globals& g) {
    startPuzzle(g, 6, 5);
    setTitles(g, QStringLiteral("Été"), QStringLiteral("Fill in each answer."));
    g.totalwords = 3;
    place(g, 1, QStringLiteral("ÉTÉ"), 2, 1, 1, QStringLiteral("Summer"));
    place(g, 2, QStringLiteral("ÉŁÀ"), 1, 1, 1, QStringLiteral("Made up"));
    place(g, 3, QStringLiteral("ÀÇÜÑ"), 2, 1, 3, QStringLiteral("Made up too"));
    wordListFromPlaced(g);
}

// Letters that come as text with no key of their own, as a phone's keyboard and an input
// method hand them over, fill the squares as typed letters do: the accented words solve.
TEST_P(KeyboardSolveTest, AccentedWordsTypedAsTextWithoutKeysSolve) {
    solveWithTheKeyboardAlone(makeAccentedWordsPuzzle, Typing::TextAlone);
}

TEST_P(KeyboardSolveTest, AccentedWordsComposedByAnInputMethodSolve) {
    solveWithTheKeyboardAlone(makeAccentedWordsPuzzle, Typing::Composed);
}

// The blank of HOT DOG is a square no key fills (Space opens the clue's entry on some pages):
// left empty, it is right, and the solved puzzle scores full.
TEST_P(KeyboardSolveTest, AnAnswerOfSeveralWordsSolvesWithItsBlankLeftEmpty) { solveWithTheKeyboardAlone(makeSeveralWordsPuzzle); }

// HOT DOG typed key by key from its first square: each letter moves on to the next square of
// the word, passing over the blank's square, which no letter fills, so the last letter lands
// in the last square; Backspace goes back over the blank in the same way.
TEST_P(KeyboardSolveTest, AnAnswerOfSeveralWordsTypedKeyByKeyPassesOverItsBlank) {
    const KeyboardPage& kind = GetParam();
    int page = 0;
    QString at;
    ASSERT_TRUE(openAtFirstBox(kind, page, at, makeSeveralWordsPuzzle));
    const int w = g.totalwords;
    const QString answer = g.list(w);
    ASSERT_EQ(answer, QStringLiteral("HOT DOG"));
    const QPoint first(g.listx(w), g.listy(w));
    auto square = [&](int i) { return QStringLiteral("%1,%2").arg(first.x() + i).arg(first.y()); };
    // The squares of the letters, in order.
    QList<int> letters;
    for (int i = 0; i < answer.size(); ++i) {
        if (answer[i] != u' ')
            letters << i;
    }
    // To the first square, the last move going across.
    const QStringList parts = at.split(u',');
    ASSERT_EQ(parts.size(), 2) << kind.name;
    QJsonArray steps;
    for (const QString& arrow : arrowsBetween(QPoint(parts[0].toInt(), parts[1].toInt()), first))
        steps << key(arrow);
    steps << key(QStringLiteral("ArrowRight")) << key(QStringLiteral("ArrowLeft")) << eval(kind.position, kind.positionFrame);
    ASSERT_EQ(run(page, steps).toString(), square(0)) << kind.name;
    for (qsizetype k = 0; k < letters.size(); ++k) {
        const QString typed = QString(answer[letters[k]]).toLower();
        const QString now = run(page, {QJsonObject{{QStringLiteral("type"), typed}}, QJsonObject{{QStringLiteral("sleep"), 50}},
                                       eval(kind.position, kind.positionFrame)})
                                .toString();
        EXPECT_EQ(now, square(letters[std::min(k + 1, letters.size() - 1)])) << kind.name << ": after " << typed.toStdString();
    }
    // The first Backspace empties the last square, where the focus stays; each one after goes
    // back a letter, the fourth over the blank.
    for (qsizetype b = 0; b < 4; ++b) {
        const QString now = run(page, {key(QStringLiteral("Backspace")), QJsonObject{{QStringLiteral("sleep"), 50}},
                                       eval(kind.position, kind.positionFrame)})
                                .toString();
        EXPECT_EQ(now, square(letters[letters.size() - 1 - b])) << kind.name << ": Backspace " << b + 1;
    }
    BrowserSession::shared().open(QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("close"), true}});
}

// An arrow that lands on a square of one word only, across the arrow's way, leaves typing to go
// on along that word: the O of TOP, reached with the down arrow from the T of CAT above it,
// then O and P typed, fill TOP's last two squares.
TEST_P(KeyboardSolveTest, TypingAfterAnArrowGoesOnAlongTheSquaresOnlyWord) {
    const KeyboardPage& kind = GetParam();
    int page = 0;
    QString at;
    ASSERT_TRUE(openAtFirstBox(kind, page, at));
    ASSERT_EQ(g.list(3), QStringLiteral("TOP"));
    const QPoint above(3, 1);
    const QPoint o(g.listx(3) + 1, g.listy(3));
    ASSERT_EQ(o, QPoint(3, 3));
    ASSERT_EQ(g.letter(above.x(), above.y()), QStringLiteral("T"));
    ASSERT_EQ(g.letter(o.x(), o.y()), QStringLiteral("O"));
    ASSERT_TRUE(g.letter(o.x(), o.y() - 1).isEmpty());
    ASSERT_TRUE(g.letter(o.x(), o.y() + 1).isEmpty());
    const QStringList parts = at.split(u',');
    ASSERT_EQ(parts.size(), 2) << kind.name;
    QJsonArray steps;
    for (const QString& arrow : arrowsBetween(QPoint(parts[0].toInt(), parts[1].toInt()), above))
        steps << key(arrow);
    steps << key(QStringLiteral("ArrowDown")) << eval(kind.position, kind.positionFrame);
    ASSERT_EQ(run(page, steps).toString(), QStringLiteral("%1,%2").arg(o.x()).arg(o.y())) << kind.name;
    EXPECT_EQ(run(page, {QJsonObject{{QStringLiteral("type"), QStringLiteral("o")}}, QJsonObject{{QStringLiteral("sleep"), 50}},
                         eval(kind.position, kind.positionFrame)})
                  .toString(),
              QStringLiteral("%1,%2").arg(o.x() + 1).arg(o.y()))
        << kind.name;
    EXPECT_EQ(run(page, {QJsonObject{{QStringLiteral("type"), QStringLiteral("p")}}, QJsonObject{{QStringLiteral("sleep"), 50}},
                         eval(kind.position, kind.positionFrame)})
                  .toString(),
              QStringLiteral("%1,%2").arg(o.x() + 1).arg(o.y()))
        << kind.name;
    // What TOP's last two squares hold.
    const std::map<std::string, const char*> held = {
        {"PlayableSet", "document.getElementById('B_3_3').value+document.getElementById('B_4_3').value"},
        {"Interactive", "G[2][2]+G[2][3]"},
        {"TwoFrame", "G[2][2]+G[2][3]"},
        {"TwoFrameTemplate", "G[2][2]+G[2][3]"},
    };
    ASSERT_EQ(held.count(kind.name), 1u) << kind.name;
    EXPECT_EQ(run(page, {eval(held.at(kind.name), kind.positionFrame)}).toString().toUpper(), QStringLiteral("OP")) << kind.name;
    BrowserSession::shared().open(QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("close"), true}});
}

// A right-to-left puzzle's Across word typed key by key from its first square: each letter
// moves on to the square the grid holds the word's next letter in, to the left where the
// word runs from the right as the grid view shows it, and Backspace goes back the same way:
// a small Hebrew crossword, and the Hebrew list as the program lays it out.
void KeyboardSolveTest::typeRightToLeftWord(void (*makePuzzle)(Globals&)) {
    const KeyboardPage& kind = GetParam();
    int page = 0;
    QString at;
    ASSERT_TRUE(openAtFirstBox(kind, page, at, makePuzzle));
    // The page shows the grid as the grid view does: its squares are found in the tables as
    // they stand while a page is written.
    const ShownColumns shown(g, readsRightToLeft(g));
    // The first Across word of three letters or more, and the way its letters stand.
    int w = 0;
    for (int k = 1; k <= g.totalwords && w == 0; ++k)
        if (g.listd(k) == 2 && g.list(k).size() >= 3)
            w = k;
    ASSERT_GT(w, 0) << kind.name;
    const QString answer = g.list(w);
    const QPoint first(g.listx(w), g.listy(w));
    int step = 0;
    for (const int s : {1, -1}) {
        bool reads = true;
        for (int i = 0; i < answer.size(); ++i)
            reads = reads && g.letter(first.x() + s * i, first.y()) == answer.mid(i, 1);
        if (reads)
            step = s;
    }
    ASSERT_NE(step, 0) << kind.name << ": the grid does not hold " << answer.toStdString() << " across";
    EXPECT_EQ(step, -1) << kind.name << ": a right-to-left word is not seen running left";
    auto square = [&](qsizetype i) { return QStringLiteral("%1,%2").arg(first.x() + step * i).arg(first.y()); };
    const QStringList parts = at.split(u',');
    ASSERT_EQ(parts.size(), 2) << kind.name;
    // To the first square, the last moves going across: on to the word's second square and back.
    QJsonArray steps;
    for (const QString& arrow : arrowsBetween(QPoint(parts[0].toInt(), parts[1].toInt()), first))
        steps << key(arrow);
    const QString along = step > 0 ? QStringLiteral("ArrowRight") : QStringLiteral("ArrowLeft");
    const QString back = step > 0 ? QStringLiteral("ArrowLeft") : QStringLiteral("ArrowRight");
    steps << key(along) << key(back) << eval(kind.position, kind.positionFrame);
    ASSERT_EQ(run(page, steps).toString(), square(0)) << kind.name;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        const QString now = run(page, {QJsonObject{{QStringLiteral("type"), answer.mid(i, 1)}},
                                       QJsonObject{{QStringLiteral("sleep"), 50}}, eval(kind.position, kind.positionFrame)})
                                .toString();
        EXPECT_EQ(now, square(std::min(i + 1, answer.size() - 1))) << kind.name << ": after letter " << i + 1;
    }
    for (qsizetype b = 0; b < 2; ++b) {
        const QString now = run(page, {key(QStringLiteral("Backspace")), QJsonObject{{QStringLiteral("sleep"), 50}},
                                       eval(kind.position, kind.positionFrame)})
                                .toString();
        EXPECT_EQ(now, square(answer.size() - 1 - b)) << kind.name << ": Backspace " << b + 1;
    }
    BrowserSession::shared().open(QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("close"), true}});
}

TEST_P(KeyboardSolveTest, ARightToLeftWordTypedKeyByKeyRunsAlongItsSquares) { typeRightToLeftWord(makeHebrewPuzzle); }

TEST_P(KeyboardSolveTest, AHebrewListAsLaidOutIsTypedAlongItsSquares) { typeRightToLeftWord(makeLaidOutHebrewPuzzle); }

// A Hebrew crossword, its grid shown mirrored, solved with the keyboard: Check finds every
// answer right.
TEST_P(KeyboardSolveTest, AHebrewCrosswordSolvedWithTheKeyboardScoresFull) { solveWithTheKeyboardAlone(makeHebrewPuzzle); }

void KeyboardSolveTest::solveWithTheKeyboardAlone(void (*makePuzzle)(Globals&), Typing typing) {
    const KeyboardPage& kind = GetParam();
    // Tab reaches the grid (through the first clue where the page lists the clues); Enter
    // on the clue moves to its first box.
    int page = 0;
    QString at;
    ASSERT_TRUE(openAtFirstBox(kind, page, at, makePuzzle));
    // The squares as the page shows them (mirrored for a right-to-left crossword).
    const ShownColumns shown(g, readsRightToLeft(g));
    const QPoint first(g.listx(g.acl(1)), g.listy(g.acl(1)));
    if (kind.throughClue) {
        EXPECT_EQ(at, QStringLiteral("%1,%2").arg(first.x()).arg(first.y())) << kind.name;
    }

    // Every letter typed into its box, reached with the arrow keys from wherever typing the
    // last one left the focus.
    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x) {
            if (g.letter(x, y).isEmpty() || g.letter(x, y) == QStringLiteral(" "))
                continue;
            const QStringList parts = at.split(u',');
            ASSERT_EQ(parts.size(), 2) << kind.name << ": focus lost before " << x << "," << y;
            QJsonArray steps;
            for (const QString& arrow : arrowsBetween(QPoint(parts[0].toInt(), parts[1].toInt()), QPoint(x, y)))
                steps << key(arrow);
            const QString letter = g.letter(x, y).toLower();
            switch (typing) {
            case Typing::Keys:
                steps << QJsonObject{{QStringLiteral("type"), letter}};
                break;
            case Typing::TextAlone:
                steps << QJsonObject{{QStringLiteral("insertText"), letter}};
                break;
            case Typing::Composed:
                steps << QJsonObject{{QStringLiteral("compose"),
                                      QJsonArray{letter.normalized(QString::NormalizationForm_D).left(1), letter}}};
                break;
            }
            steps << QJsonObject{{QStringLiteral("sleep"), 50}} << eval(kind.position, kind.positionFrame);
            at = run(page, steps).toString();
        }
    }
    // Then Tab to Check and press it.
    ASSERT_GE(run(page, {tabUntil(kind.isCheck)}).toInt(), 0) << kind.name << ": Tab never reached Check";
    const QString solved = QStringLiteral("(%1).indexOf(%2) >= 0").arg(QString::fromLatin1(kind.result), scriptString(QString::fromLatin1(kind.solved)));
    const QString result =
        run(page, {key(QStringLiteral("Enter")), until(solved, kind.resultFrame), eval(kind.result, kind.resultFrame)}).toString();
    EXPECT_TRUE(result.contains(QString::fromLatin1(kind.solved))) << kind.name << ": " << result.toStdString();
    // The feedback, score and timer the check left on screen are as readable as the rest.
    expectNoViolations(kind.name, BrowserSession::shared().open(QJsonObject{
                                      {QStringLiteral("page"), page}, {QStringLiteral("axe"), true}, {QStringLiteral("noDom"), true}}));
    BrowserSession::shared().open(QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("close"), true}});
}

INSTANTIATE_TEST_SUITE_P(Pages, KeyboardSolveTest, ::testing::ValuesIn(kKeyboardPages),
                         [](const auto& info) { return std::string(info.param.name); });

// Check's result, which the page shows, is said to a screen reader too: it stands in a live
// region that was on the page before the check (a region written anew, as a frame rewritten
// whole is, is not read out), or in the element the focus moves to.
class CheckResultTest : public KeyboardSolveTest {};

TEST_P(CheckResultTest, TheResultOfACheckIsSaidAsWellAsShown) {
    const KeyboardPage& kind = GetParam();
    int page = 0;
    QString at;
    ASSERT_TRUE(openAtFirstBox(kind, page, at));
    ASSERT_GT(run(page, {QJsonObject{{QStringLiteral("mark"), true}}}).toInt(), 0);
    ASSERT_GE(run(page, {tabUntil(kind.isCheck)}).toInt(), 0) << kind.name << ": Tab never reached Check";
    // The empty grid checked: the first line of the message shown, once it shows.
    const QString before = run(page, {eval(kind.result, kind.resultFrame)}).toString();
    const QString changed = QStringLiteral("(%1) !== %2").arg(QString::fromLatin1(kind.result), scriptString(before));
    const QString shown =
        run(page, {key(QStringLiteral("Enter")), until(changed, kind.resultFrame), eval(kind.result, kind.resultFrame)})
            .toString()
            .trimmed()
            .section(u'\n', 0, 0)
            .simplified();
    ASSERT_FALSE(shown.isEmpty()) << kind.name;
    const QJsonObject reply = BrowserSession::shared().open(
        QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("said"), true}, {QStringLiteral("noDom"), true}});
    ASSERT_FALSE(reply.contains(QStringLiteral("error"))) << reply.value(QStringLiteral("error")).toString().toStdString();
    bool heard = false;
    for (const QJsonValue& v : reply.value(QStringLiteral("said")).toArray()) {
        const QJsonObject o = v.toObject();
        const bool read = o.value(QStringLiteral("how")).toString() == QStringLiteral("focus") || o.value(QStringLiteral("before")).toBool();
        if (read && o.value(QStringLiteral("text")).toString().simplified().contains(shown))
            heard = true;
    }
    EXPECT_TRUE(heard) << kind.name << ": \"" << shown.toStdString() << "\" is shown but not said; a screen reader reads "
                       << QJsonDocument(reply.value(QStringLiteral("said")).toArray()).toJson(QJsonDocument::Compact).toStdString();
    BrowserSession::shared().open(QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("close"), true}});
}

INSTANTIATE_TEST_SUITE_P(Pages, CheckResultTest, ::testing::ValuesIn(kKeyboardPages),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys named with two characters, F1 to F9, type no letter: the box stays empty and keeps
// the focus.
TEST_P(KeyboardSolveTest, FunctionKeysTypeNothingIntoABox) {
    const KeyboardPage& kind = GetParam();
    // What the focused box holds.
    const std::map<std::string, const char*> shown = {
        {"PlayableSet", "document.activeElement.value"},
        {"Interactive", "G[SqRow][SqCol]"},
        {"TwoFrame", "G[SqX][SqY]"},
        {"TwoFrameTemplate", "G[SqX][SqY]"},
    };
    ASSERT_EQ(shown.count(kind.name), 1u) << kind.name;
    const char* holds = shown.at(kind.name);
    int page = 0;
    QString at;
    ASSERT_TRUE(openAtFirstBox(kind, page, at));
    for (const char* fkey : {"F1", "F2", "F4", "F9"}) {
        SCOPED_TRACE(fkey);
        EXPECT_EQ(run(page, {key(QString::fromLatin1(fkey)), QJsonObject{{QStringLiteral("sleep"), 50}}, eval(holds, kind.positionFrame)}).toString(),
                  QString());
        EXPECT_EQ(run(page, {eval(kind.position, kind.positionFrame)}).toString(), at) << kind.name;
    }
    BrowserSession::shared().open(QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("close"), true}});
}

// A colour's relative luminance, and the first background behind an element.
const QString kColourHelpers = QStringLiteral(R"JS(
  const lum = (c) => {
    const m = c.match(/[\d.]+/g).map(Number);
    const ch = (v) => { v /= 255; return v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * ch(m[0]) + 0.7152 * ch(m[1]) + 0.0722 * ch(m[2]);
  };
  const behind = (e) => {
    for (; e; e = e.parentElement) {
      const b = getComputedStyle(e).backgroundColor;
      if (b && b !== 'transparent' && !/^rgba\(.*, 0\)$/.test(b)) return b;
    }
    return 'rgb(255, 255, 255)';
  };
)JS");

// The lowest contrast of any text a reader sees on the page as the browser draws it, with
// that text: its element's colour against the first background behind it. Text drawn in the
// colour it stands on (which axe leaves aside) counts as 1.
const QString kWorstContrast = QStringLiteral("(() => {") + kColourHelpers + QStringLiteral(R"JS(
  let worst = 99, what = '';
  const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  while (walk.nextNode()) {
    const t = walk.currentNode, e = t.parentElement;
    if (!t.textContent.trim() || !e || e.getClientRects().length === 0) continue;
    const a = lum(getComputedStyle(e).color), b = lum(behind(e));
    const r = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    if (r < worst) { worst = r; what = t.textContent.trim(); }
  }
  return worst.toFixed(2) + ' ' + what;
})())JS");

// Whatever colours the teacher chose for the puzzle page, every text of the single pages
// and of the playable set's grid page can be read: the solution pages are white, so their
// headings and answers are coloured for white, not for the puzzle page's background, and the
// clue numbers in the set's grid are links on the chosen background. Large text needs a
// contrast of 3:1.
TEST_F(AccessibilityTest, EveryTextReadsInTheColoursChosen) {
    struct Scheme {
        const char* what;
        const char* title;
        const char* background;
        const char* text;
    } schemes[] = {
        {"white text on navy", "004000", "000080", "FFFFFF"},
        {"blue text on navy", "AAAAAA", "000080", "0000FF"},
        {"yellow text on dark grey", "333333", "333333", "FFFF00"},
        {"the first opening's", "AAAAAA", "FFFFFF", "000000"},
    };
    const char* pages[] = {"static.html", "staticSol.html", "setc.htm", "setSol.htm", "interactive.html", "interactiveSol.html"};
    makePlainWebPuzzle(g);
    for (const Scheme& s : schemes) {
        web.HTMLTitleHexColor = QString::fromLatin1(s.title);
        web.HTMLBkgndHexColor = QString::fromLatin1(s.background);
        web.HTMLTextHexColor = QString::fromLatin1(s.text);
        web.printhtmlsol = true;
        writeAllKinds();
        for (const char* file : pages) {
            const QJsonObject reply = BrowserSession::shared().open(
                request(path(QString::fromLatin1(file)),
                        {{"waitMs", 100}, {"noDom", true}, {"steps", QJsonArray{QJsonObject{{"eval", kWorstContrast}}}}}));
            ASSERT_FALSE(reply.contains(QStringLiteral("error"))) << reply.value(QStringLiteral("error")).toString().toStdString();
            const QString worst = reply.value(QStringLiteral("results")).toArray().at(0).toString();
            EXPECT_GE(worst.section(u' ', 0, 0).toDouble(), 3.0) << s.what << ", " << file << ": " << worst.toStdString();
        }
    }
}

// Of every control of the page that takes the focus, the one whose focus ring shows least:
// the best contrast of the ring's colours (its outline and its shadow) against the background
// around the control, and what the control is.
const QString kFaintestFocusRing = QStringLiteral("(() => {") + kColourHelpers + QStringLiteral(R"JS(
  const ratio = (a, b) => (Math.max(lum(a), lum(b)) + 0.05) / (Math.min(lum(a), lum(b)) + 0.05);
  let worst = 99, what = '', count = 0;
  for (const e of document.querySelectorAll('a[href], button, input, [tabindex]')) {
    e.focus();
    if (document.activeElement !== e) continue;
    ++count;
    const s = getComputedStyle(e);
    const colours = [];
    if (s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) > 0) colours.push(s.outlineColor);
    for (const m of (s.boxShadow === 'none' ? '' : s.boxShadow).matchAll(/rgba?\([^)]*\)/g)) colours.push(m[0]);
    const around = behind(e.parentElement);
    const best = Math.max(1, ...colours.map((c) => ratio(c, around)));
    if (best < worst) { worst = best; what = e.outerHTML.slice(0, 80); }
  }
  return count + ' ' + worst.toFixed(2) + ' ' + what;
})())JS");

// On the dark background a teacher may choose, as on the first opening's white, every control
// shows where the focus is with a ring of 3:1 against what surrounds it.
TEST_F(AccessibilityTest, TheFocusShowsOnTheBackgroundChosen) {
    const struct {
        const char* file;
        const char* frame;
    } pages[] = {{"static.html", ""}, {"setc.htm", ""}, {"interactive.html", ""}, {"twoframe.html", "BottomFrame"}};
    makePlainWebPuzzle(g);
    for (const char* background : {"000080", "FFFFFF"}) {
        web.HTMLTitleHexColor = QString::fromLatin1(background);
        web.HTMLBkgndHexColor = QString::fromLatin1(background);
        web.HTMLTextHexColor = QStringLiteral("808080");
        writeAllKinds();
        for (const auto& [file, frame] : pages) {
            const QJsonObject reply = BrowserSession::shared().open(request(
                path(QString::fromLatin1(file)),
                {{"waitMs", 500}, {"noDom", true},
                 {"steps", QJsonArray{QJsonObject{{"eval", kFaintestFocusRing}, {"frame", QString::fromLatin1(frame)}}}}}));
            ASSERT_FALSE(reply.contains(QStringLiteral("error"))) << reply.value(QStringLiteral("error")).toString().toStdString();
            const QString faintest = reply.value(QStringLiteral("results")).toArray().at(0).toString();
            const QString where = QStringLiteral("%1 on #%2 [%3]: ").arg(QString::fromLatin1(file), QString::fromLatin1(background),
                                                                        QString::fromLatin1(frame)) + faintest;
            EXPECT_GT(faintest.section(u' ', 0, 0).toInt(), 0) << where.toStdString();
            EXPECT_GE(faintest.section(u' ', 1, 1).toDouble(), 3.0) << where.toStdString();
        }
    }
}

// Each letter box of the playable pages is named, in Chromium's accessibility tree, after its
// clue number, direction and place, as "1 Across", whatever the clue lists' own titles read
// ("Across Clues" unless a teacher chose others), and its clues describe it.
TEST_F(AccessibilityTest, EveryLetterBoxIsNamedAfterItsWordsAndPlace) {
    makePlainWebPuzzle(g);
    g.acrosstitle = QStringLiteral("Across Clues");
    g.downtitle = QStringLiteral("Down Clues");
    writeAllKinds();
    int letters = 0;
    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x)
            letters += g.letter(x, y).isEmpty() ? 0 : 1;
    }
    const QPoint first(g.listx(g.acl(1)), g.listy(g.acl(1)));
    const QString firstName = QStringLiteral("%1 Across, letter 1 of %2").arg(g.aq(1)).arg(g.list(g.acl(1)).size());
    const QString firstClue = g.clist(g.acl(1));
    static const QRegularExpression shape(QStringLiteral("^(\\d+ (Across|Down), letter \\d+ of \\d+, )+row \\d+ column \\d+$"));
    for (const char* file : {"setmain.htm", "interactive.html", "twoframe.html", "template.html"}) {
        const QJsonObject reply = BrowserSession::shared().open(request(path(QString::fromLatin1(file)), {{"names", true}, {"waitMs", 300}}));
        ASSERT_FALSE(reply.contains(QStringLiteral("error"))) << reply.value(QStringLiteral("error")).toString().toStdString();
        const QJsonArray names = reply.value(QStringLiteral("names")).toArray();
        EXPECT_EQ(names.size(), letters) << file;
        bool sawFirst = false;
        for (const QJsonValue& v : names) {
            const QString name = v.toObject().value(QStringLiteral("name")).toString();
            const QString description = v.toObject().value(QStringLiteral("description")).toString();
            EXPECT_TRUE(shape.match(name).hasMatch()) << file << ": " << name.toStdString();
            // Focusing a box reads its clue too.
            EXPECT_FALSE(description.isEmpty()) << file << ": " << name.toStdString();
            if (name.startsWith(firstName) && name.endsWith(QStringLiteral("row %1 column %2").arg(first.y()).arg(first.x()))) {
                sawFirst = true;
                EXPECT_TRUE(description.contains(firstClue)) << file << ": " << description.toStdString();
            }
        }
        EXPECT_TRUE(sawFirst) << file << ": no box named " << firstName.toStdString();
    }
}

// A clue's answer box is named with the clue itself, its number and direction, so that a
// screen reader says what to type into it, not only "Down: 1".
TEST_F(AccessibilityTest, AnAnswerBoxIsNamedWithItsClue) {
    makePlainWebPuzzle(g);
    writeAllKinds();
    // The entry of the first down clue opened and its box focused, in the page's own way.
    const int down = g.dcl(1);
    const QString row = QString::number(g.listy(down) - 1);
    const QString column = QString::number(g.listx(down) - 1);
    const QString number = QString::number(g.dq(1));
    const struct {
        const char* file;
        QString open;
    } pages[] = {
        {"interactive.html", QStringLiteral("ShowClue(%1,%2,%3); document.getElementById('GD_%1_%2_%3').focus(); true").arg(number, row, column)},
        {"twoframe.html", QStringLiteral("ShowClue(%1,%2,%3); TopFrame.document.getElementById('BD%1').focus(); true").arg(number, row, column)},
        {"template.html", QStringLiteral("ShowClue(%1,%2,%3); TopFrame.document.getElementById('BD%1').focus(); true").arg(number, row, column)},
    };
    for (const auto& [file, open] : pages) {
        const QJsonObject reply = BrowserSession::shared().open(request(
            path(QString::fromLatin1(file)),
            {{"waitMs", 300}, {"noDom", true}, {"steps", QJsonArray{QJsonObject{{"eval", open}}, QJsonObject{{"focused", true}}}}}));
        ASSERT_FALSE(reply.contains(QStringLiteral("error"))) << reply.value(QStringLiteral("error")).toString().toStdString();
        const QJsonObject focused = reply.value(QStringLiteral("results")).toArray().at(1).toObject();
        const QString name = focused.value(QStringLiteral("name")).toString();
        EXPECT_EQ(focused.value(QStringLiteral("role")).toString(), QStringLiteral("textbox")) << file;
        EXPECT_TRUE(name.contains(g.clist(down))) << file << ": " << name.toStdString();
        EXPECT_TRUE(name.contains(QStringLiteral("Down")) && name.contains(number)) << file << ": " << name.toStdString();
    }
}

// Return pressed in a clue's answer box enters the answer, as the Enter button beside it does:
// every word typed and entered that way stands in the grid, and the puzzle checks as solved.
TEST_F(AccessibilityTest, ReturnInAnAnswerBoxEntersTheWord) {
    makePlainWebPuzzle(g);
    writeAllKinds();
    for (const KeyboardPage& kind : kKeyboardPages) {
        if (QString::fromLatin1(kind.file) != QStringLiteral("twoframe.html") && QString::fromLatin1(kind.file) != QStringLiteral("template.html"))
            continue;
        const QJsonObject opened =
            BrowserSession::shared().open(request(path(QString::fromLatin1(kind.file)), {{"keep", true}, {"waitMs", 300}, {"noDom", true}}));
        ASSERT_FALSE(opened.contains(QStringLiteral("error"))) << opened.value(QStringLiteral("error")).toString().toStdString();
        const int page = opened.value(QStringLiteral("page")).toInt();
        for (int k = 1; k <= g.totalwords; ++k) {
            const bool across = g.listd(k) == 2;
            int number = 0;
            for (int e = 1; e <= (across ? g.ac : g.dc); ++e)
                number = (across ? g.acl(e) : g.dcl(e)) == k ? (across ? g.aq(e) : g.dq(e)) : number;
            const int row = g.listy(k) - 1;
            const int column = g.listx(k) - 1;
            const QString open = QStringLiteral("ShowClue(%1,%2,%3); TopFrame.document.getElementById('%4%1').focus(); true")
                                     .arg(QString::number(number), QString::number(row), QString::number(column),
                                          across ? QStringLiteral("BA") : QStringLiteral("BD"));
            // What the grid holds along the word, once the word is in.
            QString held;
            for (int i = 0; i < g.list(k).size(); ++i)
                held += QStringLiteral("%1G[%2][%3]").arg(i == 0 ? QString() : QStringLiteral("+")).arg(across ? row : row + i).arg(across ? column + i : column);
            const QString answer = g.list(k);
            const QJsonArray steps{QJsonObject{{"eval", open}}, QJsonObject{{"type", answer.toLower()}}, key(QStringLiteral("Enter")),
                                   until(held + QStringLiteral(" == ") + scriptString(answer), ""), QJsonObject{{"eval", held}}};
            EXPECT_EQ(run(page, steps).toString(), answer) << kind.name << ": " << answer.toStdString();
        }
        ASSERT_TRUE(run(page, {eval(QStringLiteral("BottomFrame.document.querySelector('input[value=Check]').focus(); true"))}).toBool());
        const QString solved = QStringLiteral("(%1).indexOf(%2) >= 0").arg(QString::fromLatin1(kind.result), scriptString(QString::fromLatin1(kind.solved)));
        const QString result =
            run(page, {key(QStringLiteral("Enter")), until(solved, kind.resultFrame), eval(kind.result, kind.resultFrame)}).toString();
        EXPECT_TRUE(result.contains(QString::fromLatin1(kind.solved))) << kind.name << ": " << result.toStdString();
        BrowserSession::shared().open(QJsonObject{{QStringLiteral("page"), page}, {QStringLiteral("close"), true}});
    }
}

struct Device {
    const char* name;
    int width;
    int height;
};

void PrintTo(const Device& d, std::ostream* os) { *os << d.name; }

class DeviceTest : public AccessibilityTest, public ::testing::WithParamInterface<Device> {};

// On a portrait phone and a tablet, with a grid of the greatest width, no page scrolls
// sideways and every box is in the window or in the grid's own scroll box. With
// QV_SCREENSHOT_DIR set the pages are photographed there.
TEST_P(DeviceTest, EveryBoxShowsWithoutSidewaysScrolling) {
    const auto [device, width, height] = GetParam();
    startPuzzle(g, 25, 6);
    setTitles(g, QStringLiteral("Wide"), QStringLiteral("Fill in each answer."));
    g.totalwords = 2;
    place(g, 1, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 2, 1, 2, QStringLiteral("The alphabet nearly"));
    place(g, 2, QStringLiteral("ACE"), 1, 3, 1, QStringLiteral("Top card"));
    writeAllKinds();
    const QString shots = qEnvironmentVariable("QV_SCREENSHOT_DIR");
    {
        for (const PageKind& kind : kPageKinds) {
            QJsonObject r = request(path(QString::fromLatin1(kind.file)),
                                    {{"layout", true}, {"waitMs", 300},
                                     {"viewport", QJsonObject{{"width", width}, {"height", height}, {"mobile", true}}}});
            if (!shots.isEmpty())
                r[QStringLiteral("screenshot")] = QDir(shots).filePath(QString::fromLatin1(device) + QLatin1Char('-') +
                                                                      QString::fromLatin1(kind.name) + QStringLiteral(".png"));
            const QJsonObject reply = BrowserSession::shared().open(r);
            ASSERT_FALSE(reply.contains(QStringLiteral("error"))) << reply.value(QStringLiteral("error")).toString().toStdString();
            for (const QJsonValue& v : reply.value(QStringLiteral("layout")).toArray()) {
                const QJsonObject frame = v.toObject();
                const std::string where = std::string(device) + " " + kind.name + " [" + frame.value(QStringLiteral("frame")).toString().toStdString() + "]";
                EXPECT_LE(frame.value(QStringLiteral("scrollWidth")).toInt(), frame.value(QStringLiteral("innerWidth")).toInt()) << where;
                EXPECT_TRUE(frame.value(QStringLiteral("outside")).toArray().isEmpty())
                    << where << ": " << QJsonDocument(frame.value(QStringLiteral("outside")).toArray()).toJson().toStdString();
            }
            EXPECT_TRUE(reply.value(QStringLiteral("dom")).toString().contains(QStringLiteral("name=\"viewport\""))) << kind.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceTest,
                         ::testing::Values(Device{"PortraitPhone", 390, 844}, Device{"Tablet", 768, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a finger can aim at in the document as shown: every control, link and element with a
// click of its own that a tap at its middle reaches (a clue number that its square's box lies
// over is no target of its own); "targets small what...", those smaller than 24 by 24 pixels
// named with their size.
const char* const kSmallTargets = R"JS((() => {
  let count = 0;
  const small = [];
  for (const e of document.querySelectorAll('a[href], button, input:not([type=hidden]), select, textarea, [onclick]')) {
    if (e.getClientRects().length === 0 || getComputedStyle(e).visibility !== 'visible') continue;
    e.scrollIntoView({ block: 'center', inline: 'center' });
    const r = e.getBoundingClientRect();
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    if (!hit || !(hit === e || e.contains(hit))) continue;
    ++count;
    if (r.width < 23.5 || r.height < 23.5)
      small.push(e.tagName + ' "' + (e.id || e.name || e.value || e.textContent.trim()).slice(0, 24) + '" ' + Math.round(r.width) + 'x' + Math.round(r.height));
  }
  return count + ' ' + small.length + ' ' + small.slice(0, 6).join(', ');
})())JS";

// The smallest text of a number in the grid, in pixels, and that number.
const char* const kSmallestGridNumber = R"JS((() => {
  let smallest = 0, what = '';
  for (const box of document.querySelectorAll('.GridBox')) {
    const walk = document.createTreeWalker(box, NodeFilter.SHOW_TEXT);
    while (walk.nextNode()) {
      const t = walk.currentNode;
      if (!/^\s*\d+\s*$/.test(t.textContent) || t.parentElement.getClientRects().length === 0) continue;
      const size = parseFloat(getComputedStyle(t.parentElement).fontSize);
      if (!smallest || size < smallest) { smallest = size; what = t.textContent.trim(); }
    }
  }
  return smallest + ' ' + what;
})())JS";

// A phone's screen: narrow, and touched rather than clicked.
QJsonObject phone(int width = 390) {
    return QJsonObject{{"width", width}, {"height", 844}, {"mobile", true}};
}

// On a phone a tap on a letter square, with a number or without, brings up the keyboard: the
// focus goes to a box that takes text (a numbered square of the two-frame page opens its clue's
// answer box, as a click on it does).
TEST_F(AccessibilityTest, OnAPhoneATapOnASquareBringsUpTheKeyboard) {
    makePlainWebPuzzle(g);
    writeAllKinds();
    ASSERT_EQ(g.letter(3, 1), QStringLiteral("T"));
    ASSERT_EQ(g.clnum(3, 1), 0);
    ASSERT_GT(g.clnum(1, 1), 0);
    const struct {
        const char* file;
        const char* frame;
        const char* plain;
        const char* numbered;
    } pages[] = {
        {"interactive.html", "", "#Sq_0_2", "#Sq_0_0"},
        {"twoframe.html", "BottomFrame", "#Sq_0_2", "#Sq_0_0"},
        {"template.html", "BottomFrame", "#Sq_0_2", "#Sq_0_0"},
        {"setmain.htm", "CodeFrame", "#B_3_1", "#B_1_1"},
    };
    for (const auto& [file, frame, plain, numbered] : pages) {
        // The plain square first: the numbered one of the two-frame page moves the focus away.
        QJsonArray steps;
        for (const char* square : {plain, numbered})
            steps << QJsonObject{{"tap", QString::fromLatin1(square)}, {"frame", QString::fromLatin1(frame)}} << QJsonObject{{"focused", true}};
        const QJsonObject reply = BrowserSession::shared().open(
            request(path(QString::fromLatin1(file)), {{"waitMs", 300}, {"noDom", true}, {"viewport", phone()}, {"steps", steps}}));
        ASSERT_FALSE(reply.contains(QStringLiteral("error"))) << reply.value(QStringLiteral("error")).toString().toStdString();
        const QJsonArray results = reply.value(QStringLiteral("results")).toArray();
        qsizetype at = 0;
        for (const char* square : {plain, numbered}) {
            EXPECT_TRUE(results.at(at++).toBool()) << file << " " << square << ": no such square";
            const QJsonObject focused = results.at(at++).toObject();
            EXPECT_EQ(focused.value(QStringLiteral("role")).toString(), QStringLiteral("textbox"))
                << file << " " << square << ": the tap left the focus on " << QJsonDocument(focused).toJson(QJsonDocument::Compact).toStdString();
        }
    }
}

// On a phone every target a finger aims at, on every page kind and in every frame, is at least
// 24 by 24 pixels: the squares, the letter boxes, the buttons, the answer boxes with their Enter
// buttons once a clue is open. The numbers in the grid are at least 12 pixels high, on the
// narrowest phone too.
TEST_F(AccessibilityTest, OnAPhoneEveryTargetIsLargeEnoughAndEveryNumberReadable) {
    makePlainWebPuzzle(g);
    web.printhtmlsol = true;
    writeAllKinds();
    const QString openClue = QStringLiteral("ShowClue(%1,%2,%3); true").arg(g.aq(1)).arg(g.listy(g.acl(1)) - 1).arg(g.listx(g.acl(1)) - 1);
    const struct {
        const char* file;
        QStringList frames;
        QString before; // played in the top document first
        const char* gridFrame; // "-" where the page has no grid
    } pages[] = {
        {"static.html", {""}, QString(), ""},
        {"staticSol.html", {""}, QString(), "-"},
        {"setmain.htm", {"CodeFrame", "FeedbackFrame"}, QString(), "CodeFrame"},
        {"setSol.htm", {""}, QString(), "-"},
        {"interactive.html", {""}, openClue, ""},
        {"interactiveSol.html", {""}, QString(), "-"},
        {"twoframe.html", {"TopFrame", "BottomFrame"}, openClue, "BottomFrame"},
        {"template.html", {"TopFrame", "BottomFrame"}, openClue, "BottomFrame"},
    };
    for (const auto& [file, frames, before, gridFrame] : pages) {
        const bool hasGrid = QString::fromLatin1(gridFrame) != QStringLiteral("-");
        QJsonArray steps;
        if (!before.isEmpty())
            steps << eval(before);
        for (int width : {390, 320}) {
            steps << QJsonObject{{"viewport", phone(width)}};
            for (const QString& frame : frames)
                steps << QJsonObject{{"eval", kSmallTargets}, {"frame", frame}};
            if (hasGrid)
                steps << QJsonObject{{"eval", kSmallestGridNumber}, {"frame", QString::fromLatin1(gridFrame)}};
        }
        const QJsonObject reply = BrowserSession::shared().open(
            request(path(QString::fromLatin1(file)), {{"waitMs", 300}, {"noDom", true}, {"viewport", phone()}, {"steps", steps}}));
        ASSERT_FALSE(reply.contains(QStringLiteral("error"))) << reply.value(QStringLiteral("error")).toString().toStdString();
        const QJsonArray results = reply.value(QStringLiteral("results")).toArray();
        qsizetype at = before.isEmpty() ? 0 : 1;
        for (int width : {390, 320}) {
            ++at;
            for (const QString& frame : frames) {
                const QString targets = results.at(at++).toString();
                std::cout << "targets " << file << " [" << frame.toStdString() << "] at " << width << ": " << targets.toStdString() << '\n';
                EXPECT_EQ(targets.section(u' ', 1, 1), QStringLiteral("0"))
                    << file << " [" << frame.toStdString() << "] at " << width << " pixels: " << targets.toStdString();
            }
            if (hasGrid) {
                const QString smallest = results.at(at++).toString();
                EXPECT_GE(smallest.section(u' ', 0, 0).toDouble(), 12.0) << file << " at " << width << " pixels: " << smallest.toStdString();
            }
        }
    }
}

} // namespace

// On a narrow phone, beside clues long enough to fill several lines, every number of the
// interactive page's clue lists stands whole on one line: "14." broken into "1", "4" and "."
// reads as two clues numbered 1.
TEST_F(AccessibilityTest, ClueNumbersStayWholeBesideLongClues) {
    startPuzzle(g, 25, 20);
    setTitles(g, QStringLiteral("Long clues"), QStringLiteral("Fill in each answer."));
    const QString clue = QStringLiteral("A clue long enough to wrap over several lines of a narrow phone, with an unbrokenwordofquiteafewletters");
    int k = 0;
    place(g, ++k, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 2, 1, 1, clue);
    for (int x = 1; x <= 25; x += 2) {
        ++k;
        place(g, k, g.letter(x, 1) + QStringLiteral("ORDS"), 1, x, 1, clue);
    }
    g.totalwords = k;
    wordListFromPlaced(g);
    writeAllKinds();
    const QJsonObject reply = BrowserSession::shared().open(request(
        path(QStringLiteral("interactive.html")),
        {{"noDom", true},
         {"viewport", QJsonObject{{"width", 320}, {"height", 568}, {"mobile", true}}},
         {"steps", QJsonArray{QJsonObject{{"eval", "(() => { const links = document.querySelectorAll('td.ClueNum a'); let broken = [];"
                                                   " for (const a of links) if (a.getClientRects().length > 1) broken.push(a.textContent.trim());"
                                                   " return links.length + ' ' + broken.join(','); })()"}}}}}));
    ASSERT_FALSE(reply.contains(QStringLiteral("error"))) << reply.value(QStringLiteral("error")).toString().toStdString();
    const QString result = reply.value(QStringLiteral("results")).toArray().at(0).toString();
    EXPECT_EQ(result, QStringLiteral("%1 ").arg(k)) << "clue numbers broken across lines: " << result.toStdString();
}
