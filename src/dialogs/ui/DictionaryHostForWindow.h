#pragma once

#include "dictionary/DictionaryHost.h"

class QWidget;

namespace qv {

class Window;

// The main window's side of the dictionary windows: found words become a new document on
// the window, and the chosen puzzle kind's options window opens on it.
class WindowDictionaryHost : public DictionaryHost {
public:
    explicit WindowDictionaryHost(Window& window) : window_(window) {}

    void newfw() override;
    void Instruct() override;
    void setNohtmlselected(bool on) override;
    void setNoexportselected(bool on) override;
    void setNographicselected(bool on) override;
    void redrawMainWindow() override;
    void showPrintOptions(PuzzleKind worksheet) override;

private:
    Window& window_;
};

// Opens the dictionary search window modally on `mainWindow` (the program's main window).
void showDictionarySearch(QWidget* mainWindow);
// Opens the extra-words window modally on `mainWindow`.
void showExtraWords(QWidget* mainWindow);

} // namespace qv
