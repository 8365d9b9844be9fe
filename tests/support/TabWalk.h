#pragma once

#include <QApplication>
#include <QList>
#include <QTest>
#include <QWidget>

namespace qv::test {

// The controls the Tab key visits in `window`, in order, starting from the control that has
// the focus (or the window's first one): each step presses Tab on the focused control, as a
// user does, until the focus comes back to a control already visited, leaves the window, or
// `limit` steps have been taken.
inline QList<QWidget*> tabWalk(QWidget* window, int limit = 200) {
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
    QWidget* at = window->focusWidget();
    if (!at) {
        QTest::keyClick(window, Qt::Key_Tab);
        at = window->focusWidget();
    }
    QList<QWidget*> visited;
    while (at && !visited.contains(at) && visited.size() < limit) {
        visited << at;
        QTest::keyClick(at, Qt::Key_Tab);
        QWidget* next = window->focusWidget();
        at = next && next->window() == window && next->hasFocus() ? next : nullptr;
    }
    return visited;
}

} // namespace qv::test
