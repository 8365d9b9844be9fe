// Qt's own dialogs and buttons speak the interface language: its translations come from Qt's
// translations folder (Debian's qt6-translations-l10n) for every language the program ships.

#include "text/Catalogue.h"
#include "text/InterfaceLanguage.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace qv;

namespace {

QString cancelCaption() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

} // namespace

TEST(QtTranslations, MessageBoxButtonsSpeakTheInterfaceLanguage) {
    ASSERT_EQ(cancelCaption(), "Cancel");
    QTranslator* german = installQtTranslations("de");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(cancelCaption(), "Abbrechen");
    QCoreApplication::removeTranslator(german);
    delete german;
    EXPECT_EQ(cancelCaption(), "Cancel");

    // English needs none; every other shipped language has Qt's.
    EXPECT_EQ(installQtTranslations(QString()), nullptr);
    EXPECT_EQ(installQtTranslations("en"), nullptr);
    for (const QString& code : Catalogue::shippedLanguages()) {
        QTranslator* qt = installQtTranslations(code);
        EXPECT_NE(qt, nullptr) << code.toStdString();
        if (!qt)
            continue;
        EXPECT_FALSE(qt->isEmpty()) << code.toStdString();
        QCoreApplication::removeTranslator(qt);
        delete qt;
    }
}
