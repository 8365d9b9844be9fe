// Renders the user manual from its Markdown source to a PDF file:
//     qv_manualpdf <manual.md> <output.pdf>
// The manual's title is its first top-level heading. The text is set in Liberation Sans, which
// has the letters of every language the manual is written in (Polish ł and ż, Turkish İ and ş);
// a letter it lacks is taken from another face that has it.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv_manualpdf <manual.md> <output.pdf>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qv_manualpdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString markdown = QString::fromUtf8(in.readAll());

    QTextDocument doc;
    QFont body(QStringLiteral("Liberation Sans"));
    body.setPointSizeF(10.5);
    doc.setDefaultFont(body);
    doc.setDefaultStyleSheet(QStringLiteral("table { border-collapse: collapse; } td, th { padding: 3px; }"));
    // The manual holds no HTML of its own: a word in angle brackets, such as the <TAB> of a
    // word/clue line, is text to show, not a tag that would swallow the rest of the manual.
    doc.setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                              QTextDocument::MarkdownNoHTML));
    QString title = QStringLiteral("Quorvane User Manual");
    for (const QString& line : markdown.split(u'\n'))
        if (line.startsWith(QLatin1String("# "))) {
            title = line.mid(2).trimmed();
            break;
        }
    doc.setMetaInformation(QTextDocument::DocumentTitle, title);

    // Written to a temporary file first, so a failed run never leaves half a manual.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "qv_manualpdf: cannot write %s\n", argv[2]);
        return 1;
    }
    {
        QPdfWriter pdf(&out);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Quorvane"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        doc.print(&pdf);
    }
    if (!out.commit()) {
        std::fprintf(stderr, "qv_manualpdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
