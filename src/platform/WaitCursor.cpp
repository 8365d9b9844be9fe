/*
 * Pushes one override cursor and pops it at most once, with active_ pairing the two.
 */
#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace qv {

WaitCursor::WaitCursor() {
    // Without a GUI application the cast gives null, and active_ stays false.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        active_ = true;
    }
}

WaitCursor::~WaitCursor() { restore(); }

void WaitCursor::restore() {
    if (active_) {
        QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }
}

} // namespace qv
