#include "wordlists/ListCipher.h"

#include <QSettings>
#include <QStandardPaths>

namespace qv {

QString Bans() {
    // A deployment that enciphers its own lists under another key names it in the settings
    // file; the text is read, never written, logged or shown.
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/QVX6Settings.ini");
    const QSettings settings(path, QSettings::IniFormat);
    const QString configured = settings.value(QStringLiteral("Lists/KeyText")).toString();
    return configured.isEmpty() ? defaultListKeyText() : configured;
}

} // namespace qv
