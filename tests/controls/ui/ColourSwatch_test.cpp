#include "controls/ui/ColourSwatch.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace qv;

// The swatch's edge: black on a light window; on a dark one, where a black swatch would vanish
// into the window, the window's text colour.
TEST(ColourSwatch, TheEdgeShowsOnLightAndDarkWindows) {
    struct Case {
        QColor window;
        QColor text;
        QColor edge;
    } cases[] = {{QColor(240, 240, 240), Qt::black, Qt::black},
                 {QColor(53, 53, 53), Qt::white, Qt::white},
                 {Qt::black, QColor(255, 255, 0), QColor(255, 255, 0)}};
    for (const Case& c : cases) {
        ColourSwatch swatch;
        QPalette p = swatch.palette();
        p.setColor(QPalette::Window, c.window);
        p.setColor(QPalette::WindowText, c.text);
        swatch.setPalette(p);
        swatch.resize(20, 20);
        swatch.setFillColour(Qt::black);
        const QImage drawn = swatch.grab().toImage();
        EXPECT_EQ(drawn.pixelColor(0, 10), c.edge) << c.window.name().toStdString();
        EXPECT_EQ(drawn.pixelColor(10, 10), QColor(Qt::black));
    }
}
