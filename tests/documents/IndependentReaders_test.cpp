// The exported ipuz and .puz files read by other programs' readers (tests/readers/, installed
// into build/readers by ./test.sh): the ipuz files checked against the format's schema and
// parsed by another crossword library, the .puz files parsed by two others and written again
// by a third, whose checksums must come out as ours. Skipped, saying why, when node or the
// readers are missing; under CI (CI=true) that fails instead.

#include "BuildPaths.h"
#include "documents/IpuzFile.h"
#include "documents/OpenFormatPuzzles.h"
#include "documents/OpenPuzzle.h"
#include "documents/PuzFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

// An unset variable and one set to nothing are treated alike: both fall back to build/readers in
// the source tree.
QString readersFolder() {
    const QString set = qEnvironmentVariable("QV_FORMAT_READERS");
    return set.isEmpty() ? QStringLiteral(QV_SOURCE_DIR "/build/readers") : set;
}

// Some Linux systems install the program as "nodejs", so that name is tried second. The empty
// string returned when neither is found is what missingReaders() tests for.
QString node() {
    for (const char* name : {"node", "nodejs"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

// Why the readers cannot run, or empty when they can.
QString missingReaders() {
    if (node().isEmpty())
        return QStringLiteral("node is not installed");
    // Only the folder of each module is looked for. A module that is present but does not load
    // passes here and shows up later as a failed run in runReaders().
    for (const char* module : {"ajv", "puzjs", "@xwordly/xword-parser", "@confuzzle/writepuz", "@confuzzle/readpuz"})
        if (!QDir(readersFolder() + QStringLiteral("/node_modules/") + QString::fromLatin1(module)).exists())
            return QStringLiteral("the format readers are not installed in ") + readersFolder() +
                   QStringLiteral(" (./test.sh installs them)");
    return QString();
}

// This has to be a macro: FAIL and GTEST_SKIP work by returning from the function they stand in,
// so inside a helper they would leave only the helper and the test would run on. For the same
// reason FAIL under CI never reaches the skip below it. The do-while makes the whole a single
// statement.
#define REQUIRE_READERS()                                                                            \
    do {                                                                                             \
        const QString missing = missingReaders();                                                   \
        if (!missing.isEmpty()) {                                                                    \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                 \
                FAIL() << missing.toStdString();                                                     \
            GTEST_SKIP() << missing.toStdString();                                                   \
        }                                                                                            \
    } while (false)

// Runs the reader script; its standard output.
QByteArray runReaders(const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Node searches for modules in the folders above the script's own, and the script lies in
    // tests/readers while the modules are installed elsewhere. Without NODE_PATH its imports by
    // name would not find them.
    env.insert(QStringLiteral("NODE_PATH"), readersFolder() + QStringLiteral("/node_modules"));
    p.setProcessEnvironment(env);
    p.start(node(), QStringList{QStringLiteral(QV_SOURCE_DIR "/tests/readers/read_back.js")} + arguments);
    // waitForFinished() also gives false when the program did not start, or is still running after
    // 60 seconds. The failure is recorded here, but the caller goes on with empty bytes; these
    // parse to an empty JSON array, so the callers' own checks on the result fail as well.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "the readers failed: " << p.readAllStandardError().toStdString();
        return QByteArray();
    }
    return p.readAllStandardOutput();
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed open leaves only this
// helper, with the failure recorded, and the calling test continues. The file is closed when f
// goes out of scope, so its bytes are on disk before a reader is started.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A text as ipuz carries it: only what would start markup is an entity; quotes stay as typed,
// so a player that shows the text as it stands shows them as the teacher typed them.
QString asIpuzText(QString text) {
    // The ampersand has to go first. "a<b" becomes "a&lt;b"; were "&" replaced last, the entity's
    // own ampersand would be caught too and give "a&amp;lt;b".
    text.replace(u'&', QLatin1String("&amp;"));
    text.replace(u'<', QLatin1String("&lt;"));
    text.replace(u'>', QLatin1String("&gt;"));
    return text;
}

// The clues as a reader sees them: ipuz gives an answer's enumeration beside its clue, .puz after
// it in the clue's text.
QJsonArray numberedClues(const std::vector<OpenCrossword::Entry>& entries, bool ipuz) {
    // Each clue becomes a pair of number and text, the shape the script reports, so whole arrays
    // can be compared at once and a clue out of order fails as surely as a wrong one.
    QJsonArray out;
    for (const OpenCrossword::Entry& e : entries)
        out.append(QJsonArray{e.number, ipuz ? asIpuzText(e.clue) : clueWithEnumeration(e)});
    return out;
}

// Nothing is filtered out: an entry without an enumeration still takes its place, so the n-th item
// here belongs to the n-th clue of numberedClues().
QJsonArray enumerationsOf(const std::vector<OpenCrossword::Entry>& entries) {
    QJsonArray out;
    for (const OpenCrossword::Entry& e : entries)
        out.append(e.enumeration);
    return out;
}

// Compares what the script reports with the crossword that was exported. Being void, it can use
// ASSERT for the row count, which ends only this comparison and lets the caller go on to the next
// puzzle.
void expectIpuzReadAsWritten(const QJsonObject& seen, const OpenCrossword& c) {
    EXPECT_TRUE(seen.value("valid").toBool()) << QJsonDocument(seen.value("errors").toArray()).toJson().toStdString();
    EXPECT_EQ(seen.value("width").toInt(), c.width);
    EXPECT_EQ(seen.value("height").toInt(), c.height);
    const QJsonArray rows = seen.value("cells").toArray();
    ASSERT_EQ(rows.size(), c.height);
    for (int row = 0; row < c.height; ++row)
        for (int column = 0; column < c.width; ++column) {
            const QJsonObject cell = rows[row].toArray()[column].toObject();
            const auto at = static_cast<std::size_t>(c.index(column, row));
            // Packs the square into one number for the failure message: column 4, row 7 shows as
            // 407. It stays unambiguous as long as there are fewer than 100 rows.
            SCOPED_TRACE(column * 100 + row);
            switch (c.cells[at]) {
            case OpenCrossword::Cell::Letter:
                // A solver types a letter in every square: none holds a blank.
                EXPECT_NE(cell.value("solution").toString().trimmed(), "");
                EXPECT_EQ(cell.value("type").toString(), "normal");
                // A square without a number holds 0 in c.numbers, and toInt() on a missing value
                // also gives 0, so unnumbered squares need no case of their own.
                EXPECT_EQ(cell.value("number").toInt(), c.numbers[at]);
                EXPECT_EQ(cell.value("solution").toString(), c.letters[at]);
                break;
            case OpenCrossword::Cell::Block:
                EXPECT_EQ(cell.value("type").toString(), "block");
                break;
            case OpenCrossword::Cell::Outside:
                EXPECT_EQ(cell.value("type").toString(), "null");
                break;
            }
        }
    const QJsonObject clues = seen.value("clues").toObject();
    EXPECT_EQ(clues.value("Across").toArray(), numberedClues(c.across, true));
    EXPECT_EQ(clues.value("Down").toArray(), numberedClues(c.down, true));
    const QJsonObject enumerations = seen.value("enumerations").toObject();
    EXPECT_EQ(enumerations.value("Across").toArray(), enumerationsOf(c.across));
    EXPECT_EQ(enumerations.value("Down").toArray(), enumerationsOf(c.down));
    // The enumerations are compared for every crossword above, but the flag to show them is
    // expected only when the export laid the grid out again.
    EXPECT_EQ(seen.value("showenumerations").toBool(), c.laidOutAgain);
    EXPECT_EQ(seen.value("title").toString(), asIpuzText(c.title));
    EXPECT_FALSE(seen.value("uniqueid").toString().isEmpty());
}

// The .puz counterpart of expectIpuzReadAsWritten(). Texts are compared as they stand, without
// entities, and the enumeration is expected inside the clue.
void expectPuzReadAsWritten(const QJsonObject& seen, const OpenCrossword& c) {
    EXPECT_EQ(seen.value("width").toInt(), c.width);
    EXPECT_EQ(seen.value("height").toInt(), c.height);
    EXPECT_EQ(seen.value("version").toString(), "1.3");
    const QJsonArray rows = seen.value("solution").toArray();
    ASSERT_EQ(rows.size(), c.height);
    for (int row = 0; row < c.height; ++row)
        for (int column = 0; column < c.width; ++column) {
            const auto at = static_cast<std::size_t>(c.index(column, row));
            // The solution has a single sign for a square without a letter, so Block and Outside
            // both come back as "." and cannot be told apart here. Letters are expected in
            // capitals, whatever case the crossword holds.
            const QString expected =
                c.cells[at] == OpenCrossword::Cell::Letter ? c.letters[at].toUpper() : QStringLiteral(".");
            EXPECT_EQ(rows[row].toArray()[column].toString(), expected) << column << "," << row;
        }
    EXPECT_EQ(seen.value("across").toArray(), numberedClues(c.across, false));
    EXPECT_EQ(seen.value("down").toArray(), numberedClues(c.down, false));
    EXPECT_EQ(seen.value("title").toString(), c.title);
    EXPECT_EQ(seen.value("notes").toString(), c.intro);
    EXPECT_TRUE(seen.value("headerChecksumAgrees").toBool());
    EXPECT_TRUE(seen.value("solutionChecksumsAgree").toBool());
    EXPECT_TRUE(seen.value("gridChecksumsAgree").toBool());
    if (seen.value("allStringsSet").toBool()) {
        EXPECT_TRUE(seen.value("fileChecksumAgrees").toBool());
        EXPECT_TRUE(seen.value("stringsChecksumsAgree").toBool());
        EXPECT_TRUE(seen.value("sameBytes").toBool());
    }
}

TEST(IndependentReaders, ReadEveryExportedCrosswordAsItWasWritten) {
    REQUIRE_READERS();
    QTemporaryDir dir;
    QJsonArray manifest;
    // The puzzles are made one after another in the same globals(), so each crossword is kept by
    // value for the comparison, which comes only after the readers have run once over all files.
    std::vector<std::pair<std::string, OpenCrossword>> written;
    for (const OpenFormatPuzzle& puzzle : openFormatPuzzles()) {
        FreshGlobals fresh;
        puzzle.make(globals());
        OpenCrossword c = openCrosswordFromState(globals());
        // With all three texts set the other writer must give the file byte for byte.
        if (std::string(puzzle.name) == "plain") {
            c.author = QStringLiteral("A. Teacher");
            c.copyright = QStringLiteral("© 2026 Our School");
        }
        // The count of puzzles so far names the files, 0.ipuz and 0.puz, then 1.ipuz and so on, so
        // no two puzzles share a path.
        const QString base = dir.filePath(QString::number(written.size()));
        writeFile(base + ".ipuz", ipuzCrosswordBytes(c));
        manifest.append(QJsonObject{{"type", "ipuz-crossword"}, {"file", base + ".ipuz"}});
        if (puzzle.latin1) {
            writeFile(base + ".puz", puzBytes(c).bytes);
            manifest.append(QJsonObject{{"type", "puz"}, {"file", base + ".puz"}});
        }
        written.emplace_back(puzzle.name, std::move(c));
    }
    writeFile(dir.filePath("manifest.json"), QJsonDocument(manifest).toJson());
    const QJsonArray seen = QJsonDocument::fromJson(runReaders({dir.filePath("manifest.json")})).array();
    ASSERT_EQ(seen.size(), manifest.size());
    // Results come back in manifest order, and i walks them while the outer loop walks the
    // puzzles. If the first puzzle has both files and the second only ipuz, seen[0] and seen[1]
    // belong to the first and seen[2] to the second.
    qsizetype i = 0;
    for (const auto& [name, c] : written) {
        SCOPED_TRACE(name);
        const QJsonObject ipuz = seen[i++].toObject();
        ASSERT_FALSE(ipuz.contains("failed")) << ipuz.value("failed").toString().toStdString();
        expectIpuzReadAsWritten(ipuz, c);
        // Whether a .puz result is waiting is decided by ok() here, but the file was added to the
        // manifest by puzzle.latin1. The two must agree for every puzzle, or i slips and later
        // puzzles are compared with each other's results.
        if (puzBytes(c).ok()) {
            const QJsonObject puz = seen[i++].toObject();
            ASSERT_FALSE(puz.contains("failed")) << puz.value("failed").toString().toStdString();
            expectPuzReadAsWritten(puz, c);
        }
    }
}

TEST(IndependentReaders, ReadTheWordSearchWithEachWordWhereItSays) {
    REQUIRE_READERS();
    FreshGlobals fresh;
    Globals& g = globals();
    g.worksheet = PuzzleKind::FindAWord;
    g.fxzone = 12;
    g.fyzone = 10;
    g.flettercase = 1;
    g.direction = 2;
    g.fwcnt = 6;
    const QStringList words{"HORSE", "ZEBRA", "CAMEL", "TIGER", "PANDA", "OTTER"};
    for (int k = 1; k <= g.fwcnt; ++k)
        g.fwords(k) = words[k - 1];
    // A fixed seed makes the words fall in the same places on each run. It has to be set before
    // SetFwords() places them.
    setRandomSource(std::make_unique<SystemRandom>(99));
    g.wordir(2) = 8;
    g.SetFwords();
    setRandomSource(nullptr);
    // Not all six words are required to find a place, but a search with three or fewer would show
    // too little. The checks below use search.words, the words that were exported, and not the
    // list typed above.
    ASSERT_GT(g.ftotalwords, 3);
    const OpenWordSearch search = openWordSearchFromState(g);
    QTemporaryDir dir;
    writeFile(dir.filePath("search.ipuz"), ipuzWordSearchBytes(search));
    writeFile(dir.filePath("manifest.json"),
              QJsonDocument(QJsonArray{QJsonObject{{"type", "ipuz-wordsearch"}, {"file", dir.filePath("search.ipuz")}}})
                  .toJson());
    const QJsonObject seen =
        QJsonDocument::fromJson(runReaders({dir.filePath("manifest.json")})).array().at(0).toObject();
    EXPECT_TRUE(seen.value("valid").toBool()) << QJsonDocument(seen.value("errors").toArray()).toJson().toStdString();
    EXPECT_EQ(seen.value("width").toInt(), 12);
    const QJsonObject found = seen.value("found").toObject();
    // The result is keyed by the word, so the size check catches extra or missing words and the
    // loop catches wrong letters. This relies on the words being different from one another, since
    // equal ones would share a key.
    EXPECT_EQ(found.size(), static_cast<qsizetype>(search.words.size()));
    for (const OpenWordSearch::Word& w : search.words)
        EXPECT_EQ(found.value(w.text).toString(), w.text);
}

// A .puz written by another program's writer: our reader accepts its checksums, our checksum
// routine finds the values it wrote, and our writer gives the same file from the same puzzle.
TEST(IndependentReaders, APuzWrittenByAnotherWriterIsOurChecksumVector) {
    REQUIRE_READERS();
    QTemporaryDir dir;
    // The solution runs row by row: CAT, A.O, B.P. The clues carry no numbers, so their order
    // assigns them: by number, Across before Down. "Pet" is therefore 1 Across (CAT), "Taxi" 1
    // Down (CAB) and "Summit" 2 Down (TOP).
    const QJsonObject spec{{"title", "Vector"},      {"author", "Someone Else"}, {"copyright", "© 2026 Them"},
                           {"width", 3},             {"height", 3},              {"solution", "CATA.OB.P"},
                           {"state", "----.--.-"},   {"note", "Fill it in."},
                           {"clues", QJsonArray{"Pet", "Taxi", "Summit"}}};
    writeFile(dir.filePath("spec.json"), QJsonDocument(spec).toJson());
    runReaders({QStringLiteral("--write-puz"), dir.filePath("spec.json"), dir.filePath("vector.puz")});
    QFile f(dir.filePath("vector.puz"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vector = f.readAll();

    const auto sums = puzChecksumsOf(vector);
    ASSERT_TRUE(sums.has_value());
    // Reads two bytes with the low one first: 0x34 0x12 gives 0x1234. The casts matter because
    // char may be signed, and a byte of 0x80 or more would otherwise spread its sign over the
    // upper bits.
    auto word = [&](int at) { return static_cast<std::uint8_t>(vector[at]) | static_cast<std::uint8_t>(vector[at + 1]) << 8; };
    EXPECT_EQ(sums->file, word(0));
    EXPECT_EQ(sums->header, word(0x0E));
    // The masked sums are two runs of four bytes side by side, the low halves from 0x10 and the
    // high halves from 0x14.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sums->maskedLow[i], static_cast<std::uint8_t>(vector[0x10 + i]));
        EXPECT_EQ(sums->maskedHigh[i], static_cast<std::uint8_t>(vector[0x14 + i]));
    }

    const ImportRead read = readPuz(vector);
    ASSERT_TRUE(read.ok()) << static_cast<int>(read.fault);
    EXPECT_EQ(read.puzzle->words, (QStringList{"CAT", "CAB", "TOP"}));
    EXPECT_EQ(read.puzzle->clues, (QStringList{"Pet", "Taxi", "Summit"}));
    EXPECT_EQ(read.puzzle->title, "Vector");
    EXPECT_EQ(read.puzzle->intro, "Fill it in.");

    OpenCrossword c;
    c.width = c.height = 3;
    using Cell = OpenCrossword::Cell;
    // The same puzzle built by hand, row by row, without going through our reader, so that a fault
    // in reading could not hide one in writing. Index 4 is the middle square and index 7 the one
    // below it, the two blocks.
    c.cells = {Cell::Letter, Cell::Letter, Cell::Letter, Cell::Letter, Cell::Block,
               Cell::Letter, Cell::Letter, Cell::Block,  Cell::Letter};
    c.letters = {"C", "A", "T", "A", "", "O", "B", "", "P"};
    // One number for each square, 0 for none: index 0 starts CAT and CAB, index 2 starts TOP. The
    // A between them starts nothing, as a block lies under it.
    c.numbers = {1, 0, 2, 0, 0, 0, 0, 0, 0};
    c.across = {{1, "CAT", "Pet", {}}};
    c.down = {{1, "CAB", "Taxi", {}}, {2, "TOP", "Summit", {}}};
    c.title = "Vector";
    c.author = "Someone Else";
    c.copyright = QStringLiteral("© 2026 Them");
    c.intro = "Fill it in.";
    // Compared as hex so that a mismatch prints as readable digits; two digits stand for each
    // byte, which gives the offset of the first difference.
    EXPECT_EQ(puzBytes(c).bytes.toHex(), vector.toHex());
}

// Crossword files of other programs' kinds that our reader takes (tests/data/openformats/): the
// crossword library reads each as our reader does, a rebus square's whole answer included, so
// the files show real cases and our reading of them is the format's.
TEST(IndependentReaders, ReadOthersFilesAsOurReaderDoes) {
    REQUIRE_READERS();
    QTemporaryDir dir;
    const QStringList files{"rebus.puz", "prefixed.puz", "enumerated.puz"};
    QJsonArray manifest;
    for (const QString& name : files)
        manifest.append(QJsonObject{{"type", "puz-answers"}, {"file", QStringLiteral(QV_TEST_DATA_DIR "/openformats/") + name}});
    writeFile(dir.filePath("manifest.json"), QJsonDocument(manifest).toJson());
    const QJsonArray seen = QJsonDocument::fromJson(runReaders({dir.filePath("manifest.json")})).array();
    ASSERT_EQ(seen.size(), manifest.size());
    for (qsizetype i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(files[i].toStdString());
        const QJsonObject puz = seen[i].toObject();
        ASSERT_FALSE(puz.contains("failed")) << puz.value("failed").toString().toStdString();
        const QJsonArray rows = puz.value("cells").toArray();
        const int height = static_cast<int>(rows.size());
        const int width = height > 0 ? static_cast<int>(rows[0].toArray().size()) : 0;
        auto square = [&](int column, int row) { return rows[row].toArray()[column].toString(); };
        // Squares beyond the edge count as closed. The bounds are tested first, so square() is
        // never asked for a row or column that does not exist.
        auto open = [&](int column, int row) {
            return column >= 0 && row >= 0 && column < width && row < height && square(column, row) != ".";
        };
        // The library's answers under its clues, taken as our reader takes a file's.
        QStringList words;
        QStringList clues;
        // The library gives only a number and a text for each clue. Where its answer starts is
        // worked out from the grid by our own numbering, then looked up by direction and number
        // together, since 1 Across and 1 Down share a number.
        const std::vector<GridEntry> entries = gridEntries(width, height, open);
        for (const bool across : {true, false})
            for (const QJsonValue& clue : puz.value(across ? "across" : "down").toArray()) {
                const auto e = std::find_if(entries.begin(), entries.end(), [&](const GridEntry& g) {
                    return g.across == across && g.number == clue.toArray()[0].toInt();
                });
                ASSERT_NE(e, entries.end());
                // Squares are counted row by row, so in a grid 5 wide, cell 13 is column 3 of row
                // 2.
                int column = e->cell % width;
                int row = e->cell / width;
                QString word;
                // Steps right or down until a block or the edge. A rebus square adds its whole
                // text, so the word can have more letters than the entry has squares.
                for (; open(column, row); (across ? column : row) += 1)
                    word += square(column, row);
                QString text = clue.toArray()[1].toString();
                takeEnumeration(word, text);
                words << word;
                clues << text;
            }
        // Takes the path from the manifest entry, so our reader opens the very file the library
        // read.
        const ImportRead read = readOpenFormatFile(manifest[i].toObject().value("file").toString());
        ASSERT_TRUE(read.ok()) << static_cast<int>(read.fault);
        EXPECT_EQ(read.puzzle->words, words);
        EXPECT_EQ(read.puzzle->clues, clues);
    }
}

} // namespace
