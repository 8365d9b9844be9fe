#pragma once

#include "dictionary/ui/DictionaryWindow.h"

namespace qv {

// The dictionary search window: searches a language dictionary by pattern, saves the found
// list, opens a dictionary file of the user's, and hands the found words to the puzzle kind.
class DictWnd : public DictionaryWindow {
    Q_OBJECT
public:
    // Opens the window modally over the main window; returns once it has closed.
    static void showModal(QWidget* mainWindow, Window& host);
    // The open instance, or none.
    static DictWnd* existing();

    void UseButton_Action() override;
    void OpenButton_Action();
    void SaveList_Action();

private:
    DictWnd(QWidget* mainWindow, Window& host);
    ~DictWnd() override;
};

} // namespace qv
