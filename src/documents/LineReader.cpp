/*
 * Scans on from the saved position and hands out views into the caller's bytes, which must outlive
 * them.
 */
#include "documents/LineReader.h"

namespace qv {

bool LineReader::next(QByteArrayView& line) {
    const qsizetype size = data_.size();
    if (pos_ >= size)
        return false;
    const char* p = data_.data();
    qsizetype end = pos_;
    while (end < size && p[end] != '\n' && p[end] != '\r')
        ++end;
    line = data_.sliced(pos_, end - pos_);
    if (end < size) {
        // Taken as one end: otherwise "a\r\nb" would give an empty line between a and b.
        if (p[end] == '\r' && end + 1 < size && p[end + 1] == '\n')
            ++end;
        ++end;
    }
    pos_ = end;
    ++lines_;
    return true;
}

} // namespace qv
