#include "mainwindow/ui/MainToolbar.h"
#include "text/FixedText.h"

#include "text/App.h"
#include "host/CommandTable.h"
#include "host/Pictures.h"

#include <QIcon>
#include <QLayout>
#include <QResizeEvent>
#include <QWidgetAction>

#include <algorithm>

namespace qv {

namespace {

const char kButtonProperty[] = "ToolButton";

// Icon sides: above a caption, alone, and alone on a bar too narrow for that.
constexpr int kIconCaptioned = 32;
constexpr int kIconAlone = 28;
constexpr int kIconSmall = 22;

// A gap on the bar. Its width is fixed, or it takes up the free width.
class Spacer : public QWidgetAction {
public:
    Spacer(QObject* parent, bool flexible) : QWidgetAction(parent), flexible_(flexible) {}

protected:
    QWidget* createWidget(QWidget* parent) override {
        auto* w = new QWidget(parent);
        if (flexible_)
            w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        else
            w->setFixedWidth(16);
        return w;
    }

private:
    bool flexible_;
};

} // namespace

MainToolbar::MainToolbar(const CommandTable& commands, QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("Toolbar12"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(kIconCaptioned, kIconCaptioned));
    setContextMenuPolicy(Qt::PreventContextMenu);

    // The items stand in the order of their slots, those of one slot in the table's order;
    // the help item is built as a disabled gap: the bar shows no Help button.
    std::vector<const CommandRow*> rows;
    for (const CommandRow& row : commands.rows())
        if (row.onToolbar())
            rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CommandRow* a, const CommandRow* b) { return a->tool.slot < b->tool.slot; });

    for (const CommandRow* row : rows) {
        const ToolColumns* t = &row->tool;
        QAction* a = nullptr;
        if (t->kind == ToolKind::Button)
            a = new QAction(this);
        else
            a = new Spacer(this, t->kind == ToolKind::FlexibleGap);
        a->setObjectName(QLatin1String(t->name));
        a->setText(t->caption ? App::entry(QLatin1String(t->caption)) : fixedText("Untitled"));
        a->setEnabled(t->enabled);
        a->setProperty(kButtonProperty, t->kind == ToolKind::Button);
        const QString tip = t->tip ? App::entry(QLatin1String(t->tip)) : QString();
        a->setToolTip(tip);
        a->setStatusTip(tip);
        if (t->icon)
            // Read when first drawn, at the size the bar shows it.
            a->setIcon(namedIcon(QLatin1String(t->icon)));
        addAction(a);
        tools_.insert(row, a);
    }

    fullWidth_ = layout()->sizeHint().width();
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(kIconAlone, kIconAlone));
    layout()->invalidate();
    iconsWidth_ = layout()->sizeHint().width();
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(kIconCaptioned, kIconCaptioned));
    for (QAction* a : actions())
        if (QWidget* w = widgetForAction(a); w && isButton(a)) {
            captionedHeight_ = std::max(captionedHeight_, w->sizeHint().height());
            // Some tools have no menu item (Add Extra Words): the Tab key reaches every
            // button and the space bar presses it. A click leaves the focus in the word field.
            w->setFocusPolicy(Qt::TabFocus);
        }
}

QAction* MainToolbar::item(const QString& name) const {
    for (QAction* a : actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void MainToolbar::resizeEvent(QResizeEvent* e) {
    QToolBar::resizeEvent(e);
    fitButtons();
}

void MainToolbar::fitButtons() {
    const bool captions = width() >= fullWidth_;
    const Qt::ToolButtonStyle wanted = captions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
    const int icon = captions ? kIconCaptioned : width() >= iconsWidth_ ? kIconAlone : kIconSmall;
    if (toolButtonStyle() == wanted && iconSize().width() == icon)
        return;
    // The bar keeps its captioned height without the captions, so the window's content
    // keeps its size whichever way the buttons show.
    if (!captions) {
        for (QAction* a : actions())
            if (QWidget* w = widgetForAction(a); w && isButton(a))
                w->setMinimumHeight(captionedHeight_);
    }
    setToolButtonStyle(wanted);
    setIconSize(QSize(icon, icon));
}

bool MainToolbar::isButton(const QAction* item) { return item && item->property(kButtonProperty).toBool(); }

} // namespace qv
