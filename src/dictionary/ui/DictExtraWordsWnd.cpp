#include "dictionary/ui/DictExtraWordsWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "dictionary/DictionaryLoading.h"
#include "dictionary/FoundWords.h"
#include "model/Globals.h"
#include "platform/FileDialogs.h"
#include "wordlists/WordLists.h"

#include <QRadioButton>

namespace qv {

namespace {

DictExtraWordsWnd* instance = nullptr;

} // namespace

DictExtraWordsWnd::DictExtraWordsWnd(QWidget* mainWindow, DictionaryHost& host)
    : DictionaryWindow(Flavour::ExtraWords, mainWindow, host) {
    instance = this;
}

DictExtraWordsWnd::~DictExtraWordsWnd() {
    if (instance == this)
        instance = nullptr;
}

DictExtraWordsWnd* DictExtraWordsWnd::existing() { return instance; }

void DictExtraWordsWnd::showModal(QWidget* mainWindow, DictionaryHost& host) {
    DictExtraWordsWnd* w = new DictExtraWordsWnd(mainWindow, host);
    w->openModally();
    delete w;
}

void DictExtraWordsWnd::UseButton_Action() {
    AddExtraWords(foundRows(), WCRadioBtn->isChecked(), host_, [this] { accept(); });
}

void DictExtraWordsWnd::SaveDictList() {
    Globals& g = globals();
    FileDialogRequest request;
    request.title = App::kSaveMsg();
    request.prompt = App::kFileSaveMsg();
    request.start = g.currentdir;
    request.suggestedName = QStringLiteral("DiZIRiravadeve.txt");
    request.filter = {QStringLiteral("text/plain"), {QStringLiteral(".txt"), QStringLiteral(".text")}};
    const QString path = fileDialogs().chooseSaveFile(request);
    if (path.isEmpty())
        return;
    g.currentdir = path;
    wordlists::writeListFile(path, foundListLines(foundRows(), WRadioBtn->isChecked()));
}

} // namespace qv
