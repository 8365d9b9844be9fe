#include "printoptions/JumbleWordTest.h"

#include "text/App.h"
#include "model/Globals.h"
#include "render/games/JumblePicker.h"

namespace qv {

bool checkJumbleWord() {
    const Globals& g = globals();
    const int n = static_cast<int>(g.Jumbleword.size());
    if (n > kMaxJumbleLetters)
        return false;
    return pickJumbleEntries(false) == n;
}

QString jumbleTestAnswer(bool accepted) { return accepted ? App::kTestWordBtn1() : App::kTestWordBtn2(); }

std::optional<UncodableCharacter> codeWordsUncodable() {
    const Globals& g = globals();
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
    const QString what = u.character.isSpace() ? QStringLiteral("a blank")
                                               : QStringLiteral("the character \u201C%1\u201D").arg(u.character);
    return QStringLiteral("The word \u201C%1\u201D holds %2, which cannot be given a code number. Choose another "
                          "secret word, or take the character out of the word in the word list.")
        .arg(u.word, what);
}

} // namespace qv
