#include "dictionary/ui/DictExtraWordsWnd.h"

#include "dictionary/FoundWords.h"
#include "host/Window.h"
#include "platform/ui/SingleWindow.h"

#include <QRadioButton>

namespace qv {

DictExtraWordsWnd::DictExtraWordsWnd(QWidget* mainWindow, Window& host)
    : DictionaryWindow(Flavour::ExtraWords, mainWindow, host) {}

DictExtraWordsWnd::~DictExtraWordsWnd() = default;

DictExtraWordsWnd* DictExtraWordsWnd::existing() { return SingleWindow<DictExtraWordsWnd>::existing(); }

void DictExtraWordsWnd::showModal(QWidget* mainWindow, Window& host) {
    DictExtraWordsWnd* w =
        SingleWindow<DictExtraWordsWnd>::obtain([&] { return new DictExtraWordsWnd(mainWindow, host); });
    w->openModally();
    delete w;
}

void DictExtraWordsWnd::UseButton_Action() {
    AddExtraWords(foundRows(), WCRadioBtn->isChecked(), host_, [this] { accept(); });
}

} // namespace qv
