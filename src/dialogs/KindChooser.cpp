#include "dialogs/KindChooser.h"

#include "text/App.h"
#include "model/PuzzleDocument.h"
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

void confirmPickedKind(PuzzleDocument& doc) {
    doc.worksheet = doc.Pworksheet;
    doc.Puzzleshape = 0;
}

void cancelKindChoice(PuzzleDocument& doc) {
    const int last = std::min(doc.totalwords, doc.flist.upper());
    for (int i = 0; i <= last; ++i) {
        doc.flist(i).clear();
        doc.fclues(i).clear();
        doc.fwords(i).clear();
    }
    doc.worksheet = PuzzleKind::StandardCrossword;
}

} // namespace qv
