#include <benchmark/benchmark.h>

#include "support/ScriptedFileDialogs.h"
#include "support/StubWindow.h"
#include "dictionary/ImportPreview.h"
#include "model/Globals.h"
#include "platform/RtfText.h"
#include "wordlists/WordLists.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qv;

namespace {

// The preview as the window fills it: the RTF conversion, the raw text and the sorted rows.
class PreviewFiller : public test::StubWindow {
public:
    void showImportPreview() override {
        Globals& g = globals();
        if (g.textformat == 1) {
            g.tempwc = rtfPreviewLines(RtfText::toPlainText(g.RTFtext));
            g.wcnt = static_cast<int>(g.tempwc.size());
        }
        raw = previewRawText(g.tempwc);
        PreviewReading reading = readPreviewLines(g.tempwc, g.sseparator);
        sortPreviewRows(reading.rows);
        rows = reading.rows.size();
    }
    QString raw;
    size_t rows = 0;
};

// 10,000 word/clue lines in the given form.
QString writeList(const QTemporaryDir& tmp, int form) {
    QByteArray text = form == 2 ? QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 ") : QByteArray();
    for (int i = 0; i < 10000; ++i) {
        const QByteArray word = "WORD" + QByteArray::number((i * 7919) % 10000);
        const QByteArray clue = "a clue of some length for line " + QByteArray::number(i);
        if (form == 0)
            text += word + '\t' + clue + '\n';
        else if (form == 1)
            text += word + ':' + clue + '\n';
        else
            text += word + "\\tab " + clue + "\\par\n";
    }
    if (form == 2)
        text += '}';
    const QString path = tmp.filePath(form == 2 ? QStringLiteral("list.rtf") : QStringLiteral("list.txt"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return path;
}

void BM_ImportToPreview(benchmark::State& state) {
    QTemporaryDir tmp;
    const QString path = writeList(tmp, static_cast<int>(state.range(0)));
    test::ScriptedFileDialogs dialogs;
    PreviewFiller window;
    for (auto _ : state) {
        resetGlobals();
        dialogs.choose(path);
        wordlists::LoadWordClue(window);
        benchmark::DoNotOptimize(window.rows);
    }
    state.SetLabel(state.range(0) == 0 ? "TAB" : state.range(0) == 1 ? "colon" : "RTF");
    // An RTF list ending in a paragraph mark has an empty last line, which reads as a row too.
    if (window.rows < 10000)
        state.SkipWithError("not every line reached the preview");
}
BENCHMARK(BM_ImportToPreview)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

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
