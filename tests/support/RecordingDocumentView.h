/*
 * Replaces the window with plain fields and a call log, so document code can be tested without a
 * real one. Setters keep the latest value and append a short tag to the shared log; the remaining
 * overrides append a tag, and the notice also counts itself.
 */
#pragma once

#include "support/StubWindow.h"

#include <QStringList>

namespace qv::test {

// Stands in for the main window's side of the document routines: keeps what they set and
// logs the calls in order.
class RecordingDocumentView : public StubWindow {
public:
    void setTitle(const QString& t) override {
        title = t;
        log << QStringLiteral("title");
    }
    void setSizeField(const QString& text) override {
        sizeText = text;
        log << QStringLiteral("size");
    }
    void setPictureInGrid(bool enabled) override {
        graphic = enabled;
        log << QStringLiteral("graphic");
    }
    void setPuzzleToExport(bool enabled) override {
        html = enabled;
        log << QStringLiteral("html");
    }
    void setWordsToExport(bool enabled) override {
        exports = enabled;
        log << QStringLiteral("exports");
    }
    void SetGraphicLocation() override { log << QStringLiteral("SetGraphicLocation"); }
    // The tag differs from the method name, so a test must look for rebuildGridPicture.
    void redrawGrid() override { log << QStringLiteral("rebuildGridPicture"); }
    void showPlacedList() override { log << QStringLiteral("showPlacedList"); }
    void repaintWindow() override { log << QStringLiteral("repaintWindow"); }
    void showSaveNotice() override {
        ++notices;
        log << QStringLiteral("notice");
    }

    QString title;
    QString sizeText;
    // False is also the starting value; only the log tells an explicit disable from no call.
    bool graphic = false;
    bool html = false;
    bool exports = false;
    int notices = 0;
    QStringList log;
};

} // namespace qv::test
