#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qv {

class SelectAllField;

// The grid size window: the number of columns and rows of the crossword grid. OK bounds
// them, fits them to the longest word, takes off a shape that no longer fits, and lays
// every word out again in the new grid; Cancel, Escape and the close box change nothing.
// A sheet on the main window, shown without waiting; one instance, destroyed on close.
class SetSizeWnd : public QDialog {
    Q_OBJECT
public:
    static SetSizeWnd* instance(QWidget* parent = nullptr);
    static bool exists();
    // Shows the sheet over `parent` and returns at once.
    static void showSheet(QWidget* parent);

    void CancelBtn_Action(); // Cancel
    void OKBtn_Action(); // OK

    SelectAllField* ColumnsField() const { return columnsField_; }
    SelectAllField* RowsField() const { return rowsField_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }
    QPushButton* OKBtn() const { return okBtn_; }

private:
    explicit SetSizeWnd(QWidget* parent);
    void CreateControls();
    void ColumnsField_Open();
    void Event_Open();

    QLabel* columnsLabel_ = nullptr;
    QLabel* rowsLabel_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    QPushButton* okBtn_ = nullptr;
    SelectAllField* columnsField_ = nullptr;
    SelectAllField* rowsField_ = nullptr;
    QLabel* imageWell1_ = nullptr;
};

} // namespace qv
