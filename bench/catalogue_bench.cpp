#include <benchmark/benchmark.h>

#include "text/App.h"
#include "text/Catalogue.h"

using namespace qv;

namespace {

// The interface language in English; tables load on the first lookup, outside the timed loop.
void english() {
    Catalogue::setInterfaceLanguage(QString());
}

void BM_FileSaveEnglish(benchmark::State& s) {
    english();
    for (auto _ : s)
        benchmark::DoNotOptimize(App::kFileSave());
}
BENCHMARK(BM_FileSaveEnglish);

// German has a table but no translation of "Save": the lookup misses and falls back.
void BM_FileSaveGerman(benchmark::State& s) {
    english();
    App::kFileSave(QStringLiteral("de"));
    for (auto _ : s)
        benchmark::DoNotOptimize(App::kFileSave(QStringLiteral("de")));
}
BENCHMARK(BM_FileSaveGerman);

void BM_FileSaveGermanInterface(benchmark::State& s) {
    Catalogue::setInterfaceLanguage(QStringLiteral("de"));
    App::kFileSave();
    for (auto _ : s)
        benchmark::DoNotOptimize(App::kFileSave());
    english();
}
BENCHMARK(BM_FileSaveGermanInterface);

// A text the German table does translate.
void BM_SolutionGerman(benchmark::State& s) {
    english();
    App::kSolution(QStringLiteral("de"));
    for (auto _ : s)
        benchmark::DoNotOptimize(App::kSolution(QStringLiteral("de")));
}
BENCHMARK(BM_SolutionGerman);

// By name: an entry near the start of the catalogue and the last one.
void BM_EntryByName(benchmark::State& s, const char* name) {
    english();
    const QString key = QString::fromLatin1(name);
    for (auto _ : s)
        benchmark::DoNotOptimize(App::entry(key));
}
BENCHMARK_CAPTURE(BM_EntryByName, first, "kFile");
BENCHMARK_CAPTURE(BM_EntryByName, last, "kWindowsUsers");

} // namespace
