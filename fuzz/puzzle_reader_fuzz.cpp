// libFuzzer target over the puzzle file readers: every layout, the player file's slots,
// the version 3/4 import and the legacy body read from a stream. Whatever a reader
// accepts must write back as a file the reader accepts again.

#include "FuzzSupport.h"

#include "support/StubWindow.h"
#include "documents/Documents.h"
#include "documents/PuzzleFile.h"
#include "model/Globals.h"

#include <QBuffer>

namespace {

// What the program wrote from a document it read, it must read again.
void checkWritesBack() {
    const QByteArray written = qv::writePuzzleFile(qv::globals());
    const qv::PuzzleReadResult again = qv::readPuzzleFile(written);
    if (!again.ok()) {
        std::fprintf(stderr, "written file refused: %s\n", again.problem.toUtf8().constData());
        qv::fuzz::fail("written file refused");
    }
}

void openAs(qv::Documents& docs, const QString& name, QByteArrayView data) {
    const QString path = qv::fuzz::scratchFile(name);
    qv::fuzz::writeScratch(path, data);
    if (docs.OpenFW(path))
        checkWritesBack();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArrayView data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    qv::test::StubWindow view;
    qv::Documents docs(view);

    // The hand-over reader starts every document anew, so one fresh state serves all.
    qv::resetGlobals();
    qv::globals().applyStartValues();
    openAs(docs, QStringLiteral("fuzz.qvxtext"), data);
    openAs(docs, QStringLiteral("fuzz.qvytext"), data);

    (void)qv::readOldPuzzleFile(data);

    // The legacy body from a stream, for a width taken from the first byte.
    qv::globals().xzone = size > 0 ? bytes[0] % 27 : 0;
    QByteArray body = data.toByteArray();
    QBuffer stream(&body);
    stream.open(QIODevice::ReadOnly);
    if (docs.LoadFW4(&stream))
        checkWritesBack();
    return 0;
}
