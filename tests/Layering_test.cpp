#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The folders of src/ a folder's widget-free files may include from.
struct Rule {
    const char* folder;
    QStringList allowed;
};

QStringList includesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s+"([^"/]+)/)"),
                                            QRegularExpression::MultilineOption);
    QStringList folders;
    for (auto it = include.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
        folders << it.next().captured(1);
    return folders;
}

TEST(Layering, LowerFoldersIncludeNothingFromTheFoldersAboveThem) {
    const Rule rules[] = {
        {"platform", {"platform"}},
        {"text", {"text", "platform"}},
        {"model", {"model", "text", "platform"}},
        {"report", {"report", "model", "text", "platform"}},
    };
    const QDir src(QStringLiteral(QV_SOURCE_DIR "/src"));
    for (const Rule& rule : rules) {
        const QString folder = QString::fromLatin1(rule.folder);
        int files = 0;
        QDirIterator it(src.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("/ui/")))
                continue;
            ++files;
            for (const QString& used : includesOf(path))
                EXPECT_TRUE(rule.allowed.contains(used)) << path.toStdString() << " includes from " << used.toStdString();
        }
        EXPECT_GT(files, 0) << rule.folder;
    }
}

} // namespace
