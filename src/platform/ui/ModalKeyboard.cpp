#include "platform/ui/ModalKeyboard.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qv {

namespace {

// Whether `window` belongs to `modal`: a pop-up list or a window it opened, made from it.
bool belongsTo(const QWindow* window, const QWidget* modal) {
    for (const QWindow* w = window; w; w = w->transientParent())
        if (w == modal->windowHandle())
            return true;
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window)
            for (const QWidget* w = top; w; w = w->parentWidget())
                if (w == modal)
                    return true;
    return false;
}

// Whether `modal`, shown and waiting, keeps the keys from `window`.
bool blocks(const QWidget* modal, const QWindow* window) {
    if (!modal || !window || modal->windowHandle() == window || !modal->isVisible())
        return false;
    const Qt::WindowType type = window->type();
    if (type == Qt::Popup || type == Qt::ToolTip || belongsTo(window, modal))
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
