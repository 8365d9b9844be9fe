// The word game sheets at their extremes: a 25-letter word, a clue of 1000 characters and a
// secret clue sentence of 1500, at the usual and at large text sizes, on every paper, with a
// border and a footer. Everything stands on the paper, and what starts inside a sheet's frame ends inside it.

#include "render/games/GameFixture.h"
#include "support/SheetBounds.h"
#include "support/SheetSetups.h"

#include <QImage>

using namespace qv;
using namespace qv::test;

namespace {

struct ExtremeCase {
    int kind;
    int textSize;
};

// What a sheet draws off the paper, and what it starts inside its frame (above the footer's box
// that stands on the frame's foot from `footerBox` down) but runs over the frame's pen.
QStringList outsideTheFrame(const RecordingSurface& sheet, double footerBox) {
    // The sheet's frame is the widest of its frames (a cartoon's picture has one of its own).
    const RecordingSurface::Op* frame = nullptr;
    for (const auto& op : sheet.ops)
        if (op.kind == "roundrect" && (!frame || op.rect.width() > frame->rect.width()))
            frame = &op;
    QRectF inside(0, 0, sheet.width(), sheet.height());
    if (frame) {
        const double pen = frame->penWidth / 2;
        inside = frame->rect.normalized().adjusted(pen, pen, -pen, -pen);
    }
    QStringList out = outside(sheet);
    for (const auto& op : sheet.ops) {
        if (!drawsSomething(op) || &op == frame)
            continue;
        const QRectF box = boxOf(op);
        if (frame && (box.bottom() < inside.top() || box.top() >= footerBox))
            continue; // the header above the frame, the footer's box on its foot
        if (box.left() < inside.left() - kSlack || box.right() > inside.right() + kSlack ||
            box.bottom() > inside.bottom() + kSlack)
            out << QStringLiteral("%1 \"%2\" at %3,%4 to %5,%6")
                       .arg(op.kind, op.text.left(20))
                       .arg(box.left())
                       .arg(box.top())
                       .arg(box.right())
                       .arg(box.bottom());
    }
    return out;
}

class GameSheetsInFrameTest : public GameFixture, public ::testing::WithParamInterface<ExtremeCase> {};
class GameSheetsInFrameCaptionTest : public GameFixture {};

TEST_P(GameSheetsInFrameTest, EverythingOnEverySheetStandsInsideTheFrame) {
    const ExtremeCase c = GetParam();
    for (const Paper& paper : kPapers) {
        for (const bool secretClue : {true, false}) {
            // Long list words carry the secret word's letters.
            setList({{QStringLiteral("SPECTROPHOTOFLUOROMETRIC"), longClue(1000)},
                     {QStringLiteral("COUNTERREVOLUTIONARIES"), QStringLiteral("Against a revolution")},
                     {QStringLiteral("THYROPARATHYROIDECTOMIZED"), QStringLiteral("Having lost two glands")},
                     {QStringLiteral("HYDROXYZINE"), QStringLiteral("A medicine")},
                     {QStringLiteral("CAT"), QStringLiteral("A pet")}});
            g.Jumbleword = QStringLiteral("HYDROXYZINE");
            g.JumbleClue = longClue(1500);
            g.printjumblesolclue = secretClue;
            g.Caption = QStringLiteral("Who ate all the bananas?");
            g.Jumbleart = QImage(120, 80, QImage::Format_RGB32);
            g.Jumbleart.fill(QColor(250, 200, 40));
            g.cluesize = c.textSize;
            g.printborder = true;
            g.printfooter = true;
            g.footer = QStringLiteral("Page *PageNumber*");
            g.worksheet = kindFromCode(c.kind);
            g.printpuzzle = true;
            g.printsolution = true;
            ReportHarness<> h(table);
            h.setup = paper.metrics();
            h.run();
            const std::string where = std::to_string(c.kind) + " at " + std::to_string(c.textSize) + " on " +
                                      paper.name + (secretClue ? " with" : " without") + " the secret clue";
            const auto& sheets = h.job().sheets;
            ASSERT_GE(sheets.size(), 2u) << where;
            for (size_t s = 0; s < sheets.size(); ++s) {
                const QStringList off = outsideTheFrame(*sheets[s], (h.page().FooterTop() + 15) * h.page().Scale());
                EXPECT_TRUE(off.isEmpty()) << where << ", sheet " << s + 1 << ": " << off.size() << " outside: "
                                           << off.join(QStringLiteral("; ")).toStdString();
            }
        }
    }
}

// A cartoon caption written as a short verse, one line each, has room only down to the footer
// below the picture: on every paper its frame and every line of it stay inside the sheet's frame.
// A caption of more lines than the smallest readable size holds keeps the lines that fit and
// shows with "…" that it goes on.
TEST_F(GameSheetsInFrameCaptionTest, ACaptionOfManyShortLinesStaysInsideTheFrame) {
    const struct {
        int lines;
        const char* line;
        bool whole;
    } captions[] = {{12, "Ho %1", true}, {20, "Ho %1", true}, {28, "Ho %1", true}, {100, "a", false}};
    for (const Paper& paper : kPapers) {
        for (const auto& caption : captions) {
            const int lines = caption.lines;
            setList({{QStringLiteral("CAT"), QStringLiteral("A pet")}, {QStringLiteral("ACE"), QStringLiteral("Top card")},
                     {QStringLiteral("TOT"), QStringLiteral("Small child")}});
            g.Jumbleword = QStringLiteral("CAT");
            QStringList verse;
            for (int l = 1; l <= lines; ++l)
                verse << QString::fromLatin1(caption.line).arg(l);
            g.Caption = verse.join(u'\n');
            ASSERT_LE(g.Caption.size(), 200);
            g.Jumbleart = QImage(120, 80, QImage::Format_RGB32);
            g.Jumbleart.fill(QColor(250, 200, 40));
            g.Puzzletitle = QStringLiteral("Cartoon Jumble");
            g.instructions = QStringLiteral("Unjumble each of the words and then use the boxed letters to form the final "
                                            "Jumble word. Then read the caption under the picture aloud.");
            g.printborder = true;
            g.printfooter = true;
            g.footer = QStringLiteral("Page *PageNumber*");
            g.worksheet = PuzzleKind::CartoonJumble;
            g.printpuzzle = true;
            g.printsolution = false;
            ReportHarness<> h(table);
            h.setup = paper.metrics();
            h.run();
            const std::string where = std::to_string(lines) + " lines on " + paper.name;
            const auto& sheets = h.job().sheets;
            ASSERT_GE(sheets.size(), 1u) << where;
            const QStringList off = outsideTheFrame(*sheets[0], (h.page().FooterTop() + 15) * h.page().Scale());
            EXPECT_TRUE(off.isEmpty()) << where << ": " << off.size() << " outside: "
                                       << off.join(QStringLiteral("; ")).toStdString();
            if (caption.whole) {
                for (const QString& line : verse) {
                    bool drawn = false;
                    for (const auto& op : sheets[0]->ops)
                        drawn = drawn || (op.kind == "text" && op.text == line);
                    EXPECT_TRUE(drawn) << where << ": " << line.toStdString();
                }
            } else {
                int shown = 0;
                bool goesOn = false;
                for (const auto& op : sheets[0]->ops) {
                    shown += op.kind == "text" && op.text == verse[0];
                    goesOn = goesOn || (op.kind == "text" && op.text == verse[0] + QChar(0x2026));
                }
                EXPECT_GT(shown, 10) << where;
                EXPECT_TRUE(goesOn) << where;
            }
        }
    }
}

std::vector<ExtremeCase> extremeCases() {
    std::vector<ExtremeCase> out;
    for (const int kind : {8, 9, 10, 11, 12, 13})
        for (const int size : {12, 16, 20})
            out.push_back({kind, size});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Games, GameSheetsInFrameTest, ::testing::ValuesIn(extremeCases()),
                         [](const ::testing::TestParamInfo<ExtremeCase>& info) {
                             return "Kind" + std::to_string(info.param.kind) + "Size" +
                                    std::to_string(info.param.textSize);
                         });

} // namespace
