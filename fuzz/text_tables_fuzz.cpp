// libFuzzer target over the Mac Roman decoder of the old puzzle files and the list of complete
// languages the catalogue reads from the resource folder. Mac Roman gives one character per
// byte, ASCII as it stands; the list gives plain codes only. The compiled translation tables
// beside the list are made by the build from the translators' files and read by Qt, not by
// us: they are not outside input, and Qt's reader trusts their offsets.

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
    for (const QString& code : Catalogue::parseLanguageList(table)) {
        fuzz::check(!code.isEmpty() && !code.contains(u'/') && !code.contains(u'.') && !code.contains(u'\n'),
                    "a language code that is empty or could reach outside the folder");
    }
    return 0;
}
