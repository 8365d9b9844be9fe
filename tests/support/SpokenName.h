#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace qv::test {

// The name a screen reader gives `w`.
inline QString spokenName(QWidget* w) {
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(w);
    return seen ? seen->text(QAccessible::Name) : QString();
}

// The text of the label that a screen reader reads for `w` (a pop-up on Linux is named by
// its chosen row and labelled through this relation).
inline QString spokenLabel(QWidget* w) {
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(w);
    if (!seen)
        return QString();
    for (const auto& [other, relation] : seen->relations(QAccessible::Label))
        if (other)
            return other->text(QAccessible::Name);
    return QString();
}

} // namespace qv::test
