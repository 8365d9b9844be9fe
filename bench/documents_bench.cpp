#include <benchmark/benchmark.h>

#include "support/StubWindow.h"
#include "documents/Documents.h"
#include "documents/PuzzleFile.h"
#include "documents/ui/RecoveryKeeper.h"
#include "model/DocumentState.h"
#include "model/Globals.h"
#include "platform/Alerts.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace qv;

namespace {

// A full puzzle: a 25 by 20 grid with every cell lettered, 150 placed and 50 unused words
// (200 in the word list), clues on all of them and a picture of about 1 MB as JPEG.
QImage noisyPicture() {
    QImage picture(700, 700, QImage::Format_RGB32);
    QRandomGenerator rng(7);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = rng.generate() | 0xff000000u;
    }
    return picture;
}

void fullPuzzle(const QImage& picture) {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    g.Puzzletitle = g.savepuzzletitle = QStringLiteral("A full puzzle");
    g.instructions = g.saveinstructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
    for (int y = 1; y <= 20; ++y) {
        for (int x = 1; x <= 25; ++x)
            g.letter(x, y) = QString(QChar(u'A' + (x + y) % 26));
    }
    g.totalwords = 150;
    for (int k = 1; k <= 150; ++k) {
        g.list(k) = QStringLiteral("WORD");
        g.listd(k) = k % 2 ? 2 : 1;
        g.listx(k) = 1 + k % 20;
        g.listy(k) = 1 + k % 16;
        g.clist(k) = QStringLiteral("The clue of placed word number %1, long enough to be typical").arg(k);
    }
    g.wcnt = 200;
    for (int k = 1; k <= 200; ++k) {
        g.words(k) = QStringLiteral("WORD%1").arg(k);
        g.clues(k) = QStringLiteral("The clue of word %1").arg(k);
    }
    g.ucnt = 50;
    for (int k = 1; k <= 50; ++k)
        g.ulist(k) = QStringLiteral("UNUSED%1").arg(k);
    g.gposition = 3;
    g.newbmp = 1;
    g.stretch = true;
    g.Clipart = picture;
}

struct Setup {
    Setup() {
        picture = noisyPicture();
        path = dir.filePath(QStringLiteral("full.qvxtext"));
        fullPuzzle(picture);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(writePuzzleFile(globals()));
    }
    QTemporaryDir dir;
    QString path;
    QImage picture;
};

Setup& setup() {
    static Setup s;
    return s;
}

// Save of a document whose picture is unchanged since it was read or last saved: the
// JPEG data of the picture are written as they are.
void BM_SaveFullPuzzle(benchmark::State& s) {
    Setup& su = setup();
    test::StubWindow view;
    Workspace files;
    Documents docs(globals(), files, view);
    fullPuzzle(su.picture);
    files.savevolfile = su.path;
    jpegData(globals().Clipart);
    for (auto _ : s) {
        globals().gsavecrossword = true;
        if (docs.SaveFW() != SaveResult::Saved)
            s.SkipWithError("save failed");
    }
    s.counters["bytes"] = static_cast<double>(QFile(su.path).size());
}
BENCHMARK(BM_SaveFullPuzzle)->Unit(benchmark::kMillisecond);

// Save right after the picture changed: the picture is encoded at quality 100 first.
void BM_SaveFullPuzzleNewPicture(benchmark::State& s) {
    Setup& su = setup();
    test::StubWindow view;
    Workspace files;
    Documents docs(globals(), files, view);
    fullPuzzle(su.picture);
    files.savevolfile = su.path;
    for (auto _ : s) {
        s.PauseTiming();
        globals().Clipart = su.picture.copy(); // a new picture, not yet encoded
        s.ResumeTiming();
        if (docs.SaveFW() != SaveResult::Saved)
            s.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveFullPuzzleNewPicture)->Unit(benchmark::kMillisecond);

// Open of the full puzzle file handed over: a new document, reading, checking, decoding
// the picture and filling the document.
void BM_OpenFullPuzzle(benchmark::State& s) {
    Setup& su = setup();
    test::StubWindow view;
    Workspace files;
    Documents docs(globals(), files, view);
    for (auto _ : s) {
        if (!docs.OpenFW(su.path))
            s.SkipWithError("open failed");
    }
}
BENCHMARK(BM_OpenFullPuzzle)->Unit(benchmark::kMillisecond);

// Reading and checking alone, from memory, picture decoding included.
void BM_ReadFullPuzzle(benchmark::State& s) {
    Setup& su = setup();
    QFile f(su.path);
    f.open(QIODevice::ReadOnly);
    const QByteArray data = f.readAll();
    for (auto _ : s)
        benchmark::DoNotOptimize(readPuzzleFile(data));
}
BENCHMARK(BM_ReadFullPuzzle)->Unit(benchmark::kMillisecond);

// What keeping a recovery copy costs the interface thread each time: taking the full puzzle's
// state, which shares its texts and picture.
void BM_RecoveryStateTaken(benchmark::State& s) {
    fullPuzzle(setup().picture);
    for (auto _ : s)
        benchmark::DoNotOptimize(DocumentState::capture(globals()));
}
BENCHMARK(BM_RecoveryStateTaken)->Unit(benchmark::kMicrosecond);

// A whole recovery copy of the full puzzle after a change, asked for and waited for: the state
// taken and compared here, the file's bytes made and written on the copies' own thread.
void BM_RecoveryCopyWritten(benchmark::State& s) {
    fullPuzzle(setup().picture);
    jpegData(globals().Clipart);
    QTemporaryDir dir;
    Workspace files;
    RecoveryKeeper keeper(globals(), files, nullptr, dir.path());
    globals().gsavecrossword = true;
    int change = 0;
    for (auto _ : s) {
        globals().clist(1) = QString::number(++change);
        keeper.keepNow();
        if (!keeper.finishWrites())
            s.SkipWithError("the copy was not written");
    }
}
BENCHMARK(BM_RecoveryCopyWritten)->Unit(benchmark::kMillisecond);

} // namespace
