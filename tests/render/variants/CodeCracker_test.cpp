#include "render/variants/CodeCracker.h"

#include "render/PrintPreparation.h"
#include "render/crossword/SheetFixture.h"
#include "render/variants/LetterCode.h"
#include "text/App.h"

using namespace qv;
using namespace qv::test;

namespace {

class CodeCrackerTest : public SheetFixture {
protected:
    CodeCrackerTest() {
        g.puzzlefont = QStringLiteral("Arial");
        g.xzone = 25;
        g.yzone = 20;
    }
    RecordingJob job;
    Page& page() { return *job.page; }
    RecordingSurface s{612, 792};
    const Array1<int, 26>& code() { return page().handoff.code; }

    // The print job's preparation, then the puzzle sheet from the current crossword.
    void drawFromCurrent() {
        g.currentclueless = 1;
        prepareCluelessPrint(g, g, page().handoff);
        DrawCurrentClueless(page(), s, g);
    }
    // The print job's preparation, then the puzzle sheet of the clue-less layout.
    void drawLaidOut() {
        g.currentclueless = 0;
        prepareCluelessPrint(g, g, page().handoff);
        DrawClueless(s, g, page().handoff, 0);
    }

    // A code in which number n stands for the letter 27 - n: Z is 1, A is 26.
    void reverseCode() {
        for (int n = 1; n <= 26; ++n)
            page().handoff.code(n) = 27 - n;
    }
    std::vector<RecordingSurface::Op> textsOf(const RecordingSurface& on, double size) const {
        std::vector<RecordingSurface::Op> out;
        for (const auto& op : on.opsOf("text"))
            if (op.style.size == size)
                out.push_back(op);
        return out;
    }
    int framesSized(const RecordingSurface& on, double w, double h) const {
        int n = 0;
        for (const auto& op : on.opsOf("rect"))
            n += op.rect.width() == w && op.rect.height() == h;
        return n;
    }
};

// Words kept in lower case still get their code numbers, and the reveals end.
TEST_F(CodeCrackerTest, LowerCaseCrosswordPrintsNumbered) {
    put("cat", 1, 1, 2);
    put("cow", 1, 1, 1);
    g.ftotalwords = 2;
    g.fxzone = g.xzone;
    g.fyzone = g.yzone;
    g.level = 1;
    drawFromCurrent();
    // Five letter cells, each with its number in size 6.
    EXPECT_EQ(framesSized(s, 20, 22), 5);
    const auto numbers = textsOf(s, 6);
    ASSERT_EQ(numbers.size(), 5u);
    const int c = codeNumberOfLetter("C", code());
    EXPECT_EQ(numbers.front().text, QString::number(c));
    // At most the five letters used are revealed, each the letter of its own number.
    int shown = 0;
    for (int n = 1; n <= 26; ++n)
        shown += page().handoff.codeRevealed(n) != 0;
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 5);
}

TEST_F(CodeCrackerTest, MessageBoxesHoldTheNumbersOfTheFirst78Letters) {
    put("CAT", 1, 1, 2);
    g.ftotalwords = 1;
    g.fxzone = g.xzone;
    g.fyzone = g.yzone;
    g.cmess = QStringLiteral("go home") + QString(80, u'x');
    drawFromCurrent();
    EXPECT_EQ(framesSized(s, 20, 23), 78);
    const auto numbers = textsOf(s, 6);
    // 3 cells of CAT, then the message: boxes 1, 2, 4..7 and 8..78 (x); the blank stays empty.
    ASSERT_EQ(numbers.size(), 3u + 77u);
    const int X0 = static_cast<int>((page().PrintAreaWidth() - 494) / 2.0 + page().PrintAreaLeft());
    const int T = page().PrintAreaTop();
    const auto& first = numbers[0];
    EXPECT_EQ(first.rect.topLeft(), QPointF(X0 + 2, T + 640 + 7));
    EXPECT_EQ(first.text, QString::number(codeNumberOfMessageChar(QChar('G'), code())));
    EXPECT_EQ(numbers[2].rect.x(), X0 + 19 * 3 + 2); // "h" in box 4
    EXPECT_EQ(numbers[2].text, QString::number(codeNumberOfMessageChar(QChar('H'), code())));
    EXPECT_EQ(numbers[26 - 1].rect.y(), T + 662 + 7); // box 27 starts row 2
}

// The answer sheet's code table and message stand at fixed places of the surface; only the
// grid follows the print area.
TEST_F(CodeCrackerTest, AnswerSheetPositions) {
    reverseCode();
    g.fletter(1, 1) = "C";
    g.fletter(2, 1) = "-";
    g.fletter(3, 1) = "7";
    g.fletter(25, 20) = "a";
    g.lettercase = 0;
    g.cmess = QStringLiteral("Go");
    DrawCurrentCluelessSol(page(), s, g);

    const auto frames = s.opsOf("rect");
    // 52 table boxes, 78 message boxes, 4 cells.
    ASSERT_EQ(frames.size(), 52u + 78u + 4u);
    EXPECT_EQ(frames[0].rect, QRectF(46, 557, 20, 21));
    EXPECT_EQ(frames[1].rect, QRectF(46, 577, 20, 21));
    EXPECT_EQ(frames[52].rect, QRectF(46, 640, 20, 23));
    EXPECT_EQ(frames[52 + 77].rect, QRectF(46 + 19 * 25, 684, 20, 23));
    const int GX = static_cast<int>(page().PrintAreaLeft() + (page().PrintAreaWidth() - 480) / 2.0);
    EXPECT_EQ(frames[130].rect, QRectF(GX, 90, 20, 21));
    EXPECT_EQ(frames[133].rect, QRectF(GX + 19 * 24, 90 + 20 * 19, 20, 21));

    const Found heading = find(s, "Code Cracker Table");
    EXPECT_EQ(heading.op.rect.topLeft(), QPointF(20, 550));
    EXPECT_EQ(find(s, "Here is the Secret Message").op.rect.topLeft(), QPointF(20, 630));
    // The message: G is number 20, shown with its letter in upper case.
    const auto small = textsOf(s, 6);
    EXPECT_EQ(small[0].text, "20");
    EXPECT_EQ(small[0].rect.topLeft(), QPointF(48, 647));
    // The grid: C is 24 with its letter; the hyphen and the 7 without a number; a in lower
    // case as the letter case asks, numbered as A.
    EXPECT_EQ(small[2].text, "24");
    EXPECT_EQ(small[2].rect.topLeft(), QPointF(GX + 2, 97));
    EXPECT_EQ(small[3].text, "26");
    EXPECT_EQ(small.size(), 4u);
    EXPECT_EQ(find(s, "-").count, 1);
    QStringList inThird;
    for (const auto& op : s.opsOf("text"))
        if (QRectF(GX + 38, 90, 20, 21).contains(op.rect.topLeft()))
            inThird << op.text;
    EXPECT_EQ(inThird, QStringList{"7"});
    EXPECT_EQ(find(s, "a").count, 1);
    EXPECT_EQ(find(s, "Z").op.rect.topLeft().y(), 590);
}

// Every character of an answer is on the answer sheet: one that no code number stands for
// (an accented letter, a digit, an apostrophe, a hyphen, a letter of another alphabet) is shown
// in its cell without a number, in the letter case the sheet asks for.
struct UncodedCell {
    const char* stored;
    int lettercase;
    const char* shown;
};

class CodeCrackerUncodedTest : public CodeCrackerTest, public ::testing::WithParamInterface<UncodedCell> {};

TEST_P(CodeCrackerUncodedTest, TheAnswerSheetShowsItInItsCellWithoutANumber) {
    const UncodedCell& cell = GetParam();
    reverseCode();
    g.fletter(1, 1) = "C";
    g.fletter(2, 1) = "A";
    g.fletter(3, 1) = "F";
    g.fletter(4, 1) = QString::fromUtf8(cell.stored);
    g.lettercase = cell.lettercase;
    DrawCurrentCluelessSol(page(), s, g);

    const int GX = static_cast<int>(page().PrintAreaLeft() + (page().PrintAreaWidth() - 480) / 2.0);
    const QRectF fourth(GX + 19 * 3, 90, 20, 21);
    QStringList inFourth;
    for (const auto& op : s.opsOf("text"))
        if (fourth.contains(op.rect.topLeft()))
            inFourth << op.text;
    EXPECT_EQ(inFourth, QStringList{QString::fromUtf8(cell.shown)});
    // The three coded letters keep their numbers; the fourth cell has none.
    EXPECT_EQ(textsOf(s, 6).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Characters, CodeCrackerUncodedTest,
                         ::testing::Values(UncodedCell{"\u00C9", 1, "\u00C9"}, UncodedCell{"\u00C9", 0, "\u00E9"},
                                           UncodedCell{"7", 1, "7"}, UncodedCell{"'", 1, "'"},
                                           UncodedCell{"-", 0, "-"}, UncodedCell{"\u03A9", 1, "\u03A9"},
                                           UncodedCell{"\u0416", 0, "\u0436"}));

// The puzzle sheet of one word across, from the crossword on screen or from a word list.
class CodeCrackerOneWordTest : public CodeCrackerTest {
protected:
    void drawOneWord(const QString& word, bool fromCurrent) {
        if (fromCurrent) {
            put(word, 1, 1, 2);
            g.ftotalwords = 1;
            g.fxzone = g.xzone;
            g.fyzone = g.yzone;
            drawFromCurrent();
        } else {
            g.fxzone = g.fyzone = 15;
            for (int i = 0; i < word.size(); ++i)
                g.fletter(i + 1, 1) = word.mid(i, 1);
            g.flist(1) = word;
            g.ftotalwords = 1;
            g.Wordlistlines = false;
            drawLaidOut();
        }
    }
};

// The hyphen of PORTE-MONNAIE has no code number; the puzzle sheet shows it, once, whatever
// hints are chosen, from the crossword on screen and from a word list alike.
class CodeCrackerHyphenTest : public CodeCrackerOneWordTest,
                              public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(CodeCrackerHyphenTest, ThePuzzleSheetShowsTheHyphenOnce) {
    const auto [fromCurrent, hints] = GetParam();
    g.hints = hints;
    drawOneWord(QStringLiteral("AB-CD"), fromCurrent);
    EXPECT_EQ(framesSized(s, 20, 22), 5);
    EXPECT_EQ(find(s, "-").count, 1);
    // The four letters keep their numbers; the hyphen has none.
    EXPECT_EQ(textsOf(s, 6).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(EveryHint, CodeCrackerHyphenTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0, 1, 2, 3, 4)));

// Any other character without a code number (an accented letter, a digit, a letter of another
// alphabet) is given in its cell as well: an empty box without a number cannot be solved.
class CodeCrackerUncodedPuzzleTest : public CodeCrackerOneWordTest,
                                     public ::testing::WithParamInterface<std::tuple<bool, const char*>> {};

TEST_P(CodeCrackerUncodedPuzzleTest, ThePuzzleSheetShowsTheCharacterOnce) {
    const auto [fromCurrent, character] = GetParam();
    g.hints = 0;
    const QString word = QStringLiteral("AB") + QString::fromUtf8(character) + QStringLiteral("CD");
    drawOneWord(word, fromCurrent);
    // Drawn once in the grid's letter font (the code table is in Times, the numbers at 6).
    int shown = 0;
    for (const auto& op : s.opsOf("text"))
        shown += op.text == QString::fromUtf8(character) && op.style.font == g.puzzlefont && op.style.size != 6;
    EXPECT_EQ(shown, 1);
    // The four letters A to Z keep their numbers; the character has none.
    EXPECT_EQ(textsOf(s, 6).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Characters, CodeCrackerUncodedPuzzleTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values("\u00C9", "\u00DC", "7", "\u03A9", "\u0416")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "FromCurrent" : "FromList") +
                                    std::to_string(info.index);
                         });

// A secret message keeps every character: one with no code number (an accented letter, a
// digit) stands in its box as it is, in capitals, on the puzzle sheet and the answer sheet, from
// the crossword on screen and from a word list; a blank stays an empty box.
class CodeCrackerMessageTest : public CodeCrackerOneWordTest,
                               public ::testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    // The letters (not the small numbers) in each message box of a sheet, in box order. The 78
    // boxes are drawn before the grid, whose cells may have their size.
    static QStringList messageBoxLetters(const RecordingSurface& on) {
        QStringList out;
        for (const auto& box : on.opsOf("rect")) {
            if (box.rect.width() != 20 || box.rect.height() != 23 || out.size() == 78)
                continue;
            QString inBox;
            for (const auto& op : on.opsOf("text"))
                if (op.style.size != 6 && box.rect.contains(op.rect.topLeft()))
                    inBox += op.text;
            out << inBox;
        }
        return out;
    }

    // The message boxes' letters of the sheet this test draws for a puzzle of CAT.
    QStringList messageBoxesOf(const QString& message) {
        const auto [fromCurrent, answers] = GetParam();
        g.cmess = message;
        drawOneWord(QStringLiteral("CAT"), fromCurrent);
        RecordingSurface answerSheet{612, 792};
        if (answers) {
            if (fromCurrent)
                DrawCurrentCluelessSol(page(), answerSheet, g);
            else
                DrawCluelessSol(answerSheet, g, page().handoff);
        }
        return messageBoxLetters(answers ? answerSheet : s);
    }
};

TEST_P(CodeCrackerMessageTest, UncodedCharactersStandInTheirBoxes) {
    const bool answers = std::get<1>(GetParam());
    const QStringList boxes = messageBoxesOf(QStringLiteral("caf\u00E9 at 8"));
    ASSERT_EQ(boxes.size(), 78);
    const QString c = answers ? QStringLiteral("C") : QString();
    const QString a = answers ? QStringLiteral("A") : QString();
    EXPECT_EQ(boxes.mid(0, 9), (QStringList{c, a, answers ? QStringLiteral("F") : QString(), QStringLiteral("\u00C9"),
                                             QString(), a, answers ? QStringLiteral("T") : QString(), QString(),
                                             QStringLiteral("8")}));
    EXPECT_EQ(boxes.at(9), QString());
}

// An emoji, a mathematical letter and a rare ideograph are stored as two halves; a skin tone,
// a family and a flag are several characters joined. Each is one character to the reader and
// takes one box, where it stands whole, and the letters after it keep their places.
TEST_P(CodeCrackerMessageTest, ACharacterOfSeveralPartsTakesOneBox) {
    const bool answers = std::get<1>(GetParam());
    const QStringList whole{QStringLiteral("\U0001F34E"),
                            QStringLiteral("\U0001F44D\U0001F3FD"),
                            QStringLiteral("\U0001D400"),
                            QStringLiteral("\U00020000"),
                            QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
                            QStringLiteral("\U0001F1EB\U0001F1F7"),
                            QStringLiteral("e\u0301")};
    const QStringList boxes = messageBoxesOf(whole.join(QStringLiteral("a")) + QStringLiteral("t"));
    ASSERT_EQ(boxes.size(), 78);
    QStringList expected;
    for (const QString& character : whole)
        expected << character.toUpper() << (answers ? QStringLiteral("A") : QString());
    expected.back() = answers ? QStringLiteral("T") : QString();
    EXPECT_EQ(boxes.mid(0, expected.size()), expected);
    EXPECT_EQ(boxes.at(expected.size()), QString());
}

INSTANTIATE_TEST_SUITE_P(EverySheet, CodeCrackerMessageTest, ::testing::Combine(::testing::Bool(), ::testing::Bool()));

TEST_F(CodeCrackerTest, WordListSheetListsOnlyThePlacedWords) {
    g.fxzone = g.fyzone = 15;
    g.fletter(1, 1) = "C";
    g.fletter(2, 1) = "A";
    g.fletter(3, 1) = "T";
    g.flist(1) = "CAT";
    g.flist(2) = "TOE";
    g.flist(3) = "STALE"; // left from a longer layout
    g.ftotalwords = 2;
    g.Wordlistlines = false;
    g.hints = 2;
    drawLaidOut();
    // No word-list headings or writing lines without Wordlistlines; the vowel A as a hint.
    EXPECT_EQ(find(s, "WORDLIST").count, 0);
    EXPECT_TRUE(s.opsOf("line").empty());
    EXPECT_GE(find(s, "A").count, 1);
    EXPECT_EQ(framesSized(s, 20, 22), 3);

    RecordingSurface answers{612, 792};
    DrawCluelessSol(answers, g, page().handoff);
    EXPECT_EQ(find(answers, "CAT").count, 1);
    EXPECT_EQ(find(answers, "TOE").count, 1);
    EXPECT_EQ(find(answers, "STALE").count, 0);
    EXPECT_EQ(find(answers, "WORDLIST").count, 2);
    // Both sheets show the same code: the answer's table under number n shows code(n).
    const int c = codeNumberOfLetter("C", code());
    const Found cell = find(answers, QString::number(c));
    EXPECT_GE(cell.count, 2); // in the table and in the grid
}

// The word-list heading in every print language stands over its own column of words: a long
// translation ("LISTA DE PALABRAS") ran off the answer sheet's right edge and, on the puzzle
// sheet, over the grid. The English heading keeps its usual size.
TEST_F(CodeCrackerTest, TheWordListHeadingStaysInItsColumnInEveryPrintLanguage) {
    g.fxzone = g.fyzone = 15;
    g.fletter(1, 1) = "C";
    g.fletter(2, 1) = "A";
    g.fletter(3, 1) = "T";
    g.flist(1) = "CAT";
    g.ftotalwords = 1;
    g.Wordlistlines = true;
    const double W = s.width();
    struct Sheet {
        const char* name;
        double leftEnd;  // where the left column of words ends
        double rightEnd; // and the right one
    };
    const Sheet puzzle{"puzzle sheet", 115, W - 15};
    const Sheet answers{"answer sheet", 115, W - 15};
    QStringList languages = Catalogue::shippedLanguages();
    languages.prepend(QStringLiteral("Default"));
    for (const QString& language : languages) {
        g.PrintLanguage = language;
        const QString heading = Catalogue::capitalsIn(language, App::kWordList(language));
        RecordingSurface drawn[2] = {RecordingSurface{612, 792}, RecordingSurface{612, 792}};
        g.currentclueless = 0;
        prepareCluelessPrint(g, g, page().handoff);
        DrawClueless(drawn[0], g, page().handoff, 0);
        DrawCluelessSol(drawn[1], g, page().handoff);
        for (int i = 0; i < 2; ++i) {
            const Sheet& sheet = i == 0 ? puzzle : answers;
            std::vector<RecordingSurface::Op> headings;
            for (const auto& op : drawn[i].opsOf("text"))
                if (op.text == heading)
                    headings.push_back(op);
            ASSERT_EQ(headings.size(), 2u) << language.toStdString() << " " << sheet.name;
            const QString where = language + u' ' + QLatin1String(sheet.name) + u' ' + heading;
            EXPECT_LE(headings[0].rect.right(), sheet.leftEnd + 0.5) << where.toStdString();
            EXPECT_LE(headings[1].rect.right(), sheet.rightEnd + 0.5) << where.toStdString();
            if (language == QLatin1String("Default")) {
                EXPECT_EQ(headings[0].style.size, 12) << where.toStdString();
                EXPECT_EQ(headings[1].style.size, 12) << where.toStdString();
            }
        }
    }
}

// A source that draws 1, 2, 3, ... 26 in turn gives the code in which each number stands for
// its own letter; the reveals then draw 1, 2, 3, 4 again, all used by BAD and CAB.
TEST_F(CodeCrackerTest, CodeTableShowsTheRevealedLettersOfTheDrawnCode) {
    std::vector<double> draws;
    for (int n = 0; n < 26; ++n)
        draws.push_back((n + 0.5) / 26);
    script(draws);
    g.fxzone = g.fyzone = 15;
    const QString grid[] = {"B", "A", "D"};
    for (int i = 0; i < 3; ++i)
        g.fletter(i + 1, 1) = grid[i];
    g.fletter(2, 2) = "B";
    g.flist(1) = "BAD";
    g.flist(2) = "CAB";
    g.ftotalwords = 2;
    g.level = 4;
    drawLaidOut();
    for (int n = 1; n <= 26; ++n)
        EXPECT_EQ(code()(n), n);
    const double left = (612 - 501) / 2;
    QStringList shown;
    for (const auto& op : s.opsOf("text"))
        if (op.rect.y() == 570) {
            shown << op.text;
            const int n = op.text.at(0).unicode() - 64;
            EXPECT_DOUBLE_EQ(op.rect.x(), left + 19 * (n - 1) + (20 - op.rect.width()) / 2);
        }
    EXPECT_EQ(shown, (QStringList{"A", "B", "C", "D"}));
    // The grid cells carry the numbers of their letters: B 2, A 1, D 4, B 2.
    QStringList numbers;
    for (const auto& op : s.opsOf("text"))
        if (op.style.size == 6)
            numbers << op.text;
    EXPECT_EQ(numbers, (QStringList{"2", "1", "4", "2"}));

    // The answer sheet shows the same code in full.
    RecordingSurface answers{612, 792};
    DrawCluelessSol(answers, g, page().handoff);
    QStringList table;
    for (const auto& op : answers.opsOf("text"))
        if (op.rect.y() == 570)
            table << op.text;
    ASSERT_EQ(table.size(), 26);
    EXPECT_EQ(table.front(), "A");
    EXPECT_EQ(table.back(), "Z");
}

} // namespace
