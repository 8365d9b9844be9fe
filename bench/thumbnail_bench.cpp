#include <benchmark/benchmark.h>

#include "documents/PuzzleFile.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "shell/Thumbnail.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

using namespace qv;

namespace {

// A saved 25 by 20 crossword, laid out by the engine, with its grid well filled.
QByteArray largestPuzzleFile() {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    setRandomSource(std::make_unique<SystemRandom>(99));
    g.xzone = 25;
    g.yzone = 20;
    g.startpos = 1;
    const QStringList words = QStringLiteral("ELEPHANT GIRAFFE PENGUIN DOLPHIN KANGAROO TIGER CAMEL ZEBRA OWL RABBIT "
                                             "MONKEY PARACHUTE LION BEAR DEER FROG TOAD CRAB DUCK GOAT HARE LAMB LARK "
                                             "MINK MOTH NEWT PONY SEAL SWAN BADGER OTTER BEAVER WALRUS")
                                  .split(u' ');
    for (const QString& word : words) {
        ++g.wcnt;
        g.words(g.wcnt) = word;
        g.clues(g.wcnt) = QStringLiteral("An animal");
        g.Setwords();
    }
    QByteArray bytes = writePuzzleFile(g);
    resetGlobals();
    setRandomSource(nullptr);
    return bytes;
}

// The thumbnail as the file manager asks for it: the program started with --thumbnail 256
// on the puzzle file, with no display, until it has written the picture and ended.
void BM_ThumbnailOfTheLargestPuzzleAt256(benchmark::State& state) {
    QTemporaryDir dir;
    const QString puzzle = dir.filePath(QStringLiteral("largest.qvxtext"));
    const QString picture = dir.filePath(QStringLiteral("largest.png"));
    QFile file(puzzle);
    if (!file.open(QIODevice::WriteOnly) || file.write(largestPuzzleFile()) < 0) {
        state.SkipWithError("the puzzle file could not be written");
        return;
    }
    file.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (auto _ : state) {
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(QStringLiteral(QV_PROGRAM), {QStringLiteral("--thumbnail"), QStringLiteral("256"), puzzle, picture});
        if (!run.waitForFinished(10000) || run.exitCode() != 0) {
            state.SkipWithError("the program made no thumbnail");
            return;
        }
    }
}
BENCHMARK(BM_ThumbnailOfTheLargestPuzzleAt256)->Unit(benchmark::kMillisecond);

// The same work inside a running program: reading the file and drawing and writing the picture.
void BM_ThumbnailWorkOfTheLargestPuzzleAt256(benchmark::State& state) {
    QTemporaryDir dir;
    const QString puzzle = dir.filePath(QStringLiteral("largest.qvxtext"));
    QFile file(puzzle);
    if (!file.open(QIODevice::WriteOnly) || file.write(largestPuzzleFile()) < 0) {
        state.SkipWithError("the puzzle file could not be written");
        return;
    }
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeThumbnail(puzzle, dir.filePath(QStringLiteral("largest.png")), 256, nullptr));
}
BENCHMARK(BM_ThumbnailWorkOfTheLargestPuzzleAt256)->Unit(benchmark::kMillisecond);

} // namespace
