#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

// A kind's number lives in its record (and in the enum that names it); everything else asks
// the record or names the kind. This scans the sources for code that knows a kind by number.

namespace {

// The text without comments and with every string literal emptied, so that neither a comment
// nor a message that mentions a number counts.
QString codeOnly(const QString& text) {
    QString s = text;
    static const QRegularExpression block(QStringLiteral(R"(/\*.*?\*/)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral(R"(//[^\n]*)"));
    static const QRegularExpression literal(QStringLiteral(R"("(?:\\.|[^"\\\n])*")"));
    s.replace(block, QString());
    s.replace(literal, QStringLiteral("\"\""));
    s.replace(line, QString());
    return s;
}

// The places in `text` that know a puzzle kind by its number.
QStringList kindNumbersIn(const QString& text) {
    const QString s = codeOnly(text);
    static const QString kindNames = QStringLiteral(
        R"((?:P?worksheet|instructionsKind|openedKind\(\)|editedKind\(\)|[kK]ind\w*))");
    static const QRegularExpression patterns[] = {
        // a kind compared with a number, either way round
        QRegularExpression(QStringLiteral(R"(\b%1\s*(?:==|!=|<=|>=|<|>)\s*\d)").arg(kindNames)),
        QRegularExpression(QStringLiteral(R"(\b\d+\s*(?:==|!=)\s*(?:\w+(?:\(\))?\.)?%1\b)").arg(kindNames)),
        // the current or picked kind set to a number
        QRegularExpression(QStringLiteral(R"(\b(?:P?worksheet|instructionsKind)\s*=\s*\d)")),
        // a kind made from a number
        QRegularExpression(QStringLiteral(
            R"(\b(?:PuzzleKind\s*\(|static_cast<\s*PuzzleKind\s*>\s*\(|kindFromCode\s*\(|puzzleKindDescriptor\s*\()\s*\d)")),
    };
    QStringList found;
    for (const QRegularExpression& p : patterns)
        for (auto it = p.globalMatch(s); it.hasNext();)
            found << it.next().captured(0);
    // a switch over a kind with numbered cases
    static const QRegularExpression kindSwitch(QStringLiteral(R"(switch\s*\(([^)]*)\)\s*\{)"));
    static const QRegularExpression kindWord(QStringLiteral("worksheet|kind"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numberedCase(QStringLiteral(R"(\bcase\s+\d+\s*:)"));
    for (auto it = kindSwitch.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!kindWord.match(m.captured(1)).hasMatch())
            continue;
        int depth = 1;
        qsizetype end = m.capturedEnd();
        for (; end < s.size() && depth > 0; ++end) {
            if (s[end] == u'{')
                ++depth;
            else if (s[end] == u'}')
                --depth;
        }
        if (numberedCase.match(s.mid(m.capturedEnd(), end - m.capturedEnd())).hasMatch())
            found << m.captured(0);
    }
    return found;
}

TEST(KindNumbers, TheScanFindsEveryWayOfKnowingAKindByNumber) {
    const struct {
        const char* code;
        bool found;
    } cases[] = {
        {"if (g.worksheet == 6)", true},
        {"if (g.worksheet != 1) {", true},
        {"if (gl.worksheet <= 0 || x)", true},
        {"return 12 == g.Pworksheet;", true},
        {"g.worksheet = 1;", true},
        {"globals().Pworksheet = 15;", true},
        {"g.instructionsKind = 1;", true},
        {"const bool game = kind >= 8;", true},
        {"if (openedKind() > 0)", true},
        {"return PuzzleKind(14);", true},
        {"auto k = static_cast<PuzzleKind>(3);", true},
        {"const auto* d = puzzleKindDescriptor(5);", true},
        {"switch (g.worksheet) {\n case 3:\n break;\n}", true},
        {"switch (kind) { case PuzzleKind::WordMatch: { f(); } case 13: break; }", true},
        // named kinds, numbers that are not kinds, and comments or texts
        {"if (g.worksheet == PuzzleKind::StandardCrossword)", false},
        {"g.worksheet = PuzzleKind::None;", false},
        {"switch (kind->useCurrent) { case UseCurrentStep::None: break; }", false},
        {"switch (g.Communicative) { case 1: break; }", false},
        {"if (g.totalwords == 0)", false},
        {"number(kindCode(PuzzleKind::StandardCrossword));", false},
        {"// the clue find-a-word (worksheet 6) stops at 30\nint x = 0;", false},
        {"/* worksheet == 4 */ int y = 1;", false},
        {"QString s = \"worksheet == 4\";", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!kindNumbersIn(QString::fromLatin1(c.code)).isEmpty(), c.found) << c.code;
}

TEST(KindNumbers, OnlyTheKindRecordKnowsAKindByNumber) {
    const QDir src(QStringLiteral(QV_SOURCE_DIR "/src"));
    // The record, and the enum that gives each kind its file code.
    const QStringList owners{src.filePath(QStringLiteral("kinds/PuzzleKinds.cpp")),
                             src.filePath(QStringLiteral("model/PuzzleKind.h"))};
    int files = 0;
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (owners.contains(path))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        for (const QString& hit : kindNumbersIn(QString::fromUtf8(f.readAll())))
            ADD_FAILURE() << path.toStdString() << ": " << hit.toStdString();
    }
    EXPECT_GT(files, 100);
    for (const QString& owner : owners)
        EXPECT_TRUE(QFile::exists(owner)) << owner.toStdString();
}

} // namespace
