#pragma once

namespace qv {

// The shown forms of the second data set's words, which the find-a-word word lists and the
// word games print in place of the words. By the word-list style `wordlisttype` it fills
// `anagram`: 2 the letters of flist(1..ftotalwords) in a random order, drawn afresh on every
// call; 3 their mystery forms; 5 the letters of the jumble words Jword(1..n), n the length
// of the secret word, in a random order. Entries beyond those it builds keep what they held;
// any other style, or an empty list, leaves `anagram` as it is.
void Scramble();

} // namespace qv
