#pragma once

#include "platform/Alerts.h"

#include <deque>
#include <vector>

namespace qv::test {

// Records every alert and answers from a script (None once the script runs out).
// Installs itself on construction and restores the headless presenter when destroyed.
class ScriptedAlerts : public AlertPresenter {
public:
    ScriptedAlerts() { setAlertPresenter(this); }
    ~ScriptedAlerts() override { setAlertPresenter(nullptr); }

    void answer(AlertButton b) { script.push_back(b); }

    AlertButton showAlert(const AlertSpec& spec) override {
        shown.push_back(spec);
        if (script.empty())
            return AlertButton::None;
        AlertButton b = script.front();
        script.pop_front();
        return b;
    }
    void showPlainMessage(const QString& text) override { plain.push_back(text); }
    void beep() override { ++beeps; }

    std::deque<AlertButton> script;
    std::vector<AlertSpec> shown;
    std::vector<QString> plain;
    int beeps = 0;
};

} // namespace qv::test
