/*
 * Checks where the semantic colours come from: the application palette when no lookup is
 * installed, the lookup when there is one, and for three colours the system version as well. A
 * test sets a palette, a lookup or a version override and then reads the colours. This state is
 * shared by the whole process, so the fixture resets it after each of its tests. The conversion to
 * a colour value and the darken and lighten helpers are checked on plain colours.
 */
#include "controls/SemanticColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace qv;
namespace sc = qv::SemanticColors;

namespace {

class SemanticColorsTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = QGuiApplication::palette(); }
    // A lookup may hold a reference to a counter on the finished test's stack, so it has to be
    // gone before another test asks for a colour.
    void TearDown() override {
        QGuiApplication::setPalette(saved_);
        sc::setColourLookup({});
        sc::setVersionOverride(std::nullopt);
    }
    // The roles get different colours, so a getter that reads the wrong role fails. Highlight also
    // differs by group: the accent is expected from the active group, the unemphasized selection
    // from the inactive one.
    static QPalette palette(QColor window) {
        QPalette p;
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 100, 200));
        p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(70, 70, 70));
        p.setColor(QPalette::Base, QColor(250, 250, 250));
        p.setColor(QPalette::Mid, QColor(150, 150, 150));
        p.setColor(QPalette::HighlightedText, QColor(255, 255, 254));
        p.setColor(QPalette::Text, QColor(20, 20, 20));
        return p;
    }
    QPalette saved_;
};

TEST_F(SemanticColorsTest, ColoursComeFromTheApplicationPalette) {
    QGuiApplication::setPalette(palette(QColor(236, 236, 236)));
    EXPECT_EQ(sc::controlAccentColor(), QColor(10, 100, 200));
    EXPECT_EQ(sc::controlBackgroundColor(), QColor(250, 250, 250));
    EXPECT_EQ(sc::gridColor(), QColor(150, 150, 150));
    EXPECT_EQ(sc::selectedMenuItemTextColor(), QColor(255, 255, 254));
    EXPECT_EQ(sc::textColor(), QColor(20, 20, 20));
    EXPECT_EQ(sc::unemphasizedSelectedContentBackgroundColor(), QColor(70, 70, 70));
    // Outside the 10.10 to 10.13 window the shadow is a fixed grey.
    EXPECT_EQ(sc::controlShadowColor(), QColor(141, 141, 141));
    // Asked afresh every time: a new palette shows at once.
    QPalette other = palette(QColor(236, 236, 236));
    other.setColor(QPalette::Active, QPalette::Highlight, QColor(200, 0, 100));
    QGuiApplication::setPalette(other);
    EXPECT_EQ(sc::controlAccentColor(), QColor(200, 0, 100));
}

TEST_F(SemanticColorsTest, DarkAppearanceFollowsTheWindowColour) {
    QGuiApplication::setPalette(palette(QColor(236, 236, 236)));
    EXPECT_FALSE(isDarkAppearance());
    QGuiApplication::setPalette(palette(QColor(40, 40, 40)));
    EXPECT_TRUE(isDarkAppearance());
    // The border lies between two neighbouring greys: 128 still counts as light, 127 already as
    // dark.
    QGuiApplication::setPalette(palette(QColor(128, 128, 128)));
    EXPECT_FALSE(isDarkAppearance());
    QGuiApplication::setPalette(palette(QColor(127, 127, 127)));
    EXPECT_TRUE(isDarkAppearance());
}

TEST_F(SemanticColorsTest, TheVersionWindowDecidesThreeColours) {
    int accentAsked = 0;
    // The lookup gives (1, 2, 3) for every name and the second function gives (9, 8, 7), so each
    // result tells which source it came from.
    sc::setColourLookup(
        [&](const QString& name) -> std::optional<QColor> {
            if (name == "controlAccentColor")
                ++accentAsked;
            return QColor(1, 2, 3);
        },
        [] { return QColor(9, 8, 7); });
    struct Case {
        qint64 major, minor;
        QColor accent, shadow, unemphasized;
    };
    // Minor versions 10 and 13 are the ends of the window and belong to it; 9 and 14 are the
    // nearest ones outside.
    const Case cases[] = {
        {10, 13, QColor(9, 8, 7), QColor(1, 2, 3), QColor(54, 54, 54)},
        {10, 10, QColor(9, 8, 7), QColor(1, 2, 3), QColor(54, 54, 54)},
        {10, 14, QColor(1, 2, 3), QColor(141, 141, 141), QColor(1, 2, 3)},
        {10, 9, QColor(1, 2, 3), QColor(141, 141, 141), QColor(1, 2, 3)},
        {11, 0, QColor(1, 2, 3), QColor(141, 141, 141), QColor(1, 2, 3)},
    };
    for (const Case& c : cases) {
        sc::setVersionOverride(sc::OSVersionInfo{c.major, c.minor, 0});
        accentAsked = 0;
        EXPECT_EQ(sc::controlAccentColor(), c.accent) << c.major << "." << c.minor;
        EXPECT_EQ(accentAsked > 0, c.accent != QColor(9, 8, 7)); // inside, the system is not asked
        EXPECT_EQ(sc::controlShadowColor(), c.shadow);
        EXPECT_EQ(sc::unemphasizedSelectedContentBackgroundColor(), c.unemphasized);
        // The grid colour is the control: it comes from the lookup inside the window and outside
        // it.
        EXPECT_EQ(sc::gridColor(), QColor(1, 2, 3));
    }
    // This system has no such version: it lies outside the window.
    sc::setVersionOverride(std::nullopt);
    EXPECT_EQ(sc::MacMajorVersion(), 0);
}

TEST_F(SemanticColorsTest, AColourTheSystemDoesNotOfferIsPureRed) {
    // One known name among the missing ones shows that red stands for a single colour that is not
    // offered, not for the lookup as a whole.
    sc::setColourLookup([](const QString& name) -> std::optional<QColor> {
        if (name == "textColor")
            return QColor(5, 5, 5);
        return std::nullopt;
    });
    EXPECT_FALSE(sc::RespondsToSelector("controlAccentColor"));
    EXPECT_EQ(sc::controlAccentColor(), QColor(255, 0, 0));
    EXPECT_EQ(sc::controlBackgroundColor(), QColor(255, 0, 0));
    EXPECT_EQ(sc::gridColor(), QColor(255, 0, 0));
    EXPECT_EQ(sc::textColor(), QColor(5, 5, 5));
}

TEST_F(SemanticColorsTest, ConversionToAColourValue) {
    EXPECT_EQ(sc::NSColorToColor(std::nullopt), QColor(255, 0, 0));
    // Channels are cut, not rounded; alpha 1 is opaque.
    const QColor c = sc::NSColorToColor(QColor::fromRgbF(0.999f, 0.5f, 0.0f, 1.0f));
    // 0.999 x 255 is about 254.7 and 0.5 x 255 is 127.5; rounding would give 255 and 128 here.
    EXPECT_EQ(c.red(), 254);
    EXPECT_EQ(c.green(), 127);
    EXPECT_EQ(c.blue(), 0);
    EXPECT_EQ(c.alpha(), 255);
    // Half transparent: transparency trunc(127.5) = 127.
    EXPECT_EQ(sc::NSColorToColor(QColor::fromRgbF(0, 0, 0, 0.5f)).alpha(), 128);
    // Another colour model is brought into RGB first; none at all is transparent black.
    EXPECT_EQ(sc::NSColorToColor(QColor::fromHsv(0, 255, 255)), QColor(255, 0, 0));
    EXPECT_EQ(sc::NSColorToColor(QColor()), QColor(0, 0, 0, 0));
}

TEST(ColourValue, DarkenAndLightenMoveTheValueByAFifth) {
    // The value stops at the ends of its range, so black cannot get darker nor white lighter, and
    // alpha passes through unchanged.
    EXPECT_EQ(darken(QColor(0, 0, 0)), QColor(0, 0, 0));
    EXPECT_EQ(lighten(QColor(255, 255, 255)), QColor(255, 255, 255));
    EXPECT_EQ(darken(QColor(0, 0, 0, 100)).alpha(), 100);
    EXPECT_EQ(lighten(QColor(255, 255, 255, 30)).alpha(), 30);
    const QColor blue(0, 0, 255);
    // Full blue has the value 1.0; a fifth less is 0.8, and 0.8 x 255 = 204.
    EXPECT_EQ(darken(blue), QColor(0, 0, 204));
    EXPECT_EQ(lighten(QColor(0, 0, 204)), blue);
    const QColor grey(100, 100, 100);
    // 100 / 255 is about 0.392, so about 0.192 is expected. The tolerance allows for 8-bit
    // channels, whose steps are about 0.004.
    EXPECT_NEAR(darken(grey).valueF(), grey.valueF() - 0.2, 0.005);
    EXPECT_EQ(darken(grey).hsvSaturation(), 0);
}

} // namespace
