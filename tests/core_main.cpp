#include "support/OwnHome.h"
#include "support/ScriptedRandom.h"
#include "support/RecoveryWriter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstring>

// Core tests need a QGuiApplication for fonts and pictures, on the offscreen platform.
int main(int argc, char** argv) {
    // The recovery tests start this program a second time as a puzzle editor they can kill.
    if (argc == 3 && std::strcmp(argv[1], qv::test::kRecoveryWriterOption) == 0) {
        QCoreApplication app(argc, argv);
        return qv::test::recoveryWriterMain(argv[2]);
    }
    ::testing::InitGoogleTest(&argc, argv);
    const qv::test::OwnHome home;
    qv::test::startFromKnownSeed();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
