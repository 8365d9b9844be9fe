// libFuzzer target over the puzzle file readers: every layout, the player file's slots,
// the version 3/4 import, the legacy body read from a stream and the thumbnail of what they read. Whatever a reader
// accepts must write back as a file the reader accepts again, and that file, opened and
// saved once more, must come out the same.

#include "FuzzSupport.h"

#include "support/StubWindow.h"
#include "documents/Documents.h"
#include "documents/PuzzleFile.h"
#include "model/Globals.h"
#include "shell/Thumbnail.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>

namespace {

// The first line where two written files part, for the message.
int firstDifferentLine(const QByteArray& a, const QByteArray& b) {
    const QList<QByteArray> x = a.split('\n');
    const QList<QByteArray> y = b.split('\n');
    int k = 0;
    while (k < x.size() && k < y.size() && x[k] == y[k])
        ++k;
    return k + 1;
}

// What a saved puzzle is to the teacher: its texts and its words, each with its clue and place.
// (A letter left in a blocked cell by the legacy layout is not drawn, and a saved file drops it.)
const char* puzzleDifference(const qv::PuzzleFileContent& a, const qv::PuzzleFileContent& b) {
    if (a.xzone != b.xzone || a.yzone != b.yzone || a.direction != b.direction || a.applyshape != b.applyshape)
        return "the grid's size or settings";
    if (a.author != b.author || a.Puzzletitle != b.Puzzletitle || a.instructions != b.instructions)
        return "the texts";
    if (a.totalwords != b.totalwords || a.wcnt != b.wcnt || a.ucnt != b.ucnt)
        return "a count";
    for (int k = 1; k <= a.totalwords; ++k)
        if (a.list(k) != b.list(k) || a.clist(k) != b.clist(k) || a.listd(k) != b.listd(k) ||
            a.listx(k) != b.listx(k) || a.listy(k) != b.listy(k))
            return "a placed word";
    for (int k = 1; k <= a.wcnt; ++k)
        if (a.words(k) != b.words(k) || a.clues(k) != b.clues(k))
            return "the word list";
    for (int k = 1; k <= a.ucnt; ++k)
        if (a.ulist(k) != b.ulist(k))
            return "an unused word";
    for (int y = 1; y <= a.yzone; ++y)
        for (int x = 1; x <= a.xzone; ++x)
            if (a.grid(x, y) != b.grid(x, y) || (a.grid(x, y) != 1 && a.letter(x, y) != b.letter(x, y)))
                return "a cell";
    if (a.Playerpassword != b.Playerpassword || a.gposition != b.gposition || a.newbmp != b.newbmp ||
        a.stretch != b.stretch || a.Clipart.isNull() != b.Clipart.isNull())
        return "the password or the picture";
    return nullptr;
}

// Opens what the program wrote, as the user opens a saved file, and writes it again.
QByteArray openAndWrite(qv::Documents& docs, const QByteArray& written) {
    const qv::PuzzleReadResult again = qv::readPuzzleFile(written);
    if (!again.ok()) {
        std::fprintf(stderr, "written file refused: %s\n", again.problem.toUtf8().constData());
        qv::fuzz::fail("written file refused");
    }
    const QString path = qv::fuzz::scratchFile(QStringLiteral("again.qvxtext"));
    qv::fuzz::writeScratch(path, written);
    qv::fuzz::check(docs.OpenFW(path), "a written file does not open");
    return qv::writePuzzleFile(qv::globals());
}

// What the program wrote from a document it read, it must read again; opened and saved
// again it is the same puzzle, and from then on the same file, byte for byte.
void checkWritesBack(qv::Documents& docs) {
    const QByteArray written = qv::writePuzzleFile(qv::globals());
    const QByteArray second = openAndWrite(docs, written);
    if (const char* what = puzzleDifference(*qv::readPuzzleFile(written).content, *qv::readPuzzleFile(second).content)) {
        std::fprintf(stderr, "%s changed\n", what);
        qv::fuzz::fail("a written file opened and saved again is another puzzle");
    }
    const QByteArray third = openAndWrite(docs, second);
    if (third != second) {
        std::fprintf(stderr, "line %d differs\n", firstDifferentLine(second, third));
        qv::fuzz::fail("a saved file opened and saved again changed");
    }
}

void openAs(qv::Documents& docs, const QString& name, QByteArrayView data) {
    const QString path = qv::fuzz::scratchFile(name);
    qv::fuzz::writeScratch(path, data);
    if (docs.OpenFW(path))
        checkWritesBack(docs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArrayView data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    qv::test::StubWindow view;
    qv::Workspace files;
    qv::Documents docs(qv::globals(), files, view);

    // The hand-over reader starts every document anew, so one fresh state serves all.
    qv::resetGlobals();
    qv::globals().applyStartValues();
    openAs(docs, QStringLiteral("fuzz.qvxtext"), data);
    openAs(docs, QStringLiteral("fuzz.qvytext"), data);

    // The file manager's thumbnail draws whatever a reader takes, in any of the layouts.
    for (const qv::PuzzleReadResult& read : {qv::readPuzzleFile(data), qv::readOldPuzzleFile(data)})
        if (read.ok()) {
            const QImage thumbnail = qv::drawGridThumbnail(*read.content, 64);
            qv::fuzz::check(std::max(thumbnail.width(), thumbnail.height()) == 64,
                            "a thumbnail is not of the size asked for");
        }

    // The legacy body from a stream, for a width taken from the first byte.
    qv::globals().xzone = size > 0 ? bytes[0] % 27 : 0;
    QByteArray body = data.toByteArray();
    QBuffer stream(&body);
    stream.open(QIODevice::ReadOnly);
    if (docs.LoadFW4(&stream))
        checkWritesBack(docs);
    return 0;
}
