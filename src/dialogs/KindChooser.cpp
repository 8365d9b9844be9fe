#include "dialogs/KindChooser.h"

#include "text/App.h"
#include "model/Globals.h"
#include "kinds/PuzzleKinds.h"

#include <algorithm>

namespace qv {

std::optional<ChooserKind> chooserKind(PuzzleKind kind) {
    const PuzzleKindDescriptor* d = findPuzzleKind(kind);
    if (!d || !d->chooserPicture || !d->chooserTitle || !d->chooserDescription)
        return std::nullopt;
    const QString picture = QString::fromLatin1(d->chooserPicture);
    return ChooserKind{d->chooserTitle(QString()), d->chooserDescription(QString()), picture,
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
    g.worksheet = PuzzleKind::StandardCrossword;
}

} // namespace qv
