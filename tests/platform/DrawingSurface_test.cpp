#include "support/RecordingSurface.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace qv;

TEST(RecordingSurface, FixedMetricsAndBaselinePlacement) {
    RecordingSurface s;
    s.textStyle.size = 10;
    EXPECT_DOUBLE_EQ(s.stringWidth("ABCD"), 24);
    EXPECT_DOUBLE_EQ(s.textAscent(), 8);
    EXPECT_DOUBLE_EQ(s.textHeight(), 12);
    // Two explicit lines, the second wrapped at 30 units (5 characters).
    s.drawString("AB CD\nEF GH IJ", 10, 50, 30);
    const auto texts = s.opsOf("text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "AB CD");
    EXPECT_EQ(texts[1].text, "EF GH");
    EXPECT_EQ(texts[2].text, "IJ");
    EXPECT_DOUBLE_EQ(texts[0].rect.y(), 50);
    EXPECT_DOUBLE_EQ(texts[2].rect.y(), 74);
    EXPECT_DOUBLE_EQ(s.stringHeight("AB CD\nEF GH IJ", 30), 36);
    EXPECT_DOUBLE_EQ(s.stringHeight("AB CD EF", 0), 12);
}

TEST(RecordingSurface, AWordWiderThanTheWrapIsCutBetweenLetters) {
    // At size 10 a unit of text is 6 wide: a wrap of 30 holds five.
    const QString acute = QStringLiteral("E\u0301");                  // E and its accent
    const QString doubleStruck = QString::fromUcs4(U"\U0001D538", 1); // two units
    const QString chinese = QStringLiteral("\u4E2D\u6587\u7EBF\u7D22\u5F88\u957F\u5F88\u957F");
    struct Case {
        QString text;
        QStringList lines;
    } cases[] = {
        {"ABCDEFGHIJ K", {"ABCDE", "FGHIJ", "K"}},
        {"AB ABCDEFGHIJKL", {"AB", "ABCDE", "FGHIJ", "KL"}},
        {"ABCDE FGHIJ", {"ABCDE", "FGHIJ"}},
        // A clue in a script written without blanks.
        {chinese, {chinese.left(5), chinese.mid(5)}},
        // A letter is never parted from its mark, nor a character from its second half.
        {"ABCD" + acute + "FG", {"ABCD", acute + "FG"}},
        {"ABCD" + doubleStruck + "F", {"ABCD", doubleStruck + "F"}},
    };
    RecordingSurface s;
    s.textStyle.size = 10;
    for (const Case& c : cases) {
        EXPECT_EQ(s.wrapLines(c.text, 30), c.lines) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(s.stringHeight(c.text, 30), 12.0 * c.lines.size()) << c.text.toStdString();
    }
    // A single letter wider than the wrap stays on its line.
    EXPECT_EQ(s.wrapLines("WX", 5), QStringList({"W", "X"}));
}

TEST(PainterSurface, UnitsMapToDevicePixelsThroughThePainter) {
    // A 144-dpi image drawn at 72 units per inch: a 36-unit square covers 72 pixels.
    QImage img(200, 200, QImage::Format_RGB32);
    img.setDotsPerMeterX(static_cast<int>(144 / 0.0254));
    img.setDotsPerMeterY(static_cast<int>(144 / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(2, 2);
    PainterSurface s(p, 100, 100);
    s.colour = Qt::black;
    s.fillRect(10, 10, 36, 36);
    // Text of size 20 units is 20 units high on any device.
    s.textStyle = TextStyle{"Liberation Sans", 20};
    const double h = s.textHeight();
    p.end();
    EXPECT_EQ(img.pixelColor(20, 20), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(91, 91), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(93, 93), QColor(Qt::white));
    EXPECT_GT(h, 18);
    EXPECT_LT(h, 26);
}

TEST(PainterSurface, TransparencyAndAntiAliasApplyToWhatFollows) {
    QImage img(40, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PainterSurface s(p, 40, 10);
    EXPECT_DOUBLE_EQ(s.transparency(), 0);
    s.colour = Qt::black;
    s.setTransparency(60); // 40 % of the colour over white
    s.fillRect(0, 0, 20, 10);
    s.setTransparency(0);
    s.fillRect(20, 0, 20, 10);
    s.setAntiAlias(true);
    EXPECT_TRUE(p.testRenderHint(QPainter::Antialiasing));
    s.setAntiAlias(false);
    EXPECT_FALSE(p.testRenderHint(QPainter::Antialiasing));
    p.end();
    EXPECT_NEAR(img.pixelColor(5, 5).red(), 153, 2);
    EXPECT_EQ(img.pixelColor(25, 5), QColor(Qt::black));

    RecordingSurface r;
    r.setTransparency(80);
    r.fillRect(0, 0, 1, 1);
    r.setTransparency(0);
    r.setAntiAlias(true);
    r.fillRect(0, 0, 1, 1);
    ASSERT_EQ(r.ops.size(), 2u);
    EXPECT_DOUBLE_EQ(r.ops[0].transparency, 80);
    EXPECT_FALSE(r.ops[0].antiAlias);
    EXPECT_DOUBLE_EQ(r.ops[1].transparency, 0);
    EXPECT_TRUE(r.ops[1].antiAlias);
}

TEST(PainterSurface, MeasuresFollowEveryChangeOfTheTextStyle) {
    QImage img(200, 50, QImage::Format_RGB32);
    QPainter p(&img);
    PainterSurface s(p, 200, 50);
    s.textStyle = TextStyle{"Liberation Sans", 10};
    const double small = s.stringWidth("WWWW");
    const double smallMill = s.stringWidth("Mill");
    EXPECT_DOUBLE_EQ(s.stringWidth("WWWW"), small);
    s.textStyle.size = 20;
    const double twenty = s.stringWidth("WWWW");
    EXPECT_NEAR(twenty, 2 * small, 1.0);
    s.textStyle.bold = true;
    EXPECT_GT(s.stringWidth("Mill"), 2 * smallMill);
    s.textStyle = TextStyle{"Liberation Sans", 10};
    EXPECT_DOUBLE_EQ(s.stringWidth("WWWW"), small);
    // A font set on the painter behind the surface's back is replaced at the next text.
    s.drawString("A", 0, 20);
    p.setFont(QFont("Liberation Serif", 30));
    s.drawString("A", 0, 40);
    EXPECT_EQ(p.font().family(), QFont("Liberation Sans").family());
}
