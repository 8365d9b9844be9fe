#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace {

// ARCHITECTURE.md is the newcomer's map: every file and folder it names must be where it says,
// so a rename that forgets the map breaks here, not in a reader's hands.

QString sourceRoot() { return QStringLiteral(QV_SOURCE_DIR); }

QString readMap() {
    QFile file(sourceRoot() + QStringLiteral("/ARCHITECTURE.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The repository paths the map names in backticks: anything under one of the top folders, or a
// file at the root with an extension.
QStringList namedPaths(const QString& map) {
    static const QRegularExpression quoted(QStringLiteral("`([^`\\s]+)`"));
    static const QRegularExpression path(
        QStringLiteral("^(src|tests|bench|fuzz|tools|scripts|resources-src|resources|desktop|packaging)/[A-Za-z0-9_./-]*$|"
                       "^[A-Za-z0-9_-]+\\.(md|sh|txt)$"));
    QStringList paths;
    for (auto it = quoted.globalMatch(map); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (path.match(name).hasMatch())
            paths << name;
    }
    return paths;
}

TEST(ArchitectureMap, EveryFileAndFolderItNamesExists) {
    const QString map = readMap();
    ASSERT_FALSE(map.isEmpty()) << "ARCHITECTURE.md is missing or empty";
    const QStringList paths = namedPaths(map);
    ASSERT_FALSE(paths.isEmpty());
    QStringList missing;
    for (const QString& p : paths) {
        if (!QFileInfo::exists(sourceRoot() + QLatin1Char('/') + p))
            missing << p;
    }
    EXPECT_TRUE(missing.isEmpty()) << "named in ARCHITECTURE.md but not in the tree: "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}

TEST(ArchitectureMap, EveryFolderOfTheProgramIsOnTheMap) {
    const QString map = readMap();
    ASSERT_FALSE(map.isEmpty());
    const QStringList paths = namedPaths(map);
    const QSet<QString> named(paths.begin(), paths.end());
    QStringList absent;
    const QStringList folders = QDir(sourceRoot() + QStringLiteral("/src")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders) {
        if (!named.contains(QStringLiteral("src/") + folder + QLatin1Char('/')))
            absent << folder;
    }
    EXPECT_TRUE(absent.isEmpty()) << "folders of src/ the map does not describe: "
                                  << absent.join(QStringLiteral(", ")).toStdString();
}

// The checks above must catch what they are for.
TEST(ArchitectureMap, NamedPathsAreReadFromBackticksOnly) {
    const QStringList paths = namedPaths(QStringLiteral(
        "See `src/model/PuzzleDocument.h` and `README.md`; not `PuzzleDocument`, not src/model/x.h, not `a b`."));
    EXPECT_EQ(paths, (QStringList{QStringLiteral("src/model/PuzzleDocument.h"), QStringLiteral("README.md")}));
}

} // namespace
