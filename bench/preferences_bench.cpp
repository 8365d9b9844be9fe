#include "preferences/PrefsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qv;

namespace {

// A configuration folder of the benchmark's own.
QTemporaryDir& configFolder() {
    static QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    return dir;
}

// The start-up step of the main window without a preferences file: the first-start settings,
// with the default title and instructions.
void BM_LoadPrefsFirstStart(benchmark::State& state) {
    configFolder();
    QFile::remove(preferencesPath());
    for (auto _ : state) {
        readPreferences(globals());
        benchmark::DoNotOptimize(globals().cluesize);
    }
}
BENCHMARK(BM_LoadPrefsFirstStart);

// The same step with a saved file: open, read 50 lines, check the sizes.
void BM_LoadPrefsFromFile(benchmark::State& state) {
    configFolder();
    resetGlobals();
    applyPreferenceDefaults(globals());
    if (!Saveprefs(globals()))
        state.SkipWithError("the preferences file could not be written");
    for (auto _ : state) {
        readPreferences(globals());
        benchmark::DoNotOptimize(globals().cluesize);
    }
    QFile::remove(preferencesPath());
}
BENCHMARK(BM_LoadPrefsFromFile);

// Make Default: the whole file written atomically.
void BM_Saveprefs(benchmark::State& state) {
    configFolder();
    resetGlobals();
    applyPreferenceDefaults(globals());
    for (auto _ : state)
        benchmark::DoNotOptimize(Saveprefs(globals()));
    QFile::remove(preferencesPath());
}
BENCHMARK(BM_Saveprefs);

} // namespace
