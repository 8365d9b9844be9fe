// The File menu's handlers the window keeps: the word/clue imports and Quit. The document
// commands are the documents' (documents/ui/DocumentCommands.cpp), Print the print options'
// (printoptions/ui/PrintCommands.cpp) and the list exports the word lists'
// (wordlists/ui/WordListCommands.cpp).
#include "mainwindow/ui/MainWindow.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "documents/ui/DocumentCommands.h"
#include "host/SaveStep.h"
#include "host/Parts.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "wordlists/WordLists.h"
#include "wordlists/ui/WordListsAttach.h"

namespace qv {

bool MainWindow::FileQuit() { return false; }

bool MainWindow::FileImportWordClue() {
    importWordClue(-1);
    return true;
}

bool MainWindow::ImportWordClueListTabSeparated() {
    importWordClue(0);
    return true;
}

bool MainWindow::ImportWordClueListColonSeparated() {
    importWordClue(1);
    return true;
}

bool MainWindow::FileExportHTML() { return true; }

// ---------------------------------------------------------------------------------------
// Steps shared by the imports

void MainWindow::importWordClue(int separator) {
    Globals& g = state_;
    const SaveStep step = runSaveStep(state_, *this, *this, SaveGuard::ChangesOnly, SaveMoment::BeforeImporting);
    if (!goesOn(step))
        return;
    if (separator >= 0)
        g.sseparator = separator;
    // The puzzle is replaced once the file is read and its preview's OK pressed; "Save" with
    // no placed word saved nothing, and the puzzle keeps its name then.
    if (parts_.LoadWordClue())
        wordlists::openImportPreview(g, step == SaveStep::NothingToSave ? Globals::ImportReplaces::Puzzle
                                                                        : Globals::ImportReplaces::PuzzleAsUntitled,
                                        [this] { showImportPreview(); });
}

} // namespace qv
