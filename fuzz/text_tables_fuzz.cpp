// libFuzzer target over the Mac Roman decoder of the old puzzle files and what the catalogue
// reads from the resource folder: a compiled translation table (read by Qt's QTranslator) and
// the list of complete languages. Mac Roman gives one character per byte, ASCII as it stands; a
// table answers look-ups or refuses to load; the list gives plain codes only.

#include "FuzzSupport.h"

#include "documents/MacRoman.h"
#include "text/Catalogue.h"

#include <QTranslator>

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
    QTranslator translator;
    if (translator.load(reinterpret_cast<const uchar*>(table.constData()), int(table.size()))) {
        (void)translator.translate("App", "Save", "kFileSave");
        (void)translator.translate("FixedText", "Prefs");
        (void)translator.isEmpty();
    }
    return 0;
}
