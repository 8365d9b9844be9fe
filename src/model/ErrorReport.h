#pragma once

#include <exception>

#include <QString>

namespace qv {

// The five-line report of a failure caught while drawing, naming the routine that was
// drawing (`rsMyModule`), in one plain message box.
QString errorReportText(std::exception_ptr failure);
void HandleMyError(std::exception_ptr failure);

} // namespace qv
