#pragma once

#include "documents/Workspace.h"
#include "model/Globals.h"
#include "webexport/PageWriter.h"
#include "webexport/WebExportOptions.h"

namespace qv {

// How one page of a web export ended: written, not written because the user cancelled
// its dialog or the puzzle kind has no such page, or failed to be written (the user has
// been told). A failure ends the export; the solution page follows the others.
enum class WebPageOutcome { Written, NotWritten, Failed };

// The solution page of the interactive and two-frame pages: the title bar, the filled
// grid, the numbered across and down answers and the home page bar. Reads the numbering
// `cluenum` made, in the text colour of `web`.
WebPage webSolutionPage(const Globals& g, const WebExportOptions& web);

// Asks where the solution page goes and writes it there, numbering the clues first so
// that its lists belong to the grid as it is now, whatever the page before it did. The
// dialog opens where `files` last were, which then note the page's folder.
WebPageOutcome ExportHTMLP2Solution(Globals& g, const WebExportOptions& web, Workspace& files);

} // namespace qv
