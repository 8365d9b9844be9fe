#pragma once

// How the main window's commands reach the parts of the program that are not built into
// the window: through their entry points, filled by the shell when the program starts.
#include "host/ui/Subsystems.h"

#include <QString>

class QWidget;

#include <functional>

namespace qv::commandhooks {

inline Subsystems& hooks() { return subsystems(); }

inline void call(const std::function<void()>& f) {
    if (f)
        f();
}
// An entry point that opens a window beside `window`.
inline void call(const std::function<void(QWidget*)>& f, QWidget* window) {
    if (f)
        f(window);
}

// Enabling rules: always or never.
inline std::function<bool()> always() { return {}; }
inline std::function<bool()> never() {
    return [] { return false; };
}
} // namespace qv::commandhooks
