/*
 * Passes each call on to the functions of PrefsFile.h with the one Globals the object refers to,
 * keeping no copy.
 */
#include "preferences/Settings.h"

#include "preferences/PrefsFile.h"

namespace qv {

void Settings::applyFirstStart() { applyPreferenceDefaults(values_); }

void Settings::read() { readPreferences(values_); }

void Settings::readText(QByteArrayView text) { readPreferencesText(text, values_); }

QByteArray Settings::text() const { return preferencesText(values_); }

bool Settings::save() const { return Saveprefs(values_); }

} // namespace qv
