
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// A reporter of Google Benchmark's that also remembers whether any bench stopped with an
// error, so that a run with a broken bench ends in failure.
template <typename Base>
class Noting : public Base {
public:
    using Base::Base;
    bool failed = false;
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        for (const auto& run : runs)
            failed = failed || run.error_occurred;
        Base::ReportRuns(runs);
    }
};

// The value of one of Google Benchmark's own flags as it reads them: the last
// --name=value on the command line (a bare --name is "true"), else the environment variable
// of the flag's name in capitals, else `fallback`. Read before benchmark::Initialize takes
// the flags out of argv.
std::string flagValue(int argc, char** argv, const std::string& name, const std::string& fallback) {
    std::string value;
    bool found = false;
    const std::string flag = "--" + name;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == flag) {
            value = "true";
            found = true;
        } else if (arg.rfind(flag + "=", 0) == 0) {
            value = arg.substr(flag.size() + 1);
            found = true;
        }
    }
    if (found)
        return value;
    std::string env = name;
    std::transform(env.begin(), env.end(), env.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (const char* set = std::getenv(env.c_str()))
        return set;
    return fallback;
}

bool isTrue(const std::string& v) { return v == "true" || v == "yes" || v == "1" || v == "on"; }

} // namespace

// One application object for every bench of the binary, made before any of them runs, with the
// renderers installed as the program's start-up does. A widget
// application, so that benches of windows can run beside those that print or draw.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The display reporter is the one --benchmark_format names, with the console's colour and
    // tabular counters as --benchmark_color and --benchmark_counters_tabular say.
    const std::string format = flagValue(argc, argv, "benchmark_format", "console");
    const std::string colour = flagValue(argc, argv, "benchmark_color", "auto");
    const bool tabular = isTrue(flagValue(argc, argv, "benchmark_counters_tabular", "false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bool failed = false;
    if (format == "json") {
        Noting<benchmark::JSONReporter> reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        failed = reporter.failed;
    } else if (format == "console") {
        const bool coloured = colour == "auto" ? isatty(fileno(stdout)) != 0 : isTrue(colour);
        int options = benchmark::ConsoleReporter::OO_None;
        if (coloured)
            options |= benchmark::ConsoleReporter::OO_Color;
        if (tabular)
            options |= benchmark::ConsoleReporter::OO_Tabular;
        Noting<benchmark::ConsoleReporter> reporter(static_cast<benchmark::ConsoleReporter::OutputOptions>(options));
        benchmark::RunSpecifiedBenchmarks(&reporter);
        failed = reporter.failed;
    } else if (format == "csv") {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        Noting<benchmark::CSVReporter> reporter;
        QT_WARNING_POP
        benchmark::RunSpecifiedBenchmarks(&reporter);
        failed = reporter.failed;
    } else {
        std::fprintf(stderr, "Unexpected format: '%s'\n", format.c_str());
        return 1;
    }
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
