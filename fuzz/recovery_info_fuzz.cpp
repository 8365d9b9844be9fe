// libFuzzer target over a recovery copy's information file, as the start reads it before
// offering the copy: whatever the file holds, reading takes no harm, and the file named,
// written and read again, is the same. The copy beside it is a puzzle file, which
// puzzle_reader_fuzz covers.

#include "FuzzSupport.h"

#include "documents/RecoveryCopies.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArrayView data = fuzz::view(bytes, size);
    const RecoveryInfo read = readRecoveryInfo(data);
    const RecoveryInfo again = readRecoveryInfo(recoveryInfoText(read));
    fuzz::check(again.originalFile == read.originalFile, "the original file changed on the way round");

    // The same bytes beside a copy in a folder of copies, as the start finds them.
    const QString folder = fuzz::scratchFile(QStringLiteral("recovery"));
    fuzz::writeScratch(folder + QStringLiteral("/left.qvrecovery"), "6\n");
    fuzz::writeScratch(folder + QStringLiteral("/left.qvrecovery-info"), data);
    RecoveryCopies copies(folder);
    const QList<LeftBehindCopy> found = copies.leftBehind();
    fuzz::check(found.size() == 1, "the copy was not offered");
    fuzz::check(found[0].originalFile == read.originalFile, "the folder's reading differs");
    copies.discard(found[0]);
    return 0;
}
