// The toolbar: the commands only the toolbar offers, and its action event. A tool that runs
// the same work as a menu item is that item's row in the command table (its tool column).
#include "mainwindow/ui/MainWindow1.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "host/SaveStep.h"
#include "mainwindow/ui/CommandHooks.h"
#include "mainwindow/ui/Toolbar12.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "platform/FileDialogs.h"
#include "platform/Random.h"
#include "report/PuzzleKinds.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStandardPaths>
#include <QTabWidget>

namespace qv {

using namespace commandhooks;

// Each handler returns true whatever came of it, also when a save step stops it or no file is
// chosen. The result therefore does not tell whether a window was opened or the puzzle changed.
void MainWindow1::addToolbarCommands() {
    CommandTable& t = commandTable_;
    t.addDefault(toolCommand(
        "autotool",
        [this] {
            // The save step runs first, and its answer decides whether the window opens at all.
            // The createtool handler keeps the same order.
            if (goesOn(runSaveStep(*this, SaveGuard::ChangesAndWords)))
                commandhooks::showAutoWnd(this);
            return true;
        }));
    t.addDefault(toolCommand(
        "createtool",
        [this] {
            if (goesOn(runSaveStep(*this, SaveGuard::ChangesAndWords)))
                commandhooks::showCreateWnd(this);
            return true;
        }));
    t.addDefault(toolCommand(
        "edittool",
        [this] {
            // Opens the same window as createtool, but with no save step before it. The flag has
            // to be set before the call so that it already holds while the window is being opened.
            globals().editlistbox = true;
            commandhooks::showCreateWnd(this);
            return true;
        }));
    t.addDefault(toolCommand(
        "sizetool",
        [this] {
            // The lookup can give null, so the pointer is tested before its field is read. An
            // unknown worksheet and a kind whose grid size cannot change both end in the message.
            const PuzzleKindDescriptor* kind = findPuzzleKind(globals().worksheet);
            if (kind && kind->gridSizeChangeable)
                commandhooks::showSetSizeWnd(this);
            else
                MessageOk(App::kErrorAlert(), App::kSetsizeMsg(), QString());
            return true;
        }));
    t.addDefault(toolCommand("regeneratetool", [this] {
        Globals& g = globals();
        const int a = rng().upTo(2);
        // The draw picks the kind of order: a draw of 1 makes b 0 and calls wordlength, a draw of
        // 2 makes b 1 and calls wordalpha, and any other draw calls wordrandom. The value of a
        // picks the variant for the first two and goes unused in the third.
        const int b = rng().upTo(3) - 1;
        if (b == 0)
            g.wordlength(a);
        else if (b == 1)
            g.wordalpha(a);
        else
            g.wordrandom();
        // All three branches arrive here, so the flag is set and both lists and the tab panel are
        // repainted whichever order was drawn.
        g.gsavecrossword = true;
        unusedList_->repaint();
        placedList_->repaint();
        tabPanel_->repaint();
        return true;
    }));
    // Unlike the menu item, the tool stays enabled without a picture.
    t.addDefault(toolCommand("nographictool", [this] {
        removegraphic();
        return true;
    }));
    // This platform has no shared media-browser panel: the tool picks a picture from the
    // user's Pictures folder, which is then taken as a dropped picture would be.
    t.addDefault(toolCommand("iPhoto", [this] {
        FileDialogRequest request;
        request.title = App::kLoadGraphic2();
        request.prompt = App::kLoadGraphic3();
        request.start = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        // The standard location may be empty, or may name a folder that does not exist, so both
        // are tested and the home folder stands in.
        if (request.start.isEmpty() || !QFileInfo(request.start).isDir())
            request.start = QDir::homePath();
        request.filter = FileFilter{App::kPictureFilesName(),
                                    {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png")}};
        const QString file = fileDialogs().chooseOpenFile(request);
        // An empty path means that no file was chosen, and the puzzle is left as it is. The true
        // in the dropped item goes with the path as it would for a dropped file.
        if (!file.isEmpty())
            Event_DropObject(DroppedItem{true, file});
        return true;
    }));
    // Unlike the menu item, the tool beeps once the word has moved.
    t.addDefault(toolCommand("relocatetool", [this] {
        if (relocateLastWord())
            alerts().beep();
        return true;
    }));
    t.addDefault(toolCommand(
        "extrawords",
        [this] {
            // Answer 1 alone opens the window; with any other answer the command ends without
            // doing anything.
            const int answer = MessageSelect(App::kDictionary(), App::kDictionaryPrompt3(), QString(), App::kContinue(),
                                             QString(), App::kCancel());
            if (answer == 1)
                commandhooks::showDictExtraWordsWnd(this);
            return true;
        }));
    t.addDefault(toolCommand(
        "shapetool",
        [this] {
            if (globals().applyshape == 0)
                MessageOkCancel(App::kAddShapeMsg(), App::kAddShapeMsg1(), QString());
            commandhooks::showShapeWnd(this);
            return true;
        }));
    t.addDefault(toolCommand(
        "ExtraPuzzlesTool",
        [this] {
            commandhooks::showMenuWnd(this);
            return true;
        }));
    t.addDefault(toolCommand("helptool", [] {
        // The language code is put in upper case before it is used to look up the manual's file
        // name. The closure captures nothing, as this command needs no window state.
        openHelpFile(helpFilePath(manualForLanguageCode(FindLocale().toUpper())), App::kHelpMsg(), App::kHelpMsg1());
        return true;
    }));
}

// The action's object name is the key into the command table, so it must match the tool name of a
// row. A null action is ignored, without a menu refresh.
void MainWindow1::Toolbar12_Action(QAction* item) {
    if (item)
        Toolbar12_Action(item->objectName());
}

// A row that is not ready stops here, before its handler and before the refresh. A name with no
// row, or a row with no handler, runs nothing but still reaches the refresh. The enabling rule is
// not asked here; refreshToolbar applies it to the buttons.
void MainWindow1::Toolbar12_Action(const QString& itemName) {
    const CommandRow* row = commandTable_.findTool(itemName);
    if (row && !row->isReady())
        return;
    if (row && row->run)
        row->run();
    scheduleMenuRefresh();
}

// Gaps and other items that are not buttons are passed over. A button whose name finds no row is
// disabled, because the null test comes first and gives false without asking for a rule.
void MainWindow1::refreshToolbar() {
    for (QAction* a : toolbar_->items()) {
        if (!Toolbar12::isButton(a))
            continue;
        const CommandRow* row = commandTable_.findTool(a->objectName());
        a->setEnabled(row && row->isEnabled());
    }
}

} // namespace qv
