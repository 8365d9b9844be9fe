#include "shell/ui/Application.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace qv;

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

// The largest difference of any channel between two pictures of one size. A picture kept
// premultiplied, as a window's icon is, comes back a step off where it is part transparent.
int largestDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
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
