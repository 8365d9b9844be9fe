#pragma once

#include "model/Globals.h"
#include "webexport/PageWriter.h"
#include "webexport/interactive/SolutionPage.h"

namespace qv {

// The two-frame playable page: one file whose script holds the puzzle and fills a frame of
// instructions, clues and results above a frame with the title, two Check rows and the
// grid. The options page takes its title, instructions, author and colours from the
// options window; the template page has fixed ones and adds no answer lengths.
enum class TwoFrameVariant { Options, Template };

// `clueTexts` are the texts shown for placed words 1..totalwords; reads the numbering
// `cluenum` made; the options page stands in the colours of `web`.
WebPage twoFramePage(const Globals& g, const WebExportOptions& web, const WordTable<QString>& clueTexts,
                     TwoFrameVariant variant);

// The puzzle's data block: the arrays L, C, G, A and D and the two empty lists.
QStringList twoFrameDataBlock(const Globals& g, const WordTable<QString>& clueTexts, TwoFrameVariant variant);

// File > Export As HTML > Playable Web Page and Playable Web Page Template, after the
// options window: asks where to save the page, numbers the clues and writes the page.
// Other puzzle kinds write nothing. The dialog opens where `files` last were, which then note
// the page's folder.
WebPageOutcome ExportHTMLP2(Globals& g, const WebExportOptions& web, Workspace& files);
WebPageOutcome ExportHTMLP5(Globals& g, const WebExportOptions& web, Workspace& files);

} // namespace qv
