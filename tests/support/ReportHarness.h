#pragma once

#include "kinds/PuzzleReport.h"
#include "model/Globals.h"
#include "support/RecordingPrint.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qv::test {

// Runs the puzzle report (or a subclass of it) on a recording print job and keeps the job
// for inspection.
template <typename Report = PuzzleReport>
struct ReportHarness {
    RecordingPrintPlatform* platform = nullptr;
    int first = 1;
    int last = INT_MAX;
    bool cancel = false;
    PageSetupMetrics setup{612, 792, -18, -18, 72, 72};
    std::vector<PuzzleKindDescriptor> kinds; // the report's records, kept as long as it is
    std::unique_ptr<Report> report;

    explicit ReportHarness(PuzzleKindTable table = puzzleKindDescriptors()) : kinds(table.begin(), table.end()) {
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
            globals(), PuzzleKindTable(kinds));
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

// The calls the recording records note themselves in: the list last handed to recordingKinds().
inline QStringList*& recordedCalls() {
    static QStringList* calls = nullptr;
    return calls;
}

inline void noteCall(const QString& name) {
    if (QStringList* calls = recordedCalls())
        *calls << name;
}

// The program's kind records with every kind's sheet and answer, and every list a kind has,
// noting what was reached in `calls` ("sheet:1", "answer:5", "WordlistF"), so tests see which
// bodies a sheet reaches and in what order. The records are otherwise the program's.
inline std::vector<PuzzleKindDescriptor> recordingKinds(QStringList& calls) {
    recordedCalls() = &calls;
    std::vector<PuzzleKindDescriptor> kinds(puzzleKindDescriptors().begin(), puzzleKindDescriptors().end());
    for (PuzzleKindDescriptor& k : kinds) {
        k.sheet = [](Page&, PrintSurface&, const Globals& gl, int) {
            noteCall(QStringLiteral("sheet:%1").arg(kindCode(gl.worksheet)));
        };
        k.answer = [](Page&, PrintSurface&, const Globals& gl, int) {
            noteCall(QStringLiteral("answer:%1").arg(kindCode(gl.worksheet)));
        };
        SheetListBodies& l = k.listBodies;
        if (l.oneClueColumn)
            l.oneClueColumn = [](Page&, Printer&, const Globals&) { noteCall(QStringLiteral("printcrossclues1")); };
        if (l.twoClueColumns)
            l.twoClueColumns = [](Page&, Printer&, const Globals&) { noteCall(QStringLiteral("printcrossclues21")); };
        if (l.wordListBlock)
            l.wordListBlock = [](Page&, Printer&, const Globals&) { noteCall(QStringLiteral("WordlistPuzzle1")); };
        if (l.wordList)
            l.wordList = [](Page&, Printer&, const Globals&) { noteCall(QStringLiteral("WordlistF")); };
        if (l.clueWords)
            l.clueWords = [](Page&, Printer&, const Globals&) { noteCall(QStringLiteral("WordlistCF")); };
        if (l.numberedClues)
            l.numberedClues = [](Page&, Printer&, const Globals&) { noteCall(QStringLiteral("PrintFclueClues")); };
    }
    return kinds;
}

// The program's kind records without any body or list: the report draws its frame, title and
// headings alone.
inline std::vector<PuzzleKindDescriptor> kindsWithoutBodies() {
    std::vector<PuzzleKindDescriptor> kinds(puzzleKindDescriptors().begin(), puzzleKindDescriptors().end());
    for (PuzzleKindDescriptor& k : kinds) {
        k.sheet = nullptr;
        k.answer = nullptr;
        k.prepare = nullptr;
        k.listBodies = {};
    }
    return kinds;
}

// The program's kind records with the bodies and lists of `drawn` alone; the other kinds draw
// nothing.
inline std::vector<PuzzleKindDescriptor> kindsDrawnOnly(std::initializer_list<PuzzleKind> drawn) {
    std::vector<PuzzleKindDescriptor> kinds = kindsWithoutBodies();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (std::find(drawn.begin(), drawn.end(), kinds[i].kind) != drawn.end())
            kinds[i] = puzzleKindDescriptors()[i];
    return kinds;
}

// The record of `kind` in a table of records made above.
inline PuzzleKindDescriptor& recordOf(std::vector<PuzzleKindDescriptor>& kinds, PuzzleKind kind) {
    for (PuzzleKindDescriptor& k : kinds)
        if (k.kind == kind)
            return k;
    throw std::out_of_range("no record of that kind");
}

} // namespace qv::test
