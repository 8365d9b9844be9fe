#pragma once

#include "platform/Alerts.h"

class QMessageBox;

namespace qv {

// Shows alerts as application-modal QMessageBoxes with the note icon.
class MessageBoxPresenter : public AlertPresenter {
public:
    AlertButton showAlert(const AlertSpec& spec) override;
    void showPlainMessage(const QString& text) override;
    void beep() override;

    // Builds the box without showing it, so its buttons can be looked at first.
    static QMessageBox* build(const AlertSpec& spec);
};

} // namespace qv
