#pragma once

class QLineEdit;
class QListWidget;
class QTabWidget;
class QWidget;

namespace qv {

class DocumentRoutines;
class Window;

// The main window's controls that the word lists attach their behaviours to, handed down by
// the window once it has built them; everything else the parts ask of the window goes
// through the window interface, and the new crossword a list reader makes through the
// document routines.
struct WindowControls {
    Window& window;
    DocumentRoutines& documents;
    QWidget* widget;          // the window itself: windows that belong to it hang on it
    QLineEdit* entry;         // the word entry field ("EFHelp")
    QListWidget* placed;      // the placed-word list ("ListBox1")
    QListWidget* unused;      // the unused-word list ("ListBox2")
    QTabWidget* tabs;         // the tabs over both lists ("TabPanel1")
};

} // namespace qv
