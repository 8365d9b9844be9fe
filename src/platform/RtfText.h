#pragma once

#include <QByteArray>
#include <QString>

namespace qv {

// Turns an RTF document into its plain text, one line per paragraph, lines joined by LF.
// Reads \par, \line, \tab, \cell, \row, \'hh (Windows-1252), \uN (with its \ucN fallback),
// escaped braces and backslashes and the common typographic symbols; skips the document's
// tables (fonts, colours, styles, information), ignorable destinations {\*...}, pictures,
// objects, field instructions and binary runs. Nesting deeper than kMaxDepth groups, or input
// longer than kMaxInput bytes, is cut off: what was read until then is returned.
// Text that does not start with "{\rtf" is returned as it stands (decoded as UTF-8).
class RtfText {
public:
    static constexpr int kMaxDepth = 256;
    static constexpr qsizetype kMaxInput = 64 * 1024 * 1024;

    static QString toPlainText(const QByteArray& rtf);
    static QString toPlainText(const QString& rtf);
    // True when the text starts (after white space) with the RTF header.
    static bool looksLikeRtf(const QByteArray& data);
};

} // namespace qv
