// The sheets only read the puzzle: what a print changes in it is done by the kinds' print
// preparation (render/PrintPreparation.*) before the sheets draw, so no other file under
// src/render/ may take the puzzle state writable, bind it writable or assign through
// globals().

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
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
    const QDir root(QStringLiteral(QV_SOURCE_DIR "/src"));
    QDirIterator it(root.filePath(QStringLiteral("render")), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = root.relativeFilePath(path);
        if (name.startsWith(QLatin1String("render/PrintPreparation.")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        ++files;
        const QStringList uses = writableUses(QString::fromUtf8(file.readAll()));
        EXPECT_TRUE(uses.isEmpty()) << name.toStdString() << ": " << uses.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_GT(files, 0) << "no renderer sources under " << root.filePath(QStringLiteral("render")).toStdString();
}

} // namespace
