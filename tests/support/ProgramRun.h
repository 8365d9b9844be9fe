#pragma once

// The program itself run as a person runs it from a shell, with no display.

#include <gtest/gtest.h>

#include <QList>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace qv::test {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The program with no display and no platform chosen for it; given a folder, it keeps its
// preferences there, and given a file, its standard output goes there.
inline Outcome runProgram(const QStringList& args, const QString& configFolder = QString(),
                          const QString& outputFile = QString(),
                          const QList<QPair<QString, QString>>& variables = {}) {
    QProcess p;
    if (!outputFile.isEmpty())
        p.setStandardOutputFile(outputFile);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!configFolder.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // A null value takes the variable away.
    for (const auto& [name, value] : variables) {
        if (value.isNull())
            env.remove(name);
        else
            env.insert(name, value);
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QV_PROGRAM), args);
    EXPECT_TRUE(p.waitForFinished(90000)) << "the program did not finish";
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

} // namespace qv::test
