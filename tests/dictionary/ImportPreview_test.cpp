#include "dictionary/ImportPreview.h"

#include "dictionary/DictionaryDatabase.h"
#include "documents/PuzzleFile.h"
#include "model/Globals.h"
#include "text/PrintOrder.h"
#include "support/PuzzleFixtures.h"
#include "wordlists/ListText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sys/resource.h>

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include <gtest/gtest.h>

namespace qv {
namespace {

using Rows = std::vector<PreviewRow>;

QString letters(int n) { return QString(n, u'W'); }

struct ReadingCase {
    const char* name;
    QStringList lines;
    int separator;
    Rows rows;  // after sorting
    bool refused;
    bool warn;
};

TEST(ImportPreview, ReadsLinesBySeparatorRules) {
    const ReadingCase cases[] = {
        {"tab, two rows sorted", {"DOG\tBarks", "CAT\tA pet"}, 0, {{"CAT", "A pet"}, {"DOG", "Barks"}}, false, false},
        {"tab, no tab gives an empty clue", {"  OWL  "}, 0, {{"OWL", ""}}, false, false},
        // The first separator parts word and clue; the clue keeps the rest, a TAB as a blank.
        {"tab, a clue holding tabs", {"HORSE\ttab\tinside", "EMU\tbird"}, 0,
         {{"EMU", "bird"}, {"HORSE", "tab inside"}}, false, false},
        {"tab, a clue holding a colon", {"TIGER\tRatio 2:1"}, 0, {{"TIGER", "Ratio 2:1"}}, false, false},
        {"tab, 25 characters taken", {letters(25) + "\tclue"}, 0, {{letters(25), "clue"}}, false, false},
        {"tab, 26 characters refuse", {"ANT\tsmall", letters(26) + " \tclue", "BEE\tbuzz"}, 0,
         {{"ANT", "small"}, {letters(26) + " ", ""}}, true, false},
        {"tab, a blank inside refuses", {"ICE CREAM\tcold", "BEE\tbuzz"}, 0, {{"ICE CREAM", ""}}, true, false},
        {"tab, one letter gives no word", {"A\tB\tC", "EMU\tbird"}, 0, {{"EMU", "bird"}}, false, false},
        {"colon, plain", {"CAT:A pet"}, 1, {{"CAT", "A pet"}}, false, false},
        {"colon, blanks round the colon", {"CAT : A pet"}, 1, {{"CAT ", "A pet"}}, false, false},
        {"colon, 25 letters and blanks taken", {letters(25) + "  :clue"}, 1, {{letters(25) + "  ", "clue"}}, false, false},
        {"colon, 26 letters left out", {letters(26) + ":clue", "EMU:bird"}, 1, {{"EMU", "bird"}}, false, false},
        {"colon, a clue holding a colon", {"RATIO:one:two", "TIGER:Ratio 2:1", "EMU:bird"}, 1,
         {{"EMU", "bird"}, {"RATIO", "one:two"}, {"TIGER", "Ratio 2:1"}}, false, false},
        {"colon, no colon passed over", {"LONELY"}, 1, {}, false, false},
        {"colon, one letter gives no word", {"A:article", "EMU:bird"}, 1, {{"EMU", "bird"}}, false, false},
        {"colon, blank in words warns once", {"ICE CREAM:cold", "HOT DOG:food"}, 1,
         {{"HOT DOG", "food"}, {"ICE CREAM", "cold"}}, false, true},
        {"no separator", {"CAT:A pet", "DOG\tBarks"}, -1, {}, false, false},
        // Blank lines (an RTF list ends in one) and clues without a word never become words.
        {"tab, blank lines", {"", "CAT\tpet", "   ", "\t", "\tno word"}, 0, {{"CAT", "pet"}}, false, false},
        {"colon, blank lines", {"", "CAT:pet", " : clue", ":"}, 1, {{"CAT", "pet"}}, false, false},
        // A word met again is one row, the first the preview's order gives.
        {"tab, a row twice", {"DOG\tBarker", "DOG\tBarker", "CAT\tpet"}, 0, {{"CAT", "pet"}, {"DOG", "Barker"}}, false,
         false},
        {"colon, a word twice with two clues", {"dog:Pet", "DOG:Barker"}, 1, {{"DOG", "Barker"}}, false, false},
    };
    for (const ReadingCase& c : cases) {
        PreviewReading r = readPreviewLines(globals(), c.lines, c.separator);
        sortPreviewRows(globals(), r.rows);
        EXPECT_EQ(r.rows, c.rows) << c.name;
        EXPECT_EQ(r.refused, c.refused) << c.name;
        EXPECT_EQ(r.warn, c.warn) << c.name;
    }
    const PreviewReading twice = readPreviewLines(globals(), {"DOG\tBarker", "DOG\tBarker", "dog\tPet", "EMU\tbird"}, 0);
    EXPECT_EQ(twice.repeated.named(), QStringList{"DOG"});
    EXPECT_EQ(twice.repeated.explanation(), QStringLiteral("1 word is in the list more than once and is taken once: DOG"));
}

// What each line gives, the lines left out among them.
TEST(ImportPreview, NamesWhatALineLeavesOut) {
    const struct {
        const char* line;
        int separator;
        PreviewLine got;
    } cases[] = {
        {"CAT:pet", 1, PreviewLine::Row},       {":pet", 1, PreviewLine::Unread},
        {"A:article", 1, PreviewLine::Unread},  {"LONELY", 1, PreviewLine::Nothing},
        {"   ", 0, PreviewLine::Nothing},       {"\tpet", 0, PreviewLine::Unread},
        {"ICE CREAM\tcold", 0, PreviewLine::Refusal},
    };
    for (const auto& c : cases) {
        PreviewRow row;
        EXPECT_EQ(readPreviewLine(QString::fromUtf8(c.line), c.separator, row), c.got) << c.line;
    }
    PreviewRow row;
    EXPECT_EQ(readPreviewLine(letters(26) + QStringLiteral(":clue"), 1, row), PreviewLine::TooLong);
    // Counted in capitals: ß is two letters there.
    EXPECT_EQ(readPreviewLine(QString(QChar(0xDF)) + letters(24) + QStringLiteral(":sign"), 1, row), PreviewLine::TooLong);
    EXPECT_EQ(readPreviewLine(QString(QChar(0xDF)) + letters(23) + QStringLiteral(":sign"), 1, row), PreviewLine::Row);

    const QStringList file{"CAT:pet", ":no word", "A:article", letters(26) + ":too long", "EMU:bird"};
    StringLines source(file);
    const WordClueSelection found = selectWordClueLines(globals(), source);
    EXPECT_EQ(found.leftOut.unread.named(), (QStringList{":no word", "A:article"}));
    EXPECT_EQ(found.leftOut.tooLong.named(), QStringList{letters(26)});
}

// What the preview would show and OK would take, read the long way: every separated line
// held, sorted, split into rows and sorted by word.
struct FullReading {
    Rows taken;
    qsizetype rows = 0;
    bool refused = false;
    int separator = -1;
};
FullReading readTheLongWay(const QStringList& fileLines) {
    const WordClueLines found = collectWordClueLines(fileLines);
    QStringList lines = found.lines;
    sortForPrint(lines, globals().PrintLanguage);
    PreviewReading r = readPreviewLines(globals(), lines, found.separator);
    sortPreviewRows(globals(), r.rows);
    return {importedRows(r.rows), static_cast<qsizetype>(r.rows.size()), r.refused, found.separator};
}

TEST(ImportPreview, ChosenLinesGiveWhatTheWholeListGives) {
    // Lists of many sizes and shapes, with words that sort alike in different letter case,
    // repeated words, blank lines and lines without a separator; read into the few lines
    // handed to the preview, they must give the rows OK would take from the whole list.
    quint32 x = 7;
    auto next = [&x](quint32 n) {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    };
    const char* pieces[] = {"cat", "Cat", "CAT", "dog", "emu", "owl", "ant", "bee", "yak", "gnu"};
    for (int round = 0; round < 24; ++round) {
        const bool tabs = round % 3 == 0;
        const bool refusing = round % 6 == 3;
        const int count = round < 8 ? 50 + round * 20 : 300 + round * 150;
        QStringList fileLines;
        for (int i = 0; i < count; ++i) {
            const QString word = QString::fromLatin1(pieces[next(10)]) + QString::number(next(count / 3 + 1));
            switch (next(12)) {
            case 0: fileLines << QString(); break;
            case 1: fileLines << QStringLiteral("no separator %1").arg(i); break;
            case 2: fileLines << QStringLiteral(" : clue %1").arg(i); break;
            default:
                fileLines << word + (tabs ? QStringLiteral("\tclue ") : QStringLiteral(" : clue ")) + QString::number(next(5));
            }
            if (refusing && i == count / 2)
                fileLines << QStringLiteral("ICE CREAM\tcold");
        }
        StringLines source(fileLines);
        const WordClueSelection chosen = selectWordClueLines(globals(), source);
        const FullReading full = readTheLongWay(fileLines);
        const std::string name = "round " + std::to_string(round);
        EXPECT_EQ(chosen.separator, full.separator) << name;
        // An ordinary list is handed over whole; a long one only as far as OK takes it.
        QStringList collected = collectWordClueLines(fileLines).lines;
        if (collected.size() <= 1000) {
            sortForPrint(collected, globals().PrintLanguage);
            EXPECT_EQ(chosen.lines, collected) << name;
        } else {
            EXPECT_LE(chosen.lines.size(), kMaxImportedRows + 1) << name;
        }
        PreviewReading r = readPreviewLines(globals(), chosen.lines, chosen.separator);
        sortPreviewRows(globals(), r.rows);
        EXPECT_EQ(r.refused, full.refused) << name;
        if (full.refused)
            continue; // a refused list imports nothing
        EXPECT_EQ(importedRows(r.rows), full.taken) << name;
        EXPECT_EQ(static_cast<qsizetype>(r.rows.size()) + chosen.rowsLeftOut, full.rows) << name;
    }
}

TEST(ImportPreview, LabelsAndRawText) {
    EXPECT_EQ(previewFormatLabel(0, 0), "Plain Text, TAB delimiter detected");
    EXPECT_EQ(previewFormatLabel(0, 1), "Plain Text, : delimiter detected");
    EXPECT_EQ(previewFormatLabel(0, -1), "Plain Text, : delimiter detected");
    EXPECT_EQ(previewFormatLabel(1, 0), "Rich Text, TAB delimiter detected");
    EXPECT_EQ(previewFormatLabel(1, 1), "Rich Text, : delimiter detected");
    EXPECT_EQ(previewFormatLabel(0, 0, true), "Windows-1252 Text, TAB delimiter detected");
    EXPECT_EQ(previewFormatLabel(1, 1, true), "Windows-1252 RTF, : delimiter detected");
    EXPECT_EQ(previewCountText(2), "2 words successfully imported");
    EXPECT_EQ(previewCountText(0), "0 words successfully imported");
    EXPECT_EQ(previewCountText(199), "199 words successfully imported");
    // More than OK takes: how many were read, and how many will be taken.
    EXPECT_EQ(previewCountText(52693), "52693 words read, the first 199 will be imported");
    EXPECT_EQ(previewRawText({"A:b", "C:d"}), "A:b\rC:d\r");
    EXPECT_EQ(previewRawText({}), "");
    // An RTF text ending in a line feed has an empty last line.
    EXPECT_EQ(rtfPreviewLines("CAT\tpet\nDOG\tbarks\n"), (QStringList{"CAT\tpet", "DOG\tbarks", ""}));
}

TEST(ImportPreview, OkTakesAtMost199RowsUpperCasedAndTrimmed) {
    const Rows three{{"  cat", "a pet "}, {"DoG", ""}, {"emu", "Big Bird"}};
    EXPECT_EQ(importedRows(three), (Rows{{"CAT", "A PET"}, {"DOG", ""}, {"EMU", "BIG BIRD"}}));
    Rows many;
    for (int i = 0; i < 250; ++i)
        many.push_back({QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0')), QString()});
    const Rows taken = importedRows(many);
    ASSERT_EQ(taken.size(), 199u);
    EXPECT_EQ(taken.front().word, "W000");
    EXPECT_EQ(taken.back().word, "W198");
}

// A text file may hold control bytes no word or clue can: a DOS end-of-file mark on a line of
// its own or after the last clue, a page or line-tab break or a stray byte inside a clue. The
// rows come without them, and the puzzle made from them is saved as a file that opens again
// with the same words and clues.
TEST(ImportPreview, ControlBytesReachNoWordOrClue) {
    const ReadingCase cases[] = {
        {"tab, end-of-file mark on its own line", {"CAT\tpet", "DOG\tloyal friend", "\x1a"}, 0,
         {{"CAT", "pet"}, {"DOG", "loyal friend"}}, false, false},
        {"tab, end-of-file mark after the last clue", {"CAT\tpet", "DOG\tloyal friend\x1a"}, 0,
         {{"CAT", "pet"}, {"DOG", "loyal friend"}}, false, false},
        {"tab, end-of-file mark after the last word", {"CAT\tpet", "DOG\x1a"}, 0, {{"CAT", "pet"}, {"DOG", ""}},
         false, false},
        {"tab, page and line-tab breaks are blanks", {"CAT\tsmall\x0cpet", "DOG\tloyal\x0b friend"}, 0,
         {{"CAT", "small pet"}, {"DOG", "loyal  friend"}}, false, false},
        {"tab, next-line mark is a blank", {QStringLiteral("CAT\tsmall\u0085pet")}, 0, {{"CAT", "small pet"}}, false,
         false},
        {"tab, stray bytes are left out", {"CA\x01T\tp\x7f" "et", "DOG\tfr\x1b" "iend"}, 0,
         {{"CAT", "pet"}, {"DOG", "friend"}}, false, false},
        {"colon, end-of-file mark after the last clue", {"CAT:pet", "DOG:loyal friend\x1a", "\x1a"}, 1,
         {{"CAT", "pet"}, {"DOG", "loyal friend"}}, false, false},
        {"colon, a TAB in a clue stays", {"CAT:small\tpet\x0c"}, 1, {{"CAT", "small\tpet"}}, false, false},
    };
    for (const ReadingCase& c : cases) {
        PreviewReading r = readPreviewLines(globals(), c.lines, c.separator);
        sortPreviewRows(globals(), r.rows);
        EXPECT_EQ(r.rows, c.rows) << c.name;
        EXPECT_EQ(r.refused, c.refused) << c.name;

        const test::FreshGlobals fresh;
        Globals& g = globals();
        g.applyStartValues();
        takeImportedRows(g, r.rows);
        ASSERT_GT(g.totalwords, 0) << c.name;
        const PuzzleReadResult back = readPuzzleFile(writePuzzleFile(g));
        ASSERT_TRUE(back.ok()) << c.name << ": " << back.problem.toStdString();
        for (int k = 1; k <= g.wcnt; ++k) {
            EXPECT_EQ(back.content->words(k), g.words(k)) << c.name;
            EXPECT_EQ(back.content->clues(k), g.clues(k)) << c.name;
        }
    }
}

// A list pasted together from a web page or a word processor brings characters a teacher
// never sees: blanks of other kinds, zero-width marks, soft hyphens, doubled blanks. What OK
// takes has none of them: an answer of two words has one blank square, and no cell holds a
// letter nobody can see.
TEST(ImportPreview, AnswersTakeNoInvisibleMarkNorDoubledBlank) {
    const struct {
        const char* name;
        QStringList lines;
        int separator;
        Rows taken;
        bool refused;
    } cases[] = {
        {"colon, two blanks inside", {"HOT  DOG:a sausage"}, 1, {{"HOT DOG", "A SAUSAGE"}}, false},
        {"colon, blanks round word and colon", {"  HOT   DOG  :  a sausage  "}, 1, {{"HOT DOG", "A SAUSAGE"}}, false},
        {"colon, no-break space", {QStringLiteral("HOT\u00a0DOG:a sausage")}, 1, {{"HOT DOG", "A SAUSAGE"}}, false},
        {"colon, narrow no-break space", {QStringLiteral("HOT\u202fDOG:a sausage")}, 1, {{"HOT DOG", "A SAUSAGE"}},
         false},
        {"colon, no-break space at the end", {QStringLiteral("CAT\u00a0:pet")}, 1, {{"CAT", "PET"}}, false},
        {"colon, zero-width space and joiner", {QStringLiteral("HOT\u200bDOG:a sausage"), QStringLiteral("TO\u200dAST:bread")},
         1, {{"HOTDOG", "A SAUSAGE"}, {"TOAST", "BREAD"}}, false},
        {"colon, soft hyphen", {QStringLiteral("BA\u00adNANA:yel\u00adlow")}, 1, {{"BANANA", "YELLOW"}}, false},
        {"colon, a mark inside a line", {QStringLiteral("\ufeffCAT:pet")}, 1, {{"CAT", "PET"}}, false},
        {"colon, a word of marks alone", {QStringLiteral("\u200b\u200d:nothing"), "CAT:pet"}, 1, {{"CAT", "PET"}}, false},
        {"tab, two blanks inside refuse", {"HOT  DOG\ta sausage"}, 0, {}, true},
        {"tab, no-break space refuses as a blank does", {QStringLiteral("HOT\u00a0DOG\ta sausage")}, 0, {}, true},
        {"tab, zero-width space", {QStringLiteral("HOT\u200bDOG\ta\u200b sausage")}, 0, {{"HOTDOG", "A SAUSAGE"}},
         false},
    };
    for (const auto& c : cases) {
        PreviewReading r = readPreviewLines(globals(), c.lines, c.separator);
        sortPreviewRows(globals(), r.rows);
        EXPECT_EQ(r.refused, c.refused) << c.name;
        if (c.refused)
            continue; // a refused list imports nothing
        EXPECT_EQ(importedRows(r.rows), c.taken) << c.name;

        // The puzzle made from them holds the same answers.
        const test::FreshGlobals fresh;
        Globals& g = globals();
        g.applyStartValues();
        takeImportedRows(g, r.rows);
        ASSERT_EQ(g.wcnt, static_cast<int>(c.taken.size())) << c.name;
        for (int k = 1; k <= g.wcnt; ++k)
            EXPECT_EQ(g.words(k), c.taken[static_cast<size_t>(k - 1)].word) << c.name;
    }
}

// OK without a new document (the dictionary window's import) replaces a longer list: nothing of
// it stays past the rows taken, where the next word typed would take the old entry's clue.
TEST(ImportPreview, TakenRowsLeaveNothingOfALongerListBehind) {
    const test::FreshGlobals fresh;
    Globals& g = globals();
    g.applyStartValues();
    const QStringList old = {"CAT", "DOG", "EMU", "GNU"};
    for (int k = 1; k <= old.size(); ++k) {
        g.words(k) = old[k - 1];
        g.clues(k) = QStringLiteral("old clue ") + old[k - 1];
    }
    g.wcnt = static_cast<int>(old.size());
    takeImportedRows(g, {{"OWL", "night bird"}, {"YAK", "ox"}});
    ASSERT_EQ(g.wcnt, 2);
    for (int k = 3; k <= old.size(); ++k) {
        EXPECT_TRUE(g.words(k).isEmpty()) << k;
        EXPECT_TRUE(g.clues(k).isEmpty()) << k;
    }
    g.placeWord(QStringLiteral("BEE"));
    EXPECT_EQ(g.words(3), QStringLiteral("BEE"));
    EXPECT_TRUE(g.clues(3).isEmpty());
}

TEST(ImportPreview, DictionaryTextFollowsTheSkipRules) {
    const struct {
        QString source;
        QString written;  // empty: skipped
    } cases[] = {
        {"apple:a red fruit", "APPLE:A Red Fruit"},
        {"PEAR : sweet fruit", "PEAR : Sweet Fruit"},
        {"ratio:one:two", "RATIO:One"},
        {"kiwi:", "KIWI:"},
        {"shout:LOUD NOISE", "SHOUT:Loud Noise"},
        {"ice cream:a frozen dessert", ""},
        {"echo:Echo", ""},
        {"x:letter", ""},
        {"CAT\tpet", ""},
        {":empty", ""},
        // A soft hyphen is no letter of the word; a no-break space is a blank in it.
        {QStringLiteral("ba\u00adnana:a yel\u00adlow fruit"), "BANANA:A Yellow Fruit"},
        {QStringLiteral("ice\u00a0cream:a frozen dessert"), ""},
    };
    for (const auto& c : cases) {
        const QStringList out = dictionaryTextLines({c.source});
        EXPECT_EQ(out, c.written.isEmpty() ? QStringList() : QStringList{c.written}) << qPrintable(c.source);
    }
}

TEST(ImportPreview, DictionaryTextIsWrittenWholeOrNotAtAll) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath("dict.txt");
    ASSERT_TRUE(writeDictionaryText(path, {"APPLE:A Red Fruit", "KIWI:"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("APPLE:A Red Fruit\nKIWI:\n"));
    f.close();
    ASSERT_TRUE(writeDictionaryText(path, {}));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    // A folder that does not exist: nothing is written anywhere.
    EXPECT_FALSE(writeDictionaryText(tmp.filePath("missing/dict.txt"), {"A:b"}));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"dict.txt"});
}

TEST(ImportPreview, DatabaseRowsFromWaitingLines) {
    const std::vector<DictionaryRow> rows = dictionaryRowsFromLines({"cat : animal: pet", " : ", "dog", "  emu:bird "});
    ASSERT_EQ(rows.size(), 4u);
    const std::pair<QString, QString> expected[] = {{"CAT", "animal"}, {"", ""}, {"DOG", ""}, {"EMU", "bird"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].word, expected[i].first) << i;
        EXPECT_EQ(rows[i].meaning, expected[i].second) << i;
    }
}

// Sets the largest file this process may write, with the signal going beyond it sends
// ignored, so a write past it fails as on a full disk; answers the limit it replaced.
rlimit fileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    return old;
}

class ImportedDatabases : public ::testing::Test {
protected:
    QString build(const QStringList& lines, const QString& key) {
        QString error;
        auto db = buildDictionaryInMemory(dictionaryRowsFromLines(lines), &error);
        EXPECT_TRUE(db) << qPrintable(error);
        const QString path = tmp.filePath("built.sqlite");
        EXPECT_TRUE(exportDictionaryDatabase(db.get(), path, key, &error)) << qPrintable(error);
        return path;
    }
    QTemporaryDir tmp;
    const QString key = QStringLiteral("test-key-7");
};

TEST_F(ImportedDatabases, BuiltFileReadsBackInOrderUnderTheKeyOnly) {
    const QStringList source{"ZEBU : ox", "CAT : animal: pet", "CAT : feline", "ABLE : capable"};
    const QString path = build(source, key);
    QStringList lines;
    ASSERT_EQ(readDictionaryDatabase(globals(), path, key, lines), DictionaryReadResult::Read);
    EXPECT_EQ(lines, (QStringList{"ZEBU : ox", "CAT : animal", "CAT : feline", "ABLE : capable"}));
    // Reading back and building again gives the same lines.
    const QString again = tmp.filePath("again.sqlite");
    QString error;
    auto db = buildDictionaryInMemory(dictionaryRowsFromLines(lines), &error);
    ASSERT_TRUE(exportDictionaryDatabase(db.get(), again, key, &error)) << qPrintable(error);
    QStringList reread;
    ASSERT_EQ(readDictionaryDatabase(globals(), again, key, reread), DictionaryReadResult::Read);
    EXPECT_EQ(reread, lines);

    QStringList untouched{"keep"};
    EXPECT_EQ(readDictionaryDatabase(globals(), path, QStringLiteral("wrong"), untouched),
              DictionaryReadResult::CannotConnect);
    EXPECT_EQ(readDictionaryDatabase(globals(), path, QString(), untouched), DictionaryReadResult::CannotConnect);
    EXPECT_EQ(untouched, QStringList{"keep"});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("ZEBU"));
}

TEST_F(ImportedDatabases, TableIsStoredAsCreated) {
    const QString path = build({"CAT : pet"}, key);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const QByteArray k = key.toUtf8();
    sqlite3_key(raw, k.constData(), static_cast<int>(k.size()));
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT sql FROM sqlite_master WHERE name = 'MyDict'", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                 "CREATE TABLE MyDict(id INTEGER PRIMARY KEY AUTOINCREMENT, word TEXT, meaning TEXT)");
    sqlite3_finalize(s);
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT id FROM MyDict", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 1);
    sqlite3_finalize(s);
    sqlite3_close_v2(raw);
}

TEST_F(ImportedDatabases, FailedExportLeavesNoFile) {
    QString error;
    auto db = buildDictionaryInMemory(dictionaryRowsFromLines({"CAT : pet"}), &error);
    ASSERT_TRUE(db);
    EXPECT_FALSE(exportDictionaryDatabase(db.get(), tmp.filePath("missing/built.sqlite"), key, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.contains(key));
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    // A file already there stays as it was when the copy fails.
    const QString existing = tmp.filePath("kept.sqlite");
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    {
        // A disk that fills up while the copy is made.
        const rlimit old = fileSizeLimit(1024);
        EXPECT_FALSE(exportDictionaryDatabase(db.get(), existing, key, &error));
        setrlimit(RLIMIT_FSIZE, &old);
    }
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"kept.sqlite"});
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

// Two windows save a dictionary under the same name at once (both offer the same one): the
// second starts while the first is half-way through making its copy. Each copy is made whole
// and put in place, so both say they saved, and the file holds the one put in place last.
TEST_F(ImportedDatabases, TwoWindowsSavingTheSameFileAtOnceBothSucceed) {
    QString error;
    QStringList many; // enough rows that the copy takes many steps after its first write
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("WORD%1 : meaning %1").arg(i);
    const auto first = buildDictionaryInMemory(dictionaryRowsFromLines(many), &error);
    const auto second = buildDictionaryInMemory(dictionaryRowsFromLines({"EMU : bird"}), &error);
    ASSERT_TRUE(first && second);
    const QString path = tmp.filePath("backup3.sqlite");
    struct Other {
        sqlite3* db;
        QString path;
        QString key;
        QDir folder;
        bool ran = false;
        bool saved = false;
        QString error;
    } other{second.get(), path, key, QDir(tmp.path()), false, false, QString()};
    // Called as the first window's copy is made, once that copy is on the disk.
    sqlite3_progress_handler(
        first.get(), 10,
        [](void* data) {
            auto* o = static_cast<Other*>(data);
            if (o->ran)
                return 0;
            for (const QFileInfo& f : o->folder.entryInfoList({"*.partial"}, QDir::Files)) {
                if (f.size() > 0) {
                    o->ran = true;
                    o->saved = exportDictionaryDatabase(o->db, o->path, o->key, &o->error);
                    break;
                }
            }
            return 0;
        },
        &other);
    const bool saved = exportDictionaryDatabase(first.get(), path, key, &error);
    sqlite3_progress_handler(first.get(), 0, nullptr, nullptr);
    ASSERT_TRUE(other.ran) << "the second save never started during the first";
    EXPECT_TRUE(other.saved) << qPrintable(other.error);
    EXPECT_TRUE(saved) << qPrintable(error);
    QStringList lines;
    ASSERT_EQ(readDictionaryDatabase(globals(), path, key, lines), DictionaryReadResult::Read);
    EXPECT_TRUE(lines == many) << "the file holds " << lines.size() << " rows, from " << qPrintable(lines.value(0));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"backup3.sqlite"});
}

// A save killed half-way (the program ended mid-copy) leaves its copy beside the file; the
// next save of the same file removes it, but never the copy another window is making.
TEST_F(ImportedDatabases, ACopyAKilledSaveLeftIsRemovedByTheNextSave) {
    QString error;
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("WORD%1 : meaning %1").arg(i);
    const auto db = buildDictionaryInMemory(dictionaryRowsFromLines(many), &error);
    ASSERT_TRUE(db) << qPrintable(error);
    const QString path = tmp.filePath("backup3.sqlite");
    const QDir folder(tmp.path());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The save is killed once its copy is on the disk.
        sqlite3_progress_handler(
            db.get(), 10,
            [](void* data) {
                for (const QFileInfo& f : static_cast<QDir*>(data)->entryInfoList({"*.partial"}, QDir::Files))
                    if (f.size() > 0)
                        raise(SIGKILL);
                return 0;
            },
            const_cast<QDir*>(&folder));
        exportDictionaryDatabase(db.get(), path, key, &error);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save was not killed half-way";
    const QStringList left = folder.entryList({"backup3.sqlite.*.partial"}, QDir::Files);
    ASSERT_EQ(left.size(), 1) << qPrintable(folder.entryList(QDir::Files).join(u' '));

    // Another window's copy, being made: it holds its lock.
    const QString making = tmp.filePath("backup3.sqlite.0123456789ab.partial");
    const int held = ::open(QFile::encodeName(making).constData(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(exportDictionaryDatabase(db.get(), path, key, &error)) << qPrintable(error);
    EXPECT_EQ(folder.entryList(QDir::Files), (QStringList{"backup3.sqlite", "backup3.sqlite.0123456789ab.partial"}));
    ::close(held);
    QStringList lines;
    ASSERT_EQ(readDictionaryDatabase(globals(), path, key, lines), DictionaryReadResult::Read);
    EXPECT_EQ(lines, many);
}

TEST(ImportPreview, DictionaryFileLinesDropEmptyLines) {
    EXPECT_EQ(dictionaryFileLines("CAT : pet\r\rDOG : barks\r\nEMU : bird"),
              (QStringList{"CAT : pet", "DOG : barks", "EMU : bird"}));
}

} // namespace
} // namespace qv
