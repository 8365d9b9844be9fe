#include "BuildPaths.h"
#include "dictbuild/BlockList.h"
#include "dictbuild/DictionaryLanguages.h"

#include "dictionary/ADictionary.h"
#include "dictionary/DictionaryDatabase.h"
#include "model/Globals.h"
#include "wordlists/ClueDictionary.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv {
namespace {

const QString kLists = QStringLiteral(QV_BLOCKLIST_DIR);

BlockList listOf(const QString& code) {
    const std::optional<BlockList> list = BlockList::read(BlockList::pathFor(kLists, code));
    EXPECT_TRUE(list && list->size() > 0) << qPrintable(code);
    return list.value_or(BlockList());
}

// The "word:definition" entries a dictionary offers, read as the program reads them: the
// enciphered clue dictionary that look-ups search, and the database that the dictionary
// windows search.
struct Offered {
    QStringList fromClueDictionary;
    QStringList fromDatabase;
};

Offered offeredBy(const QString& folder, const QString& clueFile, const QString& databaseFile) {
    Offered o;
    if (const std::optional<QStringList> lines = cluedict::readEnciphered(folder + u'/' + clueFile))
        o.fromClueDictionary = *lines;
    const DictionaryRead read = readDictionaryStore(folder + u'/' + databaseFile, defaultDictionaryKeyText());
    if (read.store) {
        // What the broadest pattern finds is every word a search can list.
        QStringList found;
        read.store->FindInDictionary(globals(), QStringLiteral("{1,}"), found);
        for (const QString& word : found)
            o.fromDatabase << word + u':' + read.store->GetDefinition(word);
    }
    return o;
}

// The entries that break the lists: a listed word, or a definition holding a word of the
// English list (every shipped definition is English).
QStringList offending(const QStringList& entries, const BlockList& own, const BlockList& english) {
    QStringList bad;
    for (const QString& entry : entries) {
        const QString word = entry.section(u':', 0, 0);
        const QString definition = entry.section(u':', 1);
        if (own.blocksWord(word) || english.blocksText(definition))
            bad << entry;
    }
    return bad;
}

// Every dictionary the program ships, as the build made it: no search offers a word of its
// language's list, and no definition offered as a clue holds a word of the English list.
TEST(ShippedDictionaries, OfferNoWordOfTheirBlockLists) {
    const QString folder = QStringLiteral(QV_RESOURCE_BUILD_DIR "/dictionaries");
    const BlockList english = listOf(QStringLiteral("eng"));
    for (const BuiltDictionary& language : kBuiltDictionaries) {
        SCOPED_TRACE(language.code);
        const BlockList own = listOf(QLatin1String(language.code));
        const Offered offered = offeredBy(folder, QLatin1String(language.fileName), QLatin1String(language.databaseName));
        EXPECT_GT(offered.fromClueDictionary.size(), 500);
        EXPECT_EQ(offered.fromDatabase.size(), offered.fromClueDictionary.size());
        EXPECT_EQ(offending(offered.fromClueDictionary, own, english), QStringList());
        EXPECT_EQ(offending(offered.fromDatabase, own, english), QStringList());
    }
}

// dictd writes its index numbers in base 64 digits of its own.
QByteArray dictNumber(qint64 v) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray s;
    do {
        s.prepend(digits[v % 64]);
        v /= 64;
    } while (v > 0);
    return s;
}

void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    f.write(data);
}

// Tiny WordNet and FreeDict sources of the kind the packages hold.
void writeSources(const QString& root, const QList<std::pair<QByteArray, QByteArray>>& nouns,
                  const QList<QByteArray>& frenchEntries) {
    QDir(root).mkpath(QStringLiteral("wordnet"));
    QDir(root).mkpath(QStringLiteral("freedict"));
    const QByteArray header = "  1 This software and database is being provided to you, the LICENSEE\n";
    QByteArray data = header;
    QByteArray index = header;
    for (const auto& [lemma, gloss] : nouns) {
        const QByteArray offset = QByteArray::number(data.size()).rightJustified(8, '0');
        data += offset + " 05 n 01 " + lemma + " 0 000 | " + gloss + "  \n";
        index += lemma + " n 1 0 1 0 " + offset + "  \n";
    }
    write(root + QStringLiteral("/wordnet/data.noun"), data);
    write(root + QStringLiteral("/wordnet/index.noun"), index);
    for (const char* part : {"verb", "adj", "adv"}) {
        write(root + QStringLiteral("/wordnet/data.") + QLatin1String(part), header);
        write(root + QStringLiteral("/wordnet/index.") + QLatin1String(part), header);
    }
    // The dictionary file may be stored uncompressed: the reader takes it either way.
    QByteArray dict;
    QByteArray dictIndex;
    for (const QByteArray& entry : frenchEntries) {
        dictIndex += entry.left(entry.indexOf(' ')) + '\t' + dictNumber(dict.size()) + '\t' +
                     dictNumber(entry.size()) + '\n';
        dict += entry;
    }
    write(root + QStringLiteral("/freedict/freedict-fra-eng.dict.dz"), dict);
    write(root + QStringLiteral("/freedict/freedict-fra-eng.index"), dictIndex);
}

int runDictionaryBuild(const QString& sources, const QString& lists, const QString& out) {
    QProcess build;
    build.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    build.start(QStringLiteral(QV_DICTBUILD),
                {QStringLiteral("--wordnet"), sources + QStringLiteral("/wordnet"), QStringLiteral("--freedict"),
                 sources + QStringLiteral("/freedict"), QStringLiteral("--blocklists"), lists,
                 QStringLiteral("--out"), out, QStringLiteral("--only"), QStringLiteral("eng,fra")});
    if (!build.waitForFinished(60000))
        return -1;
    return build.exitStatus() == QProcess::NormalExit ? build.exitCode() : -1;
}

// The build leaves out a listed word (KLAN, MERDE), takes out of a definition the part that
// holds a word of the English list (keeping the word when something is left: CHINOIS, BAISER;
// not when nothing is: SNAFU, CON), and builds no language whose list is missing.
TEST(DictionaryBuild, LeavesOutWhatTheBlockListsName) {
    QTemporaryDir tmp;
    const QString sources = tmp.filePath(QStringLiteral("sources"));
    writeSources(sources,
                 {{"cat", "a small domesticated feline"},
                  {"klan", "a secret society of white Southerners"},
                  {"snafu", "situation normal all fucked up"}},
                 {"chat /\xca\x83" "a/ <n, masc>\ncat, tomcat\n", "merde /m\xc9\x9b\xca\x80" "d/ <n, fem>\nshit\n",
                  "chinois /\xca\x83inwa/ <n>\nChinaman, Chinese\n",
                  "baiser /b\xc9\x9bze/ <v>\n1. fuck, screw\n2. kiss\n", "con /k\xc9\x94\xcc\x83/ <n, masc>\ncunt\n"});
    const QString out = tmp.filePath(QStringLiteral("built"));
    ASSERT_EQ(runDictionaryBuild(sources, kLists, out), 0);

    const Offered english = offeredBy(out, QStringLiteral("Default Dictionary_Crypto.txt"),
                                      QStringLiteral("Dictionary_English_Crypto.sqlite"));
    const QStringList englishEntries = {QStringLiteral("CAT:a small domesticated feline")};
    EXPECT_EQ(english.fromClueDictionary, englishEntries);
    EXPECT_EQ(english.fromDatabase, englishEntries);
    const Offered french = offeredBy(out, QStringLiteral("Dictionary_French_Crypto.txt"),
                                     QStringLiteral("Dictionary_French_Crypto.sqlite"));
    const QStringList frenchEntries = {QStringLiteral("CHAT:cat, tomcat"), QStringLiteral("CHINOIS:Chinese"),
                                       QStringLiteral("BAISER:screw")};
    EXPECT_EQ(french.fromClueDictionary, frenchEntries);
    EXPECT_EQ(french.fromDatabase, frenchEntries);

    // Without a French list, French is not built and the run says it failed.
    const QString someLists = tmp.filePath(QStringLiteral("lists"));
    QDir().mkpath(someLists);
    ASSERT_TRUE(QFile::copy(BlockList::pathFor(kLists, QStringLiteral("eng")),
                            BlockList::pathFor(someLists, QStringLiteral("eng"))));
    const QString partly = tmp.filePath(QStringLiteral("partly"));
    EXPECT_EQ(runDictionaryBuild(sources, someLists, partly), 1);
    EXPECT_TRUE(QFile::exists(partly + QStringLiteral("/Dictionary_English_Crypto.sqlite")));
    EXPECT_FALSE(QFile::exists(partly + QStringLiteral("/Dictionary_French_Crypto.sqlite")));
    EXPECT_FALSE(QFile::exists(partly + QStringLiteral("/Dictionary_French_Crypto.txt")));
}

TEST(BlockList, ReadsItsWordsAndFindsThemWholeInAText) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("xx.txt"));
    write(path, "# What the list is for\n\n  Scheiße \nklan\n#klan2\n");
    const std::optional<BlockList> list = BlockList::read(path);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2);
    // The dictionaries store their words upper-cased: ß becomes SS.
    EXPECT_TRUE(list->blocksWord(QStringLiteral("SCHEISSE")));
    EXPECT_TRUE(list->blocksWord(QStringLiteral("Klan")));
    EXPECT_FALSE(list->blocksWord(QStringLiteral("KLAN2")));
    EXPECT_TRUE(list->blocksText(QStringLiteral("a member of the Ku Klux Klan")));
    EXPECT_TRUE(list->blocksText(QStringLiteral("klan-like")));
    EXPECT_FALSE(list->blocksText(QStringLiteral("klansman, clannish")));
    EXPECT_EQ(list->withoutBlockedParts(QStringLiteral("society, Klan, club")), QStringLiteral("society, club"));
    EXPECT_EQ(list->withoutBlockedParts(QStringLiteral("a,b")), QStringLiteral("a,b"));
    EXPECT_EQ(list->withoutBlockedParts(QStringLiteral("the Klan")), QString());
    EXPECT_FALSE(BlockList::read(tmp.filePath(QStringLiteral("none.txt"))));
}

} // namespace
} // namespace qv
