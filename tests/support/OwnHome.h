#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

namespace qv::test {

// CTest runs the tests side by side, each in a process of its own. The settings files
// (window position, preferences, recent files) live under the home folder, so a test that
// removes or checks one would see its neighbours' writes if they shared a home. Each process
// therefore gets a fresh home and configuration folder, removed when it ends.
class OwnHome {
public:
    OwnHome() {
        if (!dir_.isValid())
            return;
        const QByteArray home = QDir(dir_.path()).absolutePath().toLocal8Bit();
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CACHE_HOME");
    }

private:
    QTemporaryDir dir_;
};

} // namespace qv::test
