#pragma once

#include <QString>

namespace qv {

// The alert helpers every subsystem shows its notices and questions through.
// A notice with one "OK" button; the third text is never shown.
void MessageOk(const QString& message, const QString& explanation, const QString& third = QString());
// As MessageOk, with a "Cancel" button too when the third text is not empty.
void MessageOkCancel(const QString& message, const QString& explanation, const QString& third = QString());
// A question: 1 action (default) button, 2 cancel button, 3 alternate button, 0 otherwise.
// The cancel button shows only when `cancelSwitch` is not empty; the alternate one always.
int MessageSelect(const QString& message, const QString& explanation, const QString& cancelSwitch,
                  const QString& actionCaption, const QString& cancelCaption, const QString& alternateCaption);

// The language code of a locale identifier, with the alerts for the locales we cannot serve.
QString FindLocale(const QString& localeIdentifier);
// The same for the current system locale ("C" and "POSIX" read as en_US).
QString FindLocale();

} // namespace qv
