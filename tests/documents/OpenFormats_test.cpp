// The ipuz and .puz writers and readers on their own: what a written file holds, that a file
// read back gives the same words and clues, and which files are refused and why.

#include "documents/IpuzFile.h"
#include "documents/OpenFormatPuzzles.h"
#include "documents/OpenPuzzle.h"
#include "documents/PuzFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace qv;
using namespace qv::test;

namespace {

// Every entry as "WORD|clue", upper-cased as the word list keeps words, in a fixed order: an
// answer of several words as the word list holds it, each word of it in its place.
QStringList pairsOf(const OpenCrossword& c) {
    QStringList out;
    for (const auto* list : {&c.across, &c.down})
        for (const OpenCrossword::Entry& e : *list) {
            QString answer = e.answer.toUpper();
            QString clue = e.clue.trimmed();
            takeEnumeration(answer, clue, e.enumeration);
            out << answer + u'|' + clue;
        }
    out.sort();
    return out;
}

QStringList pairsOf(const ImportedPuzzle& p) {
    QStringList out;
    for (qsizetype i = 0; i < p.words.size(); ++i)
        out << p.words[i] + u'|' + p.clues[i];
    out.sort();
    return out;
}

class OpenFormats : public ::testing::Test {
protected:
    FreshGlobals fresh;
    Globals& g = globals();
};

TEST_F(OpenFormats, EveryPuzzleOfTheTableReadsBackWithItsWordsAndClues) {
    for (const OpenFormatPuzzle& puzzle : openFormatPuzzles()) {
        SCOPED_TRACE(puzzle.name);
        resetGlobals(); // a new state: `g` no longer refers to it
        puzzle.make(globals());
        const OpenCrossword crossword = openCrosswordFromState(globals());
        ASSERT_FALSE(crossword.across.empty() && crossword.down.empty());

        const ImportRead ipuz = readIpuz(ipuzCrosswordBytes(crossword));
        ASSERT_TRUE(ipuz.ok()) << static_cast<int>(ipuz.fault);
        EXPECT_EQ(pairsOf(*ipuz.puzzle), pairsOf(crossword));
        EXPECT_EQ(ipuz.puzzle->title, crossword.title);
        EXPECT_EQ(ipuz.puzzle->intro, crossword.intro);

        const PuzWrite puz = puzBytes(crossword);
        ASSERT_EQ(puz.ok(), puzzle.latin1);
        if (!puz.ok()) {
            EXPECT_TRUE(puz.bytes.isEmpty());
            continue;
        }
        const ImportRead back = readPuz(puz.bytes);
        ASSERT_TRUE(back.ok()) << static_cast<int>(back.fault);
        EXPECT_EQ(pairsOf(*back.puzzle), pairsOf(crossword));
        EXPECT_EQ(back.puzzle->title, crossword.title);
    }
}

TEST_F(OpenFormats, TheIpuzCrosswordCarriesTheSheetsNumbersBlocksAndShape) {
    makeShapePuzzle(g);
    const OpenCrossword crossword = openCrosswordFromState(g);
    const QJsonObject o = QJsonDocument::fromJson(ipuzCrosswordBytes(crossword)).object();
    EXPECT_EQ(o.value("version").toString(), "http://ipuz.org/v2");
    EXPECT_EQ(o.value("kind").toArray(), QJsonArray{"http://ipuz.org/crossword#1"});
    EXPECT_EQ(o.value("dimensions").toObject().value("width").toInt(), 6);
    EXPECT_EQ(o.value("dimensions").toObject().value("height").toInt(), 5);
    EXPECT_EQ(o.value("block").toString(), "#");
    EXPECT_EQ(o.value("title").toString(), "Night");
    const QJsonArray puzzle = o.value("puzzle").toArray();
    const QJsonArray solution = o.value("solution").toArray();
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 6; ++column) {
            const QJsonValue cell = puzzle[row - 1].toArray()[column - 1];
            const QJsonValue letter = solution[row - 1].toArray()[column - 1];
            SCOPED_TRACE(column * 100 + row);
            if (column == 1 || column == 6) {
                EXPECT_TRUE(cell.isNull());
                EXPECT_TRUE(letter.isNull());
            } else if (g.letter(column, row).isEmpty()) {
                EXPECT_EQ(cell.toString(), "#");
                EXPECT_EQ(letter.toString(), "#");
            } else {
                EXPECT_EQ(cell.toInt(-1), g.clnum(column, row));
                EXPECT_EQ(letter.toString(), g.letter(column, row));
            }
        }
    // STAR runs down from (3,1) and MAPS across from (2,3): 1 Down, 2 Across.
    const QJsonObject clues = o.value("clues").toObject();
    EXPECT_EQ(clues.value("Down").toArray(), (QJsonArray{QJsonArray{1, "Twinkles"}}));
    EXPECT_EQ(clues.value("Across").toArray(), (QJsonArray{QJsonArray{2, "Atlas pages"}}));
}

TEST_F(OpenFormats, LowerCaseStaysInIpuzAndBecomesCapitalsInPuz) {
    openFormatPuzzles()[3].make(g);
    const OpenCrossword crossword = openCrosswordFromState(g);
    const QJsonObject o = QJsonDocument::fromJson(ipuzCrosswordBytes(crossword)).object();
    EXPECT_EQ(o.value("solution").toArray()[0].toArray()[0].toString(), "c");
    const PuzWrite puz = puzBytes(crossword);
    ASSERT_TRUE(puz.ok());
    EXPECT_EQ(puz.bytes.at(0x34), 'C');
}

TEST_F(OpenFormats, TheSamePuzzleGetsTheSameIdAndAnotherPuzzleAnother) {
    makeSmallPuzzle(g);
    const QByteArray first = ipuzCrosswordBytes(openCrosswordFromState(g));
    EXPECT_EQ(ipuzCrosswordBytes(openCrosswordFromState(g)), first);
    const QString id = QJsonDocument::fromJson(first).object().value("uniqueid").toString();
    EXPECT_TRUE(id.startsWith("quorvane:"));
    g.clist(1) = QStringLiteral("Another clue");
    EXPECT_NE(QJsonDocument::fromJson(ipuzCrosswordBytes(openCrosswordFromState(g))).object().value("uniqueid").toString(),
              id);
}

TEST_F(OpenFormats, APuzFileNamesWhatItCannotCarryAndHoldsNothing) {
    makeSmallPuzzle(g);
    g.list(3) = QStringLiteral("TOP");
    g.clist(2) = QStringLiteral("Ant → insect");
    g.Puzzletitle = QStringLiteral("Ants 蚂蚁");
    const PuzWrite puz = puzBytes(openCrosswordFromState(g));
    EXPECT_FALSE(puz.ok());
    EXPECT_TRUE(puz.bytes.isEmpty());
    EXPECT_EQ(puz.unwritable, (QStringList{QStringLiteral("Ants 蚂蚁"), QStringLiteral("Ant → insect")}));
}

TEST_F(OpenFormats, AnAccentHeldAsACombiningMarkIsWrittenAsItsLetterInPuz) {
    // Texts as a system that keeps letters and accents apart writes them (É as E and U+0301).
    const struct {
        QString decomposed;
        QString written;
    } cases[] = {
        {QStringLiteral("Cafe\u0301 au lait"), QStringLiteral("Café au lait")},
        {QStringLiteral("Nin\u0303o, e\u0300 vero"), QStringLiteral("Niño, è vero")},
        {QStringLiteral("U\u0308ber A\u030A"), QStringLiteral("Über Å")},
    };
    for (const auto& c : cases) {
        resetGlobals();
        makeSmallPuzzle(globals());
        globals().clist(1) = c.decomposed;
        globals().Puzzletitle = c.decomposed;
        const PuzWrite puz = puzBytes(openCrosswordFromState(globals()));
        ASSERT_TRUE(puz.ok()) << puz.unwritable.join(u',').toStdString();
        const ImportRead back = readPuz(puz.bytes);
        ASSERT_TRUE(back.ok()) << static_cast<int>(back.fault);
        EXPECT_EQ(back.puzzle->title, c.written);
        EXPECT_TRUE(back.puzzle->clues.contains(c.written)) << back.puzzle->clues.join(u'|').toStdString();
    }
}

// A clue pasted from a word processor holds curly quotes and dashes, which ISO-8859-1 lacks:
// the crossword is written with the plain marks in their place, not refused for them.
TEST_F(OpenFormats, APuzFileWritesTypographicMarksAsPlainOnes) {
    makeSmallPuzzle(g);
    g.clist(1) = QStringLiteral("\u201CEagle\u201D \u2013 it\u2019s a bird\u2014or is it\u2026");
    g.Puzzletitle = QStringLiteral("Birds \u2018n\u2019 bees");
    g.instructions = QStringLiteral("Fill in the grid \u2014 then check.");
    const PuzWrite puz = puzBytes(openCrosswordFromState(g));
    ASSERT_TRUE(puz.ok()) << puz.unwritable.join(u',').toStdString();
    const ImportRead back = readPuz(puz.bytes);
    ASSERT_TRUE(back.ok()) << static_cast<int>(back.fault);
    EXPECT_EQ(back.puzzle->title, "Birds 'n' bees");
    EXPECT_EQ(back.puzzle->intro, "Fill in the grid -- then check.");
    EXPECT_TRUE(back.puzzle->clues.contains("\"Eagle\" - it's a bird--or is it..."))
        << back.puzzle->clues.join(u'|').toStdString();
    // A mark the format has no plain stand-in for still refuses the crossword.
    g.clist(1) = QStringLiteral("Ant \u2192 insect");
    EXPECT_EQ(puzBytes(openCrosswordFromState(g)).unwritable, QStringList{QStringLiteral("Ant \u2192 insect")});
}

TEST_F(OpenFormats, ThePuzHeaderHoldsEveryChecksumOfItsContents) {
    makeSmallPuzzle(g);
    const PuzWrite puz = puzBytes(openCrosswordFromState(g));
    ASSERT_TRUE(puz.ok());
    const QByteArray& b = puz.bytes;
    EXPECT_EQ(b.mid(2, 12), QByteArray("ACROSS&DOWN\0", 12));
    EXPECT_EQ(b.mid(0x18, 4), QByteArray("1.3\0", 4));
    EXPECT_EQ(static_cast<int>(b[0x2C]), 15);
    EXPECT_EQ(static_cast<int>(b[0x2D]), 10);
    const auto sums = puzChecksumsOf(b);
    ASSERT_TRUE(sums.has_value());
    EXPECT_EQ(sums->file, static_cast<std::uint8_t>(b[0]) | static_cast<std::uint8_t>(b[1]) << 8);
    EXPECT_EQ(sums->header, static_cast<std::uint8_t>(b[0x0E]) | static_cast<std::uint8_t>(b[0x0F]) << 8);
    // The region checksum itself, worked by hand: 0 → 'A' (65); 65 is odd: 32 + 0x8000 + 'B'.
    EXPECT_EQ(puzChecksumRegion(QByteArrayView("A"), 0), 65);
    EXPECT_EQ(puzChecksumRegion(QByteArrayView("AB"), 0), 32 + 0x8000 + 66);
    // The clues follow the format's order: 1 Across, 1 Down... here CAT (1 Across), ANT (2 Down), TOP (3 Across).
    const qsizetype strings = 0x34 + 2 * 150;
    const QList<QByteArray> parts = b.mid(strings).split('\0');
    EXPECT_EQ(parts.mid(0, 6), (QList<QByteArray>{"Small Crossword", "", "", "A pet that purrs", "Small insect",
                                                  "Spinning toy"}));
    EXPECT_EQ(parts.value(6), "Fill in each answer.");
}

// Another program's .puz of one across word, CODE, with its version and its texts as bytes.
QByteArray handMadePuz(const char* version, const QByteArray& title, const QByteArray& clue, const QByteArray& note = {},
                       const QByteArray& author = {}, const QByteArray& answer = "CODE") {
    QByteArray b(0x34, '\0');
    b.replace(0x02, 12, QByteArray("ACROSS&DOWN\0", 12));
    b.replace(0x18, 4, QByteArray(version, 4));
    b[0x2C] = static_cast<char>(answer.size());
    b[0x2D] = 1;
    b[0x2E] = 1;
    b[0x30] = 1;
    b += answer + QByteArray(answer.size(), '-');
    for (const QByteArray& text : {title, author, QByteArray(), clue, note}) {
        b += text;
        b += '\0';
    }
    const auto sums = puzChecksumsOf(b);
    if (sums)
        putPuzChecksums(b, *sums);
    return b;
}

// An enumeration is read at the end of the clue the word list keeps: after a stray control
// character, which the clue loses, it still gives the answer its words, as the file written
// from that clue does.
TEST_F(OpenFormats, AnEnumerationIsReadAtTheEndOfTheCleanedClue) {
    const ImportRead read = readPuz(handMadePuz("1.3\0", "T", "Cold treat (3,5)\x03", {}, {}, "ICECREAM"));
    ASSERT_TRUE(read.ok()) << static_cast<int>(read.fault);
    EXPECT_EQ(read.puzzle->words, QStringList{"ICE CREAM"});
    EXPECT_EQ(read.puzzle->clues, QStringList{"Cold treat"});
}

// The notes count in a .puz file's checksum from version 1.3 only: a file of an earlier
// version with notes, written by another program, carries the checksum of its file without them.
TEST_F(OpenFormats, TheNotesCountInThePuzChecksumFromVersion13Only) {
    const auto fileSum = [](const QByteArray& b) { return puzChecksumsOf(b).value().file; };
    EXPECT_EQ(fileSum(handMadePuz("1.2\0", "T", "Clue", "A note")), fileSum(handMadePuz("1.2\0", "T", "Clue")));
    EXPECT_NE(fileSum(handMadePuz("1.3\0", "T", "Clue", "A note")), fileSum(handMadePuz("1.3\0", "T", "Clue")));
    EXPECT_TRUE(readPuz(handMadePuz("1.2\0", "T", "Clue", "A note")).ok());
}

// Writers put a .puz whose texts need more than ISO-8859-1 as version 2.0, in UTF-8; one of an
// earlier version holds ISO-8859-1, or Windows text. Each must give its clue and title as they
// were written.
TEST_F(OpenFormats, APuzTextIsReadInTheEncodingItsVersionSays) {
    const QString clue = QString::fromUtf16(u"Caf\u00E9 \u2018code\u2019 \u00BD");
    const QString latin1Clue = QString::fromUtf16(u"Caf\u00E9 \u00AB code \u00BB \u00BD");
    const QString title = QString::fromUtf16(u"Cr\u00E8me \u2014 br\u00FBl\u00E9e");
    struct Case {
        const char* version;
        QByteArray title;
        QByteArray clue;
        QString readTitle;
        QString readClue;
    };
    const Case cases[] = {
        {"2.0\0", title.toUtf8(), clue.toUtf8(), title, clue},
        {"1.3\0", QByteArray("Cr\xE8me"), latin1Clue.toLatin1(), QString::fromUtf16(u"Cr\u00E8me"), latin1Clue},
        {"1.2c", QByteArray("Cr\xE8me"), latin1Clue.toLatin1(), QString::fromUtf16(u"Cr\u00E8me"), latin1Clue},
        // A 2.0 file whose texts are not UTF-8 after all.
        {"2.0\0", QByteArray("Cr\xE8me"), QByteArray("Don\x92t caf\xE9"), QString::fromUtf16(u"Cr\u00E8me"),
         QString::fromUtf16(u"Don\u2019t caf\u00E9")},
        // Windows text: its quotes and dashes where ISO-8859-1 has control characters.
        {"1.3\0", QByteArray("\x93Hi\x94"), QByteArray("Don\x92t \x96 caf\xE9"), QString::fromUtf16(u"\u201CHi\u201D"),
         QString::fromUtf16(u"Don\u2019t \u2013 caf\u00E9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const ImportRead read = readPuz(handMadePuz(c.version, c.title, c.clue));
        ASSERT_TRUE(read.ok()) << static_cast<int>(read.fault);
        EXPECT_EQ(read.puzzle->words, QStringList{"CODE"});
        EXPECT_EQ(read.puzzle->clues, QStringList{c.readClue});
        EXPECT_EQ(read.puzzle->title, c.readTitle);
    }
}

// Each reader gives the author its file names, one line as a title becomes, trimmed and cut to
// its bound; an ipuz author's markup is taken off as a title's is.
TEST_F(OpenFormats, EachReaderGivesTheAuthorItsFileNames) {
    const QString longName = QStringLiteral("Ann ") + QString(kOpenFormatAuthorMost, u'x');
    // A letter of two halves standing across the bound is left out whole.
    const QString halves = QString(kOpenFormatAuthorMost - 1, u'y') + QString::fromUtf16(u"\U0001D538z");
    // So is a letter whose accent follows it (Rene\u0301e), and a flag of two letters of two halves;
    // the .puz reader joins such an accent to its letter, which then fits.
    const QString accented = QString(kOpenFormatAuthorMost - 1, u'y') + QString::fromUtf16(u"e\u0301e");
    const QString flag = QString(kOpenFormatAuthorMost - 2, u'y') + QString::fromUtf16(u"\U0001F1EB\U0001F1F7z");
    struct Case {
        const char* name;
        std::optional<QString> author; // as the file holds it; none: the ipuz file has no such field
        QString ipuzAuthor;
        QString puzAuthor;
    };
    const Case cases[] = {
        {"with an author", QStringLiteral("A. Teacher"), QStringLiteral("A. Teacher"), QStringLiteral("A. Teacher")},
        {"without", std::nullopt, QString(), QString()},
        {"empty", QString(), QString(), QString()},
        {"over-long", longName, longName.left(kOpenFormatAuthorMost), longName.left(kOpenFormatAuthorMost)},
        {"a letter of two halves at the bound", halves, halves.left(kOpenFormatAuthorMost - 1),
         halves.left(kOpenFormatAuthorMost - 1)},
        {"an accent after its letter at the bound", accented, accented.left(kOpenFormatAuthorMost - 1),
         accented.left(kOpenFormatAuthorMost - 1) + QChar(0xE9)},
        {"a flag at the bound", flag, flag.left(kOpenFormatAuthorMost - 2), flag.left(kOpenFormatAuthorMost - 2)},
        {"control characters and line breaks", QString::fromUtf16(u"  Ann\tBe\u0001e\r\nCole\u0007 "),
         QStringLiteral("Ann Bee Cole"), QStringLiteral("Ann Bee Cole")},
        {"markup", QStringLiteral("<b>Ann</b> &amp; Bo"), QStringLiteral("Ann & Bo"), QStringLiteral("<b>Ann</b> &amp; Bo")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject file{{"version", "http://ipuz.org/v2"},
                         {"kind", QJsonArray{"http://ipuz.org/crossword#1"}},
                         {"title", "Code"},
                         {"dimensions", QJsonObject{{"width", 4}, {"height", 1}}},
                         {"puzzle", QJsonArray{QJsonArray{1, 0, 0, 0}}},
                         {"solution", QJsonArray{QJsonArray{"C", "O", "D", "E"}}},
                         {"clues", QJsonObject{{"Across", QJsonArray{QJsonArray{1, "Program text"}}}}}};
        if (c.author)
            file.insert("author", *c.author);
        const ImportRead ipuz = readIpuz(QJsonDocument(file).toJson());
        ASSERT_TRUE(ipuz.ok()) << static_cast<int>(ipuz.fault);
        EXPECT_EQ(ipuz.puzzle->author, c.ipuzAuthor);
        EXPECT_EQ(ipuz.puzzle->title, "Code");

        // A version 2.0 file holds its texts in UTF-8, so every case fits.
        const QByteArray author = c.author.value_or(QString()).toUtf8();
        const ImportRead puz = readPuz(handMadePuz("2.0\0", "Code", "Program text", {}, author));
        ASSERT_TRUE(puz.ok()) << static_cast<int>(puz.fault);
        EXPECT_EQ(puz.puzzle->author, c.puzAuthor);
        EXPECT_EQ(puz.puzzle->title, "Code");
        EXPECT_EQ(puz.puzzle->words, QStringList{"CODE"});
    }
}

QByteArray ipuz(const char* json) { return QByteArray(json); }

TEST_F(OpenFormats, BadFilesAreRefusedWithTheirReason) {
    makeSmallPuzzle(g);
    const QByteArray good = puzBytes(openCrosswordFromState(g)).bytes;
    QByteArray brokenChecksum = good;
    brokenChecksum[brokenChecksum.size() - 5] = 'X'; // inside the notes
    QByteArray brokenHeader = good;
    brokenHeader[0x2C] = 14; // the width, which the header checksum covers
    QByteArray scrambled = good;
    scrambled[0x32] = 4;

    struct Case {
        const char* name;
        QByteArray bytes;
        bool puz;
        OpenFormatFault fault;
    };
    const Case cases[] = {
        {"broken checksum", brokenChecksum, true, OpenFormatFault::BadChecksum},
        {"changed width", brokenHeader, true, OpenFormatFault::BadChecksum},
        {"scrambled", scrambled, true, OpenFormatFault::BadChecksum},
        {"truncated grid", good.left(0x34 + 100), true, OpenFormatFault::Truncated},
        {"truncated header", good.left(20), true, OpenFormatFault::Truncated},
        {"truncated clues", good.left(0x34 + 300 + 20), true, OpenFormatFault::Truncated},
        {"not a puz file", QByteArray(200, 'x'), true, OpenFormatFault::NotPuzFile},
        {"empty", QByteArray(), true, OpenFormatFault::NotPuzFile},
        {"bad JSON", ipuz("{\"version\": "), false, OpenFormatFault::NotJson},
        {"JSON that is not an object", ipuz("[1, 2, 3]"), false, OpenFormatFault::NotObject},
        {"a sudoku", ipuz(R"({"version":"http://ipuz.org/v2","kind":["http://ipuz.org/sudoku#1"]})"), false,
         OpenFormatFault::UnknownKind},
        {"no dimensions", ipuz(R"({"version":"http://ipuz.org/v2","kind":["http://ipuz.org/crossword#1"]})"), false,
         OpenFormatFault::BadDimensions},
        {"wrong width",
         ipuz(R"({"version":"http://ipuz.org/v2","kind":["http://ipuz.org/crossword#1"],"dimensions":{"width":3,"height":1},
                 "puzzle":[[1,0]],"solution":[["A","B"]]})"),
         false, OpenFormatFault::BadDimensions},
        {"wrong height",
         ipuz(R"({"version":"http://ipuz.org/v2","kind":["http://ipuz.org/crossword#1"],"dimensions":{"width":2,"height":2},
                 "puzzle":[[1,0]],"solution":[["A","B"]]})"),
         false, OpenFormatFault::BadDimensions},
        {"a cell that is a list",
         ipuz(R"({"version":"http://ipuz.org/v2","kind":["http://ipuz.org/crossword#1"],"dimensions":{"width":2,"height":1},
                 "puzzle":[[[1],0]],"solution":[["A","B"]]})"),
         false, OpenFormatFault::BadCell},
        {"no words",
         ipuz(R"({"version":"http://ipuz.org/v2","kind":["http://ipuz.org/crossword#1"],"dimensions":{"width":2,"height":1},
                 "puzzle":[[1,0]],"solution":[["A","B"]],"clues":{"Across":[]}})"),
         false, OpenFormatFault::NoWords},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportRead read = c.puz ? readPuz(c.bytes) : readIpuz(c.bytes);
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.fault, c.fault);
        EXPECT_FALSE(openFormatFaultText(read.fault).isEmpty());
    }
    // A scrambled file whose checksums hold is refused for its lock.
    const auto sums = puzChecksumsOf(scrambled);
    ASSERT_TRUE(sums.has_value());
    putPuzChecksums(scrambled, *sums);
    EXPECT_EQ(readPuz(scrambled).fault, OpenFormatFault::Scrambled);
}

TEST_F(OpenFormats, OtherProgramsIpuzFormsAreRead) {
    // Clue objects, a JSONP wrapper, markup in the clues, numbers as text and a labelled direction.
    const QByteArray jsonp = R"(ipuz({"version":"http://ipuz.org/v1","kind":["http://ipuz.org/crossword#1"],
        "dimensions":{"width":4,"height":3},"title":"<b>Mini</b>","intro":"Solve &amp; enjoy",
        "puzzle":[[{"cell":1,"style":{"shapebg":"circle"}},2,0,0],["#",0,"#","#"],["#",{"cell":"3"},0,"null"]],
        "solution":[["C","O","D","E"],["#","W","#","#"],["#",{"value":"L"},"Y","#"]],
        "clues":{"Across:Ways across":[[1,"Programs <i>are</i> made of it"],{"number":"3","clue":"Sly &lt;fox&gt;"}],
                 "Down":[{"number":2,"clue":"Night bird","cells":[[2,1],[2,2],[2,3]]}]}}))";
    const ImportRead read = readIpuz(jsonp);
    ASSERT_TRUE(read.ok()) << static_cast<int>(read.fault);
    EXPECT_EQ(read.puzzle->words, (QStringList{"CODE", "LY", "OWL"}));
    EXPECT_EQ(read.puzzle->clues, (QStringList{"Programs are made of it", "Sly <fox>", "Night bird"}));
    EXPECT_EQ(read.puzzle->title, "Mini");
    EXPECT_EQ(read.puzzle->intro, "Solve & enjoy");

    // A file that names its own block: an answer ends at it, not runs on through it.
    const QByteArray ownBlock = R"({"version":"http://ipuz.org/v1","kind":["http://ipuz.org/crossword#1"],"block":".",
        "dimensions":{"width":5,"height":1},"puzzle":[[1,0,".",2,0]],"solution":[["O","X",".","A","T"]],
        "clues":{"Across":[[1,"Beast of burden"],[2,"Beside"]]}})";
    const ImportRead dotted = readIpuz(ownBlock);
    ASSERT_TRUE(dotted.ok()) << static_cast<int>(dotted.fault);
    EXPECT_EQ(dotted.puzzle->words, (QStringList{"OX", "AT"}));
}

// Other programs write a clue's punctuation and accents as any entity HTML names, and a browser
// shows each as its character; the reader must too, not leave "&rsquo;" in the clue. A name HTML
// does not know, or an ampersand that starts none, stays as it stands.
TEST_F(OpenFormats, EveryEntityABrowserKnowsIsDecodedInAClue) {
    struct Case {
        const char* clue;     // as the file holds it
        const char16_t* read; // as the word list gets it
    };
    const Case cases[] = {
        {"Don&rsquo;t stop", u"Don\u2019t stop"},
        {"Caf&eacute; &mdash; &ldquo;open&rdquo;", u"Caf\u00E9 \u2014 \u201Copen\u201D"},
        {"Fish &amp; chips &lt;hot&gt; &quot;now&quot; &apos;ok&apos;", u"Fish & chips <hot> \"now\" 'ok'"},
        {"Na&iuml;ve &Uuml;ber &szlig; &euro;5 &frac12; &hellip;", u"Na\u00EFve \u00DCber \u00DF \u20AC5 \u00BD \u2026"},
        {"&alpha;&Omega; &copy; &trade; &deg;C &times; &divide;", u"\u03B1\u03A9 \u00A9 \u2122 \u00B0C \u00D7 \u00F7"},
        // Names past ten letters, and one that stands for two characters.
        {"&CounterClockwiseContourIntegral; &NotEqualTilde;", u"\u2233 \u2242\u0338"},
        {"a&nbsp;b&Tab;c", u"a b c"},
        {"&#8217; &#x2019; &#146; &#150;", u"\u2019 \u2019 \u2019 \u2013"},
        {"&notaname; &Amp; AT&T; R&D", u"&notaname; &Amp; AT&T; R&D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clue);
        QJsonObject file{{"version", "http://ipuz.org/v2"},
                         {"kind", QJsonArray{"http://ipuz.org/crossword#1"}},
                         {"dimensions", QJsonObject{{"width", 4}, {"height", 1}}},
                         {"puzzle", QJsonArray{QJsonArray{1, 0, 0, 0}}},
                         {"solution", QJsonArray{QJsonArray{"C", "O", "D", "E"}}},
                         {"clues", QJsonObject{{"Across", QJsonArray{QJsonArray{1, QString::fromUtf8(c.clue)}}}}}};
        const ImportRead read = readIpuz(QJsonDocument(file).toJson());
        ASSERT_TRUE(read.ok()) << static_cast<int>(read.fault);
        EXPECT_EQ(read.puzzle->clues, QStringList{QString::fromUtf16(c.read)});
    }
}

// A clue or title written on another system may break its lines with CR LF: each break is one
// blank, as the puzzle file makes of it, not two.
TEST_F(OpenFormats, EachLineBreakInAClueOrTitleIsOneBlank) {
    struct Case {
        const char16_t* text; // as the file holds it
        const char16_t* read; // as the puzzle gets it
    };
    const Case cases[] = {
        {u"Line one\r\nline two", u"Line one line two"},
        {u"Line one\nline two", u"Line one line two"},
        {u"Line one\rline two", u"Line one line two"},
        {u"One\r\n\r\nthree", u"One  three"},
        {u"One\n\rtwo", u"One  two"},
        {u"One\u2028two\tthree", u"One two three"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toUtf8().toPercentEncoding().constData());
        QJsonObject file{{"version", "http://ipuz.org/v2"},
                         {"kind", QJsonArray{"http://ipuz.org/crossword#1"}},
                         {"title", text},
                         {"dimensions", QJsonObject{{"width", 4}, {"height", 1}}},
                         {"puzzle", QJsonArray{QJsonArray{1, 0, 0, 0}}},
                         {"solution", QJsonArray{QJsonArray{"C", "O", "D", "E"}}},
                         {"clues", QJsonObject{{"Across", QJsonArray{QJsonArray{1, text}}}}}};
        const ImportRead read = readIpuz(QJsonDocument(file).toJson());
        ASSERT_TRUE(read.ok()) << static_cast<int>(read.fault);
        EXPECT_EQ(read.puzzle->clues, QStringList{QString::fromUtf16(c.read)});
        EXPECT_EQ(read.puzzle->title, QString::fromUtf16(c.read));
        EXPECT_EQ(openFormatText(text), QString::fromUtf16(c.read));
    }
}

TEST_F(OpenFormats, AByteOrderMarkInsideATextIsDroppedWhereverItStands) {
    // Raw marks after a letter, before one and alone in a cell, and at the start of and inside a
    // clue, as a file another program wrote might hold them.
    const QByteArray bom = "\xEF\xBB\xBF";
    const QByteArray file = R"({"version":"http://ipuz.org/v1","kind":["http://ipuz.org/crossword#1"],
        "dimensions":{"width":5,"height":1},"puzzle":[[1,0,0,0,0]],
        "solution":[["C","O)" + bom + R"(","X)" + bom + R"(D","E",")" + bom + R"("]],
        "clues":{"Across":[[1,")" + bom + R"(Pro)" + bom + R"(grams"]]}})";
    const ImportRead read = readIpuz(file);
    ASSERT_TRUE(read.ok()) << static_cast<int>(read.fault);
    EXPECT_EQ(read.puzzle->words, QStringList{"COXDE"});
    EXPECT_EQ(read.puzzle->clues, QStringList{"Programs"});
    EXPECT_EQ(openFormatText(QString(QChar::ByteOrderMark) + "A" + QChar::ByteOrderMark + "B"), "AB");
}

TEST_F(OpenFormats, AWordSearchGivesItsWordsAndEachWordsCells) {
    g.fxzone = 4;
    g.fyzone = 3;
    g.flettercase = 1;
    g.worksheet = PuzzleKind::FindAWord;
    for (int x = 0; x <= 25; ++x)
        for (int y = 0; y <= 20; ++y)
            g.fill(x, y) = QStringLiteral("Z");
    g.ftotalwords = 2;
    const struct {
        const char* word;
        int x, y, d;
    } words[] = {{"CAT", 1, 1, 2}, {"DOG", 4, 3, 3}};
    for (int k = 1; k <= 2; ++k) {
        const auto& w = words[k - 1];
        g.flist(k) = QString::fromLatin1(w.word);
        g.flistx(k) = w.x;
        g.flisty(k) = w.y;
        g.flistd(k) = w.d;
    }
    g.fletter(1, 1) = "C";
    g.fletter(2, 1) = "A";
    g.fletter(3, 1) = "T";
    g.fletter(4, 3) = "D"; // DOG runs upwards
    g.fletter(4, 2) = "O";
    g.fletter(4, 1) = "G";
    const OpenWordSearch search = openWordSearchFromState(g);
    ASSERT_EQ(search.words.size(), 2u);
    EXPECT_EQ(search.words[1].cells, (std::vector<std::pair<int, int>>{{4, 3}, {4, 2}, {4, 1}}));
    const QJsonObject o = QJsonDocument::fromJson(ipuzWordSearchBytes(search)).object();
    EXPECT_EQ(o.value("kind").toArray(), QJsonArray{"http://ipuz.org/wordsearch#1"});
    EXPECT_EQ(o.value("puzzle").toArray()[0].toArray(), (QJsonArray{"C", "A", "T", "G"}));
    EXPECT_EQ(o.value("solution").toObject().value("CAT").toObject().value("cells").toArray(),
              (QJsonArray{QJsonArray{1, 1}, QJsonArray{2, 1}, QJsonArray{3, 1}}));
    const ImportRead read = readIpuz(ipuzWordSearchBytes(search));
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read.puzzle->wordSearch);
    EXPECT_EQ(read.puzzle->words, (QStringList{"CAT", "DOG"}));
}

// A find-a-word answer of several words runs through the grid as one run of letters: the file
// holds no blank or hyphen cell, names the cells of those letters, and the answer comes back.
TEST_F(OpenFormats, AWordSearchAnswerOfSeveralWordsIsExportedAsItsRunOfLetters) {
    const struct {
        const char* answer;
        const char* run;
    } cases[] = {{"POMME DE TERRE", "POMMEDETERRE"}, {"JACK-IN-THE BOX", "JACKINTHEBOX"}, {"T-SHIRT", "TSHIRT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        g.fxzone = 14;
        g.fyzone = 14;
        g.flettercase = 1;
        g.lettercase = 1;
        g.direction = 0;
        g.worksheet = PuzzleKind::FindAWord;
        for (int x = 0; x <= 25; ++x)
            for (int y = 0; y <= 20; ++y)
                g.fill(x, y) = QStringLiteral("Z");
        g.fwcnt = 1;
        g.fwords(1) = QString::fromUtf8(c.answer);
        g.fclues(1) = QStringLiteral("Un légume");
        setRandomSource(std::make_unique<SystemRandom>(7));
        g.SetFwords();
        ASSERT_EQ(g.ftotalwords, 1);
        const OpenWordSearch search = openWordSearchFromState(g);
        for (const QString& letter : search.letters)
            EXPECT_FALSE(letter.contains(u' ') || letter.contains(u'-'));
        ASSERT_EQ(search.words.size(), 1u);
        const QString run = QString::fromUtf8(c.run);
        EXPECT_EQ(search.words[0].text, run);
        EXPECT_EQ(search.words[0].cells.size(), static_cast<size_t>(run.size()));
        const ImportRead read = readIpuz(ipuzWordSearchBytes(search));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.puzzle->words, QStringList{run});
    }
}

TEST_F(OpenFormats, AFileOverOneMegabyteIsRefusedUnread) {
    QTemporaryDir dir;
    const QString big = dir.filePath("big.ipuz");
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2 * 1024 * 1024, ' '));
    f.close();
    EXPECT_EQ(readOpenFormatFile(big).fault, OpenFormatFault::TooLarge);
    EXPECT_EQ(readOpenFormatFile(dir.filePath("missing.puz")).fault, OpenFormatFault::Unreadable);
    EXPECT_TRUE(isOpenFormatFileName("A.IPUZ"));
    EXPECT_TRUE(isOpenFormatFileName("a.puz"));
    EXPECT_FALSE(isOpenFormatFileName("a.puzzle"));
}

// A language teacher's answer of several words: the sheet gives the blank between its words a
// square of its own, which no crossword file has and no solver can type. The files write it as
// one run of letters with the lengths of its words, lay the grid out again for it, and read it
// back whole under its own clue: never lost, never its first word with the whole answer's clue,
// nor its words run together.
TEST_F(OpenFormats, AnAnswerOfSeveralWordsIsWrittenAsItsLettersWithItsEnumeration) {
    startPuzzle(g, 15, 14);
    setTitles(g, QStringLiteral("Vocabulaire"), QString());
    g.totalwords = 4;
    place(g, 1, QStringLiteral("POMME DE TERRE"), 2, 1, 1, QStringLiteral("Un légume qui pousse sous la terre."));
    place(g, 2, QStringLiteral("PORTE-MONNAIE"), 1, 1, 1, QStringLiteral("On y garde les pièces."));
    place(g, 3, QStringLiteral("AUJOURD'HUI"), 2, 1, 11, QStringLiteral("C'est le jour où nous sommes."));
    place(g, 4, QStringLiteral("TOUT DE SUITE"), 2, 1, 4, QStringLiteral("Sans attendre."));
    wordListFromPlaced(g);
    const OpenCrossword crossword = openCrosswordFromState(g);
    ASSERT_TRUE(crossword.laidOutAgain);
    EXPECT_TRUE(crossword.leftOut.isEmpty());
    QStringList answers;
    for (const auto* list : {&crossword.across, &crossword.down})
        for (const OpenCrossword::Entry& e : *list)
            answers << e.answer;
    answers.sort();
    EXPECT_EQ(answers, (QStringList{"AUJOURD'HUI", "POMMEDETERRE", "PORTE-MONNAIE", "TOUTDESUITE"}));
    // Each answer stands in the grid from its number's square on, and no square is a blank.
    for (const QString& letter : crossword.letters)
        EXPECT_NE(letter, QStringLiteral(" "));
    for (const bool across : {true, false})
        for (const OpenCrossword::Entry& e : across ? crossword.across : crossword.down) {
            SCOPED_TRACE(e.answer.toStdString());
            EXPECT_EQ(e.enumeration, e.answer == "POMMEDETERRE"  ? "5,2,5"
                                     : e.answer == "TOUTDESUITE" ? "4,2,5"
                                                                  : "");
            const auto at = std::find(crossword.numbers.begin(), crossword.numbers.end(), e.number) -
                            crossword.numbers.begin();
            int column = static_cast<int>(at % crossword.width);
            int row = static_cast<int>(at / crossword.width);
            QString read;
            while (column < crossword.width && row < crossword.height &&
                   crossword.cells[static_cast<std::size_t>(crossword.index(column, row))] ==
                       OpenCrossword::Cell::Letter) {
                read += crossword.letters[static_cast<std::size_t>(crossword.index(column, row))];
                (across ? column : row) += 1;
            }
            EXPECT_EQ(read, e.answer);
        }
    // The same crossword always gives the same file.
    EXPECT_EQ(ipuzCrosswordBytes(openCrosswordFromState(g)), ipuzCrosswordBytes(crossword));

    const QJsonObject o = QJsonDocument::fromJson(ipuzCrosswordBytes(crossword)).object();
    EXPECT_TRUE(o.value("showenumerations").toBool());
    bool enumerated = false;
    for (const QString& direction : {QStringLiteral("Across"), QStringLiteral("Down")})
        for (const QJsonValue& clue : o.value("clues").toObject().value(direction).toArray())
            if (clue.toObject().value("enumeration").toString() == "5,2,5") {
                enumerated = true;
                EXPECT_EQ(clue.toObject().value("clue").toString(), "Un légume qui pousse sous la terre.");
            }
    EXPECT_TRUE(enumerated);
    const PuzWrite puz = puzBytes(crossword);
    ASSERT_TRUE(puz.ok());
    EXPECT_TRUE(puz.bytes.contains("Un l\xE9gume qui pousse sous la terre. (5,2,5)"));

    // Other programs name each entry's cells rather than numbering the grid.
    auto cellsOf = [&](const OpenCrossword::Entry& e, bool across) {
        const auto at = std::find(crossword.numbers.begin(), crossword.numbers.end(), e.number) - crossword.numbers.begin();
        int column = static_cast<int>(at % crossword.width) + 1;
        int row = static_cast<int>(at / crossword.width) + 1;
        QJsonArray cells;
        for (qsizetype i = 0; i < e.answer.size(); ++i) {
            cells.append(QJsonArray{column, row});
            (across ? column : row) += 1;
        }
        return cells;
    };
    QJsonObject namingCells = o;
    QJsonObject clues;
    for (const bool across : {true, false}) {
        QJsonArray list;
        for (const OpenCrossword::Entry& e : across ? crossword.across : crossword.down)
            list.append(QJsonObject{{QStringLiteral("number"), e.number},
                                    {QStringLiteral("clue"), clueWithEnumeration(e)},
                                    {QStringLiteral("cells"), cellsOf(e, across)}});
        clues.insert(across ? QStringLiteral("Across") : QStringLiteral("Down"), list);
    }
    namingCells.insert(QStringLiteral("clues"), clues);

    const struct {
        const char* name;
        ImportRead read;
    } cases[] = {
        {"ipuz", readIpuz(ipuzCrosswordBytes(crossword))},
        {"ipuz naming cells", readIpuz(QJsonDocument(namingCells).toJson())},
        {"puz", readPuz(puz.bytes)},
    };
    const QStringList expected{QStringLiteral("AUJOURD'HUI|C'est le jour où nous sommes."),
                               QStringLiteral("POMME DE TERRE|Un légume qui pousse sous la terre."),
                               QStringLiteral("PORTE-MONNAIE|On y garde les pièces."),
                               QStringLiteral("TOUT DE SUITE|Sans attendre.")};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.read.ok()) << c.name;
        EXPECT_EQ(pairsOf(*c.read.puzzle), expected) << c.name;
    }
}

// A crossword whose answers are single words keeps the sheet's grid and numbers.
TEST_F(OpenFormats, ACrosswordOfSingleWordsKeepsItsGrid) {
    makeSmallPuzzle(g);
    const OpenCrossword crossword = openCrosswordFromState(g);
    EXPECT_FALSE(crossword.laidOutAgain);
    for (int row = 1; row <= crossword.height; ++row)
        for (int column = 1; column <= crossword.width; ++column)
            EXPECT_EQ(crossword.letters[static_cast<std::size_t>(crossword.index(column - 1, row - 1))],
                      g.letter(column, row));
}

TEST_F(OpenFormats, ImportedWordsFollowTheWordListsRules) {
    // A word met again with its clue is one entry, and named; with another clue it is an entry of
    // its own. A word with a letter of two halves, or with any blank but the plain ones between
    // the words of an answer, is left out; a clue keeps such a letter whole. A word longer than
    // the largest grid is left out and named.
    const QString longest(kLongestListWord, u'w');
    const ImportRead read = importFromEntries(
        {"cat", "A", "two  words", "tab\tword", "CAT", QString::fromUtf8("𝔸𝔹"), "dog", "Cat", QString::fromUtf8("no\u00a0break"),
         longest, longest + u'x', "cat"},
        {"pet", "one letter", "blank", "tab", "again", "math", QString::fromUtf8("bark\nloud 🍌"), " pet ", "nbsp", "long",
         "too long", "pet"},
        {" T ", "", ""}, false);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.puzzle->words, (QStringList{"CAT", "TWO WORDS", "CAT", "DOG", longest.toUpper()}));
    EXPECT_EQ(read.puzzle->clues, (QStringList{"pet", "blank", "again", QString::fromUtf8("bark loud 🍌"), "long"}));
    EXPECT_EQ(read.puzzle->title, "T");
    EXPECT_EQ(read.puzzle->leftOut.repeated.named(), QStringList{"CAT"});
    EXPECT_EQ(read.puzzle->leftOut.tooLong.named(), QStringList{(longest + u'x').toUpper()});

    // A word search's word is one run of letters as its grid spells it: a word with a blank is
    // not a word of its grid.
    const ImportRead search = importFromEntries({"cat", "two words", "dog"}, {}, {}, true);
    ASSERT_TRUE(search.ok());
    EXPECT_EQ(search.puzzle->words, (QStringList{"CAT", "DOG"}));
}

} // namespace
