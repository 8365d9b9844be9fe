#include "platform/ui/ModalKeyboard.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qv {

namespace {

// Whether `modal`, shown and waiting, keeps the keys from `window`.
bool blocks(const QWidget* modal, const QWindow* window) {
    if (!modal || !window || modal->windowHandle() == window || !modal->isVisible())
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    // A window-modal window blocks the windows it stands on: its parents, up to the top.
    for (const QWidget* parent = modal->parentWidget(); parent; parent = parent->parentWidget())
        if (parent->window()->windowHandle() == window)
            return true;
    return false;
}

} // namespace

void keepKeyboardOnModalWindows(QApplication& app) {
    static bool kept = false;
    if (kept)
        return;
    kept = true;
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, &app, [](QWindow* now) {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!blocks(modal, now))
            return;
        // Once the activation under way is done, which is what moved the keyboard away.
        QTimer::singleShot(0, modal, [modal] {
            if (modal && modal->isVisible() && QGuiApplication::focusWindow() != modal->windowHandle())
                modal->activateWindow();
        });
    });
}

} // namespace qv
