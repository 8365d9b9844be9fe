#pragma once

#include <QLineEdit>
#include <QPointer>

class QAction;

namespace qv {

// The single-line text field of the option windows: it makes the Edit menu's Select All
// item (the action named "EditSelectAll") work for it. While it has the focus the item is
// enabled exactly when the field holds text, and the item selects the field's whole text.
class SelectAllField : public QLineEdit {
    Q_OBJECT
public:
    explicit SelectAllField(QWidget* parent = nullptr);

    // Brings the Select All item's enabled state up to date for this field.
    void Event_EnableMenuItems();
    // Selects the whole text; false: the command is not marked as handled.
    bool _EditSelectAll_Action();

    // The Select All item of the field's own window: the action named "EditSelectAll" in the
    // field's window or, for a window that hangs on another (an option sheet on the main
    // window), in the window it hangs on. Another window's item is never taken.
    QAction* editSelectAll() const;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void attach();
    QPointer<QAction> action_;
    bool focused_ = false;
};

} // namespace qv
