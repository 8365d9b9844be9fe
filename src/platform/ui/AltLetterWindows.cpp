#include "platform/ui/AltLetterWindows.h"

#include "platform/AltLetters.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <functional>
#include <vector>

namespace qv {

namespace {

// One caption a letter can be given to, and the control that shows it.
struct Caption {
    QWidget* control;
    QString text;
    std::function<void(const QString&)> set;
};

bool labelsAField(const QLabel* l) {
    if (!l->buddy())
        return false;
    // In rich text an ampersand starts an entity, not a mark.
    return l->textFormat() == Qt::PlainText ||
           (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
}

// The captions `window` shows itself, in the order its controls were made; the menu bar first.
std::vector<Caption> captionsOf(QWidget* window) {
    std::vector<Caption> out;
    const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (bar->window() == window)
            for (QAction* a : bar->actions())
                if (a->isVisible() && !a->isSeparator() && !a->text().isEmpty())
                    out.push_back({bar, a->text(), [a](const QString& t) { a->setText(t); }});
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->window() != window)
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            if (!qobject_cast<QToolButton*>(b) && !b->text().isEmpty())
                out.push_back({b, b->text(), [b](const QString& t) { b->setText(t); }});
        } else if (auto* l = qobject_cast<QLabel*>(c)) {
            if (labelsAField(l) && !l->text().isEmpty())
                out.push_back({l, l->text(), [l](const QString& t) { l->setText(t); }});
        } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
            if (g->isCheckable() && !g->title().isEmpty())
                out.push_back({g, g->title(), [g](const QString& t) { g->setTitle(t); }});
        } else if (auto* tabs = qobject_cast<QTabBar*>(c); tabs && dialog) {
            for (int i = 0; i < tabs->count(); ++i)
                if (!tabs->tabText(i).isEmpty())
                    out.push_back({tabs, tabs->tabText(i), [tabs, i](const QString& t) { tabs->setTabText(i, t); }});
        }
    }
    return out;
}

// The part of `window` a hidden control belongs to: its outermost hidden ancestor (a page not
// showing), or the control itself; nullptr for a control that shows with the window.
QWidget* hiddenPart(QWidget* control, QWidget* window) {
    if (control->isVisibleTo(window))
        return nullptr;
    QWidget* part = control;
    for (QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
        if (!w->isVisibleTo(window))
            part = w;
    return part;
}

// Marks `captions` as one set beside `taken`, captions already marked, and returns the captions
// as now marked.
QStringList mark(const std::vector<const Caption*>& captions, const QStringList& taken = {}) {
    QStringList texts = taken;
    for (const Caption* c : captions)
        texts << c->text;
    const QStringList marked = altletters::marked(texts).mid(taken.size());
    for (qsizetype i = 0; i < marked.size(); ++i)
        if (marked[i] != captions[i]->text)
            captions[i]->set(marked[i]);
    return marked;
}

class AltLetterKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (auto* menu = qobject_cast<QMenu*>(w))
                giveAltLetters(menu);
            else if (w->isWindow())
                giveAltLetters(w);
        }
        return false;
    }
};

} // namespace

void giveAltLetters(QWidget* window) {
    if (!window)
        return;
    const std::vector<Caption> captions = captionsOf(window);
    // What shows with the window first, then each hidden part beside it.
    std::vector<const Caption*> shown;
    QHash<QWidget*, std::vector<const Caption*>> parts;
    std::vector<QWidget*> partOrder;
    for (const Caption& c : captions) {
        QWidget* part = hiddenPart(c.control, window);
        if (!part) {
            shown.push_back(&c);
            continue;
        }
        if (!parts.contains(part))
            partOrder.push_back(part);
        parts[part].push_back(&c);
    }
    const QStringList shownMarked = mark(shown);
    for (QWidget* part : partOrder)
        mark(parts[part], shownMarked);
}

void giveAltLetters(QMenu* menu) {
    if (!menu)
        return;
    std::vector<Caption> captions;
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator() && !a->text().isEmpty())
            captions.push_back({menu, a->text(), [a](const QString& t) { a->setText(t); }});
    std::vector<const Caption*> set;
    for (const Caption& c : captions)
        set.push_back(&c);
    mark(set);
}

void keepAltLetters(QApplication& app) {
    static AltLetterKeeper* keeper = nullptr;
    if (keeper)
        return;
    keeper = new AltLetterKeeper(&app);
    app.installEventFilter(keeper);
}

} // namespace qv
