#pragma once

#include <exception>

#include <QString>

namespace qv {

// The five-line report of a failure, naming the routine that was drawing when it happened
// (`module`: empty where no drawing routine was at work), in one plain message box.
QString errorReportText(std::exception_ptr failure, const QString& module = QString());
void HandleMyError(std::exception_ptr failure, const QString& module = QString());

} // namespace qv
