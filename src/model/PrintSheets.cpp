#include "model/PrintSheets.h"

#include "model/PrintJob.h"

namespace qv {

PrintedSheet startingSheet(const PrintJob& job) {
    return job.solution == 0 ? PrintedSheet::Puzzle : PrintedSheet::Answers;
}

} // namespace qv
