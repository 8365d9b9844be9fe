#pragma once

// How the main window's commands open the windows of the other parts of the program: each
// opens the part's window directly on `window`, the main window (a test may stand in for it,
// host/PartCalls.h).
#include <QString>

class QWidget;

#include <functional>

namespace qv::commandhooks {

// Creation: both hang on the window and return at once.
void showAutoWnd(QWidget* window);
void showCreateWnd(QWidget* window);  // the word-list editor, listed
void showMenuWnd(QWidget* window);    // the puzzle kind chooser, beside the window

// Grid editing: the shape editor stands beside the window; the size and manual placement
// sheets hang on it and return at once.
void showSetSizeWnd(QWidget* window);
void showManualWnd(QWidget* window);
void showShapeWnd(QWidget* window);
void Clearshape(QWidget* window);
void LaunchShape(QWidget* window, const QString& file);

// The dictionary's extra words window, modal on the window.
void showDictExtraWordsWnd(QWidget* window);
// The word/clue list import preview: hangs on the window and returns at once.
void showImportPreview(QWidget* window);

// The preferences, modal on the window.
void showPreferenceWnd(QWidget* window);

// Enabling rules: always or never.
inline std::function<bool()> always() { return {}; }
inline std::function<bool()> never() {
    return [] { return false; };
}
} // namespace qv::commandhooks
