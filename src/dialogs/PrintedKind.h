#pragma once

#include "printoptions/KindPrintSetUp.h"

namespace qv {

class Globals;

// A print of the request's kind set up as its options window sets it up, with no window (the
// command line): a kind of the chooser is picked there and takes the crossword's words (Use
// Current), and then the kind's own set-up (kindPrintSetUp) does what its window's OK does,
// with the settings the window opens with and the word directions and find-a-word grid the
// request chose. False, after the alert, when there is nothing to print.
bool setUpKindPrint(Globals& g, const KindPrintRequest& request);

} // namespace qv
