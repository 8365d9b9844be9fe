#pragma once

#include "platform/AltLetters.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <climits>

namespace qv::test {

// The labels and buttons of `window` whose text does not fit their box in their own font:
// a wrapping label by the height its lines take at its width, anything else by the width
// and height of its one line. Each is named "objectName: text".
inline QStringList clippedTexts(const QWidget* window) {
    QStringList clipped;
    auto check = [&](const QWidget* w, const QString& text, bool wraps, int margin) {
        if (text.isEmpty())
            return;
        const QFontMetrics fm(w->font());
        const QRect box = w->contentsRect().adjusted(margin, 0, -margin, 0);
        const QRect need = wraps ? fm.boundingRect(QRect(0, 0, box.width(), INT_MAX), Qt::TextWordWrap, text)
                                 : fm.boundingRect(QRect(0, 0, INT_MAX, INT_MAX), 0, text);
        if (need.width() > box.width() || need.height() > box.height())
            clipped << w->objectName() + QStringLiteral(": ") + text;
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

} // namespace qv::test
