/*
 * Holds the rules behind the print options windows: title limits by font size, print language
 * rows, one-line instructions, the clipboard picture and the start of a crossword print. The title
 * and language answers come from two constant tables, so a new size or language is a new table
 * row. The picture path takes its size from the puzzle, then prepares the puzzle and draws into a
 * fresh image. The print path first checks that words are placed, then makes the crossword the
 * current kind, and only then fetches default texts.
 */
#include "printoptions/PrintOptions.h"

#include "documents/StartState.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "model/ReadingWay.h"
#include "platform/DrawingSurface.h"
#include "render/PrintPreparation.h"
#include "render/variants/CrosswordClip.h"
#include "kinds/Instruct.h"
#include "text/App.h"
#include "text/Messages.h"

#include <QPainter>

namespace qv {

namespace {

struct TitleLimit {
    int size;
    int field;
    int ok;
};

// At size 20 the field takes 44 characters but OK accepts 40, so a title of 42 can be typed and is
// then refused.
constexpr TitleLimit kTitleLimits[] = {
    {32, 32, 32}, {28, 36, 36}, {24, 40, 40}, {20, 44, 40}, {18, 48, 42}, {16, 52, 48},
};

const TitleLimit& titleLimitOf(int titlesize) {
    for (const TitleLimit& t : kTitleLimits)
        if (t.size == titlesize)
            return t;
    // An unlisted size falls back to the first row, so the row for 32 has to stay first.
    return kTitleLimits[0];
}

struct LanguageRow {
    const char* name;
    const char* code; // upper-cased code the row shows; nullptr: none
    const char* stored; // code the row stores; nullptr: none
};

// The position in this table is the row number of the pop-up. Chinese has no codes but keeps its
// place, so Turkish stays row 7.
constexpr LanguageRow kLanguageRows[] = {
    {"English", "DEFAULT", "Default"}, {"French", "FR", "fr"},     {"Italian", "IT", "it"},
    {"German", "DE", "de"},            {"Spanish", "ES", "es"},    {"Dutch", "NL", "nl"},
    {"Chinese", nullptr, nullptr},     {"Turkish", "TR", "tr"},    {"Portuguese", "PT", "pt"},
    {"Swedish", "SV", "sv"},           {"Polish", "PL", "pl"},
};

} // namespace

int titleFieldLimit(int titlesize) { return titleLimitOf(titlesize).field; }

int titleOkLimit(int titlesize) { return titleLimitOf(titlesize).ok; }

QStringList printLanguageRows() {
    QStringList rows;
    for (const LanguageRow& r : kLanguageRows)
        rows << QLatin1String(r.name);
    return rows;
}

std::optional<int> printLanguageRowOf(const QString& code) {
    const QString upper = code.toUpper();
    // A row without a code is skipped before the comparison; "de" becomes "DE" and gives row 3.
    for (int row = 0; row < static_cast<int>(std::size(kLanguageRows)); ++row)
        if (kLanguageRows[row].code && upper == QLatin1String(kLanguageRows[row].code))
            return row;
    return std::nullopt;
}

int printLanguageRowOpening(PrintJob& job) {
    const std::optional<int> row = printLanguageRowOf(job.PrintLanguage);
    if (!row)
        choosePrintLanguage(job, std::nullopt);
    return row.value_or(0);
}

std::optional<QString> printLanguageCodeOf(const QString& rowText) {
    for (const LanguageRow& r : kLanguageRows)
        if (rowText == QLatin1String(r.name))
            return r.stored ? std::optional<QString>(QLatin1String(r.stored)) : std::nullopt;
    return std::nullopt;
}

QString instructionsFromArea(const QString& text) {
    QString one = text;
    // The pair goes first; replaced one by one, CR and LF would leave two blanks.
    one.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(0x2028), QChar(0x2029)})
        one.replace(c, u' ');
    return one;
}

// Button 2 gives scale 2 for the puzzle and 3 for the solution.
int clipScaleForButton(int button, int solution) { return solution != 0 ? button + 1 : button; }

// The solution is tested first, so a background picture does not affect its size. A plain grid of
// 15 by 15 at scale 2 gives 21 * 2 * 15 + 15 = 645 pixels each way.
QSize clipPictureSize(int solution, int newbmp, int xzone, int yzone, int scale) {
    const int s = scale;
    if (solution != 0)
        return QSize(250 * s + 15, 200 * s + 20);
    if (newbmp == 1)
        return QSize(525 * s + 15, 420 * s + 15);
    return QSize(21 * s * xzone + 15, 21 * s * yzone + 15);
}

QImage makeClipPicture(Globals& g) {
    const QSize size = clipPictureSize(g.solution, g.newbmp, g.xzone, g.yzone, g.ScaleCrossClip);
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull())
        return QImage();
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is returned, since an image should
        // not be handed on while it is still being painted.
        QPainter painter(&picture);
        PainterSurface surface(painter, picture.width(), picture.height());
        // The picture of the puzzle leaves the puzzle as a crossword print does.
        if (g.solution == 0)
            prepareCrosswordPrint(g);
        // Drawn as the grid view shows it, as the sheets are.
        const ShownColumns shown(g, readsRightToLeft(g));
        if (g.solution != 0)
            DrawCrosswordClipSolSmall(surface, g, 0);
        else
            DrawCrosswordClip(surface, g, 0);
    }
    return picture;
}

bool startCrosswordPrint(Globals& g) {
    PlainPuzzleDefaults plain(g);
    return startCrosswordPrint(g, plain);
}

bool startCrosswordPrint(PuzzleDocument& doc, PuzzleDefaults& defaults) {
    // This test comes before any change, so a refused print leaves the document as it was.
    if (doc.totalwords <= 0) {
        MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        return false;
    }
    // A puzzle made here takes the default texts; one read from a file prints its own title
    // and instructions, not those another kind printed from it since.
    takeUpCrosswordForPrint(doc);
    if (doc.loadpuzzle == 0)
        defaults.Instruct();
    return true;
}

} // namespace qv
