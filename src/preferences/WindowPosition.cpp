#include "preferences/WindowPosition.h"

#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace qv {

QString windowPositionPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/QVX6Win");
}

bool SaveWin(const QRect& bounds) {
    const QString path = windowPositionPath();
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray text = QByteArray::number(bounds.width()) + '\n' + QByteArray::number(bounds.height()) + '\n' +
                            QByteArray::number(bounds.top()) + '\n' + QByteArray::number(bounds.left()) + '\n';
    return writeFileWhole(path, text, FileAccess::OwnerOnly);
}

PositionFileRemoval removeWindowPosition() {
    const QString path = windowPositionPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return PositionFileRemoval::NoFile;
    QFile::remove(path);
    // Gone is what counts, whatever the removal reported.
    return QFileInfo::exists(path) ? PositionFileRemoval::Failed : PositionFileRemoval::Removed;
}

namespace {
// A number at the start of a line: an optional minus and the leading digits ("05" is 5, none is 0).
int leadingNumber(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && t[i] == '-') {
        negative = true;
        ++i;
    }
    long long v = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        v = std::min<long long>(v * 10 + (t[i] - '0'), 1000000);
    return static_cast<int>(negative ? -v : v);
}
} // namespace

std::optional<StoredWindowPosition> readWindowPosition() {
    const QString path = windowPositionPath();
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = f.read(4096);
    data.replace("\r\n", "\n");
    data.replace('\r', '\n');
    const QList<QByteArray> lines = data.split('\n');
    auto value = [&](int i) { return i < lines.size() ? leadingNumber(lines[i]) : 0; };
    return StoredWindowPosition{value(0), value(1), value(2), value(3)};
}

bool windowPlacementFits(const QRect& r, const QRect& avail) {
    // The right edge is the available area's own: beside a dock on the left, the area's width
    // alone would refuse every window that reaches the screen's right-hand part.
    return !(avail.left() + avail.width() < r.left() + r.width() || avail.height() < r.top() + r.height() ||
             r.left() < 0 || r.top() < avail.top());
}

bool titleBarReachable(const QRect& frame, const QRect& avail) {
    return frame.top() >= avail.top() && frame.top() < avail.bottom() && frame.right() > avail.left() &&
           frame.left() < avail.right();
}

QSize defaultWindowSize(const QRect& avail) {
    return QSize(static_cast<int>(avail.width() * 0.9), static_cast<int>(avail.height() * 0.8));
}

QRectF defaultWindowRect(const QSize& size, const QRect& avail) {
    const double left = avail.left() + (avail.width() - size.width()) * 0.5;
    // A window taller than the screen (its smallest size on a netbook's screen) still keeps its
    // title bar and menu bar on the screen: it is cut off at the bottom, never at the top.
    const double top = std::max<double>(
        avail.top(), std::min(avail.top() + (avail.top() + avail.height() - size.height()) * 0.5, 2.0 * avail.top()));
    return QRectF(left, top, size.width(), size.height());
}

} // namespace qv
