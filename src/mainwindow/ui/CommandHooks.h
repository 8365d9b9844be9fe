#pragma once

// How the main window's commands open the windows of the other parts of the program: each
// opens the part's window directly on `window`, the main window, and hands it the window
// as the part's Window (a test may stand in for the call, host/PartCalls.h).
#include <QString>

#include <functional>

namespace qv {
class MainWindow1;
}

namespace qv::commandhooks {

// Creation: both hang on the window and return at once.
void showAutoWnd(MainWindow1* window);
void showCreateWnd(MainWindow1* window);  // the word-list editor, listed
void showMenuWnd(MainWindow1* window);    // the puzzle kind chooser, beside the window

// Grid editing: the shape editor stands beside the window; the size and manual placement
// sheets hang on it and return at once.
void showSetSizeWnd(MainWindow1* window);
void showManualWnd(MainWindow1* window);
void showShapeWnd(MainWindow1* window);
void Clearshape(MainWindow1* window);
void LaunchShape(MainWindow1* window, const QString& file);

// The dictionary's extra words window, modal on the window.
void showDictExtraWordsWnd(MainWindow1* window);
// The word/clue list import preview: hangs on the window and returns at once.
void showImportPreview(MainWindow1* window);

// The preferences, modal on the window.
void showPreferenceWnd(MainWindow1* window);

// Enabling rules: always or never.
inline std::function<bool()> always() { return {}; }
inline std::function<bool()> never() {
    return [] { return false; };
}
} // namespace qv::commandhooks
