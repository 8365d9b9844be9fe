#pragma once

#include "model/Globals.h"
#include "render/crossword/CrosswordRenderers.h"
#include "kinds/PuzzleReport.h"
#include "support/PuzzleFixture.h"
#include "support/RecordingPrint.h"
#include "support/ReportHarness.h"
#include "text/Catalogue.h"

#include <QStringList>

#include <vector>

namespace qv::test {

// A fresh puzzle with the print settings of an English sheet in black and white, clue lists
// at size 10 in the application font, and helpers to find what a recording job drew.
class SheetFixture : public PuzzleFixture {
protected:
    SheetFixture() {
        Catalogue::setInterfaceLanguage(QString());
        g.PrintLanguage = QStringLiteral("Default");
        g.cluesize = 10;
        g.numbersize = 8;
        g.titlesize = 24;
        g.acrosstitle = QStringLiteral("Across");
        g.downtitle = QStringLiteral("Down");
        g.Puzzletitle = QStringLiteral("Crossword Puzzle");
        g.answerlength = false;
        g.wordlisttype = 1;
        g.lettercase = 1;
    }

    // The crosswords' bodies and lists alone.
    std::vector<PuzzleKindDescriptor> table =
        kindsDrawnOnly({PuzzleKind::StandardCrossword, PuzzleKind::NoPeekyCrossword});

    using Ops = std::vector<RecordingSurface::Op>;

    static Ops opsOf(const RecordingSurface& s, const QString& kind) { return s.opsOf(kind); }

    // The first text drawn with this text on any sheet of a job: its sheet and operation.
    struct Found {
        int sheet = -1;
        RecordingSurface::Op op;
        int count = 0;
    };
    static Found find(const RecordingPrintSurface& job, const QString& text) {
        Found f;
        for (size_t s = 0; s < job.sheets.size(); ++s)
            for (const auto& op : job.sheets[s]->opsOf("text"))
                if (op.text == text && f.count++ == 0) {
                    f.sheet = static_cast<int>(s);
                    f.op = op;
                }
        return f;
    }
    static Found find(const RecordingSurface& s, const QString& text) {
        Found f;
        for (const auto& op : s.opsOf("text"))
            if (op.text == text && f.count++ == 0) {
                f.sheet = 0;
                f.op = op;
            }
        return f;
    }
};

} // namespace qv::test
