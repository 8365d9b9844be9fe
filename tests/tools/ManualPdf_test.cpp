// The user manual as the Help menu shows it: its Markdown rendered to PDF by the build's own
// tool, read back with poppler's text reader.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the PDF the tool renders from the Markdown file, empty when either step fails.
QString rendered(const QString& markdownFile, const QTemporaryDir& dir) {
    const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
    QProcess p;
    p.start(QStringLiteral(QV_MANUALPDF), {markdownFile, pdf});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QString();
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

// The letters of a text only, upper-cased: the PDF breaks paragraphs into lines of its own.
QString letters(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c.isLetterOrNumber())
            out += c.toUpper();
    return out;
}

} // namespace

// Every section of the manual reaches the PDF, and all of its text with them: nothing in the
// Markdown may cut the rest of the manual off.
TEST(ManualPdf, ShowsEverySectionOfTheManual) {
    QTemporaryDir dir;
    QFile source(QStringLiteral(QV_MANUAL_SOURCE));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(source.readAll());
    const QString shown = letters(rendered(source.fileName(), dir));
    ASSERT_FALSE(shown.isEmpty());

    const QRegularExpression heading(QStringLiteral("^#+\\s+(.+)$"), QRegularExpression::MultilineOption);
    int headings = 0;
    for (auto it = heading.globalMatch(markdown); it.hasNext(); ++headings) {
        const QString title = it.next().captured(1);
        EXPECT_TRUE(shown.contains(letters(title))) << qPrintable(title);
    }
    EXPECT_GE(headings, 10);
    // The Markdown's own marks hold no letters, so the PDF holds nearly every letter of it.
    EXPECT_GE(shown.size(), letters(markdown).size() * 95 / 100);
}

// Words in angle brackets are text: the manual is written in plain Markdown, without HTML.
TEST(ManualPdf, ShowsAngleBracketsAsTyped) {
    const struct {
        const char* markdown;
        const char* shown;
    } rows[] = {
        {"One \"WORD<TAB>clue\" a line.\n\nThe next paragraph.\n", "One \"WORD<TAB>clue\" a line."},
        {"A <b>bold</b> guess.\n\nThe next paragraph.\n", "A <b>bold</b> guess."},
        {"<div>\nA block\n</div>\n\nThe next paragraph.\n", "<div>"},
        {"| Key | Use |\n|---|---|\n| <Tab> | moves on |\n\nThe next paragraph.\n", "<Tab>"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.markdown);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("manual.md"));
        QFile md(file);
        ASSERT_TRUE(md.open(QIODevice::WriteOnly));
        md.write(r.markdown);
        md.close();
        const QString shown = rendered(file, dir);
        EXPECT_TRUE(shown.contains(QString::fromUtf8(r.shown))) << qPrintable(shown);
        EXPECT_TRUE(shown.contains(QStringLiteral("The next paragraph."))) << qPrintable(shown);
    }
}

// A manual in any shipped language keeps its letters: Polish, Turkish, German, French,
// Spanish, Portuguese and Swedish text reads back from the PDF as written, and its title is the
// manual's first heading.
TEST(ManualPdf, KeepsTheLettersOfEveryShippedLanguage) {
    const QString lines[] = {
        QStringLiteral("Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144 \u0141\u00f3d\u017a \u015aWI\u0118TO"),
        QStringLiteral("\u0130stanbul \u0131\u015f\u0131k \u015fi\u015fe a\u011fa\u00e7 \u00c7\u00d6\u011e\u00dc\u015e \u00f6\u00fc\u00e7"),
        QStringLiteral("Gr\u00fc\u00dfe \u00e4\u00f6\u00fc \u00c4\u00d6\u00dc \u00e9l\u00e8ve \u00e7\u00e0 \u00f1and\u00fa "
                       "cora\u00e7\u00e3o \u00e5\u00e4\u00f6 \u00c5"),
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pl.md"));
    QFile md(file);
    ASSERT_TRUE(md.open(QIODevice::WriteOnly));
    md.write(QStringLiteral("# Podr\u0119cznik\n\n%1\n\n%2\n\n%3\n").arg(lines[0], lines[1], lines[2]).toUtf8());
    md.close();
    const QString shown = rendered(file, dir);
    for (const QString& line : lines)
        EXPECT_TRUE(shown.contains(line)) << qPrintable(line) << "\n" << qPrintable(shown);
    const QString info = run(QStringLiteral("pdfinfo"), {dir.filePath(QStringLiteral("manual.pdf"))});
    EXPECT_TRUE(info.contains(QStringLiteral("Podr\u0119cznik"))) << qPrintable(info);
}
