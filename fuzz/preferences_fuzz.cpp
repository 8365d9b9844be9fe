// libFuzzer target over the preferences file and the window position file. Preferences read
// from anything, written and read again, write the same text; the position reader takes
// whatever the file holds without harm.

#include "FuzzSupport.h"

#include "model/Globals.h"
#include "preferences/PrefsFile.h"
#include "preferences/WindowPosition.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArrayView data = fuzz::view(bytes, size);

    resetGlobals();
    readPreferencesText(data, globals());
    const QByteArray written = preferencesText(globals());
    resetGlobals();
    readPreferencesText(written, globals());
    fuzz::check(preferencesText(globals()) == written, "preferences written and read back changed");

    // Both files as the program finds them in its configuration folder.
    const QString prefs = preferencesPath();
    fuzz::writeScratch(prefs, data);
    resetGlobals();
    readPreferences(globals());
    const QString position = windowPositionPath();
    fuzz::writeScratch(position, data);
    (void)readWindowPosition();
    return 0;
}
