#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qv {

class SelectAllField;
class PuzzleDocument;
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
    static SetSizeWnd* instance(QWidget* parent, PuzzleDocument& doc, Window& host);
    static bool exists();
    // Shows the sheet over `parent`, the window `host`, and returns at once.
    static void showSheet(QWidget* parent, PuzzleDocument& doc, Window& host);

    void CancelBtn_Action(); // Cancel
    void OKBtn_Action(); // OK

    SelectAllField* ColumnsField() const { return columnsField_; }
    SelectAllField* RowsField() const { return rowsField_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }
    QPushButton* OKBtn() const { return okBtn_; }

private:
    SetSizeWnd(QWidget* parent, PuzzleDocument& doc, Window& host);
    void CreateControls();
    void ColumnsField_Open();
    void Event_Open();

    PuzzleDocument& doc_;
    Window& host_;
    QLabel* columnsLabel_ = nullptr;
    QLabel* rowsLabel_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    QPushButton* okBtn_ = nullptr;
    SelectAllField* columnsField_ = nullptr;
    SelectAllField* rowsField_ = nullptr;
    QLabel* imageWell1_ = nullptr;
};

} // namespace qv
