/*
 * Carries the dictionary windows' requests to the main window, mostly by passing a call straight
 * on. The two show functions build a host around the main window and hand it to the dictionary
 * window they open modally.
 */
#include "dialogs/ui/DictionaryHostForWindow.h"

#include "dialogs/ui/PuzzleKindWindows.h"
#include "dictionary/ui/DictExtraWordsWnd.h"
#include "dictionary/ui/DictWnd.h"
#include "host/Window.h"
#include "report/Instruct.h"

#include <QWidget>

namespace qv {

void WindowDictionaryHost::newfw() { window_.newfw(); }

// The qv:: prefix reaches the free function; a bare Instruct() here would call this member again
// without end.
void WindowDictionaryHost::Instruct() { qv::Instruct(); }

void WindowDictionaryHost::setNohtmlselected(bool on) { window_.setNohtmlselected(on); }

void WindowDictionaryHost::setNoexportselected(bool on) { window_.setNoexportselected(on); }

void WindowDictionaryHost::setNographicselected(bool on) { window_.setNographicselected(on); }

void WindowDictionaryHost::redrawMainWindow() {
    window_.redrawGrid();
    window_.repaintListLater(0);
    window_.repaintListLater(1);
    window_.repaintWindow();
}

void WindowDictionaryHost::showPrintOptions(PuzzleKind worksheet) {
    openKindOptions(worksheet, dynamic_cast<QWidget*>(&window_));
}

namespace {

// Opens a dictionary window modally over the main window, speaking to it through a host.
template <class DictionaryWindowKind>
void showOverMainWindow(QWidget* mainWindow) {
    auto* window = dynamic_cast<Window*>(mainWindow);
    if (!window)
        return;
    // The host is a local that must outlive the dictionary window's use of it, which the modal
    // call provides by returning after that window is done.
    WindowDictionaryHost host(*window);
    DictionaryWindowKind::showModal(mainWindow, host);
}

} // namespace

void showDictionarySearch(QWidget* mainWindow) { showOverMainWindow<DictWnd>(mainWindow); }

void showExtraWords(QWidget* mainWindow) { showOverMainWindow<DictExtraWordsWnd>(mainWindow); }

} // namespace qv
