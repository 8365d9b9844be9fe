#pragma once

// What a text field with a length limit keeps when a character of two halves (an emoji,
// two units of text) is typed or pasted where the limit falls: the character whole, or
// nothing of it, never its first half alone.

#include <QString>

#include <vector>

namespace qv::test {

struct TwoHalfLimitCase {
    QString before;
    QString added; // typed or pasted at the end
    QString stays;
};

inline std::vector<TwoHalfLimitCase> twoHalfLimitCases(int limit) {
    const QString banana = QString::fromUtf8("\xF0\x9F\x8D\x8C");
    const QString tail = QStringLiteral("cc");
    const auto a = [](int n) { return QString(n, u'a'); };
    const auto b = [](int n) { return QString(n, u'b'); };
    return {
        {a(limit - 1), banana, a(limit - 1)},
        {a(limit - 2), banana, a(limit - 2) + banana},
        {a(limit - 10), b(9) + banana + tail, a(limit - 10) + b(9)},
        {a(limit - 10), b(8) + banana + tail, a(limit - 10) + b(8) + banana},
    };
}

} // namespace qv::test
