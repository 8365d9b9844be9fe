#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "support/ScriptedFileDialogs.h"
#include "support/StubWindow.h"
#include "dictionary/ImportPreview.h"
#include "model/Globals.h"
#include "platform/RtfText.h"
#include "wordlists/WordLists.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

using namespace qv;

namespace {

// The preview as the window fills it when the import command opens it: the RTF conversion,
// the raw text and the sorted rows.
class PreviewFiller : public test::StubWindow {
public:
    void showImportPreview(int separator) {
        Globals& g = globals();
        if (g.textformat == 1) {
            g.tempwc = rtfPreviewLines(RtfText::toPlainText(g.RTFtext));
            g.wcnt = static_cast<int>(g.tempwc.size());
        }
        raw = previewRawText(g.tempwc);
        PreviewReading reading = readPreviewLines(globals(), g.tempwc, separator);
        sortPreviewRows(globals(), reading.rows);
        rows = reading.rows.size() + static_cast<size_t>(g.importRowsLeftOut);
        count = previewCountText(static_cast<qsizetype>(rows));
    }
    QString raw;
    QString count;
    size_t rows = 0;
};

// A word/clue list of `lines` lines (at least `bytes` bytes when that is larger) in the given
// form: 0 TAB, 1 colon, 2 RTF. Returns the number of lines written.
int writeList(const QString& path, int form, int lines, qint64 bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return 0;
    if (form == 2)
        f.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 ");
    int i = 0;
    for (; i < lines || f.size() < bytes; ++i) {
        // Every word once, out of order: an odd step is a one-to-one shuffle modulo 2^24, so
        // the preview, which takes a word once, counts every line.
        const QByteArray word = "WORD" + QByteArray::number((static_cast<qint64>(i) * 7919) & 0xFFFFFF);
        const QByteArray clue = "a clue of some length for line " + QByteArray::number(i);
        if (form == 0)
            f.write(word + '\t' + clue + '\n');
        else if (form == 1)
            f.write(word + ':' + clue + '\n');
        else
            f.write(word + "\\tab " + clue + "\\par\n");
    }
    if (form == 2)
        f.write("}");
    return i;
}

// Peak memory added while `run` runs, in bytes (the process's peak resident size is reset
// first).
template <typename Run>
qint64 peakAddedMemory(Run run) {
    auto status = [](const char* key) -> qint64 {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith(key))
                return line.mid(static_cast<qsizetype>(strlen(key))).trimmed().split(' ').value(0).toLongLong() * 1024;
        return 0;
    };
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
    reset.close();
    const qint64 before = status("VmRSS:");
    run();
    return status("VmHWM:") - before;
}

// Lines (range 0) and form (range 1); a line count of 0 means a 5 MB list, -1 a 50 MB list
// (a tenth of each in a smoke run).
void BM_ImportToPreview(benchmark::State& state) {
    QTemporaryDir tmp;
    const int form = static_cast<int>(state.range(1));
    const qint64 bytes = (state.range(0) == 0 ? 5 << 20 : state.range(0) < 0 ? 50 << 20 : 0) / (bench::smokeRun() ? 10 : 1);
    const int lines = static_cast<int>(std::max<int64_t>(state.range(0), 0));
    const QString path = tmp.filePath(form == 2 ? QStringLiteral("list.rtf") : QStringLiteral("list.txt"));
    const int written = writeList(path, form, lines, bytes);
    test::ScriptedFileDialogs dialogs;
    PreviewFiller window;
    Workspace files;
    auto once = [&] {
        resetGlobals();
        dialogs.choose(path);
        if (const std::optional<int> separator = wordlists::LoadWordClue(qv::globals(), files, window))
            window.showImportPreview(*separator);
    };
    for (auto _ : state) {
        once();
        benchmark::DoNotOptimize(window.rows);
    }
    state.counters["added_MB"] = static_cast<double>(peakAddedMemory(once)) / (1 << 20);
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / (1 << 20);
    state.SetLabel(form == 0 ? "TAB" : form == 1 ? "colon" : "RTF");
    if (window.rows != static_cast<size_t>(written))
        state.SkipWithError("not every line was counted for the preview");
}
BENCHMARK(BM_ImportToPreview)
    ->ArgsProduct({{10000}, {0, 1, 2}})
    ->ArgsProduct({{0}, {0, 1}})
    ->Args({-1, 0})
    ->Unit(benchmark::kMillisecond);

void BM_SaveSQLiteFrom77000Lines(benchmark::State& state) {
    QStringList lines;
    for (int i = 0; i < 77000; ++i)
        lines << QStringLiteral("word%1 : a meaning of middling length, number %1").arg(i);
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("built.sqlite"));
    for (auto _ : state) {
        QString error;
        auto db = buildDictionaryInMemory(dictionaryRowsFromLines(lines), &error);
        if (!db || !exportDictionaryDatabase(db.get(), path, QStringLiteral("bench key"), &error))
            state.SkipWithError("the database was not written");
    }
}
BENCHMARK(BM_SaveSQLiteFrom77000Lines)->Unit(benchmark::kMillisecond);

} // namespace
