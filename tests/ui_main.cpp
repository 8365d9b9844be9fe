#include "platform/ui/AltLetterWindows.h"
#include "support/OwnHome.h"
#include "support/ScriptedRandom.h"
#include "support/RecoverySession.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstring>

// Widget tests drive real windows on the offscreen platform.
int main(int argc, char** argv) {
    // The recovery tests start this program a second time as an editing session they can kill.
    if (argc == 5 && std::strcmp(argv[1], qv::test::kRecoverySessionOption) == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return qv::test::recoverySessionMain(argv[2], argv[3], argv[4]);
    }
    ::testing::InitGoogleTest(&argc, argv);
    const qv::test::OwnHome home;
    qv::test::startFromKnownSeed();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The print tests answer the print dialog themselves and expect no printer behind it: on a
    // machine with a print server and a default printer, that printer would take their jobs,
    // print them on paper and answer in place of the printer they expect. The print server is
    // put out of reach, so the tests run the same on every machine.
    qputenv("CUPS_SERVER", "/nonexistent/quorvane-tests-no-print-server");
    QApplication app(argc, argv);
    // Windows show their Alt letters as the program's do.
    qv::keepAltLetters(app);
    return RUN_ALL_TESTS();
}
