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
    importWordClue();
    return true;
}

// The reader takes the separator from the file's own lines, so the TAB and colon imports read
// a file as the plain import does.
bool MainWindow::ImportWordClueListTabSeparated() {
    importWordClue();
    return true;
}

bool MainWindow::ImportWordClueListColonSeparated() {
    importWordClue();
    return true;
}

bool MainWindow::FileExportHTML() { return true; }

// ---------------------------------------------------------------------------------------
// Steps shared by the imports

void MainWindow::importWordClue() {
    Globals& g = state_;
    const SaveStep step = runSaveStep(state_, *this, *this, SaveGuard::ChangesOnly, SaveMoment::BeforeImporting);
    if (!goesOn(step))
        return;
    // The puzzle is replaced once the file is read and its preview's OK pressed; "Save" with
    // no placed word saved nothing, and the puzzle keeps its name then.
    if (const std::optional<int> separator = parts_.LoadWordClue())
        wordlists::openImportPreview(g, step == SaveStep::NothingToSave ? Globals::ImportReplaces::Puzzle
                                                                        : Globals::ImportReplaces::PuzzleAsUntitled,
                                        [this, &separator] { showImportPreview(*separator); });
}

} // namespace qv
