#include "report/Renderers.h"

#include "model/Globals.h"
#include "render/crossword/CrosswordRenderers.h"
#include "render/games/GameRenderers.h"
#include "report/Page.h"

#include <cmath>

namespace qv {

Renderers& renderers() {
    static Renderers table = [] {
        Renderers t;
        installRenderers(t);
        return t;
    }();
    return table;
}

void installRenderers(Renderers& table) {
    // Each subsystem that draws a puzzle kind adds its install call here. Slots no
    // subsystem has filled yet stay empty and draw nothing.
    installCrosswordRenderers(table);
    installGameRenderers(table);
}

namespace {

class Dispatch {
public:
    Dispatch(Page& page, int x, const Renderers& r) : page_(page), g_(page.g()), x_(x), r_(r), gl_(globals()) {}

    void run() {
        const bool sheet = gl_.solution == 0;
        switch (gl_.worksheet) {
        case 1:
            sheet ? call(r_.DrawCrossword, page_, g_, x_) : crosswordAnswer();
            break;
        case 2:
            sheet ? communicative() : crosswordAnswer();
            break;
        case 3:
            if (gl_.currentclueless != 0)
                sheet ? call(r_.DrawCurrentClueless, page_, g_) : call(r_.DrawCurrentCluelessSol, page_, g_);
            else
                sheet ? call(r_.DrawClueless, g_) : call(r_.DrawCluelessSol, g_);
            break;
        case 4:
            sheet ? call(r_.DrawCrosswordNoPeeky, page_, g_, x_) : crosswordAnswer();
            break;
        case 5:
            if (sheet) {
                call(r_.DrawStandard, page_, g_, x_);
            } else {
                call(r_.DrawStandardSol, page_, g_, x_);
                call(r_.WordlistFSol, page_, x_);
            }
            break;
        case 6:
            if (sheet) {
                call(r_.DrawClueFword, page_, g_, x_);
            } else {
                call(r_.DrawClueFwordSol, g_, x_);
                call(r_.WordlistFSol, page_, x_);
            }
            break;
        case 7:
            sheet ? circleSheet() : circleAnswer();
            break;
        case 8:
            sheet ? call(r_.DrawJumbleWord, page_, g_) : call(r_.DrawJumbleWordSol, page_, g_);
            break;
        case 9:
            sheet ? call(r_.DrawJumbleClue, page_, g_) : call(r_.DrawJumbleClueSol, page_, g_);
            break;
        case 10:
            sheet ? call(r_.DrawJumbleCartoon, page_, g_) : call(r_.DrawJumbleCartoonSol, page_, g_);
            break;
        case 11:
            sheet ? call(r_.DrawWordmatch, page_, g_) : call(r_.DrawWordmatchSol, page_, g_);
            break;
        case 12:
            sheet ? call(r_.DrawCodeWords, page_, g_) : call(r_.DrawCodeWordsSol, page_, g_);
            break;
        case 13:
            sheet ? call(r_.DrawDefinitions, page_, g_) : call(r_.DrawDefinitionsSol, page_, g_);
            break;
        default:
            break; // 0, 14, 15 and every other code have no body
        }
    }

private:
    // A renderer is reached only while the page still has its surface.
    template <typename Fn, typename... Args>
    void call(const Fn& fn, Args&&... args) {
        if (fn && page_.hasSurface())
            fn(std::forward<Args>(args)...);
    }

    void crosswordAnswer() {
        switch (gl_.solutiontype) {
        case 0:
            call(r_.DrawCrosswordSol, g_, x_);
            call(r_.DrawCrosswordSolText, g_);
            break;
        case 1:
            call(r_.DrawCrosswordSolSmall, g_, x_);
            break;
        case 2:
            call(r_.DrawCrosswordSolText, g_);
            break;
        default:
            break;
        }
    }

    // One communicative grid, the line cursor moved below it and the writing lines under it.
    void communicativePart(int part) {
        call(r_.DrawCrosswordCom, page_, g_, x_, part);
        // Every row counts 20 units unscaled; only the cropped empty rows go at the grid's scale.
        page_.CurrentLine = static_cast<int>(std::trunc((page_.CurrentLine + 20.0 * gl_.yzone + 20) -
                                                        20.0 * (gl_.xblankcntop + gl_.xblankcntbottom) * gl_.scalecrossy));
        page_.NextLine(1);
        for (int i = 0; i <= 20; ++i) {
            const int y = page_.CurrentLine + 20 * i;
            if (y < page_.PrintAreaBottom() - 40)
                g_.drawLine(40, y, page_.PrintAreaRight() - 40, y);
        }
    }

    void communicative() {
        switch (gl_.Communicative) {
        case 1:
            communicativePart(1);
            break;
        case 2:
            communicativePart(2);
            break;
        case 3:
            communicativePart(3);
            secondCommunicativeSheet();
            communicativePart(4);
            break;
        default:
            break;
        }
    }

    // The down-answer sheet of a pair: a sheet of its own with the title and instructions.
    // The page's sheet number and clue cursors stay as they were.
    void secondCommunicativeSheet() {
        g_.nextSheet();
        page_.DrawHeaderAndFooter();
        page_.CurrentLine = page_.BodyFirstLine() + 20;
        switch (gl_.headingtype) {
        case 0:
            g_.textStyle.bold = true;
            g_.textStyle.underline = true;
            break;
        case 1:
            g_.textStyle.bold = true;
            break;
        case 2:
            g_.textStyle.underline = true;
            break;
        case 3:
            g_.textStyle.bold = false;
            g_.textStyle.underline = false;
            break;
        default:
            break;
        }
        g_.colour = gl_.printpuzzcolour ? gl_.HeaderColour : QColor(0, 0, 0);
        page_.setFontSize(gl_.titlesize);
        page_.setFontName(gl_.titlefont);
        page_.DrawCenter(gl_.Puzzletitle);
        page_.setFontSize(12);
        page_.setFontBold(false);
        g_.textStyle.underline = false;
        g_.colour = gl_.printpuzzcolour ? gl_.InstructionColour : QColor(0, 0, 0);
        if (!gl_.instructions.isEmpty()) {
            page_.NextLine(1.5);
            page_.setFontItalic(true);
            page_.setFontName(QStringLiteral("Arial"));
            page_.DrawCenterInstruct(gl_.instructions);
            page_.setFontItalic(false);
            page_.NextLine(1);
        } else {
            page_.NextLine(1.5);
        }
    }

    void circleSheet() {
        // The rings are built afresh, with new filler letters, for every sheet printed.
        if (r_.Setcircle)
            r_.Setcircle();
        call(r_.DrawPCircle, page_, g_, x_);
        if (gl_.printclues) {
            page_.CurrentLine = 520;
            gl_.fxzone = 25;
            gl_.fyzone = 20;
            call(r_.WordlistF, page_);
            gl_.fxzone = 20;
            gl_.fyzone = 8;
        }
    }

    void circleAnswer() {
        call(r_.DrawPCircleSol, page_, g_, x_);
        // The answer sheet lists the words as under a 20-row grid, whatever printclues says.
        gl_.fxzone = 25;
        gl_.fyzone = 20;
        call(r_.WordlistFSol, page_, x_);
        gl_.fxzone = 20;
        gl_.fyzone = 8;
    }

    Page& page_;
    PrintSurface& g_;
    int x_;
    const Renderers& r_;
    Globals& gl_;
};

} // namespace

void drawpgrid(Page& page, int x, const Renderers& table) {
    if (!page.hasSurface())
        return;
    Dispatch(page, x, table).run();
}

} // namespace qv
