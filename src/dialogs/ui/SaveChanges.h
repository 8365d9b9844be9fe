#pragma once

#include "host/Window.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace qv {

// The save-changes prompt: asks whether to save the puzzle before it is closed or
// replaced, and returns the answer.
class SaveChanges : public QDialog {
    Q_OBJECT
public:
    // The single instance, or nullptr.
    static SaveChanges* instance();
    // The single instance, created when none exists.
    static SaveChanges* obtain();
    // Whether an instance exists (shown or hidden).
    static bool exists();

    // Shows the prompt modally within `parent` (a sheet on it; nullptr for no parent), asking
    // about what is about to happen at `moment`, and returns the answer once a button has
    // ended it.
    static SaveAnswer ask(QWidget* parent, SaveMoment moment = SaveMoment::AtQuit);
    // The caller's closing step: removes the prompt if it is still there.
    static void closePrompt();

    QPushButton* saveButton() const { return save_; }
    QPushButton* dontSaveButton() const { return dontSave_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    SaveChanges();
    void answer(SaveAnswer answer, bool hideOnly);
    void dispose();

    QLabel* question_ = nullptr;
    QPushButton* dontSave_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* save_ = nullptr;
    bool answered_ = false;
    SaveAnswer answer_ = SaveAnswer::Cancel;
    // Where the asking that shows the prompt waits for its answer; null between askings.
    SaveAnswer* answerTo_ = nullptr;
};

} // namespace qv
