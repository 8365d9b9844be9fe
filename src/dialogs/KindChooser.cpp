/*
 * Builds the chooser's texts and picture names for a kind from its catalogue record.
 */
#include "dialogs/KindChooser.h"

#include "text/App.h"
#include "model/PuzzleDocument.h"
#include "model/WordListEdits.h"
#include "kinds/PuzzleKinds.h"

#include <algorithm>

namespace qv {

std::optional<ChooserKind> chooserKind(PuzzleKind kind) {
    const PuzzleKindDescriptor* d = findPuzzleKind(kind);
    // The title and description are called as functions below, so a record with either unset must
    // stop here.
    if (!d || !d->chooserPicture || !d->chooserTitle || !d->chooserDescription)
        return std::nullopt;
    const QString picture = QString::fromLatin1(d->chooserPicture);
    return ChooserKind{d->chooserTitle(QString()), d->chooserDescription(QString()), picture,
                       picture + QStringLiteral("D")};
}

} // namespace qv
