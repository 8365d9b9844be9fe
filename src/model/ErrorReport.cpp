#include "model/ErrorReport.h"

#include "model/Globals.h"
#include "platform/Alerts.h"
#include "text/Errors.h"

namespace qv {

QString errorReportText(std::exception_ptr failure) {
    const QChar cr(13);
    return QStringLiteral("An error occurred.") + cr + cr + QStringLiteral("Type: ") + errorTypeText(failure) + cr +
           QStringLiteral("Module: ") + globals().rsMyModule + cr + QStringLiteral("Message: ") +
           errorMessage(failure) + cr;
}

void HandleMyError(std::exception_ptr failure) { alerts().showPlainMessage(errorReportText(failure)); }

} // namespace qv
