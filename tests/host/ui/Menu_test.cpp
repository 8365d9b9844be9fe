#include "host/ui/Menu.h"

#include "host/CommandTable.h"
#include "text/Errors.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using namespace qv;

namespace {
CommandRow menuRow(const char* name, MenuKind kind, const char* menu, const char* caption = nullptr,
                   const char* shortcut = "") {
    CommandRow r;
    r.name = QLatin1String(name);
    r.kind = kind;
    r.menu = menu;
    r.caption = caption;
    r.shortcut = shortcut;
    return r;
}
} // namespace

// The bar is built from the table's menu rows in their order: titles, nested submenus,
// separators, the platform roles, shortcuts and hidden items; rows without a menu item are
// left out, and each item is the one built for its row.
TEST(MenuFromTable, BuildsTheRowsInTheirPlaces) {
    CommandRow hidden = menuRow("Hidden", MenuKind::Item, "File", "kFileOpen");
    hidden.visible = false;
    hidden.autoEnabled = true;
    const CommandTable table({
        menuRow("File", MenuKind::Menu, "", "kFile"),
        menuRow("FileNew", MenuKind::Item, "File", "kFileNew", "Cmd+N"),
        hidden,
        menuRow("Sep", MenuKind::Separator, "File"),
        menuRow("Sub", MenuKind::Menu, "File", "kFileExport"),
        menuRow("Deep", MenuKind::Item, "File/Sub", "kFileSave", "Cmd+Shift+S"),
        menuRow("toolonly", MenuKind::None, ""),
        menuRow("Quit", MenuKind::Quit, "File", "kFileQuit", "Cmd+Q"),
    });
    Menu bar(table);
    QStringList names;
    for (QAction* a : bar.allItems())
        names << a->objectName();
    EXPECT_EQ(names, QStringList({"File", "FileNew", "Hidden", "Sep", "Sub", "Deep", "Quit"}));
    EXPECT_EQ(bar.findItem("FileNew")->text(), "New");
    EXPECT_EQ(bar.findItem("FileNew")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(bar.findItem("Deep")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_FALSE(bar.findItem("Hidden")->isVisible());
    EXPECT_TRUE(Menu::autoEnabled(bar.findItem("Hidden")));
    EXPECT_FALSE(Menu::autoEnabled(bar.findItem("FileNew")));
    EXPECT_TRUE(bar.findItem("Sep")->isSeparator());
    EXPECT_EQ(bar.findItem("Quit")->menuRole(), QAction::QuitRole);
    EXPECT_EQ(bar.findItem("FileNew")->menuRole(), QAction::NoRole);
    ASSERT_NE(bar.findItem("Sub")->menu(), nullptr);
    EXPECT_EQ(bar.Child(bar.findItem("Sub")->menu(), "Deep"), bar.findItem("Deep"));
    EXPECT_EQ(bar.findItem("toolonly"), nullptr);
    EXPECT_EQ(bar.itemOf(*table.find("Deep")), bar.findItem("Deep"));
    EXPECT_EQ(bar.itemOf(*table.find("toolonly")), nullptr);
}

// A row naming a menu that no earlier row built is a programming error.
TEST(MenuFromTable, AnUnknownMenuIsRefused) {
    const CommandTable table({
        menuRow("File", MenuKind::Menu, "", "kFile"),
        menuRow("Lost", MenuKind::Item, "File/Nowhere", "kFileNew"),
    });
    EXPECT_THROW(Menu bar(table), NilObjectError);
}
