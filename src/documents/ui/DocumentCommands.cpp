#include "documents/ui/DocumentCommands.h"

#include "app/ui/SaveprogressWnd.h"
#include "documents/FileTypes.h"
#include "mainwindow/ui/MainWindow1.h"
#include "model/Globals.h"
#include "text/App.h"


namespace qv {

DocumentCommands::DocumentCommands(MainWindow1* window) : QObject(window), window_(window), documents_(*this) {
    FileTypes::_Initialize();
    setObjectName(QStringLiteral("DocumentCommands"));
}

bool DocumentCommands::SaveFW() {
    const SaveResult result = documents_.SaveFW();
    if (result == SaveResult::Cancelled)
        window_->savecancel = true;
    return result == SaveResult::Saved;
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
