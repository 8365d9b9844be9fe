/*
 * Models the two word lists as string lists, so a test can check both the rows the engine leaves
 * behind and the order in which it asked for changes. Row edits act on the stored lists and then
 * add a tag to the one log, while focus, cursor and repaint requests only add a tag. The log holds
 * tags without texts or row numbers, so contents must be checked through the fields.
 */
#pragma once

#include "model/Globals.h"
#include "model/PuzzleObserver.h"

#include <QStringList>

#include <algorithm>

namespace qv::test {

// Stands in for the main window: keeps the two word lists and the tab captions as the
// engine leaves them and logs every call in order. Installs itself on the current
// shared state on construction and removes itself when destroyed.
class RecordingObserver : public PuzzleObserver {
public:
    RecordingObserver() { globals().setObserver(this); }
    // Passes null without checking which observer is registered, so keep one alive at a time and
    // destroy it while the state it registered on is still current.
    ~RecordingObserver() override { globals().setObserver(nullptr); }

    // Tab 0 is the placed list; any other number sets the unused caption, though the tag keeps the
    // number, as in caption1.
    void setTabCaption(int tab, const QString& caption) override {
        (tab == 0 ? placedCaption : unusedCaption) = caption;
        log << QStringLiteral("caption%1").arg(tab);
    }
    void redrawTabs() override { log << QStringLiteral("redrawTabs"); }

    void clearPlacedRows() override {
        placed.clear();
        log << QStringLiteral("clearPlaced");
    }
    void appendPlacedRow(const QString& text) override {
        placed << text;
        log << QStringLiteral("appendPlaced");
    }
    void removePlacedRow(int row) override {
        // A row out of range changes nothing but is still logged, so the tag alone does not prove
        // a removal.
        if (row >= 0 && row < placed.size())
            placed.removeAt(row);
        log << QStringLiteral("removePlaced");
    }
    void selectLastPlacedRow() override {
        // With no rows this gives -1, the same as no selection.
        selectedPlaced = static_cast<int>(placed.size()) - 1;
        log << QStringLiteral("selectLastPlaced");
    }
    void focusPlacedList() override { log << QStringLiteral("focusPlaced"); }

    void clearUnusedRows() override {
        unused.clear();
        log << QStringLiteral("clearUnused");
    }
    void appendUnusedRow(const QString& text) override {
        unused << text;
        log << QStringLiteral("appendUnused");
    }
    void insertUnusedRowAtSelection(const QString& text) override {
        // With rows A, B, C and selection 1, the new row lands before B. A selection of -1 or past
        // the end appends instead. The index itself stays put, so it then points at the new row.
        int at = selectedUnused >= 0 && selectedUnused <= unused.size() ? selectedUnused
                                                                         : static_cast<int>(unused.size());
        unused.insert(at, text);
        log << QStringLiteral("insertUnused");
    }
    // Leaves no log entry, unlike the other overrides, so asking for the count does not disturb
    // checks on call order.
    int unusedRowCount() const override { return static_cast<int>(unused.size()); }
    void sortUnusedRows() override {
        // Rows differing only in case keep their order: bee, Ant, ant becomes Ant, ant, bee. The
        // selected index does not follow its row.
        std::stable_sort(unused.begin(), unused.end(),
                         [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        log << QStringLiteral("sortUnused");
    }
    void deselectUnusedRows() override {
        selectedUnused = -1;
        log << QStringLiteral("deselectUnused");
    }

    void clearWordEntry() override { log << QStringLiteral("clearEntry"); }
    void focusWordEntry() override { log << QStringLiteral("focusEntry"); }
    void showCurrentClue(const QString& clue) override {
        currentClue = clue;
        log << QStringLiteral("showClue");
    }
    void highlightWord() override { log << QStringLiteral("highlight"); }
    void repaintGridNow() override { log << QStringLiteral("repaintNow"); }
    void repaintGridLater() override { log << QStringLiteral("repaintLater"); }
    void showWaitCursor() override { log << QStringLiteral("waitCursor"); }
    void showStandardCursor() override { log << QStringLiteral("standardCursor"); }
    void makeCursorVisible() override { log << QStringLiteral("cursorVisible"); }
    void enableExportCommands() override { log << QStringLiteral("enableExports"); }

    // Index of the log's first entry equal to `name`, -1 when absent.
    int first(const QString& name) const { return static_cast<int>(log.indexOf(name)); }

    QStringList placed;
    QStringList unused;
    QString placedCaption;
    QString unusedCaption;
    QString currentClue;
    int selectedPlaced = -1;
    // Nothing here sets this to a row; a test assigns it to steer where the next insertion goes.
    int selectedUnused = -1;
    QStringList log;
};

} // namespace qv::test
