// The sheets only read the puzzle: what a print changes in it is done by the kinds' print
// preparation (render/PrintPreparation.*) before the sheets draw, so no other file under
// src/render/ may take the puzzle state writable, bind it writable or assign through
// globals(). And every file under src/render/, the preparation included, works on the puzzle
// it is handed: none reaches the program's own through globals(), so a sheet drawn from
// another puzzle never mixes the two.

#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QList>
#include <QStringList>

namespace {

// The lines of `text` that take or bind the puzzle state writable or assign to one of its
// members through globals().
QStringList writableUses(const QString& text) {
    static const QRegularExpression writable(QStringLiteral(R"((?<!const )(?<![\w:])Globals\s*&)"));
    static const QRegularExpression assigned(
        QStringLiteral(R"(globals\(\)\s*\.\s*\w+\s*(\([^()]*\))?\s*(=(?!=)|\+=|-=|\+\+|--))"));
    QStringList found;
    for (const QString& line : text.split(u'\n'))
        if (writable.match(line).hasMatch() || assigned.match(line).hasMatch())
            found << line.trimmed();
    return found;
}

// The lines of `text` that reach the program's puzzle through globals() rather than the puzzle
// they are handed. What follows "//" on a line is a comment and does not count.
QStringList globalPuzzleUses(const QString& text) {
    static const QRegularExpression call(QStringLiteral(R"((?<![\w.>])globals\s*\(\s*\))"));
    QStringList found;
    for (const QString& line : text.split(u'\n'))
        if (call.match(line.left(line.indexOf(QLatin1String("//")))).hasMatch())
            found << line.trimmed();
    return found;
}

struct RenderSource {
    QString name; // relative to src/
    QString text;
};

// Every header and source file under src/render/.
QList<RenderSource> renderSources() {
    const QDir root(QStringLiteral(QV_SOURCE_DIR "/src"));
    QDirIterator it(root.filePath(QStringLiteral("render")), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QList<RenderSource> sources;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        sources.append({root.relativeFilePath(path), text});
    }
    return sources;
}

TEST(SheetsOnlyRead, TheCheckFindsAWritableUseAndOnlyThat) {
    const struct {
        const char* line;
        bool flagged;
    } cases[] = {
        {"void makeCode(Globals& gl) {", true},
        {"    Globals& g = globals();", true},
        {"void f(Page& page, Globals &gl);", true},
        {"    globals().blackouts = 1;", true},
        {"    globals().flist(k) = word;", true},
        {"    ++n; globals().solution += 1;", true},
        {"void drawSheet(Page& page, const Globals& gl) {", false},
        {"    const Globals& gl = globals();", false},
        {"    if (globals().solution == 0)", false},
        {"    g.colour = globals().printcolour ? kLightGrey : kBlack;", false},
        {"class Globals;", false},
        {"    return App::kSolution(globals().PrintLanguage);", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!writableUses(QString::fromUtf8(c.line)).isEmpty(), c.flagged) << c.line;
}

TEST(SheetsOnlyRead, NoRendererButThePrintPreparationWritesThePuzzle) {
    int files = 0;
    for (const RenderSource& source : renderSources()) {
        if (source.name.startsWith(QLatin1String("render/PrintPreparation.")))
            continue;
        ASSERT_FALSE(source.text.isEmpty()) << source.name.toStdString() << " could not be read";
        ++files;
        const QStringList uses = writableUses(source.text);
        EXPECT_TRUE(uses.isEmpty()) << source.name.toStdString() << ": " << uses.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_GT(files, 0) << "no renderer sources under " QV_SOURCE_DIR "/src/render";
}

TEST(SheetsOnlyRead, TheCheckFindsAGlobalPuzzleCallAndOnlyThat) {
    const struct {
        const char* line;
        bool flagged;
    } cases[] = {
        {"    const Globals& gl = globals();", true},
        {"    Globals& g = globals();", true},
        {"    g.colour = globals().printcolour ? kLightGrey : kBlack;", true},
        {"    return App::kSolution(qv::globals().PrintLanguage);", true},
        {"    const int n = globals ( ).totalwords;", true},
        {"    drawGrid(g, globals(), 0); // the grid", true},
        {"void DrawStandard(Page& page, PrintSurface& g, const Globals& gl, int x) {", false},
        {"    drawGrid(g, sheetGlobals(), 0);", false},
        {"    const int n = job.globals().totalwords;", false},
        {"// Each sheet reads the puzzle it is handed, never globals().", false},
        {"    const int n = gl.totalwords; // once read through globals()", false},
        {"class Globals;", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!globalPuzzleUses(QString::fromUtf8(c.line)).isEmpty(), c.flagged) << c.line;
}

TEST(SheetsOnlyRead, NoRenderFileReachesTheProgramsPuzzleThroughGlobals) {
    const QList<RenderSource> sources = renderSources();
    ASSERT_FALSE(sources.isEmpty()) << "no renderer sources under " QV_SOURCE_DIR "/src/render";
    for (const RenderSource& source : sources) {
        ASSERT_FALSE(source.text.isEmpty()) << source.name.toStdString() << " could not be read";
        const QStringList uses = globalPuzzleUses(source.text);
        EXPECT_TRUE(uses.isEmpty()) << source.name.toStdString() << ": " << uses.join(QStringLiteral(" | ")).toStdString();
    }
}

} // namespace
