#include "platform/PaintThreads.h"
#include "render/InstallRenderers.h"
#include "report/Renderers.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// The console report, remembering whether any bench stopped with an error, so that a run
// with a broken bench ends in failure.
class Reporter : public benchmark::ConsoleReporter {
public:
    bool failed = false;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            failed = failed || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

// One application object for every bench of the binary, made before any of them runs, with the
// renderers installed and the painting threads limited as the program's start-up does. A widget
// application, so that benches of windows can run beside those that print or draw.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    qv::limitPaintThreads();
    qv::installRenderers(qv::renderers());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
