#pragma once

#include "model/Globals.h"

#include <QStringList>

namespace qv {

// The fixed functions of the playable grid page's script, from ShowClue to WinStringToMac,
// one entry per line, with the two character tables of the classic Macintosh browsers
// between DoNothing and MacStringToWin.
QStringList playableScriptFunctions();

// The two character tables as their declaration lines: 102 Mac OS Roman codes and, at the
// same positions, the Windows codes typed text is read as.
QStringList macCharsLines();
QStringList winCharsLines();

// The grid as the script arrays the framed and one-page playable pages read, a row of the
// grid per array row: L the letters, then `numberArray` the clue numbers ('0' on a blank
// square), then G the empty guesses.
QStringList gridDataArrays(const Globals& g, const QString& numberArray);
// The line that tells the scripts which way an Across word runs in the grid: AcrossStep 1 to
// the right, -1 to the left (a right-to-left puzzle); typing and the answers entered follow it.
QString acrossStepLine(const Globals& g);

} // namespace qv
