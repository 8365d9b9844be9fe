#include <benchmark/benchmark.h>

#include "dictionary/ADictionary.h"
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/DictionarySearch.h"
#include "model/Globals.h"
#include "platform/Random.h"

#include <map>
#include <memory>

using namespace qv;

namespace {

QString databasePath(const char* language) {
    return QStringLiteral(QV_RESOURCE_BUILD_DIR "/dictionaries/Dictionary_%1_Crypto.sqlite").arg(QLatin1String(language));
}

// Reads a shipped database and builds the store, as a dictionary window's load does.
std::shared_ptr<ADictionary> load(const char* language) {
    QStringList lines;
    if (readDictionaryDatabase(databasePath(language), dictionaryKeyText(), lines) != DictionaryReadResult::Read)
        return nullptr;
    globals().tempwc = std::move(lines);
    return std::make_shared<ADictionary>(databasePath(language));
}

// Each store is loaded once for the searches.
const ADictionary* loaded(const char* language) {
    static std::map<std::string, std::shared_ptr<ADictionary>> stores;
    auto& d = stores[language];
    if (!d)
        d = load(language);
    return d.get();
}

void BM_LoadDictionary(benchmark::State& s, const char* language) {
    for (auto _ : s) {
        auto d = load(language);
        if (!d) {
            s.SkipWithError("database not readable");
            return;
        }
        benchmark::DoNotOptimize(d->count());
    }
}
BENCHMARK_CAPTURE(BM_LoadDictionary, English, "English")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadDictionary, German, "German")->Unit(benchmark::kMillisecond);

void BM_FindInDictionary(benchmark::State& s, const char* language, const char* pattern) {
    const ADictionary* d = loaded(language);
    if (!d) {
        s.SkipWithError("database not readable");
        return;
    }
    globals().PrintLanguage = QStringLiteral("Default");
    QStringList found;
    for (auto _ : s) {
        d->FindInDictionary(QString::fromLatin1(pattern), found);
        benchmark::DoNotOptimize(found.size());
    }
    s.counters["words"] = d->count();
    s.counters["found"] = static_cast<double>(found.size());
}
BENCHMARK_CAPTURE(BM_FindInDictionary, English_all, "English", ".*")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindInDictionary, English_four, "English", "{4}")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindInDictionary, English_ly, "English", "{1,}LY")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindInDictionary, German_all, "German", ".*")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindInDictionary, German_four, "German", "{4}")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindInDictionary, German_ly, "German", "{1,}LY")->Unit(benchmark::kMillisecond);

// The Search button's pick of 199 among every English word, then the sort of the list.
void BM_RandomPick199English(benchmark::State& s) {
    const ADictionary* d = loaded("English");
    if (!d) {
        s.SkipWithError("database not readable");
        return;
    }
    SystemRandom source(7);
    for (auto _ : s) {
        QStringList picked = pickAtRandom(d->words(), kMaxFoundWords, false, source);
        sortFoundWords(picked);
        benchmark::DoNotOptimize(picked.size());
    }
}
BENCHMARK(BM_RandomPick199English)->Unit(benchmark::kMicrosecond);

} // namespace
