#pragma once

class QFile;

namespace qv {

// The one way the program opens a file the user named, to read it. Only a plain file, or a
// link to one, is opened: opening a named pipe waits until some other program writes into
// it, and the window would stand frozen meanwhile with the user's unsaved work in it; a
// device is no document either. Anything else is refused as a file that cannot be read.
bool openToRead(QFile& file);

} // namespace qv
