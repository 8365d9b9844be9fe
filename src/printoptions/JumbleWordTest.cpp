/*
 * Tests whether a secret word can be hidden in the list and whether its words can be coded. The
 * steps share state in Globals: the secret word is set first, the pick then fills Jword, and the
 * code check reads both.
 */
#include "printoptions/JumbleWordTest.h"

#include "text/App.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "render/PrintPreparation.h"
#include "render/games/JumblePicker.h"

#include <algorithm>

namespace qv {

bool checkJumbleWord(Globals& g) {
    const int n = static_cast<int>(g.Jumbleword.size());
    if (n > kMaxJumbleLetters)
        return false;
    // One entry is needed for each letter: a six-letter word passes only when six are picked.
    return pickJumbleEntries(g, false) == n;
}

QString jumbleTestAnswer(bool accepted) { return accepted ? App::kTestWordBtn1() : App::kTestWordBtn2(); }

std::optional<int> firstWorkingSecretWord(Globals& g, bool codeWords) {
    const int last = std::min(g.ftotalwords, g.flist.upper());
    for (int i = 1; i <= last; ++i) {
        chooseSecretWord(g, i, SecretClue::Untouched);
        // The order matters: codeWordsUncodable reads the words that checkJumbleWord has just
        // picked for this candidate.
        if (checkJumbleWord(g) && (!codeWords || !codeWordsUncodable(g)))
            return i;
    }
    return std::nullopt;
}

std::optional<UncodableCharacter> codeWordsUncodable(const Globals& g) {
    QStringList words{g.Jumbleword};
    const int n = std::min(static_cast<int>(g.Jumbleword.size()), g.Jword.upper());
    for (int k = 1; k <= n; ++k)
        words << g.Jword(k);
    for (const QString& word : words)
        if (const std::optional<QChar> c = firstUncodableCharacter(word))
            return UncodableCharacter{word, *c};
    return std::nullopt;
}

QString uncodableExplanation(const UncodableCharacter& u) {
    // A space is named in words, as it would hardly show between quotes.
    const QString what = u.character.isSpace() ? App::kABlank()
                                               : App::kQuotedCharacter().arg(u.character);
    return App::kUncodableCharacter()
        .arg(u.word, what);
}

} // namespace qv
