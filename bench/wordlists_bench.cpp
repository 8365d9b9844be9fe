#include "dictionary/ADictionary.h"
#include "model/Globals.h"
#include "wordlists/ClueDictionary.h"
#include "wordlists/ClueEntry.h"

#include <benchmark/benchmark.h>

namespace {

const QString kEnglish = QStringLiteral(QV_RESOURCE_BUILD_DIR "/dictionaries/Default Dictionary_Crypto.txt");

// Reading, deciphering and building the English default dictionary.
void BM_LoadEnglishDictionary(benchmark::State& state) {
    qv::resetGlobals();
    for (auto _ : state) {
        auto lines = qv::cluedict::readEnciphered(kEnglish);
        if (!lines) {
            state.SkipWithError("the English dictionary has not been built");
            return;
        }
        qv::globals().tempwc = *lines;
        auto dict = std::make_shared<qv::ADictionary>(kEnglish);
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
    g.myDictionary = std::make_shared<qv::ADictionary>(kEnglish);
    g.dictbuild = true;
    const QStringList& words = g.myDictionary->words();
    for (int k = 1; k <= 200; ++k) {
        g.list(k) = k % 10 == 0 ? QStringLiteral("QXZ%1").arg(k) : words[(k * 379) % words.size()].toLower();
        g.listx(k) = 1;
        g.listy(k) = 1;
        g.listd(k) = 2;
    }
    g.totalwords = 200;
    qv::ClueEntry entry;
    entry.open();
    for (auto _ : state) {
        entry.searchAll();
        benchmark::DoNotOptimize(entry.result);
    }
}
BENCHMARK(BM_SearchAll200)->Unit(benchmark::kMicrosecond);

} // namespace
