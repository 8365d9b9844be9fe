#pragma once

// Random lists of everyday words (3 to 10 letters, upper case) for the layout benches and
// tests, drawn from the word file QV_EVERYDAY_WORDS names: the same count and seed give the
// same list on every machine.

#include <QStringList>

#include <cstdint>

namespace qv::test {

// Every word of the file, once each, in file order.
const QStringList& everydayWords();
// `count` different words in a seeded random order (fewer when the file has fewer).
QStringList everydayList(int count, std::uint64_t seed);

} // namespace qv::test
