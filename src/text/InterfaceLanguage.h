#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// The interface language the user asked for, kept as "Interface/Language" in QVX6Settings.ini
// in the per-user configuration folder. At start it comes before the system's own preferred
// languages when the catalogue chooses the interface language.

// The kept language code; empty when none is kept.
QString storedInterfaceLanguage();

// Keeps `code` when it names a language the program ships ("en", or one with a translation
// table), in lower case. False, keeping nothing, for any other code or when the settings
// file cannot be written.
bool storeInterfaceLanguage(const QString& code);

// The languages to choose the interface language from: the kept one first, then `system`.
QStringList preferredInterfaceLanguages(const QStringList& system);

} // namespace qv
