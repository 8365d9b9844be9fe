#pragma once

#include <QByteArrayView>

namespace qv {

// Splits bytes into lines, accepting LF, CR and CR LF as line ends, and gives back the
// bytes that follow the last line taken (a file's binary tail). Text after the last line
// end counts as a final line; an empty buffer holds no line.
class LineReader {
public:
    explicit LineReader(QByteArrayView data) : data_(data) {}

    // The next line without its line end; false when no line is left.
    bool next(QByteArrayView& line);
    // Everything after the last line taken, byte for byte.
    QByteArrayView remainder() const { return data_.sliced(pos_); }
    bool atEnd() const { return pos_ >= data_.size(); }
    // The number of lines taken so far.
    int lineNumber() const { return lines_; }

private:
    QByteArrayView data_;
    qsizetype pos_ = 0;
    int lines_ = 0;
};

} // namespace qv
