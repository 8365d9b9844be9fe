#pragma once

#include "dictionary/DictionaryHost.h"
#include "model/Globals.h"

#include <QStringList>

namespace qv::test {

// Stands in for the main window behind the dictionary windows: logs every call in order.
// Its newfw empties the word list and sets the standard crossword, as the document's does.
class RecordingDictionaryHost : public DictionaryHost {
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
        log << QStringLiteral("newfw");
    }
    void Instruct() override { log << QStringLiteral("Instruct"); }
    void setNohtmlselected(bool on) override { log << QStringLiteral("nohtml=%1").arg(on); }
    void setNoexportselected(bool on) override { log << QStringLiteral("noexport=%1").arg(on); }
    void setNographicselected(bool on) override { log << QStringLiteral("nographic=%1").arg(on); }
    void redrawMainWindow() override { log << QStringLiteral("redraw"); }
    void showPrintOptions(PuzzleKind worksheet) override { log << QStringLiteral("print%1").arg(kindCode(worksheet)); }

    QStringList log;
};

} // namespace qv::test
