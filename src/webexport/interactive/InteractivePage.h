#pragma once

#include "model/Globals.h"
#include "webexport/PageWriter.h"
#include "webexport/interactive/SolutionPage.h"

namespace qv {

// The interactive crossword page: one XHTML file with its stylesheet and script, the grid
// whose clue numbers open an answer box, the two clue lists, a Check button that scores
// with penalties, and a five-minute countdown that ends in a last check and locks the page.
// `clueTexts` are the texts shown for placed words 1..totalwords; `pictureName` is the
// name of the background picture saved beside the page, empty for none. Reads the
// numbering `cluenum` made.
WebPage interactivePage(const Globals& g, const WordTable<QString>& clueTexts, const QString& pictureName);

// The script's data arrays L, CL and G: the letters, the clue numbers and the empty
// guesses, one line per grid row.
QStringList interactiveDataArrays(const Globals& g);

// The grid table and the Check button under it.
QStringList interactiveGrid(const Globals& g);

// File > Export As HTML > Interactive Web Page, after the options window: asks where to
// save the page, numbers the clues, offers to save the background picture beside the page
// and writes the page. Other puzzle kinds write nothing. The dialog opens where `files`
// last were, which then note the page's folder.
WebPageOutcome ExportHTMLP4(Globals& g, WebExportOptions& web, Workspace& files);

} // namespace qv
