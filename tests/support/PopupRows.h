#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace qv::test {

// The extent of what is drawn in a row of an open pop-up list: the pixels that stand apart
// from the row's own background, inside the row.
struct RowInk {
    int width = 0;
    int height = 0;
};

inline RowInk rowInk(const QImage& picture, const QRect& row, int contrast = 64) {
    const QRect r = row.adjusted(1, 1, -1, -1) & picture.rect();
    if (r.isEmpty())
        return {};
    // The row's right end is background: no pop-up row is filled to its last pixel.
    const int background = qGray(picture.pixel(r.right(), r.center().y()));
    int left = r.right() + 1, right = -1, top = r.bottom() + 1, bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (std::abs(qGray(picture.pixel(x, y)) - background) > contrast) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < left)
        return {};
    return {right - left + 1, bottom - top + 1};
}

// Opens `popup`'s list as a click does and checks every row it shows: the row reads its
// item's text, is at least a line of the pop-up's font high, and what it draws is as tall as
// that font's capital letters and at least half as wide as the text set in it (a row that
// cannot be chosen may be drawn fainter). A list drawn
// with a font a pixel high, or rows left empty, fail. The open list is saved to `png` when
// one is named.
inline void expectLegibleRows(QComboBox* popup, const QString& where, const QString& png = QString()) {
    SCOPED_TRACE(where.toStdString());
    ASSERT_GT(popup->count(), 0);
    popup->showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = popup->view();
    ASSERT_TRUE(view->isVisible());
    const QImage picture = view->viewport()->grab().toImage();
    if (!png.isEmpty())
        view->window()->grab().save(png);
    const QFontMetrics metrics(popup->font());
    for (int row = 0; row < popup->count(); ++row) {
        const QModelIndex index = popup->model()->index(row, popup->modelColumn(), popup->rootModelIndex());
        const QRect rect = view->visualRect(index);
        if (!rect.intersects(view->viewport()->rect()))
            continue;
        const QString text = index.data(Qt::DisplayRole).toString();
        SCOPED_TRACE("row " + std::to_string(row) + " \"" + text.toStdString() + "\"");
        EXPECT_EQ(text, popup->itemText(row));
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_GE(rect.height(), metrics.height());
        // A row that cannot be chosen is drawn in the lighter grey of disabled text.
        const bool enabled = index.flags().testFlag(Qt::ItemIsEnabled);
        const RowInk ink = rowInk(picture, rect, enabled ? 64 : 24);
        EXPECT_GE(ink.height, metrics.capHeight() * 3 / 4);
        EXPECT_GE(ink.width, metrics.horizontalAdvance(text.trimmed()) / 2);
    }
    popup->hidePopup();
    QApplication::processEvents();
}

} // namespace qv::test
