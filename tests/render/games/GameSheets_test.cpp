#include "render/games/CodeWords.h"
#include "render/games/JumbleSheets.h"
#include "render/games/WordMatch.h"
#include "render/games/WordScramble.h"
#include "printoptions/CartoonPicture.h"
#include "text/App.h"

#include "render/games/GameFixture.h"
#include "support/RecordingPrint.h"
#include "support/SheetBounds.h"
#include "support/SheetSetups.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

using namespace qv;
using namespace qv::test;

namespace {

class GameSheetsTest : public GameFixture {
protected:
    using Op = RecordingSurface::Op;

    // Prints the current kind with its answer sheet through the report.
    ReportHarness<>& print(int kind) {
        g.worksheet = kindFromCode(kind);
        g.printpuzzle = true;
        g.printsolution = true;
        harness = std::make_unique<ReportHarness<>>(table);
        harness->run();
        return *harness;
    }
    const RecordingSurface& sheet(size_t i) { return *harness->job().sheets.at(i); }

    static std::vector<Op> textsAt(const RecordingSurface& s, double x) {
        std::vector<Op> out;
        for (const auto& op : s.opsOf("text"))
            if (op.rect.x() == x)
                out.push_back(op);
        return out;
    }
    static int rectsOfSize(const RecordingSurface& s, double w, double h) {
        int n = 0;
        for (const auto& op : s.opsOf("rect"))
            n += op.rect.width() == w && op.rect.height() == h;
        return n;
    }
    static const Op* text(const RecordingSurface& s, const QString& t) {
        for (const auto& op : s.ops)
            if (op.kind == "text" && op.text == t)
                return &op;
        return nullptr;
    }

    std::unique_ptr<ReportHarness<>> harness;
};

QString sortedLetters(QString s) {
    std::sort(s.begin(), s.end());
    return s;
}

TEST_F(GameSheetsTest, TheProgramRecordsHoldEveryWordGameSheet) {
    for (const PuzzleKind kind : {PuzzleKind::WordJumble, PuzzleKind::ClueJumble, PuzzleKind::CartoonJumble,
                                  PuzzleKind::WordMatch, PuzzleKind::CodeWords, PuzzleKind::WordDefinitions}) {
        const PuzzleKindDescriptor* k = findPuzzleKind(puzzleKindDescriptors(), kind);
        ASSERT_TRUE(k) << kindCode(kind);
        EXPECT_TRUE(k->sheet) << kindCode(kind);
        EXPECT_TRUE(k->answer) << kindCode(kind);
    }
}

TEST_F(GameSheetsTest, WordJumbleMergesAWordThatCarriesTwoLettersAndItsAnswersMatch) {
    setWords({"cat", "ace", "tot"});
    g.Jumbleword = QStringLiteral("cat");
    g.JumbleClue = QStringLiteral("A pet");
    g.printjumblesolclue = true;
    print(8);
    ASSERT_EQ(harness->job().sheets.size(), 2u);
    const RecordingSurface& puzzle = sheet(0);
    // Upper case was chosen: the list and the secret word stay upper case.
    EXPECT_EQ(g.flist(2), "ACE");
    EXPECT_EQ(g.Jumbleword, "CAT");
    // ACE carries C and A: one row with two boxes; TOT the T. Numbers run 1, 2.
    QStringList numbers;
    for (const auto& op : textsAt(puzzle, 50))
        numbers << op.text;
    EXPECT_EQ(numbers, QStringList({"1.", "2."}));
    const auto forms = textsAt(puzzle, 75);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(sortedLetters(forms[0].text), "ACE");
    EXPECT_EQ(sortedLetters(forms[1].text), "OTT");
    EXPECT_EQ(rectsOfSize(puzzle, 13, 15), 3);
    // The boxes stand over the carried letters' places in the unscrambled word: A at 1, C at 2.
    std::set<double> boxLefts;
    for (const auto& op : puzzle.opsOf("rect"))
        if (op.rect.size() == QSizeF(13, 15) && op.rect.y() < forms[1].rect.y() - 5)
            boxLefts.insert(op.rect.x());
    EXPECT_EQ(boxLefts, (std::set<double>{280, 296}));
    EXPECT_EQ(rectsOfSize(puzzle, 20, 20), 3);
    ASSERT_TRUE(text(puzzle, "Secret Jumble Clue"));
    ASSERT_TRUE(text(puzzle, "A pet"));
    ASSERT_TRUE(text(puzzle, "Solution:"));

    const RecordingSurface& answers = sheet(1);
    QStringList words;
    for (const auto& op : textsAt(answers, 75))
        words << op.text;
    EXPECT_EQ(words, QStringList({"ACE", "TOT"}));
    EXPECT_EQ(rectsOfSize(answers, 13, 15), 3);
    // The secret word's letters in its boxes.
    QStringList secret;
    for (const auto& op : answers.opsOf("text"))
        if (op.rect.y() > words.size() && op.text.size() == 1 && op.rect.x() >= 180)
            secret << op.text;
    EXPECT_TRUE(secret.join(QString()).endsWith("CAT")) << secret.join(',').toStdString();
}

// An answer of several words gets a writing line for each of its letters and a gap where its
// blank stands, on the puzzle and the answer sheet of each jumble.
TEST_F(GameSheetsTest, AJumbleAnswerOfSeveralWordsLeavesAGapForItsBlank) {
    for (const int kind : {8, 9}) {
        setList({{QStringLiteral("ice cream"), QStringLiteral("A frozen dessert")},
                 {QStringLiteral("hot dog"), QStringLiteral("A sausage in a bun")}});
        g.Jumbleword = QStringLiteral("ih");
        g.JumbleClue = QStringLiteral("Two letters");
        print(kind);
        ASSERT_GE(harness->job().sheets.size(), 2u) << kind;
        for (size_t i = 0; i < 2; ++i) {
            // The writing lines, row by row: short level strokes from the rows' left edge on.
            std::map<double, std::vector<double>> rows;
            for (const auto& op : sheet(i).opsOf("line"))
                if (op.rect.height() == 0 && op.rect.x() >= 280 && op.rect.width() > 5 && op.rect.width() < 20)
                    rows[op.rect.y()].push_back(op.rect.x());
            std::multiset<size_t> counts;
            for (auto& [y, lefts] : rows) {
                counts.insert(lefts.size());
                std::sort(lefts.begin(), lefts.end());
                // ICE and HOT are three letters long: the gap comes after the third line.
                ASSERT_GE(lefts.size(), 4u) << kind << " sheet " << i;
                const double pitch = lefts[1] - lefts[0];
                EXPECT_EQ(lefts[3] - lefts[2], 2 * pitch) << kind << " sheet " << i << " row " << y;
            }
            EXPECT_EQ(counts, (std::multiset<size_t>{6, 8})) << kind << " sheet " << i;
        }
    }
}

TEST_F(GameSheetsTest, ATwentyFiveLetterWordKeepsEveryCellOnTheSheetOfEachJumbleAndCodeWords) {
    const QString secret = QStringLiteral("THYROPARATHYROIDECTOMIZED");
    for (const int kind : {8, 9, 10, 12}) {
        // Long list words carry the secret word's letters, so the rows are long too.
        setList({{QStringLiteral("SPECTROPHOTOFLUOROMETRIC"), QStringLiteral("Measuring light")},
                 {QStringLiteral("COUNTERREVOLUTIONARIES"), QStringLiteral("Against a revolution")},
                 {QStringLiteral("HYDROXYZINE"), QStringLiteral("A medicine")},
                 {QStringLiteral("CAT"), QStringLiteral("A pet")}});
        g.Jumbleword = secret;
        g.JumbleClue = QStringLiteral("Surgery");
        g.printjumblesolclue = true;
        g.Caption = QStringLiteral("Who ate all the bananas?");
        g.Jumbleart = QImage(120, 80, QImage::Format_RGB32);
        g.Jumbleart.fill(QColor(250, 200, 40));
        print(kind);
        ASSERT_GE(harness->job().sheets.size(), 2u) << kind;
        for (size_t i = 0; i < harness->job().sheets.size(); ++i) {
            const QStringList off = outside(sheet(i));
            EXPECT_TRUE(off.isEmpty()) << kind << " sheet " << i << ": " << off.join("; ").toStdString();
        }
        // The secret word's 25 boxes all stand on the puzzle sheet, side by side.
        // On the sheet that holds the puzzle's solution row.
        size_t at = 0;
        while (at + 1 < harness->job().sheets.size() && !text(sheet(at), "Solution:"))
            ++at;
        std::vector<QRectF> boxes;
        for (const auto& op : sheet(at).opsOf("rect"))
            if (op.rect.height() == 20 && op.rect.x() >= 120) { // a cartoon form's frame starts at 60
                if (!boxes.empty() && boxes.back().y() != op.rect.y())
                    boxes.clear();
                boxes.push_back(op.rect);
            }
        ASSERT_EQ(boxes.size(), 25u) << kind;
        for (size_t b = 1; b < boxes.size(); ++b)
            EXPECT_LE(boxes[b - 1].right(), boxes[b].left()) << kind << " box " << b;
        // The cartoon's rows keep clear of its picture and caption at the right.
        if (kind == 10) {
            const auto frames = sheet(0).opsOf("roundrect");
            QRectF art;
            for (const auto& f : frames)
                if (f.rect.x() == 300)
                    art = art.united(f.rect);
            ASSERT_FALSE(art.isEmpty());
            for (const auto& op : sheet(0).ops) {
                if (op.kind != "line" && op.kind != "rect" && op.kind != "text")
                    continue;
                if (op.text == g.Caption)
                    continue;
                const QRectF b = boxOf(op);
                const bool overlaps = b.left() < art.right() && b.right() > art.left() && b.top() < art.bottom() &&
                                      b.bottom() > art.top();
                EXPECT_FALSE(overlaps) << op.kind.toStdString() << " " << op.text.toStdString() << " at "
                                       << op.rect.x() << "," << op.rect.y();
            }
        }
    }
}

TEST_F(GameSheetsTest, ClueJumbleListsOneClueARowAndAnEmptyClueReadsNoClueAvailable) {
    setList({{"CAT", "Pet"}, {"ACE", "Top card"}, {"TOT", ""}});
    g.Jumbleword = QStringLiteral("CAT");
    g.printjumblesolclue = false;
    print(9);
    const RecordingSurface& puzzle = sheet(0);
    ASSERT_TRUE(text(puzzle, "Jumble Clues"));
    ASSERT_TRUE(text(puzzle, "Top card"));
    ASSERT_TRUE(text(puzzle, "No clue available"));
    EXPECT_FALSE(text(puzzle, "Secret Jumble Clue"));
    EXPECT_EQ(rectsOfSize(puzzle, 15, 17), 3);
    // The answer sheet shows the puzzle's scrambled forms, not new ones.
    const auto puzzleForms = textsAt(puzzle, 75);
    const auto answerForms = textsAt(sheet(1), 75);
    ASSERT_GE(puzzleForms.size(), 2u);
    ASSERT_GE(answerForms.size(), 2u);
    EXPECT_EQ(puzzleForms[0].text, answerForms[0].text);
    EXPECT_EQ(puzzleForms[1].text, answerForms[1].text);
}

TEST_F(GameSheetsTest, CartoonJumblePrintsItsPictureGreyWithoutColourAndFramesTheCaption) {
    setWords({"CAT", "ACE", "TOT"});
    g.Jumbleword = QStringLiteral("CAT");
    QImage art(40, 20, QImage::Format_RGB32);
    art.fill(QColor(200, 30, 30));
    g.Jumbleart = art;
    g.Caption = QStringLiteral("Purr");
    g.printpuzzcolour = false;
    print(10);
    const RecordingSurface& puzzle = sheet(0);
    const auto pictures = puzzle.opsOf("picture");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rect.size(), QSizeF(200, 200));
    const auto rounds = puzzle.opsOf("roundrect");
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0].rect.size(), QSizeF(220, 220));
    EXPECT_TRUE(text(puzzle, "Purr"));
    EXPECT_EQ(g.Jumbleart.pixelColor(0, 0), QColor(200, 30, 30)); // the cartoon itself is kept
    // The answer sheet draws no picture and names the answers.
    EXPECT_TRUE(sheet(1).opsOf("picture").empty());
    EXPECT_TRUE(text(sheet(1), "ACE"));
}

// Cartoon clip art on a clear background, printed without colour (the usual setting), stands
// on white paper: its clear parts printed as a black block.
TEST_F(GameSheetsTest, ACartoonWithAClearBackgroundPrintsGreyOnWhite) {
    QImage art(40, 20, QImage::Format_ARGB32);
    art.fill(Qt::transparent);
    for (int x = 10; x < 30; ++x)
        art.setPixelColor(x, 10, QColor(200, 30, 30));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cat.png"));
    ASSERT_TRUE(art.save(path, "PNG"));
    const std::optional<QImage> cartoon = readCartoonPicture(path);
    ASSERT_TRUE(cartoon.has_value());

    setWords({"CAT", "ACE", "TOT"});
    g.Jumbleword = QStringLiteral("CAT");
    g.Jumbleart = *cartoon;
    g.printpuzzcolour = false;
    print(10);
    const auto pictures = sheet(0).opsOf("picture");
    ASSERT_EQ(pictures.size(), 1u);
    const QImage& printed = pictures[0].picture;
    EXPECT_EQ(printed.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(printed.pixelColor(39, 19), QColor(Qt::white));
    // The drawn line keeps its own grey.
    QImage line(1, 1, QImage::Format_RGB32);
    line.fill(QColor(200, 30, 30));
    EXPECT_EQ(printed.pixelColor(20, 10), line.convertToFormat(QImage::Format_Grayscale8).pixelColor(0, 0));
}

TEST_F(GameSheetsTest, CodeWordsPuzzleAndAnswerSheetShareOnePermutation) {
    setList({{"BEAR", "Big animal"}, {"OWL", "Night bird"}, {"EMU", "Tall bird"}, {"LAMB", "Young sheep"}});
    g.Jumbleword = QStringLiteral("BOW");
    print(12);
    ASSERT_GE(harness->job().sheets.size(), 2u);
    std::set<int> numbers;
    const PrintHandoff& codes = harness->page().handoff;
    for (int k = 1; k <= 26; ++k)
        numbers.insert(codes.code(k));
    EXPECT_EQ(numbers.size(), 26u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 26);

    // The numbers under the blanks of both sheets, in order, are the code of the words' letters.
    auto blankNumbers = [](const RecordingSurface& s) {
        QStringList out;
        for (const auto& op : s.opsOf("text"))
            if (op.style.size == 10 && op.rect.x() >= 80 && op.rect.x() < 300 && op.rect.y() < 300)
                out << op.text;
        return out;
    };
    const QStringList puzzleNumbers = blankNumbers(sheet(0));
    const QStringList answerNumbers = blankNumbers(sheet(harness->job().sheets.size() - 1));
    ASSERT_FALSE(puzzleNumbers.isEmpty());
    EXPECT_EQ(puzzleNumbers.mid(0, 4), answerNumbers.mid(0, 4));
    EXPECT_EQ(puzzleNumbers[0], QString::number(codes.code('B' - 64)));
    // The code table: A..Z over their numbers.
    const RecordingSurface& last = sheet(harness->job().sheets.size() - 1);
    const Op* a = text(last, "A");
    ASSERT_TRUE(text(last, "Code Table"));
    ASSERT_TRUE(a);
    std::map<double, QString> below;
    for (const auto& op : last.opsOf("text"))
        if (op.rect.y() > text(last, "Code Table")->rect.y())
            below[op.rect.y()] += op.text + QStringLiteral(" ");
    QString codeRow;
    for (int v = 1; v <= 26; ++v)
        codeRow += QString::number(codes.code(v)) + QStringLiteral(" ");
    bool found = false;
    for (const auto& [y, row] : below)
        found = found || row == codeRow;
    EXPECT_TRUE(found);
}

// The secret word's boxes stand clear of the "Solution:" label before them on both sheets, in
// every print language: a translation of the label may be wider than the room it usually has.
TEST_F(GameSheetsTest, CodeWordsSolutionBoxesStandClearOfTheirLabelInEveryPrintLanguage) {
    for (const char* language : {"Default", "pl", "nl", "it", "de", "sv"}) {
        g.PrintLanguage = QString::fromLatin1(language);
        setList({{"BEAR", "Big animal"}, {"OWL", "Night bird"}, {"EMU", "Tall bird"}, {"LAMB", "Young sheep"}});
        g.Jumbleword = QStringLiteral("BOW");
        print(12);
        const QString label = App::kSolution2(g.PrintLanguage);
        int labelsSeen = 0;
        for (size_t i = 0; i < harness->job().sheets.size(); ++i) {
            const Op* drawn = text(sheet(i), label);
            if (!drawn)
                continue;
            ++labelsSeen;
            // The boxes' tops lie 10 units above the label's baseline.
            std::vector<QRectF> boxes;
            for (const auto& op : sheet(i).opsOf("rect"))
                if (op.rect.height() == 20 && op.rect.y() == drawn->rect.y() - 10)
                    boxes.push_back(op.rect);
            ASSERT_EQ(boxes.size(), 3u) << language << " sheet " << i;
            EXPECT_LT(boxOf(*drawn).right(), boxes.front().left())
                << language << " sheet " << i << ": \"" << label.toStdString() << "\" runs into the first box";
            EXPECT_TRUE(outside(sheet(i)).isEmpty()) << language << " sheet " << i;
        }
        EXPECT_EQ(labelsSeen, 2) << language << ": the puzzle and the answer sheet each label the row";
    }
}

// Letters beyond A..Z in the picked words and the secret word get codes of their own, drawn
// with A..Z's as one permutation; both sheets number them, and the code table lists them.
TEST_F(GameSheetsTest, CodeWordsGiveAccentedLettersCodesOfTheirOwn) {
    setList({{"ÉTÉ", "Summer"}, {"MÜDE", "Tired"}, {"AÑO", "Year"}, {"ØRE", "Coin"}, {"SÉANCE", "Meeting"}});
    g.Jumbleword = QStringLiteral("ÉÜÑØ");
    print(12);
    EXPECT_TRUE(alerts.shown.empty()) << alerts.shown.front().explanation.toStdString();
    ASSERT_GE(harness->job().sheets.size(), 2u);
    const PrintHandoff& codes = harness->page().handoff;
    EXPECT_EQ(codes.codeExtraLetters, QStringLiteral("ÉÜÑØ"));
    ASSERT_EQ(codes.codeExtraNumbers.size(), 4u);
    std::set<int> numbers(codes.codeExtraNumbers.begin(), codes.codeExtraNumbers.end());
    for (int k = 1; k <= 26; ++k)
        numbers.insert(codes.code(k));
    EXPECT_EQ(numbers.size(), 30u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 30);

    const struct {
        QChar letter;
        int index;
    } letters[] = {{u'É', 0}, {u'é', 0}, {u'Ü', 1}, {u'ñ', 2}, {u'Ø', 3}};
    for (const auto& l : letters) {
        const std::optional<int> code = codeNumberOf(codes, l.letter);
        ASSERT_TRUE(code.has_value());
        EXPECT_EQ(*code, codes.codeExtraNumbers.at(static_cast<size_t>(l.index)));
    }
    EXPECT_FALSE(codeNumberOf(codes, u'-').has_value());

    // The secret word's boxes on the puzzle sheet carry the four codes, in order.
    const RecordingSurface& puzzle = sheet(0);
    QStringList underBoxes;
    for (const auto& op : puzzle.opsOf("text"))
        if (op.style.size == 10 && op.rect.x() >= 120 && op.rect.x() < 220 && op.rect.y() > 300)
            underBoxes << op.text;
    QStringList expected;
    for (QChar c : QStringLiteral("ÉÜÑØ"))
        expected << QString::number(*codeNumberOf(codes, c));
    EXPECT_EQ(underBoxes.mid(underBoxes.size() - 4), expected);

    // The answer sheet's code table shows each letter above its number.
    const RecordingSurface& last = sheet(harness->job().sheets.size() - 1);
    const Op* table = text(last, "Code Table");
    ASSERT_TRUE(table);
    // Held here: `letter` points into it past the loop that finds it.
    const std::vector<Op> texts = last.opsOf("text");
    for (QChar c : QStringLiteral("ÉÜÑØ")) {
        const Op* letter = nullptr;
        for (const auto& op : texts)
            if (op.text == QString(c) && op.rect.y() > table->rect.y())
                letter = &op;
        ASSERT_TRUE(letter) << QString(c).toStdString();
        bool numbered = false;
        for (const auto& op : texts)
            numbered = numbered || (op.text == QString::number(*codeNumberOf(codes, c)) &&
                                    std::abs(op.rect.center().x() - letter->rect.center().x()) <= 1 &&
                                    op.rect.y() == letter->rect.y() + 20);
        EXPECT_TRUE(numbered) << QString(c).toStdString();
    }
}

TEST_F(GameSheetsTest, CodeWordsWithALetterOutsideTheCodeEndsTheSheetWithTheAlert) {
    setList({{"B-EAR", ""}, {"OWL", ""}});
    g.Jumbleword = QStringLiteral("BO");
    print(12);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].explanation, "There has been a problem creating the puzzle. (Code Words Out Of Bounds)");
    EXPECT_FALSE(text(sheet(0), "Code Word Clues"));
}

TEST_F(GameSheetsTest, WordMatchAnswerTableGivesEveryNumberOnceAndEachWordItsOwnClue) {
    std::vector<std::pair<QString, QString>> list;
    const QStringList words = {"ZEBRA", "APPLE", "MANGO", "KIWI", "BANANA", "CHERRY", "DATE", "FIG"};
    for (const QString& w : words)
        list.emplace_back(w.toLower(), QStringLiteral("clue of ") + w);
    setList(list);
    g.flist(12) = QStringLiteral("STRAY"); // beyond ftotalwords: never printed
    print(11);
    const RecordingSurface& puzzle = sheet(0);
    const RecordingSurface& answers = sheet(1);
    EXPECT_FALSE(text(puzzle, "___ STRAY"));
    // Column A in ascending order, upper case.
    QStringList columnA;
    for (const auto& op : textsAt(puzzle, 75))
        columnA << op.text.mid(4);
    QStringList sorted = words;
    sorted.sort();
    EXPECT_EQ(columnA, sorted);
    // Column B's number of each clue.
    std::map<QString, QString> numberOfClue;
    std::map<double, QString> numberAtY;
    for (const auto& op : textsAt(puzzle, 612 - 36 - 330))
        numberAtY[op.rect.y()] = op.text.trimmed().chopped(1);
    for (const auto& op : textsAt(puzzle, 612 - 36 - 300))
        numberOfClue[op.text] = numberAtY[op.rect.y()];
    std::set<int> seen;
    for (const auto& op : textsAt(answers, 50)) {
        const int number = op.text.mid(1, op.text.indexOf(u')') - 1).toInt();
        seen.insert(number);
    }
    EXPECT_EQ(seen.size(), words.size());
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), static_cast<int>(words.size()));
    // Row i of the answers: the word, its own clue, and that clue's number in column B.
    const auto nums = textsAt(answers, 50);
    const auto ws = textsAt(answers, 75);
    const auto cs = textsAt(answers, 612 - 36 - 300);
    ASSERT_EQ(nums.size(), words.size());
    for (size_t i = 0; i < nums.size(); ++i) {
        // " -  " and the word; the line's leading blank is not drawn.
        const QString word = ws[i].text.split(u' ', Qt::SkipEmptyParts).last();
        EXPECT_EQ(cs[i].text, QStringLiteral("- clue of ") + word);
        EXPECT_EQ(nums[i].text, QStringLiteral("(%1) ").arg(numberOfClue[QStringLiteral("clue of ") + word]));
    }
    EXPECT_EQ(g.wordlisttype, 1);
}

// Clues of every length about where a line of column B ends: on the answer sheet each clue is
// drawn after "- ", and the next row starts below the last line of what was drawn.
TEST_F(GameSheetsTest, WordMatchAnswerRowsStartBelowTheLinesOfTheClueAbove) {
    for (int length = 28; length <= 48; ++length) {
        std::vector<std::pair<QString, QString>> list;
        for (const char* w : {"APPLE", "BANANA", "CHERRY", "DATE", "FIG"})
            list.emplace_back(QString::fromLatin1(w), longClue(length));
        setList(list);
        print(11);
        const auto clues = textsAt(sheet(1), 612 - 36 - 300);
        ASSERT_GE(clues.size(), 5u) << length;
        for (size_t i = 1; i < clues.size(); ++i)
            EXPECT_GE(boxOf(clues[i]).top(), boxOf(clues[i - 1]).bottom() - kSlack)
                << length << ": \"" << clues[i].text.toStdString() << "\" over \"" << clues[i - 1].text.toStdString()
                << "\"";
    }
}

// Every row number on the word match and definitions sheets, puzzle and answers, ends before
// the entry or writing line drawn beside it: two figures at the largest clue size and three at the usual one
// ran into the word ("(10)- GIRAFFE").
TEST_F(GameSheetsTest, RowNumbersEndBeforeTheEntryBesideThem) {
    static const QRegularExpression number(QStringLiteral("^\\(?\\d+[.)] $"));
    const struct {
        int cluesize;
        int words;
    } cases[] = {{16, 12}, {14, 12}, {12, 105}};
    for (const auto& c : cases)
        for (int kind : {11, 13}) {
            std::vector<std::pair<QString, QString>> list;
            for (int i = 0; i < c.words; ++i)
                list.emplace_back(QStringLiteral("WORD%1").arg(QChar(u'A' + i % 26)) + QString(i / 26, u'X'),
                                  QStringLiteral("clue %1").arg(i));
            setList(list);
            g.cluesize = c.cluesize;
            print(kind);
            int numbers = 0;
            for (size_t s = 0; s < harness->job().sheets.size(); ++s)
                for (const auto& n : sheet(s).opsOf("text")) {
                    if (!number.match(n.text).hasMatch())
                        continue;
                    ++numbers;
                    // The nearest text to its right on the same line, or the definitions'
                    // writing line after a number in column B.
                    std::optional<Op> next;
                    for (const auto& op : sheet(s).ops)
                        if ((op.kind == "text" || op.kind == "line") && op.rect.y() == n.rect.y() &&
                            op.rect.x() > n.rect.x() && (!next || op.rect.x() < next->rect.x()))
                            next = op;
                    ASSERT_TRUE(next) << n.text.toStdString();
                    // The number's own figures, without the blank drawn after them.
                    const double figures = n.rect.width() * n.text.trimmed().size() / n.text.size();
                    EXPECT_GE(next->rect.x(), n.rect.x() + figures)
                        << "kind " << kind << ", size " << c.cluesize << ", sheet " << s + 1 << ": \""
                        << n.text.toStdString() << "\" runs into \"" << next->text.toStdString() << "\"";
                }
            EXPECT_GE(numbers, 2 * c.words) << "kind " << kind << ", size " << c.cluesize;
        }
}

TEST_F(GameSheetsTest, AClueTallerThanAPageStillLetsTheSheetsEnd) {
    QString huge;
    for (int i = 0; i < 400; ++i)
        huge += QStringLiteral("lengthy ");
    setList({{"ONE", huge}, {"TWO", "short"}});
    print(11);
    EXPECT_LE(harness->job().sheets.size(), 6u);
    EXPECT_TRUE(text(sheet(harness->job().sheets.size() - 1), "- short") ||
                text(sheet(harness->job().sheets.size() - 2), "- short"));
    setList({{"ONE", huge}, {"TWO", "short"}});
    print(13);
    EXPECT_LE(harness->job().sheets.size(), 8u);
}

TEST_F(GameSheetsTest, DefinitionsGiveEachWordItsWritingLinesAndTheAnswersTheSameNumbers) {
    setList({{"PEAR", "A fruit"}, {"APPLE", ""}, {"LEMON", "Sour fruit"}});
    for (int lines : {1, 4}) {
        g.Lines = lines;
        print(13);
        const RecordingSurface& puzzle = sheet(0);
        int writing = 0;
        for (const auto& op : puzzle.opsOf("line"))
            writing += op.rect.x() == 612 - 36 - 350;
        EXPECT_EQ(writing, 3 * lines);
        EXPECT_FALSE(text(puzzle, "A fruit"));
        const RecordingSurface& answers = sheet(harness->job().sheets.size() - 1);
        EXPECT_TRUE(text(answers, "A fruit"));
        QStringList rows;
        for (const auto& op : textsAt(answers, 75))
            rows << op.text;
        EXPECT_EQ(rows, QStringList({"APPLE", "LEMON", "PEAR"}));
        EXPECT_TRUE(text(answers, "3. "));
        EXPECT_EQ(g.wordlisttype, 1); // as a definitions print has always left it
    }
}

TEST_F(GameSheetsTest, ColumnLayoutKeepsListOrderAndShufflesTheClues) {
    setList({{"one", "first"}, {"two", "second"}, {"three", "third"}});
    script({0.7, 0.0, 0.9, 0.4}); // clue order 3, 1, (3 again), 2
    g.wordlisttype = 3;
    RecordingJob job;
    job.page->CurrentLine = 200;
    DrawWordmatch1(*job.page, job.page->g(), globals());
    const RecordingSurface& s = *job.job().sheets.at(0);
    QStringList a, b;
    for (const auto& op : textsAt(s, 75))
        a << op.text;
    for (const auto& op : textsAt(s, 612 - 36 - 300))
        b << op.text;
    EXPECT_EQ(a, QStringList({"___ ONE", "___ TWO", "___ THREE"}));
    EXPECT_EQ(b, QStringList({"third", "first", "second"}));
    // The sheet only draws: the list keeps its case and the style stays.
    EXPECT_EQ(g.flist(1), "one");
    EXPECT_EQ(g.wordlisttype, 3);

    setList({});
    RecordingJob empty;
    DrawWordmatch1(*empty.page, empty.page->g(), globals());
    EXPECT_EQ(textsOf(*empty.job().sheets.at(0)), QStringList({"Column A", "Column B"}));
}

TEST_F(GameSheetsTest, WordScrambleNumbersBlanksHintsAndClues) {
    setList({{"tree", "Has leaves"}, {"sky", ""}});
    g.hints = 1;
    RecordingJob job;
    job.page->CurrentLine = 150;
    DrawWordScramble(*job.page, job.page->g(), globals(), 0);
    const RecordingSurface& s = *job.job().sheets.at(0);
    EXPECT_TRUE(text(s, "Scrambled Words"));
    int blanks = 0;
    for (const auto& op : s.opsOf("line"))
        blanks += op.rect.width() == 13;
    EXPECT_EQ(blanks, 7);
    // First-letter hints: T and S.
    QStringList hints;
    for (const auto& op : s.opsOf("text"))
        if (op.rect.x() >= 280 && op.rect.x() < 293)
            hints << op.text;
    EXPECT_EQ(hints, QStringList({"T", "S"}));
    EXPECT_TRUE(text(s, "Scramble Clues"));
    EXPECT_TRUE(text(s, "Has leaves"));
    // No command prints this sheet: it only draws, the list keeps its case.
    EXPECT_EQ(g.flist(1), "tree");
    for (const char* hint : {"2. "})
        EXPECT_TRUE(text(s, hint));

    RecordingJob answers;
    DrawWordScrambleSol(*answers.page, answers.page->g(), globals());
    QStringList letters;
    for (const auto& op : answers.job().sheets.at(0)->opsOf("text"))
        if (op.rect.x() >= 280)
            letters << op.text;
    EXPECT_EQ(letters.join(QString()), "TREESKY");

    EXPECT_EQ(scrambleHintLetter(QStringLiteral("ORANGE"), 3, 2), "A");
    EXPECT_EQ(scrambleHintLetter(QStringLiteral("ORANGE"), 2, 2), "");
    EXPECT_EQ(scrambleHintLetter(QStringLiteral("ORANGE"), 2, 3), "R");
    EXPECT_EQ(scrambleHintLetter(QStringLiteral("ORANGE"), 9, 3), "");
}

TEST_F(GameSheetsTest, ClueListsRunOnToANewSheetUnderTheirHeading) {
    // Ten carriers of ten letters, each with a clue of several lines.
    const QString secret = QStringLiteral("ABCDEFGHIJ");
    std::vector<std::pair<QString, QString>> list;
    for (QChar c : secret)
        list.emplace_back(QString(c) + QStringLiteral("Q"),
                          QStringLiteral("A very long clue for the letter %1 that goes on and on ").arg(c).repeated(4));
    for (const auto& [kind, heading] : {std::pair{9, "Jumble Clues"}, std::pair{12, "Code Word Clues"}}) {
        setList(list);
        g.Jumbleword = secret;
        print(kind);
        const size_t sheets = harness->job().sheets.size();
        ASSERT_EQ(sheets, 3u) << kind; // two puzzle sheets and the answers
        EXPECT_TRUE(text(sheet(0), heading)) << kind;
        const Op* repeated = text(sheet(1), heading);
        ASSERT_TRUE(repeated) << kind;
        // The heading stands above the first continued clue, and the solution follows them.
        const auto numbers = textsAt(sheet(1), 50);
        ASSERT_FALSE(numbers.empty()) << kind;
        EXPECT_LT(repeated->rect.y(), numbers.front().rect.y()) << kind;
        EXPECT_TRUE(text(sheet(1), "Solution:")) << kind;
        EXPECT_FALSE(text(sheet(0), "Solution:")) << kind;
    }
}

TEST_F(GameSheetsTest, DefinitionsRepeatTheirHeadingsOnEveryNewSheet) {
    std::vector<std::pair<QString, QString>> list;
    for (int i = 0; i < 40; ++i)
        list.emplace_back(QStringLiteral("WORD%1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("meaning %1").arg(i));
    setList(list);
    g.Lines = 4;
    print(13);
    ASSERT_GE(harness->job().sheets.size(), 4u);
    const Op* a = text(sheet(1), "Column A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rect.y(), harness->page().PrintAreaTop() + 40);
    EXPECT_EQ(a->style.size, 14);
    // Every word once, numbered in order over the sheets.
    int words = 0;
    for (size_t s = 0; s < harness->job().sheets.size(); ++s)
        for (const auto& op : textsAt(sheet(s), 55))
            words += op.text.startsWith(QStringLiteral("WORD"));
    EXPECT_EQ(words, 40);
}

} // namespace
