// The main window's command table at work: the menu items and tools run their rows, the
// menu-enabling event enables them, and the keyboard shortcuts reach them. The rows
// themselves are in MainWindowCommandTable.cpp.
#include "mainwindow/ui/MainWindow.h"

#include "mainwindow/ui/MainToolbar.h"
#include "host/ui/Menu.h"
#include "host/ui/MenuCommandTarget.h"
#include "model/Globals.h"
#include "model/ManualPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace qv {

namespace {
// The four editing items a text field answers itself; their keys stay the field's.
bool isEditingItem(const QString& name) {
    return name == QLatin1String("EditCut") || name == QLatin1String("EditCopy") ||
           name == QLatin1String("EditPaste") || name == QLatin1String("EditSelectAll");
}
} // namespace

void MainWindow::connectCommands() {
    for (const CommandRow& row : commandTable_.rows()) {
        const CommandRow* r = &row;
        QAction* item = menu_->itemOf(row);
        if (item && item->menu()) {
            connect(item->menu(), &QMenu::aboutToShow, this, [this] { Event_EnableMenuItems(); });
        } else if (item && !item->isSeparator()) {
            connect(item, &QAction::triggered, this, [this, r, item] {
                const bool handled = runCommand(*r);
                // The quit item reports itself unhandled so that the standard quit runs: it
                // closes the main window, whose close check asks about unsaved changes.
                if (!handled && item->menuRole() == QAction::QuitRole)
                    close();
            });
        }
        QAction* tool = toolbar_->toolOf(row);
        if (!MainToolbar::isButton(tool))
            tool = nullptr;
        if (tool)
            connect(tool, &QAction::triggered, this, [this, r] { runTool(*r); });
        // The top-level menus are always open.
        if (row.kind == MenuKind::Menu && *row.menu == '\0')
            item = nullptr;
        if (item || tool)
            commandItems_.push_back({r, item, tool});
    }
}

QAction* MainWindow::menuItem(const QString& name) const { return menu_->findItem(name); }

bool MainWindow::hasHandler(const QString& name) const {
    const CommandRow* row = commandTable_.find(name);
    return row && row->run;
}

bool MainWindow::commandReady(const QString& name) const {
    const CommandRow* row = commandTable_.find(name);
    return !row || row->isReady();
}

bool MainWindow::focusedFieldTakes(const QString& name) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != this)
        return false;
    if (auto* target = dynamic_cast<MenuCommandTarget*>(focus)) {
        if (target->menuCommand(name)) {
            scheduleMenuRefresh();
            return true;
        }
    } else if (auto* field = qobject_cast<QLineEdit*>(focus)) {
        // Standard text editing of the focused field.
        if (name == QLatin1String("EditCut")) {
            field->cut();
            return true;
        }
        if (name == QLatin1String("EditCopy")) {
            field->copy();
            return true;
        }
        if (name == QLatin1String("EditPaste")) {
            field->paste();
            return true;
        }
        if (name == QLatin1String("EditSelectAll"))
            field->selectAll(); // and the command's own handler runs after it
    }
    return false;
}

bool MainWindow::runCommand(const CommandRow& row) {
    if (focusedFieldTakes(row.name))
        return true;
    if (!row.run || !row.isReady())
        return false;
    const bool handled = row.run();
    scheduleMenuRefresh();
    return handled;
}

bool MainWindow::runMenuCommand(const QString& name) {
    if (const CommandRow* row = commandTable_.find(name))
        return runCommand(*row);
    return focusedFieldTakes(name);
}

void MainWindow::runTool(const CommandRow& row) {
    if (!row.isReady())
        return;
    if (row.run)
        row.run();
    scheduleMenuRefresh();
}

void MainWindow::Toolbar12_Action(const QString& itemName) {
    if (const CommandRow* row = commandTable_.findTool(itemName))
        runTool(*row);
    else
        scheduleMenuRefresh();
}

// ---------------------------------------------------------------------------------------
// Enabling

void MainWindow::scheduleMenuRefresh() {
    if (menuRefreshPending_)
        return;
    menuRefreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        menuRefreshPending_ = false;
        Event_EnableMenuItems();
    });
}

void MainWindow::Event_EnableMenuItems() {
    showUnsavedMark();
    // Each item and tool is enabled by its command's rule; a separator stays disabled.
    for (const CommandItems& c : commandItems_) {
        const bool enabled = c.row->isEnabled();
        if (c.item)
            c.item->setEnabled(c.row->kind != MenuKind::Separator && enabled);
        if (c.item && c.row->text)
            c.item->setText(c.row->text());
        if (c.tool)
            c.tool->setEnabled(enabled);
    }

    // The focused text field enables the editing items for its own text: the standard
    // editing of a line edit first, then what a field with commands of its own says.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this) {
        if (auto* field = qobject_cast<QLineEdit*>(focus)) {
            const bool selected = field->hasSelectedText() && field->echoMode() == QLineEdit::Normal;
            menuItem(QStringLiteral("EditCut"))->setEnabled(selected && !field->isReadOnly());
            menuItem(QStringLiteral("EditCopy"))->setEnabled(selected);
            const QClipboard* clip = QGuiApplication::clipboard();
            menuItem(QStringLiteral("EditPaste"))
                ->setEnabled(!field->isReadOnly() && clip && !clip->text().isEmpty());
            menuItem(QStringLiteral("EditSelectAll"))->setEnabled(!field->text().isEmpty());
        }
        if (auto* target = dynamic_cast<MenuCommandTarget*>(focus))
            target->enableMenuItems(*menu_);
    }
}

// Menu shortcuts act while any control of the window has the focus. A text field claims
// the keys of its own editing first; the program's menu shortcuts take precedence over
// those, except Cut, Copy, Paste and Select All, which the Edit menu hands to the field.
bool MainWindow::isProgramShortcut(const QKeyEvent* e) const {
    if (!(e->modifiers() & Qt::ControlModifier))
        return false;
    const int mods = static_cast<int>(e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier |
                                                        Qt::MetaModifier));
    const QKeySequence pressed(e->key() | mods);
    const QKeySequence unshifted(e->key() | (mods & ~static_cast<int>(Qt::ShiftModifier)));
    for (QAction* a : menu_->allItems()) {
        if (a->shortcut().isEmpty() || isEditingItem(a->objectName()))
            continue;
        if (a->shortcut() == pressed || a->shortcut() == unshifted)
            return true;
    }
    return false;
}

void MainWindow::endWaitingPlacement() {
    // A typed word joins the unused list as a step of its own: an Undo that follows takes
    // back that step, never the word with it unrecorded.
    cancelManualPlacementAsStep(state_, *this);
    clearCanvasTip();
    repaintGridLater(); // the keyboard's cursor shows the word no more
    repaintListLater(1);
    repaintTabsLater();
    scheduleMenuRefresh();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == efHelp_ && e->type() == QEvent::MouseButtonPress) {
        EFHelp_MouseDown();
        return false;
    }
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && state_.manualmode == 1) {
        // Escape ends a word waiting for its click, as the manual placement window's Cancel
        // does, wherever the main window's focus is.
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            endWaitingPlacement();
            return true;
        }
    }
    if (e->type() == QEvent::ShortcutOverride && watched == QApplication::focusWidget()) {
        auto* w = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(e);
        if (w->window() == this && (key->modifiers() & Qt::ControlModifier)) {
            // Items are enabled from the current state before the shortcut is looked up.
            Event_EnableMenuItems();
            if (isProgramShortcut(key)) {
                key->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

} // namespace qv
