#include "platform/ui/TextRoom.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// A window placed by hand at a fixed 400 x 200, drawn for short texts: a label with its field
// to the right, a check box under them, a two-line wrapped note, and OK under the note.
struct PlacedWindow {
    QDialog window;
    QLabel* label = new QLabel(&window);
    QLineEdit* field = new QLineEdit(&window);
    QCheckBox* check = new QCheckBox(&window);
    QLabel* note = new QLabel(&window);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &window);

    PlacedWindow(const QString& labelText, const QString& checkText, const QString& noteText) {
        window.setFixedSize(400, 200);
        label->setText(labelText);
        label->setGeometry(20, 20, 60, 22);
        field->setGeometry(90, 20, 200, 22);
        check->setText(checkText);
        check->setGeometry(20, 60, 120, 22);
        note->setText(noteText);
        note->setWordWrap(true);
        note->setGeometry(20, 90, 200, 40);
        ok->setGeometry(20, 160, 80, 24);
    }
};

TEST(TextRoom, AWindowWhoseTextsFitIsLeftAsBuilt) {
    PlacedWindow w(QStringLiteral("Name:"), QStringLiteral("Frame"), QStringLiteral("Short note."));
    const QRect label = w.label->geometry(), field = w.field->geometry(), ok = w.ok->geometry();
    EXPECT_EQ(makeRoomForTexts(&w.window), QSize(400, 200));
    EXPECT_EQ(w.window.size(), QSize(400, 200));
    EXPECT_EQ(w.label->geometry(), label);
    EXPECT_EQ(w.field->geometry(), field);
    EXPECT_EQ(w.ok->geometry(), ok);
}

TEST(TextRoom, LongerTextsWidenTheirControlsAndMoveWhatLiesBeyond) {
    const QString longLabel = QStringLiteral("A much longer name of the field:");
    const QString longCheck = QStringLiteral("A check box with a long caption indeed");
    const QString longNote = QStringLiteral("A note that runs over many lines once it is wrapped at its width, "
                                            "longer than the two lines it was drawn for, so it needs more height.");
    PlacedWindow w(longLabel, longCheck, longNote);
    const QRect okBefore = w.ok->geometry();
    const QSize grown = makeRoomForTexts(&w.window);

    EXPECT_GE(w.label->width(), widthForText(w.label));
    EXPECT_GE(w.check->width(), widthForText(w.check));
    EXPECT_GT(w.label->width(), 60);
    // The field keeps its width and its gap after the label; the window grows to hold it.
    EXPECT_EQ(w.field->width(), 200);
    EXPECT_GT(w.field->x(), w.label->geometry().right());
    EXPECT_GE(grown.width(), w.field->geometry().right() + 1);
    EXPECT_EQ(w.window.size(), grown);
    EXPECT_EQ(w.window.minimumSize(), w.window.maximumSize()) << "a fixed window stays fixed";
    // The note takes the height its lines need, and OK moves down by what it overran.
    const QFontMetrics fm(w.note->font());
    EXPECT_GE(w.note->height(), fm.boundingRect(QRect(0, 0, w.note->width(), 10000), Qt::TextWordWrap, longNote).height());
    EXPECT_GT(w.ok->y(), w.note->geometry().bottom());
    EXPECT_GT(w.ok->y(), okBefore.y());
    EXPECT_GE(grown.height(), w.ok->geometry().bottom() + 1);
    // Nothing overlaps.
    const QList<QWidget*> all{w.label, w.field, w.check, w.note, w.ok};
    for (const QWidget* a : all)
        for (const QWidget* b : all)
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()));
            }
}

TEST(TextRoom, TabCaptionsTooWideForTheirPanelTakeASmallerText) {
    QTabWidget tabs;
    tabs.resize(120, 200);
    tabs.addTab(new QWidget, QStringLiteral("Word List (120)"));
    tabs.addTab(new QWidget, QStringLiteral("Unused words (30)"));
    tabs.show();
    tabs.resize(tabs.tabBar()->sizeHint().width() * 4 / 5, 200);
    fitTabCaptions(&tabs);
    EXPECT_LE(tabs.tabBar()->sizeHint().width(), tabs.width() - 4);
    // Short captions show in the tab widget's own text again.
    tabs.setTabText(0, QStringLiteral("A"));
    tabs.setTabText(1, QStringLiteral("B"));
    fitTabCaptions(&tabs);
    EXPECT_EQ(tabs.tabBar()->font(), tabs.font());
}

} // namespace
