#pragma once

// What the start-up bench reads of a process: its CPU time, its page faults and its resident
// memory. Shared by the bench's own children and by the probe it loads into programs started
// from exec.

#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace qv::bench {

// The CPU time of the whole process (every thread) since it was forked, in milliseconds; exec
// does not start it again.
inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The page faults of the process so far that needed no reading from disk: each is a page of
// memory touched for the first time, or a page of a file already in memory mapped in.
inline double minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt);
}

// The resident memory of the process in megabytes.
inline double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    for (double kb = 0; status >> key;) {
        if (key == "VmRSS:" && status >> kb)
            return kb / 1024;
        status.ignore(4096, '\n');
    }
    return 0;
}

} // namespace qv::bench
