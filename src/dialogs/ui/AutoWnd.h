#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace qv {

class DocumentRoutines;
class Globals;
class Window;
class Workspace;

// The auto-create window: a crossword in one step from a word list file, a word/clue list
// file or the dictionary. Each button closes the window and hands over to the list readers
// or the dictionary search window. A sheet on the main window, shown without waiting; one
// instance, destroyed on close.
class AutoWnd : public QDialog {
    Q_OBJECT
public:
    // Shows the window over the main window and returns at once; the crossword it makes is a
    // new document of `documents`, the window's document routines.
    static void showSheet(QWidget* mainWindow, Globals& state, Workspace& files, Window& host,
                          DocumentRoutines& documents);
    static AutoWnd* existing();

    void WordlistBtn_Action();
    void WordlistClueBtn_Action();
    void DictBtn_Action();
    void CancelBtn_Action();

    QPushButton* WordlistBtn() const { return wordlistBtn_; }
    QPushButton* WordlistClueBtn() const { return wordlistClueBtn_; }
    QPushButton* DictBtn() const { return dictBtn_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    AutoWnd(QWidget* mainWindow, Globals& state, Workspace& files, Window& host, DocumentRoutines& documents);
    ~AutoWnd() override;
    void CreateControls();

    Globals& state_;
    Workspace& files_;
    Window& host_;
    DocumentRoutines& documents_;
    QPushButton* wordlistBtn_ = nullptr;
    QPushButton* dictBtn_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    QPushButton* wordlistClueBtn_ = nullptr;
    QLabel* fromListText_ = nullptr;
    QLabel* fromDictionaryText_ = nullptr;
    QLabel* introText_ = nullptr;
    QLabel* fromListWithCluesText_ = nullptr;
    QLabel* imageWell1_ = nullptr;
};

} // namespace qv
