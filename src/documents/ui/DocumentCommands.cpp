#include "documents/ui/DocumentCommands.h"

#include "app/App.h"
#include "app/Messages.h"
#include "app/ui/SaveprogressWnd.h"
#include "documents/FileTypes.h"
#include "mainwindow/ui/MainWindow1.h"
#include "model/Globals.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace qv {

DocumentCommands::DocumentCommands(MainWindow1* window) : QObject(window), window_(window), documents_(*this) {
    FileTypes::_Initialize();
    setObjectName(QStringLiteral("DocumentCommands"));
}

void DocumentCommands::addFileMenuItems(QMenu* file) {
    auto add = [&](const QString& text, const char* name, const QKeySequence& shortcut, bool (DocumentCommands::*handler)()) {
        QAction* a = file->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    add(App::kFileNew(), "FileNew", QKeySequence(QStringLiteral("Ctrl+N")), &DocumentCommands::FileNew);
    add(App::kFileOpen(), "FileOpen", QKeySequence(QStringLiteral("Ctrl+O")), &DocumentCommands::FileOpen);
    add(QStringLiteral("Open V3-V4 Crosswords"), "AppkFileOpenV4Crosswords", QKeySequence(),
        &DocumentCommands::FileOpenV4Crosswords);
    // The items stay enabled: each handler checks for itself whether there is anything
    // to do, so their shortcuts work whatever the menu last showed.
    add(App::kFileSave(), "FileSave", QKeySequence(QStringLiteral("Ctrl+S")), &DocumentCommands::FileSave);
    add(App::kFileSaveAs(), "FileSaveAs", QKeySequence(QStringLiteral("Ctrl+Shift+S")), &DocumentCommands::FileSaveAs);
    add(App::kFileSaveAsPlayer(), "FileSaveAsPlayerFile", QKeySequence(), &DocumentCommands::FileSaveAsPlayerFile);
}

bool DocumentCommands::saveChangesFirst() {
    Globals& g = globals();
    if (!(g.gsavecrossword && g.totalwords > 0))
        return true;
    g.saveaction = 2;
    window_->showSaveChanges();
    window_->closeSaveChanges();
    const QString answer = g.ButtonPressed;
    if (answer == QLatin1String("Save"))
        return SaveFW(); // a save that did not happen keeps the unsaved puzzle
    return answer == QLatin1String("DontSave");
}

bool DocumentCommands::SaveFW() {
    const SaveResult result = documents_.SaveFW();
    if (result == SaveResult::Cancelled)
        window_->savecancel = true;
    return result == SaveResult::Saved;
}

bool DocumentCommands::FileNew() {
    if (!saveChangesFirst())
        return true;
    Globals& g = globals();
    documents_.newfw();
    g.currentfile = App::kUntitled() + FileTypes::Crosswords()->firstExtension();
    setTitle(Documents::windowTitle(g.currentfile));
    return true;
}

bool DocumentCommands::FileOpen() {
    if (saveChangesFirst())
        documents_.LoadFW();
    return true;
}

bool DocumentCommands::FileOpenV4Crosswords() {
    if (saveChangesFirst())
        documents_.LoadQVOld();
    return true;
}

bool DocumentCommands::FileSave() {
    const Globals& g = globals();
    if (!(g.totalwords > 0 && g.gsavecrossword))
        return true;
    const SaveResult result = documents_.SaveFW();
    window_->savecancel = false;
    // The notice confirms a file that was written, and nothing else.
    if (result == SaveResult::Saved)
        showSaveNotice();
    return true;
}

bool DocumentCommands::FileSaveAs() {
    Globals& g = globals();
    if (g.totalwords > 0) {
        g.savevolfileold = g.savevolfile;
        documents_.SaveFWAs();
    }
    return true;
}

bool DocumentCommands::FileSaveAsPlayerFile() {
    Globals& g = globals();
    if (g.totalwords < 1)
        return true;
    if (g.xzone > 18) {
        const int answer = MessageSelect(QStringLiteral("Player File Message"),
                                         QStringLiteral("If you are saving for a Mobile device dimensions of 18x18 "
                                                        "or less view best."),
                                         QString(), QStringLiteral("OK"), QString(), QStringLiteral("Cancel"));
        if (answer != 1)
            return true;
    }
    g.savevolfileold = g.savevolfile;
    g.savevolfile.clear();
    documents_.SavePQV2();
    return true;
}

void DocumentCommands::showsaved() {
    if (SaveprogressWnd::isOpen())
        SaveprogressWnd::instance()->close();
    window_->activateWindow();
}

void DocumentCommands::setTitle(const QString& title) { window_->setWindowTitle(title); }

void DocumentCommands::setSizeField(const QString& text) {
    sizeText_ = text;
    emit sizeTextChanged(text);
}

void DocumentCommands::setGraphicCommands(bool enabled) { window_->nographicselected = enabled; }

void DocumentCommands::setHtmlCommands(bool enabled) { window_->nohtmlselected = enabled; }

void DocumentCommands::setExportCommands(bool enabled) { window_->noexportselected = enabled; }

void DocumentCommands::SetGraphicLocation() { emit graphicLocationRequested(); }

void DocumentCommands::drawgrid4() { emit gridRedrawRequested(); }

void DocumentCommands::showPlacedList() { emit placedListShown(); }

void DocumentCommands::repaintWindow() { window_->repaint(); }

void DocumentCommands::showSaveNotice() { SaveprogressWnd::showNotice(); }

} // namespace qv
