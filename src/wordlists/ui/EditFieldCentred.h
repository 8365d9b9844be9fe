#pragma once

#include "host/ui/MenuCommandTarget.h"

#include <QLineEdit>

namespace qv {

class PuzzleDocument;
class Window;

// The main window's word entry field: Return or Enter checks the typed word, adds it to the
// word list and has it placed; a paste holding a line break is refused with the beep, and
// any other paste arrives as one line; Select All is enabled while the field holds text.
class EditFieldCentred : public QLineEdit, public MenuCommandTarget {
    Q_OBJECT
public:
    explicit EditFieldCentred(QWidget* parent = nullptr);

    // The window the field reports to and the document its words go into (neither owned);
    // without them Return does nothing.
    void setHost(Window* host, PuzzleDocument* doc) {
        host_ = host;
        doc_ = doc;
    }

    // Edit > Paste while the field has the focus.
    void pasteChecked();

    // MenuCommandTarget
    void enableMenuItems(Menu& menu) override;
    bool menuCommand(const QString& name) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    Window* host_ = nullptr;
    PuzzleDocument* doc_ = nullptr;
};

} // namespace qv
