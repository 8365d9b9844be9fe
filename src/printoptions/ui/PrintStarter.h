#pragma once

#include <functional>

class QWidget;

namespace qv {

// What an options window's OK starts once the window has closed: the print report of the
// current puzzle through the system print dialog, attached to `window` (the main window, or
// nullptr). Another starter (a PDF printer, say) can take its place; an empty function restores the dialog.
using PrintStarter = std::function<void(QWidget* window)>;
void setPrintStarter(PrintStarter starter);
// Runs the print report through the current starter.
void startPrintReport(QWidget* window);

} // namespace qv
