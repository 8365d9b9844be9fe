#include "platform/ui/MessageBoxPresenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qv;

TEST(MessageBoxPresenter, ButtonsFollowTheSpec) {
    AlertSpec spec;
    spec.message = "Question";
    spec.explanation = "Why";
    spec.actionCaption = "Proportional";
    spec.alternateVisible = true;
    spec.alternateCaption = "";
    std::unique_ptr<QMessageBox> box(MessageBoxPresenter::build(spec));
    EXPECT_EQ(box->text(), "Question");
    EXPECT_EQ(box->informativeText(), "Why");
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_TRUE(box->windowTitle().isEmpty());
    EXPECT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->defaultButton()->text(), "Proportional");
    EXPECT_EQ(box->findChild<QPushButton*>("cancel"), nullptr);
    ASSERT_NE(box->findChild<QPushButton*>("alternate"), nullptr);
}

TEST(MessageBoxPresenter, ReturnsThePressedButton) {
    MessageBoxPresenter p;
    AlertSpec spec;
    spec.message = "Q";
    spec.actionCaption = "OK";
    spec.cancelVisible = true;
    spec.cancelCaption = "Cancel";
    spec.alternateVisible = true;
    spec.alternateCaption = "Stretch";
    for (const char* name : {"action", "cancel", "alternate"}) {
        QTimer::singleShot(0, [name] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->findChild<QPushButton*>(QLatin1String(name))->click();
        });
        const AlertButton b = p.showAlert(spec);
        const AlertButton expected = QByteArray(name) == "action"   ? AlertButton::Action
                                     : QByteArray(name) == "cancel" ? AlertButton::Cancel
                                                                    : AlertButton::Alternate;
        EXPECT_EQ(b, expected) << name;
    }
}
