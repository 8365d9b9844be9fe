#pragma once

#include "documents/DocumentView.h"
#include "documents/Documents.h"

#include <QObject>


namespace qv {

class MainWindow1;

// The main window's document commands: File > New, Open..., Open V3-V4 Crosswords, Save,
// Save As... and Save As Player File..., with the save-changes step the replacing
// commands run first, and the main window's side of the document routines.
class DocumentCommands : public QObject, public DocumentView {
    Q_OBJECT
public:
    explicit DocumentCommands(MainWindow1* window);

    Documents& documents() { return documents_; }

    // The save the save-changes prompt and the quit check run: true when a file was written.
    bool SaveFW();
    // Ends the save notice early.
    void showsaved();

    // The text the grid size field shows.
    QString sizeText() const { return sizeText_; }

    // DocumentView
    void setTitle(const QString& title) override;
    void setSizeField(const QString& text) override;
    void setGraphicCommands(bool enabled) override;
    void setHtmlCommands(bool enabled) override;
    void setExportCommands(bool enabled) override;
    void SetGraphicLocation() override;
    void drawgrid4() override;
    void showPlacedList() override;
    void repaintWindow() override;
    void showSaveNotice() override;

signals:
    // For the grid view and the lists, which lay out the picture's cells, rebuild the grid
    // picture, show the placed-word list and show the grid size.
    void graphicLocationRequested();
    void gridRedrawRequested();
    void placedListShown();
    void sizeTextChanged(const QString& text);

private:
    MainWindow1* window_;
    Documents documents_;
    QString sizeText_;
};

} // namespace qv
