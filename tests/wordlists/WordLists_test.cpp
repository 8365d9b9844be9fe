#include "wordlists/WordLists.h"

#include "support/PuzzleFixture.h"
#include "support/RecordingProgress.h"
#include "support/RecordingWordListHost.h"
#include "support/ScriptedFileDialogs.h"
#include "text/App.h"
#include "dictionary/ImportPreview.h"
#include "platform/Progress.h"
#include "wordlists/ListCipher.h"
#include "wordlists/ListText.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace qv {
namespace {

// The word list, sorted.
QStringList sortedWords() {
    QStringList out;
    for (int k = 1; k <= globals().wcnt; ++k)
        out << globals().words(k);
    std::sort(out.begin(), out.end());
    return out;
}

// The word/clue readers as the import commands run them: "preview" is logged where the
// command goes on to open the import preview. Each gives the separator the preview would read
// the lines by; -1 when it found none, or when no preview is to open.
int previewed(test::RecordingWordListHost& host, const std::optional<int>& separator) {
    if (separator)
        host.log << QStringLiteral("preview");
    return separator.value_or(-1);
}
int loadWordClue(test::RecordingWordListHost& host) {
    return previewed(host, wordlists::LoadWordClue(globals(), host.files, host));
}
int loadWordClueEncrypted(test::RecordingWordListHost& host) {
    return previewed(host, wordlists::LoadWordClueEncrypted(globals(), host.files, host));
}
int loadWordClue1(test::RecordingWordListHost& host) {
    return previewed(host, wordlists::LoadWordClue1(globals()));
}

class WordListsTest : public test::PuzzleFixture {
protected:
    QString write(const QString& name, const QByteArray& data) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    test::RecordingWordListHost host;
    test::ScriptedFileDialogs dialogs;
};

// The readers of plain word lists, as the commands call them.
const struct ListReader {
    const char* name;
    std::function<void(test::RecordingWordListHost&, test::ScriptedFileDialogs&, const QString&)> read;
    // The words it took, in a fixed order; KEEP when it left the puzzle alone.
    std::function<QStringList()> words;
} kListReaders[] = {
    {"Loadlist", [](auto& host, auto& dialogs, const QString& f) { dialogs.choose(f); wordlists::Loadlist(globals(), host.files, host, host); },
     [] { return sortedWords(); }},
    {"Launchlist", [](auto& host, auto&, const QString& f) { wordlists::Launchlist(globals(), host.files, host, host, f); },
     [] { return sortedWords(); }},
    {"LoadFlist",
     [](auto& host, auto& dialogs, const QString& f) {
         dialogs.choose(f);
         wordlists::LoadFlist(globals(), host.files, wordlists::FlistCancel::KeepAll);
     },
     [] {
         QStringList out;
         for (int k = 1; k <= globals().fwcnt; ++k)
             out << globals().fwords(k);
         return out.isEmpty() ? sortedWords() : out;
     }},
};

TEST_F(WordListsTest, ListsInOldEncodingsReadAsWindows1252) {
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList words;
    } cases[] = {
        {"Latin-1", "caf\xe9\nna\xefve\n", {QStringLiteral("CAF\u00c9"), QStringLiteral("NA\u00cfVE")}},
        {"Windows-1252 quotes", "\x93owl\x94\n\x91" "emu\x92\n",
         {QStringLiteral("\u2018EMU\u2019"), QStringLiteral("\u201cOWL\u201d")}},
        {"UTF-8", "\xef\xbb\xbf" "caf\xc3\xa9\r\nna\xc3\xafve", {QStringLiteral("CAF\u00c9"), QStringLiteral("NA\u00cfVE")}},
    };
    for (const auto& c : cases) {
        for (const ListReader& reader : kListReaders) {
            host.newfw();
            g.fwcnt = 0;
            alerts.shown.clear();
            reader.read(host, dialogs, write(QStringLiteral("old.txt"), c.bytes));
            EXPECT_EQ(reader.words(), c.words) << c.name << " / " << reader.name;
            EXPECT_TRUE(alerts.shown.empty()) << c.name << " / " << reader.name;
        }
    }
}

TEST_F(WordListsTest, FilesThatAreNotTextAreRefusedAndChangeNothing) {
    QByteArray binary;
    quint32 x = 1;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        binary += static_cast<char>(x >> 24);
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"20 KB of random bytes", binary},
        {"a NUL byte", QByteArray("cat:pet\ndog:bark\0s\n", 20)},
        {"UTF-16", QByteArray("c\0a\0t\0:\0p\0\n\0", 12)},
    };
    const std::function<void(test::RecordingWordListHost&, test::ScriptedFileDialogs&, const QString&)> wordClue[] = {
        [](auto& host, auto& dialogs, const QString& f) { dialogs.choose(f); loadWordClue(host); },
        [](auto& host, auto& dialogs, const QString& f) { dialogs.choose(f); loadWordClue1(host); },
    };
    for (const auto& c : cases) {
        std::vector<std::function<void(test::RecordingWordListHost&, test::ScriptedFileDialogs&, const QString&)>> all;
        for (const ListReader& reader : kListReaders)
            all.push_back(reader.read);
        all.insert(all.end(), std::begin(wordClue), std::end(wordClue));
        for (size_t r = 0; r < all.size(); ++r) {
            for (const char* name : {"list.txt", "list.rtf"}) {
                host.newfw();
                type(QStringLiteral("KEEP"));
                g.fwcnt = 1;
                g.fwords(1) = QStringLiteral("FKEEP");
                host.log.clear();
                alerts.shown.clear();
                all[r](host, dialogs, write(QString::fromLatin1(name), c.bytes));
                const std::string what = std::string(c.name) + " / reader " + std::to_string(r) + " / " + name;
                EXPECT_EQ(wordList(), QStringList({"KEEP"})) << what;
                EXPECT_EQ(g.fwcnt, 1) << what;
                EXPECT_EQ(g.fwords(1), QStringLiteral("FKEEP")) << what;
                EXPECT_FALSE(host.log.contains(QStringLiteral("newfw"))) << what;
                EXPECT_FALSE(host.log.contains(QStringLiteral("preview"))) << what;
                ASSERT_EQ(alerts.shown.size(), 1u) << what;
                EXPECT_EQ(alerts.shown[0].message, QStringLiteral("File Format Error")) << what;
            }
        }
    }
}

TEST_F(WordListsTest, AHugeListGivesItsFirstWordsAndHandsThePreviewWhatOkTakes) {
    // About 5 MB: far more words than any reader takes.
    QByteArray text;
    int lines = 0;
    while (text.size() < 5 * 1024 * 1024) {
        const int n = (lines * 7919) % 60000;
        text += "word" + QByteArray::number(n) + "\tclue" + QByteArray::number(lines) + "\n";
        ++lines;
    }
    const QString file = write(QStringLiteral("huge.txt"), text);
    dialogs.choose(file);
    wordlists::Loadlist(globals(), host.files, host, host);
    EXPECT_EQ(g.wcnt, kLoadlistMost);
    // The words of the first 200 lines of the file, without their clues.
    EXPECT_TRUE(sortedWords().contains(QStringLiteral("WORD0")));
    EXPECT_TRUE(sortedWords().contains(QStringLiteral("WORD%1").arg(199 * 7919 % 60000)));
    // LoadFlist and the preview order every line, so they read the whole file, showing how
    // far they have come.
    test::RecordingProgress progress;
    setProgressPresenter(&progress);
    dialogs.choose(file);
    EXPECT_EQ(wordlists::LoadFlist(globals(), host.files, wordlists::FlistCancel::KeepAll), file);
    EXPECT_EQ(g.fwcnt, kLoadFlistMost);
    EXPECT_EQ(g.fwords(1), QStringLiteral("WORD0"));
    progress.check(text.size());

    dialogs.choose(file);
    loadWordClue(host);
    progress.check(text.size());

    // Opened straight from its file, the list is read to its end too.
    progress.begun = 0;
    wordlists::Launchlist(globals(), host.files, host, host, file);
    EXPECT_GE(progress.begun, 1);
    progress.check(text.size());
    EXPECT_EQ(g.wcnt, kMaxImportedRows);

    dialogs.choose(file);
    const int separator = loadWordClue(host);
    setProgressPresenter(nullptr);
    progress.check(text.size());
    EXPECT_EQ(separator, 0);
    EXPECT_EQ(g.tempwc.size(), kMaxImportedRows);
    EXPECT_EQ(g.wcnt, kMaxImportedRows);
    // Each of the file's 60000 words counts once, however often it comes.
    EXPECT_GT(lines, 60000);
    EXPECT_EQ(g.importRowsLeftOut, 60000 - kMaxImportedRows);
    EXPECT_FALSE(g.importWindows1252);
    EXPECT_TRUE(host.log.contains(QStringLiteral("preview")));
    // The lines handed over are those whose words sort first.
    PreviewReading r = readPreviewLines(globals(), g.tempwc, 0);
    sortPreviewRows(globals(), r.rows);
    ASSERT_EQ(r.rows.size(), static_cast<size_t>(kMaxImportedRows));
    EXPECT_EQ(r.rows.front(), (PreviewRow{QStringLiteral("word0"), QStringLiteral("clue0")}));
}

// A list from a system that writes an accented letter as the letter and its accent apart
// (É as E and U+0301): each word has the letters it shows, so the accent never takes a grid
// cell of its own and a word crosses another at its real letters.
TEST_F(WordListsTest, AccentsWrittenApartFromTheirLettersReadAsOneLetter) {
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList words;
    } cases[] = {
        {"acute", "cafe\xcc\x81\nrose\xcc\x81\n", {QStringLiteral("CAF\u00c9"), QStringLiteral("ROS\u00c9")}},
        {"tilde and diaeresis", "nin\xcc\x83o\nu\xcc\x88" "ber\n",
         {QStringLiteral("NI\u00d1O"), QStringLiteral("\u00dcBER")}},
        {"a letter with two marks", "vie\xcc\xa3\xcc\x82t\nnam\n",
         {QStringLiteral("NAM"), QStringLiteral("VI\u1ec6T")}},
    };
    for (const auto& c : cases) {
        for (const ListReader& reader : kListReaders) {
            host.newfw();
            g.fwcnt = 0;
            alerts.shown.clear();
            reader.read(host, dialogs, write(QStringLiteral("apart.txt"), c.bytes));
            EXPECT_EQ(reader.words(), c.words) << c.name << " / " << reader.name;
            // Laid out, each letter stands in one cell.
            for (int k = 1; k <= g.totalwords; ++k) {
                const int x = g.listx(k);
                const int y = g.listy(k);
                for (int i = 0; i < g.list(k).size(); ++i) {
                    const QString cell = g.listd(k) == 2 ? g.letter(x + i, y) : g.letter(x, y + i);
                    EXPECT_EQ(cell, g.list(k).mid(i, 1)) << c.name << " / " << g.list(k).toStdString();
                }
            }
        }
    }
}

TEST_F(WordListsTest, LoadlistMakesANewCrosswordLongestFirst) {
    dialogs.choose(write(QStringLiteral("list.txt"), "cat\r\ndog\r\nelephant\r\nox\r\n"));
    g.gsavecrossword = false;
    wordlists::Loadlist(globals(), host.files, host, host);
    EXPECT_EQ(wordList(), QStringList({"ELEPHANT", "CAT", "DOG", "OX"}));
    EXPECT_GT(g.totalwords, 0);
    EXPECT_EQ(g.pick, g.totalwords);
    EXPECT_EQ(g.relnum, g.totalwords);
    EXPECT_TRUE(g.gsavecrossword && g.srego && g.sarego);
    EXPECT_TRUE(host.puzzleToExport && host.wordsToExport);
    EXPECT_EQ(g.textformat, 0);
    EXPECT_EQ(host.files.currentdir, dir.filePath(QStringLiteral("list.txt")));
    const FileDialogRequest& spec = dialogs.opened.at(0);
    EXPECT_EQ(spec.title, App::kWordListPrompt1());
    EXPECT_EQ(spec.prompt, App::kWordListPrompt());
    EXPECT_TRUE(spec.filter.matches(QStringLiteral("a.RTF")) && spec.filter.matches(QStringLiteral("a.text")));
}

TEST_F(WordListsTest, LoadlistReadsRtfThroughItsPlainText) {
    dialogs.choose(write(QStringLiteral("list.RTF"), "{\\rtf1\\ansi{\\fonttbl\\f0 Helvetica;}\\f0 cat\\par dog\\par}"));
    wordlists::Loadlist(globals(), host.files, host, host);
    EXPECT_EQ(wordList(), QStringList({"CAT", "DOG"}));
    EXPECT_EQ(g.textformat, 1);
    EXPECT_TRUE(g.RTFtext.startsWith(QStringLiteral("{\\rtf1")));
}

// The dialog offers both endings of a plain list; each is read as one.
TEST_F(WordListsTest, LoadlistReadsEitherPlainTextEndingTheDialogOffers) {
    for (const QString& name : {QStringLiteral("list.text"), QStringLiteral("LIST.TEXT"), QStringLiteral("list.txt")}) {
        dialogs.choose(write(name, "cat\ndog\n"));
        wordlists::Loadlist(globals(), host.files, host, host);
        EXPECT_EQ(wordList(), QStringList({"CAT", "DOG"})) << name.toStdString();
        EXPECT_EQ(g.textformat, 0);
    }
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(WordListsTest, LoadlistRefusesWhatGivesNoWordAndKeepsThePuzzle) {
    type(QStringLiteral("KEEP"));
    for (const QString& name : {QStringLiteral("list.doc"), QStringLiteral("empty.txt")}) {
        dialogs.choose(write(name, name.endsWith(QStringLiteral("doc")) ? "cat\ndog\n" : "a\n\n b\n"));
        wordlists::Loadlist(globals(), host.files, host, host);
        EXPECT_EQ(wordList(), QStringList({"KEEP"})) << name.toStdString();
    }
    ASSERT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(alerts.shown[1].message, App::kErrorAlert());
    EXPECT_EQ(alerts.shown[1].explanation, App::kErrorAlert1());
    EXPECT_FALSE(host.log.contains(QStringLiteral("newfw")));
    // A cancelled dialog changes nothing at all.
    const QString before = host.files.currentdir;
    wordlists::Loadlist(globals(), host.files, host, host);
    EXPECT_EQ(host.files.currentdir, before);
}

TEST_F(WordListsTest, LaunchlistAlertsOnceAndTakesWhatItCan) {
    const QString file = write(QStringLiteral("drop.txt"), "cat\ndog\nbig red\nemu\nred fox cat\n");
    wordlists::Launchlist(globals(), host.files, host, host, file);
    EXPECT_EQ(wordList(), QStringList({"CAT", "DOG", "EMU", "FOX", "RED"}));
    // The wrong-format alert once, then the word met again (CAT), taken once.
    ASSERT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(alerts.shown[0].explanation, App::kErrorAlert13());
    EXPECT_EQ(alerts.shown[1].explanation, App::kRepeatedWordOne().arg(QStringLiteral("CAT")));
    EXPECT_EQ(host.title, QStringLiteral("Quorvane V6 - Untitled.qvxtext"));
    EXPECT_TRUE(g.gsavecrossword);
}

// A word/clue list handed over or dropped, the word/clue export's own among them, keeps each
// clue beside its word; read as a plain list, its clues became words and its words were lost.
TEST_F(WordListsTest, LaunchlistTakesAWordClueListWithItsClues) {
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList words, clues;
    } cases[] = {
        {"tab.txt", "ELEPHANT\tLarge grey animal\nzebra\tStriped horse\n",
         {"ELEPHANT", "ZEBRA"}, {"LARGE GREY ANIMAL", "STRIPED HORSE"}},
        {"colon.txt", "emu:Big bird that cannot fly\r\nowl:Bird of the night\r\n",
         {"EMU", "OWL"}, {"BIG BIRD THAT CANNOT FLY", "BIRD OF THE NIGHT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.shown.clear();
        ASSERT_TRUE(wordlists::Launchlist(globals(), host.files, host, host, write(QLatin1String(c.name), c.bytes)));
        EXPECT_TRUE(alerts.shown.empty());
        EXPECT_EQ(wordList(), c.words);
        EXPECT_EQ(clueList(), c.clues);
        EXPECT_EQ(host.title, QStringLiteral("Quorvane V6 - Untitled.qvxtext"));
        EXPECT_TRUE(g.gsavecrossword);
    }
    // A plain list under a heading that holds a colon stays a plain list, as before.
    ASSERT_TRUE(wordlists::Launchlist(globals(), host.files, host, host, write(QStringLiteral("headed.txt"), "Week 3: animals\ncat\ndog\n")));
    EXPECT_EQ(sortedWords(), QStringList({"CAT", "DOG"}));
    // A TAB list the import refuses (a word of 26 letters) is refused here too, naming the word
    // and the limit, and the puzzle stays as it was. A long word is named cut short.
    type(QStringLiteral("KEEP"));
    const QStringList before = wordList();
    const QByteArray huge(45, 'w');
    const struct {
        QByteArray list;
        QString named;
    } refusals[] = {
        {"cat\tpet\n  ABCDEFGHIJKLMNOPQRSTUVWXYZ \tclue\nzebra\tstripes\n", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")},
        {"emu\tbird\n" + huge + "\tclue\n", QString(30, u'w') + QChar(0x2026)},
    };
    for (const auto& r : refusals) {
        alerts.shown.clear();
        EXPECT_FALSE(wordlists::Launchlist(globals(), host.files, host, host, write(QStringLiteral("long.txt"), r.list)));
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].explanation,
                  App::kErrorAlert1() + QStringLiteral("\n\n") + App::kTabWordRefused().arg(QStringLiteral("25"), r.named));
        EXPECT_TRUE(alerts.shown[0].explanation.contains(QStringLiteral("at most 25 characters")));
        EXPECT_EQ(wordList(), before);
    }
}

// The command line reads a list as its help describes one: every line a word, with its clue
// where the line gives one. Taken as a word/clue list, the words without a clue were lost; a
// heading holding a colon became the only word, and the list's words were lost.
TEST_F(WordListsTest, LaunchlistForTheCommandLineKeepsTheWordsWithoutAClue) {
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList words, clues;
        QString named; // what the notice names: the lines that give no word, the words met again
    } cases[] = {
        {"mixedtab.txt", "elephant\tLarge grey animal\ngiraffe\n\nzebra\t Striped horse \nmonkey\n",
         {"ELEPHANT", "GIRAFFE", "MONKEY", "ZEBRA"}, {"LARGE GREY ANIMAL", "", "", "STRIPED HORSE"}, QString()},
        {"mixedcolon.txt", "owl:Bird of the night\r\nemu\r\n", {"EMU", "OWL"}, {"", "BIRD OF THE NIGHT"}, QString()},
        {"headed.txt", "Week 3: animals\ncat\ndog:Barks\n", {"CAT", "DOG"}, {"", "BARKS"},
         App::kUnreadLineOne().arg(QStringLiteral("\"Week 3: animals\""))},
        // The first separator parts the word from its clue: the clue keeps the others.
        {"ratio.txt", "tiger:Ratio 2:1\ncat\n", {"CAT", "TIGER"}, {"", "RATIO 2:1"}, QString()},
        {"twice.txt", "dog:Barks\ncat\nDOG:Barks\n", {"CAT", "DOG"}, {"", "BARKS"},
         App::kRepeatedWordOne().arg(QStringLiteral("DOG"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.shown.clear();
        ASSERT_TRUE(wordlists::Launchlist(globals(), host.files, host, host, write(QLatin1String(c.name), c.bytes),
                                          wordlists::WordClueLaunch::AnyLine));
        EXPECT_EQ(wordList(), c.words);
        EXPECT_EQ(clueList(), c.clues);
        ASSERT_EQ(alerts.shown.size(), c.named.isEmpty() ? 0u : 1u);
        if (!c.named.isEmpty()) {
            EXPECT_EQ(alerts.shown[0].message, App::kWordsLeftOut());
            EXPECT_EQ(alerts.shown[0].explanation, c.named);
        }
    }
}

// A word longer than a list may hold was left out of the puzzle without a word, by every way a
// list comes in: each now names it, and takes the other words as before.
TEST_F(WordListsTest, EveryListReaderNamesTheWordsItLeavesOutForTheirLength) {
    const QString w20 = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    const QString w25 = w20 + QStringLiteral("UVWXY");
    const QString w26 = w25 + u'Z';
    // Every list takes a word of 25 letters, the width of the largest grid, and names a longer one.
    const struct {
        const char* name;
        QByteArray bytes;
        std::function<void(test::RecordingWordListHost&, test::ScriptedFileDialogs&, const QString&)> read;
        QString named;
        int most;
        QStringList words; // empty where the words wait for the import preview
        bool secondSet = false; // read into the second data set (the other kinds' list)
    } cases[] = {
        {"loadlist.txt", "cat\ndog\n" + w25.toUtf8() + "\n" + w26.toUtf8() + "\n", kListReaders[0].read, w26, 25,
         {w25, "CAT", "DOG"}},
        {"launchlist.txt", "cat\ndog\n" + w25.toUtf8() + "\n" + w26.toUtf8() + "\n", kListReaders[1].read, w26, 25,
         {w25, "CAT", "DOG"}},
        {"loadflist.txt", "cat\ndog\n" + w26.toUtf8() + "\n", kListReaders[2].read, w26, 25, {"CAT", "DOG"}, true},
        {"colon.txt", "cat:A pet\ndog:Barks\n" + w25.toLower().toUtf8() + ":The alphabet\n" + w26.toUtf8() + ":Too long\n",
         kListReaders[1].read, w26, 25, {w25, "CAT", "DOG"}},
        {"mixed.txt", "cat:A pet\ndog\n" + w26.toUtf8() + ":The alphabet\n",
         [](auto& host, auto&, const QString& f) {
             wordlists::Launchlist(globals(), host.files, host, host, f, wordlists::WordClueLaunch::AnyLine);
         },
         w26, 25, {"CAT", "DOG"}},
        {"import.txt", "cat:A pet\ndog:Barks\n" + w26.toUtf8() + ":The alphabet\n",
         [](auto& host, auto& dialogs, const QString& f) {
             dialogs.choose(f);
             loadWordClue(host);
         },
         w26, 25, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        alerts.shown.clear();
        host.log.clear();
        c.read(host, dialogs, write(QLatin1String(c.name), c.bytes));
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, App::kWordsLeftOut());
        EXPECT_EQ(alerts.shown[0].explanation, App::kLongWordLeftOutOne().arg(c.most).arg(c.named));
        if (c.words.isEmpty()) {
            EXPECT_TRUE(host.log.contains(QStringLiteral("preview")));
            EXPECT_EQ(g.tempwc.size(), 3);
        } else {
            QStringList words = sortedWords();
            if (c.secondSet) {
                words.clear();
                for (int k = 1; k <= g.fwcnt; ++k)
                    words << g.fwords(k);
            }
            EXPECT_EQ(words, c.words);
        }
    }
}

// A clue that holds the list's separator (a ratio, a time, a TAB pasted in) was a line dropped
// without a word by every reader: each now parts the word from its clue at the first separator,
// names a line that still gives no word, and takes a word met again once, naming it.
TEST_F(WordListsTest, EveryReaderPartsAWordFromItsClueAtTheFirstSeparator) {
    const QByteArray colonList = "tiger:Ratio 2:1\nlion:Meets at 10:30\nA:article\ntiger:Ratio 2:1\n";
    const QByteArray tabList = "horse\ttab\tinside\nemu\tbird\n\tno word\nEMU\tbird\n";
    const QString unreadColon = App::kUnreadLineOne().arg(QStringLiteral("\"A:article\""));
    const QString unreadTab = App::kUnreadLineOne().arg(QStringLiteral("\"\tno word\""));
    const struct {
        const char* name;
        QByteArray bytes;
        std::function<void(test::RecordingWordListHost&, test::ScriptedFileDialogs&, const QString&)> read;
        QStringList words;
        QStringList clues; // empty where the list gives words only
        QString told;
    } cases[] = {
        // File > Open, a dropped list and the command line: the words with their clues.
        {"open colon", colonList, kListReaders[1].read, {"LION", "TIGER"}, {"MEETS AT 10:30", "RATIO 2:1"},
         unreadColon + "\n\n" + App::kRepeatedWordOne().arg("TIGER")},
        {"open tab", tabList, kListReaders[1].read, {"EMU", "HORSE"}, {"BIRD", "TAB INSIDE"},
         unreadTab + "\n\n" + App::kRepeatedWordOne().arg("EMU")},
        // Wordlist Only: the words alone.
        {"wordlist only colon", colonList, kListReaders[0].read, {"LION", "TIGER"}, {},
         unreadColon + "\n\n" + App::kRepeatedWordOne().arg("TIGER")},
        {"wordlist only tab", tabList, kListReaders[0].read, {"EMU", "HORSE"}, {},
         unreadTab + "\n\n" + App::kRepeatedWordOne().arg("EMU")},
        // The other kinds' word list.
        {"second set colon", colonList, kListReaders[2].read, {"LION", "TIGER"}, {},
         unreadColon + "\n\n" + App::kRepeatedWordOne().arg("TIGER")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.newfw();
        g.fwcnt = 0;
        alerts.shown.clear();
        c.read(host, dialogs, write(QStringLiteral("list.txt"), c.bytes));
        QStringList words = kListReaders[2].words();
        words.sort();
        EXPECT_EQ(words, c.words);
        if (!c.clues.isEmpty()) {
            QStringList clues;
            for (const QString& w : c.words)
                for (int k = 1; k <= g.wcnt; ++k)
                    if (g.words(k) == w)
                        clues << g.clues(k);
            EXPECT_EQ(clues, c.clues);
        }
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, App::kWordsLeftOut());
        EXPECT_EQ(alerts.shown[0].explanation, c.told);
    }
    // Import Word/Clue List hands the lines to the preview, after naming those without a word.
    alerts.shown.clear();
    dialogs.choose(write(QStringLiteral("import.txt"), colonList));
    const int separator = loadWordClue(host);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].explanation, unreadColon);
    PreviewReading reading = readPreviewLines(globals(), g.tempwc, separator);
    sortPreviewRows(globals(), reading.rows);
    EXPECT_EQ(reading.rows, (std::vector<PreviewRow>{{"lion", "Meets at 10:30"}, {"tiger", "Ratio 2:1"}}));
    EXPECT_EQ(reading.repeated.named(), QStringList{"TIGER"});
}

TEST_F(WordListsTest, LaunchlistWithoutWordsOnlyRenamesTheWindow) {
    type(QStringLiteral("KEEP"));
    wordlists::Launchlist(globals(), host.files, host, host, write(QStringLiteral("none.txt"), "a\n\n"));
    EXPECT_EQ(wordList(), QStringList({"KEEP"}));
    EXPECT_EQ(host.title, QStringLiteral("Quorvane V6 - Untitled.qvxtext"));
    EXPECT_TRUE(alerts.shown.empty());
    wordlists::Launchlist(globals(), host.files, host, host, QString());
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, App::kFormatError());
}

TEST_F(WordListsTest, LoadFlistBuildsTheSecondDataSetByKind) {
    const QString file = write(QStringLiteral("f.txt"), "banana\nApple\ncherry pie\nx\n");
    // The letters a layout of the second data set put in its grid.
    auto lettersLaid = [this] {
        int n = 0;
        for (int x = 1; x <= 25; ++x)
            for (int y = 1; y <= 20; ++y)
                n += g.fletter(x, y).isEmpty() ? 0 : 1;
        return n;
    };
    struct Case {
        int kind;
        bool laidOut; // in a letter grid (the clue-less crossword's 20 by 20)
    } cases[] = {{5, true}, {3, true}, {8, false}, {11, false}};
    for (const Case& c : cases) {
        g.worksheet = kindFromCode(c.kind);
        g.xzone = 25;
        g.yzone = 15;
        g.fclues(1) = QStringLiteral("old clue");
        g.fletter.setAll(QString());
        g.fxzone = g.fyzone = 12; // the find-a-word's letter grid
        dialogs.choose(file);
        EXPECT_EQ(wordlists::LoadFlist(globals(), host.files), file);
        EXPECT_EQ(g.fwcnt, 3);
        EXPECT_EQ(g.fwords(3), QStringLiteral("CHERRY PIE"));
        EXPECT_TRUE(g.fclues(1).isEmpty());
        EXPECT_EQ(g.xzone, 25);
        EXPECT_EQ(g.yzone, 15);
        EXPECT_EQ(lettersLaid() > 0, c.laidOut) << c.kind;
        if (c.kind == 3) {
            // Laid out in 20 by 20: no letter beyond the 20th column.
            for (int y = 1; y <= 20; ++y)
                for (int x = 21; x <= 25; ++x)
                    EXPECT_TRUE(g.fletter(x, y).isEmpty()) << x << "," << y;
        }
    }
    // Word jumble: the list is copied for printing.
    EXPECT_EQ(g.ftotalwords, 3);
    // Cancel keeps the list and still rebuilds a find-a-word layout.
    g.worksheet = PuzzleKind::ClueFindAWord;
    g.fletter.setAll(QString());
    EXPECT_TRUE(wordlists::LoadFlist(globals(), host.files).isEmpty());
    EXPECT_EQ(g.fwcnt, 3);
    EXPECT_GT(lettersLaid(), 0);
    EXPECT_EQ(g.fxzone, 20);
}

TEST_F(WordListsTest, ExportWordClueListWritesExactLines) {
    put(QStringLiteral("CAT"), 1, 1, 2, QStringLiteral("Feline"));
    put(QStringLiteral("DOG"), 1, 3, 2);
    put(QStringLiteral("EMU"), 1, 5, 2, QStringLiteral("Big\nbird"));
    g.ucnt = 1;
    g.ulist(1) = QStringLiteral("OWL");
    const QString colon = dir.filePath(QStringLiteral("c.txt"));
    const QString tab = dir.filePath(QStringLiteral("t.txt"));
    dialogs.choose(colon);
    wordlists::ExportWordClueList(globals(), host.files, host, 1);
    dialogs.choose(tab);
    wordlists::ExportWordClueList(globals(), host.files, host, -1);
    EXPECT_EQ(read(colon), QByteArray("CAT:Feline\nDOG:\nEMU:Big bird\n"));
    EXPECT_EQ(read(tab), QByteArray("CAT\tFeline\nDOG\t\nEMU\tBig bird\n"));
    EXPECT_EQ(dialogs.saved[0].suggestedName, QStringLiteral("Untitled_Colon.txt"));
    EXPECT_EQ(dialogs.saved[0].prompt, App::kFileExportWordClueList1());
    EXPECT_EQ(dialogs.saved[1].suggestedName, QStringLiteral("Untitled_Tab.txt"));
    EXPECT_EQ(host.files.currentdir, dir.path());
    EXPECT_EQ(host.log.count(QStringLiteral("front")), 2);
}

// The word/clue export read back, by the import's preview and by opening or dropping the file,
// gives every word its own clue. A word without a clue is written as the word and its
// separator; in a TAB list the reader trimmed that TAB away, so the word was passed over by the
// import, and an opened list was no longer taken as a word/clue list at all: its words with a
// clue were lost and their clues with them.
// Each row as its word, a bar and its clue, so a failure shows them.
QStringList rowTexts(const std::vector<PreviewRow>& rows) {
    QStringList out;
    for (const PreviewRow& row : rows)
        out << row.word + u'|' + row.clue;
    return out;
}

TEST_F(WordListsTest, TheWordClueExportReadsBackWithEveryWordBesideItsClue) {
    struct Placed {
        const char* word;
        const char* clue;
    };
    const struct {
        std::vector<Placed> placed;
        std::vector<int> separators; // the exports that give each word its own clue back
    } cases[] = {
        {{{"CAT", "Feline"}, {"DOG", ""}, {"EMU", "Big bird"}}, {kTabSeparator, kColonSeparator}},
        // Only words without a clue: the export of a crossword whose clues are still to write.
        {{{"OWL", ""}, {"YAK", ""}}, {kTabSeparator, kColonSeparator}},
        {{{"CAF\u00c9", "Where to have a \"latte\""}, {"DON'T", "Do not, shortened"}, {"ICE-CREAM", ""},
          {"BAT", "Cricket club"}, {"ABCDEFGHIJKLMNOPQRSTUVWXY", ""}, {"ZEBRA", "A horse in stripes, \u00e0 la mode"}},
         {kTabSeparator, kColonSeparator}},
        // A clue that holds the list's own separator comes back whole.
        {{{"CLOCK", "Time: noon"}, {"VERSE", "John 3:16"}}, {kTabSeparator, kColonSeparator}},
        // A clue may hold the other separator: a colon in a TAB list, a TAB (a clue pasted from
        // a table) in a colon list. A colon list was read as a TAB list for that one TAB: its
        // words became WORD:CLUE with no clue, and a clue with a blank refused the whole list.
        {{{"CLOCK", "Time: noon"}, {"DOG", "Canine"}}, {kTabSeparator}},
        {{{"CAT", "Feline\tpet"}, {"DOG", ""}, {"EMU", "Big bird"}}, {kColonSeparator}},
    };
    for (const auto& c : cases) {
        const std::vector<Placed>& placed = c.placed;
        for (const int separator : c.separators) {
            SCOPED_TRACE(std::string(placed.front().word) + (separator == kTabSeparator ? " tab" : " colon"));
            // What OK takes: the words and their clues in capitals, ordered by word.
            std::vector<PreviewRow> expected;
            g.totalwords = 0;
            for (const Placed& p : placed) {
                put(QString::fromUtf8(p.word), 1, 1, 2, QString::fromUtf8(p.clue));
                expected.push_back({QString::fromUtf8(p.word).toUpper(), QString::fromUtf8(p.clue).toUpper()});
            }
            sortPreviewRows(globals(), expected);
            const QString file = dir.filePath(separator == kTabSeparator ? QStringLiteral("t.txt") : QStringLiteral("c.txt"));
            dialogs.choose(file);
            wordlists::ExportWordClueList(globals(), host.files, host, separator);

            host.log.clear();
            dialogs.choose(file);
            const int found = loadWordClue(host);
            ASSERT_EQ(host.log, QStringList({"preview"}));
            EXPECT_EQ(found, separator);
            const PreviewReading reading = readPreviewLines(globals(), g.tempwc, found);
            EXPECT_FALSE(reading.refused);
            std::vector<PreviewRow> rows = reading.rows;
            sortPreviewRows(globals(), rows);
            EXPECT_EQ(rowTexts(importedRows(rows)), rowTexts(expected));

            alerts.shown.clear();
            ASSERT_TRUE(wordlists::Launchlist(globals(), host.files, host, host, file));
            EXPECT_TRUE(alerts.shown.empty());
            QStringList words, clues;
            for (const PreviewRow& row : expected) {
                words << row.word;
                clues << row.clue;
            }
            EXPECT_EQ(wordList(), words);
            EXPECT_EQ(clueList(), clues);
        }
    }
}

// A clue holding a TAB, exported as a TAB list, comes back with its word: the TAB was a
// third field, and the import passed the line over.
TEST_F(WordListsTest, ATabInAClueOfATabExportBecomesABlank) {
    put(QStringLiteral("ZEBU"), 1, 1, 2, QStringLiteral("An ox\twith a hump"));
    put(QStringLiteral("DOG"), 1, 3, 2, QStringLiteral("Canine"));
    const QString file = dir.filePath(QStringLiteral("t.txt"));
    dialogs.choose(file);
    wordlists::ExportWordClueList(globals(), host.files, host, kTabSeparator);
    EXPECT_EQ(read(file), QByteArray("ZEBU\tAn ox with a hump\nDOG\tCanine\n"));
    dialogs.choose(file);
    const int separator = loadWordClue(host);
    std::vector<PreviewRow> rows = readPreviewLines(globals(), g.tempwc, separator).rows;
    sortPreviewRows(globals(), rows);
    EXPECT_EQ(rowTexts(importedRows(rows)), QStringList({"DOG|CANINE", "ZEBU|AN OX WITH A HUMP"}));
}

// A colon list's word that holds a colon comes back cut at it, a word with a blank refuses a
// whole TAB list, and a word the crossword holds twice comes back once. The export wrote the file and said nothing, so the words were lost on the way back
// unseen: it now names them.
TEST_F(WordListsTest, TheWordClueExportNamesTheWordsItsImportWillNotGiveBack) {
    // A word of 25 letters, the most a grid holds, comes back.
    const QString longest = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    const struct {
        std::vector<std::pair<QString, QString>> placed;
        int separator;
        QByteArray file;
        QStringList lost; // the words named, in placement order; none: no alert
    } cases[] = {
        {{{"RE:ACT", "Do again"}, {"DOG", "Canine"}, {"VERSE", "John 3:16"}},
         kColonSeparator,
         "RE:ACT:Do again\nDOG:Canine\nVERSE:John 3:16\n",
         {"RE:ACT"}},
        {{{longest, "Long"}, {"CAT", "Feline"}, {"DOG", ""}}, kColonSeparator,
         longest.toUtf8() + ":Long\nCAT:Feline\nDOG:\n", {}},
        {{{"CLOCK", "Time: noon"}, {"DOG", ""}}, kTabSeparator, "CLOCK\tTime: noon\nDOG\t\n", {}},
        // A word with a blank refuses a whole TAB list.
        {{{"DOG", "Canine"}, {"ICE CREAM", "Cold"}}, kTabSeparator, "DOG\tCanine\nICE CREAM\tCold\n", {"ICE CREAM"}},
        // One word without a colon makes the list a TAB list: the words with one come back whole.
        {{{"RE:ACT", "Do again"}, {"DOG", "Canine"}}, kTabSeparator, "RE:ACT\tDo again\nDOG\tCanine\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        g.totalwords = 0;
        for (const auto& [word, clue] : c.placed)
            put(word, 1, 1, 2, clue);
        const QString file = dir.filePath(QStringLiteral("list.txt"));
        alerts.shown.clear();
        dialogs.choose(file);
        wordlists::ExportWordClueList(globals(), host.files, host, c.separator);
        EXPECT_EQ(read(file), c.file);
        if (c.lost.isEmpty()) {
            EXPECT_TRUE(alerts.shown.empty());
        } else {
            ASSERT_EQ(alerts.shown.size(), 1u);
            EXPECT_EQ(alerts.shown[0].message, App::kWordClueExportLoses());
            const QString explanation =
                c.separator == kColonSeparator ? App::kWordClueExportLoses1() : App::kWordClueExportLoses2();
            EXPECT_EQ(alerts.shown[0].explanation, explanation.arg(c.lost.join(QStringLiteral(", "))));
        }

        // What the import gives back is every word but those named; a TAB list with one is refused.
        dialogs.choose(file);
        const int found = loadWordClue(host);
        const PreviewReading reading = readPreviewLines(globals(), g.tempwc, found);
        const bool refused = c.separator == kTabSeparator && !c.lost.isEmpty();
        EXPECT_EQ(reading.refused, refused);
        if (refused)
            continue;
        QStringList back;
        for (const PreviewRow& row : importedRows(reading.rows))
            back << row.word;
        for (const auto& [word, clue] : c.placed)
            EXPECT_EQ(back.contains(word), !c.lost.contains(word)) << word.toStdString();
    }
    // A word the crossword holds twice, with two clues, comes back once.
    g.totalwords = 0;
    put(QStringLiteral("BAT"), 1, 1, 2, QStringLiteral("Cricket club"));
    put(QStringLiteral("BAT"), 1, 3, 2, QStringLiteral("Flying mammal"));
    put(QStringLiteral("OWL"), 1, 5, 2, QStringLiteral("Night bird"));
    alerts.shown.clear();
    dialogs.choose(dir.filePath(QStringLiteral("twice.txt")));
    wordlists::ExportWordClueList(globals(), host.files, host, kTabSeparator);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].explanation, App::kWordClueExportLoses4().arg(QStringLiteral("BAT")));
}

// Import Word/Clue List takes a list as TAB separated when one of its lines has its TAB before
// any colon. A TAB list whose every word holds a colon has none such, so it came back as a colon
// list, every word cut at its colon, while the export had said nothing: it now names them all.
TEST_F(WordListsTest, ATabExportWhoseEveryWordHoldsAColonNamesEveryWord) {
    const struct {
        std::vector<std::pair<QString, QString>> placed;
        QByteArray file;
    } cases[] = {
        {{{"RE:ACT", "Do again"}, {"AB:CD", "Letters"}}, "RE:ACT\tDo again\nAB:CD\tLetters\n"},
        {{{"TEN:TEN", "Time: ten past ten"}}, "TEN:TEN\tTime: ten past ten\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        g.totalwords = 0;
        QStringList words;
        for (const auto& [word, clue] : c.placed) {
            put(word, 1, 1, 2, clue);
            words << word;
        }
        const QString file = dir.filePath(QStringLiteral("list.txt"));
        alerts.shown.clear();
        dialogs.choose(file);
        wordlists::ExportWordClueList(globals(), host.files, host, kTabSeparator);
        EXPECT_EQ(read(file), c.file);
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, App::kWordClueExportLoses());
        EXPECT_EQ(alerts.shown[0].explanation, App::kWordClueExportLoses3().arg(words.join(QStringLiteral(", "))));

        // What the alert says is so: the import reads the file as a colon list, and no word
        // comes back as it was written.
        dialogs.choose(file);
        const int found = loadWordClue(host);
        EXPECT_EQ(found, kColonSeparator);
        for (const PreviewRow& row : readPreviewLines(globals(), g.tempwc, found).rows)
            EXPECT_FALSE(words.contains(row.word.toUpper())) << row.word.toStdString();
    }
}

TEST_F(WordListsTest, AFailedWriteShowsFileSavingErrorAndLeavesNoPartialFile) {
    put(QStringLiteral("CAT"), 1, 1, 2, QStringLiteral("Feline"));
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const QString missingFolder = dir.filePath(QStringLiteral("missing/new.txt"));
    host.files.currentdir = QStringLiteral("/kept");
    dialogs.choose(missingFolder);
    wordlists::ExportList(host.files, host);
    dialogs.choose(dir.filePath(QStringLiteral("folder")));
    wordlists::ExportWordClueList(globals(), host.files, host, kTabSeparator);
    dialogs.choose(missingFolder);
    wordlists::ExportFormattedClues(globals(), host.files, host);
    ASSERT_EQ(alerts.shown.size(), 3u);
    for (const AlertSpec& a : alerts.shown)
        EXPECT_EQ(a.message, QStringLiteral("File Saving Error"));
    EXPECT_FALSE(QFile::exists(missingFolder));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(WordListsTest, LoadWordClueHandsTheCollectedLinesToThePreview) {
    dialogs.choose(write(QStringLiteral("wc.txt"), "EMU:Big bird\nCAT:Feline\nDOG\tx\n\n"));
    g.wcnt = 0;
    const int separator = loadWordClue(host);
    EXPECT_EQ(g.tempwc, QStringList({"CAT:Feline", "DOG\tx", "EMU:Big bird"}));
    EXPECT_EQ(g.wcnt, 3);
    EXPECT_EQ(separator, 0);
    EXPECT_EQ(host.oldwcnt, 0);
    // The puzzle is replaced by the preview's OK, not before.
    EXPECT_EQ(host.log, QStringList({"preview"}));
    EXPECT_EQ(host.files.currentdir, dir.filePath(QStringLiteral("wc.txt")));
}

TEST_F(WordListsTest, LoadWordClueTakesTheTabFromAnyLine) {
    dialogs.choose(write(QStringLiteral("wc.txt"), "DOG\tA dog: loyal\nCAT:Feline\nEMU:Big bird\n"));
    EXPECT_EQ(loadWordClue(host), 0);
    EXPECT_EQ(g.wcnt, 3);
    EXPECT_TRUE(host.log.contains(QStringLiteral("preview")));
}

TEST_F(WordListsTest, LoadWordClueWithATrailingBlankLineStillImports) {
    dialogs.choose(write(QStringLiteral("wc.txt"), "CAT:Feline\nDOG:Canine\n\n"));
    EXPECT_EQ(loadWordClue(host), 1);
    EXPECT_EQ(g.wcnt, 2);
    EXPECT_TRUE(host.log.contains(QStringLiteral("preview")));
}

TEST_F(WordListsTest, LoadWordClueWithoutSeparatorIsAFormatError) {
    dialogs.choose(write(QStringLiteral("wc.txt"), "cat\ndog\n"));
    const int separator = loadWordClue(host);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("File Format Error"));
    EXPECT_EQ(alerts.shown[0].explanation, QStringLiteral("No DELIMITER found in the file to separate the word and "
                                                          "clues. Try Wordlist option in AutoCreate."));
    EXPECT_TRUE(host.log.isEmpty()); // the refused file leaves the puzzle as it was
    EXPECT_EQ(separator, -1);
}

TEST_F(WordListsTest, LoadWordClueRtfDecidesFromTheDocumentText) {
    // The RTF markup holds a colon-free font table; the text lines use TABs.
    dialogs.choose(write(QStringLiteral("wc.rtf"), "{\\rtf1{\\fonttbl\\f0 Helvetica;}CAT\\tab Feline\\par}"));
    const int separator = loadWordClue(host);
    EXPECT_EQ(g.textformat, 1);
    EXPECT_EQ(separator, 0);
    EXPECT_TRUE(g.tempwc.isEmpty());
    EXPECT_EQ(g.wcnt, 0);
    EXPECT_TRUE(host.log.contains(QStringLiteral("preview")));
}

TEST_F(WordListsTest, CancelledImportChangesNothing) {
    type(QStringLiteral("KEEP"));
    host.files.currentdir = QStringLiteral("/somewhere");
    loadWordClue(host);
    EXPECT_EQ(wordList(), QStringList({"KEEP"}));
    EXPECT_EQ(host.files.currentdir, QStringLiteral("/somewhere"));
    EXPECT_EQ(host.oldwcnt, 1);
}

TEST_F(WordListsTest, EncipheredListRoundTripsThroughItsReader) {
    const ListCipher cipher(Bans());
    const QStringList plain = {QStringLiteral("DOG:Canine"), QStringLiteral("CAT:Feline"), QStringLiteral("no separator")};
    dialogs.choose(write(QStringLiteral("enc.txt"), cipher.encipherLines(plain)));
    type(QStringLiteral("KEEP"));
    const int separator = loadWordClueEncrypted(host);
    EXPECT_EQ(g.tempwc, QStringList({"CAT:Feline", "DOG:Canine"}));
    EXPECT_EQ(separator, 1);
    EXPECT_EQ(g.wcnt, 2);
    EXPECT_EQ(host.oldwcnt, 1);
    EXPECT_FALSE(host.log.contains(QStringLiteral("newfw")));
    EXPECT_TRUE(host.log.contains(QStringLiteral("preview")));
}

TEST_F(WordListsTest, ColonOnlyReaderShowsThePreviewAlways) {
    dialogs.choose(write(QStringLiteral("c.txt"), "B:2\nA:1\nC\t3\n"));
    EXPECT_EQ(loadWordClue1(host), 1);
    EXPECT_EQ(g.tempwc, QStringList({"A:1", "B:2"}));
    dialogs.choose(write(QStringLiteral("d.txt"), "none\n"));
    EXPECT_EQ(loadWordClue1(host), -1);
    EXPECT_EQ(host.log.count(QStringLiteral("preview")), 2);
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(WordListsTest, ClipboardImportTable) {
    struct Case {
        QString text;
        QStringList words;
        bool alert;
    } cases[] = {
        {QStringLiteral("cat\rdog\remu"), {"CAT", "DOG", "EMU"}, false},
        {QStringLiteral("The quick brown fox"), {"BROWN", "FOX", "QUICK", "THE"}, false},
        {QStringLiteral("one"), {"KEEP"}, true},
    };
    for (const Case& c : cases) {
        host.newfw();
        type(QStringLiteral("KEEP"));
        g.gsavecrossword = false;
        alerts.shown.clear();
        QGuiApplication::clipboard()->setText(c.text);
        wordlists::ClipboardImport(globals(), host.files, host, host);
        EXPECT_EQ(wordList(), c.words) << c.text.toStdString();
        EXPECT_EQ(!alerts.shown.empty(), c.alert) << c.text.toStdString();
        EXPECT_EQ(host.title, QStringLiteral("Quorvane V6 - Untitled.qvxtext"));
        if (!c.alert) {
            EXPECT_TRUE(g.gsavecrossword && g.srego);
            EXPECT_EQ(g.saveaction, 2);
            EXPECT_EQ(g.pick, g.totalwords);
            EXPECT_TRUE(clueList().join(QString()).isEmpty());
        }
    }
}

TEST_F(WordListsTest, ClipboardImportAsksToSaveFirstAndStopsOnCancel) {
    type(QStringLiteral("KEEP"));
    g.gsavecrossword = true;
    host.saveStepAnswer = false;
    QGuiApplication::clipboard()->setText(QStringLiteral("cat\ndog"));
    wordlists::ClipboardImport(globals(), host.files, host, host);
    EXPECT_EQ(wordList(), QStringList({"KEEP"}));
    EXPECT_EQ(host.log, QStringList({"saveStep"}));
    // An empty clipboard asks nothing.
    host.log.clear();
    QGuiApplication::clipboard()->clear();
    wordlists::ClipboardImport(globals(), host.files, host, host);
    EXPECT_TRUE(host.log.isEmpty());
}

TEST_F(WordListsTest, ExportListWritesTheRowsAndRemembersTheFolder) {
    host.rows = QStringList({"cat", "dog"});
    host.files.currentdir = QStringLiteral("/elsewhere/file.txt");
    const QString file = dir.filePath(QStringLiteral("rows.txt"));
    dialogs.choose(file);
    wordlists::ExportList(host.files, host);
    EXPECT_EQ(read(file), QByteArray("cat\ndog\n"));
    EXPECT_EQ(host.files.currentdir, dir.path());
    EXPECT_TRUE(dialogs.saved[0].start.isEmpty());
    EXPECT_EQ(dialogs.saved[0].suggestedName, QStringLiteral("Untitled.txt"));

    host.rows = QStringList();
    dialogs.choose(file);
    wordlists::Savelist(host.files, host);
    EXPECT_EQ(read(file), QByteArray());
    EXPECT_EQ(host.files.currentdir, file);
    EXPECT_EQ(dialogs.saved[1].start, dir.path());
    EXPECT_EQ(dialogs.saved[1].title, App::kSaveMsg5());
}

class FormattedClues : public WordListsTest {
protected:
    void SetUp() override {
        // CAT across from (1,1), COW down from (1,1), TEN across from (3,1)... laid by hand.
        put(QStringLiteral("CAT"), 1, 1, 2, QStringLiteral("Feline"));
        put(QStringLiteral("COW"), 1, 1, 1, QStringLiteral("Gives milk"));
        put(QStringLiteral("TOE"), 3, 1, 1);
        put(QStringLiteral("WREN"), 1, 3, 2, QStringLiteral("Small bird"));
    }
};

TEST_F(FormattedClues, FileTextIsExact) {
    const QString file = dir.filePath(QStringLiteral("clues.txt"));
    dialogs.choose(file);
    g.PrintLanguage = QStringLiteral("Default");
    wordlists::ExportFormattedClues(globals(), host.files, host);
    EXPECT_EQ(read(file), QByteArray("Across Answers\n\n1.  Feline (3)\n3.  Small bird (4)\n\n"
                                     "========================\n\nDown Answers\n\n1.  Gives milk (3)\n2.   (3)\n"));
    EXPECT_EQ(host.files.currentdir, file);
    EXPECT_TRUE(dialogs.saved[0].start.isEmpty());
    EXPECT_EQ(dialogs.saved[0].title, App::kFileExport1());
}

TEST_F(FormattedClues, FileHeadingsFollowThePrintLanguage) {
    const QString file = dir.filePath(QStringLiteral("clues.txt"));
    dialogs.choose(file);
    g.PrintLanguage = QStringLiteral("fr");
    wordlists::ExportFormattedClues(globals(), host.files, host);
    const QString text = QString::fromUtf8(read(file));
    EXPECT_TRUE(text.startsWith(App::kAcrossAnswers(QStringLiteral("fr")) + u'\n'));
    EXPECT_NE(App::kAcrossAnswers(QStringLiteral("fr")), QStringLiteral("Across Answers"));
    EXPECT_TRUE(text.contains(u'\n' + App::kDownAnswers1(QStringLiteral("fr")) + u'\n'));
}

TEST_F(FormattedClues, ClipboardTextEndsEveryLineWithALineFeed) {
    // Pasted into an editor the text keeps its lines; the file export keeps its own line ends.
    g.PrintLanguage = QStringLiteral("fr");
    wordlists::PrintClipboardClues(globals());
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("ACROSS CLUES\n\n1.  Feline (3)\n3.  Small bird (4)\n\n========================\n\n"
                             "DOWN CLUES\n\n1.  Gives milk (3)\n2.   (3)\n"));
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(u'\r'));
}

TEST_F(WordListsTest, EachWordOfAnAnswerOfSeveralWordsGivesItsLengthInTheFormattedClues) {
    // The blank of HOT DOG is a square nobody writes in: the text tells two words of three.
    put(QStringLiteral("HOT DOG"), 1, 1, 2, QStringLiteral("Sausage in a bun"));
    put(QStringLiteral("POMME DE TERRE"), 1, 3, 2, QStringLiteral("Potato"));
    put(QStringLiteral("I SPY"), 1, 5, 2, QStringLiteral("Guessing game"));
    put(QStringLiteral("CAT"), 1, 7, 2, QStringLiteral("Feline"));
    g.cluenum();
    const QStringList lines = wordlists::formattedClueLines(globals(), false, QStringLiteral("Default"));
    EXPECT_EQ(lines.mid(2, 4), QStringList({QStringLiteral("1.  Sausage in a bun (3,3)"), QStringLiteral("2.  Potato (5,2,5)"),
                                            QStringLiteral("3.  Guessing game (1,3)"), QStringLiteral("4.  Feline (3)")}));
}

TEST_F(WordListsTest, CopyCluesWithoutWordsLeavesTheClipboard) {
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    wordlists::PrintClipboardClues(globals());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    // The export itself checks nothing: headings, separator and empty lines only.
    const QString file = dir.filePath(QStringLiteral("e.txt"));
    dialogs.choose(file);
    g.PrintLanguage = QStringLiteral("Default");
    wordlists::ExportFormattedClues(globals(), host.files, host);
    EXPECT_EQ(read(file), QByteArray("Across Answers\n\n\n========================\n\nDown Answers\n\n"));
}

} // namespace
} // namespace qv
