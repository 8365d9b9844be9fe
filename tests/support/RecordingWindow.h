#pragma once

#include "model/Globals.h"
#include "support/StubWindow.h"

#include <QStringList>

namespace qv::test {

// Stands in for the main window behind the dictionary windows, the import preview and the
// preferences window: logs, in order, the calls they make of it. Its newfw empties the word
// list and sets the standard crossword, as the document's does; its oldwcnt answers
// `keptCount`.
class RecordingWindow : public StubWindow {
public:
    void newfw() override {
        Globals& g = globals();
        for (int k = 0; k <= 200; ++k) {
            g.words(k).clear();
            g.clues(k).clear();
            g.clist(k).clear();
        }
        g.wcnt = 0;
        g.totalwords = 0;
        g.worksheet = PuzzleKind::StandardCrossword;
        g.Clipart = QImage();
        g.newbmp = 2;
        record(QStringLiteral("newfw"));
    }
    void setPuzzleToExport(bool on) override { record(QStringLiteral("nohtml=%1").arg(on)); }
    void setWordsToExport(bool on) override { record(QStringLiteral("noexport=%1").arg(on)); }
    void setPictureInGrid(bool on) override { record(QStringLiteral("nographic=%1").arg(on)); }
    int oldwcnt() const override { return keptCount; }
    void redrawGrid() override { record(QStringLiteral("redraw")); }
    void repaintListLater(int tab) override { record(QStringLiteral("list%1").arg(tab)); }
    void repaintWindow() override { record(QStringLiteral("repaint")); }
    void repaintGridNow() override { record(QStringLiteral("canvas")); }
    void initwindow() override { record(QStringLiteral("place")); }
    void quitProgram() override { record(QStringLiteral("quit")); }

    // Every logged call passes here; a test may watch the shared state at each step.
    virtual void record(const QString& call) { log << call; }

    int keptCount = 0;
    QStringList log;
};

} // namespace qv::test
