/*
 * Builds a failure's report from the exception's type and message plus the module name, joined by
 * carriage returns, the doubled one leaving a blank line after the heading.
 */
#include "model/ErrorReport.h"
#include "text/App.h"

#include "platform/Alerts.h"
#include "text/Errors.h"

namespace qv {

QString errorReportText(std::exception_ptr failure, const QString& module) {
    const QChar cr(13);
    return App::kAnErrorOccurred() + cr + cr + App::kType() + errorTypeText(failure) + cr +
           App::kModule() + module + cr + App::kMessage2() +
           errorMessage(failure) + cr;
}

void HandleMyError(std::exception_ptr failure, const QString& module) {
    alerts().showPlainMessage(errorReportText(failure, module));
}

} // namespace qv
