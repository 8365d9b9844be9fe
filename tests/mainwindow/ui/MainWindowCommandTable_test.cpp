#include "mainwindow/ui/MainWindowFixture.h"

using namespace qv;
using namespace qv::test;

namespace {
using CommandTableOfTheWindow = MainWindowTest;
} // namespace

// Every menu item (separators and the top-level menus aside) and every toolbar button runs
// exactly one command row, and no two rows claim the same item or tool.
TEST_F(CommandTableOfTheWindow, EveryMenuItemAndToolHasExactlyOneRow) {
    const QList<QAction*> titles = w->menu()->actions();
    int items = 0;
    for (QAction* a : w->menu()->allItems()) {
        if (titles.contains(a) || a->isSeparator())
            continue;
        ++items;
        int rows = 0;
        for (const CommandRow& r : w->commands().rows())
            rows += r.name == a->objectName();
        EXPECT_EQ(rows, 1) << a->objectName().toStdString();
    }
    EXPECT_GT(items, 60);
    int tools = 0;
    for (QAction* a : w->toolbar()->items()) {
        if (!MainToolbar::isButton(a))
            continue;
        ++tools;
        int rows = 0;
        for (const CommandRow& r : w->commands().rows())
            rows += r.tool.name && a->objectName().compare(QLatin1String(r.tool.name), Qt::CaseInsensitive) == 0;
        EXPECT_EQ(rows, 1) << a->objectName().toStdString();
    }
    EXPECT_EQ(tools, 20);
}

// A tool that runs a menu item's command is enabled exactly when that item is.
TEST_F(CommandTableOfTheWindow, AToolSharingACommandFollowsItsItem) {
    for (bool withWords : {false, true}) {
        if (withWords)
            type("HOUSE");
        w->Event_EnableMenuItems();
        for (const CommandRow& r : w->commands().rows()) {
            QAction* item = w->menuItem(r.name);
            QAction* tool = r.tool.name ? w->toolbar()->item(QLatin1String(r.tool.name)) : nullptr;
            if (!item || !tool)
                continue;
            EXPECT_EQ(item->isEnabled(), tool->isEnabled()) << r.name.toStdString();
        }
    }
}

// Setting a menu flag refreshes the menus once control returns to the event loop.
TEST_F(CommandTableOfTheWindow, SettingAFlagRefreshesTheMenus) {
    type("HOUSE");
    w->Event_EnableMenuItems();
    const struct {
        std::function<void(bool)> set;
        const char* item;
    } flags[] = {
        {[this](bool on) { w->setPuzzleToExport(on); }, "ExportAsHTMLStaticWebPage"},
        {[this](bool on) { w->setWordsToExport(on); }, "ExportWordListOnly"},
        {[this](bool on) { w->setPictureInGrid(on); }, "OptionsRemoveGraphic"},
    };
    for (const auto& f : flags) {
        for (bool on : {true, false}) {
            f.set(on);
            QApplication::processEvents();
            EXPECT_EQ(item(f.item)->isEnabled(), on) << f.item;
        }
    }
}

// A menu item and the tool of the same row are built from it and run its handler.
TEST_F(CommandTableOfTheWindow, AnItemAndItsToolRunTheirRow) {
    type("HOUSE");
    const CommandRow* row = w->commands().find("Preferences");
    ASSERT_NE(row, nullptr);
    QAction* tool = w->toolbar()->item(QLatin1String(row->tool.name));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(w->menu()->itemOf(*row), item("Preferences"));
    EXPECT_EQ(w->toolbar()->toolOf(*row), tool);
    w->Event_EnableMenuItems();
    ASSERT_TRUE(item("Preferences")->isEnabled());
    ASSERT_TRUE(tool->isEnabled());
    item("Preferences")->trigger();
    tool->trigger();
    EXPECT_EQ(fakes.calls, QStringList({"showPreferenceWnd", "showPreferenceWnd"}));
}
