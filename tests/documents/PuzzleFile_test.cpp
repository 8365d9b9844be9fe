/*
 * Checks the puzzle file code from its smallest parts up: splitting bytes into lines, reading
 * numbers, folding line breaks and decoding Mac Roman, then writing and reading whole puzzles. The
 * writing tests fill the shared globals, turn them into bytes and look at single lines by
 * position, since the format gives a value its meaning by its line number alone. The reading tests
 * take stored files, or such files with one line altered, and check the content or the status that
 * comes back. One value too many or too few shifts everything after it, so many tests count lines.
 */
#include "documents/LineReader.h"
#include "documents/MacRoman.h"
#include "documents/PuzzleFile.h"
#include "support/PuzzleFixtures.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// Splits with the same LineReader that is under test in LineReaderTest, so a line here may end in
// any of the forms it accepts. Each view is turned into a QString before the next read, so the
// result does not depend on the bytes staying alive.
QStringList linesOf(const QByteArray& bytes) {
    QStringList out;
    LineReader reader(bytes);
    QByteArrayView line;
    while (reader.next(line))
        out << QString::fromUtf8(line);
    return out;
}

// Members are built in the order they are declared, so fresh is in place before g is bound and
// before a test body fills the puzzle. g is a reference to the shared state, not a copy: what a
// test sets through it is what the writer is handed.
class PuzzleFileTest : public ::testing::Test {
protected:
    FreshGlobals fresh;
    Globals& g = globals();
};

} // namespace

TEST(LineReaderTest, AcceptsEveryLineEndAndKeepsTheTail) {
    const QByteArray data("a\nb\r\nc\rd\n\n*BMP*\r\n\xff\xd8");
    LineReader reader(data);
    QByteArrayView line;
    QStringList lines;
    // The count is tested before next() is called, so exactly five lines are taken and the reader
    // stops in front of the picture marker. A sixth call would consume the marker line.
    for (int i = 0; i < 5 && reader.next(line); ++i)
        lines << QString::fromLatin1(line);
    EXPECT_EQ(lines, QStringList({"a", "b", "c", "d", ""}));
    // What follows the lines comes back byte for byte, its CR LF included. Picture data may hold
    // bytes that look like line ends, so it must not go through the line splitting.
    EXPECT_EQ(reader.remainder().toByteArray(), QByteArray("*BMP*\r\n\xff\xd8"));

    // The braces matter: with round brackets this would declare a function named empty, not a
    // reader. No bytes at all give no line, whereas a last line without a line end, as below, is
    // still handed out once.
    LineReader empty{QByteArrayView()};
    EXPECT_FALSE(empty.next(line));
    LineReader noEnd("last");
    ASSERT_TRUE(noEnd.next(line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(noEnd.next(line));
}

TEST(NumberAtStartTest, LeadingDigitsOnly) {
    // Leading blanks and one sign are accepted, reading stops at the first character that is no
    // digit, and no digits give 0. A number too large for an int stops at the nearest limit and
    // does not wrap, so it cannot turn into a small count that looks valid.
    const struct {
        const char* line;
        int value;
    } cases[] = {{"6.9", 6}, {"05", 5}, {"", 0}, {"abc", 0}, {"  12", 12}, {"-3", -3}, {"+4", 4},
                 {"7 words", 7}, {"-", 0}, {"99999999999999", INT_MAX}, {"-99999999999999", INT_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(numberAtStart(QByteArrayView(c.line)), c.value) << c.line;
}

// CR LF counts as one break and gives one blank, while two line feeds are two breaks and give two.
// Blanks already in the text are neither trimmed nor merged.
TEST(OneLineTest, LineBreaksBecomeOneBlank) {
    EXPECT_EQ(oneLine("a\nb"), "a b");
    EXPECT_EQ(oneLine("a\r\nb"), "a b");
    EXPECT_EQ(oneLine("a\rb"), "a b");
    EXPECT_EQ(oneLine(QString("a") + QChar(0x2028) + "b" + QChar(0x2029)), "a b ");
    EXPECT_EQ(oneLine("a\n\nb"), "a  b");
    EXPECT_EQ(oneLine("  as is  "), "  as is  ");
}

TEST(MacRomanTest, UpperHalfThroughTheTable) {
    // Bytes below 0x80 stand for themselves; the rows from 0x80 up need the table. 0xF0 is the
    // Apple logo, which Unicode has no character for, so it maps into the private use area at
    // U+F8FF.
    const struct {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {{'A', u'A'},     {0x7F, 0x7F},   {0x80, 0x00C4}, {0x8E, 0x00E9}, {0xA5, 0x2022},
                 {0xCA, 0x00A0}, {0xD5, 0x2019}, {0xDB, 0x20AC}, {0xF0, 0xF8FF}, {0xFF, 0x02C7}};
    for (const auto& c : cases)
        EXPECT_EQ(macRomanToUnicode(c.byte), c.unicode) << int(c.byte);
    EXPECT_EQ(decodeMacRoman("Caf\x8e"), QString::fromUtf8("Café"));
}

// ------------------------------------------------------------------------------------
// Writing

TEST_F(PuzzleFileTest, EmptyFullSizeGridHas1515Lines) {
    // The largest grid with no words: 10 header lines, 3 lines for each of the 25 * 20 = 500
    // cells, the two word counts, and the last 3 lines, 10 + 1500 + 2 + 3 = 1515. The counts are
    // written even when they are 0.
    g.xzone = 25;
    g.yzone = 20;
    g.newbmp = 2;
    const QStringList lines = linesOf(writePuzzleFile(g));
    EXPECT_EQ(lines.size(), 1515);
    EXPECT_EQ(lines.last(), "2");
}

TEST_F(PuzzleFileTest, SmallPuzzleLinesWhereTheLayoutPutsThem) {
    makeSmallPuzzle(g);
    const QByteArray bytes = writePuzzleFile(g);
    // The comparison with the stored file catches any change at all; the single lines below then
    // tell which part of the layout has moved.
    EXPECT_EQ(bytes, fileBytes(documentsData("small.qvxtext")));
    const QStringList lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), 489);
    // 1-based line numbers of the layout.
    auto at = [&](int n) { return lines[n - 1]; };
    EXPECT_EQ(at(1), "6");
    EXPECT_EQ(at(2), "15");
    EXPECT_EQ(at(3), "10");
    EXPECT_EQ(at(8), "Small Crossword");
    EXPECT_EQ(at(11), "C"); // cell (1,1)
    EXPECT_EQ(at(13), "A"); // cell (2,1): the second pair of lines
    EXPECT_EQ(at(14), ""); // its second letter
    EXPECT_EQ(at(10 + 300 + 1), "0"); // first cell state
    // 10 header lines, two letter lines for each of the 150 cells and then one state line for each
    // make 460. Each placed word takes five lines from there, the word first, its direction and
    // column next and its clue last. ANT is the second word, so its column is at 460 + 5 + 3 =
    // 468.
    const int placed = 10 + 3 * 150;
    EXPECT_EQ(at(placed + 1), "CAT");
    EXPECT_EQ(at(placed + 8), "2"); // ANT: column
    EXPECT_EQ(at(placed + 15), "Spinning toy");
    // The word list gives its count, then all the words, then all the clues, unlike the placed
    // words, whose values stand together. With 4 words, QUIZ is at offset 16 + 4 = 20 and its clue
    // at 20 + 4 = 24.
    EXPECT_EQ(at(placed + 16), "4");
    EXPECT_EQ(at(placed + 20), "QUIZ");
    EXPECT_EQ(at(placed + 24), ""); // QUIZ's clue
    EXPECT_EQ(at(placed + 25), "1");
    EXPECT_EQ(at(placed + 26), "QUIZ");
    EXPECT_EQ(at(487), ""); // player password
    EXPECT_EQ(at(489), "2");
    EXPECT_TRUE(bytes.endsWith("\n2\n"));
}

TEST_F(PuzzleFileTest, PlayerFileAddsOneEmptySlotPerWord) {
    makeSmallPuzzle(g);
    g.Playerpassword = QStringLiteral("letmein");
    const QStringList puzzle = linesOf(writePuzzleFile(g));
    const QStringList player = linesOf(writePuzzleFile(g, PuzzleFileKind::Player));
    ASSERT_EQ(player.size(), 493);
    const int unusedEnd = 10 + 450 + 15 + 1 + 8 + 1 + 1; // last unused word
    EXPECT_EQ(player.mid(0, unusedEnd), puzzle.mid(0, unusedEnd));
    EXPECT_EQ(player.mid(unusedEnd, 4), QStringList({"", "", "", ""}));
    EXPECT_EQ(player.mid(unusedEnd + 4), puzzle.mid(unusedEnd));
    EXPECT_EQ(player[unusedEnd + 4], "letmein");
}

TEST_F(PuzzleFileTest, KindTitlePairAndLineBreaks) {
    makeSmallPuzzle(g);
    g.worksheet = PuzzleKind::FindAWord;
    // With its own title empty, the puzzle is written with Puzzletitle and instructions. Both hold
    // line breaks, as do the clue and the password, and each must be folded into one line or every
    // later value would be read from the wrong place.
    g.savepuzzletitle.clear();
    g.Puzzletitle = QStringLiteral("Printed\ntitle");
    g.instructions = QStringLiteral("Line one\r\nline two");
    g.clist(1) = QStringLiteral("clue\rwith break");
    g.docPlayerpassword = QStringLiteral("pw\nlines");
    QStringList lines = linesOf(writePuzzleFile(g));
    ASSERT_EQ(lines.size(), 489); // no value spills onto another line
    EXPECT_EQ(lines[3], "1");
    EXPECT_EQ(lines[7], "Printed title");
    EXPECT_EQ(lines[8], "Line one line two");
    EXPECT_EQ(lines[10 + 450 + 4], "clue with break");
    EXPECT_EQ(lines[486], "pw lines");

    // The crossword's own pair wins as a pair, even with empty instructions.
    g.savepuzzletitle = QStringLiteral("Own title");
    g.saveinstructions.clear();
    lines = linesOf(writePuzzleFile(g));
    EXPECT_EQ(lines[7], "Own title");
    EXPECT_EQ(lines[8], "");
}

TEST_F(PuzzleFileTest, PictureCodesAndTail) {
    makePicturePuzzle(g);
    QByteArray bytes = writePuzzleFile(g);
    EXPECT_EQ(bytes, fileBytes(documentsData("picture.qvxtext")));
    // The code is 12 for a stretched picture and 11 for one that is not. The text searched for is
    // 9 bytes long, 4 for the code between its line ends and 5 for the marker, so the JPEG starts
    // at marker + 9.
    const qsizetype marker = bytes.indexOf("\n12\n*BMP*");
    ASSERT_GT(marker, 0);
    const QByteArray jpeg = bytes.mid(marker + 9);
    EXPECT_TRUE(jpeg.startsWith("\xff\xd8"));
    EXPECT_TRUE(jpeg.endsWith("\xff\xd9")); // no line end after the data
    EXPECT_FALSE(decodeJpeg(jpeg).isNull());

    g.stretch = false;
    // newbmp still asks for a picture, so the code 11 is written, but without image data neither
    // the marker nor a tail follows it.
    g.Clipart = QImage(); // code with no picture to write
    EXPECT_TRUE(writePuzzleFile(g).endsWith("\n11\n"));
    g.newbmp = 0;
    EXPECT_TRUE(writePuzzleFile(g).endsWith("\n0\n"));
}

TEST_F(PuzzleFileTest, CountsOutsideTheTablesAreNotWritten) {
    makeSmallPuzzle(g);
    // The grid tables end at 25 columns. The writer throws and returns no bytes, so a caller has
    // to expect the exception when counts may be out of range.
    g.xzone = 26;
    EXPECT_THROW(writePuzzleFile(g), std::out_of_range);
}

// ------------------------------------------------------------------------------------
// Reading

TEST_F(PuzzleFileTest, FilesHaveTheLineCountsOfTheirLayouts) {
    const struct {
        const char* file;
        int lines; // text lines, before any picture tail
    } cases[] = {
        {"small.qvxtext", 489},        // 10 + 3 * 150 + 5 * 3 + 1 + 2 * 4 + 1 + 1 + 3
        {"small.qvytext", 493},        // and one answer slot per word
        {"small.qv5", 485},            // 10 + 3 * 150 + 5 * 3 + 1 + 4 + 1 + 1 + 3
        {"oldpuzzle.qvx", 127},        // 9 + 3 * 35 + 5 * 2 + 3
        {"oldpuzzle-as-v6.qvxtext", 134}, // 10 + 3 * 35 + 5 * 2 + 1 + 2 * 2 + 1 + 3
        {"crossword.v4", 524},         // 508 + 5 * 3, and one line the import ignores
    };
    for (const auto& c : cases) {
        QByteArray data = fileBytes(documentsData(c.file));
        // The picture is cut off before counting because JPEG data can hold CR and LF bytes, which
        // would be counted as lines.
        const qsizetype tail = data.indexOf("*BMP*");
        if (tail >= 0)
            data.truncate(tail);
        EXPECT_EQ(linesOf(data).size(), c.lines) << c.file;
    }
}

TEST_F(PuzzleFileTest, ReadsEachLayoutOfTheSmallPuzzle) {
    const struct {
        const char* file;
        PuzzleLayout layout;
        int wcnt;
        int ucnt;
    } cases[] = {
        {"small.qvxtext", PuzzleLayout::Version6, 4, 1},
        {"small.qv5", PuzzleLayout::Version5, 4, 1},
        {"oldpuzzle.qvx", PuzzleLayout::Legacy, 2, 0},
    };
    // The first line decides the layout: 6 and 5 are versions, while a legacy file begins with its
    // grid width, 7 in oldpuzzle.qvx.
    for (const auto& c : cases) {
        const QByteArray data = fileBytes(documentsData(c.file));
        ASSERT_FALSE(data.isEmpty()) << c.file;
        const PuzzleReadResult r = readPuzzleFile(data);
        ASSERT_TRUE(r.ok()) << c.file << " " << r.problem.toStdString();
        EXPECT_EQ(r.layout, c.layout);
        EXPECT_EQ(r.content->wcnt, c.wcnt) << c.file;
        EXPECT_EQ(r.content->ucnt, c.ucnt) << c.file;
    }
}

TEST_F(PuzzleFileTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const QByteArray data = fileBytes(documentsData("small.qvxtext"));
    const PuzzleReadResult plain = readPuzzleFile(data);
    ASSERT_TRUE(plain.ok()) << plain.problem.toStdString();
    // The mark stands right before the number that decides the layout. Left in place it would keep
    // that line from starting with a digit, so each layout is tried and must be recognised as it
    // is without the mark.
    for (const char* name : {"small.qvxtext", "small.qv5", "oldpuzzle.qvx"}) {
        const QByteArray bytes = fileBytes(documentsData(name));
        const PuzzleReadResult r = readPuzzleFile("\xEF\xBB\xBF" + bytes);
        ASSERT_TRUE(r.ok()) << name << ": " << r.problem.toStdString();
        EXPECT_EQ(r.layout, readPuzzleFile(bytes).layout) << name;
    }
    const PuzzleReadResult marked = readPuzzleFile("\xEF\xBB\xBF" + data);
    EXPECT_EQ(marked.content->xzone, plain.content->xzone);
    EXPECT_EQ(marked.content->list(1), "CAT");
}

TEST_F(PuzzleFileTest, ATabInAClueIsNoControlCharacter) {
    QByteArray data = fileBytes(documentsData("small.qvxtext"));
    // The pattern holds the line ends on both sides, so only whole lines equal to the clue are
    // changed and the number of lines stays the same.
    data.replace("\nA pet that purrs\n", "\nA pet\tthat purrs\n");
    const PuzzleReadResult r = readPuzzleFile(data);
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_EQ(r.content->clist(1), "A pet\tthat purrs");
}

TEST_F(PuzzleFileTest, AClueWithAControlCharacterIsSavedSoTheFileOpens) {
    // Characters that come in with imported or pasted text: a word processor's line break
    // (vertical tab) and page break (form feed), an old DOS end-of-file mark, a C1 code of a
    // Windows-1252 list and the next-line code.
    const char16_t controls[] = {0x0B, 0x0C, 0x1A, 0x81, 0x85};
    for (const char16_t control : controls) {
        // The puzzle is built anew on each pass, so the character of the pass before is gone from
        // all three tables.
        makeSmallPuzzle(g);
        const QString clue = QStringLiteral("A pet") + QChar(control) + QStringLiteral("that purrs");
        g.clist(1) = clue;
        g.clues(1) = clue;
        g.ulist(1) = QStringLiteral("QU") + QChar(control) + QStringLiteral("IZ");
        // The reader refuses words and clues with control characters, so the writer has to put a
        // blank in place of each one. Without that, a puzzle could be saved and then not be opened
        // again.
        const PuzzleReadResult r = readPuzzleFile(writePuzzleFile(g));
        ASSERT_TRUE(r.ok()) << int(control) << " " << r.problem.toStdString();
        EXPECT_EQ(r.content->clist(1), "A pet that purrs") << int(control);
        EXPECT_EQ(r.content->clues(1), "A pet that purrs") << int(control);
        EXPECT_EQ(r.content->ulist(1), "QU IZ") << int(control);
        // The neighbouring word shows that no later value has moved, as would happen if the
        // character were taken for a line end.
        EXPECT_EQ(r.content->list(2), "ANT") << int(control);
    }
    // A TAB is kept as it stands.
    makeSmallPuzzle(g);
    g.clist(1) = QStringLiteral("A pet\tthat purrs");
    const PuzzleReadResult r = readPuzzleFile(writePuzzleFile(g));
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_EQ(r.content->clist(1), "A pet\tthat purrs");
}

TEST_F(PuzzleFileTest, Version5ClueTableFollowsPlacementOrder) {
    // Word list in another order than the placements, lower case: the words stay as
    // written and the clues are those of the placed words by placement index.
    QByteArray data = fileBytes(documentsData("small.qv5"));
    // Version 5 stores words without clues in its word list, so the reader fills the clue table
    // from the placed words. Entry 2 is the clue of ANT, the second placed word, although the
    // second listed word is now top. With 3 placed words, entry 4 stays empty.
    data.replace("\n4\nCAT\nANT\nTOP\nQUIZ\n", "\n4\nquiz\ntop\nant\ncat\n");
    const PuzzleReadResult r = readPuzzleFile(data);
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_EQ(r.content->words(1), "quiz");
    EXPECT_EQ(r.content->words(4), "cat");
    EXPECT_EQ(r.content->clues(2), "Small insect");
    EXPECT_EQ(r.content->clues(4), "");
}

TEST_F(PuzzleFileTest, PictureTailDecodes) {
    const PuzzleReadResult r = readPuzzleFile(fileBytes(documentsData("picture.qvxtext")));
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_EQ(r.content->newbmp, 1);
    EXPECT_TRUE(r.content->stretch);
    EXPECT_EQ(r.content->Clipart.size(), QSize(16, 12));
    const PuzzleReadResult legacy = readPuzzleFile(fileBytes(documentsData("oldpuzzle.qvx")));
    ASSERT_TRUE(legacy.ok());
    EXPECT_EQ(legacy.content->newbmp, 1);
    EXPECT_FALSE(legacy.content->stretch);
    EXPECT_EQ(legacy.content->Clipart.size(), QSize(12, 10));
}

TEST_F(PuzzleFileTest, PictureCodesOtherThanTheTwoMeanNoPicture) {
    const QByteArray small = fileBytes(documentsData("small.qvxtext"));
    const struct {
        const char* code;
        int newbmp;
    } cases[] = {{"0", 0}, {"2", 2}, {"", 2}, {"13", 2}, {"1", 2}, {"11", 1}};
    // Only 0 is read as 0; an empty line, 1 and 13 all end up as 2. Code 11 without a tail is no
    // error: newbmp is 1 and the picture stays null.
    for (const auto& c : cases) {
        QByteArray data = small;
        data.chop(2); // the "2" and its line end
        data += c.code;
        data += '\n';
        const PuzzleReadResult r = readPuzzleFile(data);
        ASSERT_TRUE(r.ok()) << c.code;
        EXPECT_EQ(r.content->newbmp, c.newbmp) << c.code;
        EXPECT_TRUE(r.content->Clipart.isNull());
    }
}

TEST_F(PuzzleFileTest, BrokenFilesAreRefused) {
    const QByteArray small = fileBytes(documentsData("small.qvxtext"));
    const QByteArray picture = fileBytes(documentsData("picture.qvxtext"));
    // Takes the line number counted from 1, as the layout does. Splitting and joining at the line
    // feed keeps the number of lines and the final line end, so each case differs from a good file
    // in one value only.
    auto replaceLine = [](QByteArray data, int line, const QByteArray& text) {
        QList<QByteArray> lines = data.split('\n');
        lines[line - 1] = text;
        return lines.join('\n');
    };
    const qsizetype bmp = picture.indexOf("*BMP*");
    // 3 placed and 198 unused words, each count within its table.
    makeSmallPuzzle(g);
    // Slot 1 keeps QUIZ from the small puzzle, so the loop starts at 2. 3 placed and 198 unused
    // words make 201, one more than the reader allows for both together.
    for (int k = 2; k <= 198; ++k)
        g.ulist(k) = QStringLiteral("EXTRA");
    g.ucnt = 198;
    const QByteArray tooManyWords = writePuzzleFile(g);
    // The line numbers follow from the layout of small.qvxtext: 311 is the first cell state, 461
    // to 465 the first placed word, 476 the list count, 477 to 480 the words, 481 to 484 their
    // clues, 485 the unused count and 486 the unused word. CAT runs across from column 1; moved to
    // column 14 it would need column 16 of a grid 15 wide. The legacy case of kind 12 stops after
    // four lines, yet the kind is what it is refused for.
    const struct {
        const char* name;
        QByteArray data;
        ReadStatus status;
    } cases[] = {
        {"empty file", QByteArray(), ReadStatus::Damaged},
        {"version line only", "6\n", ReadStatus::Damaged},
        {"width 26", replaceLine(small, 2, "26"), ReadStatus::Damaged},
        {"width 0", replaceLine(small, 2, "0"), ReadStatus::Damaged},
        {"legacy width 0", "0\n10\n1\n", ReadStatus::Damaged},
        {"legacy width 30", "30\n10\n1\n", ReadStatus::Damaged},
        {"height 21", replaceLine(small, 3, "21"), ReadStatus::Damaged},
        {"placed count 201", replaceLine(small, 6, "201"), ReadStatus::Damaged},
        {"placed count -1", replaceLine(small, 6, "-1"), ReadStatus::Damaged},
        {"word-list count 201", replaceLine(small, 476, "201"), ReadStatus::Damaged},
        {"unused count 201", replaceLine(small, 485, "201"), ReadStatus::Damaged},
        {"placed and unused above 200", tooManyWords, ReadStatus::Damaged},
        {"placed word off the grid", replaceLine(small, 463, "14"), ReadStatus::Damaged},
        {"placed word at column 0", replaceLine(small, 463, "0"), ReadStatus::Damaged},
        {"direction 3", replaceLine(small, 462, "3"), ReadStatus::Damaged},
        {"cell state 7", replaceLine(small, 311, "7"), ReadStatus::Damaged},
        {"kind 14", replaceLine(small, 4, "14"), ReadStatus::Damaged},
        {"truncated after the letters", linesOf(small).mid(0, 310).join('\n').toUtf8() + '\n', ReadStatus::Damaged},
        {"truncated before the picture code", small.left(small.size() - 2), ReadStatus::Damaged},
        {"picture tail not a JPEG", picture.left(bmp + 5) + "GIF89a not a picture", ReadStatus::Damaged},
        {"picture tail without marker", picture.left(bmp) + "garbage", ReadStatus::Damaged},
        // A word or clue holding a control character is as malformed as a bad count.
        {"NUL in a placed word", replaceLine(small, 461, QByteArray("C\0T", 3)), ReadStatus::Damaged},
        {"control character in a clue", replaceLine(small, 465, "A pet\x01 that purrs"), ReadStatus::Damaged},
        {"NUL in a word-list word", replaceLine(small, 477, QByteArray("CAT\0", 4)), ReadStatus::Damaged},
        {"escape in a word-list clue", replaceLine(small, 481, "A pet \x1b[0m"), ReadStatus::Damaged},
        {"NUL in an unused word", replaceLine(small, 486, QByteArray("QU\0IZ", 6)), ReadStatus::Damaged},
        {"DEL in a clue", replaceLine(small, 470, "Small\x7finsect"), ReadStatus::Damaged},
        {"version 5 of kind 12", replaceLine(replaceLine(small, 1, "5"), 4, "12"), ReadStatus::KindRefused},
        {"legacy of kind 12", "7\n5\n12\n0\n", ReadStatus::KindRefused},
    };
    for (const auto& c : cases) {
        const PuzzleReadResult r = readPuzzleFile(c.data);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.problem.toStdString();
        // A refused file gives no content at all, not even the part read before the fault, so
        // callers must check the result before they use content.
        EXPECT_EQ(r.content, nullptr) << c.name;
    }
}

TEST_F(PuzzleFileTest, PlayerSlotsAreSkippedOnlyWhenAsked) {
    const QByteArray player = fileBytes(documentsData("small.qvytext"));
    // The caller must say which kind of file it is, because the bytes do not show it: this player
    // file also reads without error as a puzzle file, only with its last values taken from the
    // empty slots. The other way round fails, since a puzzle file has 3 lines after its unused
    // words and the 4 skipped slots use them up.
    const PuzzleReadResult asPlayer = readPuzzleFile(player, true);
    ASSERT_TRUE(asPlayer.ok());
    EXPECT_EQ(asPlayer.content->newbmp, 2);
    // Read as a puzzle file, the first slot is the password, the second the picture block
    // and the third the picture code.
    const PuzzleReadResult asPuzzle = readPuzzleFile(player, false);
    ASSERT_TRUE(asPuzzle.ok());
    EXPECT_EQ(asPuzzle.content->Playerpassword, "");
    EXPECT_EQ(asPuzzle.content->gposition, 0);
    EXPECT_EQ(asPuzzle.content->newbmp, 2);
    // A puzzle file read as a player file lacks its slots.
    EXPECT_FALSE(readPuzzleFile(fileBytes(documentsData("small.qvxtext")), true).ok());
}

TEST_F(PuzzleFileTest, OldLayoutImport) {
    const QByteArray data = fileBytes(documentsData("crossword.v4"));
    const PuzzleReadResult r = readOldPuzzleFile(data);
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    const PuzzleFileContent& c = *r.content;
    EXPECT_EQ(c.xzone, 15);
    EXPECT_EQ(c.yzone, 12);
    EXPECT_EQ(c.totalwords, 3);
    EXPECT_EQ(c.wcnt, 3);
    EXPECT_EQ(c.Puzzletitle, QString::fromUtf8("Café Quiz"));
    EXPECT_EQ(c.clist(1), QString::fromUtf8("Café au lait spot"));
    EXPECT_EQ(c.list(1), "CAFE");
    EXPECT_EQ(c.words(3), "CUE");
    EXPECT_EQ(c.letter(1, 2), "C"); // line 25
    EXPECT_EQ(c.letter(2, 1), "");  // line 44
    EXPECT_EQ(c.letter(2, 2), "A");
    EXPECT_EQ(c.letter(20, 1), "Z"); // outside the grid, yet in the block

    // A first line of 5 or 6 marks a later layout and gets a status of its own, so it can be told
    // from a damaged file. An empty file has no first line to judge by and counts as damaged.
    EXPECT_EQ(readOldPuzzleFile("6\n15\n").status, ReadStatus::NotOldLayout);
    EXPECT_EQ(readOldPuzzleFile("5").status, ReadStatus::NotOldLayout);
    EXPECT_EQ(readOldPuzzleFile("").status, ReadStatus::Damaged);
    EXPECT_EQ(readOldPuzzleFile(data.left(data.size() - 30)).status, ReadStatus::Damaged);
    QByteArray wide = data;
    // The old layout starts with the width, so overwriting the two digits of 15 gives one column
    // more than the table holds and leaves every other line in place.
    wide.replace(0, 2, "26");
    EXPECT_EQ(readOldPuzzleFile(wide).status, ReadStatus::Damaged);
}

TEST_F(PuzzleFileTest, LegacyBodyUsesTheWidthGiven) {
    const QByteArray legacy = fileBytes(documentsData("oldpuzzle.qvx"));
    // Drops the first line, which holds the width; readLegacyBody gets that number as an argument
    // and starts at the line after it.
    const QByteArray body = legacy.mid(legacy.indexOf('\n') + 1);
    const PuzzleReadResult r = readLegacyBody(body, 7);
    ASSERT_TRUE(r.ok()) << r.problem.toStdString();
    EXPECT_EQ(r.content->totalwords, 2);
    EXPECT_EQ(r.content->list(1), "RAIN");
    // The width sets how many lines the grid takes. With 5 rows, 7 columns need 3 * 35 = 105
    // lines, but 9 would need 135, so the reader would look for the words 30 lines too late.
    EXPECT_FALSE(readLegacyBody(body, 0).ok());
    EXPECT_FALSE(readLegacyBody(body, 9).ok()); // every later value off its line
}
