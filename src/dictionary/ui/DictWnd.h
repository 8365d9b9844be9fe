#pragma once

#include "dictionary/ui/DictionaryWindow.h"
#include "model/PuzzleKind.h"

namespace qv {

class DocumentRoutines;

// The dictionary search window: searches a language dictionary by pattern, saves the found
// list, opens a dictionary file of the user's, and hands the found words to the puzzle kind.
class DictWnd : public DictionaryWindow {
    Q_OBJECT
public:
    // Opens the window modally over the main window; returns once it has closed, with the
    // kind whose print options window the caller opens next, when the words taken went to one
    // (None otherwise). A crossword made of the words is a new document of `documents`.
    static PuzzleKind showModal(QWidget* mainWindow, Globals& state, Workspace& files, Window& host,
                                DocumentRoutines& documents);
    // The open instance, or none.
    static DictWnd* existing();

    void UseButton_Action() override;
    void OpenButton_Action();
    void SaveList_Action();

private:
    DictWnd(QWidget* mainWindow, Globals& state, Workspace& files, Window& host, DocumentRoutines& documents);
    ~DictWnd() override;

    DocumentRoutines& documents_;
    PuzzleKind printOptions_ = PuzzleKind::None;
};

} // namespace qv
