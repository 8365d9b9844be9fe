/*
 * Strips RTF down to plain text in a single pass over the bytes, building no tree. Input without
 * the RTF header goes straight to decodeText; the rest goes to a Parser that lives for one run.
 * Text reaches the result in two ways: plain bytes gather in raw_ and are decoded as a run, while
 * escapes and control words append characters to out_ directly, so raw_ has to be flushed before
 * either. A stack with an entry for each open group holds what a closing brace must undo.
 */
#include "platform/RtfText.h"
#include "platform/TextLines.h"

#include <QSet>

#include <vector>

namespace qv {

namespace {

// Destinations whose text is never part of the document's body.
const QSet<QByteArray>& skippedDestinations() {
    static const QSet<QByteArray> s = {
        "fonttbl",  "colortbl",   "stylesheet", "info",      "listtable", "listoverridetable",
        "revtbl",   "rsidtbl",    "generator",  "pict",      "object",    "fldinst",
        "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl",
        "header",   "headerl",    "headerr",    "headerf",   "footer",    "footerl",
        "footerr",  "footerf",    "footnote",   "annotation", "atnid",    "atnauthor",
        "bkmkstart", "bkmkend",   "nonshppict", "shppict",   "mmathPr",   "filetbl",
        "pgdsctbl", "private",    "userprops",  "operator",  "author",    "title",
        "subject",  "keywords",   "comment",    "doccomm",   "company",   "template",
        "expandedcolortbl", "listtext", "pntext", "pntxta", "pntxtb", "objdata", "blipuid"};
    return s;
}

struct GroupState {
    bool skip = false;
    int uc = 1; // characters that follow a \u as its fallback
};

class Parser {
public:
    explicit Parser(const QByteArray& in) : in_(in) {}

    QString run() {
        std::vector<GroupState> stack;
        stack.push_back(GroupState{});
        const qsizetype n = std::min(in_.size(), RtfText::kMaxInput);
        qsizetype i = 0;
        int pendingFallback = 0;
        while (i < n) {
            const char c = in_[i];
            if (c == '{') {
                flushRaw();
                if (static_cast<int>(stack.size()) >= RtfText::kMaxDepth)
                    break;
                stack.push_back(stack.back());
                pendingFallback = 0;
                ++i;
                // "{\*\dest ...}" is an ignorable destination.
                if (i + 1 < n && in_[i] == '\\' && in_[i + 1] == '*')
                    stack.back().skip = true;
                continue;
            }
            if (c == '}') {
                flushRaw();
                // The bottom entry stays even when the input closes more groups than it opened, so
                // stack.back() is valid throughout.
                if (stack.size() > 1)
                    stack.pop_back();
                pendingFallback = 0;
                ++i;
                continue;
            }
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            GroupState& g = stack.back();
            if (c != '\\') {
                if (pendingFallback > 0) {
                    --pendingFallback;
                    ++i;
                    continue;
                }
                if (!g.skip)
                    raw_ += c;
                ++i;
                continue;
            }
            // A control symbol or a control word.
            flushRaw();
            ++i;
            if (i >= n)
                break;
            const char s = in_[i];
            if (!isAsciiLetter(s)) {
                ++i;
                if (s == '\'') {
                    if (i + 1 < n) {
                        bool ok = false;
                        // Two hex digits make one byte: \'93 is 0x93, which Windows-1252 maps to
                        // U+201C. As a fallback the whole escape counts as one character.
                        const int v = in_.mid(i, 2).toInt(&ok, 16);
                        i += 2;
                        if (pendingFallback > 0) {
                            --pendingFallback;
                        } else if (ok && !g.skip) {
                            out_ += windows1252Char(static_cast<unsigned char>(v));
                        }
                    }
                    continue;
                }
                if (pendingFallback > 0) {
                    --pendingFallback;
                    continue;
                }
                if (g.skip)
                    continue;
                switch (s) {
                case '\\': out_ += u'\\'; break;
                case '{': out_ += u'{'; break;
                case '}': out_ += u'}'; break;
                case '~': out_ += u' '; break;
                case '_': out_ += u'-'; break;
                case '\r':
                case '\n': out_ += u'\n'; break; // a backslash before a line end is \par
                case '\t': out_ += u'\t'; break;
                default: break;                  // \- \| \: and the rest add nothing
                }
                continue;
            }
            const qsizetype wordStart = i;
            while (i < n && isAsciiLetter(in_[i]) && i - wordStart < 32)
                ++i;
            const QByteArray word = in_.mid(wordStart, i - wordStart);
            bool hasParam = false;
            int param = 0;
            if (i < n && (in_[i] == '-' || isDigit(in_[i]))) {
                const qsizetype numStart = i;
                ++i;
                while (i < n && isDigit(in_[i]) && i - numStart < 11)
                    ++i;
                // Eleven characters hold the longest int, -2147483648; a number out of range fails
                // toInt, and the word then counts as having no parameter.
                param = in_.mid(numStart, i - numStart).toInt(&hasParam);
            }
            if (i < n && in_[i] == ' ')
                ++i;

            // Handled even in a skipped group, since the data may contain brace and backslash
            // bytes that would otherwise be parsed as groups and words. A length past the end of
            // the input just ends the loop.
            if (word == "bin") {
                // Binary data of `param` bytes follows; it is never text.
                if (hasParam && param > 0)
                    i += param;
                continue;
            }
            if (word == "uc") {
                g.uc = hasParam && param >= 0 ? param : 1;
                continue;
            }
            if (skippedDestinations().contains(word)) {
                g.skip = true;
                continue;
            }
            if (word == "u" && hasParam) {
                if (!g.skip) {
                    const char16_t code = static_cast<char16_t>(param < 0 ? param + 65536 : param);
                    out_ += QChar(code);
                }
                pendingFallback = g.uc;
                continue;
            }
            if (g.skip)
                continue;
            // Cells end in a TAB and rows in a line end, so a\cell b\cell\row gives a, TAB, b,
            // TAB, LF. A word not listed here adds nothing.
            if (word == "par" || word == "line" || word == "row" || word == "sect" || word == "page")
                out_ += u'\n';
            else if (word == "tab" || word == "cell")
                out_ += u'\t';
            else if (word == "emdash")
                out_ += QChar(0x2014);
            else if (word == "endash")
                out_ += QChar(0x2013);
            else if (word == "bullet")
                out_ += QChar(0x2022);
            else if (word == "lquote")
                out_ += QChar(0x2018);
            else if (word == "rquote")
                out_ += QChar(0x2019);
            else if (word == "ldblquote")
                out_ += QChar(0x201C);
            else if (word == "rdblquote")
                out_ += QChar(0x201D);
            else if (word == "emspace" || word == "enspace" || word == "qmspace")
                out_ += u' ';
        }
        flushRaw();
        return out_;
    }

private:
    static bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Decoding the run as a whole keeps multi-byte UTF-8 letters together: the bytes C3 A9 give
    // one é, where each byte alone would give a character of its own.
    void flushRaw() {
        if (!raw_.isEmpty()) {
            out_ += decodeText(raw_);
            raw_.clear();
        }
    }

    // Not a copy: the input has to outlive the parser.
    const QByteArray& in_;
    QByteArray raw_;
    QString out_;
};

} // namespace

QString RtfText::toPlainText(const QByteArray& rtf) {
    if (!looksLikeRtf(rtf))
        return decodeText(QByteArrayView(rtf.constData(), std::min(rtf.size(), kMaxInput)));
    return Parser(rtf).run();
}

// UTF-8 is what decodeText tries first, so unescaped letters outside ASCII come through.
QString RtfText::toPlainText(const QString& rtf) { return toPlainText(rtf.toUtf8()); }

bool RtfText::looksLikeRtf(const QByteArray& data) {
    return data.trimmed().startsWith("{\\rtf");
}

} // namespace qv
