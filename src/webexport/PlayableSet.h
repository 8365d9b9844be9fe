#pragma once

#include "documents/Workspace.h"
#include "model/Globals.h"
#include "webexport/PageWriter.h"
#include "webexport/WebExportOptions.h"

#include <QDir>

namespace qv {

// The playable page set of the standard crossword: a frameset page joining a feedback
// frame (title bar and instructions, later the grid page's messages) above the grid page
// (letter boxes, clue lists, Check and Instructions buttons and the checking script), and
// the solution page (filled grid and the word list).
//
// Each file opened from disk is a page of its own origin in current browsers, so the grid
// page never reaches into the feedback frame's document: it posts the finished markup of
// its message to that frame, whose own small script shows it. The message carries no text
// as markup that the export did not escape.

// The base name of the set: the chosen file's name up to its first "." (the whole name
// without one); the page files are the base name followed by "main.htm", "w.htm", "c.htm".
QString playableBaseName(const QString& chosenFileName);

WebPage playableFramesetPage(const Globals& g, const QString& baseName);
// The feedback and grid pages stand in the colours of `web`.
WebPage playableFeedbackPage(const Globals& g, const WebExportOptions& web);
// The grid page; reads the numbering `cluenum` made and the clue texts of the placed words.
WebPage playableGridPage(const Globals& g, const WebExportOptions& web, const QString& baseName,
                         const WordTable<QString>& clueTexts);
WebPage playableSolutionPage(const Globals& g);

// The background picture the set's pages name ("image.gif"): one plain white pixel.
QByteArray playableBackgroundPicture();
// Writes it into the pages' folder unless a file of that name is already there; false when
// it could not be written.
bool writePlayableBackground(const QDir& folder);

// Writes the set: after the puzzle-kind test, a save dialog names the set (the chosen
// file itself is not written), the frameset, feedback and grid pages are written into its
// folder, then a second dialog asks where the solution page goes. A page that cannot be
// written is reported and ends the export. The background picture goes beside the pages;
// `files` notes where the set went once its pages stand.
void ExportHTMLPlayable(Globals& g, const WebExportOptions& web, Workspace& files);

} // namespace qv
