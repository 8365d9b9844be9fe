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

// A renderer table whose every slot records its name (and the part of a communicative grid)
// in `calls`, so tests see which renderers a sheet reaches and in what order.
inline Renderers recordingRenderers(QStringList& calls) {
    Renderers r;
    auto pgx = [&calls](const char* name) {
        return [&calls, name](Page&, PrintSurface&, int) { calls << QString::fromLatin1(name); };
    };
    auto gx = [&calls](const char* name) { return [&calls, name](PrintSurface&, int) { calls << QString::fromLatin1(name); }; };
    auto g = [&calls](const char* name) { return [&calls, name](PrintSurface&) { calls << QString::fromLatin1(name); }; };
    auto pg = [&calls](const char* name) { return [&calls, name](Page&, PrintSurface&) { calls << QString::fromLatin1(name); }; };
    auto pp = [&calls](const char* name) { return [&calls, name](Page&, Printer&) { calls << QString::fromLatin1(name); }; };
    r.DrawCrossword = pgx("DrawCrossword");
    r.DrawCrosswordNoPeeky = pgx("DrawCrosswordNoPeeky");
    r.DrawCrosswordSol = gx("DrawCrosswordSol");
    r.DrawCrosswordSolSmall = gx("DrawCrosswordSolSmall");
    r.DrawCrosswordSolText = g("DrawCrosswordSolText");
    r.printcrossclues1 = pp("printcrossclues1");
    r.printcrossclues21 = pp("printcrossclues21");
    r.WordlistPuzzle1 = pp("WordlistPuzzle1");
    r.DrawCrosswordCom = [&calls](Page&, PrintSurface&, int, int part) { calls << QStringLiteral("DrawCrosswordCom:%1").arg(part); };
    r.DrawClueless = g("DrawClueless");
    r.DrawCluelessSol = g("DrawCluelessSol");
    r.DrawCurrentClueless = pg("DrawCurrentClueless");
    r.DrawCurrentCluelessSol = pg("DrawCurrentCluelessSol");
    r.DrawStandard = pgx("DrawStandard");
    r.DrawStandardSol = pgx("DrawStandardSol");
    r.DrawClueFword = pgx("DrawClueFword");
    r.DrawClueFwordSol = gx("DrawClueFwordSol");
    r.WordlistFSol = [&calls](Page&, int) { calls << QStringLiteral("WordlistFSol"); };
    r.WordlistF = [&calls](Page&) { calls << QStringLiteral("WordlistF"); };
    r.WordlistCF = pg("WordlistCF");
    r.PrintFclueClues = pg("PrintFclueClues");
    r.Setcircle = [&calls] { calls << QStringLiteral("Setcircle"); };
    r.DrawPCircle = pgx("DrawPCircle");
    r.DrawPCircleSol = pgx("DrawPCircleSol");
    r.DrawJumbleWord = pg("DrawJumbleWord");
    r.DrawJumbleWordSol = pg("DrawJumbleWordSol");
    r.DrawJumbleClue = pg("DrawJumbleClue");
    r.DrawJumbleClueSol = pg("DrawJumbleClueSol");
    r.DrawJumbleCartoon = pg("DrawJumbleCartoon");
    r.DrawJumbleCartoonSol = pg("DrawJumbleCartoonSol");
    r.DrawWordmatch = pg("DrawWordmatch");
    r.DrawWordmatchSol = pg("DrawWordmatchSol");
    r.DrawCodeWords = pg("DrawCodeWords");
    r.DrawCodeWordsSol = pg("DrawCodeWordsSol");
    r.DrawDefinitions = pg("DrawDefinitions");
    r.DrawDefinitionsSol = pg("DrawDefinitionsSol");
    return r;
}

} // namespace qv::test
