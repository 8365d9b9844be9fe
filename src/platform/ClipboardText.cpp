/*
 * Joins lines into one text; an empty list gives empty text.
 */
#include "platform/ClipboardText.h"

namespace qv {

QString clipboardText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + u'\n';
    return text;
}

} // namespace qv
