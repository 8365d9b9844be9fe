// Every writer of the program against a disk that refuses the bytes: a file-size limit, a
// read-only folder and a full file system. Each must report the failure, leave the old file
// byte for byte as it was, and leave no temporary file beside it.

#include "dialogs/ShapeFile.h"
#include "dictionary/ADictionary.h"
#include "dictionary/ImportPreview.h"
#include "documents/Documents.h"
#include "model/Globals.h"
#include "platform/SaveFile.h"
#include "preferences/PrefsFile.h"
#include "preferences/WindowPosition.h"
#include "shell/BatchPrint.h"
#include "shell/CommandLine.h"
#include "support/PuzzleFixtures.h"
#include "support/RecordingDocumentView.h"
#include "support/RecordingObserver.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedFileDialogs.h"
#include "webexport/PageWriter.h"
#include "webexport/WebExport.h"
#include "webexport/interactive/InteractivePage.h"
#include "wordlists/WordLists.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace qv;
using namespace qv::test;

namespace {

// The failure cases read the file back and compare it with these 37 bytes, so a truncated,
// half-written or replaced file shows up.
const QByteArray kOldBytes = "the file as it stood before the save\n";
const QString kSaving = QStringLiteral("File Saving Error");

// Points the per-user configuration folder at `folder` while it lives.
class ConfigFolderAt {
public:
    // The old value is taken in the initializer list, before the body overwrites the variable.
    explicit ConfigFolderAt(const QString& folder) : old_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    }
    // A variable that was unset comes back set but empty, which the XDG rules treat as the same
    // thing.
    ~ConfigFolderAt() { qputenv("XDG_CONFIG_HOME", old_); }
    ConfigFolderAt(const ConfigFolderAt&) = delete;
    ConfigFolderAt& operator=(const ConfigFolderAt&) = delete;

private:
    QByteArray old_;
};

// What a writer needs beyond its folder: the document, the dialogs and the alerts.
struct Scene {
    FreshGlobals fresh;
    RecordingObserver observer;
    RecordingDocumentView view;
    ScriptedFileDialogs dialogs;
    ScriptedAlerts alerts;
    Workspace files;
    // Built from `files` and `view`, so it has to stay declared after them: members are
    // constructed in declaration order.
    Documents docs{globals(), files, view};
    Scene() { globals().applyStartValues(); }
};

// The test runs `write` twice, in a free folder and in the troubled one, so both functions must
// take their paths from `folder` and keep no state between runs.
struct Writer {
    const char* name;
    // The file the writer writes when its folder is `folder`.
    std::function<QString(const QString& folder)> target;
    // Writes; true when the writer says it wrote.
    std::function<bool(Scene&, const QString& folder)> write;
    // The writer shows "File Saving Error" itself (the others leave it to their window).
    bool alerts;
};

// The path is worked out while the override is in force, and the return value is made before
// `config` goes. The matching `write` sets the same override, or the test would watch a different
// file from the one written.
QString configFile(const QString& folder, QString (*path)()) {
    const ConfigFolderAt config(folder);
    return path();
}

// Forty lines of 62 characters give at least 2480 characters, so a limit of half the size cuts
// well into the page.
WebPage samplePage() {
    WebPage page;
    for (int k = 0; k < 40; ++k)
        page.line(QStringLiteral("<p>A line of the page that makes it long enough to matter.</p>"));
    return page;
}

const Writer kWriters[] = {
    {"PuzzleFile", [](const QString& f) { return f + QStringLiteral("/puzzle.qvxtext"); },
     [](Scene& s, const QString& f) {
         s.files.savevolfile = f + QStringLiteral("/puzzle.qvxtext");
         return s.docs.SaveFW() == SaveResult::Saved;
     },
     true},
    {"PlayerFile", [](const QString& f) { return f + QStringLiteral("/puzzle.qvytext"); },
     [](Scene& s, const QString& f) {
         // The scripted answer has to be queued before the save asks for a path.
         s.dialogs.choose(f + QStringLiteral("/puzzle.qvytext"));
         return s.docs.SavePQV2() == SaveResult::Saved;
     },
     true},
    {"ShapeFile", [](const QString& f) { return f + QStringLiteral("/shape.shp"); },
     [](Scene&, const QString& f) {
         ShapeArray<int> mask;
         mask.setAll(2);
         return writeShapeFile(f + QStringLiteral("/shape.shp"), mask);
     },
     false},
    {"Preferences", [](const QString& f) { return configFile(f, preferencesPath); },
     [](Scene&, const QString& f) {
         // Must outlive the call below, because the path is looked up under the overridden folder.
         const ConfigFolderAt config(f);
         return Saveprefs(globals());
     },
     false},
    {"WindowPosition", [](const QString& f) { return configFile(f, windowPositionPath); },
     [](Scene&, const QString& f) {
         const ConfigFolderAt config(f);
         return SaveWin(QRect(120, 80, 1024, 700));
     },
     false},
    {"WordList", [](const QString& f) { return f + QStringLiteral("/words.txt"); },
     [](Scene&, const QString& f) {
         return writeListFile(f + QStringLiteral("/words.txt"),
                                         {QStringLiteral("APPLE"), QStringLiteral("BANANA"), QStringLiteral("CHERRY")});
     },
     true},
    {"DictionaryText", [](const QString& f) { return f + QStringLiteral("/dictionary.txt"); },
     [](Scene&, const QString& f) {
         return writeDictionaryText(f + QStringLiteral("/dictionary.txt"),
                                    {QStringLiteral("APPLE:A fruit"), QStringLiteral("PEAR:Another fruit")});
     },
     false},
    {"CustomDictionary", [](const QString& f) { return f + QStringLiteral("/custom.txt"); },
     [](Scene&, const QString& f) {
         ADictionary dictionary;
         dictionary.AddToDictionary(QStringLiteral("APPLE"), QStringLiteral("A fruit"));
         dictionary.AddToDictionary(QStringLiteral("PEAR"), QStringLiteral("Another fruit"));
         dictionary.DictionaryChanged = true;
         // This writer reports failure by throwing, which is turned into the table's bool here. An
         // exception not derived from std::runtime_error escapes and fails the test.
         try {
             dictionary.SaveCustomDictionary(f + QStringLiteral("/custom.txt"));
         } catch (const std::runtime_error&) {
             return false;
         }
         return true;
     },
     false},
    {"WebPage", [](const QString& f) { return f + QStringLiteral("/page.htm"); },
     [](Scene&, const QString& f) { return savePageOrAlert(f + QStringLiteral("/page.htm"), samplePage()); }, true},
    {"InteractivePagePicture", [](const QString& f) { return f + QStringLiteral("/Clipart.jpg"); },
     [](Scene& s, const QString& f) {
         makeSmallPuzzle(globals());
         QImage picture(120, 90, QImage::Format_RGB32);
         picture.fill(Qt::darkCyan);
         globals().Clipart = picture;
         // Answers are queued before the export runs, the page's path ahead of the picture's. The
         // file watched is the picture, so a page.html left behind by a failed export shows up as
         // an extra file in the folder listing.
         s.alerts.answer(AlertButton::Action); // yes, the page shows the background picture
         s.dialogs.choose(f + QStringLiteral("/page.html"));
         s.dialogs.choose(f + QStringLiteral("/Clipart.jpg"));
         WebExportOptions web;
         // The test expects exactly one alert from a writer that shows its own. The question is
         // therefore dropped from the front of the list below, unless the first alert is already
         // the saving error.
         const bool written = ExportHTMLP4(globals(), web, s.files) == WebPageOutcome::Written;
         // The question before the picture is asked whatever the disk does.
         if (!s.alerts.shown.empty() && s.alerts.shown.front().message != kSaving)
             s.alerts.shown.erase(s.alerts.shown.begin());
         return written;
     },
     true},
    // quorvane --pdf: the sheets are printed whole before the file is written.
    {"CommandLinePdf", [](const QString& f) { return f + QStringLiteral("/sheets.pdf"); },
     [](Scene&, const QString& f) {
         // The word list lives in a folder of its own, so it neither counts as a leftover nor
         // lands on the full or read-only disk. At 37 bytes it also fits under a size limit of
         // half a PDF.
         QTemporaryDir inputs;
         const QString list = inputs.filePath(QStringLiteral("fruit.txt"));
         QFile words(list);
         if (!words.open(QIODevice::WriteOnly) || words.write("APPLE\tA red fruit\nPEAR\tA green fruit\n") < 0)
             return false;
         words.close();
         std::FILE* errors = std::tmpfile();
         const int status = runBatch(
             parseCommandLine({QStringLiteral("--pdf"), f + QStringLiteral("/sheets.pdf"),
                               QStringLiteral("--default-settings"), list}),
             errors);
         // runBatch leaves the stream positioned after its messages, so it is wound back before
         // reading.
         std::rewind(errors);
         QFile said;
         said.open(errors, QIODevice::ReadOnly);
         const QString text = QString::fromLocal8Bit(said.readAll());
         // QFile does not own a stream handed to it as a FILE*, so it is closed first and the
         // stream itself by fclose.
         said.close();
         std::fclose(errors);
         // The random first start may leave PEAR out, and that notice comes first.
         if (status != 0) {
             const QStringList lines = text.split(u'\n');
             // A nonfatal check: a wrong message is recorded as a failure, and the writer still
             // returns its status to the test.
             EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith(kSaving); }))
                 << qPrintable(text);
         }
         return status == 0;
     },
     false},
    {"OneShotHelper", [](const QString& f) { return f + QStringLiteral("/plain.bin"); },
     [](Scene&, const QString& f) {
         // With 3000 bytes to write, the size limit comes to 1500, so the write is stopped part
         // way.
         return writeFileWhole(f + QStringLiteral("/plain.bin"), QByteArray(3000, 'x'), FileAccess::OwnerOnly);
     },
     false},
};

// Test names say which writer; so do failure messages.
void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

enum class Trouble { SizeLimit, ReadOnlyFolder, FullDisk };

// These strings become part of the test names, so they must keep to letters, digits and
// underscores.
const char* troubleName(Trouble t) {
    switch (t) {
    case Trouble::SizeLimit: return "SizeLimit";
    case Trouble::ReadOnlyFolder: return "ReadOnlyFolder";
    case Trouble::FullDisk: return "FullDisk";
    }
    return "";
}

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints.
void PrintTo(Trouble trouble, std::ostream* out) { *out << troubleName(trouble); }

// A file-size limit with SIGXFSZ ignored, so a write past it fails with EFBIG instead of
// ending the process; both are put back when it goes.
class SizeLimit {
public:
    explicit SizeLimit(rlim_t bytes) {
        // The signal is ignored before the limit drops, so there is no moment when a long write
        // could end the process.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // The hard limit is left alone. An unprivileged process may raise its soft limit again up
        // to the hard one, which is what lets the destructor restore it.
        limit.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~SizeLimit() {
        // The reverse of the constructor: the limit goes up first, then the signal handler comes
        // back.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    SizeLimit(const SizeLimit&) = delete;
    SizeLimit& operator=(const SizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

// A small file system of its own mounted on a folder (only root may), taken off when it goes.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder) : folder_(QFile::encodeName(folder)) {
        // The size option caps the file system at 64 KiB, so filling it is quick and does not
        // touch the real disk.
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    // MNT_DETACH takes the mount out of the folder tree at once, even if a file on it is still
    // open.
    ~SmallFileSystem() {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool mounted() const { return mounted_; }
    // Remounting changes the flags and keeps the files, so the old file is still there to be
    // compared afterwards.
    bool makeReadOnly() const {
        return ::mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
    }
    bool makeWritable() const { return ::mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT, "size=64k") == 0; }
    // Fills the file system to its last byte with one file.
    bool fill(const QString& path) const {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(512, 'f');
        qint64 total = 0;
        // Writes 512 bytes at a time until one fails. A short write counts what it stored and the
        // loop goes on.
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), static_cast<size_t>(block.size()));
            if (n <= 0)
                break;
            total += n;
        }
        for (;;) { // the last bytes of a nearly full page
            if (::write(fd, "f", 1) != 1)
                break;
        }
        ::close(fd);
        // False when not even the first block went in, so the test does not go on with a filler
        // that holds nothing.
        return total > 0;
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// The marker differs from kOldBytes, so a file that was deleted or cannot be opened fails the
// comparison too.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// The parent folders are created first, since a target may lie deeper than the test's folder, as a
// settings path can.
bool writeOldFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(kOldBytes) == kOldBytes.size();
}

// Every file below `folder`, by its path inside it.
QStringList filesBelow(const QString& folder) {
    QStringList out;
    const QDir root(folder);
    std::function<void(const QString&)> walk = [&](const QString& dir) {
        // Hidden entries are included so that a temporary file with a leading dot is found.
        // Folders are walked but not listed, so an empty new folder goes unnoticed.
        for (const QFileInfo& info : QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (info.isDir())
                walk(info.absoluteFilePath());
            else
                out << root.relativeFilePath(info.absoluteFilePath());
        }
    };
    walk(folder);
    // Sorted so that two listings can be compared whatever order the folders were read in.
    out.sort();
    return out;
}

// Each of the 12 writers meets each of the 3 troubles, giving 36 tests.
class FullDiskTable : public ::testing::TestWithParam<std::tuple<Writer, Trouble>> {};

TEST_P(FullDiskTable, FailedWriteIsReportedAndTheOldFileStays) {
    const Writer& writer = std::get<0>(GetParam());
    const Trouble trouble = std::get<1>(GetParam());
    const bool root = ::geteuid() == 0;
    if (trouble == Trouble::FullDisk && !root)
        GTEST_SKIP() << "a full file system is mounted only when the tests run as root";

    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString folder = base.filePath(QStringLiteral("disk"));
    const QString free = base.filePath(QStringLiteral("free"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(free));

    // How long the new file is, from a write where nothing stands in the way.
    qint64 newSize = 0;
    {
        // The trial run has its own Scene, gone before the real one is made, so its alerts and
        // queued answers do not carry over.
        Scene scene;
        ASSERT_TRUE(writer.write(scene, free)) << "the writer fails even with room to write";
        newSize = QFileInfo(writer.target(free)).size();
        // At least 2 bytes, so that half the size is a limit above zero and still below what the
        // writer needs.
        ASSERT_GT(newSize, 1);
    }

    // Declared after `base`, so it is unmounted before the temporary folder is deleted.
    std::optional<SmallFileSystem> disk;
    if (trouble == Trouble::FullDisk || (trouble == Trouble::ReadOnlyFolder && root)) {
        // Root writes into any folder whatever its permissions: a read-only mount stops it.
        disk.emplace(folder);
        if (!disk->mounted())
            GTEST_SKIP() << "no file system could be mounted here: " << troubleName(trouble) << " not tried";
    }
    const QString target = writer.target(folder);
    // Written after the mount, which would otherwise hide it, and before the trouble starts.
    ASSERT_TRUE(writeOldFile(target));
    const QStringList before = filesBelow(folder);

    Scene scene;
    // Starts as true so that a case which never ran the writer would fail the check below.
    bool wrote = true;
    switch (trouble) {
    case Trouble::SizeLimit: {
        // The limit holds for the whole process, so it is confined to this block and lifted before
        // results are checked and reported.
        const SizeLimit limit(static_cast<rlim_t>(newSize / 2));
        ASSERT_TRUE(limit.active());
        wrote = writer.write(scene, folder);
        break;
    }
    case Trouble::ReadOnlyFolder:
        if (disk) {
            ASSERT_TRUE(disk->makeReadOnly());
            wrote = writer.write(scene, folder);
            ASSERT_TRUE(disk->makeWritable());
        } else {
            // The target's own folder loses write permission, not `folder`, as the two can differ.
            // The old file stays writable itself, so a writer that overwrote it in place would
            // succeed and be caught.
            const QString dir = QFileInfo(target).absolutePath();
            ASSERT_TRUE(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            wrote = writer.write(scene, folder);
            // Put back so that the temporary folder can be deleted at the end.
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        break;
    case Trouble::FullDisk: {
        const QString filler = folder + QStringLiteral("/filler");
        ASSERT_TRUE(disk->fill(filler));
        wrote = writer.write(scene, folder);
        // The filler was not there when `before` was listed, so it has to go before the listings
        // are compared.
        QFile::remove(filler);
        break;
    }
    }

    EXPECT_FALSE(wrote) << writer.name << " reported success";
    EXPECT_EQ(fileBytes(target), kOldBytes) << writer.name << " changed the old file";
    EXPECT_EQ(filesBelow(folder), before) << writer.name << " left a file behind";
    if (writer.alerts) {
        // Fatal on a wrong count, because the next line indexes the first alert.
        ASSERT_EQ(scene.alerts.shown.size(), 1u) << writer.name;
        EXPECT_EQ(scene.alerts.shown[0].message, kSaving);
    } else {
        EXPECT_TRUE(scene.alerts.shown.empty()) << writer.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FullDiskTable,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::Values(Trouble::SizeLimit, Trouble::ReadOnlyFolder,
                                                              Trouble::FullDisk)),
                         [](const auto& info) {
                             // Gives names such as PuzzleFile_SizeLimit, which must be unique
                             // within the suite.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    troubleName(std::get<1>(info.param));
                         });

TEST(SaveFile, WritesTheWholeFileAndKeepsItToTheOwnerWhenAsked) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.bin"));
    ASSERT_TRUE(writeOldFile(path));
    // Larger than any write buffer, and not a multiple of a block.
    QByteArray bytes(70001, '\0');
    // The cast keeps the low byte, so byte 37 is 259 stored as 3. The changing pattern shows up a
    // lost or misplaced piece that zeros would hide.
    for (qsizetype k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<char>(k * 7);
    ASSERT_TRUE(writeFileWhole(path, bytes, FileAccess::OwnerOnly));
    EXPECT_EQ(fileBytes(path), bytes);
    // Looks at the group and other read and write bits and expects none, even though the file
    // being replaced was made with default permissions.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                               QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(filesBelow(dir.path()), QStringList{QStringLiteral("out.bin")});
}

} // namespace
