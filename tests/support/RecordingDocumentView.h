#pragma once

#include "documents/DocumentView.h"

#include <QStringList>

namespace qv::test {

// Stands in for the main window's side of the document routines: keeps what they set and
// logs the calls in order.
class RecordingDocumentView : public DocumentView {
public:
    void setTitle(const QString& t) override {
        title = t;
        log << QStringLiteral("title");
    }
    void setSizeField(const QString& text) override {
        sizeText = text;
        log << QStringLiteral("size");
    }
    void setGraphicCommands(bool enabled) override {
        graphic = enabled;
        log << QStringLiteral("graphic");
    }
    void setHtmlCommands(bool enabled) override {
        html = enabled;
        log << QStringLiteral("html");
    }
    void setExportCommands(bool enabled) override {
        exports = enabled;
        log << QStringLiteral("exports");
    }
    void SetGraphicLocation() override { log << QStringLiteral("SetGraphicLocation"); }
    void drawgrid4() override { log << QStringLiteral("drawgrid4"); }
    void showPlacedList() override { log << QStringLiteral("showPlacedList"); }
    void repaintWindow() override { log << QStringLiteral("repaintWindow"); }
    void showSaveNotice() override {
        ++notices;
        log << QStringLiteral("notice");
    }

    QString title;
    QString sizeText;
    bool graphic = false;
    bool html = false;
    bool exports = false;
    int notices = 0;
    QStringList log;
};

} // namespace qv::test
