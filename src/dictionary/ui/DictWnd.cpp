#include "dictionary/ui/DictWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "dictionary/DictionaryLoading.h"
#include "dictionary/FoundWords.h"
#include "model/Globals.h"
#include "platform/FileDialogs.h"
#include "wordlists/WordLists.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

DictWnd* instance = nullptr;

FileFilter textFiles() { return {QStringLiteral("text/plain"), {QStringLiteral(".txt"), QStringLiteral(".text")}}; }

} // namespace

DictWnd::DictWnd(QWidget* mainWindow, DictionaryHost& host) : DictionaryWindow(Flavour::Search, mainWindow, host) {
    instance = this;
    connect(OpenButton, &QPushButton::clicked, this, &DictWnd::OpenButton_Action);
    connect(SaveList, &QPushButton::clicked, this, &DictWnd::SaveList_Action);
}

DictWnd::~DictWnd() {
    if (instance == this)
        instance = nullptr;
}

DictWnd* DictWnd::existing() { return instance; }

void DictWnd::showModal(QWidget* mainWindow, DictionaryHost& host) {
    DictWnd* w = new DictWnd(mainWindow, host);
    w->openModally();
    delete w;
}

void DictWnd::UseButton_Action() {
    UseFoundWords(foundRows(), WCRadioBtn->isChecked(), host_, [this] { accept(); });
}

void DictWnd::OpenButton_Action() {
    Globals& g = globals();
    if (g.showprompt == 0) {
        g.showprompt = 1;
        MessageOk(App::kDictionarySearchTitle(), App::kDictionaryPrompt2());
    }
    FileDialogRequest request;
    request.title = App::kDictionaryPrompt1();
    request.prompt = App::kDictionaryPrompt();
    request.filter = textFiles();
    const QString path = fileDialogs().chooseOpenFile(request);
    if (!path.isEmpty()) {
        setWindowTitle(QDir::toNativeSeparators(path));
        openCustomDictionary(path);
    }
    g.observer().showStandardCursor();
}

void DictWnd::SaveList_Action() {
    if (globals().MaxWords > 0)
        SaveDictList();
}

void DictWnd::SaveDictList() {
    Globals& g = globals();
    FileDialogRequest request;
    request.title = App::kSaveMsg();
    request.prompt = App::kFileSaveMsg();
    request.start = g.currentdir;
    request.suggestedName = QStringLiteral("DiZIRiravadeve.txt");
    request.filter = textFiles();
    const QString path = fileDialogs().chooseSaveFile(request);
    if (path.isEmpty())
        return;
    g.currentdir = path;
    wordlists::writeListFile(path, foundListLines(foundRows(), WRadioBtn->isChecked()));
}

} // namespace qv
