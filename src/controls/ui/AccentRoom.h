#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace qv {

// Rows with room for the marks above and below a letter (the ring of Å, the dots of Ö, the
// cedilla of Ç). A row is as tall as the font's line, and the line's ascent stops short of an
// accent on a capital in the usual interface fonts, so each row clipped the top off ÅNGSTRÖM
// and ÉCOLE. The rows keep their font and look; a delegate that draws rows its own way
// derives from this one.
class AccentRoomDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Gives the rows of `view` that room, drawn as the view draws them.
void giveRowsAccentRoom(QAbstractItemView* view);

} // namespace qv
