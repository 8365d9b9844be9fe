#pragma once

#include "documents/Workspace.h"
#include "model/Globals.h"
#include "webexport/PageWriter.h"
#include "webexport/WebExportOptions.h"

namespace qv {

// The static web page of the standard crossword: title and instructions bands, the empty
// numbered grid and the Across and Down clue lists; and its solution page, the filled grid
// with the answers under the same headings. `fileName` is the page file's name, which
// stands in the page title. Both read the numbering `cluenum` made, and the colours of `web`.
WebPage staticPuzzlePage(const Globals& g, const WebExportOptions& web, const QString& fileName,
                         const WordTable<QString>& clueTexts);
WebPage staticSolutionPage(const Globals& g, const WebExportOptions& web);

// The solution file suggested for a page saved as `pageFileName`: its name up to the first
// "." (the whole name without one), then "Sol.html".
QString staticSolutionName(const QString& pageFileName);

// File > Export As HTML > Static Web Page, after the options window: asks where to save
// the page and writes it, then, when the solution switch is on, asks for and writes the
// solution page. Other puzzle kinds are refused with an alert; a page that cannot be
// written is reported and ends the export. The solution dialog opens where the page went,
// and `files` notes the folder of the last page written.
void ExportHTML(Globals& g, const WebExportOptions& web, Workspace& files);

} // namespace qv
