#pragma once

#include <QString>

namespace qv {

// The whole shared puzzle state and its module routines. One instance lives for the run;
// reach it through globals(), and tests start from a fresh one with resetGlobals().
class Globals {
public:
    // --- Document and dialog state -------------------------------------------------
    bool gsavecrossword = false;       // unsaved changes
    int totalwords = 0;                // words placed in the grid
    int saveaction = 0;
    QString ButtonPressed;             // answer of the last modal prompt
    bool AlreadyDoneSaveCheck = false;
    bool srego = false;                // enables File > Save
    QString PrintLanguage;             // language of printed texts; empty = interface language
    QString rsMyModule;                // module named by the error report
};

Globals& globals();
void resetGlobals();

} // namespace qv
