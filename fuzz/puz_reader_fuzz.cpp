// libFuzzer target over the .puz reader: whatever it accepts is a word list the program can
// take; a file whose header checksums are set afresh from its contents is never refused for
// them (unless a rebus section's own checksum fails);
// and the round trip holds: its words and clues, written as a .puz by our writer, read back
// the same, as the format carries them (or the writer names what ISO-8859-1 cannot carry and
// writes nothing).

#include "OpenFormatFuzz.h"

#include "documents/PuzFile.h"

using namespace qv;

namespace {

// The file with every checksum set from its contents.
QByteArray withFreshChecksums(QByteArray b) {
    if (const auto sums = puzChecksumsOf(b))
        putPuzChecksums(b, *sums);
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArrayView data = fuzz::view(bytes, size);
    fuzz::checkImport(readPuz(data));

    const ImportRead read = readPuz(withFreshChecksums(data.toByteArray()));
    fuzz::checkImport(read);
    // The rebus sections keep checksums of their own, which the header's do not cover.
    const bool sections = data.indexOf(QByteArrayView("GRBS")) >= 0 || data.indexOf(QByteArrayView("RTBL")) >= 0;
    fuzz::check(read.fault != OpenFormatFault::BadChecksum || sections, "fresh checksums refused");
    if (!read.ok())
        return 0;
    const auto crossword = fuzz::stackedCrossword(*read.puzzle, 255);
    if (!crossword)
        return 0;
    const PuzWrite written = puzBytes(*crossword);
    if (!written.ok()) {
        fuzz::check(written.bytes.isEmpty(), "a refused export wrote something");
        return 0;
    }
    // Typographic quotes and dashes come back as the plain marks the format carries.
    fuzz::checkSameImport(readPuz(written.bytes), *read.puzzle, [](const QString& text) { return puzText(text); });
    return 0;
}
