#include "platform/ui/MessageBoxPresenter.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace qv {
namespace {
// An alert's texts are shown as they are written. They name words, clues and file names
// from outside, and one that looked like markup ("<b>", "<img src=…>") was taken as rich
// text and drawn as such; none of the program's own texts is markup.
void showTextsAsWritten(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

// A message box is an alert to a screen reader, which then reads it out as it appears.
QAccessibleInterface* alertFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QMessageBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

void readAsAlerts() {
    static const bool installed = [] {
        QAccessible::installFactory(alertFactory);
        return true;
    }();
    (void)installed;
}
} // namespace

QMessageBox* MessageBoxPresenter::build(const AlertSpec& spec) {
    readAsAlerts();
    auto* box = new QMessageBox(QMessageBox::Information, QString(), spec.message);
    box->setInformativeText(spec.explanation);
    box->setWindowModality(Qt::ApplicationModal);
    QPushButton* action = box->addButton(spec.actionCaption, QMessageBox::AcceptRole);
    action->setObjectName(QStringLiteral("action"));
    box->setDefaultButton(action);
    if (spec.cancelVisible) {
        QPushButton* cancel = box->addButton(spec.cancelCaption, QMessageBox::RejectRole);
        cancel->setObjectName(QStringLiteral("cancel"));
        box->setEscapeButton(cancel);
    }
    if (spec.alternateVisible) {
        QPushButton* alternate = box->addButton(spec.alternateCaption, QMessageBox::DestructiveRole);
        alternate->setObjectName(QStringLiteral("alternate"));
        if (spec.alternateBacksOut && !spec.cancelVisible)
            box->setEscapeButton(alternate);
    }
    showTextsAsWritten(*box);
    // Alerts have no title: a screen reader names one by its message and reads its explanation.
    box->setAccessibleName(spec.message);
    box->setAccessibleDescription(spec.explanation);
    return box;
}

AlertButton MessageBoxPresenter::showAlert(const AlertSpec& spec) {
    QMessageBox* box = build(spec);
    box->exec();
    AlertButton result = AlertButton::None;
    if (QAbstractButton* clicked = box->clickedButton()) {
        const QString name = clicked->objectName();
        if (name == QLatin1String("action"))
            result = AlertButton::Action;
        else if (name == QLatin1String("cancel"))
            result = AlertButton::Cancel;
        else if (name == QLatin1String("alternate"))
            result = AlertButton::Alternate;
    }
    delete box;
    return result;
}

void MessageBoxPresenter::showPlainMessage(const QString& text) {
    readAsAlerts();
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.setAccessibleName(text);
    box.setWindowModality(Qt::ApplicationModal);
    showTextsAsWritten(box);
    box.exec();
}

void MessageBoxPresenter::beep() { QApplication::beep(); }

} // namespace qv
