/*
 * Finishes OK for the word games: the question about missing clues comes first, so going back
 * skips the notice and leaves the job unchanged.
 */
#include "printoptions/WordGameJob.h"

#include "printoptions/MissingClues.h"

namespace qv {

bool finishJumbleJob(const PuzzleDocument& doc, PrintJob& job, PuzzleKind kind, int shown) {
    if (kind == PuzzleKind::ClueJumble && !printDespiteMissingClues(jumbleWordsWithoutClue(doc)))
        return false;
    noticeGameWordsLeftOut(doc, shown);
    job.solution = 0;
    job.printpuzzle = true;
    return true;
}

bool finishWordGameJob(const PuzzleDocument& doc, PuzzleKind kind, int shown) {
    // Other kinds go straight to the notice, without a question.
    const bool cluesBeside = kind == PuzzleKind::WordMatch || kind == PuzzleKind::WordDefinitions;
    if (cluesBeside && !printDespiteMissingClues(gameWordsWithoutClue(doc)))
        return false;
    noticeGameWordsLeftOut(doc, shown);
    return true;
}

} // namespace qv
