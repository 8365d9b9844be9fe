#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <functional>

namespace {

// The folders of src/ from the lowest up. A folder may include from itself and from the
// folders before it, never from one after it; the same holds for its ui/ subfolders.
const QStringList& layerOrder() {
    static const QStringList order = {
        QStringLiteral("platform"),     QStringLiteral("text"),        QStringLiteral("model"),
        QStringLiteral("report"),       QStringLiteral("controls"),    QStringLiteral("host"),
        QStringLiteral("gridview"),     QStringLiteral("render"),      QStringLiteral("kinds"),
        QStringLiteral("documents"),    QStringLiteral("dictionary"),  QStringLiteral("wordlists"),
        QStringLiteral("printoptions"), QStringLiteral("preferences"), QStringLiteral("dialogs"),
        QStringLiteral("webexport"),    QStringLiteral("mainwindow"),  QStringLiteral("shell"),
    };
    return order;
}

struct Include {
    QString folder; // the src/ folder the included file lives in
    QString path;   // as written between the quotes
};

QList<Include> includesOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"(([^"/]+)/[^"]*)")re"),
                                            QRegularExpression::MultilineOption);
    QList<Include> found;
    for (auto it = include.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();) {
        const auto m = it.next();
        found.append({m.captured(2), m.captured(1)});
    }
    return found;
}

QDir sourceRoot() { return QDir(QStringLiteral(QV_SOURCE_DIR "/src")); }

QStringList sourceFolders() { return sourceRoot().entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name); }

// Every source file of a folder, its ui/ and other subfolders included.
QStringList filesOf(const QString& folder) {
    QStringList files;
    QDirIterator it(sourceRoot().filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// The folder graph: which src/ folders each folder's files include from.
QHash<QString, QSet<QString>> folderGraph() {
    const QStringList folders = sourceFolders();
    QHash<QString, QSet<QString>> graph;
    for (const QString& folder : folders) {
        graph[folder];
        for (const QString& file : filesOf(folder))
            for (const Include& inc : includesOf(file))
                if (inc.folder != folder && folders.contains(inc.folder))
                    graph[folder].insert(inc.folder);
    }
    return graph;
}

// A cycle of the graph as "a -> b -> a", or empty when there is none.
QString findCycle(const QHash<QString, QSet<QString>>& graph) {
    enum State { Unseen, OnPath, Done };
    QHash<QString, State> state;
    QStringList path;
    QString cycle;
    std::function<bool(const QString&)> visit = [&](const QString& v) {
        state[v] = OnPath;
        path << v;
        QStringList next(graph.value(v).begin(), graph.value(v).end());
        next.sort(); // the same cycle reported on every run
        for (const QString& w : next) {
            if (state.value(w, Unseen) == OnPath) {
                cycle = (path.mid(path.indexOf(w)) << w).join(QStringLiteral(" -> "));
                return true;
            }
            if (state.value(w, Unseen) == Unseen && visit(w))
                return true;
        }
        path.removeLast();
        state[v] = Done;
        return false;
    };
    QStringList roots = graph.keys();
    roots.sort();
    for (const QString& v : roots)
        if (state.value(v, Unseen) == Unseen && visit(v))
            return cycle;
    return {};
}

TEST(Layering, EveryFolderHasItsPlaceInTheOrder) {
    const QStringList folders = sourceFolders();
    ASSERT_FALSE(folders.isEmpty());
    for (const QString& folder : folders)
        EXPECT_TRUE(layerOrder().contains(folder)) << "src/" << folder.toStdString() << " has no place in the layer order";
    for (const QString& folder : layerOrder())
        EXPECT_TRUE(folders.contains(folder)) << "the layer order names src/" << folder.toStdString()
                                              << ", which does not exist";
}

TEST(Layering, EachFolderIncludesOnlyItselfAndTheFoldersBelowIt) {
    const QStringList& order = layerOrder();
    for (const QString& folder : sourceFolders()) {
        const qsizetype rank = order.indexOf(folder);
        if (rank < 0)
            continue; // reported by EveryFolderHasItsPlaceInTheOrder
        const QStringList files = filesOf(folder);
        EXPECT_FALSE(files.isEmpty()) << folder.toStdString();
        for (const QString& file : files)
            for (const Include& inc : includesOf(file)) {
                const qsizetype used = order.indexOf(inc.folder);
                if (used < 0)
                    continue; // a generated header, not a folder of src/
                EXPECT_LE(used, rank) << QDir(sourceRoot()).relativeFilePath(file).toStdString() << " includes "
                                      << inc.path.toStdString() << " from a higher folder";
            }
    }
}

TEST(Layering, WidgetFreeFilesIncludeNoWidgetFile) {
    // quorvane_core is built from every file outside a ui/ folder and links no widgets.
    for (const QString& folder : sourceFolders())
        for (const QString& file : filesOf(folder)) {
            if (file.contains(QLatin1String("/ui/")))
                continue;
            for (const Include& inc : includesOf(file))
                EXPECT_FALSE(inc.path.contains(QLatin1String("/ui/")))
                    << QDir(sourceRoot()).relativeFilePath(file).toStdString() << " includes " << inc.path.toStdString();
        }
}

TEST(Layering, TheFolderGraphHasNoCycle) {
    const QString cycle = findCycle(folderGraph());
    EXPECT_TRUE(cycle.isEmpty()) << "folders include each other in a loop: " << cycle.toStdString();
}

TEST(Layering, TheCycleSearchFindsALoopAndOnlyALoop) {
    struct Case {
        const char* name;
        QHash<QString, QSet<QString>> graph;
        QString cycle;
    };
    const QString a = QStringLiteral("a"), b = QStringLiteral("b"), c = QStringLiteral("c"), d = QStringLiteral("d");
    const Case cases[] = {
        {"chain", {{a, {b}}, {b, {c}}, {c, {}}}, QString()},
        {"diamond", {{a, {b, c}}, {b, {d}}, {c, {d}}, {d, {}}}, QString()},
        {"two folders", {{a, {b}}, {b, {a}}}, QStringLiteral("a -> b -> a")},
        {"loop below a root", {{a, {b}}, {b, {c}}, {c, {d}}, {d, {b}}}, QStringLiteral("b -> c -> d -> b")},
        {"self-contained pair beside a chain", {{a, {}}, {c, {d}}, {d, {c}}}, QStringLiteral("c -> d -> c")},
    };
    for (const Case& k : cases)
        EXPECT_EQ(findCycle(k.graph), k.cycle) << k.name;
}

} // namespace
