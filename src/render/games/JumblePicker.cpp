#include "render/games/JumblePicker.h"
#include "text/App.h"

#include "model/Globals.h"

#include <algorithm>

namespace qv {

int pickJumbleEntries(bool withClues) {
    Globals& g = globals();
    const QString secret = g.Jumbleword;
    const int n = std::min(static_cast<int>(secret.size()), g.Jword.upper());
    for (int i = 1; i <= n; ++i) {
        g.Jword(i).clear();
        g.jpos(i) = 0;
    }
    const int last = std::clamp(g.ftotalwords, 0, g.flist.upper());
    int k = 0;
    for (int j = 1; j <= n; ++j) {
        const QChar c = secret.at(j - 1);
        for (int l = k; l <= last; ++l) {
            const QString& word = g.flist(l);
            if (word.compare(secret, Qt::CaseInsensitive) == 0)
                continue;
            const int p = static_cast<int>(word.indexOf(c, 0, Qt::CaseInsensitive)) + 1;
            if (p <= 0)
                continue;
            bool blocked = false;
            for (int e = 1; e <= k && !blocked; ++e)
                blocked = g.jpos(e) == p && g.Jword(e).compare(word, Qt::CaseInsensitive) == 0;
            if (blocked)
                continue;
            ++k;
            g.Jword(k) = word;
            g.jpos(k) = p;
            if (withClues)
                g.jclues(k) = g.fclues(l).isEmpty() ? App::kNoClueAvailable2(globals().PrintLanguage) : g.fclues(l);
            break;
        }
    }
    return k;
}

void Jumble() { pickJumbleEntries(true); }

std::optional<QChar> firstUncodableCharacter(const QString& word) {
    for (const QChar c : word)
        if (!c.isLetter())
            return c;
    return std::nullopt;
}

} // namespace qv
