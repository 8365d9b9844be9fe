#pragma once

class QWidget;

namespace qv {

class Globals;
class Parts;

// The handler of the File > Export As HTML items, rows of the window's command table: every
// item needs a placed word; then the options window of its page kind opens on `window`.
bool startWebExport(Globals& g, Parts& parts, int htmltype, QWidget* window);

} // namespace qv
