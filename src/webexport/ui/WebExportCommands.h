#pragma once

class QWidget;

namespace qv {

class Globals;
class WebExportOptions;
class Workspace;

// The File > Export As HTML items. Each refuses with its alert when no word is placed or
// the puzzle is not a standard crossword; otherwise it sets the `htmltype` of `web` to its
// kind and shows the "Web Page Options" sheet on `parent`, whose OK runs that kind's export
// (its save dialogs open where `files` last were).
void exportStaticWebPage(Globals& g, WebExportOptions& web, Workspace& files, QWidget* parent);
void exportPlayableWebPageSet(Globals& g, WebExportOptions& web, Workspace& files, QWidget* parent);
// The same for any kind by its `htmltype`; a kind whose export is not offered yet does
// nothing.
void exportWebPage(Globals& g, WebExportOptions& web, Workspace& files, int htmltype, QWidget* parent);
// Whether a kind's item is offered (enabled) at all.
bool webPageKindAvailable(int htmltype);

} // namespace qv
