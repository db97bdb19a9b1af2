#pragma once

#include <sys/resource.h>

namespace bench {

// The process's peak of resident memory so far, in MiB (a peak only grows:
// a length measured for its memory runs in a process of its own).
inline double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

}  // namespace bench
