#pragma once

// What every fuzz target shares: an application object, silent alerts, a scratch folder in
// memory, and a way to stop with a message when a check fails.

#include "platform/Alerts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace qv::fuzz {

// Refusals are expected here; nothing needs to be shown.
class SilentAlerts : public AlertPresenter {
public:
    AlertButton showAlert(const AlertSpec&) override { return AlertButton::None; }
    void showPlainMessage(const QString&) override {}
    void beep() override {}
};

inline QString& scratchFolder() {
    static QString folder;
    return folder;
}

// Sets up once: a GUI application (pictures and fonts need one) on the offscreen platform,
// no alerts, no Qt warnings, and a scratch folder removed at exit.
inline void start(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static SilentAlerts silent;
    setAlertPresenter(&silent);
    // The decoders' complaints about broken input would drown the fuzzer's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QString shm = QStringLiteral("/dev/shm");
    const QString base = QDir(shm).exists() ? shm : QDir::tempPath();
    scratchFolder() = base + QStringLiteral("/quorvane-fuzz-") + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(scratchFolder());
    // The configuration folder too, so no target reads or writes the user's settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratchFolder() + QStringLiteral("/config")));
    std::atexit([] { QDir(scratchFolder()).removeRecursively(); });
}

inline QString scratchFile(const QString& name) { return scratchFolder() + QLatin1Char('/') + name; }

inline void writeScratch(const QString& path, QByteArrayView data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data.data(), data.size()) != data.size())
        std::abort();
}

inline QByteArrayView view(const std::uint8_t* bytes, std::size_t size) {
    return QByteArrayView(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
}

// A broken promise: says which and stops, so the fuzzer keeps the input.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds)
        fail(what);
}

} // namespace qv::fuzz
