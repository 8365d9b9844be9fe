#include "platform/ui/MessageBoxPresenter.h"

#include "platform/AltLetters.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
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

// A word or file name that looks like markup is shown as written, in both lines of an alert.
TEST(MessageBoxPresenter, TextsThatLookLikeMarkupAreShownAsWritten) {
    AlertSpec spec;
    spec.message = "<b>File Error</b> <img src=\"list.png\">";
    spec.explanation = "<i>WORD</i> was left out";
    spec.actionCaption = "OK";
    std::unique_ptr<QMessageBox> box(MessageBoxPresenter::build(spec));
    box->show();
    QApplication::processEvents();
    QStringList shown;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        shown << label->text();
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
    EXPECT_TRUE(shown.contains(spec.message));
    EXPECT_TRUE(shown.contains(spec.explanation));
}

// A screen reader reads an alert as one, by its message and its explanation (alerts have no
// title), and each of its buttons has an Alt letter.
TEST(MessageBoxPresenter, AnAlertIsReadWithItsMessage) {
    AlertSpec spec;
    spec.message = "Spaces are not allowed";
    spec.explanation = "Please re-enter the word.";
    spec.actionCaption = "OK";
    spec.cancelVisible = true;
    spec.cancelCaption = "Cancel";
    std::unique_ptr<QMessageBox> box(MessageBoxPresenter::build(spec));
    box->show();
    QApplication::processEvents();
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::AlertMessage);
    EXPECT_EQ(read->text(QAccessible::Name), spec.message);
    EXPECT_EQ(read->text(QAccessible::Description), spec.explanation);
    for (QAbstractButton* b : box->buttons())
        EXPECT_FALSE(altletters::letterOf(b->text()).isNull()) << b->text().toStdString();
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

// Escape, and the close box, press the button that backs out of the question: the cancel
// button, or else an alternate that backs out. When every answer goes on, Escape gives none
// and the question stays until it is answered.
TEST(MessageBoxPresenter, EscapePressesTheButtonThatBacksOut) {
    MessageBoxPresenter p;
    const struct {
        const char* label;
        bool cancelVisible;
        bool alternateBacksOut;
        AlertButton escape; // None: the box stayed open
    } cases[] = {
        {"Continue / Cancel", false, true, AlertButton::Alternate},
        {"Proportional / Stretch", false, false, AlertButton::None},
        {"OK, Cancel and an alternate", true, true, AlertButton::Cancel},
    };
    for (const auto& c : cases) {
        for (const bool closeBox : {false, true}) {
            AlertSpec spec;
            spec.message = "Q";
            spec.actionCaption = "Continue";
            spec.cancelVisible = c.cancelVisible;
            spec.cancelCaption = "Cancel";
            spec.alternateVisible = true;
            spec.alternateCaption = c.alternateBacksOut ? "Cancel" : "Stretch";
            spec.alternateBacksOut = c.alternateBacksOut;
            bool stayed = false;
            QTimer::singleShot(0, [&stayed, closeBox] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                if (closeBox)
                    box->close();
                else
                    QTest::keyClick(box, Qt::Key_Escape);
                // Answered with the action when Escape left it open, so the test goes on.
                if (box->isVisible()) {
                    stayed = true;
                    box->findChild<QPushButton*>("action")->click();
                }
            });
            const AlertButton got = p.showAlert(spec);
            EXPECT_EQ(stayed, c.escape == AlertButton::None) << c.label << " " << closeBox;
            EXPECT_EQ(got, stayed ? AlertButton::Action : c.escape) << c.label << " " << closeBox;
        }
    }
}
