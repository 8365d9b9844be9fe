#pragma once

#include "wordlists/ClueEntry.h"

#include <QDialog>
#include <QList>
#include <QRect>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class Globals;
class Window;
class Workspace;

// The clue entry window: the placed words one at a time, each with its clue to edit, with
// Next and Previous (wrapping), the dictionary buttons, Remove All, Export, Cancel and OK.
class ClueEntryWnd : public QDialog {
    Q_OBJECT
public:
    // Opens the window over `parent` (modal; returns at once) on the placed words of `state`.
    static ClueEntryWnd* open(QWidget* parent, Globals& state, Workspace& files, Window& host);
    static ClueEntryWnd* existing();

    ClueEntry& entry() { return entry_; }

    void NextBtn_Action();
    void PreviousBtn_Action();
    void ClearAllBtn_Action();
    void ExportBtn_Action();
    void CancelBtn_Action();
    void ContinueBtn_Action();
    void SearchBtn_Action();
    void SearchAllBtn_Action();
    void OpenButton1_Action();

    QPlainTextEdit* ClueEF() const { return clueEF_; }
    QLineEdit* AnswerEF() const { return answerEF_; }
    QLineEdit* ClueNumEF() const { return clueNumEF_; }
    QLabel* ResultST() const { return resultST_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The clues changed while the window was open are one step of the puzzle's history.
    void closeEvent(QCloseEvent* e) override;

private:
    ClueEntryWnd(QWidget* parent, Globals& state, Workspace& files, Window& host);
    void Event_Open();
    void showCurrent();
    // Puts a clue from the puzzle into the clue area, whatever its length.
    void showClue(const QString& clue);
    // Keeps what the user types or pastes within the clue area's limit.
    void limitClue();
    QPushButton* button(const QString& name, const QString& text, const QRect& r, const QString& tip = QString());

    enum Anchor { TopLeft, StretchWidth, BottomRight, StretchBottom };
    void anchor(QWidget* w, const QRect& design, Anchor how);
    struct Placed {
        QWidget* widget;
        QRect design;
        Anchor how;
    };
    QList<Placed> placed_;
    QSize design_;

    Globals& state_;
    Workspace& files_;
    Window& host_;
    ClueEntry entry_;
    QPlainTextEdit* clueEF_ = nullptr;
    QLineEdit* answerEF_ = nullptr;
    QLineEdit* clueNumEF_ = nullptr;
    QLabel* resultST_ = nullptr;
    bool clueFromProgram_ = false;
    bool continuing_ = false; // Continue records its step once the last clue is stored
    int clueLength_ = 0;
};

} // namespace qv
