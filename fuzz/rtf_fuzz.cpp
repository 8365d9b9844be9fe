// libFuzzer target over the RTF converter and the import preview's RTF lines: whatever the
// input, the plain text is no longer than it, and text that is not RTF is only decoded
// (UTF-8, or Windows-1252 where it is not valid UTF-8).

#include "FuzzSupport.h"

#include "dictionary/ImportPreview.h"
#include "platform/RtfText.h"
#include "platform/TextLines.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray data = fuzz::view(bytes, size).toByteArray();
    const QString plain = RtfText::toPlainText(data);
    fuzz::check(plain.size() <= data.size(), "the plain text is longer than the RTF");
    if (!RtfText::looksLikeRtf(data))
        fuzz::check(plain == decodeText(data), "text that is not RTF was changed");
    // The same through the text overload, as pasted text arrives.
    const QString asText = QString::fromUtf8(data);
    const QString fromText = RtfText::toPlainText(asText);
    fuzz::check(fromText.size() <= asText.toUtf8().size(), "the plain text is longer than the text it came from");
    const QStringList lines = rtfPreviewLines(plain);
    fuzz::check(lines.size() <= plain.size() + 1, "more lines than line feeds");
    return 0;
}
