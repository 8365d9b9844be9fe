#pragma once

#include "printoptions/ui/WordGameOptionsWnd.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

// What the two jumble windows add to the word game windows: the choice of the secret word
// among the list words, its clue, the Test Word button with its answer, and a Cancel that
// only returns to the standard crossword (every switch keeps what it was set to).
class JumbleOptionsWnd : public WordGameOptionsWnd {
    Q_OBJECT
public:
    QComboBox* JumblePopupMenu = nullptr;
    QLabel* FeedbackST = nullptr;

    // The last word test's verdict: every letter of the secret word found a word.
    bool jok = false;
    // Runs the word test on the current secret word and gives its answer text.
    QString checkjumble();

protected:
    JumbleOptionsWnd(QWidget* parent, Globals& state);

    // The clue field and the test button, made by each window's layout.
    LimitedTextArea* clueField_ = nullptr;
    QPushButton* testButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* cancelButton() const override { return cancelButton_; }

    void connectWordChoice();
    // Fills the word pop-up with the list words in list order and takes the first that can be
    // printed as the secret word (the first word when none can), with its clue.
    void loadWordChoice();
    // OK's test of the secret word: false, after saying why, when it cannot be printed.
    bool acceptWordChoice(bool codeWords);
    // The code words test after an accepted word test: true, after naming the word and the
    // character, when a character cannot be given a code.
    bool reportUncodable();
    // Whether the window prints the code words.
    bool forCodeWords() const;

    void JumblePopupMenu_Change();
    void testWord();
    void jumbleCancel();
};

} // namespace qv
