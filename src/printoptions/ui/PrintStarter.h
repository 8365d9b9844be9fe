#pragma once

#include "model/PrintJob.h"

#include <functional>

class QWidget;

namespace qv {

// What an options window's OK starts once the window has closed: the print report of the
// job its OK made, on the current puzzle, through the system print dialog, attached to
// `window` (the main window, or nullptr). Another starter (a PDF printer, say) can take its
// place; an empty function restores the dialog.
using PrintStarter = std::function<void(QWidget* window, const PrintJob& job)>;
void setPrintStarter(PrintStarter starter);
// Runs the print report of `job` through the current starter.
void startPrintReport(QWidget* window, const PrintJob& job);

} // namespace qv
