#include "host/Pictures.h"
#include "support/ImageDifference.h"
#include "text/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace qv;
using qv::test::largestDifference;

namespace {

// An icon made straight from the full picture: how the bar drew its icons before they had
// small forms.
QIcon iconOfFullPicture(const QString& name) { return QIcon(QPixmap::fromImage(readNamedPicture(name))); }

// A resource folder of its own holding one picture, in one colour, and its small form in
// another, so a drawing shows which form it came from. The small forms stand side by side in
// one picture named by its text.
class OwnPictures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("pictures")));
        qputenv("QUORVANE_RESOURCES", dir_.path().toUtf8());
        write(QStringLiteral("pictures/Tool.png"), 64, Qt::red);
        writeSmallForms({{"Other", Qt::black}, {"Tool", Qt::blue}});
        write(QStringLiteral("pictures/Plain.png"), 64, Qt::green);
    }
    void TearDown() override { qunsetenv("QUORVANE_RESOURCES"); }

    void write(const QString& file, int side, QColor colour) {
        QImage picture(side, side, QImage::Format_ARGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(dir_.filePath(file), "PNG")) << file.toStdString();
    }

    // The small forms from left to right, each in its colour.
    void writeSmallForms(std::initializer_list<std::pair<const char*, QColor>> forms) {
        QImage sheet(kSmallIconSide * static_cast<int>(forms.size()), kSmallIconSide, QImage::Format_ARGB32);
        QStringList names;
        QPainter p(&sheet);
        for (const auto& [name, colour] : forms) {
            p.fillRect(kSmallIconSide * static_cast<int>(names.size()), 0, kSmallIconSide, kSmallIconSide, colour);
            names << QLatin1String(name);
        }
        p.end();
        sheet.setText(QStringLiteral("Names"), names.join(u','));
        ASSERT_TRUE(sheet.save(dir_.filePath(QStringLiteral("pictures/small.png")), "PNG"));
    }

    QTemporaryDir dir_;
};

QColor centreOf(const QPixmap& p) { return p.toImage().pixelColor(p.width() / 2, p.height() / 2); }

} // namespace

// Every small form shipped is the full picture as an icon draws it at the small size, so the
// bar looks exactly as it did when it scaled the full pictures itself.
TEST(NamedIcon, EachSmallFormIsItsFullPictureDrawnSmall) {
    const QImage sheet(resourceDir() + QStringLiteral("/pictures/small.png"));
    const QStringList names = sheet.text(QStringLiteral("Names")).split(u',');
    ASSERT_GE(names.size(), 20);
    EXPECT_EQ(sheet.size(), QSize(kSmallIconSide * static_cast<int>(names.size()), kSmallIconSide));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage form = readSmallNamedPicture(name);
        ASSERT_EQ(form.size(), QSize(kSmallIconSide, kSmallIconSide));
        const QPixmap drawn = iconOfFullPicture(name).pixmap(QSize(kSmallIconSide, kSmallIconSide));
        ASSERT_FALSE(drawn.isNull());
        EXPECT_LE(largestDifference(form, drawn.toImage()), 1);
    }
}

// Drawn from the shipped pictures, an icon looks as one made from the full picture, at every
// size and in both looks (the disabled one made from the form drawn).
TEST(NamedIcon, DrawsAsAnIconOfTheFullPicture) {
    struct Case {
        const char* name;
        int side;
        QIcon::Mode mode;
    };
    const Case cases[] = {
        {"Newicon", kSmallIconSide, QIcon::Normal}, {"Newicon", kSmallIconSide, QIcon::Disabled},
        {"Newicon", 32, QIcon::Normal},             {"Newicon", 64, QIcon::Disabled},
        {"Photos", 16, QIcon::Normal},              {"Printicon", 20, QIcon::Disabled},
        {"SaveIcon", kSmallIconSide, QIcon::Normal}, {"settings32", 48, QIcon::Normal},
        {"hat60", kSmallIconSide, QIcon::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.side) + " mode " + std::to_string(c.mode));
        const QSize size(c.side, c.side);
        const QPixmap got = namedIcon(QLatin1String(c.name)).pixmap(size, 1.0, c.mode);
        const QPixmap want = iconOfFullPicture(QLatin1String(c.name)).pixmap(size, 1.0, c.mode);
        ASSERT_FALSE(want.isNull());
        ASSERT_EQ(got.size(), want.size());
        EXPECT_LE(largestDifference(got.toImage(), want.toImage()), 1);
    }
}

// Which form each size is drawn from, in device pixels: the small form at its own size only,
// the full picture at any other and on a screen of twice the density.
TEST_F(OwnPictures, EachSizeIsDrawnFromTheFormThatServesIt) {
    struct Case {
        const char* name;
        int side;
        qreal ratio;
        QColor colour;
        QSize pixels;
    };
    const Case cases[] = {
        {"Tool", 16, 1.0, Qt::red, {16, 16}},
        {"Tool", kSmallIconSide - 1, 1.0, Qt::red, {kSmallIconSide - 1, kSmallIconSide - 1}},
        {"Tool", kSmallIconSide, 1.0, Qt::blue, {kSmallIconSide, kSmallIconSide}},
        {"Tool", kSmallIconSide + 1, 1.0, Qt::red, {kSmallIconSide + 1, kSmallIconSide + 1}},
        {"Tool", kSmallIconSide, 2.0, Qt::red, {2 * kSmallIconSide, 2 * kSmallIconSide}},
        {"Tool", 128, 1.0, Qt::red, {64, 64}}, // never drawn larger than the picture
        {"Plain", 16, 1.0, Qt::green, {16, 16}}, // no small form: the full picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.side) + " x" + std::to_string(c.ratio));
        const QIcon icon = namedIcon(QLatin1String(c.name));
        EXPECT_FALSE(icon.isNull());
        const QPixmap p = icon.pixmap(QSize(c.side, c.side), c.ratio);
        EXPECT_EQ(p.size(), c.pixels);
        EXPECT_EQ(centreOf(p), c.colour);
    }
}

TEST_F(OwnPictures, APictureIsReadWhenFirstDrawnNotWhenTheIconIsMade) {
    const QIcon icon = namedIcon(QStringLiteral("Tool"));
    const QIcon copy = icon; // a copy draws the same
    writeSmallForms({{"Tool", Qt::yellow}});
    const QSize small(kSmallIconSide, kSmallIconSide);
    EXPECT_EQ(centreOf(icon.pixmap(small)), QColor(Qt::yellow));
    EXPECT_EQ(centreOf(copy.pixmap(small)), QColor(Qt::yellow));
    // Once read, a form is kept.
    writeSmallForms({{"Tool", Qt::cyan}});
    EXPECT_EQ(centreOf(icon.pixmap(small)), QColor(Qt::yellow));
}

TEST_F(OwnPictures, NamesThatAreNotPicturesGiveNullIcons) {
    for (const char* name : {"Missing", "", "../pictures/Tool", "small/Tool", ".hidden"}) {
        SCOPED_TRACE(name);
        const QIcon icon = namedIcon(QLatin1String(name));
        EXPECT_TRUE(icon.isNull());
        EXPECT_TRUE(icon.pixmap(QSize(kSmallIconSide, kSmallIconSide)).isNull());
        EXPECT_TRUE(icon.pixmap(QSize(40, 40)).isNull());
    }
}
