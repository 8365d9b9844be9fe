#pragma once

#include <QPointer>
#include <QWidget>

namespace qv {

// The one window of a kind `W`: built on the first ask, handed out again while it lives,
// and forgotten as soon as it is destroyed (or earlier, when the window says it is going),
// so the next ask builds it afresh. Each window kind reaches it through its own static
// functions; `make` builds the window where its constructor is reachable.
template <typename W>
class SingleWindow {
public:
    // The window if one lives, else nullptr.
    static W* existing() { return slot(); }
    static bool exists() { return !slot().isNull(); }

    template <typename Make>
    static W* obtain(Make make) {
        QPointer<W>& w = slot();
        if (!w)
            w = make();
        return w;
    }

    // The window for showing on `parent`: built on it, or moved to it when it stands on
    // another window and is not showing (or even when it is, with `evenWhenShowing`).
    template <typename Make>
    static W* obtainOn(QWidget* parent, Make make, bool evenWhenShowing = false) {
        QPointer<W>& w = slot();
        if (!w)
            w = make(parent);
        else if (w->parentWidget() != parent && (evenWhenShowing || !w->isVisible()))
            w->setParent(parent, w->windowFlags());
        return w;
    }

    // The window is going (hidden, its delete deferred): the next ask builds a new one.
    static void forget(const W* window) {
        if (slot() == window)
            slot() = nullptr;
    }

private:
    static QPointer<W>& slot() {
        static QPointer<W> w;
        return w;
    }
};

} // namespace qv
