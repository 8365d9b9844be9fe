#include "wordlists/ListText.h"

#include "dictionary/ImportPreview.h"
#include "model/Globals.h"
#include "text/App.h"
#include "text/PrintOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qv {
namespace {

QStringList L(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items)
        out << QString::fromUtf8(s);
    return out;
}

TEST(ListText, SplitsAtEveryLineEndWithoutATrailingEmptyLine) {
    struct Case {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"cat\ndog", L({"cat", "dog"})},
        {"cat\r\ndog\r\n", L({"cat", "dog"})},
        {"cat\rdog\r", L({"cat", "dog"})},
        {"cat\n\n", L({"cat", ""})},
        {"cat\r\n\r\ndog", L({"cat", "", "dog"})},
        {"", L({})},
        // Two files joined: the second one's byte-order mark starts a line and is dropped.
        {"\xef\xbb\xbf" "cat\n\xef\xbb\xbf" "dog\nemu", L({"cat", "dog", "emu"})},
        {"\xef\xbb\xbf", L({})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitLines(QString::fromUtf8(c.text)), c.lines) << c.text;
}

TEST(ListText, OneLineTurnsEachLineEndIntoOneBlank) {
    EXPECT_EQ(oneLine(QStringLiteral("a\r\nb\rc\nd\u2028e\u2029f")), QStringLiteral("a b c d e f"));
}

TEST(ListText, LoadlistTable) {
    struct Case {
        QStringList lines;
        int worksheet;
        QStringList words;
    } cases[] = {
        // Sorted, then longest first with equal lengths in text order.
        {L({"cat", "dog", "elephant", "ox"}), 1, L({"ELEPHANT", "CAT", "DOG", "OX"})},
        // Marks removed, hyphen kept; a blank inside or around drops the line.
        {L({"don't!", "x-ray", "ice cream", "cat ", "a"}), 1, L({"X-RAY", "DONT"})},
        // A word/clue line gives the word before its first separator; over 25 characters a word
        // is dropped. A word met again is taken once.
        {L({"cat:pet", "elephant:a very large animal", "horse\ttab\tinside", "CAT: again"}), 1,
         L({"ELEPHANT", "HORSE", "CAT"})},
        {L({"abcdefghijklmnopqrstuvwx", "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrstuvwxyz"}), 1,
         L({"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRSTUVWX"})},
        // Kinds other than 1 and 4 keep file order before the length ordering.
        {L({"dog", "cat", "emus"}), 5, L({"EMUS", "DOG", "CAT"})},
        // A control character inside a line drops it.
        {L({"ca\x01t", "dog"}), 1, L({"DOG"})},
        {L({"caf\xc3\xa9"}), 1, L({"CAF\xc3\x89"})},
        // What shows nothing (a soft hyphen, a zero-width space) is no letter; a no-break
        // space is a blank inside, as an ordinary one.
        {L({"ba\u00adnana", "hot\u200bdog", "hot\u00a0dog"}), 1, L({"BANANA", "HOTDOG"})},
        // A letter of two halves (an emoji, a mathematical letter, a rare ideograph) drops the
        // line as a control character does; Greek and CJK letters of one half stay.
        {L({"banana\xf0\x9f\x8d\x8c", "\xf0\x9d\x94\xb8\xf0\x9d\x94\xb9", "\xf0\xa0\x80\x8b\xe5\xb1\xb1", "\xce\xb1\xce\xb2",
           "\xe5\xb1\xb1\xe5\xb7\x9d"}),
         1, L({"\xce\x91\xce\x92", "\xe5\xb1\xb1\xe5\xb7\x9d"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadlistWords(globals().PrintLanguage, c.lines, kindFromCode(c.worksheet)), c.words) << c.lines.join(u'|').toStdString();
}

TEST(ListText, LoadlistKeepsTheFirst200Lines) {
    QStringList lines;
    for (int i = 0; i < 250; ++i)
        lines << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    const QStringList words = loadlistWords(globals().PrintLanguage, lines, PuzzleKind::StandardCrossword);
    ASSERT_EQ(words.size(), 200);
    EXPECT_EQ(words.first(), QStringLiteral("W000"));
    EXPECT_EQ(words.last(), QStringLiteral("W199"));
}

TEST(ListText, LaunchlistTable) {
    struct Case {
        QStringList lines;
        QStringList words;
        bool alert;
    } cases[] = {
        {L({"  cat  ", "dog"}), L({"CAT", "DOG"}), false},
        {L({"abcdefghijklmnopqrstuvwxy", "a", ""}), L({"ABCDEFGHIJKLMNOPQRSTUVWXY"}), false},
        // The first multi-field line only raises the alert; later ones give their new words.
        {L({"cat", "dog", "big red", "emu", "red fox cat"}), L({"CAT", "DOG", "EMU", "FOX", "RED"}), true},
        // A whole word/clue line is one field; with a TAB inside it is not a word.
        {L({"cat:pet", "dog\tanimal"}), L({"CAT:PET"}), false},
        // Lengths count once upper-cased: 24 characters with one ß make 25, with two 26.
        {L({"straßeabcdefghijklmnopqr", "straßeßbcdefghijklmnopqr"}),
         L({"STRASSEABCDEFGHIJKLMNOPQR"}), false},
        {L({"cat", "🍌🍌", "𝔸𝔹"}), L({"CAT"}), false},
        {L({"cat", "dog", "big red", "emu 🍌🍌 owl"}), L({"CAT", "DOG", "EMU", "OWL"}), true},
        // A soft hyphen or zero-width joiner is no letter; a no-break space parts words as a
        // blank does.
        {L({"ba\u00adnana", "to\u200dast", "hot\u00a0dog", "red\u202ffox"}), L({"BANANA", "FOX", "RED", "TOAST"}),
         true},
    };
    for (const Case& c : cases) {
        bool alert = false;
        EXPECT_EQ(launchlistWords(globals().PrintLanguage, c.lines, &alert), c.words) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(alert, c.alert) << c.lines.join(u'|').toStdString();
    }
}

TEST(ListText, LoadFlistTable) {
    struct Case {
        QStringList lines;
        QStringList words;
    } cases[] = {
        {L({"banana", "Apple", "cherry pie", "x"}), L({"APPLE", "BANANA", "CHERRY PIE"})},
        {L({"\"Hello!\"", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxy"}),
         L({"ABCDEFGHIJKLMNOPQRSTUVWXY", "HELLO"})},
        // Lengths count once upper-cased: 24 characters with one ß make 25, with two 26.
        {L({"straße abcdefghijklmnopq", "straße ßbcdefghijklmnopq"}),
         L({"STRASSE ABCDEFGHIJKLMNOPQ"})},
        {L({"ripe 🍌", "𠀋山", "pear", "ελιά"}), L({"PEAR", "ΕΛΙΆ"})},
        // Blanks inside stay, one for several and of the ordinary kind; invisible marks go.
        {L({"hot  dog", "ice\u00a0cream", "ba\u00adnana", "to\u200bast"}),
         L({"BANANA", "HOT DOG", "ICE CREAM", "TOAST"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadFlistWords(globals().PrintLanguage, c.lines), c.words) << c.lines.join(u'|').toStdString();

    QStringList many;
    for (int i = 249; i >= 0; --i)
        many << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    const QStringList words = loadFlistWords(globals().PrintLanguage, many);
    ASSERT_EQ(words.size(), 199);
    EXPECT_EQ(words.first(), QStringLiteral("W000"));
    EXPECT_EQ(words.last(), QStringLiteral("W198"));
}

TEST(ListText, ClipboardTable) {
    struct Case {
        const char* text;
        QStringList words;
    } cases[] = {
        {"cat\rdog\remu", L({"CAT", "DOG", "EMU"})},
        {"cat\r\ndog\r\nemu", L({"CAT", "DOG", "EMU"})},
        {"cat\ndog\nemu\n", L({"CAT", "DOG", "EMU"})},
        {"The quick brown fox", L({"THE", "QUICK", "BROWN", "FOX"})},
        {"ice cream\rbig red bus", L({"ICE CREAM", "BIG", "RED", "BUS"})},
        {"apple, pear; 42 plums!", L({"APPLE", "PEAR", "PLUMS"})},
        {"CAT:Feline", L({"CATFELINE"})},
        {"Cat\rCAT\rb\rabcdefghijklmnopqrstuvwxyz", L({"CAT"})},
        // A TAB inside a candidate refuses it: no control character enters a word.
        {"cat\tdog\remu\rowl", L({"EMU", "OWL"})},
        {"one\u2028two", L({"ONE", "TWO"})},
        // Letters and their accents pasted apart come as one letter each.
        {"cafe\u0301\rnin\u0303o", L({"CAF\u00c9", "NI\u00d1O"})},
        // Nor does a letter of two halves, which no grid cell holds whole.
        {"banana🍌\r𝔸𝔹\rpear\rice 𠀋", L({"PEAR"})},
        {"one 🍌 two three", L({"ONE", "TWO", "THREE"})},
        // Invisible marks are no letters; a no-break space is a blank.
        {"ba\u00adnana\rhot\u200bdog\rice\u00a0cream", L({"BANANA", "HOTDOG", "ICE CREAM"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipboardWords(QString::fromUtf8(c.text)), c.words) << c.text;
}

TEST(ListText, WordClueLinesDecideTheSeparatorFromTheCollectedLines) {
    struct Case {
        QStringList lines;
        QStringList collected;
        int separator;
    } cases[] = {
        {L({"CAT:Feline", "DOG:Canine", ""}), L({"CAT:Feline", "DOG:Canine"}), 1},
        {L({"CAT\tFeline", "DOG:x\ty", "", "  "}), L({"CAT\tFeline", "DOG:x\ty"}), 0},
        {L({"  EMU:bird  ", "no separator"}), L({"EMU:bird"}), 1},
        {L({"cat", "dog", ""}), L({}), -1},
        // Any line separated by a TAB makes the list tab-separated, wherever it stands.
        {L({"CAT\tFeline", "DOG:Canine", "EMU:Bird"}), L({"CAT\tFeline", "DOG:Canine", "EMU:Bird"}), 0},
        {L({"CAT:Feline", "DOG\tCanine", "EMU:Bird", "no separator"}), L({"CAT:Feline", "DOG\tCanine", "EMU:Bird"}),
         0},
        {L({"CAT\tTime: noon"}), L({"CAT\tTime: noon"}), 0},
        // A word without a clue keeps the TAB that follows it, trimmed or not.
        {L({"CAT\tFeline", "DOG\t", "EMU \t "}), L({"CAT\tFeline", "DOG\t", "EMU\t"}), 0},
        {L({"OWL\t", "YAK\t"}), L({"OWL\t", "YAK\t"}), 0},
        // A TAB after the colon is part of a colon list's clue.
        {L({"CAT:Feline\tpet", "DOG:"}), L({"CAT:Feline\tpet", "DOG:"}), 1},
        {L({"CAT:Feline\tpet", "DOG\tCanine"}), L({"CAT:Feline\tpet", "DOG\tCanine"}), 0},
        // A clue without a word keeps its TAB, so that the reading names it as giving no word; a
        // TAB alone is no line.
        {L({"\tFeline", " \t ", "cat"}), L({"\tFeline"}), 0},
    };
    for (const Case& c : cases) {
        const WordClueLines got = collectWordClueLines(c.lines);
        EXPECT_EQ(got.lines, c.collected) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(got.separator, c.separator) << c.lines.join(u'|').toStdString();
    }
}

TEST(ListText, DuplicatesAndLetters) {
    EXPECT_TRUE(checkforduplicates(L({"", "CAT"}), QStringLiteral("cat")));
    EXPECT_FALSE(checkforduplicates(L({"", "CAT"}), QStringLiteral("CA")));
    EXPECT_FALSE(checkforduplicates({}, QStringLiteral("CAT")));
    EXPECT_TRUE(AlphaNumeric(QStringLiteral("Quorvane")));
    EXPECT_TRUE(AlphaNumeric(QString()));
    EXPECT_FALSE(AlphaNumeric(QStringLiteral("ice cream")));
    EXPECT_FALSE(AlphaNumeric(QStringLiteral("r2d2")));
    EXPECT_FALSE(AlphaNumeric(QStringLiteral("caf\u00e9")));
}

} // namespace
} // namespace qv

namespace qv {
namespace {

// Lines handed out one by one, counting how many a reader asked for.
class CountedLines : public LineSource {
public:
    explicit CountedLines(QStringList lines) : lines_(std::move(lines)) {}
    bool next(QString& line) override {
        if (asked_ >= lines_.size())
            return false;
        line = lines_.at(asked_++);
        return true;
    }
    qsizetype asked() const { return asked_; }

private:
    QStringList lines_;
    qsizetype asked_ = 0;
};

TEST(ListText, ReadersStopOnceTheyHaveTheirWords) {
    // A huge list is read only as far as the words the reader can take.
    QStringList lines;
    for (int i = 0; i < 5000; ++i)
        lines << (i % 2 ? QStringLiteral("word%1").arg(i) : QString());
    CountedLines forLoadlist(lines);
    EXPECT_EQ(loadlistWords(globals().PrintLanguage, forLoadlist, PuzzleKind::StandardCrossword).size(), kLoadlistMost);
    EXPECT_EQ(forLoadlist.asked(), 2 * kLoadlistMost);
    CountedLines forLaunchlist(lines);
    EXPECT_EQ(launchlistWords(globals().PrintLanguage, forLaunchlist, nullptr).size(), kLoadlistMost);
    EXPECT_EQ(forLaunchlist.asked(), 2 * kLoadlistMost);
    // Words split from a line of several stop at the limit too.
    QStringList fields = {QStringLiteral("two words")};
    QString row;
    for (int i = 0; i < 300; ++i)
        row += QStringLiteral("w%1 ").arg(i);
    fields << row;
    EXPECT_EQ(launchlistWords(globals().PrintLanguage, fields, nullptr).size(), kLoadlistMost);
}

// Every reader that sorts a list sorts it as the printed sheets do, in the print language's
// alphabetical order: an accented word with its plain letter, a ligature spelt out, a blank
// and a hyphen before any letter, letter case no difference.
struct ReaderOrderCase {
    const char* name;
    const char* language;
    QStringList (*read)(const QStringList& lines);
    QStringList lines;
    QStringList want;
};

QStringList readLoadlist(const QStringList& lines) { return loadlistWords(globals().PrintLanguage, lines, PuzzleKind::StandardCrossword); }
QStringList readLaunchlist(const QStringList& lines) { return launchlistWords(globals().PrintLanguage, lines, nullptr); }
QStringList readLoadFlist(const QStringList& lines) { return loadFlistWords(globals().PrintLanguage, lines); }
QStringList readWordClueLines(const QStringList& lines) {
    StringLines source(lines);
    return selectWordClueLines(globals(), source).lines;
}
QStringList readPreviewWords(const QStringList& lines) {
    std::vector<PreviewRow> rows;
    for (const QString& w : lines)
        rows.push_back({w, QString()});
    sortPreviewRows(globals(), rows);
    QStringList out;
    for (const PreviewRow& r : rows)
        out << r.word;
    return out;
}

TEST(ListText, ReadersSortInThePrintLanguagesOrder) {
    const ReaderOrderCase cases[] = {
        {"loadlist", "Default", readLoadlist, L({"ZEBRA", "ÉCLAT", "EAGLE"}), L({"EAGLE", "ÉCLAT", "ZEBRA"})},
        {"launchlist", "de", readLaunchlist, L({"Zug", "Ähre", "Affe"}), L({"AFFE", "ÄHRE", "ZUG"})},
        {"loadFlist", "fr", readLoadFlist, L({"pain", "œuf", "orange"}), L({"ŒUF", "ORANGE", "PAIN"})},
        {"loadFlist blanks", "Default", readLoadFlist, L({"hotdog", "hot-dog", "hot dog"}),
         L({"HOT DOG", "HOT-DOG", "HOTDOG"})},
        {"word/clue lines", "de", readWordClueLines, L({"Zug\tTrain", "Ähre\tEar", "Affe\tApe"}),
         L({"Affe\tApe", "Ähre\tEar", "Zug\tTrain"})},
        {"preview rows", "fr", readPreviewWords, L({"ZEBRA", "ÉCLAIR", "cat", "EAGLE", "CAT"}),
         L({"CAT", "cat", "EAGLE", "ÉCLAIR", "ZEBRA"})},
    };
    const QString before = globals().PrintLanguage;
    for (const ReaderOrderCase& c : cases) {
        globals().PrintLanguage = QString::fromLatin1(c.language);
        EXPECT_EQ(c.read(c.lines), c.want) << c.name;
    }
    globals().PrintLanguage = before;
}

TEST(ListText, FirstInOrderKeepsWhatSortingEverythingKeeps) {
    // Against sorting the whole list and cutting it: words that differ only in letter case
    // keep the order they came in, as the stable sort keeps them.
    quint32 x = 99;
    for (const int count : {0, 1, 198, 199, 200, 397, 398, 1000, 20000}) {
        QStringList all;
        for (int i = 0; i < count; ++i) {
            x = x * 1664525u + 1013904223u;
            QString w = QStringLiteral("w%1").arg((x >> 8) % 500);
            if (x & 1)
                w = w.toUpper();
            all << w + QString(static_cast<int>((x >> 4) % 3), u'x');
        }
        FirstInOrder first(globals().PrintLanguage, kLoadFlistMost);
        for (const QString& w : all)
            first.add(w);
        QStringList sorted = all;
        sortForPrint(sorted, globals().PrintLanguage);
        EXPECT_EQ(first.take(), sorted.mid(0, kLoadFlistMost)) << count;
    }
}

} // namespace
// A long list read the command line's way keeps the rows the import's OK would take, the
// first 199 by word, wherever they stand in the file.
// Each reader keeps the words it leaves out for their length alone, so the user can be told
// which: they used to vanish from the puzzle without a word. Lines it leaves out for any other
// reason (a blank inside, one letter) are no such words.
TEST(ListText, ReadersKeepTheWordsTheyLeaveOutForTheirLength) {
    const QString w24 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");
    const QString w25 = w24 + u'Y';
    const QString w26 = w25 + u'Z';
    const QStringList lines = {QStringLiteral("cat"), w24.toLower(), w25.toLower(), w26.toLower(),
                               QStringLiteral("ice cream"), QStringLiteral("x"), w26.toLower() + QStringLiteral(" two")};
    const struct {
        const char* name;
        std::function<QStringList(StringLines&, ListLeftOut*)> read;
        QStringList words, tooLong;
    } readers[] = {
        {"Loadlist", [](StringLines& s, ListLeftOut* t) { return loadlistWords(globals().PrintLanguage, s, PuzzleKind::StandardCrossword, t); },
         {w24, w25, QStringLiteral("CAT")}, {w26}},
        {"Launchlist", [](StringLines& s, ListLeftOut* t) { return launchlistWords(globals().PrintLanguage, s, nullptr, t); },
         // Its first line of several words only raises the wrong-format alert; the fields of
         // the next are taken one by one, and a field may be too long too.
         {w24, w25, QStringLiteral("CAT"), QStringLiteral("TWO")}, {w26, w26}},
        {"LoadFlist", [](StringLines& s, ListLeftOut* t) { return loadFlistWords(globals().PrintLanguage, s, {}, t); },
         // Its answers may hold blanks, so the last line is a long answer.
         {w24, w25, QStringLiteral("CAT"), QStringLiteral("ICE CREAM")}, {w26, w26 + QStringLiteral(" TWO")}},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.name);
        StringLines source(lines);
        ListLeftOut leftOut;
        QStringList words = r.read(source, &leftOut);
        std::sort(words.begin(), words.end());
        EXPECT_EQ(words, r.words);
        EXPECT_EQ(leftOut.tooLong.named(), r.tooLong);
        EXPECT_EQ(leftOut.tooLong.count(), r.tooLong.size());
        EXPECT_EQ(leftOut.tooLong.most(), kLongestListWord);
    }
    // The clipboard: one piece per line.
    LongWords tooLong(25);
    const QStringList pasted = clipboardWords(QStringLiteral("cat\n%1\n%2\n").arg(w25, w26), &tooLong);
    EXPECT_EQ(pasted, QStringList({QStringLiteral("CAT"), w25}));
    EXPECT_EQ(tooLong.named(), QStringList({w26}));
}

TEST(ListText, AMixedWordClueListKeepsItsOverlongWordsApartFromItsWrongLines) {
    const QString w26 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QStringList lines = {QStringLiteral("owl:Bird of the night"), w26 + QStringLiteral(":The alphabet"),
                               QStringLiteral("Week 3: animals"), QStringLiteral("emu")};
    StringLines source(lines);
    ListLeftOut leftOut;
    const std::vector<PreviewRow> rows = mixedWordClueRows(globals(), source, kColonSeparator, &leftOut);
    EXPECT_EQ(leftOut.unread.named(), QStringList{"Week 3: animals"}); // the heading holds no word
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(leftOut.tooLong.named(), QStringList({w26}));
}

// The colon rule leaves a word of 26 characters out; the selection names it (as the word
// without the blanks around it), and only such words.
TEST(ListText, TheWordClueSelectionNamesTheColonWordsTooLong) {
    const QString w26 = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QStringList lines = {QStringLiteral("cat:A pet"), w26 + QStringLiteral(" :The alphabet"),
                               QStringLiteral("abcdefghijklmnopqrstuvwxy:Twenty-five"), QStringLiteral("dog:ratio 2:1")};
    StringLines source(lines);
    const WordClueSelection found = selectWordClueLines(globals(), source);
    EXPECT_EQ(found.separator, kColonSeparator);
    EXPECT_EQ(found.leftOut.tooLong.named(), QStringList({w26.toUpper()}));
    EXPECT_EQ(found.leftOut.tooLong.most(), 25);
    const PreviewReading reading = readPreviewLines(globals(), found.lines, found.separator);
    ASSERT_EQ(reading.rows.size(), 3u); // cat, the 25 letters, and dog with the ratio in its clue
}

// However many words are left out and however long, the message stays short enough to read.
TEST(ListText, TheLongWordsMessageNamesAFewWordsEachCutShort) {
    LongWords tooLong(25);
    const QString huge(100000, u'X');
    for (int i = 0; i < 5000; ++i)
        tooLong.add(huge);
    EXPECT_EQ(tooLong.count(), 5000);
    const QString text = tooLong.explanation();
    EXPECT_LT(text.size(), 1000);
    EXPECT_TRUE(text.contains(QStringLiteral("5000"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("25"))) << text.toStdString();
    EXPECT_TRUE(text.contains(App::kLeftOutMore().arg(5000 - LongWords::kNamed))) << text.toStdString();
    LongWords one(24);
    one.add(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_EQ(one.explanation(), App::kLongWordLeftOutOne().arg(24).arg(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")));
    EXPECT_TRUE(LongWords(24).explanation().isEmpty());
}

TEST(ListText, MixedWordClueRowsKeepTheFirstRowsByWord) {
    QStringList lines;
    for (int i = 999; i >= 0; --i)
        lines << (i % 3 ? QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'))
                        : QStringLiteral("w%1\tclue %1").arg(i, 4, 10, QLatin1Char('0')));
    StringLines source(lines);
    ListLeftOut leftOut(kMaxImportedRows);
    const std::vector<PreviewRow> rows = mixedWordClueRows(globals(), source, kTabSeparator, &leftOut);
    // Nothing is refused; the words past the first 199 are kept to be named.
    EXPECT_TRUE(leftOut.tooLong.isEmpty());
    EXPECT_TRUE(leftOut.unread.isEmpty());
    EXPECT_TRUE(leftOut.repeated.isEmpty());
    EXPECT_EQ(leftOut.pastLimit.count(), 1000 - kMaxImportedRows);
    ASSERT_EQ(rows.size(), static_cast<size_t>(kMaxImportedRows));
    EXPECT_EQ(rows.front(), (PreviewRow{QStringLiteral("w0000"), QStringLiteral("clue 0000")}));
    EXPECT_EQ(rows[1], (PreviewRow{QStringLiteral("w0001"), QString()}));
    EXPECT_EQ(rows.back().word, QStringLiteral("w0198"));
}

TEST(ListText, MixedWordClueRowsLeaveOutAWordOfTwoHalfLetters) {
    // The clue may hold such a letter whole; the word may not.
    const QStringList lines = L({"banana🍌\tfruit", "pear\tfruit 🍌", "𝔸𝔹"});
    StringLines source(lines);
    ListLeftOut leftOut;
    const std::vector<PreviewRow> rows = mixedWordClueRows(globals(), source, kTabSeparator, &leftOut);
    EXPECT_EQ(leftOut.unread.count(), 2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (PreviewRow{QStringLiteral("pear"), QString::fromUtf8("fruit 🍌")}));
}

TEST(ListText, MixedWordClueRowsTakeNoInvisibleMark) {
    const QStringList lines = L({"ba\u00adnana:yel\u00adlow", "\u200b\u200d:nothing", "to\u200dast"});
    StringLines source(lines);
    ListLeftOut leftOut;
    const std::vector<PreviewRow> rows = mixedWordClueRows(globals(), source, kColonSeparator, &leftOut);
    EXPECT_EQ(leftOut.unread.count(), 1); // the line of marks alone is no word
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (PreviewRow{QStringLiteral("banana"), QStringLiteral("yellow")}));
    EXPECT_EQ(rows[1], (PreviewRow{QStringLiteral("toast"), QString()}));
}

} // namespace qv
