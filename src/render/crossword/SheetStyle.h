#pragma once

#include <QColor>
#include <QString>
#include <cmath>

// Colours, marks and rounding shared by the printed crossword grids, answer sheets and the
// crossword pictures copied to the clipboard.
namespace qv::sheetstyle {

// Page positions are whole units, cut toward zero as the layouts compute them.
inline int cut(double v) { return static_cast<int>(std::trunc(v)); }

inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kShadow(50, 50, 50);
inline const QColor kBlockGrey(100, 100, 100);
inline const QString kVowels = QStringLiteral("AEIOU");
inline const QString kMarker = QStringLiteral("~");
inline const QString kHyphen = QStringLiteral("-");

} // namespace qv::sheetstyle
