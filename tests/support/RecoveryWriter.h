#pragma once

#include <QByteArray>

namespace qv::test {

// The core test program, started with this option and a folder, acts as a program editing a
// puzzle: it writes its recovery copy again and again, each time a new version, and prints
// the number of each version once it is written whole, until it is killed.
inline constexpr char kRecoveryWriterOption[] = "--recovery-writer";
inline constexpr char kRecoveryWriterOriginal[] = "/home/teacher/Week 3 – Pond Life.qvp";

int recoveryWriterMain(const char* folder);
// The version a copy's bytes hold, or -1 when they are not one whole version.
int recoveryWriterVersionOf(const QByteArray& copy);

} // namespace qv::test
