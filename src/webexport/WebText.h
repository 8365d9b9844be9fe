#pragma once

#include <QString>

namespace qv {

// How a text from the user or a file is written into a web page, by where it lands. Every
// web export writes such texts only through these, so a title, an instruction, a clue, a
// letter or a file name shows as the text it is and never becomes markup or script.

// Text between tags: & < > " ' become character references.
QString htmlText(const QString& text);
// An attribute value, quoted or not: the same five characters as references.
QString htmlAttribute(const QString& text);
// The inside of a JavaScript string literal in either kind of quotes: backslash, both
// quotes, CR, LF, U+2028 and U+2029 as escapes, and "<" as \x3C so that neither "</script>"
// nor "<!--" can form inside a script element.
QString jsString(const QString& text);
// A file name as the last step of a relative address: every byte of its UTF-8 form outside
// the unreserved characters (letters, digits, - . _ ~) percent-encoded. The result holds no
// character that HTML or JavaScript treats specially.
QString fileNameInAddress(const QString& fileName);

} // namespace qv
