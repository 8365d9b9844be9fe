#pragma once

#include <QString>

#include <cstdio>

namespace qv {

// One line of the command line's output, in the terminal's encoding, written out at once so
// that progress and reasons show in order with whatever else reaches the terminal. Nothing is
// written where `to` is null (a caller that was asked to be quiet).
void writeLine(std::FILE* to, const QString& text);

} // namespace qv
