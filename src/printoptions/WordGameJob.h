#pragma once

#include "model/PrintJob.h"
#include "model/PuzzleKind.h"

namespace qv {

class PuzzleDocument;

// The end of OK for the word games, one path for their options windows and for the command
// line: once the user's choices are in the puzzle `doc`, the checks that may still send the user
// back, the notice of the words the sheet leaves out (naming at most `shown`), and what the
// job prints. False when the user goes back; the job is then as it was.

// The word jumble, the clue jumble and the code words, once the secret word is accepted: the
// clue jumble asks before it prints picked words that have no clue; the job prints the puzzle
// sheet.
bool finishJumbleJob(const PuzzleDocument& doc, PrintJob& job, PuzzleKind kind, int shown);
// The word match and the definitions (and the other games of their window), once the game's
// list holds words: the word match and the definitions ask before they print words that have
// no clue.
bool finishWordGameJob(const PuzzleDocument& doc, PuzzleKind kind, int shown);

} // namespace qv
