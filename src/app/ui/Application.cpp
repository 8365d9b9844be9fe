/*
 * Creates the QApplication before the window, as Qt widgets require, and returns the event loop's
 * exit code.
 */
#include "app/ui/Application.h"

#include <QApplication>
#include <QMainWindow>

namespace qv {
int runApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Quorvane V6"));
    w.resize(800, 611);
    w.show();
    return app.exec();
}
}
