#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// Text for the clipboard, one line after another, each ending with this platform's line
// end (LF), the last included, so that it keeps its lines when pasted into an editor.
// Files keep the line ends of their own layouts; this is for the clipboard only.
QString clipboardText(const QStringList& lines);

} // namespace qv
