#include "mainwindow/ui/MainWindowFixture.h"
#include "host/ui/PartCommands.h"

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
        if (!Toolbar12::isButton(a))
            continue;
        ++tools;
        int rows = 0;
        for (const CommandRow& r : w->commands().rows())
            rows += r.tool.compare(a->objectName(), Qt::CaseInsensitive) == 0;
        EXPECT_EQ(rows, 1) << a->objectName().toStdString();
    }
    EXPECT_EQ(tools, 19);
}

// A tool that runs a menu item's command is enabled exactly when that item is.
TEST_F(CommandTableOfTheWindow, AToolSharingACommandFollowsItsItem) {
    for (bool withWords : {false, true}) {
        if (withWords)
            type("HOUSE");
        w->Event_EnableMenuItems();
        for (const CommandRow& r : w->commands().rows()) {
            QAction* item = w->menuItem(r.name);
            QAction* tool = r.tool.isEmpty() ? nullptr : w->toolbar()->item(r.tool);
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
        {[this](bool on) { w->setNohtmlselected(on); }, "ExportAsHTMLStaticWebPage"},
        {[this](bool on) { w->setNoexportselected(on); }, "ExportWordListOnly"},
        {[this](bool on) { w->setNographicselected(on); }, "OptionsRemoveGraphic"},
    };
    for (const auto& f : flags) {
        for (bool on : {true, false}) {
            f.set(on);
            QApplication::processEvents();
            EXPECT_EQ(item(f.item)->isEnabled(), on) << f.item;
        }
    }
}

// A part that lands with a command of its own adds one row from its install function; it
// takes the place of the window's row for the same menu item and tool.
TEST_F(CommandTableOfTheWindow, APartsRowTakesOverItsMenuItemAndTool) {
    delete w;
    int opened = 0;
    // The part's commands last for this test only.
    struct KeepPartCommands {
        PartCommands kept = partCommands();
        ~KeepPartCommands() { partCommands() = kept; }
    } keep;
    partCommands().push_back([&opened](Window& window) {
        window.commands().add({"Preferences", "PrefsTool", [&opened] { return ++opened > 0; }, {}, {}});
    });
    w = MainWindow1::instance();
    fakes.calls.clear();
    choose("Preferences");
    w->Toolbar12_Action("prefstool");
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(fakes.calls.contains("showPreferenceWnd"));
    w->Event_EnableMenuItems();
    EXPECT_TRUE(item("Preferences")->isEnabled());
    EXPECT_TRUE(w->toolbar()->item("PrefsTool")->isEnabled());
}
