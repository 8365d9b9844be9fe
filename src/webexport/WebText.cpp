/*
 * Turns plain text into forms that can stand in markup, in a script literal or in an address. Each
 * escaper goes through its input once and appends to a new string, so an & or backslash it adds is
 * not escaped again.
 */
#include "webexport/WebText.h"

#include <QByteArray>

namespace qv {

namespace {

QString escapeMarkup(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\'': out += QLatin1String("&#39;"); break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace

QString htmlText(const QString& text) { return escapeMarkup(text); }

QString htmlAttribute(const QString& text) { return escapeMarkup(text); }

QString jsString(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\'': out += QLatin1String("\\'"); break;
        case u'"': out += QLatin1String("\\\""); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case 0x2028: out += QLatin1String("\\u2028"); break;
        case 0x2029: out += QLatin1String("\\u2029"); break;
        case u'<': out += QLatin1String("\\x3C"); break;
        default: out += c; break;
        }
    }
    return out;
}

// Encoding works on the UTF-8 bytes, so "é" becomes %C3%A9 and a space %20. A % already in the
// name becomes %25, so a name must pass through here only once.
QString fileNameInAddress(const QString& fileName) {
    return QString::fromLatin1(QByteArray(fileName.toUtf8()).toPercentEncoding());
}

} // namespace qv
