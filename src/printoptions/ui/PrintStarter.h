#pragma once

#include "model/PrintJob.h"

#include <functional>

class QWidget;

namespace qv {

class Globals;

// What an options window's OK starts once the window has closed: the print report of the
// job its OK made, on the puzzle the window edits, through the system print dialog, attached to
// `window` (the main window, or nullptr). Another starter (a PDF printer, say) can take its
// place; an empty function restores the dialog.
using PrintStarter = std::function<void(QWidget* window, const PrintJob& job)>;
void setPrintStarter(PrintStarter starter);
// Runs the print report of `job` on the puzzle of `state` through the current starter.
void startPrintReport(Globals& state, QWidget* window, const PrintJob& job);

} // namespace qv
