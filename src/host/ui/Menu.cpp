/*
 * Turns the rows of the command table into a menu bar in two passes. The first gathers the keys
 * that the rows name themselves, so that the second can leave them out of the platform's standard
 * bindings while it makes the menus, separators and actions. A map from paths to menus leads each
 * row to its parent, so a menu's row must come before the rows inside it. The look-ups then walk
 * the finished actions by object name.
 */
#include "host/ui/Menu.h"

#include "host/CommandTable.h"

#include "text/App.h"
#include "text/Errors.h"

#include <QAction>
#include <QMenu>
#include <QSet>

#include <algorithm>
#include <vector>

namespace qv {

namespace {
const char kAutoEnabled[] = "AutoEnabled";
} // namespace

Menu::Menu(const CommandTable& commands, QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("Menu"));
    // A command on the platform's standard keys leaves out a key that another item has (on
    // some desktops Redo is Ctrl+Y too, which is Remove Graphic here).
    QSet<QKeySequence> taken;
    std::vector<QKeySequence> keys; // each menu row's own key, in row order
    for (const CommandRow& row : commands.rows())
        if (row.inMenu()) {
            // A row without a shortcut adds an empty sequence too, which keeps this list in step
            // with the menu rows of the second pass.
            keys.push_back(shortcutFromText(QLatin1String(row.shortcut)));
            taken.insert(keys.back());
        }
    // The menus made so far by their paths ("Edit/Find"), so an item finds its menu at once.
    QHash<QString, QMenu*> menus;
    const auto menuAt = [&menus](const char* path) {
        QMenu* m = menus.value(QLatin1String(path));
        // A row whose parent menu has not been made yet stops the construction here, before a null
        // menu is used.
        if (!m)
            throw NilObjectError(std::string("menu parent ") + path + " not found");
        return m;
    };
    auto key = keys.cbegin();
    for (const CommandRow& row : commands.rows()) {
        if (!row.inMenu())
            continue;
        // Taken for menu titles and separators as well, since the first pass stored one key for
        // each row in a menu; skipping one would shift the keys of the rows after it.
        const QKeySequence& ownKey = *key++;
        const QString text = row.caption ? App::entry(QLatin1String(row.caption)) : QString();
        QAction* item = nullptr;
        if (row.kind == MenuKind::Menu) {
            const bool topLevel = *row.menu == '\0';
            auto* m = new QMenu(text, topLevel ? static_cast<QWidget*>(this) : menuAt(row.menu));
            m->setObjectName(row.name);
            item = m->menuAction();
            if (topLevel)
                addMenu(m);
            else
                static_cast<QMenu*>(m->parentWidget())->addMenu(m);
            // A top-level "Edit" is stored as "Edit", and a menu "Find" whose row names "Edit" as
            // its menu is stored as "Edit/Find".
            menus.insert(topLevel ? row.name : QLatin1String(row.menu) + u'/' + row.name, m);
        } else if (row.kind == MenuKind::Separator) {
            item = menuAt(row.menu)->addSeparator();
        } else {
            QMenu* parent = menuAt(row.menu);
            item = new QAction(text, parent);
            if (row.kind == MenuKind::Quit)
                item->setMenuRole(QAction::QuitRole);
            else if (row.kind == MenuKind::Preferences)
                item->setMenuRole(QAction::PreferencesRole);
            else if (row.kind == MenuKind::About)
                item->setMenuRole(QAction::AboutRole);
            else
                item->setMenuRole(QAction::NoRole);
            if (row.standardKey != QKeySequence::UnknownKey) {
                QList<QKeySequence> keys = QKeySequence::keyBindings(row.standardKey);
                keys.removeIf([&taken](const QKeySequence& k) { return taken.contains(k); });
                // The Ctrl keys first: the menu shows the first, the one the manual names.
                std::stable_partition(keys.begin(), keys.end(), [](const QKeySequence& k) {
                    return k.count() > 0 && (k[0].keyboardModifiers() & Qt::ControlModifier);
                });
                item->setShortcuts(keys);
            } else
                item->setShortcut(ownKey);
            parent->addAction(item);
        }
        item->setObjectName(row.name);
        item->setProperty(kAutoEnabled, row.autoEnabled);
        item->setVisible(row.visible);
        // The key is the row's address, so itemOf() finds the item only through the same row
        // object, not through a copy of it.
        items_.insert(&row, item);
    }
}

QKeySequence Menu::shortcutFromText(const QString& text) {
    if (text.isEmpty())
        return {};
    QString s = text;
    // "Cmd+Shift+S" becomes "Ctrl+Shift+S"; in portable text Qt takes Ctrl as the Command key on
    // macOS.
    s.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    return QKeySequence(s, QKeySequence::PortableText);
}

bool Menu::autoEnabled(const QAction* item) { return item && item->property(kAutoEnabled).toBool(); }

QAction* Menu::Child(const QMenu* parent, const QString& name) const {
    const QList<QAction*> children = parent ? parent->actions() : actions();
    for (QAction* a : children)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QAction* Menu::findItem(const QString& name) const {
    for (QAction* a : allItems())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QList<QAction*> Menu::allItems() const {
    QList<QAction*> out;
    // Lists an item before the contents of its menu. It is a std::function because the lambda has
    // to call itself.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& items) {
        for (QAction* a : items) {
            out << a;
            if (a->menu())
                walk(a->menu()->actions());
        }
    };
    walk(actions());
    return out;
}

} // namespace qv
