// The first print of a run against the prints after it. Each run is a fresh process forked
// before anything of Qt exists: it starts the program's main window as the program does, lets
// it sit idle a moment after its first frame (as a user takes a moment before printing), then
// prints one crossword with its clues and answer sheet to a PDF file several times over,
// through the program's renderers:
//
//   quorvane_firstprint [runs]
//
// Prints the first print's time, the median of the later ones and their ratio (median and best
// over the runs), in process CPU time and in wall time.

#include "BenchSupport.h"
#include "ForkedRun.h"

#include "shell/ui/Application.h"
#include "documents/FileTypes.h"
#include "mainwindow/ui/MainWindow.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "report/PdfPrinting.h"
#include "kinds/PuzzleReport.h"

#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPrints = 5;   // the first and four later ones
constexpr int kIdleMs = 1000; // between the first frame and the first print

enum Column : size_t { FirstCpu, LaterCpu, FirstWall, LaterWall, ColumnCount };

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double best(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// A crossword of some 30 words with its clues in two columns, the word list and the answer sheet.
void crossword() {
    qv::Globals& g = qv::globals();
    g.applyStartValues();
    qv::setRandomSource(std::make_unique<qv::SystemRandom>(97531));
    qv::bench::placeListWords(30);
    g.worksheet = qv::PuzzleKind::StandardCrossword;
    g.Puzzletitle = QStringLiteral("Crossword Puzzle");
    g.instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
    g.printclues = true;
    g.cluecolumns = 2;
    g.printwordlist = true;
    g.printborder = true;
    g.printfooter = true;
    g.footer = QStringLiteral("Page *PageNumber*");
    g.printsolution = true;
    g.solutiontype = 1;
}

class FirstPaint : public QObject {
public:
    std::function<void()> after;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (after && e->type() == QEvent::Paint)
            QTimer::singleShot(kIdleMs, qApp, std::exchange(after, nullptr));
        return false;
    }
};

// One run, as runApplication starts the program. Writes the columns to `fd`.
void runOnce(int fd) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qv::FileTypes::_Initialize();
    int argc = 1;
    char name[] = "quorvane";
    char* argv[] = {name, nullptr};
    qv::Application app(argc, argv);
    qv::MainWindow* main = qv::MainWindow::instance();
    std::array<double, ColumnCount> values{};
    FirstPaint paint;
    paint.after = [&] {
        crossword();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("crossword.pdf"));
        std::vector<double> cpu, wall;
        for (int i = 0; i < kPrints; ++i) {
            const double c0 = cpuMs();
            const Clock::time_point t0 = Clock::now();
            if (!qv::printPuzzleToPdf(qv::globals(), file))
                std::_Exit(1);
            wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            cpu.push_back(cpuMs() - c0);
        }
        values[FirstCpu] = cpu.front();
        values[FirstWall] = wall.front();
        values[LaterCpu] = median(std::vector<double>(cpu.begin() + 1, cpu.end()));
        values[LaterWall] = median(std::vector<double>(wall.begin() + 1, wall.end()));
        app.quit();
    };
    main->installEventFilter(&paint);
    QTimer::singleShot(0, &app, [&] { app.Event_Open(); });
    app.exec();

    std::string line;
    for (double v : values)
        line += std::to_string(v) + ' ';
    line += '\n';
    [[maybe_unused]] const ssize_t n = write(fd, line.data(), line.size());
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::vector<std::vector<double>> columns(ColumnCount);
    std::vector<double> cpuRatio, wallRatio;
    for (int r = 0; r < runs; ++r) {
        const std::optional<std::string> text = qv::bench::runForked(runOnce);
        if (!text) {
            std::fprintf(stderr, "run %d failed\n", r + 1);
            return 1;
        }
        const char* p = text->c_str();
        std::array<double, ColumnCount> v{};
        for (size_t c = 0; c < ColumnCount; ++c) {
            char* end = nullptr;
            v[c] = std::strtod(p, &end);
            p = end;
            columns[c].push_back(v[c]);
        }
        cpuRatio.push_back(v[LaterCpu] > 0 ? v[FirstCpu] / v[LaterCpu] : 0);
        wallRatio.push_back(v[LaterWall] > 0 ? v[FirstWall] / v[LaterWall] : 0);
    }

    std::printf("First print of a run against the later ones, %d runs\n", runs);
    std::printf("%-16s %9s %9s %9s %9s %9s %9s\n", "", "first", "best", "later", "best", "ratio", "best");
    std::printf("%-16s %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n", "CPU (ms)", median(columns[FirstCpu]),
                best(columns[FirstCpu]), median(columns[LaterCpu]), best(columns[LaterCpu]), median(cpuRatio),
                best(cpuRatio));
    std::printf("%-16s %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f\n", "wall time (ms)", median(columns[FirstWall]),
                best(columns[FirstWall]), median(columns[LaterWall]), best(columns[LaterWall]), median(wallRatio),
                best(wallRatio));
    return 0;
}
