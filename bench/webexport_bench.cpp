/*
 * Times the export of one full crossword as web pages in several forms, each with its solution.
 * fullGrid puts the crossword into the shared Globals object and returns the page options, and
 * each benchmark hands both to an exporter. The exporters get their file names from the installed
 * FileDialogs object, so a PathList answers in place of a user, from a queue that is filled before
 * each pass. The order of that queue decides which file gets which name. The dialog and alert
 * objects are locals of the benchmark, so they are uninstalled before it returns.
 */
#include <benchmark/benchmark.h>

#include "model/Globals.h"
#include "platform/Alerts.h"
#include "platform/FileDialogs.h"
#include "webexport/PlayableSet.h"
#include "webexport/StaticPage.h"
#include "webexport/WebExport.h"
#include "webexport/interactive/InteractivePage.h"
#include "webexport/twoframe/TwoFramePage.h"

#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>

#include <QDir>
#include <QTemporaryDir>

#include <deque>

using namespace qv;

namespace {

// Hands out the next path of a list to each save dialog.
class PathList : public FileDialogs {
public:
    // Used up from the front, one path for each save dialog, so a caller must fill it again before
    // every export.
    std::deque<QString> paths;
    QString chooseOpenFile(const FileDialogRequest&) override { return QString(); }
    QString chooseSaveFile(const FileDialogRequest&) override {
        // Calling front() on an empty deque is undefined, so a dialog beyond the end of the list
        // gets an empty path instead.
        if (paths.empty())
            return QString();
        QString p = paths.front();
        paths.pop_front();
        return p;
    }
};

// A full 25 by 20 grid holding 200 five-letter words (100 across, 100 down), each with a
// clue of 200 characters; the web page choices the options window starts with.
WebExportOptions fullGrid() {
    // The reset comes first because everything below is written into the same global state.
    resetGlobals();
    WebExportOptions web;
    Globals& g = globals();
    g.applyStartValues();
    g.worksheet = PuzzleKind::StandardCrossword;
    g.xzone = 25;
    g.yzone = 20;
    g.Puzzletitle = QStringLiteral("Full Crossword");
    g.instructions = QStringLiteral("Fill in every answer.");
    g.acrosstitle = QStringLiteral("Across");
    g.downtitle = QStringLiteral("Down");
    web.HTMLTitleHexColor = QStringLiteral("AAAAAA");
    web.HTMLBkgndHexColor = QStringLiteral("FFFFFF");
    web.HTMLTextHexColor = QStringLiteral("000000");
    g.wordlisttype = 1;
    g.answerlength = true;
    web.printhtmlsol = true;
    for (int y = 1; y <= 20; ++y) {
        // The letter depends on x + y alone: cell (1, 1) gives 2, a C, and cell (25, 1) gives 26 %
        // 26 = 0, an A. No random source is involved, so the grid is the same in every run.
        for (int x = 1; x <= 25; ++x)
            g.letter(x, y) = QString(QChar(u'A' + (x + y) % 26));
    }
    const QString clue = QString(200, u'c');
    int k = 0;
    // Adds a five-letter word that starts at x, y, across when d is 2 and down otherwise. The word
    // is read back from the grid, so the list and the letters cannot disagree: add(1, 1, 2) meets
    // the sums 2 to 6 and lists CDEFG. k goes up before it is used, so the tables fill from 1.
    auto add = [&](int x, int y, int d) {
        ++k;
        QString word;
        for (int i = 0; i < 5; ++i)
            word += d == 2 ? g.letter(x + i, y) : g.letter(x, y + i);
        g.list(k) = word;
        g.listx(k) = x;
        g.listy(k) = y;
        g.listd(k) = d;
        g.clist(k) = clue;
    };
    // Starts at columns 1, 6, 11, 16 and 21 give five words a row, the last ending in column 25;
    // 20 rows make 100 words.
    for (int y = 1; y <= 20; ++y) {
        for (int x = 1; x <= 21; x += 5)
            add(x, y, 2);
    }
    // Starts at rows 1, 6, 11 and 16 give four words a column, the last ending in row 20; 25
    // columns make the other 100.
    for (int x = 1; x <= 25; ++x) {
        for (int y = 1; y <= 16; y += 5)
            add(x, y, 1);
    }
    g.totalwords = k;
    return web;
}

void BM_StaticPagePair(benchmark::State& state) {
    WebExportOptions web = fullGrid();
    Workspace files;
    QTemporaryDir dir;
    PathList paths;
    setFileDialogs(&paths);
    for (auto _ : state) {
        // Filled again in each pass because chooseSaveFile removes every path it hands out;
        // otherwise later exports would get empty names. The names repeat, so each pass writes to
        // the same two files.
        paths.paths = {QDir(dir.path()).filePath(QStringLiteral("WebPage.html")),
                       QDir(dir.path()).filePath(QStringLiteral("WebPageSol.html"))};
        ExportHTML(globals(), web, files);
    }
    setFileDialogs(nullptr);
}
BENCHMARK(BM_StaticPagePair)->Unit(benchmark::kMillisecond);

void BM_PlayablePageSet(benchmark::State& state) {
    WebExportOptions web = fullGrid();
    Workspace files;
    QTemporaryDir dir;
    PathList paths;
    setFileDialogs(&paths);
    for (auto _ : state) {
        paths.paths = {QDir(dir.path()).filePath(QStringLiteral("Puzzle.htm")),
                       QDir(dir.path()).filePath(QStringLiteral("PuzzleSol.htm"))};
        ExportHTMLPlayable(globals(), web, files);
    }
    setFileDialogs(nullptr);
}
BENCHMARK(BM_PlayablePageSet)->Unit(benchmark::kMillisecond);

// Says OK to the background picture question.
class SayOk : public AlertPresenter {
public:
    AlertButton showAlert(const AlertSpec&) override { return AlertButton::Action; }
    void showPlainMessage(const QString&) override {}
    void beep() override {}
};

// Noise, so that its JPEG file is about 1 MB.
QImage megabytePicture() {
    QImage picture(1280, 1280, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y) {
        // Format_RGB32 keeps each pixel in 32 bits, which is what lets a scan line be written as
        // an array of QRgb.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // The OR sets the top byte to 0xff, the value this format expects there, and leaves the 24
        // colour bits random.
        for (int x = 0; x < picture.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    return picture;
}

// The interactive page and its solution page, as the options window's OK writes them;
// argument 1 adds the background picture saved beside the page.
void BM_InteractivePageAndSolution(benchmark::State& state) {
    WebExportOptions web = fullGrid();
    Workspace files;
    // Comes after fullGrid, which resets the global state.
    if (state.range(0) == 1)
        globals().Clipart = megabytePicture();
    QTemporaryDir dir;
    PathList paths;
    SayOk ok;
    setFileDialogs(&paths);
    setAlertPresenter(&ok);
    const QDir folder(dir.path());
    for (auto _ : state) {
        paths.paths = {folder.filePath(QStringLiteral("WebPage.html")), folder.filePath(QStringLiteral("Clipart.jpg")),
                       folder.filePath(QStringLiteral("PlayableWebSol.html"))};
        // Without a picture there is one save dialog fewer. If Clipart.jpg stayed in the queue,
        // the solution page would be saved under that name.
        if (state.range(0) == 0)
            paths.paths.erase(paths.paths.begin() + 1);
        startWebExport(globals(), web, files, kInteractiveWebPage);
    }
    // Both global pointers refer to locals of this function and must be cleared before those are
    // destroyed.
    setAlertPresenter(nullptr);
    setFileDialogs(nullptr);
    state.counters["page_bytes"] = static_cast<double>(QFileInfo(folder.filePath(QStringLiteral("WebPage.html"))).size());
    state.counters["solution_bytes"] =
        static_cast<double>(QFileInfo(folder.filePath(QStringLiteral("PlayableWebSol.html"))).size());
    // QFileInfo gives size 0 for a file that does not exist, so this counter reads 0 when no
    // picture was saved.
    state.counters["picture_bytes"] = static_cast<double>(QFileInfo(folder.filePath(QStringLiteral("Clipart.jpg"))).size());
    // Drops the picture so that it does not stay in the global state after this benchmark.
    globals().Clipart = QImage();
}
BENCHMARK(BM_InteractivePageAndSolution)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The two-frame page (argument: its htmltype, 1 the options page, 4 the template page) and
// its solution page.
void BM_TwoFramePageAndSolution(benchmark::State& state) {
    WebExportOptions web = fullGrid();
    Workspace files;
    QTemporaryDir dir;
    PathList paths;
    setFileDialogs(&paths);
    const QDir folder(dir.path());
    for (auto _ : state) {
        paths.paths = {folder.filePath(QStringLiteral("PlayableWebPage.html")), folder.filePath(QStringLiteral("PlayableWebSol.html"))};
        // The benchmark argument is itself the page type, so one function serves both registered
        // kinds of page.
        startWebExport(globals(), web, files, static_cast<int>(state.range(0)));
    }
    setFileDialogs(nullptr);
    state.counters["page_bytes"] = static_cast<double>(QFileInfo(folder.filePath(QStringLiteral("PlayableWebPage.html"))).size());
    state.counters["solution_bytes"] =
        static_cast<double>(QFileInfo(folder.filePath(QStringLiteral("PlayableWebSol.html"))).size());
}
BENCHMARK(BM_TwoFramePageAndSolution)->Arg(kPlayableWebPage)->Arg(kPlayableWebPageTemplate)->Unit(benchmark::kMillisecond);

} // namespace
