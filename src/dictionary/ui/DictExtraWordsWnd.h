#pragma once

#include "dictionary/ui/DictionaryWindow.h"

namespace qv {

// The extra-words window: searches a language dictionary by pattern and appends the found
// words to the standard crossword's word list, which is then laid out again.
class DictExtraWordsWnd : public DictionaryWindow {
    Q_OBJECT
public:
    // Opens the window modally over the main window; returns once it has closed.
    static void showModal(QWidget* mainWindow, Globals& state, Workspace& files, Window& host);
    static DictExtraWordsWnd* existing();

    void UseButton_Action() override;

private:
    DictExtraWordsWnd(QWidget* mainWindow, Globals& state, Workspace& files, Window& host);
    ~DictExtraWordsWnd() override;
};

} // namespace qv
