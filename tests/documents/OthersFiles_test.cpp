// Crossword files as other programs write them, one case each (tests/data/openformats/, made by
// make_files.py there): what each gives the word list, or the reason it is refused. A file is
// never read as answers it does not hold.

#include "documents/IpuzFile.h"
#include "documents/OpenPuzzle.h"
#include "documents/PuzFile.h"
#include "documents/OpenFormatPuzzles.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

QString othersFile(const char* name) { return QStringLiteral(QV_TEST_DATA_DIR "/openformats/") + QLatin1String(name); }

QByteArray othersBytes(const char* name) {
    QFile f(othersFile(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(OthersFiles, EachFileIsReadRightOrRefusedWithItsReason) {
    struct Case {
        const char* file;
        QStringList words; // empty: refused
        QStringList clues;
        OpenFormatFault fault = OpenFormatFault::None;
        QString named; // what the refusal names
    };
    const QStringList catTop{"CAT", "TOP"};
    const QStringList catTopClues{"Pet that purrs", "Spinning toy"};
    const Case cases[] = {
        // A rebus square's whole answer, not its first letter: NOSTARCH, not NOSCH.
        {"rebus.puz", {"NOSTARCH", "STARE"}, {"Request at a laundry", "Look hard"}, OpenFormatFault::None, {}},
        {"rebus-no-answer.puz", {}, {}, OpenFormatFault::BadRebus, {}},
        {"rebus-damaged.puz", {}, {}, OpenFormatFault::BadChecksum, {}},
        {"diagramless.puz", catTop, catTopClues, OpenFormatFault::None, {}},
        {"prefixed.puz", catTop, catTopClues, OpenFormatFault::None, {}},
        {"enumerated.puz", {"ICE CREAM"}, {"Cold treat"}, OpenFormatFault::None, {}},
        // The bars end an answer as a block does: CAT, not CATS.
        {"barred.ipuz", {"CAT", "OWL", "SO"}, {"Pet that purrs", "Night bird", "Thus"}, OpenFormatFault::None, {}},
        {"barred-left.ipuz", {"CAT", "OWL", "SO"}, {"Pet that purrs", "Night bird", "Thus"}, OpenFormatFault::None, {}},
        {"jsonp-semicolon.ipuz", catTop, catTopClues, OpenFormatFault::None, {}},
        {"enumerated.ipuz", {"ICE CREAM"}, {"Cold treat"}, OpenFormatFault::None, {}},
        {"joined-clue.ipuz", {}, {}, OpenFormatFault::UnmappedClue, "2-3"},
        {"two-clue-sets.ipuz", {}, {}, OpenFormatFault::ClueSets, "Across:Easy"},
        {"incomplete-solution.ipuz", {}, {}, OpenFormatFault::NoSolution, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ImportRead read = readOpenFormatFile(othersFile(c.file));
        if (c.words.isEmpty()) {
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.fault, c.fault);
            EXPECT_EQ(read.detail, c.named);
            const QString text = openFormatFaultText(read.fault, read.detail);
            EXPECT_FALSE(text.isEmpty());
            EXPECT_TRUE(text.contains(c.named)) << text.toStdString();
            continue;
        }
        ASSERT_TRUE(read.ok()) << static_cast<int>(read.fault);
        EXPECT_EQ(read.puzzle->words, c.words);
        EXPECT_EQ(read.puzzle->clues, c.clues);
    }
}

// Files that carry bytes before their header are found where the format's own readers find them;
// a file whose every checksum is set afresh reads the same, wherever its header stands.
TEST(OthersFiles, APuzHeaderIsFoundWhereverItStands) {
    FreshGlobals fresh;
    makeSmallPuzzle(globals());
    const QByteArray puz = puzBytes(openCrosswordFromState(globals())).bytes;
    const ImportRead plain = readPuz(puz);
    ASSERT_TRUE(plain.ok());
    for (const QByteArray& before : {QByteArray(1, 'x'), QByteArray(15, '\0'), QByteArray("ACROSS&DOWN") + "junk"}) {
        SCOPED_TRACE(before.size());
        QByteArray file = before + puz;
        const ImportRead read = readPuz(file);
        ASSERT_TRUE(read.ok()) << static_cast<int>(read.fault);
        EXPECT_EQ(read.puzzle->words, plain.puzzle->words);
        EXPECT_EQ(read.puzzle->clues, plain.puzzle->clues);
        file[before.size() + 0x34 + 3] = 'Q'; // a letter of the solution
        EXPECT_EQ(readPuz(file).fault, OpenFormatFault::BadChecksum);
        const auto sums = puzChecksumsOf(file);
        ASSERT_TRUE(sums.has_value());
        putPuzChecksums(file, *sums);
        EXPECT_TRUE(readPuz(file).ok());
        EXPECT_TRUE(file.startsWith(before));
    }
    // The magic two bytes or fewer from the start leaves no room for the header's checksum.
    EXPECT_EQ(readPuz(puz.mid(1)).fault, OpenFormatFault::NotPuzFile);
}

// The wrapping players load, whatever follows the closing bracket.
TEST(OthersFiles, AnIpuzWrappedForAPlayerIsRead) {
    const QByteArray json = othersBytes("barred.ipuz");
    ASSERT_FALSE(json.isEmpty());
    for (const char* wrap : {"ipuz(%1)", "ipuz(%1);", "ipuz(%1) ;\n", "\n  ipuz(%1)\n;\r\n", "ipuz(%1);;"}) {
        SCOPED_TRACE(wrap);
        const ImportRead read = readIpuz(QString::fromLatin1(wrap).arg(QString::fromUtf8(json)).toUtf8());
        ASSERT_TRUE(read.ok()) << static_cast<int>(read.fault);
        EXPECT_EQ(read.puzzle->words, (QStringList{"CAT", "OWL", "SO"}));
    }
}

// An answer written as one run of letters gets back the blanks its enumeration gives it; any
// other enumeration leaves the answer and its clue as they are.
TEST(OthersFiles, AnEnumerationGivesAnAnswerItsWords) {
    struct Case {
        const char* answer;
        const char* clue;
        const char* given; // beside the clue, as ipuz gives it
        const char* word;
        const char* clueRead;
    };
    const Case cases[] = {
        {"ICECREAM", "Cold treat (3,5)", "", "ICE CREAM", "Cold treat"},
        {"ICECREAM", "Cold treat (3, 5) ", "", "ICE CREAM", "Cold treat"},
        {"ICECREAM", "Cold treat", "3,5", "ICE CREAM", "Cold treat"},
        {"ICECREAM", "Cold treat", "3 5", "ICE CREAM", "Cold treat"},
        // Given beside the clue, the lengths in the clue's text are the clue's own.
        {"ICECREAM", "Cold treat (3,5)", "3,5", "ICE CREAM", "Cold treat (3,5)"},
        {"JACKINTHEBOX", "Toy (4-2-3,3)", "", "JACKINTHE BOX", "Toy"},
        {"ICECREAM", "Cold treat (8)", "", "ICECREAM", "Cold treat (8)"},
        {"ICECREAM", "Cold treat (3,4)", "", "ICECREAM", "Cold treat (3,4)"},
        {"ICECREAM", "Cold treat (3,5) indeed", "", "ICECREAM", "Cold treat (3,5) indeed"},
        {"ICE CREAM", "Cold treat (3,5)", "", "ICE CREAM", "Cold treat (3,5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clue);
        QString word = QString::fromUtf8(c.answer);
        QString clue = QString::fromUtf8(c.clue);
        takeEnumeration(word, clue, QString::fromUtf8(c.given));
        EXPECT_EQ(word, QString::fromUtf8(c.word));
        EXPECT_EQ(clue, QString::fromUtf8(c.clueRead));
    }
}

} // namespace
