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

    QLabel* StaticText1 = nullptr;
    QPushButton* PushButton1 = nullptr; // OK
    QPushButton* PushButton2 = nullptr; // Cancel
    QLabel* StaticText2 = nullptr;
    LimitedTextArea* CaptionEF = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QPushButton* PushButton4 = nullptr; // Test Word
    QLabel* StaticText6 = nullptr;
    QPushButton* PreviewBtn = nullptr;
    QComboBox* PopupMenu11 = nullptr;
    QLabel* Label02 = nullptr;

private:
    friend SingleOptionsSheet<PrintJumbleWnd, JumbleOptionsWnd>;
    explicit PrintJumbleWnd(QWidget* parent);
    void PushButton1_Action();
    void PopupMenu11_Open();
    void PopupMenu11_Change();
};

} // namespace qv
