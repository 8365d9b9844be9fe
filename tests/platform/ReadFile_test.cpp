// Every reader of a file the user names, handed a named pipe in its place. Opening a pipe
// waits until some other program writes into it, so a reader that opened one stood frozen,
// with the window and the puzzle shown in it. Each must refuse the pipe as a file it cannot
// read, and leave the puzzle shown as it was.

#include "dialogs/ShapeFile.h"
#include "dictionary/DictionaryLoading.h"
#include "documents/Documents.h"
#include "documents/IpuzFile.h"
#include "documents/OpenPuzzle.h"
#include "documents/PuzzleFile.h"
#include "host/Pictures.h"
#include "platform/ReadFile.h"
#include "support/PuzzleFixture.h"
#include "support/PuzzleFixtures.h"
#include "support/RecordingDocumentView.h"
#include "support/RecordingWordListHost.h"
#include "wordlists/ClueDictionary.h"
#include "wordlists/WordLists.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <ostream>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;
using namespace qv::test;

namespace {

// A named pipe with a writer waiting on its other end: each time a reader opens the pipe, the
// writer puts `bytes` in and closes it, so a reader that opens it reads them and comes to the
// end. When it goes, the pipe is opened here without waiting, which lets the waiting writer
// through one last time.
class FedPipe {
public:
    FedPipe(const QString& path, const QByteArray& bytes) : path_(QFile::encodeName(path)) {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            writer_ = std::thread([this, bytes] {
                // A reader that closes the pipe before reading all of it ends a write with
                // an error instead of ending the test program.
                sigset_t pipeSignal;
                sigemptyset(&pipeSignal);
                sigaddset(&pipeSignal, SIGPIPE);
                pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
                while (!done_) {
                    const int fd = ::open(path_.constData(), O_WRONLY);
                    if (fd < 0)
                        return;
                    qsizetype written = 0;
                    while (written < bytes.size()) {
                        const ssize_t n =
                            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
                        if (n <= 0)
                            break;
                        written += n;
                    }
                    ::close(fd);
                }
            });
    }
    ~FedPipe() {
        if (!made_)
            return;
        done_ = true;
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (fd >= 0)
            ::close(fd);
    }
    FedPipe(const FedPipe&) = delete;
    FedPipe& operator=(const FedPipe&) = delete;
    bool made() const { return made_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> done_ = false;
    std::thread writer_;
};

QByteArray pngBytes() {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

struct Reader {
    const char* name;
    const char* fileName;
    // What the pipe carries: a file this reader takes when it is a plain file.
    std::function<QByteArray()> content;
    // Reads the file; true when the reader took it.
    std::function<bool(const QString& path)> read;
    // The reader shows its own alert when it cannot read the file.
    bool alerts;
};

void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

const Reader kReaders[] = {
    {"PuzzleFile", "lesson.qvxtext", [] { return writePuzzleFile(globals()); },
     [](const QString& path) {
         RecordingDocumentView view;
         Workspace files;
         Documents docs(globals(), files, view);
         return docs.OpenFW(path);
     },
     true},
    {"OpenFormat", "lesson.ipuz", [] { return ipuzCrosswordBytes(openCrosswordFromState(globals())); },
     [](const QString& path) { return readOpenFormatFile(path).ok(); }, false},
    {"ShapeFile", "shape.sqvtext",
     [] {
         ShapeArray<int> mask;
         mask.setAll(2);
         return shapeFileBytes(mask);
     },
     [](const QString& path) { return readShapeFile(path).has_value(); }, false},
    {"WordList", "words.txt", [] { return QByteArray("APPLE\nBANANA\nCHERRY\n"); },
     [](const QString& path) {
         RecordingWordListHost host;
         return wordlists::Launchlist(globals(), host.files, host, host, path);
     },
     true},
    {"Picture", "picture.png", [] { return pngBytes(); },
     [](const QString& path) { return readOutsidePicture(path, {QByteArrayLiteral("png")}).read(); }, false},
    {"CustomDictionary", "dictionary.txt", [] { return QByteArray("APPLE : A red fruit\nPEAR : A green fruit\n"); },
     [](const QString& path) { return openCustomDictionary(globals(), path); }, true},
    // The clue window's own dictionary, opened with its Open Dictionary button.
    {"ClueDictionary", "clues.txt", [] { return QByteArray("APPLE:A red fruit\nPEAR:A green fruit\n"); },
     [](const QString& path) { return cluedict::openUserDictionary(globals(), path); }, true},
};

class PipeReaders : public PuzzleFixture, public ::testing::WithParamInterface<Reader> {};

// Each reader takes its content from a plain file: the refusal below is the pipe's alone.
TEST_P(PipeReaders, TakeTheirContentFromAPlainFile) {
    const Reader& reader = GetParam();
    makeSmallPuzzle(g);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QLatin1String(reader.fileName));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reader.content());
    file.close();
    EXPECT_TRUE(reader.read(path)) << reader.name;
}

TEST_P(PipeReaders, RefuseANamedPipeAndKeepThePuzzle) {
    const Reader& reader = GetParam();
    makeSmallPuzzle(g);
    const QByteArray content = reader.content();
    const QStringList wordsBefore = wordList();
    const int placedBefore = g.totalwords;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QLatin1String(reader.fileName));
    const FedPipe pipe(path, content);
    ASSERT_TRUE(pipe.made());

    EXPECT_FALSE(reader.read(path)) << reader.name << " read the pipe";
    EXPECT_EQ(alerts.shown.size(), reader.alerts ? 1u : 0u) << reader.name;
    EXPECT_EQ(wordList(), wordsBefore) << reader.name;
    EXPECT_EQ(g.totalwords, placedBefore) << reader.name;
}

INSTANTIATE_TEST_SUITE_P(EveryReader, PipeReaders, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

// A text editor saves a list as "Unicode": UTF-16 behind a byte-order mark, either byte order.
// Each reader of teachers' text files takes it as the same list written in UTF-8.
class UnicodeFiles : public PuzzleFixture {
protected:
    QString write(const QString& name, const QString& text, bool bigEndian) {
        QStringEncoder encoder(bigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE);
        const QByteArray bytes = (bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE")) + QByteArray(encoder.encode(text));
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(UnicodeFiles, EveryTextReaderTakesThem) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        RecordingWordListHost host;
        ASSERT_TRUE(wordlists::Launchlist(globals(), host.files, host, host, write("words.txt", QStringLiteral("APPLE\r\nCAF\u00c9\r\nPEAR\r\n"), bigEndian)));
        EXPECT_EQ(wordList(), QStringList({"APPLE", QStringLiteral("CAF\u00c9"), "PEAR"}));
        EXPECT_TRUE(alerts.shown.empty());

        ASSERT_TRUE(openCustomDictionary(
            globals(), write("dictionary.txt", QStringLiteral("CAF\u00c9 : A small restaurant\r\n"), bigEndian)));
        EXPECT_EQ(g.tempwc, QStringList({QStringLiteral("CAF\u00c9 : A small restaurant")}));

        ASSERT_TRUE(cluedict::openUserDictionary(globals(), write("clues.txt", QStringLiteral("CAF\u00c9:A small restaurant\n"), bigEndian)));
        EXPECT_EQ(g.tempwc, QStringList({QStringLiteral("CAF\u00c9:A small restaurant")}));
        EXPECT_TRUE(alerts.shown.empty());
    }
}

// The helper itself: a plain file and a link to one open; a pipe and a folder do not.
TEST(OpenToRead, OpensPlainFilesAndLinksToThemOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("APPLE\n");
    }
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(plain, link));
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    const FedPipe fed(pipe, "APPLE\n");
    ASSERT_TRUE(fed.made());
    const QString pipeLink = dir.filePath(QStringLiteral("pipe-link.txt"));
    ASSERT_TRUE(QFile::link(pipe, pipeLink));

    const struct {
        QString path;
        bool opens;
    } cases[] = {
        {plain, true}, {link, true}, {pipe, false}, {pipeLink, false}, {dir.path(), false},
        {dir.filePath(QStringLiteral("missing.txt")), false},
    };
    for (const auto& c : cases) {
        QFile f(c.path);
        EXPECT_EQ(openToRead(f), c.opens) << qPrintable(c.path);
        if (c.opens) {
            EXPECT_EQ(f.readAll(), QByteArray("APPLE\n"));
        }
    }
}

} // namespace
