// libFuzzer target over the enciphered word/clue lists and clue dictionaries, and the
// user's own "word:definition" dictionary. Deciphering never yields more lines than the
// file holds; lines enciphered and deciphered again come back as they were; a dictionary
// built from any text answers every look-up.

#include "FuzzSupport.h"

#include "documents/PuzzleFile.h"
#include "model/Globals.h"
#include "wordlists/ClueDictionary.h"
#include "wordlists/ListCipher.h"
#include "wordlists/ListText.h"

using namespace qv;

namespace {
// The key the program reads its dictionaries with, derived once: deriving it is slow on purpose.
const ListCipher& cipher() {
    static const ListCipher c(Bans());
    return c;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArrayView data = fuzz::view(bytes, size);

    // As an enciphered file.
    int failed = 0;
    const QStringList deciphered = cipher().decipherText(data, &failed);
    const qsizetype lineCount = data.count('\n') + data.count('\r') + 1;
    fuzz::check(deciphered.size() + failed <= lineCount, "more lines deciphered than the file holds");
    const QString path = fuzz::scratchFile(QStringLiteral("list.enc"));
    fuzz::writeScratch(path, data);
    // The file reader derives its key anew each time, so only one input in 32 goes through it.
    if (size > 0 && bytes[0] % 32 == 0) {
        const std::optional<QStringList> read = cluedict::readEnciphered(path);
        fuzz::check(read.has_value() && read->size() == deciphered.size(), "the file reader differs from the text reader");
        for (qsizetype k = 0; k < deciphered.size(); ++k)
            fuzz::check(read->at(k) == oneLine(deciphered[k]), "the file reader differs from the text reader");
    }

    // As plain lines that are enciphered and read back.
    const QStringList plain = splitLines(QString::fromUtf8(data));
    int lost = 0;
    const QStringList back = cipher().decipherText(cipher().encipherLines(plain), &lost);
    fuzz::check(lost == 0 && back == plain, "enciphered lines did not come back as they were");

    // As the user's own dictionary.
    resetGlobals();
    if (cluedict::openUserDictionary(qv::globals(), path)) {
        for (const QString& line : plain.mid(0, 20)) {
            const QString word = line.section(u':', 0, 0).trimmed();
            fuzz::check(!cluedict::lookUp(qv::globals(), word).isNull(), "a look-up gave nothing");
        }
    }
    return 0;
}
