#pragma once

class QWidget;

namespace qv {

class Globals;

// The File > Export As HTML items. Each refuses with its alert when no word is placed or
// the puzzle is not a standard crossword; otherwise it sets `htmltype` to its kind and
// shows the "Web Page Options" sheet on `parent`, whose OK runs that kind's export.
void exportStaticWebPage(Globals& g, QWidget* parent);
void exportPlayableWebPageSet(Globals& g, QWidget* parent);
// The same for any kind by its `htmltype`; a kind whose export is not offered yet does
// nothing.
void exportWebPage(Globals& g, int htmltype, QWidget* parent);
// Whether a kind's item is offered (enabled) at all.
bool webPageKindAvailable(int htmltype);

} // namespace qv
