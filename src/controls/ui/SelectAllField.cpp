#include "controls/ui/SelectAllField.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>

namespace qv {

SelectAllField::SelectAllField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (focused_)
            Event_EnableMenuItems();
    });
    // The length limit counts the two halves of a character such as an emoji apart, and
    // where the field fills up it keeps the first half alone, which is no character at all
    // and would print as a broken one: it goes again.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (typed.size() < maxLength())
            return;
        const qsizetype at = cursorPosition();
        if (at > 0 && at <= typed.size() && typed.at(at - 1).isHighSurrogate() &&
            (at == typed.size() || !typed.at(at).isLowSurrogate()))
            backspace();
    });
    // The field cuts a text the program puts in (a saved title longer than the field takes
    // at the title size now chosen) at the limit too, after the first half of such a
    // character as well: that half goes, and the rest of the text stays as put in.
    connect(this, &QLineEdit::textChanged, this, [this] {
        const QString shown = text();
        if (shown.size() == maxLength() && shown.back().isHighSurrogate())
            setText(shown.chopped(1));
    });
}

QAction* SelectAllField::editSelectAll() const {
    for (const QWidget* w = window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (auto* a = w->findChild<QAction*>(QStringLiteral("EditSelectAll")))
            return a;
    return nullptr;
}

void SelectAllField::attach() {
    QAction* a = editSelectAll();
    if (a == action_)
        return;
    if (action_)
        disconnect(action_, nullptr, this, nullptr);
    action_ = a;
    if (action_)
        connect(action_, &QAction::triggered, this, [this] {
            if (focused_)
                _EditSelectAll_Action();
        });
}

void SelectAllField::Event_EnableMenuItems() {
    attach();
    if (action_)
        action_->setEnabled(!text().isEmpty());
}

bool SelectAllField::_EditSelectAll_Action() {
    // Counted in characters of the text as the field holds it, so every character is taken.
    setSelection(0, static_cast<int>(text().size()));
    return false;
}

void SelectAllField::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    focused_ = true;
    Event_EnableMenuItems();
}

void SelectAllField::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Opening a menu or switching windows leaves the field the one the menu works for.
    const Qt::FocusReason r = e->reason();
    if (r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason || r == Qt::ActiveWindowFocusReason)
        return;
    focused_ = false;
    // Whatever takes the focus now enables the item for itself; by default it is off.
    if (action_)
        action_->setEnabled(false);
}

} // namespace qv
