#pragma once

// Instruction counts of a benchmark's phases, for bench/instructions.sh: run
// under callgrind, each phase's instructions are dumped apart under its name;
// run alone, a phase does nothing but name itself on standard error when
// SARNHOLT_PHASES is set (the script's short run checks its phases so).

#include <cstdio>
#include <cstdlib>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define SARNHOLT_CALLGRIND 1
#endif

namespace bench {

class InstructionPhase {
public:
    explicit InstructionPhase(const char* name) : _name(name) {
#ifdef SARNHOLT_CALLGRIND
        // A dump, not a zeroing: callgrind adds what threads that have ended
        // did to the next dump, which is then this one, not the phase's.
        CALLGRIND_DUMP_STATS_AT("before a phase");
#endif
    }
    ~InstructionPhase() {
#ifdef SARNHOLT_CALLGRIND
        CALLGRIND_DUMP_STATS_AT(_name);
#endif
        if (std::getenv("SARNHOLT_PHASES")) std::fprintf(stderr, "instruction phase: %s\n", _name);
    }
    InstructionPhase(const InstructionPhase&) = delete;
    InstructionPhase& operator=(const InstructionPhase&) = delete;

private:
    const char* _name;
};

// Whether the program runs under valgrind, where timed loops are cut short.
inline bool underValgrind() {
#ifdef SARNHOLT_CALLGRIND
    return RUNNING_ON_VALGRIND != 0;
#else
    return false;
#endif
}

}  // namespace bench
