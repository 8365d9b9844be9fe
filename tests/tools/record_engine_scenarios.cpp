// Writes the recorded engine scenarios, one line each, to the file given (or prints them).
// Run it against an engine whose layouts are known to be right, and only then: the
// comparison test holds every later engine to what it wrote.
//
//   qv_record_engine_scenarios tests/data/engine_scenarios.txt
//   qv_record_engine_scenarios --dump chain-002     every step of one scenario, in full

#include "support/EngineScenarios.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);

    if (args.size() == 2 && args[0] == QStringLiteral("--dump")) {
        for (int i = 0; i < qv::test::engineScenarioCount(); ++i) {
            const qv::test::EngineScenario s = qv::test::runEngineScenario(i, true);
            if (s.name != args[1])
                continue;
            for (const QString& step : s.steps)
                out << step << '\n';
            out << s.line() << '\n';
            return 0;
        }
        std::fprintf(stderr, "no scenario named %s\n", qPrintable(args[1]));
        return 1;
    }

    QString text;
    for (int i = 0; i < qv::test::engineScenarioCount(); ++i)
        text += qv::test::runEngineScenario(i).line() + QLatin1Char('\n');
    if (args.isEmpty()) {
        out << text;
        return 0;
    }
    QFile f(args[0]);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[0]));
        return 1;
    }
    f.write(text.toUtf8());
    return f.flush() ? 0 : 1;
}
