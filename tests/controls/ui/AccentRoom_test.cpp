#include "controls/ui/AccentRoom.h"

#include "platform/ui/ResizeKit.h"
#include "wordlists/ui/WordListViews.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qv;

namespace {

// How many pixels of row `y` between `left` and `right` carry ink (darker than the light
// backgrounds the lists paint their rows in).
int inkIn(const QImage& image, int y, int left, int right) {
    int ink = 0;
    for (int x = std::max(0, left); x <= std::min(image.width() - 1, right); ++x)
        ink += qGray(image.pixel(x, y)) < 160;
    return ink;
}

// A row shows a capital's accent whole: the row's top and bottom lines carry no ink, as they
// would where the ring of Å or the cedilla of Ç was cut off at the row's edge, and the row
// itself does.
TEST(AccentRoom, EveryListRowShowsTheAccentsOfItsCapitalsWhole) {
    const struct {
        const char* name;
        std::function<QAbstractItemView*()> make; // the view, holding the one row "ÅÇÖ"
    } views[] = {
        {"the main window's word list (its own row colours)",
         [] {
             auto* l = new QListWidget;
             setTextSize(l, 12);
             l->setItemDelegate(new RowColourDelegate(true, l));
             l->addItem(QStringLiteral(u"ÅNGSTRÖM ÇA"));
             return l;
         }},
        {"a list",
         [] {
             auto* l = new QListWidget;
             setTextSize(l, 12);
             giveRowsAccentRoom(l);
             l->addItem(QStringLiteral(u"ÅNGSTRÖM ÇA"));
             return l;
         }},
        {"a list of two columns",
         [] {
             auto* t = new QTreeWidget;
             t->setColumnCount(2);
             t->setRootIsDecorated(false);
             setTextSize(t, 12);
             giveRowsAccentRoom(t);
             t->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral(u"ÅNGSTRÖM ÇA"), QStringLiteral(u"Ö")}));
             return t;
         }},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        std::unique_ptr<QAbstractItemView> view(v.make());
        view->resize(240, 120);
        view->show();
        QApplication::processEvents();
        const QModelIndex first = view->model()->index(0, 0);
        const QRect row = view->visualRect(first);
        ASSERT_FALSE(row.isEmpty());
        const QImage image = view->viewport()->grab().toImage();
        int inside = 0;
        for (int y = row.top() + 1; y < row.bottom(); ++y)
            inside += inkIn(image, y, row.left(), row.right());
        EXPECT_GT(inside, 20);
        EXPECT_EQ(inkIn(image, row.top(), row.left(), row.right()), 0) << "row " << row.top() << " of height " << row.height();
        EXPECT_EQ(inkIn(image, row.bottom(), row.left(), row.right()), 0);
    }
}

} // namespace
