// Start-up of the program beside a bare Qt main window (a menu bar, a toolbar and a label), each
// from main to its first painted frame, in process and on the offscreen platform unless
// QT_QPA_PLATFORM names another. Each start is a fresh process forked before anything of Qt
// exists, on a configuration folder of its own; the two are started in pairs, alternating
// which goes first, so a busy machine weighs on both alike:
//
//   quorvane_startup [runs] [--with-prefs] [--program-only] [--bare-size WxH] [--exec]
//
// --with-prefs starts the program with a saved preferences file (and no window position file);
// without it the run is a first start. --program-only leaves the bare window out, for a
// profiler to see the program alone. --bare-size opens the bare window at that size instead of
// its own, to see how much of the difference is only the number of pixels drawn. --exec starts
// the program itself (bin/quorvane) and the bare window's program (bin/quorvane_bare) from exec
// instead, each whole, with a probe (bin/libqv_firstframe.so) loaded to note its first frame:
// that adds what forking leaves out, loading and relocating the libraries, and shows the totals
// only. Prints, for each, the process's CPU time, wall time and page faults to the first frame
// and its resident memory once idle after it (median and best), the ratios of the program to
// the bare window (of the medians, and the median of each pair's ratio), and where the wall time
// of each goes, step by step. Page faults are shown because a fresh page is dear on some
// virtual machines: there they, more than instructions, set the cost of drawing a larger window.
//
// The offscreen platform's screen is 800 x 600, so there the program's first start opens at
// its smallest size. On a larger screen it opens at 90 % by 80 % of the screen's free area;
// to measure that, give the platform a screen of that size:
//
//   QT_QPA_PLATFORM=offscreen:configfile=screen.json quorvane_startup
//
// with screen.json holding {"screens": [{"name": "Big", "x": 0, "y": 0, "width": 1920,
// "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}.

#include "BareWindow.h"
#include "ForkedRun.h"
#include "ProcessFigures.h"

#include "shell/ui/Application.h"
#include "documents/FileTypes.h"
#include "mainwindow/ui/MainWindow.h"
#include "preferences/PrefsFile.h"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array kSteps{
    "renderers and file types",     // what main does first (none for the bare window)
    "application object",           // QApplication: platform plug-in, fonts, substitutions
    "main window (incl. Event_Open)", // controls, menus, toolbar, start values, preferences, grid
    "show (Application.Event_Open)",  // show, settle the layouts, raise, activate
    "until first paint",            // expose and layout until the window's first paint event
    "first frame painted",          // the paint pass that event starts
};
constexpr size_t kCount = kSteps.size();

// What one start reports: the steps' wall times, then the total wall time, the CPU time and the
// page faults to the first frame, and the idle resident memory.
enum Column : size_t { Wall = kCount, Cpu, Faults, Memory, ColumnCount };

// How long the window stays idle after its first frame before its memory is read: long
// enough for anything the start-up leaves to the event loop (the print fonts' warm-up
// included) to have run.
constexpr int kIdleMs = 1000;

double ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Watches a window for its first paint event; when the pass it starts has ended, notes the
// frame, waits idle and reads the memory.
class FirstPaint : public QObject {
public:
    Clock::time_point paintAt, frameAt;
    double cpuAtFrame = 0;
    double faultsAtFrame = 0;
    double memory = 0;
    bool seen = false;

    // The report of one start whose steps began at the times `t`.
    std::array<double, ColumnCount> values(std::array<Clock::time_point, kCount + 1> t, double cpuBefore,
                                           double faultsBefore) const {
        t[kCount - 1] = paintAt;
        t[kCount] = frameAt;
        std::array<double, ColumnCount> v{};
        for (size_t i = 0; i < kCount; ++i)
            v[i] = ms(t[i], t[i + 1]);
        v[Wall] = ms(t[0], t[kCount]);
        v[Cpu] = cpuAtFrame - cpuBefore;
        v[Faults] = faultsAtFrame - faultsBefore;
        v[Memory] = memory;
        return v;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!seen && e->type() == QEvent::Paint) {
            seen = true;
            paintAt = Clock::now();
            QTimer::singleShot(0, o, [this] {
                frameAt = Clock::now();
                cpuAtFrame = qv::bench::cpuMs();
                faultsAtFrame = qv::bench::minorFaults();
                QTimer::singleShot(kIdleMs, qApp, [this] {
                    memory = qv::bench::residentMb();
                    qApp->quit();
                });
            });
        }
        return false;
    }
};

void report(int fd, const std::array<double, ColumnCount>& values) {
    std::string line;
    for (double v : values)
        line += std::to_string(v) + ' ';
    line += '\n';
    [[maybe_unused]] const ssize_t n = write(fd, line.data(), line.size());
    std::_Exit(0); // the teardown is not part of the start-up
}

void useOwnConfiguration(const QString& folder) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
}

// One start-up of the program, as main and runApplication do it.
void startProgram(int fd, bool withPrefs) {
    QTemporaryDir config;
    useOwnConfiguration(config.path());
    if (withPrefs) {
        qv::applyPreferenceDefaults(qv::globals());
        qv::Saveprefs(qv::globals());
        qv::resetGlobals();
    }
    const double cpuBefore = qv::bench::cpuMs(); // the set-up above is not the program's
    const double faultsBefore = qv::bench::minorFaults();

    std::array<Clock::time_point, kCount + 1> t{};
    t[0] = Clock::now();
    qv::FileTypes::_Initialize();
    t[1] = Clock::now();
    int argc = 1;
    char name[] = "quorvane";
    char* argv[] = {name, nullptr};
    qv::Application app(argc, argv);
    t[2] = Clock::now();
    qv::MainWindow* main = qv::MainWindow::instance();
    t[3] = Clock::now();
    FirstPaint paint;
    main->installEventFilter(&paint);
    QTimer::singleShot(0, &app, [&] {
        app.Event_Open();
        t[4] = Clock::now();
    });
    app.exec();
    report(fd, paint.values(t, cpuBefore, faultsBefore));
}

// The bare window's size when --bare-size sets one; otherwise it takes its own.
int bareWidth = 0;
int bareHeight = 0;

// One start-up of the floor: a bare main window with a menu bar, a toolbar and a label.
void startBareWindow(int fd) {
    QTemporaryDir config;
    useOwnConfiguration(config.path());
    const double cpuBefore = qv::bench::cpuMs();
    const double faultsBefore = qv::bench::minorFaults();
    std::array<Clock::time_point, kCount + 1> t{};
    t[0] = t[1] = Clock::now();
    int argc = 1;
    char name[] = "bare";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    t[2] = Clock::now();
    QMainWindow window;
    qv::bench::buildBareWindow(window, bareWidth, bareHeight);
    t[3] = Clock::now();
    FirstPaint paint;
    window.installEventFilter(&paint);
    QTimer::singleShot(0, &app, [&] {
        window.show();
        t[4] = Clock::now();
    });
    app.exec();
    report(fd, paint.values(t, cpuBefore, faultsBefore));
}

// The folder of this bench's own program, where the build puts the program, the bare window's
// program and the probe too.
std::string ownFolder() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    std::string p(path, static_cast<size_t>(n));
    return p.substr(0, p.rfind('/'));
}

// Starts `program` with `args` from exec, whole, on the configuration folder `config`, with the
// probe loaded to report its first frame (--exec): the start then includes loading and
// relocating every library, as when a user starts it.
std::function<void(int)> execStart(std::string program, std::vector<std::string> args, QString config) {
    return [program = std::move(program), args = std::move(args), config = std::move(config)](int fd) {
        useOwnConfiguration(config);
        setenv("LD_PRELOAD", (ownFolder() + "/libqv_firstframe.so").c_str(), 1);
        setenv("QV_PROBE_FD", std::to_string(fd).c_str(), 1);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        setenv("QV_PROBE_START", std::to_string(now.tv_sec * 1000000000LL + now.tv_nsec).c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
    };
}

// Runs a program from exec through `execStart` and reads what the probe reports.
bool measureExec(const std::string& program, const std::vector<std::string>& args,
                 std::array<double, ColumnCount>& values) {
    QTemporaryDir config;
    const std::optional<std::string> text =
        qv::bench::runForked(execStart(program, args, config.path()));
    if (!text)
        return false;
    values = {};
    return std::sscanf(text->c_str(), "%lf %lf %lf %lf", &values[Cpu], &values[Wall], &values[Faults],
                       &values[Memory]) == 4;
}

// Runs `start` in a fresh process and reads what it reports; false when it failed.
bool measure(const std::function<void(int)>& start, std::array<double, ColumnCount>& values) {
    const std::optional<std::string> text = qv::bench::runForked(start);
    if (!text)
        return false;
    const char* p = text->c_str();
    for (double& v : values) {
        char* end = nullptr;
        v = std::strtod(p, &end);
        p = end;
    }
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double best(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

} // namespace

int main(int argc, char** argv) {
    int runs = 10;
    bool withPrefs = false;
    bool programOnly = false;
    bool fromExec = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--with-prefs") == 0)
            withPrefs = true;
        else if (std::strcmp(argv[i], "--program-only") == 0)
            programOnly = true;
        else if (std::strcmp(argv[i], "--exec") == 0)
            fromExec = true;
        else if (std::strcmp(argv[i], "--bare-size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &bareWidth, &bareHeight) != 2 || bareWidth <= 0 || bareHeight <= 0) {
                std::fprintf(stderr, "--bare-size takes a size such as 800x695\n");
                return 2;
            }
        } else
            runs = std::max(1, std::atoi(argv[i]));
    }

    if (fromExec && withPrefs) {
        std::fprintf(stderr, "--exec starts the program for a first start only\n");
        return 2;
    }

    std::vector<std::vector<double>> program(ColumnCount), bare(ColumnCount);
    const auto startProgramHere = [withPrefs](int fd) { startProgram(fd, withPrefs); };
    const std::string folder = ownFolder();
    std::vector<std::string> bareArgs;
    if (bareWidth > 0)
        bareArgs.push_back(std::to_string(bareWidth) + "x" + std::to_string(bareHeight));
    const auto measureProgram = [&](std::array<double, ColumnCount>& v) {
        return fromExec ? measureExec(folder + "/quorvane", {}, v) : measure(startProgramHere, v);
    };
    const auto measureBare = [&](std::array<double, ColumnCount>& v) {
        return fromExec ? measureExec(folder + "/quorvane_bare", bareArgs, v) : measure(startBareWindow, v);
    };
    for (int r = 0; r < runs; ++r) {
        std::array<double, ColumnCount> p{}, b{};
        const bool ok = programOnly ? measureProgram(p)
                        : r % 2     ? measureBare(b) && measureProgram(p)
                                    : measureProgram(p) && measureBare(b);
        if (!ok) {
            std::fprintf(stderr, "run %d failed\n", r + 1);
            return 1;
        }
        for (size_t c = 0; c < ColumnCount; ++c) {
            program[c].push_back(p[c]);
            bare[c].push_back(b[c]);
        }
    }

    std::printf("Start-up to the first painted frame, %s, %d paired runs%s\n",
                withPrefs ? "with a preferences file" : "first start", runs,
                fromExec ? ", each process whole from exec" : "");
    if (bareWidth > 0)
        std::printf("The bare window opens at %dx%d\n", bareWidth, bareHeight);
    // "ratio" divides the medians; "paired" is the median of each pair's own ratio. The two of
    // a pair ran back to back, so a machine that was busy for one was most likely busy for the
    // other: on a noisy machine the paired figure moves far less from one bench run to the next.
    std::printf("%-34s %9s %9s %9s %9s %7s %7s\n", "", "program", "best", "bare", "best", "ratio", "paired");
    const auto row = [&](const char* name, Column c) {
        const double pm = median(program[c]), bm = median(bare[c]);
        std::vector<double> pairs;
        for (size_t r = 0; r < program[c].size(); ++r)
            if (bare[c][r] > 0)
                pairs.push_back(program[c][r] / bare[c][r]);
        std::printf("%-34s %9.2f %9.2f %9.2f %9.2f %7.2f %7.2f\n", name, pm, best(program[c]), bm, best(bare[c]),
                    bm > 0 ? pm / bm : 0, median(pairs));
    };
    row("CPU to first frame (ms)", Cpu);
    row("wall time to first frame (ms)", Wall);
    row("page faults to first frame", Faults);
    row("resident memory once idle (MB)", Memory);

    if (fromExec)
        return 0; // the probe sees only the first frame, not the steps
    std::printf("\nWall time, step by step (ms)\n");
    std::printf("%-34s %9s %9s %9s %9s\n", "step", "program", "best", "bare", "best");
    for (size_t i = 0; i < kCount; ++i)
        std::printf("%-34s %9.2f %9.2f %9.2f %9.2f\n", kSteps[i], median(program[i]), best(program[i]),
                    median(bare[i]), best(bare[i]));
    return 0;
}
