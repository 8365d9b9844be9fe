#pragma once

#include "platform/AltLetters.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <climits>

namespace qv::test {

// Whether `text`, drawn in the font of `w`, needs more room than `box`: a wrapping text by the
// height its lines take at the box's width, anything else by the width and height of its one
// line (or its lines).
inline bool textCut(const QWidget* w, const QString& text, bool wraps, const QRect& box) {
    if (text.isEmpty())
        return false;
    const QFontMetrics fm(w->font());
    const QRect need = wraps ? fm.boundingRect(QRect(0, 0, box.width(), INT_MAX), Qt::TextWordWrap, text)
                             : fm.boundingRect(QRect(0, 0, INT_MAX, INT_MAX), 0, text);
    return need.width() > box.width() || need.height() > box.height();
}

inline QString named(const QWidget* w, const QString& text) { return w->objectName() + QStringLiteral(": ") + text; }

// The labels and buttons of `window` whose text does not fit their box in their own font:
// a wrapping label by the height its lines take at its width, anything else by the width
// and height of its one line. Each is named "objectName: text".
inline QStringList clippedTexts(const QWidget* window) {
    QStringList clipped;
    auto check = [&](const QWidget* w, const QString& text, bool wraps, int margin) {
        if (textCut(w, text, wraps, w->contentsRect().adjusted(margin, 0, -margin, 0)))
            clipped << named(w, text);
    };
    for (const QLabel* l : window->findChildren<QLabel*>())
        // A label naming a field shows its Alt letter underlined, not its mark.
        check(l, l->buddy() ? altletters::plain(l->text()) : l->text(), l->wordWrap(), 0);
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->isVisibleTo(window))
            check(b, altletters::plain(b->text()), false, 4);
    }
    return clipped;
}

// Every text of `window` the user sees, as it now shows, that is cut short or runs past its
// widget: labels (plain text), push buttons, check boxes and radio buttons beside their
// indicator, the tabs of a tab bar, group box titles, the shown row of a closed pop-up, and
// column headers. Hidden widgets (on a tab not in front, say) are left for when they show.
inline QStringList cutTexts(const QWidget* window) {
    QStringList cut;
    const auto shown = [window](const QWidget* w) { return w->isVisibleTo(window) && w->width() > 0; };
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (!shown(l) || l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            continue;
        const int indent = l->indent() > 0 ? l->indent() : 0;
        if (textCut(l, l->text().remove(u'&'), l->wordWrap(), l->contentsRect().adjusted(indent, 0, 0, 0)))
            cut << named(l, l->text());
    }
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!shown(b) || b->text().isEmpty() || qobject_cast<const QTabBar*>(b->parentWidget()))
            continue;
        QRect box = b->contentsRect();
        const QStyle* style = b->style();
        if (qobject_cast<const QCheckBox*>(b))
            box.setLeft(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                        style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b));
        else if (qobject_cast<const QRadioButton*>(b))
            box.setLeft(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                        style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b));
        else
            box.adjust(4, 0, -4, 0);
        const auto* tool = qobject_cast<const QToolButton*>(b);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        // An icon beside the text takes room from it; one above it does not.
        const bool iconBeside = !b->icon().isNull() && (!tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon);
        if (iconBeside)
            box.setLeft(box.left() + b->iconSize().width() + 4);
        if (textCut(b, QString(b->text()).remove(u'&'), false, box))
            cut << named(b, b->text());
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!shown(tabs))
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            // A tab too narrow for its text shows it elided; one past the bar's end is hidden.
            const QRect r = tabs->tabRect(i);
            const int need = tabs->fontMetrics().horizontalAdvance(QString(tabs->tabText(i)).remove(u'&')) +
                             tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            if (r.width() < need || r.right() >= tabs->width())
                cut << named(tabs, tabs->tabText(i));
        }
    }
    for (const QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (!shown(g) || g->title().isEmpty())
            continue;
        // The title sits in the frame's top edge, inset from both sides.
        if (textCut(g, QString(g->title()).remove(u'&'), false, g->rect().adjusted(8, 0, -8, 0)))
            cut << named(g, g->title());
    }
    for (const QComboBox* c : window->findChildren<QComboBox*>()) {
        if (!shown(c) || c->isEditable() || c->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = false;
        const QRect field =
            c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        if (textCut(c, c->currentText(), false, field))
            cut << named(c, c->currentText());
    }
    for (const QHeaderView* h : window->findChildren<QHeaderView*>()) {
        if (!shown(h) || !h->model() || h->orientation() != Qt::Horizontal)
            continue;
        for (int s = 0; s < h->count(); ++s) {
            if (h->isSectionHidden(s) || h->sectionSize(s) == 0)
                continue;
            const QString text = h->model()->headerData(s, h->orientation(), Qt::DisplayRole).toString();
            const QRect box(0, 0, h->sectionSize(s) - 8, h->height());
            if (textCut(h, text, false, box))
                cut << named(h, text);
        }
    }
    return cut;
}

} // namespace qv::test
