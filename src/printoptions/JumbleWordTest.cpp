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

bool codeWordsPrintable() {
    const Globals& g = globals();
    if (!hasCodeForEveryLetter(g.Jumbleword))
        return false;
    const int n = std::min(static_cast<int>(g.Jumbleword.size()), g.Jword.upper());
    for (int k = 1; k <= n; ++k)
        if (!hasCodeForEveryLetter(g.Jword(k)))
            return false;
    return true;
}

} // namespace qv
