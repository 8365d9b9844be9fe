// The sheets of a Hebrew word list, printed through the whole report into real PDF files and
// read back by poppler's pdftotext: every kind's words and clues stand whole and in their
// reading order, and the crossword's clue lists stand flush with the right of their columns,
// the Across list on the right, each number on the right of its clue.
// pdftotext gives each line in logical order (between bidi marks); its word boxes (-bbox)
// hold a right-to-left word letter by letter, so places are read from the letters.
// Set QV_KEEP_SHEET_PDF to a folder to keep the files for looking at.

#include "model/ReadingWay.h"
#include "support/PuzzleFixture.h"
#include "support/SheetPdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <map>

using namespace qv;
using namespace qv::test;

namespace {

struct PrintSetup {
    const char* name;
    QPageSize::PageSizeId id;
};
constexpr PrintSetup kSetups[] = {{"Letter", QPageSize::Letter}, {"A5", QPageSize::A5}};

QPageLayout layoutOf(const PrintSetup& setup) {
    return QPageLayout(QPageSize(setup.id), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

// The sheets' text as pdftotext reads it in reading order, one entry a line, without the
// bidi marks it puts round each line.
QStringList printedLines(const QString& name, const PrintSetup& setup, std::vector<PdfPageWords>* words = nullptr) {
    QTemporaryDir dir;
    const QString file = dir.filePath(name + QStringLiteral(".pdf"));
    EXPECT_TRUE(printPuzzleToPdf(globals(), file, layoutOf(setup))) << name.toStdString();
    const QString keep = qEnvironmentVariable("QV_KEEP_SHEET_PDF");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        QFile::remove(keep + u'/' + name + QStringLiteral(".pdf"));
        QFile::copy(file, keep + u'/' + name + QStringLiteral(".pdf"));
    }
    if (words)
        *words = readPdfWords(file);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << name.toStdString();
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression marks(QStringLiteral("[\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    text.remove(marks);
    return text.split(u'\n');
}

bool isHebrew(QChar c) { return c.script() == QChar::Script_Hebrew; }

// The Hebrew runs of a text, each a run of Hebrew letters.
QStringList hebrewRuns(const QString& text) {
    static const QRegularExpression run(QStringLiteral("[\\x{0590}-\\x{05FF}]+"));
    QStringList out;
    for (auto it = run.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

QString reversed(QString s) {
    std::reverse(s.begin(), s.end());
    return s;
}

class RightToLeftSheetsTest : public PuzzleFixture, public ::testing::WithParamInterface<SheetKind> {};

// Every Hebrew run the sheets show is read back in its reading order: a word of the list or
// of its clues, or for the games a word's letters in another order, and never a word's
// letters the wrong way round. The kinds that list the clues show each one whole on a line,
// and the find-a-words each word whole.
TEST_P(RightToLeftSheetsTest, HebrewWordsAndCluesReadBackWholeAndInOrder) {
    const SheetKind sheet = GetParam();
    QStringList known;
    std::map<QString, QString> letters; // a word's letters sorted, for its shuffled forms
    QStringList words;
    QStringList clues;
    for (const auto& [w, c] : wordsOf(WordSet::Hebrew)) {
        words << w;
        clues << c;
        known << w << hebrewRuns(c);
    }
    for (const QString& w : words) {
        QString sorted = w;
        std::sort(sorted.begin(), sorted.end());
        letters[sorted] = w;
    }
    for (const PrintSetup& setup : kSetups) {
        const QString name = QStringLiteral("hebrew-%1-%2").arg(QString::fromStdString(sheetKindName({sheet, 0})),
                                                                 QString::fromLatin1(setup.name));
        setUpSheet(sheet, WordSet::Hebrew);
        const QStringList lines = printedLines(name, setup);
        const QString all = lines.join(u'\n');
        const PuzzleKind kind = sheet.kind;
        const bool shuffles = kind == PuzzleKind::WordJumble || kind == PuzzleKind::ClueJumble ||
                              kind == PuzzleKind::CartoonJumble || kind == PuzzleKind::CodeWords ||
                              kind == PuzzleKind::ClueWordScramble;
        for (const QString& run : hebrewRuns(all)) {
            if (run.size() < 2 || known.contains(run))
                continue;
            if (!shuffles) {
                EXPECT_FALSE(known.contains(reversed(run))) << name.toStdString() << ": " << run.toStdString() << " reads backwards";
                continue;
            }
            // A game's shuffled form, or a part of a word.
            QString sorted = run;
            std::sort(sorted.begin(), sorted.end());
            const bool shuffled = letters.count(sorted) > 0;
            const bool inWord = std::any_of(words.begin(), words.end(), [&](const QString& w) { return w.contains(run); });
            EXPECT_TRUE(shuffled || inWord) << name.toStdString() << ": " << run.toStdString();
        }
        const bool listsClues = kind == PuzzleKind::StandardCrossword || kind == PuzzleKind::NoPeekyCrossword ||
                                kind == PuzzleKind::ClueFindAWord || kind == PuzzleKind::WordMatch ||
                                kind == PuzzleKind::WordDefinitions;
        const bool listsWords = kind == PuzzleKind::FindAWord || kind == PuzzleKind::CircleFindAWord;
        // A crossword lists the clues of the words it placed.
        QStringList listed = clues;
        if (kind == PuzzleKind::StandardCrossword || kind == PuzzleKind::NoPeekyCrossword) {
            listed.clear();
            for (int k = 1; k <= globals().totalwords; ++k)
                listed << globals().clist(k);
        }
        for (const QString& clue : listsClues ? listed : QStringList()) {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(clue); }))
                << name.toStdString() << ": no line holds " << clue.toStdString();
        }
        for (const QString& word : listsWords ? words : QStringList()) {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return hebrewRuns(l).contains(word); }))
                << name.toStdString() << ": no line holds " << word.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RightToLeftSheetsTest, ::testing::ValuesIn(everySheetKind()), sheetKindName);

// The Hebrew letters of the first sheet gathered into lines by their baseline: each line's
// left and right edges, and the right edge of its digits.
struct PrintedLine {
    double left = 1e9;
    double right = -1e9;
    double digitsRight = -1e9;
};
std::map<int, PrintedLine> hebrewLines(const PdfPageWords& page, double fromX, double toX, double belowY) {
    std::map<int, PrintedLine> out;
    for (const PdfWord& w : page.words) {
        const QRectF& b = w.box;
        if (b.top() < belowY || b.center().x() < fromX || b.center().x() > toX)
            continue;
        PrintedLine& line = out[static_cast<int>(std::round(b.top()))];
        if (std::any_of(w.text.begin(), w.text.end(), isHebrew)) {
            line.left = std::min(line.left, b.left());
            line.right = std::max(line.right, b.right());
        } else if (std::any_of(w.text.begin(), w.text.end(), [](QChar c) { return c.isDigit(); })) {
            line.digitsRight = std::max(line.digitsRight, b.right());
        }
    }
    return out;
}

// The clue lists of a Hebrew crossword, in one column and in two, on Letter and A5: each clue
// ends flush with the right of its column, its number on its right; with two columns the
// Across list (the first) stands on the right.
class RightToLeftClueListsTest : public PuzzleFixture {};

TEST_F(RightToLeftClueListsTest, HebrewClueListsStandFlushRightWithTheirNumbersOnTheRight) {
    for (const PrintSetup& setup : kSetups) {
        for (const int columns : {1, 2}) {
            setUpSheet({PuzzleKind::StandardCrossword, false}, WordSet::Hebrew);
            globals().cluecolumns = columns;
            globals().printsolution = false;
            globals().printwordlist = false;
            std::vector<PdfPageWords> pages;
            const QString name = QStringLiteral("hebrew-clues-%1-%2").arg(columns).arg(QString::fromLatin1(setup.name));
            printedLines(name, setup, &pages);
            ASSERT_FALSE(pages.empty());
            const PdfPageWords& page = pages.front();
            // The clues stand below their headings.
            double headings = 0;
            for (const PdfWord& w : page.words)
                if (w.text == QLatin1String("Clues"))
                    headings = std::max(headings, w.box.bottom());
            ASSERT_GT(headings, 0) << name.toStdString();
            const double middle = page.size.width() / 2;
            const double from = columns == 2 ? middle : 0;
            const auto across = hebrewLines(page, from, page.size.width(), headings);
            ASSERT_GE(across.size(), 3u) << name.toStdString();
            double rightMost = -1e9;
            double rightLeast = 1e9;
            int numbered = 0;
            for (const auto& [y, line] : across) {
                if (line.right < 0)
                    continue;
                rightMost = std::max(rightMost, line.right);
                rightLeast = std::min(rightLeast, line.right);
                // A clue's first line has its number (its length stands at its left end); a
                // clue wrapped onto a second line has none there.
                if (line.digitsRight > line.right)
                    ++numbered;
            }
            EXPECT_GE(numbered, 3) << name.toStdString() << ": the numbers do not stand right of their clues";
            EXPECT_LT(rightMost - rightLeast, 1.5) << name.toStdString() << ": the clues' right edges do not line up";
            EXPECT_GT(rightMost, page.size.width() * 0.75) << name.toStdString();
            if (columns == 2) {
                const auto down = hebrewLines(page, 0, middle, headings);
                ASSERT_GE(down.size(), 3u) << name.toStdString();
                for (const auto& [y, line] : down)
                    EXPECT_LT(line.right, middle) << name.toStdString();
            }
        }
    }
}

// The printed crossword is the grid view's picture of it: on the answer sheet each row of the
// grid holds, left to right, the letters the grid view shows there, and on the puzzle sheet
// each row's numbers stand in the grid view's order, so a Hebrew crossword's Across words start
// in their rightmost square and its numbers go right to left. An English one prints as laid
// out. Every row is found below the one before it.
class CrosswordSheetPictureTest : public PuzzleFixture {};

// The single letters (or, with `digits`, the numbers) of a page gathered into lines by their
// top, each line's texts left to right.
std::vector<std::pair<double, QStringList>> lettersByLine(const PdfPageWords& page, bool digits) {
    std::map<int, std::map<double, QString>> lines;
    for (const PdfWord& w : page.words) {
        bool ok = false;
        w.text.toInt(&ok);
        if (digits ? ok : w.text.size() == 1 && w.text.at(0).isLetter())
            lines[static_cast<int>(std::round(w.box.top()))][w.box.left()] = w.text;
    }
    std::vector<std::pair<double, QStringList>> out;
    for (const auto& [top, texts] : lines) {
        QStringList row;
        for (const auto& [left, text] : texts)
            row << text;
        out.emplace_back(top, row);
    }
    return out;
}

TEST_F(CrosswordSheetPictureTest, ThePrintedGridIsTheGridViewsPicture) {
    for (const WordSet set : {WordSet::Hebrew, WordSet::Ordinary}) {
        for (const PrintSetup& setup : kSetups) {
            setUpSheet({PuzzleKind::StandardCrossword, false}, set);
            Globals& g = globals();
            g.printsolution = true;
            g.printwordlist = false;
            const QString name = QStringLiteral("picture-%1-%2").arg(set == WordSet::Hebrew ? "hebrew" : "english", setup.name);
            std::vector<PdfPageWords> pages;
            printedLines(name, setup, &pages);
            ASSERT_GE(pages.size(), 2u) << name.toStdString();
            EXPECT_EQ(columnOrder(g).mirrored, set == WordSet::Hebrew);
            const ColumnOrder order = columnOrder(g);
            int rowsWithWords = 0;
            for (const bool digits : {false, true}) {
                const auto lines = lettersByLine(digits ? pages.front() : pages.back(), digits);
                std::size_t from = 0;
                for (int y = 1; y <= g.yzone; ++y) {
                    QStringList seen;
                    for (int column = 1; column <= g.xzone; ++column) {
                        const int x = order.shown(column);
                        if (digits && g.clnum(x, y) > 0)
                            seen << QString::number(g.clnum(x, y));
                        else if (!digits && !g.letter(x, y).isEmpty())
                            seen << g.letter(x, y);
                    }
                    if (seen.isEmpty() || (!digits && seen.size() < 2))
                        continue;
                    rowsWithWords += digits ? 0 : 1;
                    while (from < lines.size() && lines[from].second != seen)
                        ++from;
                    EXPECT_LT(from, lines.size()) << name.toStdString() << ": row " << y << " does not read "
                                                  << seen.join(u' ').toStdString() << (digits ? " (numbers)" : "");
                    if (from < lines.size())
                        ++from;
                    else
                        from = 0;
                }
            }
            EXPECT_GT(rowsWithWords, 1) << name.toStdString();
        }
    }
}

} // namespace
