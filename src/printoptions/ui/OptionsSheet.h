#pragma once

#include <QDialog>

class QPushButton;

namespace qv {

// What the print options sheets have in common: shown modally on the main window, they
// remember the four page switches when they open, Cancel (or Escape) puts them back and
// returns to the standard crossword, and any way of closing disposes of the window so the
// next use builds it afresh.
class OptionsSheet : public QDialog {
    Q_OBJECT
public:
    // Loads the controls from the shared state.
    virtual void Event_Open() = 0;

    // The four page switches as they stood at opening.
    bool oldx = false;
    bool oldy = false;
    bool oldz = false;
    bool olds = false;

    // The puzzle kind the window was opened for: its OK prints that kind, even when the
    // current kind was changed behind it (the puzzle kind chooser returns to the standard
    // crossword when it closes).
    int openedKind() const { return openedKind_; }

protected:
    explicit OptionsSheet(QWidget* parent);

    // The button Escape presses.
    virtual QPushButton* cancelButton() const = 0;

    void saveSwitches();
    // Cancel: puts the switches back, returns to the standard crossword and closes.
    void cancelAndClose();

    // Shows the window modally within `parent` (window-modal; application-modal without one),
    // loads it and returns once it has closed. A second call while it shows brings it forward.
    void runModal(QWidget* parent);
    // Closes the window for good.
    virtual void dispose();
    bool closing() const { return closing_; }

    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool closing_ = false;
    int openedKind_ = 0;
};

} // namespace qv
