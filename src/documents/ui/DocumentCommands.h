#pragma once

#include "documents/Documents.h"

#include <QObject>

namespace qv {

class MainWindow1;

// The main window's document side: the document routines working on the window through
// its window interface, the save the save-changes step runs, and the save notice.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    explicit DocumentCommands(MainWindow1* window);

    Documents& documents() { return documents_; }

    // The save the save-changes prompt and the quit check run: true when a file was written.
    bool SaveFW();
    // Ends the save notice early.
    void showsaved();

    // The text the grid size field shows.
    QString sizeText() const;

private:
    MainWindow1* window_;
    Documents documents_;
};

} // namespace qv
