#include "BuildPaths.h"
#include <benchmark/benchmark.h>

#include "dictionary/ADictionary.h"
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/DictionarySearch.h"
#include "model/Globals.h"
#include "platform/Random.h"

#include <QFile>

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include <malloc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

using namespace qv;

namespace {

QString databasePath(const char* language) {
    return QStringLiteral(QV_RESOURCE_BUILD_DIR "/dictionaries/Dictionary_%1_Crypto.sqlite").arg(QLatin1String(language));
}

// Reads a shipped database straight into a store, as a dictionary window's load does.
std::shared_ptr<ADictionary> load(const char* language) {
    DictionaryRead read = readDictionaryStore(databasePath(language), dictionaryKeyText());
    return read.problem == DictionaryProblem::None ? read.store : nullptr;
}

// Each store is loaded once for the searches.
const ADictionary* loaded(const char* language) {
    static std::map<std::string, std::shared_ptr<ADictionary>> stores;
    auto& d = stores[language];
    if (!d)
        d = load(language);
    return d.get();
}

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A line "Field:   1234 kB" of /proc/self/status, in bytes (0 where there is none).
std::size_t statusBytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return static_cast<std::size_t>(line.mid(name.size()).trimmed().split(' ').value(0).toULongLong()) * 1024;
    return 0;
}

// The peak of the memory a piece of work adds, transient buffers included: the resident size
// is brought down to what is in use (free heap pages handed back), its high-water mark is
// reset, and the work's peak is read against it afterwards.
class PeakWatch {
public:
    PeakWatch() {
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        start = statusBytes("VmRSS");
    }
    std::size_t added() const {
        const std::size_t peak = statusBytes("VmHWM");
        return peak > start ? peak - start : 0;
    }

private:
    std::size_t start = 0;
};

// With QV_BENCH_COLD_MEMORY set, every timed pass starts as a run's first load does, on memory
// fresh from the system (on some machines the first touch of each page costs more than the
// work done in it). Otherwise only the first pass does, and gives the peak; later passes
// reuse the heap the pass before freed.
bool watchEveryPass() {
    static const bool cold = qEnvironmentVariableIsSet("QV_BENCH_COLD_MEMORY");
    return cold;
}

// A watch for this pass when it is the first or every pass is watched; clears `first`.
std::optional<PeakWatch> watchThisPass(bool& first) {
    std::optional<PeakWatch> watch;
    if (first || watchEveryPass())
        watch.emplace();
    first = false;
    return watch;
}

// The floor a load is measured against: the same rows read through the SQLCipher C API with
// the same key, touching each text of the two columns and keeping nothing.
void BM_ReadRowsCApi(benchmark::State& s, const char* language) {
    const QByteArray path = QFile::encodeName(databasePath(language));
    const QByteArray key = dictionaryKeyText().toUtf8();
    std::int64_t rows = 0;
    std::int64_t bytes = 0;
    std::size_t peak = 0;
    bool first = true;
    for (auto _ : s) {
        s.PauseTiming();
        std::optional<PeakWatch> watch = watchThisPass(first);
        s.ResumeTiming();
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            s.SkipWithError("database not readable");
            return;
        }
        sqlite3_key(db, key.constData(), static_cast<int>(key.size()));
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT * FROM MyDict", -1, &q, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            s.SkipWithError("database not readable");
            return;
        }
        rows = 0;
        bytes = 0;
        std::uint64_t sum = 0;
        while (sqlite3_step(q) == SQLITE_ROW) {
            for (int column : {1, 2}) {
                const unsigned char* text = sqlite3_column_text(q, column);
                const int n = sqlite3_column_bytes(q, column);
                if (text && n > 0)
                    sum += text[0] + text[n - 1];
                bytes += n;
            }
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
        s.PauseTiming();
        if (watch)
            peak = watch->added();
        s.ResumeTiming();
        sqlite3_finalize(q);
        sqlite3_close_v2(db);
    }
    s.counters["rows"] = static_cast<double>(rows);
    s.counters["text_MB"] = static_cast<double>(bytes) / 1e6;
    s.counters["peak_per_text"] = bytes > 0 ? static_cast<double>(peak) / static_cast<double>(bytes) : 0;
}
BENCHMARK_CAPTURE(BM_ReadRowsCApi, English, "English")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadRowsCApi, German, "German")->Unit(benchmark::kMillisecond);

// A language load as the window runs it off the interface thread: the rows straight into a
// store. Counters against the raw (UTF-8) text of the rows: held_per_text, the heap the store
// holds afterwards; peak_per_text, the most memory the load added at any moment, the
// reader's buffers included.
void BM_LoadDictionary(benchmark::State& s, const char* language) {
    double heldRatio = 0;
    double peakRatio = 0;
    double textBytes = 0;
    bool first = true;
    for (auto _ : s) {
        s.PauseTiming();
        std::optional<PeakWatch> watch = watchThisPass(first);
        const std::size_t before = heapInUse();
        s.ResumeTiming();
        DictionaryRead read = readDictionaryStore(databasePath(language), dictionaryKeyText());
        // The program keeps the store for the run: measuring it and letting it go are not the load.
        s.PauseTiming();
        if (read.problem != DictionaryProblem::None) {
            s.SkipWithError("database not readable");
            return;
        }
        if (watch)
            peakRatio = static_cast<double>(watch->added()) / static_cast<double>(read.textBytes);
        read.connection.reset();
        const std::size_t held = heapInUse() - before;
        textBytes = static_cast<double>(read.textBytes);
        heldRatio = static_cast<double>(held) / textBytes;
        benchmark::DoNotOptimize(read.store->count());
        read.store.reset();
        s.ResumeTiming();
    }
    s.counters["text_MB"] = textBytes / 1e6;
    s.counters["held_per_text"] = heldRatio;
    s.counters["peak_per_text"] = peakRatio;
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
        d->FindInDictionary(globals(), QString::fromLatin1(pattern), found);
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
    // The search hands the pick the list it found; the store builds its word list on request.
    const QStringList every = d->words();
    for (auto _ : s) {
        QStringList picked = pickAtRandom(every, kMaxFoundWords, false, source);
        sortFoundWords(globals(), picked);
        benchmark::DoNotOptimize(picked.size());
    }
}
BENCHMARK(BM_RandomPick199English)->Unit(benchmark::kMicrosecond);

} // namespace
