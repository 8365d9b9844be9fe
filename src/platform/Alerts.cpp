#include "platform/Alerts.h"

#include <QDebug>

namespace qv {

namespace {
// Used before a window system exists (and by command-line tools): nothing can be asked,
// so the alert is written to the error stream and no button counts as pressed.
class HeadlessPresenter : public AlertPresenter {
public:
    AlertButton showAlert(const AlertSpec& spec) override {
        qWarning().noquote() << spec.message << '-' << spec.explanation;
        return AlertButton::None;
    }
    void showPlainMessage(const QString& text) override { qWarning().noquote() << text; }
    void beep() override {}
};

HeadlessPresenter headless;
AlertPresenter* current = &headless;
} // namespace

AlertPresenter& alerts() { return *current; }

void setAlertPresenter(AlertPresenter* presenter) { current = presenter ? presenter : &headless; }

} // namespace qv
