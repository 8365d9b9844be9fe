/*
 * Extends the shared dictionary dialog with a word file of the user's own, saving of the found
 * list and handing the words to a puzzle. The base class does the searching and runs the dialog
 * loop. showModal owns the instance and carries the outcome of UseButton_Action back to the caller
 * through printOptions_.
 */
#include "dictionary/ui/DictWnd.h"
#include "dictionary/ui/DictionaryControls.h"

#include "text/App.h"
#include "text/Messages.h"
#include "dictionary/DictionaryLoading.h"
#include "dictionary/FoundWords.h"
#include "host/Window.h"
#include "model/Globals.h"
#include "platform/FileDialogs.h"
#include "platform/ui/SingleWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace qv {

DictWnd::DictWnd(QWidget* mainWindow, Globals& state, Workspace& files, Window& host, DocumentRoutines& documents)
    : DictionaryWindow(Flavour::Search, mainWindow, state, files, host), documents_(documents) {
    connect(OpenButton, &QPushButton::clicked, this, &DictWnd::OpenButton_Action);
    connect(SaveList, &QPushButton::clicked, this, &DictWnd::SaveList_Action);
}

DictWnd::~DictWnd() = default;

DictWnd* DictWnd::existing() { return SingleWindow<DictWnd>::existing(); }

PuzzleKind DictWnd::showModal(QWidget* mainWindow, Globals& state, Workspace& files, Window& host,
                              DocumentRoutines& documents) {
    DictWnd* w =
        SingleWindow<DictWnd>::obtain([&] { return new DictWnd(mainWindow, state, files, host, documents); });
    w->openModally();
    // Read out before the delete, because the value lives in the window.
    const PuzzleKind printOptions = std::exchange(w->printOptions_, PuzzleKind::None);
    delete w;
    return printOptions;
}

void DictWnd::UseButton_Action() {
    const FoundWordsTaken taken =
        UseFoundWords(state_, foundRows(), WCRadioBtn->isChecked(), host_, documents_, [this] { accept(); });
    // accept() may already have been called inside UseFoundWords, but the dialog's loop ends only
    // after this handler returns, so showModal still finds the value.
    if (taken.taken)
        printOptions_ = taken.printOptions;
}

void DictWnd::OpenButton_Action() {
    // The language being read would replace the user's dictionary when it comes in.
    if (!waitForDictionary())
        return;
    Globals& g = state_;
    // The explanation is shown while the flag is 0 and not again until something resets it.
    if (g.showprompt == 0) {
        g.showprompt = 1;
        MessageOk(App::kDictionarySearchTitle(), App::kDictionaryPrompt2());
    }
    FileDialogRequest request;
    request.title = App::kDictionaryPrompt1();
    request.prompt = App::kDictionaryPrompt();
    request.filter = dictui::textFiles();
    const QString path = fileDialogs().chooseOpenFile(request);
    // An empty path means no file was chosen; title and dictionary then stay as they are.
    if (!path.isEmpty()) {
        setWindowTitle(QDir::toNativeSeparators(path));
        openCustomDictionary(g, path);
    }
    g.observer().showStandardCursor();
}

void DictWnd::SaveList_Action() {
    if (state_.MaxWords > 0)
        SaveDictList();
}

} // namespace qv
