#pragma once

#include "dialogs/WordListEditor.h"

#include <QDialog>

class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace qv {

class Window;
class Workspace;

// The word-list editor: builds a new word list or edits the current one word by word,
// reads and writes plain-text lists, and makes the list the crossword's on OK. Only OK
// changes the puzzle; Cancel and the close box leave it as it was when the editor opened.
// A sheet on the main window, shown without waiting; one instance, destroyed on close.
class CreateWnd : public QDialog {
    Q_OBJECT
public:
    // Opens the editor over the main window in `mode` and lists the word list; its Append
    // reads lists from the session's `files`. Returns at once.
    static void open(QWidget* mainWindow, Globals& state, Workspace& files, Window& host, WordListEditorMode mode);
    static CreateWnd* existing();

    // Whether the editor works in edit mode now (see WordListEditor::editing).
    bool editing() const { return editor_.editing(); }

    void Display();
    void addBtn_Action();
    void removeBtn_Action();
    void changeBtn_Action();
    void ClearBtn_Action();
    void AppendBtn_Action();
    void SaveBtn_Action();
    void ApplyBtn_Action();
    void CancelBtn_Action();
    void Timer1_Action();
    void ClearIcon_MouseDown();

    int cpick() const { return editor_.cpick; }
    QListWidget* myListbox() const { return myListbox_; }
    QLineEdit* myEditField() const { return myEditField_; }
    QPushButton* addBtn() const { return addBtn_; }
    QPushButton* removeBtn() const { return removeBtn_; }
    QPushButton* changeBtn() const { return changeBtn_; }
    QPushButton* ClearBtn() const { return clearBtn_; }
    QPushButton* AppendBtn() const { return appendBtn_; }
    QPushButton* SaveBtn() const { return saveBtn_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }
    QPushButton* ApplyBtn() const { return applyBtn_; }
    QWidget* ClearIcon() const { return clearIcon_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    CreateWnd(QWidget* mainWindow, Globals& state, Workspace& files, Window& host, WordListEditorMode mode);
    ~CreateWnd() override;
    void CreateControls();
    void Event_Open();
    void myListbox_Change();
    void showRows(int select);
    void setEditButtons(bool on);

    Globals& state_;
    Workspace& files_;
    Window& host_;
    WordListEditor editor_;
    WordListSnapshot atOpening_;
    bool applied_ = false;

    QListWidget* myListbox_ = nullptr;
    QPushButton* addBtn_ = nullptr;
    QPushButton* removeBtn_ = nullptr;
    QPushButton* changeBtn_ = nullptr;
    QPushButton* clearBtn_ = nullptr;
    QFrame* separator1_ = nullptr;
    QPushButton* appendBtn_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    QPushButton* saveBtn_ = nullptr;
    QPushButton* applyBtn_ = nullptr;
    QTimer* timer1_ = nullptr;
    QLineEdit* myEditField_ = nullptr;
    QWidget* clearIcon_ = nullptr;
};

} // namespace qv
