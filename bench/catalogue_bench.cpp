#include <benchmark/benchmark.h>
#include "platform/Random.h"
static void BM_RandomDraw(benchmark::State& s) {
    qv::SystemRandom r(1);
    for (auto _ : s) benchmark::DoNotOptimize(r.upTo(25));
}
BENCHMARK(BM_RandomDraw);
