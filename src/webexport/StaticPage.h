#pragma once

#include "model/Globals.h"
#include "webexport/PageWriter.h"

namespace qv {

// The static web page of the standard crossword: title and instructions bands, the empty
// numbered grid and the Across and Down clue lists; and its solution page, the filled grid
// with the answers under the same headings. `fileName` is the page file's name, which
// stands in the page title. Both read the numbering `cluenum` made.
WebPage staticPuzzlePage(const Globals& g, const QString& fileName, const WordTable<QString>& clueTexts);
WebPage staticSolutionPage(const Globals& g);

// The solution file suggested for a page saved as `pageFileName`: its name up to the first
// "." (the whole name without one), then "Sol.html".
QString staticSolutionName(const QString& pageFileName);

// File > Export As HTML > Static Web Page, after the options window: asks where to save
// the page and writes it, then, when the solution switch is on, asks for and writes the
// solution page. Other puzzle kinds are refused with an alert; a page that cannot be
// written is reported and ends the export.
void ExportHTML(Globals& g);

} // namespace qv
