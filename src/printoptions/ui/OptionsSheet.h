#pragma once

#include "model/PrintJob.h"
#include "model/PuzzleKind.h"
#include "platform/ui/SingleWindow.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qv {

class Globals;
class LimitedTextArea;
struct DocumentState;

// What the print options sheets have in common: shown modally on the main window, they
// remember the four page switches when they open, Cancel (or Escape) puts them back and
// returns to the standard crossword, and any way of closing disposes of the window so the
// next use builds it afresh.
class OptionsSheet : public QDialog {
    Q_OBJECT
public:
    // Loads the controls from the state the window edits.
    virtual void Event_Open() = 0;

    // The four page switches as they stood at opening.
    bool oldx = false;
    bool oldy = false;
    bool oldz = false;
    bool olds = false;

    // The puzzle kind the window was opened for: its OK prints that kind, even when the
    // current kind was changed behind it (the puzzle kind chooser returns to the standard
    // crossword when it closes).
    PuzzleKind openedKind() const { return openedKind_; }
    // The kind the window edits: the one it was opened for, else the current one.
    PuzzleKind editedKind() const;
    // The job OK prints: the kind the window edits, with the options as OK has set them.
    PrintJob printJob() const;

protected:
    // The window edits the print options and puzzle texts of `state`, which outlives it.
    OptionsSheet(QWidget* parent, Globals& state);

    // The button Escape presses.
    virtual QPushButton* cancelButton() const = 0;

    void saveSwitches();
    // Cancel: puts the switches back, returns to the standard crossword and closes.
    void cancelAndClose();
    // The Solution box as the user sets it: a solution page comes with the puzzle page.
    void solutionSwitched(bool on);
    // OK's ending: closes the window, makes the kind it was opened for the current kind again
    // and returns the window the puzzle is printed for.
    QWidget* closeForPrinting();
    // Closes as above and starts the print report. A failure of the print job is reported
    // here: nothing may leave a handler for the event loop.
    void closeAndPrint();
    // OK's note of the title and instructions the user typed for the kind the window edits
    // (typedKindTexts), so the kind gets them back instead of its defaults the next time
    // it becomes current. Instructions the program put in (a word-list style's defaults)
    // take the typed ones' place. `hint` is a tail the window adds to the instructions
    // itself; it is not kept with them.
    void keepTypedTexts(const QLineEdit* title, const LimitedTextArea* instructions,
                        const QString& hint = QString()) const;

    // Shows the window modally within `parent` (window-modal; application-modal without one),
    // loads it and returns once it has closed. A second call while it shows brings it forward.
    // `takenFrom` is the puzzle as it stood before the kind took the words and texts the window
    // shows (Use Current): unless OK prints, closing the window puts it back, so looking at a
    // kind and leaving changes nothing.
    void runModal(QWidget* parent, const DocumentState* takenFrom = nullptr);
    // Closes the window for good.
    virtual void dispose();
    bool closing() const { return closing_; }

    Globals& state_;

    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool closing_ = false;
    bool printed_ = false; // OK went on to print
    PuzzleKind openedKind_ = PuzzleKind::None;
};

// The one window of an options kind `Wnd` (which derives from this with its own base
// `Base`): built on first use, moved to the window it is shown on while it is not showing,
// and forgotten when it is disposed, so the next use builds it afresh. `Wnd` makes this a
// friend so that its constructor may stay private.
template <typename Wnd, typename Base = OptionsSheet>
class SingleOptionsSheet : public Base {
public:
    // The single instance, built with its controls (on no parent) on `state` when none exists.
    static Wnd* instance(Globals& state) {
        return SingleWindow<Wnd>::obtain([&state] { return new Wnd(nullptr, state); });
    }
    static bool exists() { return SingleWindow<Wnd>::exists(); }
    // The instance for a window to be shown on `parent`.
    static Wnd* instanceOn(QWidget* parent, Globals& state) {
        return SingleWindow<Wnd>::obtainOn(parent, [&state](QWidget* on) { return new Wnd(on, state); });
    }
    // Shown as a sheet on `parent` until OK or Cancel closes it (see runModal for `takenFrom`).
    static void showModal(QWidget* parent, Globals& state, const DocumentState* takenFrom = nullptr) {
        instanceOn(parent, state)->runModal(parent, takenFrom);
    }

protected:
    using Base::Base;

    void dispose() override {
        SingleWindow<Wnd>::forget(static_cast<const Wnd*>(this));
        Base::dispose();
    }
};

} // namespace qv
