#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace qv::test {

// The largest difference of any channel between two pictures of the same size, or -1 when
// their sizes differ. A picture kept premultiplied (a window's icon, a pixmap) comes back a
// step off where it is part transparent, so callers allow a small difference.
inline int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

} // namespace qv::test
