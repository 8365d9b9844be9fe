#include "dictionary/ui/DictExtraWordsWnd.h"

#include "dictionary/FoundWords.h"

#include <QRadioButton>

namespace qv {

DictExtraWordsWnd::DictExtraWordsWnd(QWidget* mainWindow, DictionaryHost& host)
    : DictionaryWindow(Flavour::ExtraWords, mainWindow, host) {}

DictExtraWordsWnd::~DictExtraWordsWnd() = default;

DictExtraWordsWnd* DictExtraWordsWnd::existing() {
    return static_cast<DictExtraWordsWnd*>(openWindow(Flavour::ExtraWords));
}

void DictExtraWordsWnd::showModal(QWidget* mainWindow, DictionaryHost& host) {
    DictExtraWordsWnd* w = new DictExtraWordsWnd(mainWindow, host);
    w->openModally();
    delete w;
}

void DictExtraWordsWnd::UseButton_Action() {
    AddExtraWords(foundRows(), WCRadioBtn->isChecked(), host_, [this] { accept(); });
}

} // namespace qv
