#pragma once

#include "documents/Workspace.h"
#include "model/Globals.h"
#include "support/StubWindow.h"

#include <QStringList>

#include <optional>

namespace qv::test {

// Stands in for the main window of the word list routines: makes a new document the way
// the document routines do (as far as these routines rely on it), keeps the flags and title
// it is given and logs every call. The save step answers from `saveStepAnswer`. It holds the
// session's files the routines are given.
class RecordingWordListHost : public StubWindow {
public:
    Workspace files;

    void newfw() override {
        Globals& g = globals();
        g.ClearWords();
        for (int k = 1; k <= 200; ++k) {
            g.words(k).clear();
            g.clues(k).clear();
            g.ulist(k).clear();
        }
        g.wcnt = 0;
        g.totalwords = 0;
        g.ucnt = 0;
        g.xzone = 25;
        g.yzone = 20;
        g.worksheet = PuzzleKind::StandardCrossword;
        files.currentfile.clear();
        files.savevolfile.clear();
        g.gsavecrossword = false;
        g.srego = false;
        g.sarego = false;
        g.observer().clearPlacedRows();
        puzzleToExport = false;
        wordsToExport = false;
        log << QStringLiteral("newfw");
    }
    void setTitle(const QString& t) override {
        title = t;
        log << QStringLiteral("title");
    }
    void setPuzzleToExport(bool on) override { puzzleToExport = on; }
    void setWordsToExport(bool on) override { wordsToExport = on; }
    void setoldwcnt(int count) override { oldwcnt = count; }
    void redrawGrid() override { log << QStringLiteral("redraw"); }
    QStringList placedRows() const override {
        if (rows)
            return *rows;
        QStringList out;
        for (int k = 1; k <= globals().totalwords; ++k)
            out << globals().list(k);
        return out;
    }
    void bringToFront() override { log << QStringLiteral("front"); }
    // The save-changes step: the prompt answers from `saveStepAnswer` (go on or cancel).
    SaveAnswer showSaveChanges(SaveMoment) override {
        log << QStringLiteral("saveStep");
        return saveStepAnswer ? SaveAnswer::DontSave : SaveAnswer::Cancel;
    }

    QString title;
    bool puzzleToExport = false;
    bool wordsToExport = false;
    int oldwcnt = -1;
    bool saveStepAnswer = true;
    std::optional<QStringList> rows; // rows shown instead of the placed words
    QStringList log;
};

} // namespace qv::test
