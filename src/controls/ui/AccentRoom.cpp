#include "controls/ui/AccentRoom.h"

#include <QAbstractItemView>
#include <QFontMetrics>

#include <algorithm>

namespace qv {

QSize AccentRoomDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics metrics(option.font);
    // The ink of the tallest marks above and below a capital, against the line's box.
    const QRect ink = metrics.tightBoundingRect(QStringLiteral(u"ÅÉÖÇĄ"));
    const int above = std::max(0, -(metrics.ascent() + ink.top()));
    const int below = std::max(0, ink.bottom() + 1 - metrics.descent());
    // The line is centred in its row, so the room goes on both sides; one pixel more keeps
    // the ink off the row's edge, where the selection's frame is drawn.
    size.setHeight(std::max(size.height(), metrics.height() + 2 * std::max(above, below) + 2));
    return size;
}

void giveRowsAccentRoom(QAbstractItemView* view) { view->setItemDelegate(new AccentRoomDelegate(view)); }

} // namespace qv
