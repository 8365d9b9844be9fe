#pragma once

namespace qv {

struct PrintJob;

// Which sheet of a puzzle a print, a picture copy or a web page is drawing. A job says the
// sheet it starts on in its `solution`: 0 the puzzle sheet, 1 the answer sheet.
enum class PrintedSheet { Puzzle, Answers };

// The sheet `job` starts on.
PrintedSheet startingSheet(const PrintJob& job);

} // namespace qv
