#pragma once

#include "gridview/GridView.h"
#include "host/CommandTable.h"
#include "host/NullWindow.h"


namespace qv::test {

// A window that does nothing (see NullWindow), standing for the document routines and the
// manual placement window as well; test doubles derive from it and override what they
// record, and a command table as `table`.
class StubWindow : public NullWindow, public ManualPlacementWindow {
public:
    void showManualWnd() override {}

    // Turns a scripted prompt answer ("Save", "DontSave", anything else) into the prompt's
    // result.
    static SaveAnswer answerFromText(const QString& text);

    CommandTable table;
};

inline SaveAnswer StubWindow::answerFromText(const QString& text) {
    if (text == QLatin1String("Save"))
        return SaveAnswer::Save;
    if (text == QLatin1String("DontSave"))
        return SaveAnswer::DontSave;
    return SaveAnswer::Cancel;
}

} // namespace qv::test
