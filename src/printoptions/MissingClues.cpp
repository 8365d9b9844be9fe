#include "printoptions/MissingClues.h"

#include "text/App.h"
#include "text/Messages.h"
#include "model/Globals.h"
#include "printoptions/FindAWordOptions.h"
#include "render/games/JumblePicker.h"

#include <algorithm>

namespace qv {

int gameWordsWithoutClue() {
    const Globals& g = globals();
    const int last = std::clamp(g.ftotalwords, 0, g.flist.upper());
    int missing = 0;
    for (int k = 1; k <= last; ++k)
        if (!g.flist(k).isEmpty() && g.fclues(k).trimmed().isEmpty())
            ++missing;
    return missing;
}

int jumbleWordsWithoutClue() {
    const Globals& g = globals();
    const int n = std::min({static_cast<int>(g.Jumbleword.size()), g.Jword.upper(), kMaxJumbleLetters});
    const int last = std::clamp(g.ftotalwords, 0, g.flist.upper());
    QStringList counted;
    int missing = 0;
    for (int k = 1; k <= n; ++k) {
        const QString& word = g.Jword(k);
        if (word.isEmpty() || counted.contains(word, Qt::CaseInsensitive))
            continue;
        counted << word;
        for (int l = 1; l <= last; ++l) {
            if (g.flist(l).compare(word, Qt::CaseInsensitive) == 0) {
                if (g.fclues(l).trimmed().isEmpty())
                    ++missing;
                break;
            }
        }
    }
    return missing;
}

bool printDespiteMissingClues(int missing) {
    if (missing <= 0)
        return true;
    return MessageSelect(App::kClueError(), missingClueExplanation(missing), QString(), App::kContinue(), QString(),
                         App::kCancel()) == 1;
}

QStringList findAWordLeftOut(int* listed) {
    const Globals& g = globals();
    const int count = std::clamp(g.fwcnt, 0, g.fwords.upper());
    const int placed = std::clamp(g.ftotalwords, 0, g.flist.upper());
    // The layout places the list's words in list order, so the placed list follows it.
    QStringList leftOut;
    int next = 1;
    int words = 0;
    for (int k = 1; k <= count; ++k) {
        const QString& word = g.fwords(k);
        if (word.isEmpty())
            continue;
        ++words;
        if (next <= placed && g.flist(next).compare(word, Qt::CaseInsensitive) == 0)
            ++next;
        else
            leftOut << word;
    }
    if (listed)
        *listed = words;
    return leftOut;
}

QString leftOutExplanation(const QStringList& leftOut, int listed, bool gridFixed, int shown) {
    const qsizetype n = leftOut.size();
    QString text = n == 1 ? QStringLiteral("1 of the %1 words did not fit in the puzzle and will not be printed: ").arg(listed)
                          : QStringLiteral("%1 of the %2 words did not fit in the puzzle and will not be printed: ")
                                .arg(n)
                                .arg(listed);
    text += leftOut.mid(0, shown).join(QStringLiteral(", "));
    if (n > shown)
        text += QStringLiteral(" and %1 more").arg(n - shown);
    text += gridFixed ? QStringLiteral(". Use fewer or shorter words to fit them all.")
                      : QStringLiteral(". Use a larger grid, or fewer or shorter words, to fit them all.");
    return text;
}

} // namespace qv
