/*
 * Sends one line through C stdio, reporting no write failure to the caller.
 */
#include "shell/ConsoleLine.h"

namespace qv {

void writeLine(std::FILE* to, const QString& text) {
    if (!to)
        return;
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputc('\n', to);
    std::fflush(to);
}

} // namespace qv
