// libFuzzer target over the command-line reader: the input's NUL-separated pieces are the
// arguments. Whatever they are, the reading ends in one mode; a usage error always says why,
// a batch always has an output and at least one input, and the window never gets a batch
// option.

#include "FuzzSupport.h"

#include "shell/CommandLine.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    QStringList arguments;
    const QByteArray input(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    for (const QByteArray& piece : input.split('\0'))
        arguments << QString::fromUtf8(piece);
    const CommandLine line = parseCommandLine(arguments);
    fuzz::check((line.mode == CommandLine::Mode::Error) == !line.error.isEmpty(),
                "an error without a reason, or a reason without one");
    if (line.batch()) {
        fuzz::check(!line.output.isEmpty(), "a batch without an output");
        fuzz::check(!line.files.isEmpty(), "a batch without an input");
        fuzz::check(line.mode == CommandLine::Mode::PdfDir || line.files.size() == 1, "one output for several inputs");
    }
    if (line.mode == CommandLine::Mode::Window)
        fuzz::check(!line.answers && !line.hasTitle && !line.defaultSettings, "a batch option reached the window");
    return 0;
}
