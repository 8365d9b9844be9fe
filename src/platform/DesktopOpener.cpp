#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qv {

namespace {

class ServicesOpener : public DesktopOpener {
public:
    bool openFile(const QString& path, std::function<void()>) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

ServicesOpener plain;
DesktopOpener* current = &plain;

} // namespace

DesktopOpener& desktopOpener() { return *current; }

void setDesktopOpener(DesktopOpener* opener) { current = opener ? opener : &plain; }

bool OpenHelperOpener::openFile(const QString& path, std::function<void()> failed) {
    const QString helper = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (helper.isEmpty())
        return plain.openFile(path, std::move(failed));
    // No parent, and deleted only once the helper has ended: a helper still running when the
    // program quits (it may be the viewer itself) is left to run, not killed with it.
    auto* process = new QProcess;
    process->setProgram(helper);
    process->setArguments({path});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                         // The helper ends with 0 once a program has the file; anything else
                         // (no program for the file, no tool to find one, a failed start of
                         // the program) means the file is not shown.
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                         process->deleteLater();
                     });
    process->start();
    // Only the start of the helper is waited for, which the system reports at once.
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

} // namespace qv
