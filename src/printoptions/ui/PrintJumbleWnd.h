#pragma once

#include "printoptions/ui/JumbleOptionsWnd.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

// The print options window of the word jumble, the clue jumble and the code words (kinds 8, 9
// and 12): title, instructions, the secret word and its clue, the print switches and Test Word.
// OK stores the texts, the clue and the letter case, tests the secret word and prints only a
// word every letter of which another list word carries (for code words, only letters A to Z).
class PrintJumbleWnd : public SingleOptionsSheet<PrintJumbleWnd, JumbleOptionsWnd> {
    Q_OBJECT
public:
    void Event_Open() override;

    QLabel* JumbleWordLabel = nullptr;
    QPushButton* OKBtn = nullptr; // OK
    QPushButton* CancelBtn = nullptr; // Cancel
    QLabel* JumbleClueLabel = nullptr;
    LimitedTextArea* CaptionEF = nullptr;
    QLabel* TitlePrompt = nullptr;
    QLabel* InstructionsPrompt = nullptr;
    QPushButton* TestWordBtn = nullptr; // Test Word
    QLabel* IntroText = nullptr;
    QPushButton* PreviewBtn = nullptr;
    QComboBox* SearchTimePopup = nullptr; // hidden: its text is read as the search time
    QLabel* LanguageLabel = nullptr;

private:
    friend SingleOptionsSheet<PrintJumbleWnd, JumbleOptionsWnd>;
    PrintJumbleWnd(QWidget* parent, Globals& state);
    void OKBtn_Action();
    void SearchTimePopup_Open();
    void SearchTimePopup_Change();
};

} // namespace qv
