// The program run as a person runs it from a shell, with no display: every kind printed on every
// paper, read back with poppler's own text reader, and the inputs and outputs it must refuse.

#include "support/ProgramRun.h"
#include "support/TranslationTables.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

namespace {

const QString kData = QStringLiteral(QV_TEST_DATA_DIR "/cli/");

using qv::test::Outcome;
using qv::test::runProgram;

QString tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The letters of a text only, upper-cased: a sheet breaks long clues across lines.
QString letters(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c.isLetter())
            out += c.toUpper();
    return out;
}

// The words and clues of the test list animals.txt, as written there.
struct ListEntries {
    QStringList words, clues;
};
ListEntries animals() {
    ListEntries entries;
    QFile list(kData + QStringLiteral("animals.txt"));
    EXPECT_TRUE(list.open(QIODevice::ReadOnly));
    for (const QByteArray& line : list.readAll().split('\n'))
        if (line.contains('\t')) {
            entries.words << QString::fromUtf8(line.left(line.indexOf('\t')));
            entries.clues << QString::fromUtf8(line.mid(line.indexOf('\t') + 1));
        }
    return entries;
}

struct KindCase {
    const char* kind;
    // What the sheets hold of the list: its clues, its words, or (where the sheets show
    // words only letter by letter in a grid or in code) the kind's own heading.
    enum { Clues, Words, Heading } holds;
    const char* heading;
    // How many of the twelve at least: a grid too small may leave some words out, and the
    // clue jumble prints the clues of the words it picked to hide the secret word.
    int atLeast = 8;
};

const KindCase kKinds[] = {
    {"crossword", KindCase::Clues, "Crossword Puzzle"},
    {"no-peeky", KindCase::Clues, "No Peeky Crossword"},
    {"communicative", KindCase::Heading, "Communicative Crossword"},
    {"clue-less", KindCase::Heading, "Clueless Crossword"},
    {"find-a-word", KindCase::Words, "Find-A-Word"},
    {"clue-find-a-word", KindCase::Clues, "Clue Find-A-Word"},
    {"circle", KindCase::Words, "Circle Find-A-Word"},
    {"word-jumble", KindCase::Heading, "Word Jumble"},
    {"clue-jumble", KindCase::Clues, "Clue Jumble", 4},
    {"word-match", KindCase::Clues, "Word Match"},
    {"code-words", KindCase::Heading, "Code Words"},
    {"definitions", KindCase::Words, "Word Definitions"},
};

struct Paper {
    const char* name;
    int width, height; // in points
};
const Paper kPapers[] = {{"letter", 612, 792}, {"a4", 595, 842}, {"a5", 420, 595}, {"legal", 612, 1008}};

class BatchKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(BatchKinds, PrintsTheListOnEveryPaper) {
    const KindCase& c = GetParam();
    QTemporaryDir dir;
    QStringList words, clues;
    for (const QString& w : animals().words)
        words << letters(w);
    for (const QString& c : animals().clues)
        clues << letters(c);
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(std::string(c.kind) + " on " + paper.name);
        const QString pdf =
            dir.filePath(QStringLiteral("%1-%2.pdf").arg(QLatin1String(c.kind), QLatin1String(paper.name)));
        const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QLatin1String(c.kind),
                                    QStringLiteral("--paper"), QLatin1String(paper.name), QStringLiteral("--answers"),
                                    QStringLiteral("--default-settings"), kData + QStringLiteral("animals.txt")});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        const QString info = tool(QStringLiteral("pdfinfo"), {pdf});
        const auto size = QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info);
        ASSERT_TRUE(size.hasMatch()) << qPrintable(info);
        EXPECT_NEAR(size.captured(1).toDouble(), paper.width, 1.0);
        EXPECT_NEAR(size.captured(2).toDouble(), paper.height, 1.0);
        const QString shown = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        const QString text = letters(shown);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(letters(QLatin1String(c.heading)))) << qPrintable(text.left(300));
        // A first start prints the border, and every options window ticks Name: with it.
        EXPECT_TRUE(shown.contains(QStringLiteral("Name:"))) << qPrintable(shown.left(300));
        // The words or clues the sheets print are there in full.
        const QStringList& expected = c.holds == KindCase::Clues ? clues : words;
        if (c.holds != KindCase::Heading) {
            int found = 0;
            for (const QString& e : expected)
                found += text.contains(e) ? 1 : 0;
            EXPECT_GE(found, c.atLeast) << qPrintable(text.left(600));
        }
        // The answer sheet follows the puzzle.
        EXPECT_GE(info.section(QStringLiteral("Pages:"), 1).trimmed().section(u'\n', 0, 0).toInt(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BatchKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return QString::fromLatin1(info.param.kind).remove(u'-').toStdString();
                         });

TEST(BatchProgram, RefusesBadInputWithTheWindowsMessageAndWritesNothing) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    struct Case {
        const char* what;
        QStringList args;
        int status;
        QString message;
        QString output;
    };
    const QString animals = kData + QStringLiteral("animals.txt");
    const Case cases[] = {
        {"a list without a usable word", {QStringLiteral("--pdf"), out, kData + QStringLiteral("nowords.txt")}, 1,
         QStringLiteral("There is no puzzle to print yet."), out},
        {"a file that is not text", {QStringLiteral("--pdf"), out, kData + QStringLiteral("binary.txt")}, 1,
         QStringLiteral("The file is not a text file"), out},
        {"a missing file", {QStringLiteral("--pdf"), out, dir.filePath(QStringLiteral("missing.txt"))}, 1,
         QStringLiteral("The file could not be read."), out},
        {"a file of no kind the program reads",
         {QStringLiteral("--pdf"), out, kData + QStringLiteral("../pictures")},
         1,
         QStringLiteral("File Error"), out},
        {"an output folder that cannot be written",
         {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("locked/out.pdf")), animals}, 1,
         QStringLiteral("Problem saving the PDF file."), dir.filePath(QStringLiteral("locked/out.pdf"))},
        {"an output folder that does not exist",
         {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("nowhere/out.pdf")), animals}, 1,
         QStringLiteral("Problem saving the PDF file."), dir.filePath(QStringLiteral("nowhere/out.pdf"))},
        {"an output folder that is a file",
         {QStringLiteral("--pdf-dir"), kData + QStringLiteral("animals.txt"), animals}, 1,
         QStringLiteral("animals.txt is a file, not a folder."), kData + QStringLiteral("animals.txt/animals.pdf")},
        {"an export folder that does not exist",
         {QStringLiteral("--export"), QStringLiteral("web"), dir.filePath(QStringLiteral("nowhere")), animals}, 1,
         QStringLiteral("nowhere does not exist."), dir.filePath(QStringLiteral("nowhere"))},
        {"an unknown kind",
         {QStringLiteral("--pdf"), out, QStringLiteral("--kind"), QStringLiteral("sudoku"), animals},
         2,
         QStringLiteral("--kind sudoku: it must be one of:"), out},
        {"an ipuz export of a list without a usable word",
         {QStringLiteral("--export"), QStringLiteral("ipuz"), dir.path(), kData + QStringLiteral("nowords.txt")}, 1,
         QStringLiteral("There is no crossword puzzle to export."), dir.filePath(QStringLiteral("nowords.ipuz"))},
        {"an Across Lite export of a list without a usable word",
         {QStringLiteral("--export"), QStringLiteral("puz"), dir.path(), kData + QStringLiteral("nowords.txt")}, 1,
         QStringLiteral("There is no crossword puzzle to export."), dir.filePath(QStringLiteral("nowords.puz"))},
        {"a title longer than any sheet can print",
         {QStringLiteral("--pdf"), out, QStringLiteral("--title"), QString(101, u'T'), animals}, 2,
         QStringLiteral("The title has 101 characters; a title may have at most 100."), out},
    };
    const bool root = QFileInfo(QStringLiteral("/root")).isWritable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The owner of everything writes in a read-only folder all the same.
        if (root && c.output.contains(QStringLiteral("locked")))
            continue;
        const Outcome run = runProgram(c.args);
        EXPECT_EQ(run.status, c.status) << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(c.message)) << qPrintable(run.err);
        EXPECT_FALSE(QFileInfo::exists(c.output));
        EXPECT_TRUE(run.out.isEmpty()) << qPrintable(run.out);
    }
}

// A word the layout could not cross with the others is missing from the crossword's sheet and
// its exports: the command line names it, once, where the window would list it as unused, says
// what it is missing from, and still writes what it placed.
TEST(BatchProgram, NamesTheWordsTheCrosswordLeftOut) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("apart.txt"));
    QFile f(list);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("cat\tA pet that purrs\ndog\tA pet that barks\n"); // no letter in common
    f.close();
    const QString printed = QStringLiteral("1 of the 2 words did not fit in the puzzle and will not be printed: ");
    const QString exported =
        QStringLiteral("1 of the 2 words did not fit in the puzzle and will be left out of the export: ");
    const struct {
        const char* what;
        QStringList args;
        QString written;
        QString notice; // empty: none of the crossword's own
    } cases[] = {
        {"the crossword", {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("c.pdf")), list}, dir.filePath(QStringLiteral("c.pdf")), printed},
        {"the communicative crossword",
         {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("k.pdf")), QStringLiteral("--kind"), QStringLiteral("communicative"), list},
         dir.filePath(QStringLiteral("k.pdf")), printed},
        {"the no-peeky crossword",
         {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("n.pdf")), QStringLiteral("--kind"), QStringLiteral("no-peeky"), list},
         dir.filePath(QStringLiteral("n.pdf")), printed},
        {"the web page export", {QStringLiteral("--export"), QStringLiteral("web"), dir.path(), list}, dir.filePath(QStringLiteral("WebPage.html")), exported},
        {"the ipuz export", {QStringLiteral("--export"), QStringLiteral("ipuz"), dir.path(), list}, dir.filePath(QStringLiteral("apart.ipuz")), exported},
        {"the Across Lite export", {QStringLiteral("--export"), QStringLiteral("puz"), dir.path(), list}, dir.filePath(QStringLiteral("apart.puz")), exported},
        // The word match tells of the words it leaves out in its own words, as its window does.
        {"the word match",
         {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("m.pdf")), QStringLiteral("--kind"), QStringLiteral("word-match"), list},
         dir.filePath(QStringLiteral("m.pdf")), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = runProgram(c.args);
        EXPECT_EQ(run.status, 0) << qPrintable(run.err);
        EXPECT_TRUE(QFileInfo::exists(c.written));
        EXPECT_EQ(run.err.count(c.notice.isEmpty() ? printed : c.notice), c.notice.isEmpty() ? 0 : 1)
            << qPrintable(run.err);
        if (!c.notice.isEmpty()) {
            EXPECT_TRUE(run.err.contains(c.notice + QStringLiteral("CAT")) || run.err.contains(c.notice + QStringLiteral("DOG")))
                << qPrintable(run.err);
            // An export prints nothing, and says nothing of printing.
            if (c.args.first() == QStringLiteral("--export")) {
                EXPECT_FALSE(run.err.contains(QStringLiteral("print"), Qt::CaseInsensitive)) << qPrintable(run.err);
            }
        }
    }
}

// The word match takes the crossword's placed words: Best Layout places every word of these
// lists, where a random layout now and then leaves one out.
TEST(BatchProgram, PrintsAFolderOfListsAndNamesTheOnesItCouldNot) {
    QTemporaryDir dir;
    const Outcome run = runProgram({QStringLiteral("--pdf-dir"), dir.path(), QStringLiteral("--best-layout"), QStringLiteral("--kind"),
                                QStringLiteral("word-match"), kData + QStringLiteral("animals.txt"),
                                kData + QStringLiteral("nowords.txt"), kData + QStringLiteral("fruit.txt")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("animals.pdf"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("fruit.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowords.pdf"))));
    EXPECT_TRUE(run.err.contains(QStringLiteral("nowords.txt: nothing was written."))) << qPrintable(run.err);
    EXPECT_TRUE(run.err.contains(QStringLiteral("2 of 3 files printed."))) << qPrintable(run.err);
    // Not on a terminal: no progress lines.
    EXPECT_FALSE(run.err.contains(QStringLiteral("Printing 1 of 3"))) << qPrintable(run.err);
    const QString fruit =
        tool(QStringLiteral("pdftotext"), {dir.filePath(QStringLiteral("fruit.pdf")), QStringLiteral("-")});
    EXPECT_TRUE(fruit.contains(QStringLiteral("mango"), Qt::CaseInsensitive)) << qPrintable(fruit);
}

// On a terminal each input gets a progress line, and it names what the run does to it: an
// export is not a print. `script` gives the program a terminal of its own.
TEST(BatchProgram, OnATerminalTheProgressLineSaysWhatTheRunDoes) {
    QTemporaryDir dir;
    const QString list = kData + QStringLiteral("animals.txt");
    const struct {
        QStringList args;
        QString line;
    } cases[] = {
        {{QStringLiteral("--pdf"), dir.filePath(QStringLiteral("a.pdf")), list}, QStringLiteral("Printing 1 of 1: ")},
        {{QStringLiteral("--export"), QStringLiteral("ipuz"), dir.path(), list}, QStringLiteral("Exporting 1 of 1: ")},
        {{QStringLiteral("--export"), QStringLiteral("web"), dir.path(), list}, QStringLiteral("Exporting 1 of 1: ")},
    };
    for (const auto& c : cases) {
        QString shellLine;
        for (const QString& a : QStringList{QStringLiteral(QV_PROGRAM)} + c.args)
            shellLine += u'\'' + QString(a).replace(u'\'', QStringLiteral("'\\''")) + QStringLiteral("' ");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("script"), {QStringLiteral("-qec"), shellLine, QStringLiteral("/dev/null")});
        ASSERT_TRUE(p.waitForFinished(90000));
        const QString shown = QString::fromLocal8Bit(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), 0) << qPrintable(shown);
        EXPECT_TRUE(shown.contains(c.line + list)) << qPrintable(c.args.join(u' ')) << "\n" << qPrintable(shown);
        if (c.args.first() == QStringLiteral("--export")) {
            EXPECT_FALSE(shown.contains(QStringLiteral("Printing"))) << qPrintable(shown);
        }
    }
}

// Lists of one name from two folders would print to one PDF: the first keeps it, and the
// second is named as not printed rather than counted as printed over it.
TEST(BatchProgram, KeepsTheFirstOfTwoListsThatPrintToOneName) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("out")));
    QStringList inputs;
    for (const char* week : {"week1", "week2"}) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QLatin1String(week)));
        inputs << dir.filePath(QLatin1String(week) + QStringLiteral("/list.txt"));
    }
    ASSERT_TRUE(QFile::copy(kData + QStringLiteral("animals.txt"), inputs[0]));
    ASSERT_TRUE(QFile::copy(kData + QStringLiteral("fruit.txt"), inputs[1]));
    const Outcome run = runProgram(
        QStringList{QStringLiteral("--pdf-dir"), out, QStringLiteral("--best-layout"), QStringLiteral("--kind"),
                    QStringLiteral("word-match")} +
        inputs);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(inputs[1] + QStringLiteral(": ") + QDir(out).filePath(QStringLiteral("list.pdf")) +
                                 QStringLiteral(" is already the PDF of an earlier file.")))
        << qPrintable(run.err);
    EXPECT_TRUE(run.err.contains(inputs[1] + QStringLiteral(": nothing was written."))) << qPrintable(run.err);
    EXPECT_TRUE(run.err.contains(QStringLiteral("1 of 2 files printed."))) << qPrintable(run.err);
    const QString pdf = QDir(out).filePath(QStringLiteral("list.pdf"));
    const QString sheet = letters(tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    EXPECT_TRUE(sheet.contains(QStringLiteral("ELEPHANT"))) << qPrintable(sheet);
    EXPECT_FALSE(sheet.contains(QStringLiteral("MANGO"))) << qPrintable(sheet);
}

// A run never writes over a file it reads: a PDF or an export named as one of its inputs, by
// the same name, another path or a link, is refused with the reason and the input kept as it was.
TEST(BatchProgram, RefusesToWriteOverAFileItReads) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.txt"));
    const QString pdfNamed = dir.filePath(QStringLiteral("list.pdf"));
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    const QString ipuz = dir.filePath(QStringLiteral("Untitled.ipuz"));
    const QString puz = dir.filePath(QStringLiteral("Untitled.puz"));
    ASSERT_TRUE(QFile::copy(kData + QStringLiteral("animals.txt"), list));
    ASSERT_TRUE(QFile::copy(kData + QStringLiteral("fruit.txt"), pdfNamed));
    ASSERT_TRUE(QFile::link(list, link));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_TEST_DATA_DIR "/seeds/openformats/mini.ipuz"), ipuz));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_TEST_DATA_DIR "/seeds/openformats/small.puz"), puz));
    const QString sameListOtherPath = dir.path() + QStringLiteral("/./list.txt");
    struct Case {
        QStringList args;
        QString input;  // the input named in the refusal
        QString output; // the file that would have been written over
    };
    const QStringList batch = {QStringLiteral("--default-settings"), QStringLiteral("--best-layout")};
    const Case cases[] = {
        {batch + QStringList{QStringLiteral("--pdf"), list, list}, list, list},
        {batch + QStringList{QStringLiteral("--pdf"), sameListOtherPath, list}, list, sameListOtherPath},
        {batch + QStringList{QStringLiteral("--pdf"), link, list}, list, link},
        // list.pdf is named to be read after list.txt prints to its name.
        {batch + QStringList{QStringLiteral("--pdf-dir"), dir.path(), list, pdfNamed}, list, pdfNamed},
        {batch + QStringList{QStringLiteral("--export"), QStringLiteral("ipuz"), dir.path(), ipuz}, ipuz, ipuz},
        {batch + QStringList{QStringLiteral("--export"), QStringLiteral("puz"), dir.path(), puz}, puz, puz},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.args.join(u' ')));
        QFile file(c.output);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const Outcome run = runProgram(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(c.input + QStringLiteral(": ") + c.output +
                                     QStringLiteral(" is a file being read and is not written over.")))
            << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(c.input + QStringLiteral(": nothing was written."))) << qPrintable(run.err);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
}

// The jumble window puts the clue of the secret word it starts on (or the one picked after it)
// into its clue field, and OK prints that clue under the answer sheet's secret clue heading,
// just above the secret word: the batch prints it there too.
TEST(BatchProgram, PrintsTheSecretWordsOwnClueOnAJumblesAnswerSheet) {
    QStringList words, clues;
    for (const QString& w : animals().words)
        words << letters(w);
    for (const QString& c : animals().clues)
        clues << letters(c);
    ASSERT_FALSE(words.isEmpty());
    const struct {
        const char* kind;
        const char* heading;
        const char* after; // what follows the secret word's boxes on the answer sheet
    } cases[] = {{"word-jumble", "Secret Jumble Clue", ""},
                 {"clue-jumble", "Secret Jumble Clue", ""},
                 {"code-words", "Secret Code Clue", "Code Table"}};
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString pdf = dir.filePath(QLatin1String(c.kind) + QStringLiteral(".pdf"));
        const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QLatin1String(c.kind),
                                        QStringLiteral("--answers"), QStringLiteral("--default-settings"),
                                        kData + QStringLiteral("animals.txt")});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        const QString info = tool(QStringLiteral("pdfinfo"), {pdf});
        const QString last = info.section(QStringLiteral("Pages:"), 1).trimmed().section(u'\n', 0, 0);
        const QString answers = letters(
            tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), last,
                                               QStringLiteral("-l"), last, pdf, QStringLiteral("-")}));
        // The heading, the secret word's clue, the label and the secret word, in that order.
        int matches = 0;
        for (qsizetype i = 0; i < words.size(); ++i)
            matches += answers.contains(letters(QLatin1String(c.heading)) + clues[i] + QStringLiteral("SOLUTION") +
                                        words[i] + letters(QLatin1String(c.after)))
                           ? 1
                           : 0;
        EXPECT_EQ(matches, 1) << qPrintable(answers);
    }
}

// A secret word that some character leaves without a code number is refused by the code words
// window, whose alert asks for another word: the batch passes over it to the next word that
// can be printed, and refuses with that alert only when there is none.
TEST(BatchProgram, PassesOverASecretCodeWordThatCannotBeCoded) {
    const struct {
        const char* list;
        QStringList secrets; // the words the sheet may hide; none: nothing prints
    } cases[] = {
        // A-B cannot be hidden (no other word has a hyphen); BCD can, but A-B, first in the
        // list, carries its B; DCB and CBD find their letters in the words without one.
        {"A-B\tfirst\nBCD\tsecond\nDCB\tthird\nCBD\tfourth\n", {"DCB", "CBD"}},
        // Each word is hidden in the other, hyphen and all.
        {"A-B\tfirst\nB-A\tsecond\n", {}},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const QString input = dir.filePath(QStringLiteral("list.txt"));
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.list);
        file.close();
        const QString pdf = dir.filePath(QStringLiteral("code-words.pdf"));
        QFile::remove(pdf);
        // Laid out by Best Layout: a random layout now and then leaves a word out, and the
        // game takes only the placed words.
        const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"),
                                        QStringLiteral("code-words"), QStringLiteral("--answers"),
                                        QStringLiteral("--default-settings"), QStringLiteral("--best-layout"), input});
        if (c.secrets.isEmpty()) {
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(run.err.contains(QStringLiteral("cannot be given a code number"))) << qPrintable(run.err);
            EXPECT_FALSE(QFileInfo::exists(pdf));
            continue;
        }
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        const QString answers =
            letters(tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("2"),
                                                       QStringLiteral("-l"), QStringLiteral("2"), pdf, QStringLiteral("-")}));
        const QString secret = answers.section(QStringLiteral("SOLUTION"), -1).section(QStringLiteral("CODETABLE"), 0, 0);
        EXPECT_TRUE(c.secrets.contains(secret)) << qPrintable(answers);
    }
}

// The word games' windows open their letter-case pop-up on the crossword's case, upper case
// from a first start, and print the words in the case it shows: so does the batch.
TEST(BatchProgram, PrintsTheWordGamesInTheLetterCaseTheirWindowsShow) {
    QStringList words;
    for (const QString& w : animals().words)
        words << w.toUpper();
    ASSERT_FALSE(words.isEmpty());
    QTemporaryDir dir;
    for (const char* kind : {"word-jumble", "clue-jumble", "code-words", "word-match", "definitions"}) {
        SCOPED_TRACE(kind);
        const QString pdf = dir.filePath(QLatin1String(kind) + QStringLiteral(".pdf"));
        const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QLatin1String(kind),
                                        QStringLiteral("--answers"), QStringLiteral("--default-settings"),
                                        kData + QStringLiteral("animals.txt")});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        // The answer sheets spell each word out letter by letter, a blank between.
        QString text = tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        text.remove(u' ');
        int upper = 0;
        QStringList lower;
        for (const QString& w : words) {
            upper += text.contains(w) ? 1 : 0;
            if (text.contains(w.toLower()))
                lower << w.toLower();
        }
        EXPECT_GE(upper, 3) << qPrintable(text);
        EXPECT_TRUE(lower.isEmpty()) << qPrintable(lower.join(u' '));
    }
}

// The word games take the crossword's placed words, as Use Current does in the window, and
// LYNX shares no letter with the other words of its list, so the crossword never places it:
// the sheet is printed without it, and the notice the options window shows on OK says so.
TEST(BatchProgram, NamesTheWordsAWordGameLeavesOut) {
    QTemporaryDir dir;
    for (const char* kind : {"word-jumble", "clue-jumble", "word-match", "code-words", "definitions"}) {
        SCOPED_TRACE(kind);
        const QString pdf = dir.filePath(QLatin1String(kind) + QStringLiteral(".pdf"));
        const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QLatin1String(kind),
                                        QStringLiteral("--default-settings"), kData + QStringLiteral("lynx.txt")});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        EXPECT_TRUE(QFileInfo::exists(pdf));
        const qsizetype notice = run.err.indexOf(QStringLiteral("Words Left Out: "));
        ASSERT_GE(notice, 0) << qPrintable(run.err);
        EXPECT_TRUE(run.err.mid(notice).section(u'\n', 0, 0).contains(QStringLiteral("LYNX"))) << qPrintable(run.err);
        const QString sheet = letters(tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
        EXPECT_FALSE(sheet.contains(QStringLiteral("LYNX"))) << qPrintable(sheet);
    }
}

// The words of a list file, one a line, with a clue after a TAB where `clues`.
QString writeList(const QTemporaryDir& dir, const QString& name, const QStringList& words, bool clues) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& w : words)
        f.write((clues ? w + QStringLiteral("\tclue of ") + w.toLower() : w).toUtf8() + '\n');
    return path;
}

// A Words Left Out line names its words after the last ": ", each once, ending in its advice.
QStringList wordsNamedIn(const QString& line) {
    QString names = line.section(QStringLiteral(": "), -1);
    names = names.left(names.indexOf(u'.'));
    return names.split(QStringLiteral(", "));
}

// Laid out in its order from a random first place, a list can lose most of its words, and
// differently on every run; by default the command line lays a list out with Best Layout,
// which places every word of this one, the same way on every run.
TEST(BatchProgram, LaysAListOutWithBestLayoutUnlessAskedForItsOrder) {
    QTemporaryDir dir;
    const QString list = kData + QStringLiteral("accents30.txt");
    QByteArray first;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        const Outcome out = runProgram({QStringLiteral("--export"), QStringLiteral("ipuz"), dir.path(),
                                        QStringLiteral("--default-settings"), list});
        ASSERT_EQ(out.status, 0) << qPrintable(out.err);
        EXPECT_FALSE(out.err.contains(QStringLiteral("did not fit"))) << qPrintable(out.err);
        QFile f(dir.filePath(QStringLiteral("accents30.ipuz")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        if (run == 0)
            first = bytes;
        else
            EXPECT_EQ(bytes, first);
    }
    // The window's order is there for whoever asks for it: whatever it places, it names the rest.
    const Outcome listOrder = runProgram({QStringLiteral("--export"), QStringLiteral("ipuz"), dir.path(),
                                          QStringLiteral("--default-settings"), QStringLiteral("--list-order"), list});
    ASSERT_EQ(listOrder.status, 0) << qPrintable(listOrder.err);
}

// A word jumble hides its secret word in the crossword's placed words: laid out in list order,
// a run now and then placed three of these thirty words, and none of them could be the secret
// word. Laid out with Best Layout the sheet is printed on every run, with the same secret word.
TEST(BatchProgram, PrintsAWordJumbleOfAccentedWordsOnEveryRun) {
    QTemporaryDir dir;
    QString secret;
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        const QString pdf = dir.filePath(QStringLiteral("jumble%1.pdf").arg(run));
        const Outcome out = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QStringLiteral("word-jumble"),
                                        QStringLiteral("--paper"), QStringLiteral("a5"), QStringLiteral("--answers"),
                                        QStringLiteral("--title"), QStringLiteral("QTitle accents30 word-jumble"),
                                        QStringLiteral("--default-settings"), kData + QStringLiteral("accents30.txt")});
        ASSERT_EQ(out.status, 0) << qPrintable(out.err);
        const QString named = out.err.section(QStringLiteral("the secret word "), 1).section(u' ', 0, 0);
        ASSERT_FALSE(named.isEmpty()) << qPrintable(out.err);
        if (run == 0)
            secret = named;
        EXPECT_EQ(named, secret);
    }
}

// The clue jumble prints the clues of the words that carry its secret word's letters: the
// command line names the other words, and their clues are not on the sheet.
TEST(BatchProgram, NamesTheWordsAJumbleDoesNotUse) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("clue-jumble.pdf"));
    const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QStringLiteral("clue-jumble"),
                                    QStringLiteral("--default-settings"), kData + QStringLiteral("animals.txt")});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    const qsizetype at = run.err.indexOf(QStringLiteral("Words Not Used: The sheet hides the secret word "));
    ASSERT_GE(at, 0) << qPrintable(run.err);
    const QString line = run.err.mid(at).section(u'\n', 0, 0);
    const QStringList notUsed = line.section(QStringLiteral(": "), -1).split(QStringLiteral(", "));
    const ListEntries list = animals();
    const QString sheet = letters(tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    int used = 0;
    for (qsizetype i = 0; i < list.words.size(); ++i) {
        const QString word = list.words[i].toUpper();
        if (line.contains(QStringLiteral("secret word %1 ").arg(word)))
            continue; // the secret word is its answer, with no clue of its own
        const bool onSheet = sheet.contains(letters(list.clues[i]));
        EXPECT_NE(onSheet, notUsed.contains(word)) << qPrintable(word) << "\n" << qPrintable(line);
        used += onSheet ? 1 : 0;
    }
    EXPECT_TRUE(line.contains(QStringLiteral(" in %1 of the %2 words").arg(used).arg(list.words.size()))) << qPrintable(line);
}

// A list longer than a puzzle takes: the words past the limit are named by their count and the
// first and last of them, and every word the crossword leaves out is named, none summed up.
TEST(BatchProgram, NamesTheWordsPastTheListLimitAndEveryWordLeftOut) {
    QStringList words;
    for (char a = 'B'; a <= 'Z' && words.size() < 300; ++a)
        for (char b = 'A'; b <= 'Z' && words.size() < 300; ++b)
            words << QStringLiteral("%1%2ON").arg(QLatin1Char(a)).arg(QLatin1Char(b));
    QTemporaryDir dir;
    const struct {
        const char* what;
        bool clues;
        int taken;
    } cases[] = {{"a plain list", false, 200}, {"a list with clues", true, 199}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString list = writeList(dir, QStringLiteral("long.txt"), words, c.clues);
        const Outcome run = runProgram({QStringLiteral("--export"), QStringLiteral("ipuz"), dir.path(),
                                        QStringLiteral("--default-settings"), QStringLiteral("--list-order"), list});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(QStringLiteral("The list has %1 words more than a puzzle takes of a list (%2): they "
                                                    "were left out, in alphabetical order from %3 to %4.")
                                         .arg(300 - c.taken)
                                         .arg(c.taken)
                                         .arg(words[c.taken], words.last())))
            << qPrintable(run.err);
        const qsizetype at = run.err.indexOf(QStringLiteral("words did not fit in the puzzle"));
        ASSERT_GE(at, 0) << qPrintable(run.err);
        const QString line = run.err.mid(run.err.lastIndexOf(u'\n', at) + 1).section(u'\n', 0, 0);
        EXPECT_FALSE(line.contains(QStringLiteral(" more"))) << qPrintable(line);
        const QString count = line.section(QStringLiteral("Words Left Out: "), 1).section(u' ', 0, 0);
        EXPECT_EQ(wordsNamedIn(line).size(), count.toInt()) << qPrintable(line);
    }
}

// Qt's own lines on what a desktop session would have (a runtime folder, a display) are nothing
// a batch run's user did: a run that prints every word says nothing at all.
TEST(BatchProgram, SaysNothingTheUserDidNotCause) {
    QTemporaryDir dir;
    const Outcome run = runProgram({QStringLiteral("--pdf"), dir.filePath(QStringLiteral("a.pdf")),
                                    QStringLiteral("--default-settings"), kData + QStringLiteral("animals.txt")},
                                   QString(), QString(), {{QStringLiteral("XDG_RUNTIME_DIR"), QString()}});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_EQ(run.err, QString());
}

// A title longer than its heading size takes, which the options windows refuse, is printed
// smaller on every kind, and one too long for a line at the smallest size wraps: the whole
// title is on the sheets.
class BatchTitles : public ::testing::TestWithParam<KindCase> {};

TEST_P(BatchTitles, PrintsALongTitleWhole) {
    const char* kind = GetParam().kind;
    const QString week = QStringLiteral("Week 3 animals of the savanna and sea");
    // Wide capitals: too long for one line even at the smallest size, on Letter too.
    const QString longest = QStringLiteral("WEEKLY WORDS: WOMBATS, WALRUSES, WOLVERINES, WARTHOGS, WEASELS, "
                                           "WILDEBEESTS AND WHALES OF THE WORLD");
    ASSERT_LE(longest.size(), 100);
    // Every kind on the smallest paper; the longest title on the smallest and the usual one.
    std::vector<std::pair<const char*, QString>> cases{{"a5", week}};
    if (QLatin1String(kind) == QLatin1String("crossword") || QLatin1String(kind) == QLatin1String("word-match"))
        cases.insert(cases.end(), {{"a5", longest}, {"letter", longest}});
    QTemporaryDir dir;
    for (const auto& [paper, title] : cases) {
        SCOPED_TRACE(std::string(paper) + ": " + title.toStdString());
        const QString pdf = dir.filePath(QStringLiteral("%1-%2.pdf").arg(QLatin1String(kind), QLatin1String(paper)));
        const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QLatin1String(kind),
                                        QStringLiteral("--paper"), QLatin1String(paper), QStringLiteral("--answers"),
                                        QStringLiteral("--title"), title, QStringLiteral("--default-settings"),
                                        kData + QStringLiteral("animals.txt")});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        const QString text = letters(tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
        EXPECT_TRUE(text.contains(letters(title))) << qPrintable(text.left(400));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BatchTitles, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return QString::fromLatin1(info.param.kind).remove(u'-').toStdString();
                         });

// The find-a-word kinds with the settings of a first start: a border, and no footer but the
// circle's, whose window prints the footer with the border; no answer sheet has one.
TEST(BatchProgram, PrintsTheFooterOfAFindAWordKindAsItsWindowDoes) {
    const struct {
        const char* kind;
        bool footer;
    } cases[] = {{"find-a-word", false}, {"clue-find-a-word", false}, {"circle", true}};
    const QString credit = QStringLiteral("Made with Quorvane, by the Quorvane team");
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString pdf = dir.filePath(QLatin1String(c.kind) + QStringLiteral(".pdf"));
        const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QLatin1String(c.kind),
                                        QStringLiteral("--answers"), QStringLiteral("--default-settings"),
                                        kData + QStringLiteral("animals.txt")});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        auto page = [&](int n) {
            const QString number = QString::number(n);
            return tool(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
        };
        const QString puzzle = page(1);
        ASSERT_FALSE(puzzle.isEmpty());
        EXPECT_EQ(puzzle.contains(credit), c.footer) << qPrintable(puzzle);
        const QString answer = page(2);
        ASSERT_FALSE(answer.isEmpty());
        EXPECT_FALSE(answer.contains(credit)) << qPrintable(answer);
    }
}

// On a first start the find-a-word's window shows the sheet's own letter case, lower case,
// and the circle's shows the crossword's, upper case, which it gives the sheet: the word
// lists under the grids are printed so.
TEST(BatchProgram, PrintsAFindAWordKindInTheLetterCaseItsWindowOpensWith) {
    const struct {
        const char* kind;
        bool upper;
    } cases[] = {{"find-a-word", false}, {"circle", true}};
    const QStringList words = animals().words;
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString pdf = dir.filePath(QLatin1String(c.kind) + QStringLiteral(".pdf"));
        const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QLatin1String(c.kind),
                                        QStringLiteral("--default-settings"), kData + QStringLiteral("animals.txt")});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        const QStringList shown = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(
            QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        int upper = 0;
        int lower = 0;
        for (const QString& w : words) {
            upper += shown.contains(w.toUpper()) ? 1 : 0;
            lower += shown.contains(w.toLower()) ? 1 : 0;
        }
        EXPECT_GT(c.upper ? upper : lower, 0) << qPrintable(shown.join(u' '));
        EXPECT_EQ(c.upper ? lower : upper, 0) << qPrintable(shown.join(u' '));
    }
}

// A word longer than any line of the grid is named as left out, and only the find-a-word,
// whose window offers larger grids, is told to use one.
TEST(BatchProgram, AdvisesALargerGridOnlyForTheFindAWord) {
    const struct {
        const char* kind;
        const char* advice;
    } cases[] = {{"find-a-word", ". Use a larger grid, or fewer or shorter words, to fit them all."},
                 {"clue-find-a-word", ". Use fewer or shorter words to fit them all."},
                 {"circle", ". Use fewer or shorter words to fit them all."}};
    QTemporaryDir dir;
    const QString words = dir.filePath(QStringLiteral("long.txt"));
    QFile f(words);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CAT\nDOG\nELECTROENCEPHALOGRAPHS\nHORSE\n");
    f.close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString pdf = dir.filePath(QLatin1String(c.kind) + QStringLiteral(".pdf"));
        const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QLatin1String(c.kind),
                                        QStringLiteral("--default-settings"), words});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        const qsizetype notice = run.err.indexOf(QStringLiteral("Words Left Out: "));
        ASSERT_GE(notice, 0) << qPrintable(run.err);
        const QString line = run.err.mid(notice).section(u'\n', 0, 0);
        EXPECT_TRUE(line.contains(QStringLiteral("ELECTROENCEPHALOGRAPHS"))) << qPrintable(line);
        EXPECT_TRUE(line.endsWith(QLatin1String(c.advice))) << qPrintable(line);
    }
}

// A first start leaves the circle window's Colour box unticked, and the window prints the
// rings so: white bands, black letters and spokes, nothing in colour on the puzzle sheet.
TEST(BatchProgram, PrintsTheCirclesRingsInColourOnlyAsItsWindowsColourBoxSays) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("circle.pdf"));
    const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QStringLiteral("circle"),
                                    QStringLiteral("--default-settings"), kData + QStringLiteral("animals.txt")});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    const QString picture = dir.filePath(QStringLiteral("sheet"));
    tool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("36"),
                                      QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                      QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, picture});
    const QImage sheet(picture + QStringLiteral(".png"));
    ASSERT_FALSE(sheet.isNull());
    int coloured = 0;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            coloured += QColor(sheet.pixel(x, y)).hsvSaturation() > 60 ? 1 : 0;
    EXPECT_EQ(coloured, 0);
}

// The first page of a PDF as a picture.
QImage firstPage(const QString& pdf) {
    const QString picture = pdf + QStringLiteral("-page");
    tool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("36"),
                                      QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                      QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, picture});
    return QImage(picture + QStringLiteral(".png"));
}

// A puzzle printed with the grid style of the saved preferences looks as its options window
// prints it: the window opens on the style it offers for the puzzle, the drop shadow where
// the saved style is one it does not offer.
TEST(BatchProgram, PrintsTheGridStyleTheKindsWindowOpensWith) {
    const struct {
        const char* kind;
        const char* puzzle;
        int style; // the preferences' grid style
        bool asDropShadow; // printed as the drop shadow (style 0) is
    } cases[] = {
        // A background picture is drawn under the drop shadow only.
        {"crossword", "picture.qvxtext", 1, true},
        {"crossword", "picture.qvxtext", 2, true},
        {"crossword", "picture.qvxtext", 3, true},
        // Without a picture the saved style stands.
        {"crossword", "small.qvxtext", 2, false},
        // The communicative crossword's window offers the drop shadow and the plain grid; the
        // blackout styles open on the drop shadow, with the picture.
        {"communicative", "picture.qvxtext", 1, true},
        {"communicative", "picture.qvxtext", 2, true},
        {"communicative", "picture.qvxtext", 3, false},
        {"communicative", "small.qvxtext", 1, true},
    };
    QFile prefs(QStringLiteral(QV_TEST_DATA_DIR "/preferences/first-start.prefs"));
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    const QList<QByteArray> firstStart = prefs.readAll().split('\n');
    ASSERT_GT(firstStart.size(), 36);
    QTemporaryDir dir;
    auto print = [&](const char* kind, const char* puzzle, int style) {
        const QString config = dir.filePath(QStringLiteral("config%1").arg(style));
        QDir().mkpath(config + QStringLiteral("/Quorvane"));
        QList<QByteArray> lines = firstStart;
        lines[35] = QByteArray::number(style); // the grid style's line
        QFile f(config + QStringLiteral("/Quorvane/QVX6Prefs"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join('\n'));
        f.close();
        const QString pdf = dir.filePath(
            QStringLiteral("%1-%2-%3.pdf").arg(QLatin1String(kind), QLatin1String(puzzle)).arg(style));
        const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--kind"), QLatin1String(kind),
                                        QStringLiteral(QV_TEST_DATA_DIR "/documents/") + QLatin1String(puzzle)},
                                       config);
        EXPECT_EQ(run.status, 0) << qPrintable(run.err);
        return firstPage(pdf);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.puzzle + " in style " + std::to_string(c.style));
        const QImage dropShadow = print(c.kind, c.puzzle, 0);
        const QImage styled = print(c.kind, c.puzzle, c.style);
        ASSERT_FALSE(dropShadow.isNull());
        ASSERT_FALSE(styled.isNull());
        EXPECT_EQ(styled == dropShadow, c.asDropShadow);
    }
}

TEST(BatchProgram, ReadsAPuzzleFileAndExportsItsWebPage) {
    QTemporaryDir dir;
    const QString puzzle = QStringLiteral(QV_TEST_DATA_DIR "/documents/small.qvxtext");
    const QString pdf = dir.filePath(QStringLiteral("small.pdf"));
    Outcome run =
        runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--title"), QStringLiteral("From A File"), puzzle});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_TRUE(tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("From A File")));

    run = runProgram({QStringLiteral("--export"), QStringLiteral("web"), dir.path(), puzzle});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("*.htm*")}, QDir::Files);
    EXPECT_EQ(pages.size(), 2) << qPrintable(pages.join(u' '));
}

// The command line opens no web page options window, so it takes the colours that window
// starts with: a white page with black text, not a page whose colours are left out, which a
// browser shows black with its title and clues black on it.
TEST(BatchProgram, ExportsAWebPageInTheOptionsWindowsFirstColours) {
    QTemporaryDir dir;
    const Outcome run = runProgram({QStringLiteral("--best-layout"), QStringLiteral("--default-settings"),
                                    QStringLiteral("--export"), QStringLiteral("web"), dir.path(),
                                    kData + QStringLiteral("animals.txt")});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    const QRegularExpression colour(QStringLiteral("COLOR=#([0-9A-Fa-f]{6})?"));
    for (const char* name : {"WebPage.html", "WebPageSol.html"}) {
        SCOPED_TRACE(name);
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(f.readAll());
        int colours = 0;
        for (const QRegularExpressionMatch& m : colour.globalMatch(page)) {
            EXPECT_TRUE(m.hasCaptured(1)) << qPrintable(page.mid(m.capturedStart() - 40, 100));
            ++colours;
        }
        EXPECT_GT(colours, 0);
    }
    QFile f(dir.filePath(QStringLiteral("WebPage.html")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<BODY BGCOLOR=#FFFFFF "))) << qPrintable(page.left(1200));
    EXPECT_TRUE(page.contains(QStringLiteral("<TABLE BGCOLOR=#AAAAAA "))) << qPrintable(page.left(1200));
}

// When the solution page cannot be written (a folder stands at its name), the web page
// written before it is taken back, so the line that says nothing was written is true: a page
// that was not there before is gone again, and an earlier export's page is as it was.
TEST(BatchProgram, TakesTheWebPageBackWhenItsSolutionPageFails) {
    struct Case {
        const char* what;
        QByteArray before; // empty: no page there before
    };
    const Case cases[] = {
        {"into an empty folder", QByteArray()},
        {"over an earlier export's page", QByteArray("<HTML>an earlier page</HTML>\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("WebPageSol.html")));
        const QString page = dir.filePath(QStringLiteral("WebPage.html"));
        if (!c.before.isEmpty()) {
            QFile f(page);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(c.before), c.before.size());
        }
        const QString list = kData + QStringLiteral("animals.txt");
        const Outcome run = runProgram({QStringLiteral("--best-layout"), QStringLiteral("--default-settings"),
                                        QStringLiteral("--export"), QStringLiteral("web"), dir.path(), list});
        EXPECT_EQ(run.status, 1) << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(list + QStringLiteral(": nothing was written."))) << qPrintable(run.err);
        if (c.before.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(page));
        } else {
            QFile f(page);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), c.before);
        }
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("WebPageSol.html"))).isDir());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), c.before.isEmpty() ? 0 : 1);
    }
}

// Another program's crossword is taken as File > Open takes it: its words and clues, laid out
// afresh. A first start's layout starts its first word at a random cell, and near the grid's
// bottom edge the down word has no room to cross it, so the list goes through Best Layout,
// which places every word on every run.
TEST(BatchProgram, PrintsAnOpenFormatCrosswordWithItsClues) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("mini.pdf"));
    const Outcome run = runProgram({QStringLiteral("--pdf"), pdf, QStringLiteral("--default-settings"),
                                    QStringLiteral("--best-layout"),
                                    QStringLiteral(QV_TEST_DATA_DIR "/seeds/openformats/mini.ipuz")});
    ASSERT_EQ(run.status, 0) << qPrintable(run.err);
    const QString text = letters(tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("NIGHTBIRD"))) << qPrintable(text.left(300));
    EXPECT_TRUE(text.contains(QStringLiteral("PROGRAMSAREMADEOFIT"))) << qPrintable(text.left(300));
    EXPECT_TRUE(text.contains(QStringLiteral("SLYFOX"))) << qPrintable(text.left(300));
}

// The open formats go out as File > Export writes them, from a Best Layout of the list, each
// list's file named after it: two lists exported into one folder are both there afterwards.
TEST(BatchProgram, ExportsTheOpenFormatsAfterABestLayout) {
    QTemporaryDir dir;
    for (const char* format : {"ipuz", "puz"}) {
        SCOPED_TRACE(format);
        for (const char* list : {"animals", "fruit"}) {
            const Outcome run = runProgram({QStringLiteral("--best-layout"), QStringLiteral("--default-settings"),
                                            QStringLiteral("--export"), QLatin1String(format), dir.path(),
                                            kData + QLatin1String(list) + QStringLiteral(".txt")});
            ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        }
        const QStringList written = QDir(dir.path()).entryList({QStringLiteral("*.") + QLatin1String(format)}, QDir::Files);
        EXPECT_EQ(written, QStringList({QStringLiteral("animals.") + QLatin1String(format),
                                        QStringLiteral("fruit.") + QLatin1String(format)}));
        for (const QString& name : written) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            if (QLatin1String(format) == QLatin1String("ipuz"))
                EXPECT_TRUE(bytes.contains("http://ipuz.org/crossword#1"));
            else
                EXPECT_EQ(bytes.mid(2, 12), QByteArray("ACROSS&DOWN", 12));
            // Each holds its own list: the animals' clues (in capitals, as an imported list's
            // clues are) are in the animals' file only.
            EXPECT_EQ(bytes.contains("LARGE GREY ANIMAL WITH A TRUNK"), name.startsWith(QStringLiteral("animals")));
        }
    }
}

TEST(BatchProgram, AnswersHelpAndVersionOnStandardOutput) {
    const Outcome version = runProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("Quorvane 6."))) << qPrintable(version.out);
    const Outcome help = runProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--pdf-dir OUTDIR")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--png OUTDIR")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--svg OUTDIR")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("300 dots an inch")));
    const Outcome bad = runProgram({QStringLiteral("--nonsense")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("quorvane --help")));
}

// The command line speaks the language --lang names, else the system's as the usual variables
// give it; the language kept in the preferences is the window's and changes none of it.
TEST(BatchProgram, MessagesFollowLangAndTheUsualVariables) {
    QTemporaryDir resources, config;
    ASSERT_TRUE(resources.isValid() && config.isValid());
    const qv::test::TranslationTables tables(resources.path());
    ASSERT_TRUE(tables.write("de", qv::test::TranslationTables::everyEntry("[de] ")));
    ASSERT_TRUE(tables.listComplete({"de"}));
    QDir(config.path()).mkpath("Quorvane");
    QFile kept(config.path() + "/Quorvane/QVX6Settings.ini");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("[Interface]\nLanguage=de\n");
    kept.close();
    const QString german = QStringLiteral("[de] Quorvane " QV_VERSION "\n");
    const QString english = QStringLiteral("Quorvane " QV_VERSION "\n");
    const QString none; // a null value takes the variable away
    const struct {
        QStringList args;
        QList<QPair<QString, QString>> variables;
        QString out;
    } cases[] = {
        {{"--lang", "de", "--version"}, {{"LC_ALL", "C.UTF-8"}}, german},
        {{"--version", "--lang=de"}, {{"LC_ALL", none}, {"LANG", "fr_FR.UTF-8"}}, german},
        {{"--version"}, {{"LC_ALL", none}, {"LC_MESSAGES", none}, {"LANG", "de_DE.UTF-8"}}, german},
        {{"--version"}, {{"LC_ALL", none}, {"LC_MESSAGES", none}, {"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "pt:de"}}, german},
        {{"--version"}, {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, english},
        {{"--lang", "en", "--version"}, {{"LC_ALL", "de_DE.UTF-8"}}, english},
        {{"--version"}, {{"LC_ALL", "C.UTF-8"}}, english}, // the kept German is the window's only
    };
    for (const auto& c : cases) {
        auto variables = c.variables;
        variables.append({QStringLiteral("QUORVANE_RESOURCES"), resources.path()});
        const Outcome run = runProgram(c.args, config.path(), QString(), variables);
        EXPECT_EQ(run.status, 0) << qPrintable(c.args.join(u' ')) << qPrintable(run.err);
        EXPECT_EQ(run.out, c.out) << qPrintable(c.args.join(u' '));
    }
    // A usage error is said in the language asked for.
    const Outcome bad = runProgram({"--lang", "de", "--nonsense"}, config.path(), QString(),
                                   {{QStringLiteral("QUORVANE_RESOURCES"), resources.path()}});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("[de] Unknown option: --nonsense"))) << qPrintable(bad.err);
}

// A word with one dash that is none of Qt's own options is refused as a long one is, with no
// display needed to say so.
TEST(BatchProgram, RefusesAShortOptionWithNoDisplay) {
    for (const char* option : {"-h", "-v", "-x"}) {
        SCOPED_TRACE(option);
        const Outcome bad = runProgram({QLatin1String(option)});
        EXPECT_EQ(bad.status, 2);
        EXPECT_TRUE(bad.err.contains(QStringLiteral("Unknown option: %1").arg(QLatin1String(option))))
            << qPrintable(bad.err);
        EXPECT_TRUE(bad.err.contains(QStringLiteral("quorvane --help"))) << qPrintable(bad.err);
    }
}

// The window asked for where there is no display (a remote shell) is refused in the program's
// own words, pointing at the commands that need none, not ended by Qt with an abort.
TEST(BatchProgram, RefusesTheWindowWhereThereIsNoDisplay) {
    const QString puzzle = kData + QStringLiteral("animals.txt");
    const QStringList lines[] = {{}, {puzzle}, {QStringLiteral("-style"), QStringLiteral("fusion"), puzzle}};
    for (const QStringList& args : lines) {
        SCOPED_TRACE(qPrintable(args.join(u' ')));
        const Outcome run = runProgram(args);
        EXPECT_EQ(run.status, 1) << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(QStringLiteral("there is no display to show the window on")))
            << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(QStringLiteral("quorvane --help"))) << qPrintable(run.err);
    }
}

// A display named but not there (one left from a session that has ended) is told of the same
// way, not ended by Qt with an abort and advice to reinstall the program.
TEST(BatchProgram, RefusesTheWindowWhereTheDisplayNamedCannotBeReached) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const struct {
        const char* what;
        QList<QPair<QString, QString>> variables;
    } cases[] = {
        {"an X display that cannot be", {{QStringLiteral("DISPLAY"), QStringLiteral("qv-no-such-display")}}},
        {"a Wayland display with no socket",
         {{QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()}, {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("qv-none")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = runProgram({kData + QStringLiteral("animals.txt")}, QString(), QString(), c.variables);
        EXPECT_EQ(run.status, 1) << qPrintable(run.err);
        EXPECT_TRUE(run.err.contains(QStringLiteral("there is no display to show the window on")))
            << qPrintable(run.err);
        EXPECT_FALSE(run.err.contains(QStringLiteral("Reinstalling"))) << qPrintable(run.err);
    }
}

// A script keeping the help or the version in a file on a full disk gets a failure, not an
// empty file and success.
TEST(BatchProgram, FailsAHelpOrVersionItCouldNotWrite) {
    ASSERT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists());
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const Outcome full = runProgram({QLatin1String(option)}, QString(), QStringLiteral("/dev/full"));
        EXPECT_EQ(full.status, 1);
        EXPECT_TRUE(full.err.contains(QStringLiteral("could not be written"))) << qPrintable(full.err);
    }
}

// --png and --svg draw every page of the kind, the answer sheet's too, one file a page named
// after the list, the kind and the page: the PNG at 300 dots an inch on the paper's size, the
// SVG with the sheet's heading as text.
TEST_P(BatchKinds, DrawsItsPagesAsPicturesAndDrawings) {
    const KindCase& c = GetParam();
    QTemporaryDir dir;
    for (const auto& [option, paper] : {std::pair{"--png", "a5"}, std::pair{"--svg", "letter"}}) {
        SCOPED_TRACE(option);
        const Outcome run = runProgram({QLatin1String(option), dir.path(), QStringLiteral("--kind"), QLatin1String(c.kind),
                                        QStringLiteral("--paper"), QLatin1String(paper), QStringLiteral("--answers"),
                                        QStringLiteral("--default-settings"), kData + QStringLiteral("animals.txt")});
        ASSERT_EQ(run.status, 0) << qPrintable(run.err);
        const QString ending = QLatin1String(option).mid(2);
        auto page = [&](int n) {
            return dir.filePath(QStringLiteral("animals-%1-%2.%3").arg(QLatin1String(c.kind)).arg(n).arg(ending));
        };
        // The puzzle sheet and the answer sheet: two pages at least.
        ASSERT_TRUE(QFileInfo::exists(page(1)));
        ASSERT_TRUE(QFileInfo::exists(page(2)));
        if (ending == QLatin1String("png")) {
            const QImage first(page(1));
            EXPECT_EQ(first.size(), QSize(1748, 2480)); // A5, 148 by 210 mm, at 300 dots an inch
            EXPECT_EQ(first.dotsPerMeterX(), 11811);
        } else {
            QFile svg(page(1));
            ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
            EXPECT_TRUE(letters(QString::fromUtf8(svg.readAll())).contains(letters(QLatin1String(c.heading))));
        }
    }
}

// A page's name that exists already is refused with the name, and the file stays as it was; a
// folder that cannot be written into names the file that failed; a folder that is not there
// is named. Each writes nothing and ends as the other refusals do.
TEST(BatchProgram, RefusesPagesItCannotWriteWithTheFileNamed) {
    QTemporaryDir dir;
    const QString list = kData + QStringLiteral("animals.txt");
    const QString taken = dir.filePath(QStringLiteral("animals-crossword-1.svg"));
    QFile old(taken);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older drawing");
    old.close();
    const Outcome exists = runProgram({QStringLiteral("--svg"), dir.path(), QStringLiteral("--default-settings"), list});
    EXPECT_EQ(exists.status, 1);
    EXPECT_TRUE(exists.err.contains(taken + QStringLiteral(" exists already and is not written over")))
        << qPrintable(exists.err);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("an older drawing"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("animals-crossword-1.svg")});

    const Outcome unwritable = runProgram({QStringLiteral("--png"), QStringLiteral("/proc"), QStringLiteral("--default-settings"), list});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("/proc/animals-crossword-1.png could not be written")))
        << qPrintable(unwritable.err);

    const QString missing = dir.filePath(QStringLiteral("not-there"));
    const Outcome noFolder = runProgram({QStringLiteral("--png"), missing, QStringLiteral("--default-settings"), list});
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_TRUE(noFolder.err.contains(missing)) << qPrintable(noFolder.err);
}

} // namespace
