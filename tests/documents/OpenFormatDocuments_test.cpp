// Importing and exporting the open crossword formats through the document: a good file
// becomes a new crossword's word list laid out by the engine, a refused one says why and
// leaves the puzzle as it was; an export asks where, writes whole, or refuses before asking.

#include "documents/Documents.h"
#include "documents/IpuzFile.h"
#include "documents/OpenPuzzle.h"
#include "documents/PuzFile.h"
#include "host/OpenDocument.h"
#include "platform/Random.h"
#include "support/FullCrossword.h"
#include "support/PuzzleFixtures.h"
#include "support/RecordingDocumentView.h"
#include "support/RecordingObserver.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedFileDialogs.h"
#include "text/App.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// A crossword file of another program's kind, one case each (tests/data/openformats).
QByteArray othersBytes(const char* name) {
    QFile f(QStringLiteral(QV_TEST_DATA_DIR "/openformats/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class OpenFormatDocuments : public ::testing::Test {
protected:
    OpenFormatDocuments() {
        g.applyStartValues();
        setRandomSource(std::make_unique<SystemRandom>(5));
    }
    ~OpenFormatDocuments() override { setRandomSource(nullptr); }

    QString write(const QString& as, const QByteArray& bytes) {
        const QString path = dir.filePath(as);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QStringList wordList() const {
        QStringList out;
        for (int k = 1; k <= g.wcnt; ++k)
            out << g.words(k) + u'|' + g.clues(k);
        return out;
    }
    // The small puzzle as the files carry it, then a different puzzle open in the document.
    void exportedThenReplaced(QByteArray& ipuz, QByteArray& puz) {
        makeSmallPuzzle(g);
        ipuz = ipuzCrosswordBytes(openCrosswordFromState(g));
        puz = puzBytes(openCrosswordFromState(g)).bytes;
        docs.newfw();
        makePicturePuzzle(g);
    }

    FreshGlobals fresh;
    Globals& g = globals();
    RecordingObserver observer;
    RecordingDocumentView view;
    ScriptedFileDialogs dialogs;
    ScriptedAlerts alerts;
    Workspace files;
    Documents docs{globals(), files, view};
    QTemporaryDir dir;
};

TEST_F(OpenFormatDocuments, AGoodFileBecomesANewCrosswordLaidOutByTheEngine) {
    QByteArray ipuz, puz;
    exportedThenReplaced(ipuz, puz);
    for (const auto& [name, bytes] : {std::pair{"small.ipuz", ipuz}, std::pair{"small.puz", puz}}) {
        SCOPED_TRACE(name);
        Globals& gl = globals();
        const QString path = write(QString::fromLatin1(name), bytes);
        gl.author = QStringLiteral("The author of the puzzle before"); // as a puzzle file may bring one
        dialogs.choose(path);
        ASSERT_TRUE(docs.LoadFW()); // File > Open takes the open formats too
        EXPECT_TRUE(alerts.shown.empty());
        QStringList words;
        for (int k = 1; k <= gl.wcnt; ++k)
            words << gl.words(k) + u'|' + gl.clues(k);
        words.sort();
        EXPECT_EQ(words, (QStringList{"ANT|Small insect", "CAT|A pet that purrs", "TOP|Spinning toy"}));
        // Laid out by our engine: what does not fit waits on the unused list.
        EXPECT_GE(gl.totalwords, 2);
        EXPECT_EQ(gl.totalwords + gl.ucnt, 3);
        EXPECT_EQ(gl.Puzzletitle, "Small Crossword");
        EXPECT_EQ(gl.instructions, "Fill in each answer.");
        EXPECT_TRUE(gl.Clipart.isNull()); // nothing of the puzzle shown before stays
        EXPECT_TRUE(gl.author.isEmpty());
        EXPECT_FALSE(ipuzCrosswordBytes(openCrosswordFromState(gl)).contains("\"author\""));
        EXPECT_TRUE(gl.gsavecrossword);
        EXPECT_TRUE(files.savevolfile.isEmpty()); // saving asks where: the file read is not ours
        EXPECT_TRUE(view.title.endsWith(App::kUntitled() + ".qvxtext"));
    }
    EXPECT_TRUE(dialogs.opened.front().filter.matches("x.ipuz"));
    EXPECT_TRUE(dialogs.opened.front().filter.matches("x.PUZ"));
}

// The author a file names becomes the puzzle's, in place of the one before, and goes out again
// with the crossword's exports: exported and opened again in either format, it is kept.
TEST_F(OpenFormatDocuments, TheFilesAuthorBecomesThePuzzlesAndComesBackFromItsExports) {
    makeSmallPuzzle(g);
    g.author = QStringLiteral("Ann O'Teacher");
    const QByteArray ipuz = ipuzCrosswordBytes(openCrosswordFromState(g));
    const QByteArray puz = puzBytes(openCrosswordFromState(g)).bytes;
    ASSERT_FALSE(puz.isEmpty());
    docs.newfw();
    makePicturePuzzle(g);
    for (const auto& [name, bytes] : {std::pair{"author.ipuz", ipuz}, std::pair{"author.puz", puz}}) {
        SCOPED_TRACE(name);
        Globals& gl = globals();
        gl.author = QStringLiteral("The author of the puzzle before");
        dialogs.choose(write(QString::fromLatin1(name), bytes));
        ASSERT_TRUE(docs.LoadFW());
        EXPECT_TRUE(alerts.shown.empty());
        EXPECT_EQ(gl.author, "Ann O'Teacher");
        EXPECT_EQ(gl.Puzzletitle, "Small Crossword");

        // Out again from the imported puzzle, and in once more.
        const QByteArray again[] = {ipuzCrosswordBytes(openCrosswordFromState(gl)),
                                    puzBytes(openCrosswordFromState(gl)).bytes};
        for (const auto& [as, exported] : {std::pair{"again.ipuz", again[0]}, std::pair{"again.puz", again[1]}}) {
            SCOPED_TRACE(as);
            gl.author.clear();
            dialogs.choose(write(QString::fromLatin1(as), exported));
            ASSERT_TRUE(docs.LoadFW());
            EXPECT_EQ(gl.author, "Ann O'Teacher");
        }
    }
}

TEST_F(OpenFormatDocuments, ARefusedFileSaysWhyAndLeavesThePuzzleAsItWas) {
    QByteArray ipuz, puz;
    exportedThenReplaced(ipuz, puz);
    QByteArray broken = puz;
    broken[0x40] = 'Q';
    struct Case {
        const char* name;
        QByteArray bytes;
        QString reason;
    };
    const Case cases[] = {
        {"broken.puz", broken, App::kOpenFormatBadChecksum()},
        {"cut.puz", puz.left(60), App::kOpenFormatTruncated()},
        {"list.ipuz", "[1,2]", App::kOpenFormatNotObject()},
        {"huge.ipuz", QByteArray(2 * 1024 * 1024, '{'), App::kOpenFormatTooLarge()},
        // Files whose answers cannot be read whole: the message names what stops them.
        {"joined-clue.ipuz", othersBytes("joined-clue.ipuz"), App::kOpenFormatUnmappedClue().arg("2-3")},
        {"rebus-no-answer.puz", othersBytes("rebus-no-answer.puz"), App::kOpenFormatBadRebus()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals& gl = globals();
        const QStringList before = wordList();
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        alerts.shown.clear();
        docs.ImportOpenFormat(path);
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "File Format Error");
        EXPECT_EQ(alerts.shown[0].explanation, c.reason);
        EXPECT_EQ(wordList(), before);
        EXPECT_EQ(gl.totalwords, 2);
        EXPECT_EQ(gl.list(1), "SUN");
        EXPECT_FALSE(gl.Clipart.isNull());
    }
}

// An entry the file holds twice, across and down alike, is one word of the list, and the
// teacher is told which once the puzzle shows.
TEST_F(OpenFormatDocuments, AnEntryMetAgainIsTakenOnceAndNamed) {
    const QByteArray twice = R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
        "dimensions": {"width": 3, "height": 3},
        "puzzle": [[1, 0, 0], [0, "#", "#"], [0, "#", "#"]],
        "solution": [["C", "A", "T"], ["A", "#", "#"], ["T", "#", "#"]],
        "clues": {"Across": [[1, "Pet"]], "Down": [[1, "Pet"]]}})";
    ASSERT_TRUE(docs.ImportOpenFormat(write("twice.ipuz", twice)));
    EXPECT_EQ(wordList(), QStringList{"CAT|Pet"});
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, App::kWordsLeftOut());
    EXPECT_EQ(alerts.shown[0].explanation, App::kRepeatedWordOne().arg("CAT"));
}

// A crossword with an answer of several words goes into the file in a grid of its own, and the
// teacher is told so before choosing where to save it.
TEST_F(OpenFormatDocuments, AnExportLaidOutAgainSaysSo) {
    layOut(g, {QStringLiteral("ICE CREAM"), QStringLiteral("MILK"), QStringLiteral("CHEESE")},
           {QStringLiteral("Cold treat"), QStringLiteral("White drink"), QStringLiteral("Made from milk")});
    ASSERT_GE(g.totalwords, 2);
    for (bool (Documents::*exportTo)() : {&Documents::ExportIpuzCrossword, &Documents::ExportPuz}) {
        alerts.shown.clear();
        dialogs.choose(dir.filePath("out"));
        ASSERT_TRUE((docs.*exportTo)());
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, App::kOpenFormatLaidOutAgain());
        EXPECT_EQ(alerts.shown[0].explanation, App::kOpenFormatLaidOutAgain1());
    }
}

TEST_F(OpenFormatDocuments, DroppedOrHandedOverFilesGoToTheImport) {
    EXPECT_EQ(documentKindOf("puzzle.ipuz"), DocumentKind::OpenFormat);
    EXPECT_EQ(documentKindOf("PUZZLE.PUZ"), DocumentKind::OpenFormat);
    EXPECT_EQ(documentKindOf("puzzle.qvxtext"), DocumentKind::Puzzle);
}

TEST_F(OpenFormatDocuments, ExportsAskWhereAndWriteTheWholeFile) {
    makeSmallPuzzle(g);
    files.currentfile = "Small.qvxtext";
    struct Case {
        const char* file;
        bool (Documents::*write)();
        QString ending;
    };
    const Case cases[] = {{"out.ipuz", &Documents::ExportIpuzCrossword, ".ipuz"},
                          {"out.puz", &Documents::ExportPuz, ".puz"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        dialogs.choose(path);
        ASSERT_TRUE((docs.*c.write)());
        EXPECT_EQ(dialogs.saved.back().suggestedName, "Small" + c.ending);
        EXPECT_EQ(dialogs.saved.back().filter.extensions, QStringList{c.ending});
        const ImportRead read = readOpenFormatFile(path);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.puzzle->words.size(), 3);
    }
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(g.totalwords, 3); // the document itself is untouched
}

TEST_F(OpenFormatDocuments, APuzExportOfLettersBeyondLatin1RefusesBeforeAskingAndWritesNothing) {
    makeSmallPuzzle(g);
    g.clist(3) = QStringLiteral("Вершина");
    const QString path = dir.filePath("out.puz");
    write("out.puz", "old file");
    dialogs.choose(path);
    EXPECT_FALSE(docs.ExportPuz());
    EXPECT_TRUE(dialogs.saved.empty());
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, App::kPuzUnwritable());
    EXPECT_TRUE(alerts.shown[0].explanation.contains(QStringLiteral("Вершина")));
    EXPECT_TRUE(alerts.shown[0].explanation.contains("ipuz"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old file");
}

// Crossword files read every Across answer left to right: a Hebrew crossword is refused with
// the reason before the file is asked for, in either format, rather than written backwards.
TEST_F(OpenFormatDocuments, ARightToLeftCrosswordIsRefusedBeforeAskingInEitherFormat) {
    for (const QString& w : {QStringLiteral("שלום"), QStringLiteral("לחם"), QStringLiteral("מלח"), QStringLiteral("מים")}) {
        ++g.wcnt;
        g.words(g.wcnt) = w;
    }
    g.resetwords();
    ASSERT_GE(g.totalwords, 2);
    const struct {
        bool (Documents::*write)();
        QString format;
    } cases[] = {{&Documents::ExportIpuzCrossword, QStringLiteral("ipuz")},
                 {&Documents::ExportPuz, QStringLiteral("Across Lite")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        alerts.shown.clear();
        dialogs.choose(dir.filePath("out"));
        EXPECT_FALSE((docs.*c.write)());
        EXPECT_TRUE(dialogs.saved.empty());
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, App::kOpenFormatRightToLeft());
        EXPECT_EQ(alerts.shown[0].explanation, App::kOpenFormatRightToLeft1().arg(c.format));
    }
}

// The refusal names what stops the export in a sentence that has its own full stop: a clue or
// title that ends with one does not leave a doubled stop behind it, with one thing named or
// several, and a clue's ellipsis still reads as one.
TEST_F(OpenFormatDocuments, APuzRefusalEndsItsSentenceWithOneFullStop) {
    struct Case {
        const char* name;
        QString title;
        QString clue1;
        QString clue3;
        QString named; // what the message names, as it reads before "Nothing was written."
    };
    const QString title = QStringLiteral("Small Crossword");
    const Case cases[] = {
        {"one clue", title, QStringLiteral("A pet that purrs"), QStringLiteral("Вершина."), QStringLiteral("Вершина")},
        {"one clue, no stop", title, QStringLiteral("A pet that purrs"), QStringLiteral("Вершина"), QStringLiteral("Вершина")},
        {"several", title, QStringLiteral("Кот."), QStringLiteral("Вершина."), QStringLiteral("Кот., Вершина")},
        {"the title", QStringLiteral("Кроссворд."), QStringLiteral("A pet that purrs"), QStringLiteral("Spinning toy"),
         QStringLiteral("Кроссворд")},
        {"an ellipsis", title, QStringLiteral("A pet that purrs"), QStringLiteral("Вершина..."), QStringLiteral("Вершина..")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeSmallPuzzle(g);
        g.Puzzletitle = c.title;
        g.clist(1) = c.clue1;
        g.clist(3) = c.clue3;
        alerts.shown.clear();
        EXPECT_FALSE(docs.ExportPuz());
        ASSERT_EQ(alerts.shown.size(), 1u);
        const QString explanation = alerts.shown[0].explanation;
        EXPECT_EQ(explanation, App::kPuzUnwritable1().arg(c.named)) << explanation.toStdString();
        static const QRegularExpression doubled(QStringLiteral("[^.]\\.\\. "));
        EXPECT_FALSE(explanation.contains(doubled)) << explanation.toStdString();
    }
}

TEST_F(OpenFormatDocuments, TheKindsRecordsDecideWhichExportsAreOffered) {
    makeSmallPuzzle(g);
    struct Case {
        PuzzleKind kind;
        bool crossword;
        bool wordSearch;
    };
    g.ftotalwords = 2;
    g.fxzone = g.fyzone = 10;
    const Case cases[] = {
        {PuzzleKind::StandardCrossword, true, false},  {PuzzleKind::CommunicativeCrossword, true, false},
        {PuzzleKind::NoPeekyCrossword, true, false},   {PuzzleKind::CluelessCrossword, false, false},
        {PuzzleKind::FindAWord, false, true},          {PuzzleKind::ClueFindAWord, false, true},
        {PuzzleKind::CircleFindAWord, false, true},    {PuzzleKind::WordJumble, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kindCode(c.kind));
        g.worksheet = c.kind;
        EXPECT_EQ(crosswordExportOffered(g), c.crossword);
        EXPECT_EQ(wordSearchExportOffered(g), c.wordSearch);
    }
    g.worksheet = PuzzleKind::StandardCrossword;
    g.totalwords = 0;
    EXPECT_FALSE(crosswordExportOffered(g));
}

} // namespace
