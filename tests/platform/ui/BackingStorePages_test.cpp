#include "platform/ui/BackingStorePages.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

using namespace qv;

namespace {

// A small main window with some text, shown and left until its first frame is painted.
std::unique_ptr<QMainWindow> shownWindow(bool takePages) {
    auto w = std::make_unique<QMainWindow>();
    w->menuBar()->addMenu(QStringLiteral("File"));
    w->setCentralWidget(new QLabel(QStringLiteral("A label in the middle")));
    w->resize(420, 310);
    if (takePages)
        takeBackingStorePagesAtFirstExpose(w.get());
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QTest::qWait(50); // the posted repaint, if any
    return w;
}

QImage storePicture(QWidget& w) {
    QPaintDevice* device = w.backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    return static_cast<QImage*>(device)->copy();
}

} // namespace

// Sizing the store early and taking its pages changes nothing in what the first frame shows.
TEST(BackingStorePages, FirstFrameIsPaintedAsWithout) {
    const auto plain = shownWindow(false);
    const auto taken = shownWindow(true);
    EXPECT_EQ(taken->backingStore()->size(), taken->size());
    const QImage a = storePicture(*plain);
    const QImage b = storePicture(*taken);
    if (a.isNull())
        GTEST_SKIP() << "this platform's backing store is not a picture in the process";
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(taken->grab().toImage() == plain->grab().toImage());

    // The helper is gone after the first exposure, so later ones do nothing more.
    EXPECT_TRUE(taken->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size() ==
                plain->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size());
}
