#pragma once

#include <vector>

namespace qv {

// The numbers 1..n in a uniformly random order, drawn as the word games draw them: a number
// trunc(R * n + 1) at a time, a number already taken drawn again. Entry 0 of the result is 0,
// entries 1..n the order. Past a bound on the draws the numbers still free follow in
// ascending order, so a source that keeps returning taken numbers cannot stall a print.
std::vector<int> drawnOrder(int n);

} // namespace qv
