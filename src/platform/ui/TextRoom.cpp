#include "platform/ui/TextRoom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <vector>

namespace qv {

namespace {

// What Alt letters and mnemonics add to a text in the code but not on the screen.
QString shown(QString text) { return text.remove(u'&'); }

// Size of `text` in `w`'s font: one line (or its own lines), or wrapped at `wrapWidth`.
QSize textSize(const QWidget* w, const QString& text, int wrapWidth = 0) {
    const QFontMetrics fm(w->font());
    return wrapWidth > 0 ? fm.boundingRect(QRect(0, 0, wrapWidth, INT_MAX), Qt::TextWordWrap, text).size()
                         : fm.boundingRect(QRect(0, 0, INT_MAX, INT_MAX), 0, text).size();
}

bool isRichLabel(const QLabel* l) {
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// A widget whose inner widgets are its own parts, placed by itself.
bool isComposite(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLabel*>(w);
}

// The children a container places by hand: widgets of its own, not windows, not placed by a layout.
std::vector<QWidget*> placedChildren(QWidget* container) {
    std::vector<QWidget*> out;
    if (container->layout() || isComposite(container))
        return out;
    for (QObject* o : container->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && !c->isWindow() && !c->objectName().startsWith(QLatin1String("qt_")))
            out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return out;
}

// Height a word-wrapped label needs at its width, 0 for any other widget.
int heightForText(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    if (!l || !l->wordWrap() || isRichLabel(l) || l->text().isEmpty())
        return 0;
    const QRect box = l->contentsRect();
    const int indent = std::max(0, l->indent());
    return textSize(l, shown(l->text()), box.width() - indent).height() + (l->height() - box.height());
}

// A rectangle seen along a direction: as it stands for Qt::Horizontal, its axes swapped for
// Qt::Vertical, so one piece of code grows controls either way.
QRect along(const QRect& r, Qt::Orientation o) {
    return o == Qt::Horizontal ? r : QRect(r.y(), r.x(), r.height(), r.width());
}

bool overlapsRows(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// Frames and lists that span a gap grow across it; small controls keep their size.
bool stretches(QWidget* w) { return !placedChildren(w).empty() || qobject_cast<const QAbstractScrollArea*>(w); }

// Gives `c`, one of `siblings`, the length `length` along `o` (its width, or its height): what
// lies beyond it moves on by as much as it overruns the free room before the next control in
// its way, or before the container's edge (`containerLength`).
void grow(QWidget* c, int length, const std::vector<QWidget*>& siblings, int containerLength, Qt::Orientation o) {
    const QRect r = along(c->geometry(), o);
    if (length <= r.width())
        return;
    const int gap = o == Qt::Horizontal ? 4 : 2;
    int limit = containerLength - std::clamp(containerLength - (r.right() + 1), 0, 6);
    for (const QWidget* s : siblings) {
        const QRect g = along(s->geometry(), o);
        if (s != c && !s->isHidden() && g.left() > r.right() && overlapsRows(g, r))
            limit = std::min(limit, g.left() - gap);
    }
    const int push = std::max(0, r.left() + length - limit);
    c->setGeometry(along(QRect(r.topLeft(), QSize(length, r.height())), o));
    if (push == 0)
        return;
    for (QWidget* s : siblings) {
        const QRect g = along(s->geometry(), o);
        if (s == c)
            continue;
        if (g.left() > r.right())
            s->setGeometry(along(g.translated(push, 0), o));
        else if (g.right() > r.right() && !overlapsRows(g, r) && stretches(s))
            s->setGeometry(along(g.adjusted(0, 0, push, 0), o));
    }
}

QSize roomForContainer(QWidget* container, QSize size);

// The size `c` needs for its own text and for what it holds.
QSize neededSize(QWidget* c) {
    QSize need = c->size();
    if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
        QSize more(0, 0);
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget* page = tabs->widget(i);
            const QSize grown = roomForContainer(page, page->size());
            more = more.expandedTo(grown - page->size());
        }
        need += more;
    } else if (!placedChildren(c).empty()) {
        need = roomForContainer(c, c->size());
    }
    return need.expandedTo(QSize(widthForText(c), 0));
}

// Makes room inside `container`, whose inner area is `size`; returns the size it now needs.
QSize roomForContainer(QWidget* container, QSize size) {
    const std::vector<QWidget*> children = placedChildren(container);
    if (children.empty())
        return size;
    QRect before;
    for (const QWidget* c : children)
        if (!c->isHidden())
            before |= c->geometry();
    for (QWidget* c : children) {
        const QSize need = neededSize(c);
        grow(c, need.width(), children, size.width(), Qt::Horizontal);
        grow(c, std::max(need.height(), heightForText(c)), children, size.height(), Qt::Vertical);
    }
    QRect after;
    for (const QWidget* c : children)
        if (!c->isHidden())
            after |= c->geometry();
    if (after.isEmpty())
        return size;
    // The margin beyond the controls stays as it was, up to a small one.
    const int right = std::clamp(size.width() - (before.right() + 1), 0, 10);
    const int bottom = std::clamp(size.height() - (before.bottom() + 1), 0, 10);
    return size.expandedTo(QSize(after.right() + 1 + right, after.bottom() + 1 + bottom));
}

// Tabs with half the usual room beside their captions, for a tab bar too narrow for them.
class CompactTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int usual = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? usual / 2 : usual;
    }
};

} // namespace

int widthForText(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || isRichLabel(l))
            return 0;
        const QRect box = l->contentsRect();
        const int frame = l->width() - box.width() + std::max(0, l->indent());
        // A wrapping label needs the width of its longest word; a plain one its longest line.
        if (l->wordWrap())
            return textSize(l, shown(l->text()), box.width() - std::max(0, l->indent())).width() + frame;
        return textSize(l, shown(l->text())).width() + frame;
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty() || qobject_cast<const QTabBar*>(b->parentWidget()))
            return 0;
        const auto* tool = qobject_cast<const QToolButton*>(b);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return 0;
        const QStyle* style = b->style();
        const int text = textSize(b, shown(b->text())).width();
        const int margins = b->width() - b->contentsRect().width();
        if (qobject_cast<const QCheckBox*>(b))
            return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) + text +
                   (b->width() - b->contentsRect().right() - 1);
        if (qobject_cast<const QRadioButton*>(b))
            return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b) + text +
                   (b->width() - b->contentsRect().right() - 1);
        const bool iconBeside =
            !b->icon().isNull() && (!tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon);
        return text + 8 + margins + (iconBeside ? b->iconSize().width() + 4 : 0);
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title().isEmpty() ? 0 : textSize(g, shown(g->title())).width() + 16;
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        if (c->isEditable() || c->count() == 0)
            return 0;
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = false;
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        int widest = 0;
        for (int i = 0; i < c->count(); ++i)
            widest = std::max(widest, textSize(c, c->itemText(i)).width());
        return widest + (c->width() - field.width());
    }
    if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
        const QTabBar* bar = t->tabBar();
        int all = 0;
        for (int i = 0; i < bar->count(); ++i)
            all += bar->fontMetrics().horizontalAdvance(shown(bar->tabText(i))) +
                   bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar) +
                   (bar->tabIcon(i).isNull() ? 0 : bar->iconSize().width() + 4);
        return all == 0 ? 0 : all + 4;
    }
    return 0;
}

QSize makeRoomForTexts(QWidget* window) {
    if (!window || window->layout())
        return window ? window->size() : QSize();
    const QSize need = roomForContainer(window, window->size());
    if (need == window->size())
        return need;
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(need);
    else {
        window->setMaximumSize(window->maximumSize().expandedTo(need));
        window->resize(need);
    }
    return need;
}

void fitTabCaptions(QTabWidget* tabs) {
    QTabBar* bar = tabs->tabBar();
    bar->setFont(QFont()); // the tab widget's own
    if (auto* compact = dynamic_cast<CompactTabs*>(bar->style())) {
        bar->setStyle(nullptr);
        delete compact;
    }
    const auto fits = [bar, tabs] { return bar->sizeHint().width() <= tabs->width() - 4; };
    QFont f = tabs->font();
    int pixels = QFontInfo(f).pixelSize();
    const int smallest = pixels / 2;
    while (!fits() && pixels > smallest) {
        f.setPixelSize(--pixels);
        bar->setFont(f);
    }
    if (!fits()) {
        auto* compact = new CompactTabs;
        compact->setParent(bar);
        bar->setStyle(compact);
    }
}

} // namespace qv
