#pragma once

#include <QDialog>
#include <QString>

namespace qv {

class PuzzleDocument;

// The delete-word prompt: a caution, the question and two buttons. Delete Word marks the
// puzzle changed and answers "Continue"; Cancel answers "Cancel". Both hide the prompt, which
// is kept for the next use; closing it with its close box leaves no answer.
class DeleteWnd : public QDialog {
    Q_OBJECT
public:
    static DeleteWnd* instance();

    // Shows the prompt application-modally and returns once it is hidden; Delete Word marks
    // `doc` changed.
    void ask(PuzzleDocument& doc);

    QString Buttonpressed;

    void DeleteBtn_Action(); // Delete Word
    void CancelBtn_Action(); // Cancel

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    DeleteWnd();
};

} // namespace qv
