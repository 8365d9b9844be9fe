// The handlers of the commands only the toolbar offers. A tool that runs the same work as a
// menu item is that item's row in the command table (its tool column).
#include "mainwindow/ui/MainWindow.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "host/SaveStep.h"
#include "host/Parts.h"
#include "mainwindow/ui/MainToolbar.h"
#include "model/Globals.h"
#include "model/SaveMarks.h"
#include "platform/Alerts.h"
#include "platform/FileDialogs.h"
#include "platform/Random.h"
#include "kinds/PuzzleKinds.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStandardPaths>
#include <QTabWidget>

namespace qv {

bool MainWindow::autoTool() {
    if (goesOn(runSaveStep(state_, *this, *this, SaveGuard::ChangesAndWords)))
        parts_.showAutoWnd(this, *this, *this);
    return true;
}

bool MainWindow::createTool() {
    if (goesOn(runSaveStep(state_, *this, *this, SaveGuard::ChangesAndWords)))
        parts_.showCreateWnd(this, *this, WordListEditorMode::Create);
    return true;
}

bool MainWindow::editTool() {
    parts_.showCreateWnd(this, *this, WordListEditorMode::Edit);
    return true;
}

bool MainWindow::sizeTool() {
    const PuzzleKindDescriptor* kind = findPuzzleKind(state_.worksheet);
    if (kind && kind->gridSizeChangeable)
        parts_.showSetSizeWnd(this, *this);
    else
        MessageOk(App::kErrorAlert(), App::kSetsizeMsg(), QString());
    return true;
}

bool MainWindow::regenerateTool() {
    Globals& g = state_;
    const int a = rng().upTo(2);
    const int b = rng().upTo(3) - 1;
    if (b == 0)
        g.wordlength(a);
    else if (b == 1)
        g.wordalpha(a, g.PrintLanguage);
    else
        g.wordrandom();
    noteForSaving(g, SaveEvent::LayoutRedone);
    unusedList_->repaint();
    placedList_->repaint();
    tabPanel_->repaint();
    recordEdit("kStepRegenerate", EditStep::Layout);
    return true;
}

// Unlike the menu item, the tool stays enabled without a picture.
bool MainWindow::noGraphicTool() {
    removegraphic();
    return true;
}

// This platform has no shared media-browser panel: the tool picks a picture from the
// user's Pictures folder, which is then taken as a dropped picture would be.
bool MainWindow::photosTool() {
    FileDialogRequest request;
    request.title = App::kLoadGraphic2();
    request.prompt = App::kLoadGraphic3();
    request.start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (request.start.isEmpty() || !QFileInfo(request.start).isDir())
        request.start = QDir::homePath();
    request.filter = FileFilter{App::kPictureFilesName(),
                                {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png")}};
    const QString file = fileDialogs().chooseOpenFile(request);
    if (!file.isEmpty())
        Event_DropObject(DroppedItem{true, file});
    return true;
}

// Unlike the menu item, the tool beeps once the word has moved.
bool MainWindow::relocateTool() {
    if (relocateLastWord())
        alerts().beep();
    return true;
}

bool MainWindow::extraWordsTool() {
    const int answer =
        MessageSelect(App::kDictionary(), App::kDictionaryPrompt3(), QString(), App::kContinue(), QString(), App::kCancel());
    if (answer == 1)
        parts_.showDictExtraWordsWnd(this, *this);
    return true;
}

bool MainWindow::shapeTool() {
    if (state_.applyshape == 0)
        MessageOkCancel(App::kAddShapeMsg(), App::kAddShapeMsg1(), QString());
    parts_.showShapeWnd(this, *this, *this);
    return true;
}

bool MainWindow::puzzlesTool() {
    parts_.showMenuWnd(this, *this, *this);
    return true;
}

bool MainWindow::helpTool() {
    openHelpFile(manualPath(), App::kHelpMsg(), App::kHelpMsg1());
    return true;
}

} // namespace qv
