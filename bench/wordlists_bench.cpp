/*
 * Times loading the English dictionary, looking up 200 placed words in it, and reading a very
 * large word list with three different readers. The dictionary benchmarks store the deciphered
 * lines in tempwc and then build an ADictionary from the same Globals object, in that order. The
 * reader benchmark writes its own list to a temporary folder and resets the global state before
 * each read, so that no count carries over to the next pass.
 */
#include "BuildPaths.h"
#include "BenchSupport.h"
#include "dictionary/ADictionary.h"
#include "model/Globals.h"
#include "wordlists/ClueDictionary.h"
#include "wordlists/ClueEntry.h"
#include "support/ScriptedFileDialogs.h"
#include "support/StubWindow.h"
#include "wordlists/WordLists.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kEnglish = QStringLiteral(QV_RESOURCE_BUILD_DIR "/dictionaries/Default Dictionary_Crypto.txt");

// Reading, deciphering and building the English default dictionary.
void BM_LoadEnglishDictionary(benchmark::State& state) {
    qv::resetGlobals();
    for (auto _ : state) {
        auto lines = qv::cluedict::readEnciphered(kEnglish);
        // A dictionary that cannot be read ends the whole benchmark with an error, so no time is
        // reported for a load that did not happen.
        if (!lines) {
            state.SkipWithError("the English dictionary has not been built");
            return;
        }
        qv::globals().tempwc = *lines;
        auto dict = std::make_shared<qv::ADictionary>(qv::globals(), kEnglish);
        benchmark::DoNotOptimize(dict->count());
    }
}
BENCHMARK(BM_LoadEnglishDictionary)->Unit(benchmark::kMillisecond);

// Search All over 200 placed words, one in ten of them missing from the dictionary.
void BM_SearchAll200(benchmark::State& state) {
    qv::resetGlobals();
    qv::Globals& g = qv::globals();
    auto lines = qv::cluedict::readEnciphered(kEnglish);
    if (!lines) {
        state.SkipWithError("the English dictionary has not been built");
        return;
    }
    g.tempwc = *lines;
    g.myDictionary = std::make_shared<qv::ADictionary>(qv::globals(), kEnglish);
    g.dictbuild = true;
    const QStringList& words = g.myDictionary->words();
    for (int k = 1; k <= 200; ++k) {
        // Every tenth entry is a made-up word such as QXZ10, 20 in all. The other 180 step through
        // the dictionary 379 places at a time, so k = 1 takes index 379 and k = 2 index 758, and
        // the remainder wraps round at the end of a shorter dictionary.
        g.list(k) = k % 10 == 0 ? QStringLiteral("QXZ%1").arg(k) : words[(k * 379) % words.size()].toLower();
        g.listx(k) = 1;
        g.listy(k) = 1;
        g.listd(k) = 2;
    }
    g.totalwords = 200;
    qv::ClueEntry entry{qv::globals()};
    // Opened once outside the loop, so only the search itself is timed.
    entry.open();
    for (auto _ : state) {
        entry.searchAll();
        benchmark::DoNotOptimize(entry.result);
    }
}
BENCHMARK(BM_SearchAll200)->Unit(benchmark::kMicrosecond);

} // namespace


namespace {

// A 50 MB word list, one word per line, far more than any reader takes (5 MB in a smoke run).
QString writeHugeList(const QTemporaryDir& tmp) {
    const QString path = tmp.filePath(QStringLiteral("huge.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return path;
    QByteArray block;
    // The shifts count in units of 1,048,576 bytes: 5 << 20 is 5,242,880 bytes and 50 << 20 is
    // 52,428,800.
    const qint64 size = qv::bench::smokeRun() ? 5 << 20 : 50 << 20;
    for (int i = 0; f.size() + block.size() < size; ++i) {
        block += "word" + QByteArray::number((i * 7919) % 1000003) + '\n';
        // Lines are gathered and written about 1 MB at a time, which saves a write for each line
        // without holding the whole list in memory.
        if (block.size() > (1 << 20)) {
            f.write(block);
            block.clear();
        }
    }
    // Writes what was gathered since the last full block; without it the end of the list would be
    // lost.
    f.write(block);
    return path;
}

// The list readers on a 50 MB list: 0 Loadlist, 1 Launchlist, 2 LoadFlist (reads to the end).
void BM_ReadHugeWordList(benchmark::State& state) {
    QTemporaryDir tmp;
    const QString path = writeHugeList(tmp);
    qv::test::ScriptedFileDialogs dialogs;
    qv::test::StubWindow window;
    qv::Workspace files;
    for (auto _ : state) {
        qv::resetGlobals();
        qv::globals().worksheet = qv::PuzzleKind::WordMatch; // LoadFlist: no layout after the read
        // Loadlist and LoadFlist get the path through the scripted dialog, which is told it anew
        // in each pass, while Launchlist takes it as an argument.
        switch (state.range(0)) {
        case 0:
            dialogs.choose(path);
            qv::wordlists::Loadlist(qv::globals(), files, window, window);
            break;
        case 1: qv::wordlists::Launchlist(qv::globals(), files, window, window, path); break;
        default:
            dialogs.choose(path);
            qv::wordlists::LoadFlist(qv::globals(), files, qv::wordlists::FlistCancel::KeepAll);
            break;
        }
        // The sum of both counts serves all three readers, whichever of the two a reader fills.
        benchmark::DoNotOptimize(qv::globals().wcnt + qv::globals().fwcnt);
    }
    // Checked on the counts left by the last pass, so a reader that gave up early is reported as
    // an error instead of as a fast time.
    if (qv::globals().wcnt + qv::globals().fwcnt < 199)
        state.SkipWithError("the list gave too few words");
    state.SetLabel(state.range(0) == 0 ? "Loadlist" : state.range(0) == 1 ? "Launchlist" : "LoadFlist");
}
BENCHMARK(BM_ReadHugeWordList)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
