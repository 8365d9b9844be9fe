#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qv {

class SelectAllField;
class Window;

// The grid size window: the number of columns and rows of the crossword grid. OK bounds
// them, fits them to the longest word, takes off a shape that no longer fits, and lays
// every word out again in the new grid; Cancel, Escape and the close box change nothing.
// A sheet on the main window, shown without waiting; one instance, destroyed on close.
class SetSizeWnd : public QDialog {
    Q_OBJECT
public:
    // The open sheet, or nullptr; with a window, the open sheet or a new one on it.
    static SetSizeWnd* instance();
    static SetSizeWnd* instance(QWidget* parent, Window& host);
    static bool exists();
    // Shows the sheet over `parent`, the window `host`, and returns at once.
    static void showSheet(QWidget* parent, Window& host);

    void PushButton1_Action(); // Cancel
    void PushButton2_Action(); // OK

    SelectAllField* EditField1() const { return editField1_; }
    SelectAllField* EditField2() const { return editField2_; }
    QPushButton* PushButton1() const { return pushButton1_; }
    QPushButton* PushButton2() const { return pushButton2_; }

private:
    SetSizeWnd(QWidget* parent, Window& host);
    void CreateControls();
    void EditField1_Open();
    void Event_Open();

    Window& host_;
    QLabel* staticText1_ = nullptr;
    QLabel* staticText2_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    SelectAllField* editField1_ = nullptr;
    SelectAllField* editField2_ = nullptr;
    QLabel* imageWell1_ = nullptr;
};

} // namespace qv
