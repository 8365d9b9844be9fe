// libFuzzer target over the Mac Roman decoder of the old puzzle files and the translation
// tables' reader. Mac Roman gives one character per byte, ASCII as it stands; a table gives
// keys without TAB or line ends, and values no longer than their lines.

#include "FuzzSupport.h"

#include "documents/MacRoman.h"
#include "text/Catalogue.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArrayView data = fuzz::view(bytes, size);
    const QString decoded = decodeMacRoman(data);
    fuzz::check(decoded.size() == data.size(), "Mac Roman is not one character per byte");
    for (qsizetype k = 0; k < data.size(); ++k) {
        const auto byte = static_cast<unsigned char>(data[k]);
        fuzz::check(decoded[k].unicode() == macRomanToUnicode(byte), "the text and the table differ");
        if (byte < 0x80)
            fuzz::check(decoded[k].unicode() == byte, "ASCII changed");
        else
            fuzz::check(decoded[k].unicode() >= 0x80, "an upper-half byte became ASCII");
    }

    const QByteArray table = data.toByteArray();
    const QHash<QString, QString> parsed = Catalogue::parseTable(table);
    const qsizetype longest = QString::fromUtf8(table).size();
    for (auto it = parsed.cbegin(); it != parsed.cend(); ++it) {
        fuzz::check(!it.key().isEmpty() && !it.key().contains(u'\t') && !it.key().contains(u'\n'),
                    "a key that is empty or holds a TAB or line end");
        fuzz::check(it.value().size() <= longest, "a value longer than the table");
    }
    return 0;
}
