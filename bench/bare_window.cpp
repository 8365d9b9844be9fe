// The bare main window on its own, for the start-up bench to start from exec:
//   quorvane_bare [WxH]
#include "BareWindow.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2)
        return 2;
    QApplication app(argc, argv);
    QMainWindow window;
    qv::bench::buildBareWindow(window, width, height);
    QTimer::singleShot(0, &window, [&] { window.show(); });
    return app.exec();
}
