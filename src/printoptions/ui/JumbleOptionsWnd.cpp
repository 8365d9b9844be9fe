#include "printoptions/ui/JumbleOptionsWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "printoptions/JumbleWordTest.h"
#include "printoptions/ui/OptionControls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace qv {

JumbleOptionsWnd::JumbleOptionsWnd(QWidget* parent, Globals& state) : WordGameOptionsWnd(parent, state) {}

QString JumbleOptionsWnd::checkjumble() {
    jok = checkJumbleWord(state_);
    return jumbleTestAnswer(jok);
}

void JumbleOptionsWnd::connectWordChoice() {
    connect(JumblePopupMenu, &QComboBox::currentIndexChanged, this, &JumbleOptionsWnd::JumblePopupMenu_Change);
    connect(testButton_, &QPushButton::clicked, this, &JumbleOptionsWnd::testWord);
    connect(cancelButton_, &QPushButton::clicked, this, &JumbleOptionsWnd::jumbleCancel);
}

void JumbleOptionsWnd::loadWordChoice() {
    Globals& g = state_;
    const int last = std::clamp(g.ftotalwords, 0, g.flist.upper());
    for (int i = 1; i <= last; ++i)
        JumblePopupMenu->addItem(g.flist(i));
    // The first list word is often one whose letters the others do not hold; opening on it
    // would have OK refuse a choice the teacher never made.
    const int first = firstWorkingSecretWord(g, forCodeWords()).value_or(1);
    JumblePopupMenu->setCurrentIndex(last > 0 ? first - 1 : -1);
    chooseSecretWord(g, first, SecretClue::Untouched);
    clueField_->setTextFromProgram(g.fclues(first));
}

bool JumbleOptionsWnd::acceptWordChoice(bool codeWords) {
    // A window opened on an empty list has no secret word to print.
    if (JumblePopupMenu->count() == 0) {
        MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        return false;
    }
    checkjumble();
    if (!jok) {
        MessageOkCancel(App::kWordJumbleError(), App::kWordJumbleError1(), QString());
        return false;
    }
    // Every letter gets a code; a picked word or a secret word with a character that is not a
    // letter cannot be numbered, so it is refused, naming both, before anything prints.
    return !codeWords || !reportUncodable();
}

bool JumbleOptionsWnd::reportUncodable() {
    const std::optional<UncodableCharacter> u = codeWordsUncodable(state_);
    if (!u)
        return false;
    MessageOkCancel(App::kWordJumbleError(), uncodableExplanation(*u), QString());
    return true;
}

bool JumbleOptionsWnd::forCodeWords() const { return editedKind() == PuzzleKind::CodeWords; }

void JumbleOptionsWnd::JumblePopupMenu_Change() {
    const int r = JumblePopupMenu->currentIndex();
    if (r < 0)
        return;
    Globals& g = state_;
    chooseSecretWord(g, r + 1, SecretClue::Untouched);
    clueField_->setTextFromProgram(g.fclues(r + 1));
}

void JumbleOptionsWnd::testWord() {
    FeedbackST->setText(checkjumble());
    // The feedback line must not call a word accepted that the alert just refused.
    if (jok && forCodeWords() && reportUncodable())
        FeedbackST->setText(App::kTestWordUncodable());
}

void JumbleOptionsWnd::jumbleCancel() {
    state_.worksheet = PuzzleKind::StandardCrossword;
    dispose();
}

} // namespace qv
