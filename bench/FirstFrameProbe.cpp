// Loaded into a program started from exec (LD_PRELOAD) by the start-up bench: notes the CPU time,
// wall time and page faults of the whole process when its first window has painted its first
// frame, and the resident memory once it has been idle a second after that, writes the four
// to the file descriptor QV_PROBE_FD and ends the process. QV_PROBE_START is the monotonic
// clock, in nanoseconds, when the bench started the process.

#include "ProcessFigures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

// The monotonic clock in milliseconds.
double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (seen_ || e->type() != QEvent::Paint || !o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow())
            return false;
        seen_ = true;
        // The frame is done when the paint pass this event starts has ended.
        QTimer::singleShot(0, qApp, [this] {
            cpu_ = qv::bench::cpuMs();
            wall_ = nowMs() - std::atof(std::getenv("QV_PROBE_START")) / 1e6;
            faults_ = qv::bench::minorFaults();
            QTimer::singleShot(1000, qApp, [this] {
                char line[160];
                const int n = std::snprintf(line, sizeof line, "%f %f %f %f\n", cpu_, wall_, faults_,
                                            qv::bench::residentMb());
                [[maybe_unused]] const ssize_t written = write(std::atoi(std::getenv("QV_PROBE_FD")), line, n);
                std::_Exit(0); // the teardown is not part of the start-up
            });
        });
        return false;
    }

private:
    bool seen_ = false;
    double cpu_ = 0, wall_ = 0, faults_ = 0;
};

void install() {
    if (std::getenv("QV_PROBE_FD") && std::getenv("QV_PROBE_START"))
        qApp->installEventFilter(new FirstFrame);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
