// libFuzzer target over the ipuz reader: whatever it accepts is a word list the program can
// take, and the round trip holds: its words and clues, written as an ipuz crossword, read
// back the same.

#include "OpenFormatFuzz.h"

#include "documents/IpuzFile.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const ImportRead read = readIpuz(fuzz::view(bytes, size));
    fuzz::checkImport(read);
    if (!read.ok() || read.puzzle->wordSearch)
        return 0;
    if (const auto crossword = fuzz::stackedCrossword(*read.puzzle, 100000))
        fuzz::checkSameImport(readIpuz(ipuzCrosswordBytes(*crossword)), *read.puzzle);
    return 0;
}
