#include "dialogs/KindChooser.h"

#include "text/App.h"
#include "model/Globals.h"

#include <algorithm>

namespace qv {

std::optional<ChooserKind> chooserKind(int kind) {
    if (kind < kFirstChooserKind || kind > kLastChooserKind)
        return std::nullopt;
    // Titles and descriptions alternate in the catalogue: kind k has entry 2(k-2) as its
    // title and the next as its description, the first title carrying no number.
    const int titleNumber = 2 * (kind - kFirstChooserKind);
    auto numbered = [](int n) {
        return QStringLiteral("kWorksheetMsgPT") + (n == 0 ? QString() : QString::number(n));
    };
    const QString picture = QStringLiteral("QVY") + QString::number(kind - 1);
    return ChooserKind{App::entry(numbered(titleNumber)), App::entry(numbered(titleNumber + 1)), picture,
                       picture + QStringLiteral("D")};
}

void confirmPickedKind() {
    Globals& g = globals();
    g.worksheet = g.Pworksheet;
    g.Puzzleshape = 0;
}

void cancelKindChoice() {
    Globals& g = globals();
    const int last = std::min(g.totalwords, g.flist.upper());
    for (int i = 0; i <= last; ++i) {
        g.flist(i).clear();
        g.fclues(i).clear();
        g.fwords(i).clear();
    }
    g.worksheet = 1;
}

} // namespace qv
