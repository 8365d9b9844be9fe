#include "dialogs/ui/PuzzleKindWindows.h"
#include "render/InstallRenderers.h"
#include "report/Renderers.h"
#include "support/OwnHome.h"

#include <gtest/gtest.h>

#include <QApplication>

// Widget tests drive real windows on the offscreen platform.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const qv::test::OwnHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qv::installRenderers(qv::renderers()); // as the program does at start-up
    qv::installKindOptionsWindows();
    return RUN_ALL_TESTS();
}
