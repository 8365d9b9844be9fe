/*
 * Runs the dictionary dialog that adds found words to an existing list: the base class builds the
 * controls and searches, while this code supplies the modal lifetime and the Use action.
 */
#include "dictionary/ui/DictExtraWordsWnd.h"

#include "dictionary/FoundWords.h"
#include "host/Window.h"
#include "platform/ui/SingleWindow.h"

#include <QRadioButton>

namespace qv {

DictExtraWordsWnd::DictExtraWordsWnd(QWidget* mainWindow, Globals& state, Workspace& files, Window& host)
    : DictionaryWindow(Flavour::ExtraWords, mainWindow, state, files, host) {}

DictExtraWordsWnd::~DictExtraWordsWnd() = default;

DictExtraWordsWnd* DictExtraWordsWnd::existing() { return SingleWindow<DictExtraWordsWnd>::existing(); }

void DictExtraWordsWnd::showModal(QWidget* mainWindow, Globals& state, Workspace& files, Window& host) {
    DictExtraWordsWnd* w = SingleWindow<DictExtraWordsWnd>::obtain(
        [&] { return new DictExtraWordsWnd(mainWindow, state, files, host); });
    w->openModally();
    // openModally returns once the dialog's event loop has ended, so nothing still runs on the
    // window here.
    delete w;
}

void DictExtraWordsWnd::UseButton_Action() {
    AddExtraWords(state_, foundRows(), WCRadioBtn->isChecked(), host_, [this] { accept(); });
}

} // namespace qv
