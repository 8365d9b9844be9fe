#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>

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

// ---- Definitions: what each folder's object files use and define -----------------------------

// One object file of the program: its src/ folder, the global symbols it defines and those it
// uses from elsewhere (mangled, as the linker sees them).
struct ObjectSymbols {
    QString name;   // for messages: the source path below src/
    QString folder;
    QSet<QByteArray> defined;
    QSet<QByteArray> strong; // of `defined`, those not weak (not emitted from a header's inline code)
    QSet<QByteArray> used;
};

QString demangled(const QByteArray& symbol) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(symbol.constData(), nullptr, nullptr, &status), &std::free);
    return status == 0 && text ? QString::fromUtf8(text.get()) : QString::fromLatin1(symbol);
}

// Uses of a symbol that no folder at or below the user's defines, only folders above it: the
// link-level counterpart of an upward include. A symbol defined nowhere among the objects
// (Qt's, the C++ library's) is no concern of the layering. `allowed` names (demangled)
// symbols let through for now.
QStringList upwardUses(const QList<ObjectSymbols>& objects, const QStringList& order, const QSet<QString>& allowed) {
    QHash<QByteArray, QSet<QString>> definedIn;
    for (const ObjectSymbols& o : objects)
        if (order.contains(o.folder)) // Qt's generated code belongs to no folder of its own
            for (const QByteArray& s : o.defined)
                definedIn[s].insert(o.folder);
    QStringList found;
    for (const ObjectSymbols& o : objects) {
        const qsizetype rank = order.indexOf(o.folder);
        if (rank < 0)
            continue;
        for (const QByteArray& s : o.used) {
            const auto where = definedIn.constFind(s);
            if (where == definedIn.constEnd())
                continue;
            bool reachable = false;
            QStringList above;
            for (const QString& folder : *where) {
                const qsizetype r = order.indexOf(folder);
                if (r <= rank)
                    reachable = true;
                else
                    above << folder;
            }
            const QString name = demangled(s);
            if (reachable || allowed.contains(name))
                continue;
            above.sort();
            found << QStringLiteral("%1 uses %2, defined only in %3").arg(o.name, name, above.join(QStringLiteral(", ")));
        }
    }
    found.sort();
    return found;
}

// The folder whose headers define each class of src/ ("class Name {" or "class Name : ..."),
// for the classes only one folder defines.
QHash<QString, QString> classFolders() {
    static const QRegularExpression definition(
        QStringLiteral(R"re(^\s*(?:class|struct)\s+(?:\[\[\w+\]\]\s+)?(\w+)(?:\s+final)?\s*[:{])re"),
        QRegularExpression::MultilineOption);
    QHash<QString, QSet<QString>> seen;
    for (const QString& folder : sourceFolders())
        for (const QString& file : filesOf(folder)) {
            if (!file.endsWith(QLatin1String(".h")))
                continue;
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            for (auto it = definition.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
                seen[it.next().captured(1)].insert(folder);
        }
    QHash<QString, QString> folders;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        if (it->size() == 1)
            folders.insert(it.key(), *it->cbegin());
    return folders;
}

// The class a member's demangled name belongs to ("qv::Globals::Bans() const" -> "Globals"),
// or empty for a free function, a template or anything else.
QString classOfMember(const QString& name) {
    const qsizetype open = name.indexOf(u'(');
    const QString qualified = open < 0 ? name : name.left(open);
    if (qualified.contains(u'<') || qualified.contains(u' '))
        return {};
    const QStringList parts = qualified.split(QStringLiteral("::"));
    if (parts.size() < 3 || parts.first() != QLatin1String("qv"))
        return {};
    return parts.at(parts.size() - 2);
}

// Members defined in a folder above the one whose header defines their class: the class is
// declared where lower folders see it, its code lives where they must not reach.
QStringList membersDefinedAbove(const QList<ObjectSymbols>& objects, const QStringList& order,
                                const QHash<QString, QString>& classFolder) {
    QStringList found;
    for (const ObjectSymbols& o : objects) {
        const qsizetype rank = order.indexOf(o.folder);
        if (rank < 0)
            continue;
        for (const QByteArray& s : o.strong) {
            const QString name = demangled(s);
            const QString cls = classOfMember(name);
            const QString declared = classFolder.value(cls);
            const qsizetype declaredRank = order.indexOf(declared);
            if (declaredRank >= 0 && declaredRank < rank)
                found << QStringLiteral("%1 defines %2, a member of %3 from src/%4")
                             .arg(o.name, name, cls, declared);
        }
    }
    found.sort();
    return found;
}

// The src/ folder and source path of an object file CMake built: the path below the
// library's "<target>.dir/" is the source's path below src/.
bool placeOfObject(const QString& path, QString& folder, QString& name) {
    static const QRegularExpression below(QStringLiteral(R"re(/quorvane_(?:core|ui)\.dir/(?:\./)?(([^/]+)/.*)\.o$)re"));
    const auto m = below.match(path);
    if (!m.hasMatch())
        return false;
    name = m.captured(1);
    folder = m.captured(2);
    return true;
}

// Runs nm over the files and adds each global symbol to `defined` or `used` of its object.
// False when nm could not be run.
bool readSymbols(const QStringList& files, QHash<QString, ObjectSymbols*>& byPath, QString& error) {
    for (const bool definitions : {true, false}) {
        QProcess nm;
        nm.start(QStringLiteral(QV_NM), QStringList{QStringLiteral("-A"), definitions ? QStringLiteral("--defined-only")
                                                                                      : QStringLiteral("--undefined-only")}
                                              + files);
        if (!nm.waitForFinished(120000) || nm.exitStatus() != QProcess::NormalExit || nm.exitCode() != 0) {
            error = QString::fromLocal8Bit(nm.readAllStandardError()) + nm.errorString();
            return false;
        }
        // "file.o:0000000000000040 T _ZN2qv4BansEv" or "file.o:                 U _ZN2qv4BansEv"
        static const QRegularExpression line(QStringLiteral(R"re(^(.+\.o):\s*[0-9a-fA-F]*\s+(\S)\s+(\S+)$)re"));
        for (const QByteArray& raw : nm.readAllStandardOutput().split('\n')) {
            const auto m = line.match(QString::fromUtf8(raw));
            if (!m.hasMatch())
                continue;
            ObjectSymbols* o = byPath.value(m.captured(1));
            if (!o)
                continue;
            const QChar type = m.captured(2).at(0);
            const QByteArray symbol = m.captured(3).toUtf8();
            if (!definitions)
                o->used.insert(symbol);
            else if (type.isUpper() || type == u'u') { // lower case: local to the object
                o->defined.insert(symbol);
                if (type != u'W' && type != u'V' && type != u'u')
                    o->strong.insert(symbol);
            }
        }
    }
    return true;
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

TEST(Layering, EachFolderUsesOnlyDefinitionsOfItselfAndTheFoldersBelowIt) {
    // A declaration in a lower folder can still be defined in a higher one, which the include
    // test cannot see; the object files of the build show it.
    QFile list(QStringLiteral(QV_LAYERING_OBJECTS));
    if (!list.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no list of the build's object files at " << QV_LAYERING_OBJECTS;
    QList<ObjectSymbols> objects;
    QStringList files;
    for (const QByteArray& raw : list.readAll().split('\n')) {
        const QString path = QString::fromUtf8(raw).trimmed();
        ObjectSymbols o;
        if (path.isEmpty() || !placeOfObject(path, o.folder, o.name))
            continue;
        if (!QFileInfo::exists(path))
            GTEST_SKIP() << "the object file " << path.toStdString() << " has not been built";
        files << path;
        objects.append(o);
    }
    ASSERT_FALSE(objects.isEmpty()) << QV_LAYERING_OBJECTS << " names no object file of src/";
    QHash<QString, ObjectSymbols*> byPath;
    for (qsizetype i = 0; i < files.size(); ++i)
        byPath.insert(files[i], &objects[i]);
    QString error;
    ASSERT_TRUE(readSymbols(files, byPath, error)) << QV_NM << ": " << error.toStdString();

    // Every folder of the order has objects, and the symbols were read: a broken reading
    // would otherwise pass unnoticed.
    QSet<QString> seen;
    qsizetype definitions = 0;
    for (const ObjectSymbols& o : objects) {
        seen.insert(o.folder);
        definitions += o.defined.size();
    }
    EXPECT_GT(definitions, 0);
    for (const QString& folder : layerOrder())
        EXPECT_TRUE(seen.contains(folder)) << "no object file of src/" << folder.toStdString();

    for (const QString& use : upwardUses(objects, layerOrder(), {}))
        ADD_FAILURE() << use.toStdString();
    // A member nobody below uses yet is still defined out of its class's reach.
    for (const QString& member : membersDefinedAbove(objects, layerOrder(), classFolders()))
        ADD_FAILURE() << member.toStdString();
}

TEST(Layering, TheDefinitionCheckFindsAnUpwardUseAndOnlyThat) {
    const QStringList order = {QStringLiteral("low"), QStringLiteral("mid"), QStringLiteral("high")};
    const QByteArray f = "_ZN2qv1fEv", g = "_ZN2qv1gEv"; // qv::f(), qv::g()
    auto object = [](const char* folder, QSet<QByteArray> defined, QSet<QByteArray> used) {
        const QSet<QByteArray> strong = defined;
        return ObjectSymbols{QStringLiteral("%1/x.cpp").arg(QLatin1String(folder)), QLatin1String(folder),
                             std::move(defined), strong, std::move(used)};
    };
    struct Case {
        const char* name;
        QList<ObjectSymbols> objects;
        QSet<QString> allowed;
        QStringList found;
    };
    const Case cases[] = {
        {"defined below", {object("low", {f}, {}), object("mid", {}, {f})}, {}, {}},
        {"defined in the same folder", {object("mid", {f}, {}), object("mid", {}, {f})}, {}, {}},
        {"defined nowhere among the objects", {object("low", {}, {g})}, {}, {}},
        {"defined above only",
         {object("high", {f}, {}), object("low", {}, {f})},
         {},
         {QStringLiteral("low/x.cpp uses qv::f(), defined only in high")}},
        {"defined above and below", {object("high", {f}, {}), object("low", {f}, {}), object("mid", {}, {f})}, {}, {}},
        {"defined above but let through", {object("high", {f}, {}), object("low", {}, {f})}, {QStringLiteral("qv::f()")}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(upwardUses(c.objects, order, c.allowed), c.found) << c.name;
}

TEST(Layering, TheMemberCheckFindsAMemberDefinedAboveItsClass) {
    const QStringList order = {QStringLiteral("low"), QStringLiteral("high")};
    const QHash<QString, QString> classFolder = {{QStringLiteral("Globals"), QStringLiteral("low")},
                                                 {QStringLiteral("Window"), QStringLiteral("high")}};
    const QByteArray bans = "_ZNK2qv7Globals4BansEv";  // qv::Globals::Bans() const
    const QByteArray show = "_ZN2qv6Window4showEv";    // qv::Window::show()
    const QByteArray freeBans = "_ZN2qv4BansEv";       // qv::Bans()
    auto object = [](const char* folder, QSet<QByteArray> strong) {
        return ObjectSymbols{QStringLiteral("%1/x.cpp").arg(QLatin1String(folder)), QLatin1String(folder), strong,
                             strong, {}};
    };
    EXPECT_EQ(membersDefinedAbove({object("high", {bans})}, order, classFolder),
              QStringList{QStringLiteral("high/x.cpp defines qv::Globals::Bans() const, a member of Globals from src/low")});
    EXPECT_TRUE(membersDefinedAbove({object("low", {bans}), object("high", {show, freeBans})}, order, classFolder).isEmpty());
    EXPECT_EQ(classOfMember(QStringLiteral("qv::Globals::Bans() const")), QStringLiteral("Globals"));
    EXPECT_EQ(classOfMember(QStringLiteral("qv::Bans()")), QString());
    EXPECT_EQ(classOfMember(QStringLiteral("qv::Array2<int, 25, 20>::at(int, int)")), QString());
}

} // namespace
