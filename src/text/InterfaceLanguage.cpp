#include "text/InterfaceLanguage.h"

#include "text/Catalogue.h"

#include <QSettings>
#include <QStandardPaths>

namespace qv {

namespace {
const QString kKey = QStringLiteral("Interface/Language");

QString settingsPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/QVX6Settings.ini");
}
} // namespace

QString storedInterfaceLanguage() {
    const QString path = settingsPath();
    if (path.isEmpty())
        return QString();
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(kKey).toString().trimmed();
}

bool storeInterfaceLanguage(const QString& code) {
    const QString lang = code.trimmed().toLower();
    const bool shipped = lang == QLatin1String("en") || (!lang.isEmpty() && Catalogue::shippedLanguages().contains(lang));
    const QString path = settingsPath();
    if (!shipped || path.isEmpty())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(kKey, lang);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QStringList preferredInterfaceLanguages(const QStringList& system) {
    const QString kept = storedInterfaceLanguage();
    if (kept.isEmpty())
        return system;
    return QStringList{kept} + system;
}

} // namespace qv
