// Start-up of the program beside a bare Qt main window (a menu bar, a toolbar and a label), each
// from main to its first painted frame, in process and on the offscreen platform unless
// QT_QPA_PLATFORM names another. Each start is a fresh process forked before anything of Qt
// exists, on a configuration folder of its own; the two are started in pairs, alternating
// which goes first, so a busy machine weighs on both alike:
//
//   quorvane_startup [runs] [--with-prefs] [--program-only] [--bare-size WxH]
//
// --with-prefs starts the program with a saved preferences file (and no window position file);
// without it the run is a first start. --program-only leaves the bare window out, for a
// profiler to see the program alone. --bare-size opens the bare window at that size instead of
// its own, to see how much of the difference is only the number of pixels drawn. Prints, for
// each, the process's CPU time, wall time and page faults to the first frame and its resident
// memory once idle after it (median and best), the ratios of the program to the bare window
// (of the medians, and the median of each pair's ratio), and where the wall time of each goes,
// step by step. Page faults are shown because a fresh page is dear on some virtual machines:
// there they, more than instructions, set the cost of drawing a larger window.
//
// The offscreen platform's screen is 800 x 600, so there the program's first start opens at
// its smallest size. On a larger screen it opens at 90 % by 80 % of the screen's free area;
// to measure that, give the platform a screen of that size:
//
//   QT_QPA_PLATFORM=offscreen:configfile=screen.json quorvane_startup
//
// with screen.json holding {"screens": [{"name": "Big", "x": 0, "y": 0, "width": 1920,
// "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}.

#include "ForkedRun.h"

#include "shell/ui/Application.h"
#include "documents/FileTypes.h"
#include "mainwindow/ui/MainWindow1.h"
#include "preferences/PrefsFile.h"
#include "render/InstallRenderers.h"
#include "report/Renderers.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <functional>
#include <string>
#include <sys/resource.h>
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

// The CPU time of the whole process (every thread) since it was forked, in milliseconds.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The page faults of the process so far that needed no reading from disk: each is a page of
// memory touched for the first time, or a page of a file already in memory mapped in.
double minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt);
}

// The resident memory of the process in megabytes.
double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    for (double kb = 0; status >> key;) {
        if (key == "VmRSS:" && status >> kb)
            return kb / 1024;
        status.ignore(4096, '\n');
    }
    return 0;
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
                cpuAtFrame = cpuMs();
                faultsAtFrame = minorFaults();
                QTimer::singleShot(kIdleMs, qApp, [this] {
                    memory = residentMb();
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

void useOwnConfiguration(QTemporaryDir& config) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
}

// One start-up of the program, as main and runApplication do it.
void startProgram(int fd, bool withPrefs) {
    QTemporaryDir config;
    useOwnConfiguration(config);
    if (withPrefs) {
        qv::applyPreferenceDefaults(qv::globals());
        qv::Saveprefs(qv::globals());
        qv::resetGlobals();
    }
    const double cpuBefore = cpuMs(); // the set-up above is not the program's
    const double faultsBefore = minorFaults();

    std::array<Clock::time_point, kCount + 1> t{};
    t[0] = Clock::now();
    qv::installRenderers(qv::renderers());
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
    useOwnConfiguration(config);
    const double cpuBefore = cpuMs();
    const double faultsBefore = minorFaults();
    std::array<Clock::time_point, kCount + 1> t{};
    t[0] = t[1] = Clock::now();
    int argc = 1;
    char name[] = "bare";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    t[2] = Clock::now();
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("New"));
    file->addAction(QStringLiteral("Open..."));
    file->addAction(QStringLiteral("Quit"));
    window.menuBar()->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Copy"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    tools->addAction(app.style()->standardIcon(QStyle::SP_FileIcon), QStringLiteral("New"));
    tools->addAction(app.style()->standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("Open"));
    window.setCentralWidget(new QLabel(QStringLiteral("A bare main window")));
    if (bareWidth > 0 && bareHeight > 0)
        window.resize(bareWidth, bareHeight);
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
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--with-prefs") == 0)
            withPrefs = true;
        else if (std::strcmp(argv[i], "--program-only") == 0)
            programOnly = true;
        else if (std::strcmp(argv[i], "--bare-size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &bareWidth, &bareHeight) != 2 || bareWidth <= 0 || bareHeight <= 0) {
                std::fprintf(stderr, "--bare-size takes a size such as 800x695\n");
                return 2;
            }
        } else
            runs = std::max(1, std::atoi(argv[i]));
    }

    std::vector<std::vector<double>> program(ColumnCount), bare(ColumnCount);
    const auto startProgramHere = [withPrefs](int fd) { startProgram(fd, withPrefs); };
    for (int r = 0; r < runs; ++r) {
        std::array<double, ColumnCount> p{}, b{};
        const bool ok = programOnly ? measure(startProgramHere, p)
                        : r % 2     ? measure(startBareWindow, b) && measure(startProgramHere, p)
                                    : measure(startProgramHere, p) && measure(startBareWindow, b);
        if (!ok) {
            std::fprintf(stderr, "run %d failed\n", r + 1);
            return 1;
        }
        for (size_t c = 0; c < ColumnCount; ++c) {
            program[c].push_back(p[c]);
            bare[c].push_back(b[c]);
        }
    }

    std::printf("Start-up to the first painted frame, %s, %d paired runs\n",
                withPrefs ? "with a preferences file" : "first start", runs);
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

    std::printf("\nWall time, step by step (ms)\n");
    std::printf("%-34s %9s %9s %9s %9s\n", "step", "program", "best", "bare", "best");
    for (size_t i = 0; i < kCount; ++i)
        std::printf("%-34s %9.2f %9.2f %9.2f %9.2f\n", kSteps[i], median(program[i]), best(program[i]),
                    median(bare[i]), best(bare[i]));
    return 0;
}
