#include "support/EngineScenarios.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>

using namespace qv::test;

namespace {

QStringList recordedLines() {
    QFile f(QStringLiteral(QV_TEST_DATA_DIR "/engine_scenarios.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// "key=value" fields of a line after its name, in order.
QMap<QString, QString> fields(const QString& line) {
    QMap<QString, QString> out;
    const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const qsizetype eq = parts[i].indexOf(u'=');
        out.insert(parts[i].left(eq), parts[i].mid(eq + 1));
    }
    return out;
}

// Every recorded scenario, run again, ends with the same placed and unused lists, word
// list, letters, crossing record, results, clue numbers, alerts, beeps and list and
// caption updates, step for step. A difference names the scenario and what differs; the
// recorder's --dump shows that scenario step by step.
TEST(EngineScenarios, EveryRecordedScenarioComesOutTheSame) {
    const QStringList recorded = recordedLines();
    ASSERT_EQ(recorded.size(), engineScenarioCount()) << "tests/data/engine_scenarios.txt is missing or incomplete";
    int differing = 0;
    for (int i = 0; i < engineScenarioCount(); ++i) {
        const EngineScenario now = runEngineScenario(i);
        const QString& then = recorded[i];
        ASSERT_TRUE(then.startsWith(now.name + QLatin1Char(' '))) << "scenario order changed at " << i;
        if (now.line() == then)
            continue;
        ++differing;
        const QMap<QString, QString> a = fields(then), b = fields(now.line());
        QStringList what;
        for (auto it = a.cbegin(); it != a.cend(); ++it)
            if (b.value(it.key()) != it.value())
                what << it.key() + QLatin1Char(' ') + it.value() + QStringLiteral(" -> ") + b.value(it.key());
        ADD_FAILURE() << now.name.toStdString() << ": " << what.join(QStringLiteral(", ")).toStdString();
        if (differing >= 10)
            break;
    }
    EXPECT_EQ(differing, 0);
}

// The runs themselves are repeatable: the same scenario twice gives the same line, so a
// difference against the record comes from the engine, not from the scenario.
TEST(EngineScenarios, ARunIsRepeatable) {
    for (int i : {0, 9, 18, 27, 36, 45, 54, 63})
        EXPECT_EQ(runEngineScenario(i).line(), runEngineScenario(i).line());
}

} // namespace
