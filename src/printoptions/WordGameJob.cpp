#include "printoptions/WordGameJob.h"

#include "printoptions/MissingClues.h"

namespace qv {

bool finishJumbleJob(PrintJob& job, PuzzleKind kind, int shown) {
    if (kind == PuzzleKind::ClueJumble && !printDespiteMissingClues(jumbleWordsWithoutClue()))
        return false;
    noticeGameWordsLeftOut(shown);
    job.solution = 0;
    job.printpuzzle = true;
    return true;
}

bool finishWordGameJob(PuzzleKind kind, int shown) {
    const bool cluesBeside = kind == PuzzleKind::WordMatch || kind == PuzzleKind::WordDefinitions;
    if (cluesBeside && !printDespiteMissingClues(gameWordsWithoutClue()))
        return false;
    noticeGameWordsLeftOut(shown);
    return true;
}

} // namespace qv
