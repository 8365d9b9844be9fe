#pragma once

namespace qv {

// The two steps of the start state that other parts of the program fill in: the default title
// and instructions of the current kind, and the filler letters of the find-a-word sheets. The
// program's parts run the kinds' own routines (documents/StartState.h has the plain ones); a
// window made to be checked may note the calls instead.
class PuzzleDefaults {
public:
    virtual ~PuzzleDefaults() = default;
    virtual void Instruct() = 0;
    virtual void fillletters() = 0;
};

} // namespace qv
