#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qv {

class DocumentRoutines;
class Globals;
class Window;
class Workspace;

// The word source window: asks where the words of a puzzle of the chosen kind come from —
// the current crossword (Use Current), a word-list file (Open...) or a dictionary search —
// and then opens the kind's print options window. Every button closes it first; Cancel
// returns to the standard crossword, the close box changes nothing.
class CurrentWnd : public QDialog {
    Q_OBJECT
public:
    // A new window on `parent`, the window `host` (its open steps run as it is made) and its
    // document routines, shown without waiting.
    static void showFor(QWidget* parent, Globals& state, Workspace& files, Window& host, DocumentRoutines& documents);
    // The open window, or nullptr.
    static CurrentWnd* existing();

    QLabel* PromptText = nullptr;
    QPushButton* DictionaryButton = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* CurrentButton = nullptr;
    QLabel* HatPicture = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    CurrentWnd(QWidget* parent, Globals& state, Workspace& files, Window& host, DocumentRoutines& documents);
    void CreateControls();
    void Event_Open();
    void CurrentButton_Action();
    void OpenButton_Action();
    void DictionaryButton_Action();
    void CancelButton_Action();

    Globals& state_;
    Workspace& files_;
    Window& host_;
    DocumentRoutines& documents_;
};

} // namespace qv
