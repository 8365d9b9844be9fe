#pragma once

#include "support/RecordingSurface.h"

#include <QRectF>
#include <QStringList>

#include <algorithm>

namespace qv::test {

// Half a unit of slack for rounding in the layout.
inline constexpr double kSlack = 0.5;

// The box an operation covers on its sheet: text by its measured width, its ascent above the
// baseline and its descent below (as the recording surface measures them).
inline QRectF boxOf(const RecordingSurface::Op& op) {
    if (op.kind == "text") {
        const double size = op.style.size > 0 ? op.style.size : 12;
        return QRectF(op.rect.x(), op.rect.y() - 0.8 * size, op.rect.width(), size);
    }
    if (op.kind == "polygon" || op.kind == "fillpolygon")
        return op.shape.boundingRect();
    return op.rect.normalized();
}

inline bool drawsSomething(const RecordingSurface::Op& op) { return op.kind != "clip" && op.kind != "clear"; }

// Everything drawn on a sheet that lies (after its clip, if any) outside the sheet. Boxes
// are compared edge by edge, as lines have no width or no height.
inline QStringList outside(const RecordingSurface& sheet) {
    QStringList out;
    QRectF clip;
    for (const auto& op : sheet.ops) {
        if (op.kind == "clip") {
            clip = op.rect;
            continue;
        }
        if (!drawsSomething(op))
            continue;
        QRectF box = boxOf(op);
        if (!clip.isEmpty()) {
            const double l = std::max(box.left(), clip.left());
            const double t = std::max(box.top(), clip.top());
            const double r = std::min(box.right(), clip.right());
            const double b = std::min(box.bottom(), clip.bottom());
            if (r < l || b < t)
                continue; // clipped away
            box = QRectF(QPointF(l, t), QPointF(r, b));
        }
        if (box.left() < -kSlack || box.top() < -kSlack || box.right() > sheet.width() + kSlack ||
            box.bottom() > sheet.height() + kSlack)
            out << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                       .arg(op.kind, op.text.left(30))
                       .arg(box.x())
                       .arg(box.y())
                       .arg(box.width())
                       .arg(box.height());
    }
    return out;
}

// Headings (underlined texts that show something) of a sheet with nothing of their own below them above
// `bodyBottom`: no text or shape below the heading that shares any of its width.
inline QStringList orphanedHeadings(const RecordingSurface& sheet, double bodyBottom) {
    QStringList out;
    for (const auto& h : sheet.ops) {
        if (h.kind != "text" || !h.style.underline || h.text.trimmed().isEmpty())
            continue;
        const double left = h.rect.x();
        const double right = h.rect.x() + h.rect.width();
        const bool followed = std::any_of(sheet.ops.begin(), sheet.ops.end(), [&](const RecordingSurface::Op& op) {
            if (!drawsSomething(op) || op.kind == "roundrect" || (op.kind == "text" && op.style.underline))
                return false;
            const QRectF box = boxOf(op);
            return box.top() > h.rect.y() && box.top() < bodyBottom && box.left() < right && box.right() > left;
        });
        if (!followed)
            out << h.text;
    }
    return out;
}

} // namespace qv::test
