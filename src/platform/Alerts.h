#pragma once

// Folder platform/: The seams to the system: alerts, file dialogs, the clipboard, colour
// choosing, progress, drawing surfaces, random numbers, saving files and reading outside text,
// each replaceable by tests. Folders are layered; it uses no other folder
// (tests/Layering_test.cpp keeps the order).

#include <QString>

namespace qv {

// What one alert shows: a message, an explanation, the note icon and up to three buttons.
// A new alert shows only its action button; the others stay hidden until made visible.
struct AlertSpec {
    QString message;
    QString explanation;
    QString actionCaption;
    bool cancelVisible = false;
    QString cancelCaption;
    bool alternateVisible = false;
    QString alternateCaption;
    // The alternate button backs out of the question ("Cancel" beside "Continue"), so Escape
    // and the close box press it when there is no cancel button.
    bool alternateBacksOut = false;
};

enum class AlertButton { None = 0, Action = 1, Cancel = 2, Alternate = 3 };

// Everything the program shows as an alert goes through one presenter. The program installs
// one built on QMessageBox; another presenter can answer in its place.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    // Shows the alert application-modally and returns the button pressed.
    virtual AlertButton showAlert(const AlertSpec& spec) = 0;
    // A plain one-button message box showing a single text.
    virtual void showPlainMessage(const QString& text) = 0;
    virtual void beep() = 0;
};

AlertPresenter& alerts();
// Installs a presenter (not owned); nullptr restores the headless one, which answers None.
void setAlertPresenter(AlertPresenter* presenter);

} // namespace qv
