#pragma once

#include "model/Globals.h"

#include <QByteArray>
#include <QByteArrayView>

namespace qv {

// The program's preferences: the settings the table declares (PreferenceTable.h), kept in the
// fields the rest of the program reads, with their file "QVX6Prefs" and their first-start
// values. Made once where the program is assembled and handed to whoever reads or writes
// them, the preferences window first.
class Settings {
public:
    explicit Settings(Globals& values) : values_(values) {}

    // Where the settings live.
    Globals& values() { return values_; }
    const Globals& values() const { return values_; }

    // The settings of a first start (see applyPreferenceDefaults).
    void applyFirstStart();
    // Start-up: the preferences file, or the first-start settings when there is none.
    void read();
    // The file's text read into the settings, and the text they make.
    void readText(QByteArrayView text);
    QByteArray text() const;
    // Writes the file whole; false, and the old file as it was, when it could not be written.
    bool save() const;

private:
    Globals& values_;
};

} // namespace qv
