// Start-up time of the program, from main to the first paint of the main window, in process
// and on the offscreen platform, with where the time goes. Each run is a fresh process forked
// before anything of Qt exists, on a configuration folder of its own:
//
//   quorvane_startup [runs] [--with-prefs]
//
// --with-prefs starts with a saved preferences file (and no window position file); without it
// the run is a first start. Prints the median and the fastest of each step in milliseconds.

#include "app/ui/Application.h"
#include "documents/FileTypes.h"
#include "mainwindow/ui/MainWindow1.h"
#include "preferences/PrefsFile.h"

#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array kSteps{
    "file types",                   // FileTypes::_Initialize
    "application object",           // QApplication: platform plug-in, fonts, substitutions
    "main window (incl. Event_Open)", // controls, menus, toolbar, start values, preferences, grid
    "show (Application.Event_Open)",  // show, raise, activate
    "until first paint",            // expose and layout until the window's first paint event
    "first frame painted",          // the paint pass that event starts
};
constexpr size_t kCount = kSteps.size();

// Watches the main window for its first paint event.
class FirstPaint : public QObject {
public:
    Clock::time_point at;
    bool seen = false;
    std::function<void()> after;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!seen && e->type() == QEvent::Paint) {
            seen = true;
            at = Clock::now();
            QTimer::singleShot(0, o, after);
        }
        return false;
    }
};

double ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// One start-up, as runApplication does it. Writes the step times, then the total, to `fd`.
void measureOnce(int fd, bool withPrefs) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (withPrefs) {
        qv::applyPreferenceDefaults(qv::globals());
        qv::Saveprefs(qv::globals());
        qv::resetGlobals();
    }
    const Clock::time_point tStart = Clock::now(); // the set-up above is not the program's

    std::array<Clock::time_point, kCount + 1> t{};
    t[0] = tStart;
    qv::FileTypes::_Initialize();
    t[1] = Clock::now();
    int argc = 1;
    char name[] = "quorvane";
    char* argv[] = {name, nullptr};
    qv::Application app(argc, argv);
    t[2] = Clock::now();
    qv::MainWindow1* main = qv::MainWindow1::instance();
    t[3] = Clock::now();
    FirstPaint paint;
    main->installEventFilter(&paint);
    paint.after = [&] {
        t[6] = Clock::now();
        app.quit();
    };
    QTimer::singleShot(0, &app, [&] {
        app.Event_Open();
        t[4] = Clock::now();
    });
    app.exec();
    t[5] = paint.at;

    std::string line;
    for (size_t i = 0; i < kCount; ++i)
        line += std::to_string(ms(t[i], t[i + 1])) + ' ';
    line += std::to_string(ms(t[0], t[kCount])) + '\n';
    [[maybe_unused]] const ssize_t n = write(fd, line.data(), line.size());
    std::_Exit(0); // the teardown is not part of the start-up
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int runs = 10;
    bool withPrefs = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--with-prefs") == 0)
            withPrefs = true;
        else
            runs = std::max(1, std::atoi(argv[i]));
    }

    std::vector<std::vector<double>> columns(kCount + 1);
    for (int r = 0; r < runs; ++r) {
        int fds[2];
        if (pipe(fds) != 0)
            return 1;
        const pid_t pid = fork();
        if (pid < 0)
            return 1;
        if (pid == 0) {
            close(fds[0]);
            measureOnce(fds[1], withPrefs);
        }
        close(fds[1]);
        std::string text;
        char buf[512];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
            text.append(buf, static_cast<size_t>(n));
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
            std::fprintf(stderr, "run %d failed\n", r + 1);
            return 1;
        }
        const char* p = text.c_str();
        for (auto& column : columns) {
            char* end = nullptr;
            column.push_back(std::strtod(p, &end));
            p = end;
        }
    }

    std::printf("Start-up to first paint, %s, %d runs (ms)\n", withPrefs ? "with a preferences file" : "first start",
                runs);
    std::printf("%-34s %9s %9s\n", "step", "median", "fastest");
    for (size_t i = 0; i <= kCount; ++i) {
        const char* name = i < kCount ? kSteps[i] : "total, main to first frame";
        std::printf("%-34s %9.2f %9.2f\n", name, median(columns[i]), *std::min_element(columns[i].begin(), columns[i].end()));
    }
    return 0;
}
