#include "documents/ui/DocumentCommands.h"

#include "app/App.h"
#include "app/ui/SaveprogressWnd.h"
#include "documents/FileTypes.h"
#include "mainwindow/ui/MainWindow1.h"
#include "model/Globals.h"

#include <QLineEdit>


namespace qv {

DocumentCommands::DocumentCommands(MainWindow1* window) : QObject(window), window_(window), documents_(*window) {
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

QString DocumentCommands::sizeText() const { return window_->SizeEF()->text(); }

} // namespace qv
