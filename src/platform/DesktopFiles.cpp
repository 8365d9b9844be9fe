/*
 * Opens a local file through the desktop once the installed answerer confirms an application for
 * its MIME type. The default answerer runs a helper process and blocks the caller until it ends or
 * times out.
 */
#include "platform/DesktopFiles.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace qv {

bool XdgDesktopApplications::hasApplicationFor(const QString& mimeType) {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // A desktop without the helper, or one that hangs, is not taken to lack the application.
    if (!query.waitForStarted())
        return true;
    if (!query.waitForFinished(10000)) {
        query.kill();
        // Waits for the killed helper to end, so the QProcess is not destroyed while it still
        // runs.
        query.waitForFinished();
        return true;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return true;
    // Only a clean exit with blank output means no; trimming keeps a lone line end from counting
    // as a name.
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

namespace {
XdgDesktopApplications xdg;
DesktopApplications* current = &xdg;
} // namespace

DesktopApplications& desktopApplications() { return *current; }

void setDesktopApplications(DesktopApplications* applications) { current = applications ? applications : &xdg; }

bool openWithDesktop(const QString& path) {
    const QString type = QMimeDatabase().mimeTypeForFile(path).name();
    if (!desktopApplications().hasApplicationFor(type))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace qv
