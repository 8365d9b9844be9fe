#pragma once

#include "report/CrosswordReport.h"
#include "support/RecordingPrint.h"

#include <QStringList>

#include <memory>

namespace qv::test {

// Runs the puzzle report (or a subclass of it) on a recording print job and keeps the job
// for inspection.
template <typename Report = CrosswordReport>
struct ReportHarness {
    RecordingPrintPlatform* platform = nullptr;
    int first = 1;
    int last = INT_MAX;
    bool cancel = false;
    PageSetupMetrics setup{612, 792, -18, -18, 72, 72};
    std::unique_ptr<Report> report;

    explicit ReportHarness(const Renderers& table) {
        report = std::make_unique<Report>(
            [this] {
                auto p = std::make_unique<RecordingPrintPlatform>();
                p->first = first;
                p->last = last;
                p->cancel = cancel;
                p->setup = setup;
                platform = p.get();
                return p;
            },
            table);
    }
    void run() { report->Run(false); }
    RecordingPrintSurface& job() { return *platform->job; }
    Page& page() { return *report->page(); }
    // The recorded text operations of one sheet.
    std::vector<RecordingSurface::Op> texts(size_t sheet) { return job().sheets.at(sheet)->opsOf("text"); }
    // The first text operation with this text on the sheet, or nullptr.
    const RecordingSurface::Op* text(size_t sheet, const QString& t) {
        for (const auto& op : job().sheets.at(sheet)->ops)
            if (op.kind == "text" && op.text == t)
                return &op;
        return nullptr;
    }
};

// A renderer table whose every kind's pair and every list records what was reached in `calls`
// ("sheet:1", "answer:5", "WordlistF"), so tests see which renderers a sheet reaches and in
// what order.
inline Renderers recordingRenderers(QStringList& calls) {
    Renderers r;
    auto body = [&calls](const QString& name) { return [&calls, name](Page&, PrintSurface&, const Globals&, int) { calls << name; }; };
    for (const PuzzleKind kind : kAllPuzzleKinds)
        r.kinds[kind] = {body(QStringLiteral("sheet:%1").arg(kindCode(kind))),
                         body(QStringLiteral("answer:%1").arg(kindCode(kind)))};
    auto pp = [&calls](const char* name) { return [&calls, name](Page&, Printer&, const Globals&) { calls << QString::fromLatin1(name); }; };
    auto pg = [&calls](const char* name) { return [&calls, name](Page&, PrintSurface&, const Globals&) { calls << QString::fromLatin1(name); }; };
    r.printcrossclues1 = pp("printcrossclues1");
    r.printcrossclues21 = pp("printcrossclues21");
    r.WordlistPuzzle1 = pp("WordlistPuzzle1");
    r.WordlistF = [&calls](Page&, const Globals&) { calls << QStringLiteral("WordlistF"); };
    r.WordlistCF = pg("WordlistCF");
    r.PrintFclueClues = pg("PrintFclueClues");
    return r;
}

} // namespace qv::test
