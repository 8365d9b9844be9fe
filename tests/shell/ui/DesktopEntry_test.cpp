#include "BuildPaths.h"
#include "shell/ui/Application.h"
#include "support/ImageDifference.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace qv;
using qv::test::largestDifference;

namespace {

const QString kDesktopFolder = QStringLiteral(QV_SOURCE_DIR "/desktop/");

// What the program's windows carry is put back as the test process had it.
class DesktopEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        name_ = QGuiApplication::desktopFileName();
        icon_ = QGuiApplication::windowIcon();
        nameDesktopEntry();
    }
    void TearDown() override {
        QGuiApplication::setDesktopFileName(name_);
        QGuiApplication::setWindowIcon(icon_);
    }

private:
    QString name_;
    QIcon icon_;
};

// The value of one key of the menu entry's file.
QString desktopEntryValue(const QString& file, const QByteArray& key) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    return QString();
}

} // namespace

TEST_F(DesktopEntryTest, TheRunningProgramNamesTheMenuEntryItIsInstalledWith) {
    const QString name = QGuiApplication::desktopFileName();
    ASSERT_FALSE(name.isEmpty());
    const QString file = kDesktopFolder + name + QStringLiteral(".desktop");
    EXPECT_TRUE(QFile::exists(file)) << qPrintable(file);
    // The entry's icon is the one the windows look for in the icon theme.
    EXPECT_EQ(desktopEntryValue(file, "Icon"), name);
}

TEST_F(DesktopEntryTest, EveryWindowCarriesTheProgramsIconAtTheWindowSizes) {
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // A window of the program's own, as the main window and every dialog are, takes it.
    QWidget window;
    EXPECT_FALSE(window.windowIcon().isNull());

    for (int side : kWindowIconSides) {
        SCOPED_TRACE(side);
        const QImage shipped(kDesktopFolder + QStringLiteral("icons/hicolor/%1x%1/apps/").arg(side) +
                             QLatin1String(kDesktopEntry) + QStringLiteral(".png"));
        ASSERT_FALSE(shipped.isNull());
        const QImage shown = window.windowIcon().pixmap(QSize(side, side), 1.0).toImage();
        ASSERT_EQ(shown.size(), shipped.size());
        EXPECT_LE(largestDifference(shown, shipped), 2);
    }
}
